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
