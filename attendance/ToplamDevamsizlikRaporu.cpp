#include "attendance/ToplamDevamsizlikRaporu.h"

#include "attendance/RaporYardimcilari.h"
#include "attendance/ToplamDevamsizlik.h"
#include "core/Oturum.h"
#include "platform/grid/Grid.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"

#include <algorithm>

namespace attendance {

namespace {

// A printed column: its heading, the list column it prints (0: the running
// number) and its place in each layout.
struct Kolon {
    const char* baslik;
    int kolon;
    double sol, gen;          // summary list
    double detaySol, detayGen;  // detailed list
};
// Home leave prints before the total. The detailed list's columns meet
// edge to edge and end 11310 twips from the left (its print width), so that
// the grey band ends with the table and the table stays inside what both
// Letter and A4 paper hold (200 mm across). "Ö.ÖZRSZ", "CEZA" and "FAAL" need wider
// columns in our fonts than they had: the summary list's columns after them
// move right, the detailed list takes the room from the lateness column.
const Kolon kKolonlar[] = {
    {"S.N.", 0, 0, 405, 0, 420},  {"ÖĞ.NO", 2, 405, 795, 420, 795},
    {"ADI SOYADI", 3, 1200, 2415, 1215, 2385},  {"Ö.ÖZRSZ", 4, 3621, 825, 3600, 825},
    {"Ö.ÖZRLÜ", 5, 4446, 874, 4425, 885},  {"DVSZ", 6, 5320, 543, 5310, 540},
    {"RAP.", 7, 5863, 472, 5850, 480},  {"İZN.", 8, 6335, 497, 6330, 495},
    {"GEÇ", 9, 6832, 510, 6825, 555},  {"NÖB.", 10, 7342, 615, 7380, 570},
    {"CEZA", 11, 7957, 525, 7950, 525},  {"SEVK", 12, 8482, 544, 8475, 555},
    {"FAAL", 13, 9022, 540, 9030, 495},  {"MAZR", 14, 9562, 570, 9525, 570},
    {"EVCİ", 17, 10130, 664, 10095, 675},  {"TOP", 15, 10807, 510, 10770, 540},
};
constexpr double kDetayGenislik = 11310;

bool solaYasli(const Kolon& k)
{
    return k.kolon == 0 || k.kolon == 3;
}

// The band field of a column in the detailed list: Field1 the running
// number, Field2..Field15 list columns 2..15, Field16 home leave.
QString BantAlani(const Kolon& k)
{
    return QStringLiteral("Field%1").arg(k.kolon == 0 ? 1 : k.kolon == kListeKolonSayisi ? 16 : k.kolon);
}

// The header both layouts share: title, room-or-floor, list date, headings.
void BaslikKur(rpt::Report& r, bool detayli, const QString& tarih)
{
    rpt::Section& ph = r.pageHeader();
    ph.height = detayli ? 1755 : 1440;
    RaporMetni(ph.label(QStringLiteral("Label1"), QRectF(255, 195, 10935, 330)), 12, true, rpt::HAlign::Center).text =
        QStringLiteral("DEVAMSIZLIK LİSTESİ");
    RaporMetni(ph.label(QStringLiteral("Label22"), QRectF(0, 850, 510, 240)), 9, true).text = QStringLiteral("KAT");
    RaporMetni(ph.label(QStringLiteral("Label23"), QRectF(510, 850, 199, 240)), 9, true).text = QStringLiteral(":");
    ph.label(QStringLiteral("PHSINIF"), QRectF(680, 850, 1163, 240));  // the report's default font
    RaporMetni(ph.label(QStringLiteral("Label2"), QRectF(9206, 850, 709, 240)), 9, true).text = QStringLiteral("TARİH");
    RaporMetni(ph.label(QStringLiteral("Label3"), QRectF(detayli ? 9885 : 9915, 850, 141, 240)), 9, true).text =
        QStringLiteral(":");
    RaporMetni(ph.label(QStringLiteral("PHTARIH"), QRectF(10050, 855, 1215, 240)), 9, false).text = tarih;
    // The headings stand a little taller than one line, so that "Ç" and
    // "İ" keep clear of the frame.
    const double ust = detayli ? 1495 : 1165;
    int n = 0;
    for (const Kolon& k : kKolonlar) {
        const double sol = detayli ? k.detaySol : k.sol, gen = detayli ? k.detayGen : k.gen;
        RaporMetni(ph.label(QStringLiteral("Baslik%1").arg(++n), QRectF(sol, ust, gen, 260)), 8.5, false,
                   rpt::HAlign::Center, true)
            .text = QString::fromUtf8(k.baslik);
    }
}

// The approval lines at the foot of both layouts.
void OnayKur(rpt::Report& r)
{
    rpt::Section& pf = r.pageFooter();
    pf.height = 1125;
    const double ustler[3] = {187, 470, 754};
    for (int s = 0; s < 3; ++s)
        RaporMetni(pf.label(QStringLiteral("Onay%1").arg(s + 1), QRectF(8130, ustler[s], 3119, 285)), 8.5, false,
                   rpt::HAlign::Center);
}

// The three lines of the first chosen approval block.
void OnayDoldur(rpt::Report& r)
{
    const core::Oturum& o = core::oturum();
    for (int s = 1; s <= 3; ++s)
        r.text(QStringLiteral("Onay%1").arg(s))->text = o.OnayBloklari[1][size_t(s - 1)].trimmed();
}

void SayfaKur(rpt::Report& r)
{
    r.maximized = true;
    r.zoom = 75;
    r.pageSettings().paperSize = rpt::PaperLetter;
    r.pageSettings().orientation = rpt::Portrait;
    rpt::RaporAraclariniAyarla(r);
}

void BosluklariKur(rpt::Report& r, double yan)
{
    r.pageSettings().leftMargin = yan;
    r.pageSettings().rightMargin = yan;
    r.pageSettings().topMargin = 500;
    r.pageSettings().bottomMargin = 500;
    rpt::RaporBosluklariniUygula(r);
}

}  // namespace

// ---- Summary ---------------------------------------------------------------

ToplamDevamsizlikRaporu::ToplamDevamsizlikRaporu(const grid::Grid& liste, QString tarih, bool odaSecili)
    : rpt::Report(QStringLiteral("arSinifDevamLst")), liste_(liste)
{
    caption = kBaslik;
    SayfaKur(*this);
    BaslikKur(*this, false, tarih);
    pageHeader().text(u"Label22")->text = odaSecili ? QStringLiteral("ODA") : QStringLiteral("KAT");
    pageHeader().onFormat = [this](rpt::Section& s) {
        s.text(u"PHSINIF")->text = fields().value(QStringLiteral("MCol1")).toString();
    };

    // Each room (or floor) on its own pages, in the order of the grid. The
    // page header names the room on every page the room goes on to.
    auto [gh, gf] = addGroup(QStringLiteral("GroupHeader1"), QStringLiteral("MCol1"));
    gh.height = 0;
    gh.newPage = rpt::NewPage::Before;
    gh.repeat = true;
    gf.height = 0;

    rpt::Section& d = detail();
    d.height = 300;
    for (const Kolon& k : kKolonlar) {
        const QString ad = k.kolon == 0 ? QStringLiteral("MCol1a") : QStringLiteral("MCol%1").arg(k.kolon);
        rpt::TextControl& t = RaporMetni(d.field(ad, QRectF(k.sol, 0, k.gen, 285)), 8.5, false,
                                         solaYasli(k) ? rpt::HAlign::Left : rpt::HAlign::Center, true);
        if (k.kolon == 0) t.dataField = QStringLiteral("MCol1a");
    }
    OnayKur(*this);
}

void ToplamDevamsizlikRaporu::dataInitialize()
{
    satir_ = 0;
    fields().add(QStringLiteral("MCol1"));
    fields().add(QStringLiteral("MCol1a"));
}

void ToplamDevamsizlikRaporu::reportStart()
{
    OnayDoldur(*this);
    BosluklariKur(*this, 400);
}

void ToplamDevamsizlikRaporu::fetchData(bool& eof)
{
    ++satir_;
    eof = satir_ > liste_.maxRows();
    if (eof) return;
    fields().setValue(QStringLiteral("MCol1a"), satir_);
    fields().setValue(QStringLiteral("MCol1"), liste_.text(satir_, 1));
    for (int c = 2; c <= kListeKolonSayisi; ++c)
        if (rpt::TextControl* t = detail().text(QStringLiteral("MCol%1").arg(c))) t->text = liste_.text(satir_, c);
}

void ToplamDevamsizlikRaporu::reportEnd()
{
    KapatAraciniKur(*this);
}

void ToplamDevamsizlikRaporu::toolbarClick(rpt::Tool& tool)
{
    rpt::RaporAracTiklandi(*this, tool, kBaslik);
}

// ---- Detailed --------------------------------------------------------------

ToplamDevamsizlikDetayRaporu::ToplamDevamsizlikDetayRaporu(const grid::Grid& detay, QString tarih)
    : rpt::Report(QStringLiteral("arSinifDevamLstDetay")), detay_(detay)
{
    caption = ToplamDevamsizlikRaporu::kBaslik;
    SayfaKur(*this);
    printWidth = kDetayGenislik;
    BaslikKur(*this, true, tarih);

    // A grey band per student, keyed on the running student number; it
    // prints again over the student's lines on a page they go on to.
    auto [gh, gf] = addGroup(QStringLiteral("GroupHeader1"), QStringLiteral("Group"));
    gh.height = 300;
    gh.repeat = true;
    gh.backColor = QColor(224, 224, 224);
    gf.height = 0;
    for (const Kolon& k : kKolonlar)
        RaporMetni(gh.field(BantAlani(k), QRectF(k.detaySol, 0, k.detayGen, 285)), 8.5, true,
                   solaYasli(k) ? rpt::HAlign::Left : rpt::HAlign::Center, true);

    rpt::Section& d = detail();
    d.height = 270;
    RaporMetni(d.field(QStringLiteral("DevamsizlikTarih"), QRectF(15, 0, 1185, 255)), 8.5, false);
    RaporMetni(d.field(QStringLiteral("DevamsizlikAciklama"), QRectF(1185, 0, 2700, 255)), 8.5, false);
    OnayKur(*this);
}

void ToplamDevamsizlikDetayRaporu::initialize()
{
    fields().add(QStringLiteral("Group"));
}

void ToplamDevamsizlikDetayRaporu::dataInitialize()
{
    satir_ = 0;
    ogrenci_ = 0;
}

void ToplamDevamsizlikDetayRaporu::reportStart()
{
    // The chosen block is printed here too (the summary list's rule).
    OnayDoldur(*this);
    BosluklariKur(*this, 200);
}

void ToplamDevamsizlikDetayRaporu::fetchData(bool& eof)
{
    ++satir_;
    eof = satir_ > detay_.maxRows();
    if (eof) return;
    const auto gunSatiri = [this](int r) { return detay_.text(r, kDetayKolonSayisi) == QLatin1String("1"); };
    int gun = satir_;
    if (!gunSatiri(satir_)) {
        ++ogrenci_;
        rpt::Section& band = *groupHeader(QStringLiteral("GroupHeader1"));
        band.text(u"Field1")->text = QString::number(ogrenci_);
        pageHeader().text(u"PHSINIF")->text = detay_.text(satir_, 1);
        for (const Kolon& k : kKolonlar)
            if (k.kolon != 0) band.text(BantAlani(k))->text = detay_.text(satir_, k.kolon);
        // His lines stay on one page with his band where they fit.
        int gunler = 0;
        while (satir_ + gunler < detay_.maxRows() && gunSatiri(satir_ + gunler + 1)) ++gunler;
        band.keepTogether = std::max(1, gunler) * detail().height;
        // The student's first day prints under its band; without one the
        // band stands over an empty line.
        if (satir_ < detay_.maxRows() && gunSatiri(satir_ + 1))
            gun = ++satir_;
        else
            gun = 0;
    }
    fields().setValue(QStringLiteral("Group"), ogrenci_);
    detail().text(u"DevamsizlikTarih")->text = gun ? detay_.text(gun, 2) : QString();
    detail().text(u"DevamsizlikAciklama")->text = gun ? detay_.text(gun, 3) : QString();
}

void ToplamDevamsizlikDetayRaporu::reportEnd()
{
    KapatAraciniKur(*this);
}

void ToplamDevamsizlikDetayRaporu::toolbarClick(rpt::Tool& tool)
{
    rpt::RaporAracTiklandi(*this, tool, ToplamDevamsizlikRaporu::kBaslik);
}

}  // namespace attendance
