// The printed text of an address, whatever made it: the student form's
// lines of 30 padded with blanks (as stored, or trimmed on the way), or a
// whole text as the imports copy it.
#include "core/AdresMetni.h"

#include <gtest/gtest.h>

namespace {

// The form's text: each line padded to 30, the lines joined.
QString Form(std::initializer_list<const char*> satirlar)
{
    QString s;
    for (const char* satir : satirlar) s += QString::fromUtf8(satir).leftJustified(core::kAdresKutusu, u' ', true);
    return s;
}

TEST(AdresMetni, FormunSatirlariIthalinButunMetni)
{
    const struct {
        const char* ad;
        QString saklanan;
        const char* basilan;
    } durumlar[] = {
        {"form, three lines", Form({"İSMAİL ŞAHİN İŞ MERKEZİ", "KAT 4 DAİRE 12", "KIRIKHAN"}),
         "İSMAİL ŞAHİN İŞ MERKEZİ KAT 4 DAİRE 12 KIRIKHAN"},
        {"form, trimmed on its way", Form({"İSMAİL ŞAHİN İŞ MERKEZİ", "KAT 4 DAİRE 12", "KIRIKHAN"}).trimmed(),
         "İSMAİL ŞAHİN İŞ MERKEZİ KAT 4 DAİRE 12 KIRIKHAN"},
        {"form, a full line runs into the next", Form({"Organize Sanayi Bölgesi 3. Cd.", "Karaağaç Sokak No 45", ""}),
         "Organize Sanayi Bölgesi 3. Cd. Karaağaç Sokak No 45"},
        {"form, three full lines", Form({"Organize Sanayi Bölgesi 3. Cd.", "Karaağaç İş Merkezi B Blok K 2",
                                         "Daire 14 Kırıkhan / HATAY ŞÇĞÜ"}),
         "Organize Sanayi Bölgesi 3. Cd. Karaağaç İş Merkezi B Blok K 2 Daire 14 Kırıkhan / HATAY ŞÇĞÜ"},
        {"form, an empty line between", Form({"Gül Sokak No 4", "", "Kırıkhan"}), "Gül Sokak No 4 Kırıkhan"},
        {"form, two lines (the student's own)", Form({"Cumhuriyet Mahallesi İnönü Cd.", "Gül Apartmanı Daire 4"}),
         "Cumhuriyet Mahallesi İnönü Cd. Gül Apartmanı Daire 4"},
        {"form, blanks before a line", Form({"  Gül Sokak", "   No 4"}), "Gül Sokak No 4"},
        {"form, three empty lines", Form({"", "", ""}), ""},
        {"form, three full lines in capitals meeting at digits",
         Form({"ATATÜRK MAH. 1234. SOKAK NO 17", "İSMAİL ŞAHİN İŞ MERKEZİ KAT 14", "B BLOK KAT 3 DAİRE 12 KIRIKHAN"}),
         "ATATÜRK MAH. 1234. SOKAK NO 17 İSMAİL ŞAHİN İŞ MERKEZİ KAT 14 B BLOK KAT 3 DAİRE 12 KIRIKHAN"},
        {"form, two full lines, a small letter before the next one's capital",
         Form({"Kırıkhan Organize Sanayi Hatay", "Gül Apartmanı Kat 2 Daire 14 B"}),
         "Kırıkhan Organize Sanayi Hatay Gül Apartmanı Kat 2 Daire 14 B"},
        // Stored whole, filling the column: a word runs across the 30th
        // (and the 60th) character.
        {"import, 90 characters, words across both lines",
         QStringLiteral("Organize Sanayi Bölgesi 3. Caddesi Karaağaç İş Merkezi B Blok Kat 2 Daire 4 Kırıkhan Hatay"),
         "Organize Sanayi Bölgesi 3. Caddesi Karaağaç İş Merkezi B Blok Kat 2 Daire 4 Kırıkhan Hatay"},
        {"import, 90 characters in capitals",
         QStringLiteral("KARŞIYAKA YENİ ŞEHİT ÖMER MAHALLESİ İSTASYON CADDESİ GÜNEŞ SİTESİ B BLOK KAT 12 NO 5 HATAY"),
         "KARŞIYAKA YENİ ŞEHİT ÖMER MAHALLESİ İSTASYON CADDESİ GÜNEŞ SİTESİ B BLOK KAT 12 NO 5 HATAY"},
        {"import, 60 characters, a capital before its word's small letters",
         QStringLiteral("Cumhuriyet Mahallesi Atatürk Caddesi No 15 Daire 17 Kırıkhan"),
         "Cumhuriyet Mahallesi Atatürk Caddesi No 15 Daire 17 Kırıkhan"},
        {"import, 60 characters in capitals",
         QStringLiteral("ŞEHİT MÜŞERREF GÜMÜŞ MAH. İSTASYON CAD. ÖZGÜNEŞ SİTESİ NO 12"),
         "ŞEHİT MÜŞERREF GÜMÜŞ MAH. İSTASYON CAD. ÖZGÜNEŞ SİTESİ NO 12"},
        {"import, 90 characters meeting the lines at blanks",
         QStringLiteral("Cumhuriyet Mahallesi İnönü Cd. Gül Apartmanı Kat 2 Daire 14 Kırıkhan Organize Sanayi Hatay"),
         "Cumhuriyet Mahallesi İnönü Cd. Gül Apartmanı Kat 2 Daire 14 Kırıkhan Organize Sanayi Hatay"},
        {"import, a word across the 30th character",
         QStringLiteral("Organize Sanayi Bölgesi 3. Cadde No 45 Karaağaç Kırıkhan"),
         "Organize Sanayi Bölgesi 3. Cadde No 45 Karaağaç Kırıkhan"},
        {"import, longer than the form's three lines",
         QStringLiteral("Organize Sanayi Bölgesi 3. Cadde Karaağaç İş Merkezi B Blok Kat 2 Daire 14 Kırıkhan Hatay "
                        "Türkiye"),
         "Organize Sanayi Bölgesi 3. Cadde Karaağaç İş Merkezi B Blok Kat 2 Daire 14 Kırıkhan Hatay Türkiye"},
        {"import, blanks inside kept as given", QStringLiteral(" Atatürk Cad.  No 5 "), "Atatürk Cad.  No 5"},
        {"short", QStringLiteral("Pazar Yeri"), "Pazar Yeri"},
        {"empty", QString(), ""},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(core::AdresMetni(d.saklanan), QString::fromUtf8(d.basilan)) << d.ad;
}

// An address given whole is stored as the form stores its lines, broken at
// words, so that the form's boxes show it and every page prints it as typed;
// one the lines cannot hold stays whole, nothing of it lost.
TEST(AdresMetni, ButunAdresFormunSatirlarinaKelimedenBolunur)
{
    const QString uzun60 = QStringLiteral("Cumhuriyet Mahallesi Atatürk Caddesi No 15 Daire 17 Kırıkhan");
    const QString uzun90 =
        QStringLiteral("Organize Sanayi Bölgesi 3. Caddesi Karaağaç İş Merkezi B Blok Kat 2 Daire 4 Kırıkhan Hatay");
    const struct {
        const char* ad;
        QString verilen;
        int kutu;
        QString saklanan;
    } durumlar[] = {
        {"whole, two lines", QStringLiteral("Cumhuriyet Mahallesi Atatürk Caddesi No 15"), 2,
         Form({"Cumhuriyet Mahallesi Atatürk", "Caddesi No 15"})},
        {"whole, blanks doubled and round it",
         QStringLiteral("  Organize  Sanayi Bölgesi 3. Cadde No 45 Karaağaç   Kırıkhan "), 3,
         Form({"Organize Sanayi Bölgesi 3.", "Cadde No 45 Karaağaç Kırıkhan", ""})},
        {"whole, a line of exactly 30", QStringLiteral("Organize Sanayi Bölgesi 3. Cd. Karaağaç Sokak No 45"), 3,
         Form({"Organize Sanayi Bölgesi 3. Cd.", "Karaağaç Sokak No 45", ""})},
        {"whole, short", QStringLiteral("Düz adres"), 2, Form({"Düz adres", ""})},
        {"the form's, kept", Form({"Gül Sokak No 4", "", "Kırıkhan"}), 3, Form({"Gül Sokak No 4", "", "Kırıkhan"})},
        {"the form's, trimmed on its way", Form({"İSMAİL ŞAHİN İŞ MERKEZİ", "KAT 4 DAİRE 12", "KIRIKHAN"}).trimmed(), 3,
         Form({"İSMAİL ŞAHİN İŞ MERKEZİ", "KAT 4 DAİRE 12", "KIRIKHAN"})},
        {"the form's full lines, kept",
         Form({"Organize Sanayi Bölgesi 3. Cd.", "Karaağaç İş Merkezi B Blok K 2", "Daire 14 Kırıkhan / HATAY ŞÇĞÜ"}),
         3, Form({"Organize Sanayi Bölgesi 3. Cd.", "Karaağaç İş Merkezi B Blok K 2", "Daire 14 Kırıkhan / HATAY ŞÇĞÜ"})},
        {"the form's two lines into three", Form({"Gül Sokak No 4", "Yeşil Apt."}), 3,
         Form({"Gül Sokak No 4", "Yeşil Apt.", ""})},
        {"the form's three, the last empty, into two", Form({"Gül Sokak No 4", "Yeşil Apt.", ""}), 2,
         Form({"Gül Sokak No 4", "Yeşil Apt."})},
        {"the form's three into two, at words", Form({"Gül Sokak No 4", "Yeşil Apt.", "Kırıkhan"}), 2,
         Form({"Gül Sokak No 4 Yeşil Apt.", "Kırıkhan"})},
        {"filling its column of 60, more than two lines at words", uzun60, 2, uzun60},
        {"filling its column of 90, more than three lines at words", uzun90, 3, uzun90},
        {"more than the lines, blanks doubled",
         QStringLiteral(" Cumhuriyet  Mahallesi Atatürk Caddesi No 15 Daire 17 Kırıkhan "), 2, uzun60},
        {"a word longer than a line", QStringLiteral("Cumhuriyetmahallesiatatürkcaddesi No 5"), 2,
         QStringLiteral("Cumhuriyetmahallesiatatürkcaddesi No 5")},
        {"empty", QString(), 2, QString()},
        {"blanks", QStringLiteral("   "), 3, QString()},
    };
    for (const auto& d : durumlar) {
        const QString saklanan = core::AdresKutulari(d.verilen, d.kutu);
        EXPECT_EQ(saklanan, d.saklanan) << d.ad;
        // Printed as it was given, whatever its layout.
        EXPECT_EQ(core::AdresMetni(saklanan), core::AdresMetni(d.verilen).simplified()) << d.ad;
    }
}

TEST(AdresMetni, ParcalarTekBosluklaBoslarAtlanir)
{
    EXPECT_EQ(core::AdresMetni(QStringList{"  Gül Sk. 5 ", "", "P.K:31000", "  ", "Merkez", "Hatay"}),
              "Gül Sk. 5 P.K:31000 Merkez Hatay");
    EXPECT_EQ(core::AdresMetni(QStringList{"", "Merkez", ""}), "Merkez");
    EXPECT_EQ(core::AdresMetni(QStringList{}), "");
    EXPECT_EQ(core::PostaKodu(" 31440 "), "P.K:31440");
    EXPECT_EQ(core::PostaKodu("  "), "");
}

}  // namespace
