/*
 * Holds the layout and line filling that the two-dates lists have in common.
 * TarihlerArasiDuzeniniKur creates the controls by name, and the other functions find them again
 * by those names, so it has to run first. During printing, TarihlerArasiOgrenciGrubu sets the
 * group key and the space a student needs, and TarihlerArasiSatiri writes the line itself. The
 * functions keep no state of their own: everything lives in the report and the grid passed in.
 */
#include "attendance/TarihlerArasiDuzeni.h"

#include "attendance/RaporYardimcilari.h"
#include "platform/grid/Grid.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"

namespace attendance {

namespace {
// A student's band and the report field keying it (the grid row of the
// student's first row) share this name.
constexpr const char* kOgrenciAlani = "Ogrenci";
}  // namespace

void TarihlerArasiDuzeniniKur(rpt::Report& r, const TarihlerArasiDuzeni& d)
{
    r.caption = QStringLiteral("İki Tarih Arası Devamsızlık Listesi");
    r.pageSettings().paperSize = rpt::PaperLetter;
    rpt::RaporAraclariniAyarla(r);
    r.printWidth = 10365;

    rpt::Section& ph = r.pageHeader();
    ph.height = 3525;
    // f1 to f4 exist only when the letter-head is asked for; the header keeps its height either
    // way. Their tops are 300, 615, 930 and 1245.
    if (d.resmiBasliklar)
        for (int i = 0; i < 4; ++i)
            RaporMetni(ph.field(QStringLiteral("f%1").arg(i + 1), QRectF(0, 300 + i * 315, 10305, 285)), 10, true,
                       rpt::HAlign::Center);
    RaporMetni(ph.label(QStringLiteral("Label1"), QRectF(0, 1740, 10305, 345)), d.baslikPunto, true,
               rpt::HAlign::Center);
    RaporMetni(ph.label(QStringLiteral("Label2"), QRectF(0, 2670, 975, 315)), 10, true).text =
        QStringLiteral("Ders Yılı :");
    RaporMetni(ph.field(QStringLiteral("f5"), QRectF(990, 2670, 1410, 315)), 10, false);
    RaporMetni(ph.label(QStringLiteral("Label3"), QRectF(8160, 2370, 675, 315)), 10, true).text = QStringLiteral("Tarih");
    RaporMetni(ph.label(QStringLiteral("Label5"), QRectF(8835, 2370, 195, 315)), 10, true).text = QStringLiteral(":");
    RaporMetni(ph.field(QStringLiteral("f6"), QRectF(9045, 2370, 1215, 315)), 10, false);
    RaporMetni(ph.label(QStringLiteral("Label4"), QRectF(8160, 2670, 675, 315)), 10, true).text = QStringLiteral("Sayfa");
    RaporMetni(ph.label(QStringLiteral("Label6"), QRectF(8835, 2670, 195, 315)), 10, true).text = QStringLiteral(":");
    RaporMetni(ph.field(QStringLiteral("f7"), QRectF(9045, 2670, 1215, 315)), 10, false);

    struct Kolon {
        const char* baslikAdi;
        QString baslik;
        const char* alan;
        double basSol, sol, gen;
    };
    // The heading and the cell have separate left edges because they differ in one column: 8280
    // against 8283 for s6. The table is built on each call, since two headings come from d.
    const Kolon kolonlar[7] = {
        {"b1", QStringLiteral("Sıra"), "s1", 0, 0, 960},
        {"Field1", QStringLiteral("Öğr. No."), "s2", 945, 945, 960},
        {"Field2", QStringLiteral("Öğrencinin Adı ve Soyadı"), "s3", 1890, 1890, 3765},
        {"Field3", QStringLiteral("Sınıf"), "s4", 5670, 5670, 960},
        {"Field4", QStringLiteral("Tarih"), "s5", 6645, 6645, 1633},
        {"Field6", d.kolon6, "s6", 8280, 8283, 1155},
        {"Field7", d.kolon7, "s7", 9450, 9450, 810},
    };
    // One band per student, of no height: it only keeps the student's lines
    // together (TarihlerArasiOgrenciGrubu).
    auto [ogh, ogf] = r.addGroup(QString::fromLatin1(kOgrenciAlani), QString::fromLatin1(kOgrenciAlani));
    // A band without height prints nothing, yet it still starts anew when its key changes, and
    // that is what the keep-together rule hangs on.
    ogh.height = 0;
    ogf.height = 0;
    rpt::Section& det = r.detail();
    // The cells are 420 high. At the default height the frames of successive lines meet; a height
    // of 435 leaves a gap of 15 between them.
    det.height = d.detayYuksekligi;
    for (const Kolon& k : kolonlar) {
        rpt::TextControl& b = RaporMetni(ph.field(QString::fromLatin1(k.baslikAdi), QRectF(k.basSol, 3075, k.gen, 435)),
                                         9, true, rpt::HAlign::Center, true);
        b.text = k.baslik;
        b.wordWrap = true;
        // Names are set left, every other column is centred.
        const bool ad = QLatin1String(k.alan) == QLatin1String("s3");
        RaporMetni(det.field(QString::fromLatin1(k.alan), QRectF(k.sol, 0, k.gen, 420)), 9, false,
                   ad ? rpt::HAlign::Left : rpt::HAlign::Center, true);
    }

    rpt::Section& pf = r.pageFooter();
    pf.height = 1065;
    OnaySatirlariniKur(pf, {7080}, {135, 435, 735}, 3150);
}

void TarihlerArasiSayfasi(rpt::Report& r)
{
    rpt::PageSettings& s = r.pageSettings();
    s.paperSize = rpt::PaperLetter;
    // Defaults first, as the stored margins applied at the end must have the last word.
    s.topMargin = 500;
    s.bottomMargin = 500;
    s.leftMargin = 1000;
    s.rightMargin = 200;
    rpt::RaporBosluklariniUygula(r);
}

void TarihlerArasiSayfaNumarasi(rpt::Report& r)
{
    r.text(u"f7")->text = QString::number(r.pageNumber());
}

void TarihlerArasiSatiri(rpt::Report& r, const grid::Grid& g, int satir, int sira, bool yedinci)
{
    const auto h = [&](int c) { return g.text(satir, c); };
    r.text(u"s1")->text = QString::number(sira) + u' ';
    r.text(u"s2")->text = h(2);
    // On a student's later rows both name cells are empty and this leaves a single blank.
    r.text(u"s3")->text = h(4).trimmed() + u' ' + h(5);
    r.text(u"s4")->text = h(9);
    r.text(u"s5")->text = h(6);
    r.text(u"s6")->text = h(7);
    // Written even when unused, so that no text from an earlier line stays in the cell.
    r.text(u"s7")->text = yedinci ? h(8) : QString();
}

void TarihlerArasiOgrenciGrubu(rpt::Report& r, const grid::Grid& g, int satir,
                               const std::function<bool(int)>& basilir)
{
    // The same test by which the dormitory list's fetch recognises a new student; the two must
    // agree, or bands and ticks would split at different rows.
    const auto ilkSatir = [&](int s) { return !g.text(s, 2).trimmed().isEmpty(); };
    int ilk = satir;
    while (ilk > 1 && !ilkSatir(ilk)) --ilk;
    // The key is the row number of the student's first row, not a name, so two neighbours with
    // equal names still get separate bands. For a student on rows 4 to 6, fetching row 5 walks
    // back to 4.
    r.fields().setValue(QString::fromLatin1(kOgrenciAlani), ilk);
    // The lines this student still prints, this one included; read when the
    // student's band starts, i.e. at its first printed line.
    int satirlar = 0;
    // The current row counts without being asked, and the first-row test is skipped for it, as it
    // may itself be a first row. The loop ends before the next student or after the last grid row.
    for (int s = satir; s <= g.maxRows() && (s == satir || !ilkSatir(s)); ++s)
        if (s == satir || basilir(s)) ++satirlar;
    // Three lines left at a detail height of 435 ask for 1305. The value is set again at each
    // fetch and shrinks along the student's rows.
    r.groupHeader(QString::fromLatin1(kOgrenciAlani))->keepTogether = satirlar * r.detail().height;
}

}  // namespace attendance
