#include "documents/YurtKartiRaporu.h"

#include "core/AdresMetni.h"
#include "core/Oturum.h"
#include "documents/AdresYazimi.h"
#include "documents/KayitFormu.h"
#include "platform/report/GrowingRow.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"
#include "platform/report/TextMeasurer.h"

namespace documents {

namespace {

using rpt::HAlign;

struct Oge {
    const char* ad;
    const char* metin;  // null: a field the card fills
    double sol, ust, gen, yuk;
};
const char* const kAlan = nullptr;
// The size the card's fields are set in.
constexpr double kAlanPt = 8;
// The sizes a parent's work address may take, largest first.
const QList<double> kIsAdresiBoyutlari = {kAlanPt, 7.5, 7.0, 6.5, 6.0, 5.5};
// The home address's cell: four lines at the smallest of its sizes, their
// marks and tails clear of the rules over and under them.
constexpr double kEvAdresiYuksekligi = 700;
constexpr double kTelefonUstu = 1715 + kEvAdresiYuksekligi;

// Cells with a text or filled per card.
const Oge kOgeler[] = {
    {"fldBaslik", kAlan, 60, 240, 10730, 315},
    {"lblBaslik", "YURT KARTI", 4695, 630, 1335, 315},
    // The captions' row leaves the dot of İ clear of the line over it; the
    // numbers under them need no room for marks.
    {"lblYubis", "YUBİS NO", 7485, 630, 830, 185},
    {"fldKonaklikNo", kAlan, 7485, 815, 825, 150},
    {"lblKat", "KAT", 8310, 630, 825, 185},
    {"fldKatNo", kAlan, 8310, 815, 825, 150},
    {"lblOda", "ODA", 9135, 630, 825, 185},
    {"fldOdaNo", kAlan, 9135, 815, 825, 150},
    {"lblYatak", "YATAK", 9960, 630, 810, 185},
    {"fldYatakNo", kAlan, 9960, 815, 810, 150},
    {"lblSoyadi", " Soyadı", 75, 630, 1860, 315},
    {"fldSoyadi", kAlan, 1935, 630, 2595, 315},
    {"lblAdi", " Adı", 75, 945, 1860, 315},
    {"fldAdi", kAlan, 1935, 945, 2595, 315},
    {"lblBabaAdi", " Baba Adı", 75, 1260, 1860, 315},
    {"fldBabaAdi", kAlan, 1935, 1260, 2595, 315},
    {"lblDogum", " Doğum Yeri ve Yılı", 75, 1575, 1860, 315},
    {"fldDogumYeriYili", kAlan, 1935, 1575, 2595, 315},
    {"lblNufus", " Nüfusa Kayıtlı Olduğu İl İlçe", 75, 1890, 1855, 315},
    {"fldNufusIlIlce", kAlan, 1935, 1890, 2595, 315},
    {"lblUyrugu", " Uyruğu/Pasaport No", 75, 2205, 1860, 315},
    {"fldUyrugu", kAlan, 1935, 2205, 2595, 315},
    // A school's name takes two lines, their marks and tails clear of the
    // lines over and under them; the home address gives the room.
    {"lblOkul", " Fakülte/Bölüm", 6195, 965, 1290, 435},
    {"fldOkuduguOkul", kAlan, 7485, 965, 3285, 435},
    {"lblOkulNo", " Okul No", 6195, 1400, 1290, 315},
    {"fldOkulNo", kAlan, 7485, 1400, 3285, 315},
    // The home address, with its quarter and province, takes up to four
    // lines at a size read without effort; the telephone's row moves down
    // into the free strip under the block to give them the room.
    {"lblEvAdresi", " Ailesinin Ev Adresi", 6195, 1715, 1290, kEvAdresiYuksekligi},
    {"fldEvAdresi", kAlan, 7485, 1710, 3285, kEvAdresiYuksekligi},
    {"lblTelefon", " Telefon", 6195, kTelefonUstu, 1290, 315},
    // A telephone number needs a little more than the layout's 1110 twips
    // in our fonts; the blood group box gives the room.
    {"fldEvTelefonu", kAlan, 7485, kTelefonUstu, 1185, 315},
    {"lblKanGrubu", " Kan Grubu", 8670, kTelefonUstu, 810, 315},
    {"fldKanGrubu", kAlan, 9480, kTelefonUstu, 1290, 315},
    // "YURDA KAYIT TARİHİ" takes a little of the leaving date's room.
    {"lblKayit", "YURDA KAYIT TARİHİ", 75, 2910, 1500, 315},
    {"fldKayitTarihi", kAlan, 75, 3225, 1500, 630},
    {"lblAyrildigi", "AYRILDIĞI TARİH", 1575, 2910, 1230, 315},
    {"fldAyrildigiTarih", kAlan, 1575, 3225, 1230, 630},
    {"lblAyrilis", "AYRILIŞ NEDENİ", 2805, 2910, 1190, 315},
    {"fldAyrilisNedeni", kAlan, 2805, 3225, 1185, 630},
    {"lblGidecegi", " GİDECEĞİNİ BELİRTTİĞİ ADRES", 3995, 2910, 2275, 315},
    {"fldGidecegi", kAlan, 6270, 2910, 4500, 315},
    {"lblCezalar", "Aldığı Cezalar", 3990, 3225, 1450, 315},
    {"lblUyarma", "Uyarma", 5440, 3225, 1330, 315},
    {"lblKinama", "Kınama", 6770, 3225, 1335, 315},
    {"lblKisa", "Kısa Sür. Uz.", 8105, 3225, 1335, 315},
    {"lblUzun", "Uzan Sür. Uz.", 9440, 3225, 1335, 315},
    {"lblBaba", "Baba", 120, 5325, 405, 270},
    {"lblBabaIs", "İş/Meslek :", 525, 5325, 750, 270},
    {"fldBabaIsi", kAlan, 1275, 5325, 2570, 270},
    {"lblBabaAdres", "İş Adresi  :", 525, 5595, 750, 270},
    {"fldBabaIsAdresi1", kAlan, 1275, 5595, 2565, 270},
    // A work address longer than its line goes on under its value, not
    // under the caption.
    {"fldBabaIsAdresi2", kAlan, 1275, 5860, 2565, 270},
    {"lblAnne", "Anne", 120, 6135, 405, 270},
    {"lblAnneIs", "İş/Meslek :", 525, 6135, 750, 270},
    {"fldAnneIsi", kAlan, 1275, 6135, 2565, 270},
    {"lblAnneAdres", "İş Adresi  :", 525, 6405, 750, 270},
    {"fldAnneIsAdresi1", kAlan, 1275, 6405, 2565, 270},
    {"fldAnneIsAdresi2", kAlan, 1275, 6675, 2565, 270},
    {"lblKardes", "Kardeş Sayısı  : ..................................................................", 120, 6945, 3720, 270},
};

// Texts of the papers handed in, at left 8220.
const std::pair<const char*, double> kEvraklar[] = {
    {"Başvuru Formu", 3900},     {"Kayıt Yenileme", 4095}, {"İkametgah Belgesi", 4305}, {"Sağlık Raporu", 4505},
    {"Gelir Beyanı", 4700},
    {"Fotoğraf ................................................", 4910},
    {"Zarf/Pul .................................................", 5105},
};
// Their tick boxes, 195 twips square: one column beside the papers, each
// box on the one above it, and three boxes 105 twips apart for the yearly
// renewals, the last of them in the column. The first box keeps its 45
// twips under the frame's top line, as every paper's line does.
const QRectF kKutular[] = {{10140, 3900, 195, 195}, {9540, 4095, 195, 195}, {9840, 4095, 195, 195},
                           {10140, 4095, 195, 195}, {10140, 4290, 195, 195}, {10140, 4485, 195, 195},
                           {10140, 4680, 195, 195}};

}  // namespace

YurtKartiRaporu::YurtKartiRaporu(const grid::Grid& g) : KayitRaporu(QStringLiteral("Act_YurtKarti"), g)
{
    caption = QStringLiteral("Yurt Kartı");
    printWidth = 10995;
    pageHeader().height = 0;
    pageFooter().height = 0;

    rpt::Section& d = detail();
    d.height = 7545;
    for (const Oge& o : kOgeler) {
        const QRectF r(o.sol, o.ust, o.gen, o.yuk);
        rpt::TextControl& t = o.metin ? d.label(QString::fromLatin1(o.ad), r) : d.field(QString::fromLatin1(o.ad), r);
        // Captions are narrow: a smaller type, wrapped where they are tall.
        KayitRaporuHucre(t, o.metin ? QString::fromUtf8(o.metin) : QString(), o.yuk < 200 ? 6 : o.metin ? 7 : kAlanPt);
        t.wordWrap = o.yuk > 315;
    }
    for (const char* ad : {"fldBaslik", "lblBaslik"}) {
        text(QString::fromLatin1(ad))->font.bold = true;
        text(QString::fromLatin1(ad))->font.pt = 11;
        text(QString::fromLatin1(ad))->align = HAlign::Center;
        text(QString::fromLatin1(ad))->borders.setAll(false);
    }
    // The parents' block is one frame; its lines are not boxed.
    for (const char* ad : {"lblBaba", "lblBabaIs", "fldBabaIsi", "lblBabaAdres", "fldBabaIsAdresi1", "fldBabaIsAdresi2",
                           "lblAnne", "lblAnneIs", "fldAnneIsi", "lblAnneAdres", "fldAnneIsAdresi1", "fldAnneIsAdresi2",
                           "lblKardes"})
        text(QString::fromLatin1(ad))->borders.setAll(false);
    // A parent's work and work address stand on their captions' lines.
    for (const auto& [alan, baslik] : {std::pair{u"fldBabaIsi", u"lblBabaIs"}, {u"fldBabaIsAdresi1", u"lblBabaAdres"},
                                       {u"fldAnneIsi", u"lblAnneIs"}, {u"fldAnneIsAdresi1", u"lblAnneAdres"}})
        rpt::shareBaseline(*text(QStringView(alan)), *text(QStringView(baslik)));
    d.shape(QStringLiteral("shpAile"), QRectF(75, 5295, 3795, 1925));
    d.picture(QStringLiteral("Fotograf"), QRectF(4700, 1005, 1335, 1515));
    d.shape(QStringLiteral("shpFotograf"), QRectF(4700, 1005, 1335, 1515));

    // Penalties: one empty cell under each heading.
    const double cezaSollari[5] = {3990, 5440, 6770, 8105, 9440};
    const double cezaGen[5] = {1450, 1330, 1335, 1335, 1335};
    for (int i = 0; i < 5; ++i)
        KayitRaporuHucre(d.label(QStringLiteral("lblCeza%1").arg(i + 1), QRectF(cezaSollari[i], 3540, cezaGen[i], 315)));

    // The year-by-month grid.
    const char* aylar[11] = {"YIL", "Ekim", "Kasım", "Aralık", "Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran",
                             "Yaz Dönemi"};
    auto ayKolonu = [](int i) -> std::pair<double, double> {
        if (i == 0) return {75, 1035};
        if (i == 10) return {7320, 825};
        return {1110 + 690 * (i - 1), 690};
    };
    for (int i = 0; i < 11; ++i) {
        const auto [sol, gen] = ayKolonu(i);
        KayitRaporuHucre(d.label(QStringLiteral("lblAy%1").arg(i), QRectF(sol, 3855, gen, 240)), QString::fromUtf8(aylar[i]),
                         7, true, false, HAlign::Center);
        for (int s = 0; s < 5; ++s)
            KayitRaporuHucre(d.label(QStringLiteral("lblAy%1_%2").arg(i).arg(s), QRectF(sol, 4095 + 240 * s, gen, 240)),
                             i == 0 ? QStringLiteral(".........../...........") : QString(), 7, true, false,
                             HAlign::Center);
    }

    // The papers handed in.
    d.shape(QStringLiteral("shpEvrak"), QRectF(8150, 3855, 2620, 1440));
    int n = 0;
    for (const auto& [metin, ust] : kEvraklar) {
        ++n;
        KayitRaporuHucre(d.label(QStringLiteral("lblEvrak%1").arg(n), QRectF(8220, ust, n >= 6 ? 2505 : 1245, 200)),
                         QString::fromUtf8(metin), 6.5, false);
    }
    n = 0;
    for (const QRectF& r : kKutular)
        d.shape(QStringLiteral("shpKutu%1").arg(++n), r);

    // Deposits.
    const char* depozito[6] = {"Dönemi", "Güvence Bedeli TL.", "Alındığı Tarih", "Makbuz No", "İade Tarihi",
                               "İade Tutarı"};
    // The receipt's column line goes on from the summer term's above.
    const double dSol[6] = {3870, 4905, 6295, 7320, 8505, 9540};
    const double dGen[6] = {1035, 1390, 1025, 1185, 1035, 1230};
    for (int i = 0; i < 6; ++i) {
        KayitRaporuHucre(d.label(QStringLiteral("lblDepozito%1").arg(i), QRectF(dSol[i], 5295, dGen[i], 240)),
                         QString::fromUtf8(depozito[i]), 7, true, false, HAlign::Center);
        for (int s = 0; s < 7; ++s)
            KayitRaporuHucre(
                d.label(QStringLiteral("lblDepozito%1_%2").arg(i).arg(s), QRectF(dSol[i], 5535 + 240 * s, dGen[i], 240)),
                i == 0 ? QStringLiteral(".........../...........") : QString(), 7, true, false, HAlign::Center);
    }
}

void YurtKartiRaporu::reportStart()
{
    KayitRaporu::reportStart();
    rpt::PageSettings& p = pageSettings();
    p.paperSize = rpt::PaperA4;
    p.orientation = rpt::Portrait;
    p.leftMargin = 500;
    p.rightMargin = 0;
    p.topMargin = 0;
    p.bottomMargin = 1440;
    rpt::RaporAraclariniAyarla(*this);
    rpt::RaporBosluklariniUygula(*this);
}

void YurtKartiRaporu::isAdresiYaz(QStringView alan, QStringView baslik, const QString& adres, const QString& postaKodu)
{
    const QString metin = core::AdresMetni(QStringList{core::AdresMetni(adres), core::PostaKodu(postaKodu)});
    // The first line stands on its caption's line and holds what it can,
    // broken at a word; the second takes the rest, wrapped inside its box
    // (two lines fit there from 6.5 pt down). Both lines are one address:
    // one size for both, the largest at which the whole of it prints. Three
    // lines of 30 characters and a postal code fit at the smallest.
    rpt::TextControl& bir = *text(alan.toString() + u'1');
    AdresiSatirlaraYerlestir({&bir, text(alan.toString() + u'2')}, detail(), metin, kIsAdresiBoyutlari);
    rpt::shareBaseline(bir, *text(baslik));
}

void YurtKartiRaporu::fetchData(bool& eof)
{
    eof = !sonrakiSatir();
    if (eof) return;
    auto yaz = [this](const char16_t* ad, const QString& metin) { text(QStringView(ad))->text = metin; };
    yaz(u"fldAdi", hucre(13));
    yaz(u"fldSoyadi", hucre(14));
    yaz(u"fldBabaAdi", hucre(15));
    yaz(u"fldDogumYeriYili", hucre(17) + QLatin1Char(' ') + hucre(18));
    yaz(u"fldNufusIlIlce", hucre(22) + QLatin1Char(' ') + hucre(23));
    yaz(u"fldUyrugu", hucre(50));
    yaz(u"fldKonaklikNo", hucre(kKayitKonaklikNo));
    yaz(u"fldKatNo", hucre(62));
    yaz(u"fldOdaNo", hucre(kKayitOda));
    yaz(u"fldYatakNo", hucre(kKayitYatak));
    yaz(u"fldOkuduguOkul", hucre(9) + QLatin1Char(' ') + hucre(49));
    yaz(u"fldOkulNo", hucre(kKayitOkulNo));
    // The home address wraps in its cell at one size: the largest at which
    // its lines keep clear of the cell's rules, never below 7 pt.
    AdresiYerlestir(*text(u"fldEvAdresi"), detail(), EvAdresi(hucre(52), hucre(55), hucre(53), hucre(54)),
                    {kAlanPt, 7.5, 7});
    yaz(u"fldEvTelefonu", hucre(51));
    yaz(u"fldKanGrubu", hucre(20));
    yaz(u"fldKayitTarihi", hucre(12));
    yaz(u"fldBabaIsi", hucre(56));
    isAdresiYaz(u"fldBabaIsAdresi", u"lblBabaAdres", hucre(57), hucre(58));
    yaz(u"fldAnneIsi", hucre(59));
    isAdresiYaz(u"fldAnneIsAdresi", u"lblAnneAdres", hucre(60), hucre(61));
    yaz(u"fldBaslik", core::oturum().OkulIsmi);
    fotografYukle(u"Fotograf");
}

}  // namespace documents
