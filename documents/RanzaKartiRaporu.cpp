/*
 * Draws two sizes of the same bunk card, each as one detail section. Both constructors hand the
 * grid and one shared table of box names and grid columns to KartRaporu, then place the controls
 * at fixed twip positions. No student data is read here; the control names are what tie the layout
 * to the table.
 */
#include "documents/RanzaKartiRaporu.h"

namespace documents {

namespace {

// Box name and the grid column it shows. Both cards use this table, so a box renamed in one layout
// must keep matching the name here.
const QList<KartAlani> kAlanlar = {{QStringLiteral("txt_Ogr_Numarasi"), 2}, {QStringLiteral("txtAdi"), 4},
                                   {QStringLiteral("txtSoyadi"), 5},        {QStringLiteral("txtSinif"), 6},
                                   {QStringLiteral("txtOda_no"), 7},        {QStringLiteral("txt_Yatak_no"), 8},
                                   {QStringLiteral("txt_Dolap_No"), 9}};

}  // namespace

RanzaKartiRaporu::RanzaKartiRaporu(const grid::Grid& g)
    : KartRaporu(QStringLiteral("AR_Ranza_Kimlik_Karti"), kBaslik, 400, g, kAlanlar)
{
    caption = kBaslik;
    rpt::Section& d = detail();
    // The frame is 4535 high, so 4776 - 4535 = 241 twips stay free below it before the next card.
    d.height = 4776;
    d.shape(QStringLiteral("Shape1"), QRectF(0, 0, 4961, 4535));
    Yazi(d.label(QStringLiteral("Label16"), QRectF(142, 142, 2267, 850)), 10, false, rpt::HAlign::Center).wordWrap = true;
    Yazi(d.label(QStringLiteral("Label15"), QRectF(112, 992, 2327, 567)), 12, false, rpt::HAlign::Center).text =
        QStringLiteral("YATAKHANE KARTI");
    Yazi(d.label(QStringLiteral("Label14"), QRectF(85, 1658, 2367, 340)), 11.5).text = QStringLiteral("ÖĞRENCİNİN");
    d.picture(QStringLiteral("Img_Foto"), QRectF(2730, 210, 1620, 1755));
    BuyukKartUstSatirlari(d);
    // Only room, locker and bed are added from this table. The other boxes named in kAlanlar get
    // no line of their own in this constructor.
    const KartSatiri satirlar[] = {
        {"Oda No", "Label3", "Label7", "txtOda_no", {90, 3255, 1155, 345}, {1230, 3255, 135, 345},
         {1350, 3255, 1319, 336}},
        {"Dolap No", "Label17", "Label18", "txt_Dolap_No", {2650, 3260, 1134, 345}, {3685, 3260, 142, 345},
         {3825, 3255, 1050, 345}, 11.5, 10, true},
        {"Yatak No", "Label4", "Label8", "txt_Yatak_no", {90, 3585, 1155, 345}, {1230, 3585, 135, 345},
         {1356, 3588, 1308, 348}},
    };
    for (const KartSatiri& s : satirlar)
        SatirEkle(d, s);
    Yazi(d.label(QStringLiteral("Label13"), QRectF(840, 3945, 4095, 285)), 11.5, false, rpt::HAlign::Center).text =
        QStringLiteral("Müdür");
    Yazi(d.field(QStringLiteral("txtOkul_Mudur"), QRectF(840, 4215, 4095, 240)), 11.5, false, rpt::HAlign::Center);
}

RanzaKartiKucukRaporu::RanzaKartiKucukRaporu(const grid::Grid& g)
    : KartRaporu(QStringLiteral("AR_Ranza_Kimlik_Karti_Kucuk"), RanzaKartiRaporu::kBaslik, 400, g, kAlanlar)
{
    caption = RanzaKartiRaporu::kBaslik;
    rpt::Section& d = detail();
    // 2910 - 2760 leaves 150 twips between the frame and the card below.
    d.height = 2910;
    d.shape(QStringLiteral("Shape1"), QRectF(300, 0, 4845, 2760));
    d.picture(QStringLiteral("Img_Foto"), QRectF(3893, 76, 1134, 1247));
    Yazi(d.label(QStringLiteral("Label16"), QRectF(454, 151, 3137, 643)), 8.5, true, rpt::HAlign::Center).wordWrap =
        true;
    // The title is as wide as the school's name above it: "YATAKHANE KARTI"
    // in 12 points bold needs more than the 2267 twips of the old box.
    Yazi(d.label(QStringLiteral("Label15"), QRectF(454, 794, 3137, 264)), 12, true, rpt::HAlign::Center).text =
        QStringLiteral("YATAKHANE KARTI");
    Yazi(d.label(QStringLiteral("Label14"), QRectF(416, 1058, 2381, 265)), 12, true).text = QStringLiteral("ÖĞRENCİNİN");
    const KartSatiri satirlar[] = {
        TekSatir("Numarası", "Label9", "Label10", "txt_Ogr_Numarasi", 420, 1365, 255, 795, 1196, 1309, 1247),
        TekSatir("Dolap No", "Label17", "Label18", "txt_Dolap_No", 2556, 1361, 264, 945, 3501, 3645, 1380, 11.5, true),
        TekSatir("Adı ", "Label1", "Label5", "txtAdi", 420, 1620, 270, 765, 1196, 1305, 3705),
        TekSatir("Soyadı", "Label11", "Label12", "txtSoyadi", 420, 1890, 300, 765, 1196, 1305, 3705),
        // One row: the three captions share their top and height, so one line.
        TekSatir("Sınıfı", "Label2", "Label6", "txtSinif", 420, 2160, 270, 750, 1196, 1290, 855),
        TekSatir("Oda No", "Label3", "Label7", "txtOda_no", 2160, 2160, 270, 720, 2880, 2970, 555),
        TekSatir("Yatak No", "Label4", "Label8", "txt_Yatak_no", 3540, 2160, 270, 870, 4380, 4485, 495),
    };
    for (const KartSatiri& s : satirlar)
        SatirEkle(d, s);
    // Caption, colon and name join without a gap: 1096 + 1247 = 2343 and 2343 + 151 = 2494. The
    // name ends at 2494 + 2533 = 5027, level with the photo's right edge (3893 + 1134).
    Yazi(d.label(QStringLiteral("Label13"), QRectF(1096, 2457, 1247, 226)), 10, true).text =
        QStringLiteral("Okul Müdürü");
    Yazi(d.label(QStringLiteral("Label19"), QRectF(2343, 2457, 151, 226)), 10, true).text = QStringLiteral(":");
    Yazi(d.field(QStringLiteral("txtOkul_Mudur"), QRectF(2494, 2457, 2533, 226)), 10);
}

}  // namespace documents
