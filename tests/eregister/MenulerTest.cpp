/*
 * Checks which page a menu key opens and which message goes with it when the page cannot be
 * reached. MenuSayfasiniBul takes the key, the page constants and the kindergarten flag. The
 * address comes either from the constant list or from a fixed path under the site, and the flag
 * can switch between the two. A key without a page gives no result at all, which differs from a
 * result whose address is empty.
 */
#include "eregister/app/Menuler.h"

#include <gtest/gtest.h>

using namespace eregister;

TEST(Menuler, PagesAndMessagesOfTheOpenersInBothModes)
{
    const QString site = QStringLiteral("https://e.example.org");
    // Three addresses are on the site over https. The grade page has plain http, so its key must
    // still give a result with its message, but an empty address.
    const SayfaSabitleri s(QStringLiteral("webSinifPageURL|https://e.example.org/S.aspx;"
                                          "webDersOgretmenleriPageURL|https://e.example.org/D.aspx;"
                                          "webIOOgrenciResimPageURL|https://e.example.org/O.aspx;"
                                          "webNotlarPageURL|http://e.example.org/N.aspx"),
                           site);
    const struct {
        int anahtar;
        bool anaokulu;
        const char* yol;   // "" for no usable address
        // The message does not depend on the mode, and the course and teacher keys share the one
        // for classes.
        const char* mesaj;
    } durumlar[] = {
        {menu::Siniflar, false, "/S.aspx", "Sınıf/Şube Bilgileri sayfasına bağlanılamadı!"},
        {menu::Siniflar, true, "/OkulOncesi/OKL/AOK03001.aspx", "Sınıf/Şube Bilgileri sayfasına bağlanılamadı!"},
        {menu::Dersler, true, "/D.aspx", "Sınıf/Şube Bilgileri sayfasına bağlanılamadı!"},
        {menu::DersOgretmenleri, false, "/D.aspx", "Sınıf/Şube Bilgileri sayfasına bağlanılamadı!"},
        {menu::Ogrenciler, false, "/O.aspx", "Öğrenci Bilgileri sayfasına bağlanılamadı!"},
        {menu::Ogrenciler, true, "/OkulOncesi/OKL/AOK05001.aspx", "Öğrenci Bilgileri sayfasına bağlanılamadı!"},
        {menu::Notlar, false, "", "Not Bilgileri sayfasına bağlanılamadı!"},   // not https: refused
        {menu::DevamsizlikAl, false, "/IlkOgretim/OKL/IOK08001.aspx", "Devamsızlık Bilgileri sayfasına bağlanılamadı!"},
        {menu::DevamsizlikAktar, true, "/OkulOncesi/OKL/AOK08001.aspx", "Devamsızlık Bilgileri sayfasına bağlanılamadı!"},
        {menu::DevamsizlikMektup, false, "/IlkOgretim/OKL/IOK08002.aspx", "Devamsızlık Mektubu sayfasına bağlanılamadı!"},
    };
    // In kindergarten mode the class and student keys leave the list for fixed paths, while the
    // course key keeps its list address. The absence keys never use the list here: their paths are
    // joined to the site.
    for (const auto& d : durumlar) {
        const auto m = MenuSayfasiniBul(d.anahtar, s, d.anaokulu);
        // An ASSERT, since the lines below dereference the optional.
        ASSERT_TRUE(m.has_value()) << d.anahtar;
        EXPECT_EQ(m->adres, *d.yol ? site + QLatin1String(d.yol) : QString()) << d.anahtar << " " << d.anaokulu;
        EXPECT_EQ(m->mesaj, QString::fromUtf8(d.mesaj)) << d.anahtar;
    }
    // These keys have no page of their own, and the unknown numbers 4000 and 0 are treated the
    // same way: the optional is empty.
    for (int anahtar : {menu::Baglan, menu::Devamsizlik, menu::Kapat, 4000, 0})
        EXPECT_FALSE(MenuSayfasiniBul(anahtar, s, false).has_value()) << anahtar;

    // Adds up the keys of the entries hidden in kindergarten mode. Hiding one more entry, or
    // showing one of these three, changes the sum, so update the expected line together with the
    // menu table.
    int gizli = 0;
    for (const MenuGirdisi& g : MenuGirdileri()) gizli += g.anaokulundaGizli ? g.anahtar : 0;
    EXPECT_EQ(gizli, menu::Dersler + menu::Notlar + menu::DevamsizlikMektup);
}
