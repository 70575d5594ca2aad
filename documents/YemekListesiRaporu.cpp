/*
 * Prints the rows of a meal or aid grid in two layouts over one base class. The constructors place
 * named controls; reportStart sets paper, margins and the row counter, pageStart fills the
 * approval lines, and each fetchData copies one grid row into the detail controls and moves the
 * counter on. Texts that differ between the lists come from the shared table through t_, while the
 * measures are chosen here. The grid is held by reference and read during the run, so it has to
 * outlive the report.
 */
#include "documents/YemekListesiRaporu.h"

#include "attendance/RaporYardimcilari.h"
#include "core/Tarih.h"
#include "platform/grid/Grid.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"
#include "platform/sys/Clock.h"

namespace documents {

using attendance::RaporMetni;
using namespace yemekkolon;

namespace {

// Shared by the constructors, which create the approval lines under this prefix, and by pageStart,
// which fills them under it; with two different prefixes the filling would miss its controls.
const QString kOnayOnEki = QStringLiteral("txtOnay");

struct Kutu {
    // The control's name, by which reportStart, pageStart and fetchData find it again through
    // text(); an empty `metin` marks a box that one of them fills.
    const char* ad;
    const char* metin;
    double sol, ust, gen, yuk;
};

// Text boxes of one size and look, each with its fixed text.
void kutulariKur(rpt::Section& s, std::initializer_list<Kutu> kutular, double pt, bool cizgili,
                 rpt::HAlign hiza = rpt::HAlign::Left)
{
    for (const Kutu& k : kutular)
        RaporMetni(s.label(QString::fromUtf8(k.ad), QRectF(k.sol, k.ust, k.gen, k.yuk)), pt, false, hiza, cizgili)
            .text = QString::fromUtf8(k.metin);
}

}  // namespace

// ---- shared ------------------------------------------------------------------

YemekRaporTabani::YemekRaporTabani(const QString& ad, const grid::Grid& g, YemekListesi liste, QString disaAktarma)
    : rpt::Report(ad), g_(g), t_(YemekListesiTanimiAl(liste)), disaAktarma_(std::move(disaAktarma))
{
    pageSettings().paperSize = rpt::PaperLetter;
    pageSettings().orientation = rpt::Portrait;
}

void YemekRaporTabani::reportStart()
{
    rpt::RaporAraclariniAyarla(*this);
    pageSettings().paperSize = rpt::PaperLetter;
    pageSettings().leftMargin = 1000;
    pageSettings().topMargin = 500;
    pageSettings().rightMargin = 200;
    pageSettings().bottomMargin = 500;
    // The margins above are defaults and have to be set first, so that those stored for the layout
    // can replace them.
    rpt::RaporBosluklariniUygula(*this);
    // Every run, one restarted from the margin dialog too, begins at the first row.
    satir_ = 1;
}

// The 3 matches the three blocks that both layouts create in their page footers.
void YemekRaporTabani::pageStart() { attendance::OnaySatirlariniDoldur(*this, 3, kOnayOnEki); }

void YemekRaporTabani::reportEnd() { attendance::KapatAraciniKur(*this); }

void YemekRaporTabani::toolbarClick(rpt::Tool& tool) { rpt::RaporAracTiklandi(*this, tool, disaAktarma_); }

void YemekRaporTabani::keyDown(int vk, int)
{
    // 27 is the virtual key code of Escape.
    if (vk == 27)
        unload();
}

// ---- Act_parasizyemek, Act_paraliyemek, Act_parayardimi -----------------------

YemekListesiRaporu::YemekListesiRaporu(const grid::Grid& g, YemekListesi liste)
    : YemekRaporTabani(YemekListesiTanimiAl(liste).rapor, g, liste, YemekListesiTanimiAl(liste).disaAktarma)
{
    caption = t_.raporBasligi;
    // Wide enough for the last column, which ends at 6803 + 3118 = 9921. With the default side
    // margins the layout takes 1000 + 10128 + 200 = 11328 of Letter's 12240 twips.
    printWidth = 10128;

    rpt::Section& ph = pageHeader();
    ph.height = 1692;
    RaporMetni(ph.label(QStringLiteral("Label5"), QRectF(0, 142, 9808, 425)), 12, true, rpt::HAlign::Center).text =
        t_.raporBasligi;
    kutulariKur(ph,
                {{"Label7", "TARİH", 8164, 709, 652, 255}, {"Label8", ":", 8787, 709, 199, 255},
                 {"PHTARIH", "", 8986, 709, 964, 255}, {"Label9", "SAYFA", 8164, 964, 652, 255},
                 {"Label11", ":", 8787, 964, 199, 255}, {"LBL_SAYFA", "", 8986, 964, 964, 255}},
                9, false);
    // Regular weight; "SIRA NO" needs a little more room in our fonts than
    // the layout gave it, the number column beside it gives it.
    kutulariKur(ph,
                {{"Label1", "SIRA NO", 0, 1276, 900, 425}, {"Label2", "KONAKLIK NO", 900, 1276, 1651, 425},
                 {"Label6", "OKUL NO", 2551, 1276, 1701, 425}, {"Label3", "ADI", 4252, 1276, 2551, 425},
                 {"Label4", "SOYADI", 6803, 1276, 3118, 425}},
                10, true, rpt::HAlign::Center);

    rpt::Section& d = detail();
    d.height = 425;
    kutulariKur(d, {{"txt_Sira", "", 0, 0, 900, 420}}, 10, true, rpt::HAlign::Center);
    kutulariKur(d,
                {{"txt_numara", "", 902, 0, 1654, 420}, {"txt_okulno", "", 2551, 0, 1701, 420},
                 {"txt_adi", "", 4252, 0, 2551, 420}, {"txt_soyadi", "", 6804, 0, 3120, 420}},
                10, true);

    rpt::Section& pf = pageFooter();
    // Having a gender column stands here for being a meal list: both meal lists have one and the
    // aid list has none.
    if (t_.cinsiyetKolonu()) {
        pf.height = 1680;
        attendance::OnaySatirlariniKur(pf, {285, 3540, 6795}, {45, 315, 585}, 3015, kOnayOnEki, 255);
    } else {
        // The aid list's footer stands lower and narrower.
        pf.height = 1980;
        // The blocks stand edge to edge: 425 + 2976 = 3401, and the next begins at 3402. On the
        // meal lists 285 + 3015 = 3300 leaves a gap of 240 before 3540.
        attendance::OnaySatirlariniKur(pf, {425, 3402, 6378}, {142, 425, 709}, 2976, kOnayOnEki, 283);
    }
}

void YemekListesiRaporu::reportStart()
{
    YemekRaporTabani::reportStart();
    // Read once a run, so all pages bear the same date even when printing passes midnight.
    text(u"PHTARIH")->text = core::TarihMetni(sys::clock().today());
}

void YemekListesiRaporu::pageStart()
{
    // Set for each page, unlike the date; the base call below is still needed, since it fills the
    // approval lines.
    text(u"LBL_SAYFA")->text = QString::number(pageNumber());
    YemekRaporTabani::pageStart();
}

void YemekListesiRaporu::fetchData(bool& eof)
{
    // The counter is one past the last row when the list is done: with 3 rows, 1 to 3 print and 4
    // ends the run. An empty grid ends at once, as 1 > 0.
    eof = satir_ > g_.maxRows();
    if (eof)
        return;
    text(u"txt_Sira")->text = QString::number(satir_);
    text(u"txt_numara")->text = g_.text(satir_, KonaklikNo);
    text(u"txt_okulno")->text = g_.text(satir_, OkulNo);
    text(u"txt_adi")->text = g_.text(satir_, Adi).trimmed();
    text(u"txt_soyadi")->text = g_.text(satir_, Soyadi);
    ++satir_;
}

// ---- arparasizsinifcinsiyet, arparalicinsiyetsinif ------------------------------

SinifCinsiyetRaporu::SinifCinsiyetRaporu(const grid::Grid& g, YemekListesi liste)
    : YemekRaporTabani(YemekListesiTanimiAl(liste).cinsiyetRaporu, g, liste,
                       YemekListesiTanimiAl(liste).cinsiyetDisaAktarma)
{
    const bool parasiz = liste == YemekListesi::Parasiz;
    // The title in the table ends in a blank, which the caption drops.
    caption = t_.cinsiyetBasligi.trimmed();
    printWidth = parasiz ? 9615 : 9675;

    rpt::Section& ph = pageHeader();
    ph.height = 1560;
    RaporMetni(ph.label(QStringLiteral("Label5"), QRectF(0, 0, 9808, 425)), 12, true, rpt::HAlign::Center).text =
        t_.cinsiyetBasligi;
    // One entry gives a heading and the field under it the same left edge and width, so their
    // frames line up. Each column begins where the one before ends: 900 + 2502 = 3402, 3402 + 3118
    // = 6520, 6520 + 1134 = 7654.
    const struct {
        const char *baslik, *baslikMetni, *alan;
        double sol, gen;
    } kolonlar[] = {
        {"Label1", "SIRA NO", "txt_Sira", 0, 900},       {"Label3", "ADI", "txt_adi", 900, 2502},
        {"Label4", "SOYADI", "txt_soyadi", 3402, 3118},  {"Label6", "SINIF", "txt_Sinif", 6520, 1134},
        {"Label7", "CİNSİYET", "txtcinsiyet", 7654, 1275},
    };
    rpt::Section& d = detail();
    d.height = parasiz ? 405 : 420;
    for (const auto& k : kolonlar) {
        RaporMetni(ph.label(QString::fromUtf8(k.baslik), QRectF(k.sol, 1134, k.gen, 425)), 10, false,
                   rpt::HAlign::Center, true)
            .text = QString::fromUtf8(k.baslikMetni);
        // Only the number column begins at 0, so its left edge identifies it; it is centred and
        // set at 10 points, the other fields at 9. A new first column would take over that look.
        const bool sira = k.sol == 0;
        // The fields keep inside their band.
        RaporMetni(d.label(QString::fromUtf8(k.alan), QRectF(k.sol, 0, k.gen, d.height)), sira ? 10 : 9, false,
                   sira ? rpt::HAlign::Center : rpt::HAlign::Left, true);
    }

    rpt::Section& pf = pageFooter();
    // Only the footer's height differs between the two meal lists; the approval blocks stand at
    // the same places in both.
    pf.height = parasiz ? 2430 : 1920;
    attendance::OnaySatirlariniKur(pf, {0, 3260, 6520}, {142, 425, 709}, 2976, kOnayOnEki, 284);
}

void SinifCinsiyetRaporu::fetchData(bool& eof)
{
    // Ends the run as in YemekListesiRaporu::fetchData, with the same counter, so the number
    // printed is again the grid row.
    eof = satir_ > g_.maxRows();
    if (eof)
        return;
    text(u"txt_Sira")->text = QString::number(satir_);
    text(u"txt_adi")->text = g_.text(satir_, Adi).trimmed();
    text(u"txt_soyadi")->text = g_.text(satir_, Soyadi);
    text(u"txt_Sinif")->text = g_.text(satir_, Sinif);
    // The grid holds the stored code, not the word, so it is translated here; an unknown code
    // leaves the cell empty and the row still prints.
    text(u"txtcinsiyet")->text = CinsiyetYazisi(g_.text(satir_, Cinsiyet));
    ++satir_;
}

}  // namespace documents
