/*
 * Lays out and fills the monthly register from the ticked rows of a grid and the students'
 * day-strings. The constructor makes the controls; the start of a run resets the counters, fits
 * the columns to the chosen period and loads all the strings at once. Each fetch then takes the
 * next ticked row and writes its codes into the detail cells, with a 0 or 1 for each footer
 * figure, which the page footer adds up. Controls are found again by name, and the heading cells
 * by position, so names and creation order must stay as they are.
 */
#include "attendance/DevamsizlikDefteriRaporu.h"

#include "attendance/DevamsizlikDefteri.h"
#include "attendance/GunDizisi.h"
#include "attendance/RaporYardimcilari.h"
#include "core/Oturum.h"
#include "platform/grid/Grid.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"

namespace attendance {

namespace {

constexpr double kSol = 3263;   // left of the first day column
constexpr double kDar = 350;    // one roll-call column
constexpr int kKolon = 32;
constexpr double kSatir = 283;  // one footer row

// The lower heading row (positions 3..34 of the page header) and the upper
// one (35..50), in the section's order.
QStringList altBaslikAdlari()
{
    // 12 stands before 11 on purpose of position: kolonlariYerlestir() reaches these cells by
    // index and not by name, so the order here decides which column a cell becomes. The list must
    // give 32 names (9 + 17 + 6).
    QStringList a;
    for (int n : {4, 5, 6, 7, 8, 9, 10, 12, 11})
        a << QStringLiteral("Field%1").arg(n);
    for (int n = 13; n <= 29; ++n) a << QStringLiteral("Field%1").arg(n);
    for (int n : {103, 104, 106, 107, 276, 277}) a << QStringLiteral("Field%1").arg(n);
    return a;
}
QStringList ustBaslikAdlari()
{
    QStringList a;
    for (int n = 278; n <= 293; ++n) a << QStringLiteral("Field%1").arg(n);
    a.swapItemsAt(10, 11);  // Field289 before Field288
    return a;
}

// Footer row k (1..6): caption, and the number to add to column j for the
// name of its count cell.
struct AltSatir {
    const char* ad;
    const char* baslik;
    int ek;
};
// The offsets keep the names of the count cells apart: row 1 has Field114 to Field145, row 2
// Field146 to Field177, and row 6 Field295 to Field326, just after its own caption Field294. A
// changed offset must not run into another row or a heading name.
const AltSatir kAltSatirlar[6] = {
    {"Field109", "Yoklamada Bulunan", 113},
    {"Field110", "Özürsüz", 145},
    {"Field111", "İzinli", 177},
    {"Field112", "Raporlu veya Hastanede", 210},
    {"Field113", "Diğer (Geç ,Sevkli,Cezalı,Faaliyet vs.)", 242},
    {"Field294", "Toplam Yatılı", 294},
};

// The one place that spells the name of a count value: the footer cells are bound to it and
// satiriDoldur() sets it, so both sides must go through here.
QString altToplam(int k, int j)
{
    return QStringLiteral("AltToplamlar_%1_%2").arg(k).arg(j);
}

}  // namespace

DevamsizlikDefteriRaporu::DevamsizlikDefteriRaporu(const grid::Grid& g, DefterSecimi secim, db::Database dosya)
    : rpt::Report(QStringLiteral("Ar_Devamsızlık_Defteri")),
      g_(g),
      secim_(std::move(secim)),
      depo_(std::move(dosya), QStringLiteral("D7"))
{
    caption = kBaslik;
    pageSettings().paperSize = rpt::PaperA4;
    pageSettings().orientation = rpt::Landscape;
    rpt::RaporAraclariniAyarla(*this);
    printWidth = 15015;

    rpt::Section& ph = pageHeader();
    ph.height = 2520;
    auto kalin = [&](const char* ad, QRectF r, const char* metin) {
        RaporMetni(ph.label(QString::fromLatin1(ad), r), 8.5, true, rpt::HAlign::Center, true).text =
            QString::fromUtf8(metin);
    };
    // "S. No" and "Kons. No" need a little more room in our fonts than the
    // layout gave them; the name column, which has room to spare, gives it.
    kalin("Field1", {0, 1935, 510, 585}, "S. No");
    kalin("Field2", {510, 1935, 825, 585}, "Kons. No");
    kalin("Field3", {1335, 1935, 1920, 585}, "Adı Soyadı");
    // Made at the left edge with no text; kolonlariYerlestir() gives place, caption and visibility
    // once the period is applied.
    for (const QString& ad : altBaslikAdlari())
        RaporMetni(ph.label(ad, {0, 2219, kDar, 284}), 8.5, false, rpt::HAlign::Center, true);
    for (const QString& ad : ustBaslikAdlari())
        RaporMetni(ph.label(ad, {0, 1935, 2 * kDar, 285}), 8.5, false, rpt::HAlign::Center, true);
    RaporMetni(ph.label(QStringLiteral("Label1"), {30, 1275, 14025, 285}), 8.5, true, rpt::HAlign::Center).text =
        QStringLiteral("AYLIK, DEVAMSIZLIK LİSTESİ");
    RaporMetni(ph.label(QStringLiteral("Label2"), {-6, 1630, 1282, 284}), 8.5, true).text =
        QStringLiteral("Öğretim Yılı   :");
    RaporMetni(ph.field(QStringLiteral("yil"), {1258, 1630, 1843, 284}), 8.5, false);
    RaporMetni(ph.label(QStringLiteral("Label3"), {11895, 1620, 1380, 285}), 8.5, true).text =
        QStringLiteral("Sayfa No   :");
    RaporMetni(ph.label(QStringLiteral("ay1"), {3324, 1630, 499, 284}), 8.5, true).text = QStringLiteral("Ay   :");
    RaporMetni(ph.field(QStringLiteral("reportay"), {3814, 1630, 2056, 284}), 8.5, false);
    RaporMetni(ph.field(QStringLiteral("sayfa"), {13275, 1620, 825, 285}), 8.5, false);
    const char* basliklar[4] = {"baslik1", "baslik2", "baslik3", "Baslik4"};
    for (int i = 0; i < 4; ++i)
        RaporMetni(ph.field(QString::fromLatin1(basliklar[i]), {30, 320.0 * i, 14025, 300}), 12, true,
                   rpt::HAlign::Center);
    RaporMetni(ph.field(QStringLiteral("fldBinaKatOda"), {6045, 1620, 4440, 285}), 8.5, false, rpt::HAlign::Center)
        .dataField = QStringLiteral("BinaKatOda");

    // One page per room: the group key changes only while grouping is on.
    // The page header names the room on every page the room goes on to.
    auto [gh, gf] = addGroup(QStringLiteral("GroupHeader2"), QStringLiteral("BinaKatOda"));
    gh.height = 0;
    gh.newPage = rpt::NewPage::Before;
    gh.repeat = true;
    gf.height = 0;

    rpt::Section& d = detail();
    d.height = 255;
    RaporMetni(d.field(QStringLiteral("Field52"), {0, 0, 510, 255}), 8.5, false, rpt::HAlign::Center, true);
    RaporMetni(d.field(QStringLiteral("Field53"), {510, 0, 825, 255}), 8.5, false, rpt::HAlign::Center, true);
    RaporMetni(d.field(QStringLiteral("Field54"), {1335, 0, 1918, 255}), 8.5, false, rpt::HAlign::Left, true);
    // Field55 to Field86, one for each roll-call column. The last begins at 3263 + 31 * 350 =
    // 14113 and ends at 14463, inside the print width of 15015.
    for (int j = 1; j <= kKolon; ++j)
        RaporMetni(d.field(QStringLiteral("Field%1").arg(54 + j), {kSol + (j - 1) * kDar, 0, kDar, 255}), 8.5, false,
                   rpt::HAlign::Center, true);

    rpt::Section& pf = pageFooter();
    pf.height = 3225;
    for (int k = 1; k <= 6; ++k) {
        const AltSatir& a = kAltSatirlar[k - 1];
        const double ust = (k - 1) * kSatir;
        RaporMetni(pf.label(QString::fromLatin1(a.ad), {0, ust, k == 1 ? 3255.0 : 3260.0, kSatir}), 8.5, true,
                   rpt::HAlign::Left, true)
            .text = QString::fromUtf8(a.baslik);
        for (int j = 1; j <= kKolon; ++j) {
            rpt::TextControl& t = RaporMetni(pf.field(QStringLiteral("Field%1").arg(j + a.ek),
                                                      {kSol + (j - 1) * kDar, ust, kDar, kSatir}),
                                             8.5, false, rpt::HAlign::Center, true);
            // The cell holds no count itself: it sums, over the page, the 0 or 1 that each
            // student's row leaves in this value.
            t.dataField = altToplam(k, j);
            t.summaryType = rpt::SummaryType::PageTotal;
        }
    }
    // The signature blocks, always left-aligned, the first at the right.
    OnaySatirlariniKur(pf, {9240, 5055, 465}, {2160, 2460, 2760}, 3150);
    for (int b = 1; b <= 3; ++b)
        for (int s = 1; s <= 3; ++s) text(QStringLiteral("Onay%1%2").arg(b).arg(s))->align = rpt::HAlign::Left;
}

void DevamsizlikDefteriRaporu::reportStart()
{
    // A run starts from nothing: row 0 because fetchData() steps forward before it reads, and an
    // empty group so that the first room counts as a new one.
    gridSatiri_ = 0;
    sira_ = 0;
    grup_.clear();
    fields().setValue(QStringLiteral("BinaKatOda"), QString());
    pageSettings().paperSize = rpt::PaperA4;
    pageSettings().topMargin = 750;
    pageSettings().bottomMargin = 750;
    pageSettings().leftMargin = 900;
    pageSettings().rightMargin = 0;
    pageSettings().orientation = rpt::Landscape;
    rpt::RaporBosluklariniUygula(*this);
    // Page figures with a page per room, else running from the first row.
    const rpt::SummaryRunning surum = secim_.sayfaBasi ? rpt::SummaryRunning::None : rpt::SummaryRunning::All;
    for (int k = 1; k <= 6; ++k)
        for (int j = 1; j <= kKolon; ++j)
            text(QStringLiteral("Field%1").arg(j + kAltSatirlar[k - 1].ek))->summaryRunning = surum;
    OnaySatirlariniDoldur(*this, 3);
    ResmiBasliklariDoldur(*this, QStringLiteral("baslik"));
    text(u"fldBinaKatOda")->text.clear();
    kolonlariYerlestir();

    // The day-strings of the ticked students, read once; missing rows and
    // Null strings are blanks in memory.
    QList<qint64> numaralar;
    // Grid rows count from 1. Column 1 holds "1" for a ticked student and column 2 his number;
    // fetchData() uses the same test, so the students loaded here are the ones printed.
    for (int r = 1; r <= g_.maxRows(); ++r)
        if (g_.text(r, 1) == QLatin1String("1")) numaralar << g_.text(r, 2).trimmed().toLongLong();
    // Sabah names only what a save would write. Both strings are loaded, and satiriDoldur() reads
    // the noon one too.
    depo_.yukle(numaralar, DevamDeposu::Duzenlenen::Sabah);
}

void DevamsizlikDefteriRaporu::kolonlariYerlestir()
{
    rpt::Section& ph = pageHeader();
    const bool tam = secim_.tamGun;
    const bool ikinci = !tam && !secim_.ilkOnBesGun;
    // Visible columns: 31 whole day, 30 or 32 morning-and-noon.
    const int gorunen = tam ? 31 : (ikinci ? 32 : 30);
    // Position p holds column p - 2, so 3 is column 1 and 34 is column 32.
    for (int p = 3; p <= 34; ++p) {
        rpt::TextControl* t = dynamic_cast<rpt::TextControl*>(ph.at(p));
        const int j = p - 2;
        t->visible = j <= gorunen;
        // In whole-day mode one tall cell with the day number covers both heading rows, down to
        // 1936 + 567 = 2503, where the lower row also ends (2219 + 284). Otherwise the columns
        // alternate, odd ones morning and even ones noon.
        if (tam) {
            t->rect = QRectF(kSol + (p - 3) * kDar, 1936, kDar, 567);
            t->text = QString::number(j);
        } else {
            t->rect = QRectF(kSol + (p - 3) * kDar, 2219, kDar, 284);
            t->text = j % 2 ? QStringLiteral("S") : QStringLiteral("Ö");
        }
    }
    for (int p = 35; p <= 50; ++p) {
        rpt::TextControl* t = dynamic_cast<rpt::TextControl*>(ph.at(p));
        const int i = p - 35;
        // Each upper cell spans a morning-and-noon pair. The first half shows 15 of them for days
        // 1 to 15, the second all 16 for days 16 to 31; in whole-day mode they are hidden beneath
        // the tall cells' place.
        t->visible = !tam && (ikinci || i < 15);
        t->rect = QRectF(kSol + i * 2 * kDar, 1935, 2 * kDar, 285);
        t->text = QString::number(i + (ikinci ? 16 : 1));
    }
    // The student rows and the six footer rows hide the same columns as the heading, so the table
    // ends at one right edge.
    for (int j = 1; j <= kKolon; ++j) {
        text(QStringLiteral("Field%1").arg(54 + j))->visible = j <= gorunen;
        for (const AltSatir& a : kAltSatirlar) text(QStringLiteral("Field%1").arg(j + a.ek))->visible = j <= gorunen;
    }
}

void DevamsizlikDefteriRaporu::pageStart()
{
    text(u"sayfa")->text = QString::number(pageNumber());
    text(u"yil")->text = core::oturum().OgretimYili;
    text(u"reportay")->text = secim_.ayAdi;
}

void DevamsizlikDefteriRaporu::fetchData(bool& eof)
{
    // Steps past the rows that are not ticked. The row limit is tested before the cell is read, so
    // the grid is not asked for a row beyond its last one.
    do {
        ++gridSatiri_;
    } while (gridSatiri_ <= g_.maxRows() && g_.text(gridSatiri_, 1) != QLatin1String("1"));
    eof = gridSatiri_ > g_.maxRows();
    if (eof) return;
    // Without a page per room the key keeps the empty text set at the start, so the group does not
    // change and the numbering runs through the whole list.
    if (secim_.sayfaBasi) {
        const QString anahtar = QStringLiteral("Bina: ") + g_.text(gridSatiri_, 7) + QStringLiteral("      Kat: ") +
                                g_.text(gridSatiri_, 8) + QStringLiteral("      Oda: ") + g_.text(gridSatiri_, 9);
        // Compared with the row before only: the grid must have a room's students next to each
        // other. A room that turns up again further down starts a new group, numbered from 1 once
        // more.
        if (anahtar != grup_) {
            sira_ = 0;
            grup_ = anahtar;
        }
        fields().setValue(QStringLiteral("BinaKatOda"), grup_);
    }
    ++sira_;
    text(u"Field52")->text = QString::number(sira_);
    text(u"Field53")->text = g_.text(gridSatiri_, 2);
    text(u"Field54")->text = g_.text(gridSatiri_, 4) + u' ' + g_.text(gridSatiri_, 5);
    // The number is read from the cell just as at the load, since it is the key under which the
    // store holds the strings.
    satiriDoldur(g_.text(gridSatiri_, 2).trimmed().toLongLong());
}

void DevamsizlikDefteriRaporu::satiriDoldur(qint64 no)
{
    const DefterDonemi donem = DefterDonemiBul(secim_.ayIndeksi, secim_.tamGun, secim_.ilkOnBesGun);
    // Null for a number the store does not hold. Such a student is printed with blank cells and
    // counted as present.
    const GunDizisi* sabah = depo_.dizi(no, DevamDeposu::Dizi::Sabah);
    const GunDizisi* oglen = depo_.dizi(no, DevamDeposu::Dizi::Oglen);
    const QString bos;
    // All 32 columns are set to blank and zero first, because the period below fills only 30 or 31
    // of them in two of the three layouts, and the footer sums are bound to every column.
    for (int j = 1; j <= kKolon; ++j) {
        text(QStringLiteral("Field%1").arg(54 + j))->text.clear();
        for (int k = 1; k <= 6; ++k) fields().setValue(altToplam(k, j), 0);
    }
    auto hucre = [&](const GunDizisi* dizi, int sira, int j) {
        const QString kod = GunKodu(dizi ? QStringView(dizi->metin()) : QStringView(bos), sira);
        text(QStringLiteral("Field%1").arg(54 + j))->text = kod;
        // A fresh counter for this one cell, so each value comes out 0 or 1. For "d" the second
        // head and the sum become 1, which sets rows 2 and 6 of the column; for a code under no
        // head all six stay 0.
        DefterSayilari s;
        s.ekle(DefterBasligiBul(kod));
        for (int k = 1; k <= 6; ++k) fields().setValue(altToplam(k, j), s.sayi[size_t(k - 1)]);
    };
    // The same slot is read from both strings in morning-and-noon mode. For September's second
    // half, i = 0 is slot 16 in columns 1 and 2, and i = 15 is slot 31 in columns 31 and 32.
    for (int i = 0; i < donem.gunSayisi; ++i) {
        const int sira = donem.ilkSira + i;
        if (secim_.tamGun) {
            hucre(sabah, sira, i + 1);
        } else {
            hucre(sabah, sira, 2 * i + 1);
            hucre(oglen, sira, 2 * i + 2);
        }
    }
}

void DevamsizlikDefteriRaporu::reportEnd()
{
    KapatAraciniKur(*this);
}

void DevamsizlikDefteriRaporu::toolbarClick(rpt::Tool& tool)
{
    rpt::RaporAracTiklandi(*this, tool, kBaslik);
}

void DevamsizlikDefteriRaporu::keyDown(int vk, int)
{
    // 27 is the Escape key, which closes the report.
    if (vk == 27) unload();
}

}  // namespace attendance
