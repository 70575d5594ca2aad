#include "documents/YoklamaDefteriRaporu.h"

#include "attendance/RaporYardimcilari.h"
#include "core/Oturum.h"
#include "documents/BelgeListesi.h"
#include "platform/grid/Grid.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"
#include "platform/report/TextMeasurer.h"

#include <algorithm>

namespace documents {

namespace {

using attendance::RaporMetni;

constexpr double kGunSol = 4932;  // left of day 1
constexpr double kGun = 300;      // one day column
// The signature cells under the counts: their top and least height.
constexpr double kImzaUst = 1134, kImzaBoyu = 1020;
constexpr double kSonSol = 14230; // the last column
constexpr double kSonGenislik = 1020;

double gunSolu(int d)
{
    return kGunSol + kGun * (d - 1);
}

// The first five columns: left, width, heading, vertical.
struct Kolon {
    double sol, genislik;
    const char* baslik;
};
const Kolon kKolonlar[5] = {
    {0, 300, "SIRA NO"}, {300, 500, "SINIFI"}, {800, 500, "KONAKLIK NO"}, {1304, 3118, "ADI SOYADI"}, {4422, 510, "ODA NO"},
};

// Footer rows: name prefix of the day cells, top, height, caption.
struct AltSatir {
    char onEk;
    double ust, yukseklik;
    const char* baslik;
};
const AltSatir kAltSatirlar[4] = {
    {'f', 0, 283, " BULUNAN ÖĞRENCİ SAYISI"},
    {'h', 283, 300, " BULUNMAYAN ÖĞRENCİ SAYISI"},
    {'j', 567, 300, ""},
    {'q', 850, 300, " TOPLAM (YATILI ÖĞRENCİ SAYISI)"},
};

const QString kSorumluBasligi = QStringLiteral("Konaklıktan Sorumlu Müdür Yardımcısı");

}  // namespace

YoklamaDefteriRaporu::YoklamaDefteriRaporu(const grid::Grid& g, DefterSecimi secim)
    : rpt::Report(QStringLiteral("yatiliOgrenciYoklamaDef")), g_(g), secim_(std::move(secim))
{
    caption = kBaslik;
    pageSettings().paperSize = rpt::PaperA4;
    pageSettings().orientation = rpt::Landscape;
    rpt::RaporAraclariniAyarla(*this);
    printWidth = 15315;

    reportHeader().height = 0;

    rpt::Section& ph = pageHeader();
    ph.height = 2115;
    RaporMetni(ph.label(QStringLiteral("lblOgretmen"), {0, 630, kGunSol, 270}), 10, true, rpt::HAlign::Center).text =
        QStringLiteral("ÖĞRETMENİN");
    // The institution's name sits above the weekday heads, which start at
    // the same height.
    RaporMetni(ph.label(QStringLiteral("lbl_okul"), {kGunSol, 300, 9241, 300}), 10, true, rpt::HAlign::Center).text =
        QStringLiteral("KURUM :");
    RaporMetni(ph.label(QStringLiteral("lblAy"), {kSonSol, 624, kSonGenislik, 276}), 8.5, true, rpt::HAlign::Center,
               true);
    RaporMetni(ph.label(QStringLiteral("imza"), {kSonSol, 900, kSonGenislik, 1198}), 8.5, true, rpt::HAlign::Center,
               true)
        .text = QStringLiteral("1.ETÜT");
    for (int k = 0; k < 5; ++k) {
        const Kolon& c = kKolonlar[k];
        rpt::TextControl& t = RaporMetni(ph.label(QStringLiteral("lblKolon%1").arg(k + 1), {c.sol, 900, c.genislik, 1200}),
                                         k == 3 ? 10 : 8.5, true, rpt::HAlign::Center, true);
        t.text = QString::fromUtf8(c.baslik);
        t.angle = k == 3 ? 0 : 90;
        // The turned "KONAKLIK NO" is longer than the header row is tall in
        // our fonts; its column is wide enough for it to take two lines.
        t.wordWrap = k == 2;
    }
    for (int d = 1; d <= 31; ++d) {
        rpt::TextControl& gunAdi =
            RaporMetni(ph.label(QStringLiteral("hgun%1").arg(d), {gunSolu(d), 624, kGun, 1190}), 8.5, false,
                       rpt::HAlign::Left, true);
        gunAdi.angle = 90;
        RaporMetni(ph.label(QStringLiteral("gun%1").arg(d), {gunSolu(d), 1814, kGun, 284}), 8.5, true,
                   rpt::HAlign::Center, true)
            .text = QString::number(d);
    }

    rpt::Section& d = detail();
    d.height = 300;
    const char* alanlar[5] = {"sira", "sinif", "no", "adsoyad", "oda"};
    for (int k = 0; k < 5; ++k) {
        const Kolon& c = kKolonlar[k];
        RaporMetni(d.field(QString::fromLatin1(alanlar[k]), {c.sol, 0, c.genislik, 300}), k < 2 ? 7 : 8, false,
                   k == 3 ? rpt::HAlign::Left : rpt::HAlign::Center, true);
    }
    for (int g = 1; g <= 31; ++g)
        RaporMetni(d.field(QStringLiteral("g%1").arg(g), {gunSolu(g), 0, kGun, 300}), 8, false, rpt::HAlign::Center,
                   true);
    RaporMetni(d.field(QStringLiteral("son"), {kSonSol, 0, kSonGenislik, 300}), 8, false, rpt::HAlign::Center, true);

    pageFooter().height = 500;

    rpt::Section& rf = reportFooter();
    rf.height = 2835;
    for (const AltSatir& a : kAltSatirlar) {
        RaporMetni(rf.label(QStringLiteral("lbl%1").arg(QLatin1Char(a.onEk)), {0, a.ust, kGunSol, a.yukseklik}), 9,
                   true, rpt::HAlign::Left, true)
            .text = QString::fromUtf8(a.baslik);
        for (int g = 1; g <= 31; ++g)
            RaporMetni(rf.field(QStringLiteral("%1%2").arg(QLatin1Char(a.onEk)).arg(g),
                                {gunSolu(g), a.ust, kGun, a.yukseklik}),
                       8, false, rpt::HAlign::Center, true);
        RaporMetni(rf.field(QStringLiteral("son%1").arg(QLatin1Char(a.onEk)), {kSonSol, a.ust, kSonGenislik, a.yukseklik}),
                   8, false, rpt::HAlign::Center, true);
    }
    rpt::TextControl& baslik =
        // As high as the days' signature cells beside it: one foot line.
        RaporMetni(rf.field(QStringLiteral("imzaBaslik"), {0, kImzaUst, kGunSol, kImzaBoyu}), 9, true, rpt::HAlign::Center,
                   true);
    baslik.wordWrap = true;
    for (int g = 1; g <= 31; ++g)
        RaporMetni(rf.field(QStringLiteral("imza%1").arg(g), {gunSolu(g), kImzaUst, kGun, kImzaBoyu}), 7, false,
                   rpt::HAlign::Left, true)
            .angle = 90;
    RaporMetni(rf.field(QStringLiteral("sonImza"), {kSonSol, kImzaUst, kSonGenislik, kImzaBoyu}), 8, false,
               rpt::HAlign::Center,
               true);
}

void YoklamaDefteriRaporu::reportStart()
{
    gridSatiri_ = 0;
    sira_ = 0;
    sayilar_ = GunlukSayilar();
    sayiPuntosu_ = 0;  // set on the first count
    pageSettings().paperSize = rpt::PaperA4;
    pageSettings().orientation = rpt::Landscape;
    // The layout's own margins; the stored ones, once there are any, win
    // (the left one too).
    pageSettings().topMargin = 0;
    pageSettings().bottomMargin = 0;
    pageSettings().leftMargin = 700;
    pageSettings().rightMargin = 800;
    rpt::RaporBosluklariniUygula(*this);

    text(u"lbl_okul")->text = core::oturum().KurumAdi;
    text(u"lblAy")->text = secim_.ayMetni;
    const QStringList gunler = HaftaGunleri(secim_.listeIndeksi, secim_.ayMetni);
    for (int g = 1; g <= 31; ++g) text(QStringLiteral("hgun%1").arg(g))->text = gunler.at(g - 1);
    text(u"imzaBaslik")->text = kSorumluBasligi + u'\n' + secim_.sorumlu;
    for (int g = 1; g <= 31; ++g) text(QStringLiteral("imza%1").arg(g))->text = secim_.sorumlu;
    imzaBoyunuAyarla();
    sayilariYaz();
}

void YoklamaDefteriRaporu::fetchData(bool& eof)
{
    const int r = SonrakiIsaretliSatir(g_, gridSatiri_);
    eof = r == 0;
    if (eof) return;
    ++sira_;
    text(u"sira")->text = QString::number(sira_);
    text(u"sinif")->text = g_.text(r, 4);
    text(u"no")->text = g_.text(r, 5);
    text(u"adsoyad")->text = g_.text(r, 2);
    text(u"oda")->text = g_.text(r, 6);
    QString isaretler;
    for (int g = 1; g <= 31; ++g) {
        const QString isaret = g_.text(r, 6 + g);
        text(QStringLiteral("g%1").arg(g))->text = isaret;
        // A cell holding anything but one blank is an absence.
        isaretler += isaret == QLatin1String(" ") ? QChar(u' ') : QChar(u'x');
    }
    sayilar_.ekle(isaretler);
    sayilariYaz();
}

// The name runs up each day's signature cell: the cells are made as tall as
// a long name needs, down into the room the footer keeps under them, so the
// name prints whole at its size.
void YoklamaDefteriRaporu::imzaBoyunuAyarla()
{
    const rpt::Section& rf = reportFooter();
    const double ust = kImzaUst, enFazla = rf.height - kImzaUst - 60;
    const double gereken = rpt::TextMeasurer::width(text(u"imza1")->font, secim_.sorumlu) + 150;
    const double boy = std::clamp(gereken, kImzaBoyu, enFazla);
    auto boyla = [&](const QString& ad) {
        rpt::TextControl* t = text(ad);
        t->rect = QRectF(t->rect.left(), ust, t->rect.width(), boy);
    };
    boyla(QStringLiteral("imzaBaslik"));
    boyla(QStringLiteral("sonImza"));
    for (int g = 1; g <= 31; ++g) boyla(QStringLiteral("imza%1").arg(g));
}

void YoklamaDefteriRaporu::sayilariYaz()
{
    // A day's counts print at one size: two digits at the book's size, a
    // full dormitory's three a point smaller, every cell of the rows alike.
    int enBuyuk = 0;
    for (int g = 0; g < 31; ++g) enBuyuk = std::max(enBuyuk, sayilar_.toplam(g));
    const double pt = enBuyuk >= 100 ? 7 : 8;
    if (pt != sayiPuntosu_) {
        sayiPuntosu_ = pt;
        for (int g = 1; g <= 31; ++g)
            for (const char onEk : {'f', 'h', 'j', 'q'}) text(QStringLiteral("%1%2").arg(QLatin1Char(onEk)).arg(g))->font.pt = pt;
    }
    for (int g = 1; g <= 31; ++g) {
        const size_t i = size_t(g - 1);
        text(QStringLiteral("f%1").arg(g))->text = SayiMetni(sayilar_.bulunan[i]);
        text(QStringLiteral("h%1").arg(g))->text = SayiMetni(sayilar_.bulunmayan[i]);
        text(QStringLiteral("q%1").arg(g))->text = SayiMetni(sayilar_.toplam(g - 1));
    }
}

void YoklamaDefteriRaporu::reportEnd()
{
    attendance::KapatAraciniKur(*this);
}

void YoklamaDefteriRaporu::toolbarClick(rpt::Tool& tool)
{
    rpt::RaporAracTiklandi(*this, tool, kBaslik);
}

void YoklamaDefteriRaporu::keyDown(int vk, int)
{
    if (vk == 27) unload();
}

}  // namespace documents
