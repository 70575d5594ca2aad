// Bordro.Ini: the aid payrolls' boxes with and without the file, the
// emptied rate, the rounding frames read and stored, and the rounding rule.

#include "payroll/BordroAyarlari.h"

#include "platform/ini/IniFile.h"
#include "tests/support/OturumKapsami.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace payroll;

class BordroAyarlariTest : public ::testing::Test {
protected:
    QString deger(const QString& anahtar) const
    {
        return ini::IniFile(BordroIniYolu()).value(kBordroBolumu, anahtar, QStringLiteral("<yok>"));
    }
    void dosyaYaz(const QByteArray& metin) const { testsupport::writeBytes(BordroIniYolu(), metin); }

    testsupport::ScratchDir dir_;
    testsupport::OturumKapsami oturum_{dir_.path(), QStringLiteral("2026-2027")};
};

TEST_F(BordroAyarlariTest, DosyaYokkenVarsayilanOranBosKutular)
{
    const BordroBilgileri b = BordroBilgiOku();
    EXPECT_EQ(b.damga, "0.006");
    EXPECT_TRUE(b.mutemet.isEmpty() && b.tahakkuk.isEmpty() && b.ay.isEmpty());
    const YuvarlamaKutulari k = YuvarlamaKutulariniOku();
    for (const YuvarlamaKutusu& g : {k.brut, k.damga, k.net})
        EXPECT_TRUE(!g.yukari && !g.asagi && g.miktar.isEmpty());

    // The first write stores every key as shown, the empty boxes empty.
    BordroBilgiYaz(b);
    EXPECT_EQ(deger("Damga"), "0.006");
    for (const char* anahtar : {"Mutemet", "Tahakkuk", "Ay"})
        EXPECT_EQ(deger(QString::fromLatin1(anahtar)), "") << anahtar;
}

TEST_F(BordroAyarlariTest, DosyaVarkenEksikAnahtarBosOkunur)
{
    dosyaYaz("[Bordro]\r\nMutemet=Ali Veli\r\nAy=Ekim 2026\r\n");
    const BordroBilgileri b = BordroBilgiOku();
    EXPECT_EQ(b.damga, "");  // rate 0
    EXPECT_EQ(b.mutemet, "Ali Veli");
    EXPECT_EQ(b.tahakkuk, "");
    EXPECT_EQ(b.ay, "Ekim 2026");
}

TEST_F(BordroAyarlariTest, BosaltilanKutularVeOran)
{
    BordroBilgiYaz({"0.010", "Ali Veli", "Ayşe Kaya", "Ekim"});
    // An erased name is stored empty and does not come back; an emptied
    // rate, also the empty pattern of the class payroll, is stored empty,
    // never "_.___".
    for (const QString& bosOran : {QString(), QStringLiteral("_.___"), QStringLiteral(" ")}) {
        BordroBilgiYaz({bosOran, "", "Mehmet Öz", "Kasım"});
        EXPECT_EQ(deger("Damga"), "");
        EXPECT_EQ(deger("Mutemet"), "");
        EXPECT_EQ(deger("Tahakkuk"), "Mehmet Öz");
        EXPECT_EQ(BordroBilgiOku().damga, "");
        EXPECT_EQ(BordroBilgiOku().mutemet, "");
    }
    BordroBilgiYaz({"0.006", "", "", ""});
    EXPECT_EQ(deger("Damga"), "0.006");
    for (const char* anahtar : {"Mutemet", "Tahakkuk", "Ay"})
        EXPECT_EQ(deger(QString::fromLatin1(anahtar)), "") << anahtar;
}

TEST_F(BordroAyarlariTest, DamgaOrani)
{
    EXPECT_DOUBLE_EQ(DamgaOrani(""), 0);
    EXPECT_DOUBLE_EQ(DamgaOrani("_.___"), 0);
    EXPECT_DOUBLE_EQ(DamgaOrani("0.006"), 0.006);
    EXPECT_DOUBLE_EQ(DamgaOrani(".01"), 0.01);
    EXPECT_DOUBLE_EQ(DamgaOrani("abc"), 0);
}

TEST_F(BordroAyarlariTest, YuvarlamaKutulariOkunurVeYazilir)
{
    dosyaYaz("[Bordro]\r\nBrutYuvarla=Y\r\nBrutMiktar=5\r\nDamgaYuvarla=y\r\nDamgaMiktar=abc\r\n"
             "NetYuvarla=A\r\nNetMiktar=2.5\r\n");
    YuvarlamaKutulari k = YuvarlamaKutulariniOku();
    EXPECT_TRUE(k.brut.yukari && !k.brut.asagi);
    EXPECT_EQ(k.brut.miktar, "5");
    EXPECT_TRUE(!k.damga.yukari && !k.damga.asagi);  // a lower-case choice is none
    EXPECT_EQ(k.damga.miktar, "abc");
    EXPECT_TRUE(!k.net.yukari && k.net.asagi);

    const YuvarlamaBilgileri y = YuvarlamaOku();
    EXPECT_EQ(y.brut.secim, "Y");
    EXPECT_DOUBLE_EQ(y.brut.miktar, 5);
    EXPECT_DOUBLE_EQ(y.damga.miktar, 0);
    EXPECT_DOUBLE_EQ(y.net.miktar, 2.5);

    // The stored "abc" shown again is no number: the save names its frame
    // and writes nothing.
    k.brut = {false, false, "10"};
    int kutu = -1;
    EXPECT_TRUE(YuvarlamaHatasi(k, &kutu).startsWith(QStringLiteral("\"Damga Vergisi\" çerçevesindeki yuvarlama")));
    EXPECT_EQ(kutu, 1);
    EXPECT_FALSE(YuvarlamaKutulariniYaz(k).isEmpty());
    EXPECT_EQ(deger("BrutYuvarla"), "Y");
    EXPECT_EQ(deger("BrutMiktar"), "5");
    EXPECT_EQ(deger("DamgaMiktar"), "abc");

    k.damga.miktar = " ";
    k.net.miktar = "2,5";
    EXPECT_EQ(YuvarlamaKutulariniYaz(k), "");
    EXPECT_EQ(deger("BrutYuvarla"), "-");
    EXPECT_EQ(deger("BrutMiktar"), "10");
    EXPECT_EQ(deger("DamgaYuvarla"), "-");
    EXPECT_EQ(deger("DamgaMiktar"), "0");  // an empty box: 0
    EXPECT_EQ(deger("NetYuvarla"), "A");
    EXPECT_EQ(deger("NetMiktar"), "2.5");
}

struct YuvarlaDurumu {
    const char* secim;
    double sayi, miktar, sonuc;
};

class YuvarlaTest : public ::testing::TestWithParam<YuvarlaDurumu> {};

TEST_P(YuvarlaTest, Kural)
{
    const YuvarlaDurumu& d = GetParam();
    EXPECT_DOUBLE_EQ(Yuvarla(QString::fromLatin1(d.secim), d.sayi, d.miktar), d.sonuc);
}

INSTANTIATE_TEST_SUITE_P(Durumlar, YuvarlaTest,
                         ::testing::Values(YuvarlaDurumu{"A", 12, 5, 10}, YuvarlaDurumu{"Y", 12, 5, 15},
                                           YuvarlaDurumu{"Y", 10, 5, 10}, YuvarlaDurumu{"-", 12, 5, 12},
                                           YuvarlaDurumu{"A", 12, 0, 12}, YuvarlaDurumu{"y", 12, 5, 12},
                                           // only the remainder is whole: 12.4 mod 1 is 0
                                           YuvarlaDurumu{"A", 12.4, 1, 12.4},
                                           // 12.6 counts as 13: remainder 3 over 5
                                           YuvarlaDurumu{"A", 12.6, 5, 9.6},
                                           // halves go to the even neighbour: 12.5 is 12
                                           YuvarlaDurumu{"A", 12.5, 5, 10.5},
                                           // a negative number has no remainder above 0
                                           YuvarlaDurumu{"A", -12, 5, -12},
                                           // an amount that is 0 as a whole number
                                           YuvarlaDurumu{"Y", 12, 0.4, 12}));

}  // namespace
