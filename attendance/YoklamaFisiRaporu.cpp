/*
 * Prints the roll-call slip from the grid that holds its lines, without going back to the
 * database. The constructor builds the page header, detail and footer from one column table; at
 * run time the start handler resets the row counter, the page handler fills the date and grouping
 * heading, and fetchData moves through the grid row by row. Control names link the two halves, so
 * a name changed in the constructor must change in the handlers as well.
 */
#include "attendance/YoklamaFisiRaporu.h"

#include "attendance/RaporYardimcilari.h"
#include "attendance/YoklamaFisi.h"
#include "core/Oturum.h"
#include "platform/grid/Grid.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"

namespace attendance {

namespace {

// Left edge, width and heading of one column. In the table below each column starts 15 units after
// the previous one ends: 1440 + 1065 = 2505, and the next begins at 2520. The last ends at 9645,
// inside the print width of 10065, so widening one column means shifting those to its right.
struct Kolon {
    double sol, gen;
    const char* baslik;
};
// Columns 1..9: the heading (Field1..Field9), the detail (Field10..Field18)
// and the total (Field19..Field27) share them.
const Kolon kKolonlar[9] = {
    {15, 1410, ""},
    {1440, 1065, "Yatılı Mevcudu"},
    {2520, 915, "Özürsüz"},
    {3450, 930, "İzinli"},
    {4395, 1230, "Raporlu veya Hastanede"},
    {5640, 870, "Görevli"},
    {6525, 855, "Nöbetçi"},
    {7395, 1380, "Bulunmayan Öğrenci Sayısı"},
    {8790, 855, "Mevcut Öğrenci Sayısı"},
};

// The constructor binds the page totals to this name and fetchData stores the values under it;
// both go through here so that they cannot drift apart.
QString toplamAlani(int sutun)
{
    return QStringLiteral("Sutun%1").arg(sutun);
}

}  // namespace

YoklamaFisiRaporu::YoklamaFisiRaporu(const grid::Grid& g, bool sinifaGore, QString tarih)
    : rpt::Report(QStringLiteral("ar_yoklamafisi")), g_(g), sinifaGore_(sinifaGore), tarih_(std::move(tarih))
{
    caption = kBaslik;
    pageSettings().paperSize = rpt::PaperLetter;
    pageSettings().orientation = rpt::Portrait;
    rpt::RaporAraclariniAyarla(*this);
    printWidth = 10065;

    rpt::Section& ph = pageHeader();
    ph.height = 2865;
    const double basliklar[4][3] = {{13, 52, 9897}, {15, 345, 9897}, {15, 645, 9897}, {15, 945, 9897}};
    // Makes baslik1 to baslik4, whose common prefix reportStart hands to ResmiBasliklariDoldur.
    for (int i = 0; i < 4; ++i)
        RaporMetni(ph.field(QStringLiteral("baslik%1").arg(i + 1),
                            QRectF(basliklar[i][0], basliklar[i][1], basliklar[i][2], 285)),
                   10, i == 0, rpt::HAlign::Center);
    RaporMetni(ph.label(QStringLiteral("Label5"), QRectF(13, 1249, 9756, 300)), 12, true, rpt::HAlign::Center).text =
        QStringLiteral("KONAKLIK GÜNLÜK YOKLAMA FİŞİDİR");
    RaporMetni(ph.label(QStringLiteral("Label2"), QRectF(0, 1546, 1134, 270)), 10, true).text =
        QStringLiteral("TARiH      :");
    RaporMetni(ph.field(QStringLiteral("tarih"), QRectF(1141, 1546, 1559, 270)), 10, false);
    RaporMetni(ph.label(QStringLiteral("Label3"), QRectF(0, 1836, 1843, 270)), 10, true).text =
        QStringLiteral("YOKLAMA SAATİ");

    rpt::Section& d = detail();
    d.height = 375;
    rpt::Section& pf = pageFooter();
    pf.height = 1905;
    // Column c gets three controls: heading Field c, detail Field c + 9 and total Field c + 18.
    // Column 3, for example, has Field3, Field12 and Field21, all with the same left edge and
    // width.
    for (int c = 1; c <= 9; ++c) {
        const Kolon& k = kKolonlar[c - 1];
        rpt::TextControl& b = RaporMetni(ph.label(QStringLiteral("Field%1").arg(c), QRectF(k.sol, 2130, k.gen, 720)),
                                         9, true, rpt::HAlign::Center, true);
        b.text = QString::fromUtf8(k.baslik);
        b.wordWrap = true;
        const rpt::HAlign hiza = c == 1 ? rpt::HAlign::Left : rpt::HAlign::Center;
        RaporMetni(d.field(QStringLiteral("Field%1").arg(c + 9), QRectF(k.sol, 0, k.gen, 365)), 9, false, hiza, true);
        rpt::TextControl& t =
            RaporMetni(pf.field(QStringLiteral("Field%1").arg(c + 18), QRectF(k.sol, 0, k.gen, 360)), 9, true, hiza, true);
        // Column 1 holds the group's name, which cannot be summed, so its footer cell carries the
        // caption instead.
        if (c == 1) {
            t.text = QStringLiteral("TOPLAM");
        } else {
            // Each page adds up the rows printed on it.
            t.dataField = toplamAlani(c);
            t.summaryType = rpt::SummaryType::PageTotal;
        }
    }
    OnaySatirlariniKur(pf, {7590, 5070, 2550, 30}, {945, 1245, 1545}, 2400);
}

// Without the reset to 0, a second run of the same report object would begin past the last row and
// print no lines.
void YoklamaFisiRaporu::reportStart()
{
    satir_ = 0;
    pageSettings().leftMargin = 1000;
    pageSettings().topMargin = 750;
    pageSettings().rightMargin = 750;
    pageSettings().bottomMargin = 750;
    rpt::RaporBosluklariniUygula(*this);
    OnaySatirlariniDoldur(*this, 4);
    ResmiBasliklariDoldur(*this, QStringLiteral("baslik"));
}

// Field1 is filled here because its table heading is empty: the text depends on the grouping
// chosen.
void YoklamaFisiRaporu::pageStart()
{
    text(u"tarih")->text = tarih_;
    text(u"Field1")->text = FisGrupBasligi(sinifaGore_);
}

// The counter is raised before reading, so the first call takes grid row 1. With three rows the
// fourth call makes it 4, sets eof and returns before touching the grid.
void YoklamaFisiRaporu::fetchData(bool& eof)
{
    ++satir_;
    eof = satir_ > g_.maxRows();
    if (eof) return;
    for (int c = 1; c <= 9; ++c) {
        const QString hucre = g_.text(satir_, c).trimmed();
        text(QStringLiteral("Field%1").arg(c + 9))->text = hucre;
        // The detail cell shows the text, while the page total takes its value from this data
        // field; column 1 has no total and is left out.
        if (c >= 2) fields().setValue(toplamAlani(c), hucre);
    }
}

void YoklamaFisiRaporu::reportEnd()
{
    KapatAraciniKur(*this);
}

void YoklamaFisiRaporu::toolbarClick(rpt::Tool& tool)
{
    rpt::RaporAracTiklandi(*this, tool, kBaslik);
}

// Key 27 is Escape and closes the report; other keys do nothing here.
void YoklamaFisiRaporu::keyDown(int vk, int)
{
    if (vk == 27) unload();
}

}  // namespace attendance
