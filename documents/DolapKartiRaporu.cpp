/*
 * Lays out two sizes of the same locker card. Each constructor passes the grid and one common list
 * of fields and columns to KartRaporu, then places the frame, captions, photo and value fields in
 * the detail section. The constructors read no grid cell themselves.
 */
#include "documents/DolapKartiRaporu.h"

namespace documents {

namespace {

// Pairs a field name with the grid column that supplies it. Both cards use this list, so renaming
// a field means changing it here and in both layouts.
const QList<KartAlani> kAlanlar = {{QStringLiteral("txt_Ogr_Numarasi"), 2}, {QStringLiteral("txtAdi"), 4},
                                   {QStringLiteral("txtSoyadi"), 5},        {QStringLiteral("txtSinif"), 6},
                                   {QStringLiteral("txtOda_no"), 7},        {QStringLiteral("txt_Dolap_No"), 8}};

}  // namespace

DolapKartiRaporu::DolapKartiRaporu(const grid::Grid& g)
    : KartRaporu(QStringLiteral("Act_Dolap_Karti"), kBaslik, 500, g, kAlanlar)
{
    caption = QStringLiteral("Dolap Kartı");
    rpt::Section& d = detail();
    d.height = 4788;
    d.shape(QStringLiteral("Shape1"), QRectF(14, 57, 5003, 4578));
    // Only the place and wrapping are set here, not a text. The box ends at 142 + 2551 = 2693,
    // just short of the photo at 2730, so a long text has to wrap instead of widening.
    Yazi(d.label(QStringLiteral("Label16"), QRectF(142, 283, 2551, 709)), 8.5, true, rpt::HAlign::Center).wordWrap =
        true;
    d.picture(QStringLiteral("Img_Foto"), QRectF(2730, 210, 1620, 1755));
    Yazi(d.label(QStringLiteral("Label15"), QRectF(142, 1134, 2267, 567)), 12, true, rpt::HAlign::Center).text =
        QStringLiteral("DOLAP KARTI");
    Yazi(d.label(QStringLiteral("Label14"), QRectF(85, 1658, 2367, 340)), 11.5, true).text = QStringLiteral("ÖĞRENCİNİN");
    // Of the fields in kAlanlar this constructor places only room and locker itself; the number,
    // name, surname and class are left to this call.
    BuyukKartUstSatirlari(d);
    const KartSatiri satirlar[] = {
        {"Oda No", "Label3", "Label7", "txtOda_no", {90, 3255, 1155, 345}, {1230, 3255, 135, 345},
         {1350, 3255, 3420, 345}},
        {"Dolap No", "Label4", "Label8", "txt_Dolap_No", {90, 3585, 1155, 345}, {1230, 3585, 135, 345},
         {1350, 3585, 3420, 345}},
    };
    // The boxes of these lines overlap by 15 both ways: 90 + 1155 = 1245 against 1230 across, and
    // 3255 + 345 = 3600 against 3585 down. Moving one box means moving its neighbours too.
    for (const KartSatiri& s : satirlar)
        SatirEkle(d, s);
    Yazi(d.label(QStringLiteral("Label13"), QRectF(840, 3945, 4095, 285)), 11.5, true, rpt::HAlign::Center).text =
        QStringLiteral("Müdür");
    Yazi(d.field(QStringLiteral("txtOkul_Mudur"), QRectF(840, 4215, 4095, 240)), 11.5, false, rpt::HAlign::Center);
}

DolapKartiKucukRaporu::DolapKartiKucukRaporu(const grid::Grid& g)
    : KartRaporu(QStringLiteral("Act_Dolap_Karti_Kucuk"), DolapKartiRaporu::kBaslik, 500, g, kAlanlar)
{
    caption = QStringLiteral("Dolap Kartı");
    rpt::Section& d = detail();
    // Taller than the frame, which ends at 76 + 2625 = 2701, so 119 units stay free below it.
    d.height = 2820;
    // The frame reaches far enough below the principal's name that its
    // descenders keep clear of it.
    d.shape(QStringLiteral("Shape1"), QRectF(38, 76, 4838, 2625));
    Yazi(d.label(QStringLiteral("Label16"), QRectF(142, 283, 3260, 567)), 8.5, true, rpt::HAlign::Center).wordWrap =
        true;
    Yazi(d.label(QStringLiteral("Label15"), QRectF(189, 831, 2268, 303)), 12, true, rpt::HAlign::Center).text =
        QStringLiteral("DOLAP KARTI");
    Yazi(d.label(QStringLiteral("Label14"), QRectF(189, 1172, 2381, 340)), 12, true).text = QStringLiteral("ÖĞRENCİNİN");
    // Ends at 151 + 1323 = 1474, above the first text line at 1535, which lets the lines below run
    // under the photo.
    d.picture(QStringLiteral("Img_Foto"), QRectF(3515, 151, 1209, 1323));
    // The name and surname lines take the card's width, as on the small bunk
    // card: beside another column they held some 20 letters. The number and
    // the locker share the first line, the class and the room the last.
    const KartSatiri satirlar[] = {
        TekSatir("No", "Label9", "Label10", "txt_Ogr_Numarasi", 113, 1535, 225, 681, 794, 869, 1928),
        TekSatir("Dolap No", "Label4", "Label8", "txt_Dolap_No", 2797, 1535, 225, 1096, 3855, 3969, 793),
        TekSatir("Adı ", "Label1", "Label5", "txtAdi", 113, 1760, 225, 681, 794, 869, 3893),
        TekSatir("Soyadı", "Label11", "Label12", "txtSoyadi", 113, 1985, 225, 681, 794, 869, 3893),
        TekSatir("Sınıfı", "Label2", "Label6", "txtSinif", 113, 2210, 225, 681, 794, 869, 1928),
        TekSatir("Oda No", "Label3", "Label7", "txtOda_no", 2797, 2210, 225, 1096, 3855, 3969, 793),
    };
    // Lines are 225 high and 225 apart, so they touch without overlapping. On a shared line the
    // left value ends at 869 + 1928 = 2797, exactly where the right caption starts. The wide
    // values end at 869 + 3893 = 4762, level with the right-hand ones at 3969 + 793.
    for (const KartSatiri& s : satirlar)
        SatirEkle(d, s);
    Yazi(d.label(QStringLiteral("Label13"), QRectF(113, 2440, 1399, 225)), 10, true).text =
        QStringLiteral("Okul Müdürü :");
    // Ends at 2440 + 225 = 2665, 36 above the frame's lower edge; a lower or taller line needs a
    // taller frame.
    Yazi(d.field(QStringLiteral("txtOkul_Mudur"), QRectF(1550, 2440, 3212, 225)), 10);
}

}  // namespace documents
