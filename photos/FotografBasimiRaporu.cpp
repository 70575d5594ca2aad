/*
 * Prints the page grid as a report in which each detail row carries one row of photos with a
 * number and a name under each. The constructor lays out the cells from the Geometri of the sheet
 * kind and names the controls Image, n and AdSoyad plus the column number. On a run, reportStart
 * resets the counters and reads the photo folder and the names, and fetchData then fills the same
 * controls anew for one grid row per call. The control names and hucre_ tie the two halves
 * together, so a change to either belongs in both.
 */
#include "photos/FotografBasimiRaporu.h"

#include "attendance/RaporYardimcilari.h"
#include "platform/report/GrowingRow.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"

namespace photos {

namespace {

struct Geometri {
    double detay;
    QSizeF cerceve;
    std::vector<double> sollar;
    double numaraUst, numaraYuk, adUst, adYuk;
    double genislik, ustAlt;
    const char* aktarmaAdi;
};

// The room kept between the names of two photos side by side.
constexpr double kAdAraligi = 90;

// Indexed by the enum's value, so the entries must stand in the order of SayfaTuru. In the first
// entry the number starts at 2655 with height 285, and the name follows at 2940.
const Geometri& GeometriOf(SayfaTuru tur)
{
    static const Geometri g[] = {
        {3255, QSizeF(2265, 2655), {0, 2595, 5190, 7785}, 2655, 285, 2940, 285, 10485, 1250, "fotograf_basimi_16"},
        {2310, QSizeF(1545, 1695), {0, 1800, 3600, 5400, 7200, 8955}, 1710, 285, 1995, 285, 10500, 750,
         "fotograf_basimi_36"},
        {1755, QSizeF(975, 1170), {0, 1350, 2685, 4035, 5385, 6735, 8085, 9435}, 1200, 255, 1455, 255, 10440, 750,
         "fotograf_basimi_64"},
    };
    return g[int(tur)];
}

}  // namespace

FotografBasimiRaporu::FotografBasimiRaporu(QVector<QStringList> izgara, SayfaTuru tur)
    : rpt::Report(QString::fromLatin1(Duzen(tur).rapor)), izgara_(std::move(izgara)), tur_(tur),
      hucre_(Duzen(tur).satirda)
{
    const Geometri& g = GeometriOf(tur);
    caption = QStringLiteral("Öğrenci Fotoğrafı Basımı");
    pageSettings().paperSize = rpt::PaperA4;
    pageSettings().orientation = rpt::Portrait;
    printWidth = g.genislik;
    pageHeader().height = 0;
    pageFooter().height = 0;
    rpt::Section& d = detail();
    d.height = g.detay;
    const double pt = tur == SayfaTuru::AltmisDort ? 7 : 8;
    for (int k = 1; k <= hucre_; ++k) {
        const double sol = g.sollar[size_t(k - 1)];
        d.picture(QStringLiteral("Image%1").arg(k), QRectF(QPointF(sol, 0), g.cerceve)).sizeMode = rpt::SizeMode::Zoom;
        attendance::RaporMetni(d.field(QStringLiteral("n%1").arg(k), QRectF(sol, g.numaraUst, g.cerceve.width(),
                                                                              g.numaraYuk)),
                               pt, true, rpt::HAlign::Center);
        // The name takes the column's width under its photo, a gap short of
        // the next name, centred under the photo.
        const double adGen = g.sollar[1] - g.sollar[0] - kAdAraligi;
        // With 16 a page the name is 2595 - 90 = 2505 wide against a frame of 2265, so it starts
        // 120 left of the photo. The second name then runs from 2475 to 4980 and the third begins
        // at 5070, 90 further on.
        rpt::TextControl& ad = attendance::RaporMetni(
            d.field(QStringLiteral("AdSoyad%1").arg(k),
                    QRectF(sol + (g.cerceve.width() - adGen) / 2, g.adUst, adGen, g.adYuk)),
            pt, false, rpt::HAlign::Center);
        ad.wordWrap = false;
    }
    // A long name takes a second line under its photo; the row grows by it.
    // A page's rows keep room for that.
    QStringList adlar;
    for (int k = 1; k <= hucre_; ++k) adlar << QStringLiteral("AdSoyad%1").arg(k);
    rpt::letRowGrow(d, adlar);
}

FotografBasimiRaporu::~FotografBasimiRaporu() = default;

QString FotografBasimiRaporu::disariAktarmaAdi() const { return QString::fromLatin1(GeometriOf(tur_).aktarmaAdi); }

void FotografBasimiRaporu::reportStart()
{
    rpt::RaporAraclariniAyarla(*this);
    pageSettings().paperSize = rpt::PaperA4;
    const double ustAlt = GeometriOf(tur_).ustAlt;
    pageSettings().topMargin = ustAlt;
    pageSettings().bottomMargin = ustAlt;
    pageSettings().leftMargin = 500;
    pageSettings().rightMargin = 500;
    // Both counters go back to zero so that a second run of the same report starts at the first
    // grid row and at the top of a page.
    okunan_ = 0;
    sayfadakiSatir_ = 0;
    // The folder listed and the names read once for the whole run.
    fotograflar_ = FotografKlasoruDizini();
    adlar_ = OgrenciAdlari();
    rpt::RaporBosluklariniUygula(*this);
}

void FotografBasimiRaporu::fetchData(bool& eof)
{
    eof = okunan_ >= izgara_.size();
    if (eof) return;
    const QStringList& satir = izgara_[okunan_++];
    for (int k = 1; k <= hucre_; ++k) {
        auto* resim = dynamic_cast<rpt::PictureControl*>(control(u"Image", k));
        rpt::TextControl* no = dynamic_cast<rpt::TextControl*>(control(u"n", k));
        rpt::TextControl* ad = dynamic_cast<rpt::TextControl*>(control(u"AdSoyad", k));
        // The controls still hold the former row, so they are emptied before the cell is looked
        // at. Otherwise the free cells of the last row would repeat the photos above them.
        resim->clear();
        no->text.clear();
        ad->text.clear();
        const QString hucre = k <= satir.size() ? satir[k - 1].trimmed() : QString();
        if (hucre.isEmpty()) continue;
        // Read in base ten, so the cell "00000123" gives 123, which is printed without its zeros
        // and looks up both the photo and the name.
        const qint64 numara = hucre.toLongLong();
        no->text = QString::number(numara);
        resim->loadFile(fotograflar_.yol(numara));
        ad->text = adlar_.value(numara);
    }
    // Each page holds C rows; the break falls where the page ends anyway.
    if (sayfadakiSatir_ == hucre_) {
        // With four rows a page the counter stands at 4 when the fifth row arrives: that row asks
        // for the break, and the counter restarts and becomes 1 below. The other branch must set
        // None again because the section keeps its setting from row to row.
        detail().newPage = rpt::NewPage::Before;
        sayfadakiSatir_ = 0;
    } else {
        detail().newPage = rpt::NewPage::None;
    }
    ++sayfadakiSatir_;
}

void FotografBasimiRaporu::reportEnd() { attendance::KapatAraciniKur(*this); }

void FotografBasimiRaporu::toolbarClick(rpt::Tool& tool) { rpt::RaporAracTiklandi(*this, tool, disariAktarmaAdi()); }

}  // namespace photos
