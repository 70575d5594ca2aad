// The conversion after a change of the attendance mode, as the roll-call
// subsystem relies on it: once per change, and the dropped noon codes listed.
#include "settings/DevamModu.h"
#include "settings/SabitBilgiler.h"
#include "tests/students/OgrenciFixture.h"

#include <gtest/gtest.h>

using namespace settings;

namespace {

class DevamModuTest : public studenttest::OgrenciFixture {
protected:
    void modKaydet(bool tamGun)
    {
        db::Database sabit = core::SabitVeritabaniAc();
        SabitBilgilerDeposu(sabit).modKaydet(yil, tamGun);
        sabit.close();
    }
    void satir(db::Database& v, qint64 no, const QString& ad, const QString& sabah, const QString& oglen)
    {
        v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi) VALUES (?, ?, 'Yılmaz')", {no, ad},
                  db::FailOnError);
        v.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah, D_Oglen) VALUES (?,?,?)",
                  {no, sabah.leftJustified(372, u' '), oglen.leftJustified(372, u' ')}, db::FailOnError);
    }
    QString dizi(db::Database& v, qint64 no, const char* kolon)
    {
        return v.scalar(QStringLiteral("SELECT %1 FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=?").arg(kolon), {no})
            .asString();
    }
    const QString yil = QStringLiteral("2026-2027");
};

}  // namespace

TEST_F(DevamModuTest, BirDegisiklikteBirKezCevrilir)
{
    modKaydet(true);
    satir(yil_, 1, "Ali", "D", "");
    satir(arsiv_, 2, "Ayşe", "  r", "  d");
    yil_.close();
    arsiv_.close();

    DonusumRaporu r;
    EXPECT_EQ(YilinDevamModunuDegistir(yil, true, false, {}, &r), 2);
    EXPECT_FALSE(r.zatenDonusmus);
    db::Database k = core::YilVeritabaniAc(QString());
    EXPECT_EQ(dizi(k, 1, "D_Sabah").left(1), "d");
    EXPECT_EQ(dizi(k, 1, "D_Oglen").left(1), "d");

    // The same change again (a stale screen, a second program): nothing converted.
    DonusumRaporu tekrar;
    EXPECT_EQ(YilinDevamModunuDegistir(yil, true, false, {}, &tekrar), 0);
    EXPECT_TRUE(tekrar.zatenDonusmus);
    EXPECT_EQ(dizi(k, 1, "D_Sabah").left(1), "d");

    // Back to whole days: "d"+"d" is one day; "r"+"d" keeps "r" and lists the student.
    DonusumRaporu geri;
    EXPECT_EQ(YilinDevamModunuDegistir(yil, false, false, {}, &geri), 2);
    EXPECT_EQ(dizi(k, 1, "D_Sabah").left(1), "D");
    ASSERT_EQ(geri.dusenler.size(), 1);
    const DusenOgleKodu& d = geri.dusenler.first();
    EXPECT_EQ(d.no, 2);
    EXPECT_EQ(d.dosya, "ARSIV.MDB");
    EXPECT_EQ(d.adi, "Ayşe");
    EXPECT_EQ(d.soyadi, "Yılmaz");
    EXPECT_EQ(d.sira, 3);
    EXPECT_EQ(d.sabah, "r");
    EXPECT_EQ(d.oglen, "d");
    const QString metin = DusenKodlarMetni(geri.dusenler, yil);
    EXPECT_TRUE(metin.contains("2 Ayşe Yılmaz (ARSIV.MDB): 03.09.2026 sabah r, öğle d")) << qPrintable(metin);

    // A re-run does not turn the converted "D" (blank noon) into "d".
    DonusumRaporu ikinci;
    EXPECT_EQ(YilinDevamModunuDegistir(yil, false, false, {}, &ikinci), 0);
    EXPECT_TRUE(ikinci.zatenDonusmus);
    EXPECT_TRUE(ikinci.dusenler.isEmpty());
    EXPECT_EQ(dizi(k, 1, "D_Sabah").left(1), "D");
    EXPECT_EQ(DusenKodlarMetni({}, yil), "");
}
