// The printed text of an address, whatever made it: the student form's
// lines of 30 padded with blanks (as stored, or trimmed on the way), or a
// whole text as the imports copy it.
#include "core/AdresMetni.h"
#include "core/KodAciklamasi.h"
#include "core/Sema.h"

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

// The form's boxes show an address stored whole broken at its words, so
// that saving the form again keeps each word whole; the form's own text
// keeps its lines as stored; a text the boxes cannot hold at words is cut at
// every 30th character, nothing moved.
TEST(AdresMetni, KutularButunAdresiKelimedenBoler)
{
    const QString uzun = QStringLiteral("Cumhuriyetmahallesiatatürkcaddesi No 5");
    const struct {
        const char* ad;
        QString saklanan;
        int kutu;
        QStringList satirlar;
    } durumlar[] = {
        {"whole from an earlier release, a word across the 30th character",
         QStringLiteral("CUMHURİYET MAHALLESİ ATATÜRK CADDESİ NO 15 KIRIKHAN"), 3,
         {"CUMHURİYET MAHALLESİ ATATÜRK", "CADDESİ NO 15 KIRIKHAN", ""}},
        {"whole, filling its column of 60 at words",
         QStringLiteral("Cumhuriyet Mahallesi Atatürk Caddesi No 15 Daire 17 Kırıkhan"), 3,
         {"Cumhuriyet Mahallesi Atatürk", "Caddesi No 15 Daire 17", "Kırıkhan"}},
        {"whole, more than two boxes hold at words: cut, every character kept",
         QStringLiteral("Cumhuriyet Mahallesi Atatürk Caddesi No 15 Daire 17 Kırıkhan"), 2,
         {"Cumhuriyet Mahallesi Atatürk C", "addesi No 15 Daire 17 Kırıkhan"}},
        {"whole, short", QStringLiteral("Kısa Sokak 3"), 2, {"Kısa Sokak 3", ""}},
        {"the form's, blanks before a line kept", Form({"Gül Sokak No 4", "  Yeşil Apt.", "Kırıkhan"}), 3,
         {QString("Gül Sokak No 4").leftJustified(30), QString("  Yeşil Apt.").leftJustified(30),
          QString("Kırıkhan").leftJustified(30)}},
        {"the form's full line", Form({"Organize Sanayi Bölgesi 3. Cd.", "Karaağaç Sokak No 45"}), 2,
         {"Organize Sanayi Bölgesi 3. Cd.", QString("Karaağaç Sokak No 45").leftJustified(30)}},
        {"a word longer than a box: cut", uzun, 2, {uzun.left(30), uzun.mid(30)}},
        {"more than the boxes hold at words: cut", QString(95, u'a'), 3,
         {QString(30, u'a'), QString(30, u'a'), QString(30, u'a')}},
        {"empty", QString(), 2, {"", ""}},
    };
    for (const auto& d : durumlar) EXPECT_EQ(core::AdresSatirlari(d.saklanan, d.kutu), d.satirlar) << d.ad;
    // Whole from an earlier release: what the boxes show, stored again,
    // prints as it did.
    const QString eski = durumlar[0].saklanan;
    EXPECT_EQ(core::AdresMetni(core::AdresPaketle(core::AdresSatirlari(eski, 3))), eski);
}

// Every address column of the program's files is known as one, so that a
// list shows it through the address reader; a postal code, an e-mail or a
// page is not an address.
TEST(AdresMetni, HerAdresSutunuBilinir)
{
    QStringList adresler;
    for (const core::sema::Veritabani* v : {&core::sema::YilSablonu(), &core::sema::StartupSablonu()})
        for (const core::sema::Tablo& t : v->tablolar)
            for (const core::sema::Kolon& k : t.kolonlar) {
                const QString ad = k.ad.toUpper();
                if (ad.contains(u"ADRES") && !ad.contains(u"POSTA") && !ad.contains(u"MAIL")) adresler << k.ad;
            }
    EXPECT_GE(adresler.size(), 11);
    for (const QString& k : adresler) EXPECT_TRUE(core::AdresKolonuMu(k)) << qPrintable(k);
    for (const char* k : {"P.A_Ogr_Evci_Adres_2", "o.ogr_veli_ev_adresi", "OGR_ADRES"})
        EXPECT_TRUE(core::AdresKolonuMu(QString::fromLatin1(k))) << k;
    for (const char* k : {"Ogr_Adres_PostaKodu", "Ogr_Veli_Email", "Ogr_Adi", "G_IL", ""})
        EXPECT_FALSE(core::AdresKolonuMu(QString::fromLatin1(k))) << k;
}

// A list reads an address column from its stored text untrimmed: a box typed
// to its 30th character keeps its blank before the next box's word, which a
// trimmed text loses.
TEST(AdresMetni, ListeAdresiKirpilmadanOkur)
{
    const QString saklanan = Form({"Atatürk Mahallesi 12345. Sokak", "No 4"});
    ASSERT_EQ(saklanan.indexOf(QStringLiteral("No 4")), core::kAdresKutusu);
    const core::AlanOkuyucu adres(QStringLiteral("o.ogr_veli_ev_adresi"));
    EXPECT_EQ(adres(saklanan), QStringLiteral("Atatürk Mahallesi 12345. Sokak No 4"));
    // Trimmed on the way, the boxes cannot be told apart.
    EXPECT_EQ(core::AdresMetni(saklanan.trimmed()), QStringLiteral("Atatürk Mahallesi 12345. SokakNo 4"));
    EXPECT_EQ(adres(QVariant()), QString());
    // Any other column trimmed, its code told.
    const core::AlanOkuyucu cinsiyet(QStringLiteral("Ogr_Nufus_Cinsiyet"));
    EXPECT_EQ(cinsiyet.kolon(), QStringLiteral("OGR_NUFUS_CINSIYET"));
    EXPECT_EQ(cinsiyet(QStringLiteral(" E ")), QStringLiteral("ERKEK"));
    EXPECT_EQ(core::AlanOkuyucu(QStringLiteral("Ogr_Adi"))(QStringLiteral(" Ayşe  ")), QStringLiteral("Ayşe"));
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
