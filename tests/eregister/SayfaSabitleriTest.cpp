/*
 * Checks the page constants: a text of key|value items separated by semicolons that tells the
 * program where the site's pages and fields are. SabitListesiniAl gets the text from a file or
 * from the service, SabitDegeri looks up one key, and SayfaSabitleri loads all known keys and adds
 * fixed values and addresses built from the site. sayfaAdresi is the strict way to read an
 * address: it gives nothing unless the value lies on the site over https. The download test runs
 * against a local loopback server.
 */
#include "eregister/web/SayfaSabitleri.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace eregister;

TEST(SayfaSabitleri, KeyLookup)
{
    struct Case { const char* ad; QString liste; QString beklenen; };
    // The first item with the key and a bar decides, and only its first value counts. The whole
    // key must match, so an extra letter before or after it finds nothing.
    const Case cases[] = {
        {"plain", "webLoginURL|/a.aspx", "/a.aspx"},
        {"blanks around key and value", "  webLoginURL  |  /a.aspx  ;x|y", "/a.aspx"},
        {"small letters match", "webloginurl|/k", "/k"},
        {"plain capital I does not", "WEBLOGINURL|/k", ""},
        {"first item wins", "webLoginURL|/1;webLoginURL|/2", "/1"},
        {"first of two values", "webLoginURL|/1|/2", "/1"},
        {"item without bar skipped", "webLoginURL;webLoginURL|/3", "/3"},
        {"empty items skipped", ";;webLoginURL|/4;", "/4"},
        {"empty list", "", ""},
        {"other keys only", "webLoginURLx|/5;xwebLoginURL|/6", ""},
        {"empty value", "webLoginURL|", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(SabitDegeri(QStringLiteral("webLoginURL"), c.liste), c.beklenen) << c.ad;
}

TEST(SayfaSabitleri, AllKeysLoadedAndFixedValuesKept)
{
    const QStringList& anahtarlar = SabitAnahtarlari();
    ASSERT_EQ(anahtarlar.size(), 409);
    EXPECT_EQ(anahtarlar.first(), "webLoginURL");
    EXPECT_EQ(anahtarlar.last(), "webOdevProjeLiseOgrenciOdevTur");
    // A set drops duplicates, so an equal size proves that no key is listed twice.
    EXPECT_EQ(QSet<QString>(anahtarlar.begin(), anahtarlar.end()).size(), 409);

    // Gives each key a value of its own, even those that are fixed in code. A key that does not
    // come back as "..._v" shows that the fixed value wins over the list.
    QStringList liste;
    for (const QString& k : anahtarlar) liste << k + u'|' + k + QStringLiteral("_v");
    // The site ends in a slash here, yet the addresses below must contain only one between site
    // and path.
    const SayfaSabitleri s(liste.join(u';'), QStringLiteral("https://okul.example:8443/"));
    EXPECT_FALSE(s.bos());
    EXPECT_EQ(s.deger("webSinifTablo"), "webSinifTablo_v");
    EXPECT_EQ(s.deger("webDersOgretmenleriDersler"), "dgListe_ddlDersAdiPazartesi_0");
    EXPECT_EQ(s.deger("webLiseOgrenciResimPageURL"), "https://okul.example:8443/OrtaOgretim/OKL/OOK08001.aspx");
    EXPECT_EQ(s.deger("webLiseOgrenciResimSinifSubesi"), "Us_SinifSube1_ddlSinifSube");
    EXPECT_EQ(s.deger("webLiseOgrenciResimListele"), "btnListele");
    // An unknown key gives an empty text, not an error.
    EXPECT_EQ(s.deger("bilinmeyen"), "");
    EXPECT_EQ(s.anaokuluKurumSayfasi(), "https://okul.example:8443/OkulOncesi/OKL/AOK01001.aspx");
    EXPECT_EQ(s.uyariMektubuSayfasi(), "https://okul.example:8443/IlkOgretim/OKL/IOK08002.aspx");
    // Having a site does not count: without a list the constants are empty.
    EXPECT_TRUE(SayfaSabitleri(QString(), QStringLiteral("https://h")).bos());
}

TEST(SayfaSabitleri, PageAddressesCountOnlyOnTheSiteOverHttps)
{
    struct Case { QString adres; bool gecerli; };
    // The letter case of the host does not matter. The scheme, the full host name, the port and
    // the absence of a user name do, and a path without a site is refused.
    const Case cases[] = {
        {"https://e-okul.meb.gov.tr/IlkOgretim/OKL/IOK03001.aspx", true},
        {"https://E-OKUL.meb.gov.tr/a.aspx", true},
        {"http://e-okul.meb.gov.tr/a.aspx", false},
        {"https://e-okul.meb.gov.tr.evil.example/a.aspx", false},
        {"https://e-okul.meb.gov.tr:444/a.aspx", false},
        {"https://user@e-okul.meb.gov.tr/a.aspx", false},
        {"/IlkOgretim/OKL/IOK03001.aspx", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    for (const Case& c : cases) {
        const SayfaSabitleri s(QStringLiteral("webSinifPageURL|") + c.adres, QStringLiteral("https://e-okul.meb.gov.tr"));
        // An accepted address comes back exactly as listed, with its capital letters.
        EXPECT_EQ(s.sayfaAdresi("webSinifPageURL"), c.gecerli ? c.adres : QString()) << c.adres.toStdString();
    }
}

TEST(SayfaSabitleri, ListFromTheServiceOrAFile)
{
    testsupport::LoopbackHttpServer server;
    // Replies are given in the order they are queued: the first call gets the list, the second a
    // 404.
    server.enqueue(testsupport::CannedReply::ok("webSinifTablo|dgListe", "text/plain"));
    server.enqueue(testsupport::CannedReply::ok("yok", "text/plain", 404));
    http::HttpClient istemci;
    const QString adres = server.url("/Services/e-okul/eokulconstant1.asp");
    SabitListesi l = SabitListesiniAl(istemci, adres, {});
    EXPECT_TRUE(l.alindi);
    EXPECT_EQ(l.metin, "webSinifTablo|dgListe");
    EXPECT_EQ(server.requests().at(0).path, "/Services/e-okul/eokulconstant1.asp");
    l = SabitListesiniAl(istemci, adres, {});
    EXPECT_FALSE(l.alindi);
    // A failed fetch is reported through alindi and a text in hata.
    EXPECT_FALSE(l.hata.isEmpty());
    // This address points at port 1 instead of the test server, so the connection itself fails and
    // the server's request count does not grow.
    l = SabitListesiniAl(istemci, QStringLiteral("http://127.0.0.1:1/x"), {});
    EXPECT_FALSE(l.alindi);
    EXPECT_TRUE(l.hata.startsWith(QStringLiteral("Sayfa sabitleri alınamadı")));
    // Neither an address nor a file: there is nothing to read from.
    EXPECT_FALSE(SabitListesiniAl(istemci, {}, {}).alindi);

    testsupport::ScratchDir dir;
    // In the Turkish Windows code page the byte DE is Ş; on its own it is not valid UTF-8. The
    // lookup below therefore shows that the file's text was decoded with the Turkish code page.
    testsupport::writeBytes(dir.file("sabitler.txt"), "webKurumAdi|lbl\xDE;");
    // Both sources are given, and the file is used.
    l = SabitListesiniAl(istemci, adres, dir.file("sabitler.txt"));
    EXPECT_TRUE(l.alindi);
    EXPECT_EQ(SabitDegeri("webKurumAdi", l.metin), QStringLiteral("lblŞ"));
    EXPECT_FALSE(SabitListesiniAl(istemci, {}, dir.file("yok.txt")).alindi);
    EXPECT_EQ(server.requests().size(), 2);  // the file was read, nothing downloaded
}
