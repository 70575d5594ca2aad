#include "attendance/DevamDefteriRaporu.h"

#include "attendance/DevamDefteriSayimi.h"
#include "attendance/RaporYardimcilari.h"
#include "core/Oturum.h"
#include "core/Tarih.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"

#include <cmath>

namespace attendance {

namespace {

// Column lefts and widths of one paper; the ten total columns in the order
// İzinli, Rapor, Nöbet, Ceza, Sevk, Faaliyet, Mazeret, Özürsüz, Toplam, Geç.
struct Olculer {
    double genislik, baslikYuk, kolonUst, kolonYuk;
    double adGen, ayGen, gunSol, gunAra, gunGen;
    double toplamSol[10], toplamGen, toplamBaslikGen, dusSol, dusGen;
    double sinifUst, okulUst, yilSol[3], tarihSol[3];
    const char* toplamBasliklari[10];
};

const Olculer kGenis = {
    18892, 3225, 1710, 1530, 2310, 1710, 4020, 312, 330,
    {13710, 14010, 14325, 14640, 14955, 15270, 15570, 15900, 16245, 16545}, 330, 210, 16845, 1980,
    1215, 365, {12585, 13605, 13740}, {16560, 17250, 17400},
    {"İ Z İ NL İ", " RAPOR", " NÖBET", " CEZAL I", " SEVKL İ", "FAALİ YET", "MAZERET", " ÖZÜRSÜZ", " TOPLAM", " GEÇ"},
};
const Olculer kA4 = {
    14902, 2025, 990, 1035, 1680, 1080, 2760, 260, 260,
    {10820, 11080, 11340, 11600, 11860, 12120, 12380, 12640, 12900, 13160}, 260, 255, 13420, 1440,
    675, 283, {8625, 9645, 9780}, {12600, 13290, 13440},
    {"  İZİNLİ", "  RAPOR", "  NÖBET", "  CEZALI", "  SEVKLİ", "  FAALİYET", "  MAZERET", "  ÖZÜRSÜZ", "  TOPLAM",
     "  GEÇ"},
};

// A turned 7-point heading on A4: its box from the column's left line, so
// that the ink of its letters (the dots of Ö and İ over the capitals, the
// cedilla of Ç under the line) lies in the middle of the 260-twip column,
// as far from the one line as from the other, and from its frame's top and
// bottom.
constexpr double kDonukIcSol = 40, kDonukGen = 180, kDonukIcUc = 45;

const char* const kToplamAlanlari[10] = {"izinli", "rapor", "nobet", "ceza", "sevk",
                                         "fly",    "maz",   "ozursuz", "toplam", "gec"};

QString alan(const char* tur, int k)
{
    return QStringLiteral("fld_%1_%2").arg(QLatin1String(tur)).arg(k);
}

}  // namespace

QStringList DevamDefteriRaporu::SayfaSiniflari(const std::vector<DefterOgrencisi>& ogrenciler, int sayfaBasina)
{
    QStringList sayfalar;
    QString sinif;
    int sayi = 0;
    bool ilk = true;
    auto kapat = [&] {
        for (int p = 0; p < (sayi + sayfaBasina - 1) / sayfaBasina; ++p) sayfalar << sinif;
    };
    for (const DefterOgrencisi& o : ogrenciler) {
        if (!o.secili) continue;
        const QString c = o.sinif.trimmed();
        if (ilk || c != sinif) {
            if (!ilk) kapat();
            sinif = c;
            sayi = 0;
            ilk = false;
        }
        ++sayi;
    }
    if (!ilk) kapat();
    return sayfalar;
}

DevamDefteriRaporu::DevamDefteriRaporu(db::Database yil, std::vector<DefterOgrencisi> ogrenciler, bool a4,
                                       QStringList ayAdlari, QString listeTarihi)
    : rpt::Report(a4 ? QStringLiteral("ardevamsizA4") : QStringLiteral("ardevamsiz")),
      yil_(std::move(yil)), ogrenciler_(std::move(ogrenciler)), a4_(a4), ayAdlari_(std::move(ayAdlari)),
      listeTarihi_(std::move(listeTarihi))
{
    caption = QStringLiteral("DEVAM - DEVAMSIZLIK DEFTERİ");
    const Olculer& o = a4 ? kA4 : kGenis;
    if (a4) {
        pageSettings().paperSize = rpt::PaperA4;
        pageSettings().orientation = rpt::Landscape;
        pageSettings().leftMargin = 400;
        pageSettings().rightMargin = 0;
    } else {
        pageSettings().setPaperWidth(357 * 56.7);
        pageSettings().setPaperHeight(15840);
        pageSettings().leftMargin = 600;
        pageSettings().rightMargin = 50;
    }
    // Top and bottom together stay within what leaves room for the sheets.
    pageSettings().topMargin = a4 ? 500 : 1000;
    pageSettings().bottomMargin = a4 ? 500 : 1000;
    rpt::RaporAraclariniAyarla(*this);
    printWidth = o.genislik;

    rpt::Section& ph = pageHeader();
    ph.height = o.baslikYuk;
    RaporMetni(ph.label(QStringLiteral("lbl_liste_ad"), QRectF(0, 0, o.genislik, 283)), 12, true, rpt::HAlign::Center)
        .text = QStringLiteral("DEVAM - DEVAMSIZLIK DEFTERİ");
    RaporMetni(ph.label(QStringLiteral("lbl_okul"), QRectF(0, o.okulUst, o.genislik, 284)), 10, true,
               rpt::HAlign::Center);
    auto baslikUclusu = [&](const char* lbl, const char* lblMetin, const char* iki, const char* fld,
                            const double sollar[3]) {
        RaporMetni(ph.label(QLatin1String(lbl), QRectF(sollar[0], o.sinifUst, sollar[1] - sollar[0], 270)), 9, true)
            .text = QString::fromUtf8(lblMetin);
        RaporMetni(ph.label(QLatin1String(iki), QRectF(sollar[1], o.sinifUst, 150, 270)), 9, true).text =
            QStringLiteral(":");
        RaporMetni(ph.field(QLatin1String(fld), QRectF(sollar[2], o.sinifUst, 2400, 270)), 9, false);
    };
    const double sinifSol[3] = {0, 585, 735};
    baslikUclusu("lbl_sinif", "SINIFI", "Label1", "fld_sinif", sinifSol);
    baslikUclusu("lbl_yil", "DERS YILI", "Label5", "fld_yil", o.yilSol);
    baslikUclusu("lbl_tarih", "TARİH", "Label7", "fld_tarih", o.tarihSol);

    auto kolonBasligi = [&](const QString& ad, double sol, double gen, const QString& metin) {
        rpt::TextControl& t = RaporMetni(ph.label(ad, QRectF(sol, o.kolonUst, gen, o.kolonYuk)), 7, true,
                                         rpt::HAlign::Center, true);
        t.text = metin;
        t.wordWrap = true;
    };
    // A heading's first line is set at its box's top, where the dots of its
    // capitals would touch the frame: the headings begin a line down.
    kolonBasligi(QStringLiteral("lbl_ad"), 0, o.adGen,
                 a4 ? QStringLiteral("\r\nÖĞRENCİNİN\r\nADI-SOYADI") : QStringLiteral("\r\nÖĞRENCİNİN ADI-SOYADI"));
    kolonBasligi(QStringLiteral("lbl_ay"), o.adGen, o.ayGen, QStringLiteral("\r\nYIL / AYLAR"));
    for (int d = 1; d <= 31; ++d)
        kolonBasligi(QStringLiteral("lbl_gun%1").arg(d), o.gunSol + (d - 1) * o.gunAra, o.gunGen,
                     d == 12 ? QStringLiteral("12 ") : QString::number(d));
    // The total headings read downwards: on the wide sheet letter under
    // letter (each on its own line, so no letter lands beside another), a
    // line down from the frame's top like every heading; on A4, whose
    // heading row is too low for that, turned.
    for (int i = 0; i < 10; ++i) {
        const QString ad = QStringLiteral("lbl_%1").arg(QLatin1String(kToplamAlanlari[i]));
        const QString baslik = QString::fromUtf8(o.toplamBasliklari[i]);
        // On the wide sheet a heading's box spans its column, so that its
        // lines are the column's lines; a box narrower than the column would
        // draw a second line beside each (the 210-twip labels of the layout
        // stood between ruled lines, without borders of their own).
        const double sonraki = i < 9 ? o.toplamSol[i + 1] : o.dusSol;
        kolonBasligi(ad, o.toplamSol[i], a4 ? o.toplamBaslikGen : sonraki - o.toplamSol[i], baslik);
        rpt::TextControl* t = ph.text(ad);
        QString harfler = baslik;
        harfler.remove(QLatin1Char(' '));
        if (a4) {
            // A turned line rises from its box's left side, where the
            // column's line runs: the box keeps the frame, and the text
            // stands in a box of its own, its letters with their dots in
            // the middle of the column and clear of the frame's ends.
            t->text.clear();
            rpt::TextControl& yazi = ph.label(ad + QStringLiteral("_yazi"),
                                              QRectF(o.toplamSol[i] + kDonukIcSol, o.kolonUst + kDonukIcUc,
                                                     kDonukGen, o.kolonYuk - 2 * kDonukIcUc));
            RaporMetni(yazi, 7, true, rpt::HAlign::Center).text = harfler;
            yazi.angle = 90;
        } else {
            QStringList satirlar;
            for (QChar c : harfler) satirlar << QString(c);
            t->text = QStringLiteral("\r\n") + satirlar.join(QStringLiteral("\r\n"));
        }
    }
    kolonBasligi(QStringLiteral("lbl_dusunce"), o.dusSol, o.dusGen, QStringLiteral("\r\nDÜŞÜNCELER"));

    rpt::Section& d = detail();
    d.height = 2520;
    for (int k = 1; k <= 12; ++k) {
        const double ust = (k - 1) * 210;
        auto hucre = [&](const QString& ad, double sol, double gen, rpt::HAlign hiza) {
            RaporMetni(d.field(ad, QRectF(sol, ust, gen, 210)), 6, false, hiza, true);
        };
        hucre(alan("ad", k), 0, o.adGen, rpt::HAlign::Left);
        hucre(alan("ay", k), o.adGen, o.ayGen, rpt::HAlign::Left);
        for (int g = 1; g <= 31; ++g)
            hucre(QStringLiteral("fld_%1gun%2").arg(k).arg(g), o.gunSol + (g - 1) * o.gunAra, o.gunGen,
                  rpt::HAlign::Center);
        for (int i = 0; i < 10; ++i) hucre(alan(kToplamAlanlari[i], k), o.toplamSol[i], o.toplamGen, rpt::HAlign::Center);
        hucre(alan("dusunce", k), o.dusSol, o.dusGen, rpt::HAlign::Left);
    }
    pageFooter().height = 360;
}

void DevamDefteriRaporu::setText(const QString& ad, const QString& metin)
{
    if (rpt::TextControl* t = text(ad)) t->text = metin;
}

void DevamDefteriRaporu::reportStart()
{
    sayfaSiniflari_ = SayfaSiniflari(ogrenciler_, sayfaBasinaSayfa(a4_));
    const core::Oturum& o = core::oturum();
    setText(QStringLiteral("fld_yil"), o.OgretimYili);
    setText(QStringLiteral("fld_tarih"), listeTarihi_);
    setText(QStringLiteral("lbl_okul"), o.OkulIsmi);
    sonraki_ = 0;
    sayfa_ = 0;
    sonSinif_.clear();
    ilk_ = true;
    rpt::RaporBosluklariniUygula(*this);
}

void DevamDefteriRaporu::pageStart()
{
    ++sayfa_;
    setText(QStringLiteral("fld_sinif"), sayfa_ <= sayfaSiniflari_.size() ? sayfaSiniflari_.at(sayfa_ - 1) : QString());
}

void DevamDefteriRaporu::fetchData(bool& eof)
{
    while (sonraki_ < ogrenciler_.size() && !ogrenciler_[sonraki_].secili) ++sonraki_;
    eof = sonraki_ >= ogrenciler_.size();
    if (eof) return;
    const DefterOgrencisi& ogr = ogrenciler_[sonraki_++];

    // Every change of class begins a new page.
    const QString sinif = ogr.sinif.trimmed();
    detail().newPage = (!ilk_ && sinif != sonSinif_) ? rpt::NewPage::Before : rpt::NewPage::None;
    sonSinif_ = sinif;
    ilk_ = false;

    const core::Oturum& oturum = core::oturum();
    double oncekiOzursuz = 0, oncekiOzurlu = 0;
    QStringList uyarilar(4);
    bool uyariVar = false;
    db::Recordset g = yil_.query(
        "SELECT Ogr_Tarama_Tarih1, Ogr_Tarama_Tarih2, Ogr_Tarama_Tarih3, Ogr_Tarama_Tarih4, Ogr_Onceki_Ozursuz, "
        "Ogr_Onceki_Ozurlu FROM OgrenciGenel WHERE Ogr_Konaklik_No = ?",
        {ogr.no});
    if (!g.eof()) {
        for (int k = 0; k < 4; ++k) {
            QString t = g.fields(k).asString();
            if (k == 2) t = t.trimmed();
            if (core::TarihGecerlimi(t)) {
                uyariVar = true;
                uyarilar[k] = core::TarihYaziDuzelt(t);
            }
        }
        if (g.fields(4).value().isNumber()) oncekiOzursuz = g.fields(4).value().asDouble();
        if (g.fields(5).value().isNumber()) oncekiOzurlu = g.fields(5).value().asDouble();
    }

    setText(alan("ad", 2), QStringLiteral("Öğ. No : %1").arg(ogr.no));
    setText(alan("ad", 4), ogr.ad.trimmed());
    setText(alan("ad", 5), ogr.soyad.trimmed());

    db::Recordset dv =
        yil_.query("SELECT D_Sabah, D_Oglen FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No = ?", {ogr.no});
    const bool bulundu = !dv.eof();
    const QString sabah = bulundu ? dv.fields(0).asString() : QString();
    const QString oglen = bulundu ? dv.fields(1).asString() : QString();
    double yilOzursuz = 0, yilOzurlu = 0;
    for (int m = 1; m <= 10; ++m) {
        const QString yil = m <= 4 ? oturum.OgretimYili.left(4) : oturum.OgretimYili.right(4);
        setText(alan("ay", m), yil + u' ' + ayAdlari_.value(m - 1));
        const DefterAyi ay = DevamDefteriAyi(sabah, oglen, m, oturum.TamGun);
        const DefterAyToplamlari& t = ay.toplamlar;
        const double degerler[10] = {t.izinli, t.rapor, t.nobet, t.ceza, t.sevk,
                                     t.fly,    t.maz,   t.ozursuz, t.toplam(), t.gec};
        for (int i = 0; i < 10; ++i) setText(alan(kToplamAlanlari[i], m), bulundu ? DefterSayisi(degerler[i]) : QString());
        for (int gun = 1; gun <= 31; ++gun)
            setText(QStringLiteral("fld_%1gun%2").arg(m).arg(gun), bulundu ? ay.hucreler[gun - 1] : QString());
        yilOzursuz += t.ozursuz;
        yilOzurlu += t.ozurlu();
    }

    setText(alan("dusunce", 8), uyariVar ? QStringLiteral("Uyarı Tarihleri") : QString());
    for (int k = 0; k < 4; ++k) setText(alan("dusunce", 9 + k), uyariVar ? uyarilar[k] : QString());
    setText(alan("dusunce", 2),
            oncekiOzursuz > 0 ? QStringLiteral("Önceki Özürsüz : ") + DefterSayisi(oncekiOzursuz) : QString());
    setText(alan("dusunce", 3),
            oncekiOzurlu > 0 ? QStringLiteral("Önceki Özürlü  : ") + DefterSayisi(oncekiOzurlu) : QString());
    const double ozursuz = yilOzursuz + oncekiOzursuz;
    const double ozurlu = yilOzurlu + oncekiOzurlu;
    setText(alan("ad", 8), QStringLiteral("Özürsüz : ") + DefterSayisi(ozursuz));
    setText(alan("ad", 9), QStringLiteral("Özürlü  : ") + DefterSayisi(ozurlu));
    setText(alan("ad", 10), QStringLiteral("Toplam  : ") + DefterSayisi(ozursuz + ozurlu));
}

void DevamDefteriRaporu::reportEnd()
{
    KapatAraciniKur(*this);
}

void DevamDefteriRaporu::toolbarClick(rpt::Tool& tool)
{
    rpt::RaporAracTiklandi(*this, tool, kBaslik);
}

}  // namespace attendance
