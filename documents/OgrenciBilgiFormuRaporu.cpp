/*
 * Lays out and fills the landscape boarding form. The constructor only places controls, mostly
 * from two tables of boxes; reportStart fills the titles, notes and approval lines and finds the
 * first school, and fetchData then hands over one student per call, stepping to the next school
 * when the current one runs out. okul_, ogrenci_ and sira_ are the position they share, so
 * reportStart has to run before the first fetchData. The header is filled from okul_ by
 * OkulBasliginiDoldur, at the start of the report and again at each page start.
 */
#include "documents/OgrenciBilgiFormuRaporu.h"

#include "attendance/RaporYardimcilari.h"
#include "core/Oturum.h"
#include "documents/OgrenciBilgiFormu.h"
#include "platform/grid/Grid.h"
#include "platform/report/GrowingRow.h"
#include "platform/report/PageCheck.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"

namespace documents {

using attendance::RaporMetni;

namespace {

// One control of a table: Kur passes sol, ust, gen and yuk in this order to QRectF as left, top,
// width and height. ad is the name by which text() finds the control later, so a name changed here
// must be changed in the filling code too.
struct Kutu {
    const char* ad;
    const char* yazi;  // a label's caption; null for a field
    double sol, ust, gen, yuk;
    bool kalin;
    rpt::HAlign hiza;
};

constexpr auto L = rpt::HAlign::Left;
constexpr auto C = rpt::HAlign::Center;

// The page header: captions and the school's fields, framed as on the form.
const Kutu kBaslikKutulari[] = {
    {"Label3", "KONAKLIKLI OKULUN", 135, 990, 10710, 345, true, C},
    {"Label23", "YATILI ÖĞRENCİ SAYISI", 10860, 990, 2640, 345, true, C},
    {"Label8", " ADI :", 135, 1350, 1005, 480, true, L},
    {"OKULADI", nullptr, 1140, 1350, 6975, 480, false, L},
    {"Label9", " İLİ :", 135, 1815, 1005, 480, true, L},
    {"OKULIL", nullptr, 1140, 1815, 6975, 480, false, L},
    {"Label10", " İLÇESİ :", 135, 2310, 1005, 435, true, L},
    {"OKULILCE", nullptr, 1140, 2310, 6975, 435, false, L},
    {"fldEposta", nullptr, 135, 2760, 4170, 480, false, L},
    {"fldTelefon", nullptr, 4305, 2760, 3810, 480, false, L},
    {"Label11", "Konaklığın Fiziki Kapasitesi", 8130, 1350, 1080, 945, true, C},
    {"Label13", " KIZ", 9210, 1350, 810, 465, true, L},
    {"FIZIKIKAPASITEKIZ", nullptr, 10035, 1350, 810, 465, false, C},
    {"Label14", " ERKEK", 9210, 1830, 810, 465, true, L},
    {"FIZIKIKAPASITEERKEK", nullptr, 10035, 1830, 810, 465, false, C},
    {"Label12", "Kullanılan Yatak Sayısı", 8130, 2310, 1080, 930, true, C},
    {"Label15", " KIZ", 9210, 2310, 810, 465, true, L},
    {"KULYATAKKIZ", nullptr, 10035, 2310, 810, 465, false, C},
    {"Label16", " ERKEK", 9210, 2790, 810, 450, true, L},
    {"KULYATAKERKEK", nullptr, 10035, 2790, 810, 450, false, C},
    {"Label17", "Parasız Yatılı Öğrenci Sayısı", 10860, 1350, 1005, 945, true, C},
    {"Label19", " KIZ", 11865, 1350, 810, 465, true, L},
    {"DPYKIZ", nullptr, 12690, 1350, 810, 465, false, C},
    {"Label20", " ERKEK", 11865, 1830, 810, 465, true, L},
    {"DPYERKEK", nullptr, 12690, 1830, 810, 465, false, C},
    {"Label18", "Paralı Yatılı Öğrenci Sayısı", 10860, 2310, 1005, 930, true, C},
    {"Label21", " KIZ", 11865, 2310, 810, 465, true, L},
    {"ParaliYatiliKiz", nullptr, 12690, 2310, 810, 465, false, C},
    {"Label22", " ERKEK", 11865, 2790, 810, 450, true, L},
    {"ParaliYatiliErkek", nullptr, 12690, 2790, 810, 450, false, C},
    // The column headings start on the line under the boxes above and are
    // tall enough that their two lines keep clear of both rules.
    {"Label4", "Sıra No", 135, 3240, 858, 465, true, C},
    {"Label5", "ADI-SOYADI", 990, 3240, 2970, 465, true, C},
    {"Label6", "BABA ADI", 3960, 3240, 1470, 465, true, C},
    {"Label7", "DOĞUM YERİ VE YILI", 5430, 3240, 1665, 465, true, C},
    {"Label24", "BÖLÜMÜ", 7095, 3240, 2115, 465, true, C},
    {"Label25", "SINIFI", 9210, 3240, 810, 465, true, C},
    {"Label26", "Cinsiyeti (E/K)", 10035, 3240, 810, 465, true, C},
    {"Label27", "AÇIKLAMALAR", 10860, 3240, 2643, 465, true, C},
};

// The left edges repeat those of the column headings Label4 to Label27 above (135, 990, 3960 and
// so on); move both together, or the values no longer stand under their headings.
const Kutu kSatirKutulari[] = {
    {"SIRANO", nullptr, 135, 0, 855, 290, false, C},
    {"ADISOYADI", nullptr, 990, 0, 2970, 290, false, L},
    {"BABAADI", nullptr, 3960, 0, 1470, 290, false, L},
    {"DOGUMYERIYILI", nullptr, 5430, 0, 1665, 290, false, L},
    {"BOLUMU", nullptr, 7095, 0, 2130, 290, false, L},
    {"SINIFI", nullptr, 9210, 0, 825, 290, false, C},
    {"CINSIYETI", nullptr, 10035, 0, 810, 290, false, C},
    {"ACIKLAMALAR", nullptr, 10860, 0, 2640, 290, false, L},
};

// Creates one control from its table entry. A null yazi decides for a field, which stays without
// text until the report runs; otherwise a label is made and captioned at once.
void Kur(rpt::Section& s, const Kutu& k, double pt)
{
    const QString ad = QString::fromLatin1(k.ad);
    const QRectF r(k.sol, k.ust, k.gen, k.yuk);
    rpt::TextControl& t = RaporMetni(k.yazi ? s.label(ad, r) : s.field(ad, r), pt, k.kalin, k.hiza, true);
    if (k.yazi) {
        t.text = QString::fromUtf8(k.yazi);
        // Captions such as "Konaklığın Fiziki Kapasitesi" stand in boxes only 1080 wide and need
        // several lines.
        t.wordWrap = true;
    }
}

}  // namespace

// Both grids are kept as references, so they must outlive the report; the titles and notes are the
// report's own copies. Nothing is read from the grids here.
OgrenciBilgiFormuRaporu::OgrenciBilgiFormuRaporu(const grid::Grid& okullar, const grid::Grid& ogrenciler,
                                                 QString baslik1, QString baslik2, QStringList notlar)
    : rpt::Report(QStringLiteral("Act_OgrenciBilgiFormu")), okullar_(okullar), ogrenciler_(ogrenciler),
      baslik1_(std::move(baslik1)), baslik2_(std::move(baslik2)), notlar_(std::move(notlar))
{
    caption = QStringLiteral("Öğrenci Bilgi Formu");
    pageSettings().paperSize = rpt::PaperLetter;
    pageSettings().orientation = rpt::Landscape;
    pageSettings().leftMargin = 700;
    pageSettings().rightMargin = 200;
    pageSettings().topMargin = 200;
    pageSettings().bottomMargin = 200;
    // The title lines reach furthest right, to 135 + 13395 = 13530, and so stay inside this width.
    printWidth = 13605;

    rpt::Section& ph = pageHeader();
    // Ends exactly where the column headings do: 3240 + 465 = 3705, so the first student row
    // follows without a gap.
    ph.height = 3705;
    RaporMetni(ph.field(QStringLiteral("BASLIK1"), QRectF(135, 135, 13395, 375)), 12, true, C);
    RaporMetni(ph.field(QStringLiteral("BASLIK2"), QRectF(135, 495, 13395, 375)), 12, true, C);
    for (const Kutu& k : kBaslikKutulari) Kur(ph, k, 9);

    rpt::Section& d = detail();
    // Equals the height of the boxes in kSatirKutulari, so consecutive rows touch.
    d.height = 290;
    for (const Kutu& k : kSatirKutulari) Kur(d, k, 8);
    // A long department takes a second line; its row grows.
    rpt::letRowGrow(d, {QStringLiteral("BOLUMU")});

    rpt::Section& pf = pageFooter();
    // Has to hold the notes box, which ends at 60 + 1245 = 1305.
    pf.height = 1310;
    rpt::TextControl& notKutusu = RaporMetni(pf.field(QStringLiteral("fldAltBaslik"), QRectF(120, 60, 9060, 1245)), 7.5,
                                          false);
    notKutusu.wordWrap = true;
    RaporMetni(pf.label(QStringLiteral("Label28"), QRectF(9435, 120, 4020, 270)), 8, true, C).text =
        QStringLiteral("Onaylayanın adı soyadı, Ünvanı");
    // Makes ONAY1 to ONAY3 with tops at 360, 630 and 900; reportStart builds the same names to
    // fill them.
    for (int s = 1; s <= 3; ++s)
        RaporMetni(pf.field(QStringLiteral("ONAY%1").arg(s), QRectF(9435, 360 + 270 * (s - 1), 4020, 285)), 9, false);
}

void OgrenciBilgiFormuRaporu::reportStart()
{
    rpt::RaporAraclariniAyarla(*this);
    rpt::RaporBosluklariniUygula(*this);
    // The form fills the Letter page as far as A4 paper holds it: its notes
    // and approval block end there.
    pageSettings().bottomMargin = pageSettings().paperHeight() - rpt::pageBodyBottom(pageSettings());
    text(u"BASLIK1")->text = baslik1_;
    text(u"BASLIK2")->text = baslik2_;
    text(u"fldAltBaslik")->text = notlar_.join(u'\r');
    // The first chosen block, centred when the approval dialog says so.
    const core::Oturum& o = core::oturum();
    for (int s = 1; s <= 3; ++s) {
        rpt::TextControl* t = text(QStringLiteral("ONAY%1").arg(s));
        t->text = o.OnayBloklari[1][size_t(s - 1)].trimmed();
        t->align = o.OnayOrtala ? C : L;
    }
    // Searching from 0 means from before the first row. All three position members are set anew,
    // so a repeated run starts at the first school with number 1 and does not go on from the old
    // end.
    okul_ = SonrakiOkulSatiri(okullar_, ogrenciler_, 0);
    ogrenci_ = 0;
    sira_ = 1;
    // Needs okul_ to be set already; with 0 it would return without filling anything.
    OkulBasliginiDoldur();
}

// fetchData may have moved okul_ to another school since the last page, so the header is filled
// again.
void OgrenciBilgiFormuRaporu::pageStart() { OkulBasliginiDoldur(); }

// Delivers the next student row, or leaves eof true when there is none. With two schools of two
// students and one student, the calls print 1, 2, then 1 on a new page, and the fourth call ends
// the report.
void OgrenciBilgiFormuRaporu::fetchData(bool& eof)
{
    eof = true;
    // Covers both a report with no school to print and calls after the last school.
    if (okul_ == 0) return;
    int r = SonrakiOgrenciSatiri(ogrenciler_, okul_, ogrenci_);
    // Cleared for each row; otherwise the break set for a school's first student would stay and
    // put every later student on a separate page.
    detail().newPage = rpt::NewPage::None;
    if (r == 0) {
        // The next school begins on a page of its own, numbered from 1.
        okul_ = SonrakiOkulSatiri(okullar_, ogrenciler_, okul_);
        // okul_ stays 0 from here on, so further calls end at the check above.
        if (okul_ == 0) return;
        // The search restarts from 0 because the new school's students may stand above the row
        // printed last. The result is not tested, so SonrakiOkulSatiri must return only schools
        // that have a student to list; that is why it is given the student grid as well.
        r = SonrakiOgrenciSatiri(ogrenciler_, okul_, 0);
        sira_ = 1;
        detail().newPage = rpt::NewPage::Before;
    }
    eof = false;
    // Remembered as the place from which the next call searches on.
    ogrenci_ = r;
    using namespace bilgiogr;
    text(u"SIRANO")->text = QString::number(sira_++);
    text(u"ADISOYADI")->text = ogrenciler_.text(r, AdiSoyadi);
    text(u"BABAADI")->text = ogrenciler_.text(r, BabaAdi);
    text(u"DOGUMYERIYILI")->text = ogrenciler_.text(r, Dogum);
    text(u"BOLUMU")->text = ogrenciler_.text(r, Bolumu);
    text(u"SINIFI")->text = ogrenciler_.text(r, Sinifi);
    text(u"CINSIYETI")->text = ogrenciler_.text(r, Cinsiyeti);
    text(u"ACIKLAMALAR")->text = ogrenciler_.text(r, Aciklama);
}

void OgrenciBilgiFormuRaporu::OkulBasliginiDoldur()
{
    // Without a school the fields keep their text. fetchData sets okul_ to 0 after the last
    // student, so a page begun after that still shows the last school.
    if (okul_ == 0) return;
    using namespace bilgiokul;
    auto hucre = [&](int c) { return okullar_.text(okul_, c); };
    text(u"OKULADI")->text = hucre(Adi).trimmed();
    text(u"OKULIL")->text = hucre(Il).trimmed();
    text(u"OKULILCE")->text = hucre(Ilce).trimmed();
    // The two prefixes are printed even when the cell is empty.
    text(u"fldEposta")->text = QStringLiteral("e-posta adresi : ") + hucre(EPosta);
    text(u"fldTelefon")->text = QStringLiteral("Telefon : ") + hucre(Telefon);
    text(u"FIZIKIKAPASITEKIZ")->text = SifirsizSayi(hucre(KapasiteKiz));
    text(u"FIZIKIKAPASITEERKEK")->text = SifirsizSayi(hucre(KapasiteErkek));
    text(u"KULYATAKKIZ")->text = SifirsizSayi(hucre(YatakKiz));
    text(u"KULYATAKERKEK")->text = SifirsizSayi(hucre(YatakErkek));
    text(u"DPYKIZ")->text = SifirsizSayi(hucre(DpyKiz));
    text(u"DPYERKEK")->text = SifirsizSayi(hucre(DpyErkek));
    // Unlike the six figures above, the two counts of paying boarders are printed just as the grid
    // holds them, without SifirsizSayi.
    text(u"ParaliYatiliKiz")->text = hucre(ParaliKiz);
    text(u"ParaliYatiliErkek")->text = hucre(ParaliErkek);
}

void OgrenciBilgiFormuRaporu::reportEnd() { attendance::KapatAraciniKur(*this); }

// Passes kBaslik, "Öğrenci Listesi", which is not the caption "Öğrenci Bilgi Formu" set in the
// constructor.
void OgrenciBilgiFormuRaporu::toolbarClick(rpt::Tool& tool) { rpt::RaporAracTiklandi(*this, tool, kBaslik); }

}  // namespace documents
