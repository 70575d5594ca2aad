#include "maintenance/EskisindenAktar.h"
#include "tests/students/PanelFixture.h"

#include "core/Tarih.h"
#include "core/VeriDosyalari.h"
#include "platform/ini/IniFile.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace maintenance;

TEST(EskisindenAktarKurallari, YilListesiDosyaAdiGunDizisi)
{
    const QStringList y = EskiAktarimYillari(2024);
    ASSERT_EQ(y.size(), 21);
    EXPECT_EQ(y.first(), "2014-2015");
    EXPECT_EQ(y.last(), "2034-2035");
    EXPECT_EQ(EskiAktarimYilSecimi(y, "2026-2027"), 12);
    EXPECT_EQ(EskiAktarimYilSecimi(y, "2001-2002"), 0);
    EXPECT_EQ(EskiDevamDosyaAdi("2004-2005"), "Odevam04.MDB");
    for (int n : {0, 10, core::kGunSayisi, 400}) {
        const QString g = GunDizisiUzunlugunda(QString(n, u'D'));
        EXPECT_EQ(g.size(), core::kGunSayisi) << n;
        EXPECT_EQ(g.count(u'D'), std::min(n, core::kGunSayisi)) << n;
    }
}

namespace studenttest {

namespace {
using testsupport::kYil;
}

class EskisindenAktarTest : public PanelFixture {
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        kullan_.reset(new sys::ScopedPrompter(sys::setPrompter, p_));
        eski_ = dir_.path() + QStringLiteral("/eski");
        QDir().mkpath(eski_ + QStringLiteral("/FOTO"));
        ini::writeValue(eski_ + "/TOMRA.INI", u"SabitBilgiler", u"Okulismi", u"Eski Lise");
        ini::writeValue(eski_ + "/TOMRA.INI", u"SabitBilgiler", u"SEHIR", u"Sivas");

        // A stored student (40) the old data holds too, under other letter case.
        ogrenci(yil_, 40, 500, "Ali", "Yılmaz", 0);

        // The old student table: a column the new general row lacks sits just
        // before one it has, and the old table carries its own boarding number.
        db::Database o = db::Database::create(eski_ + "/okul01.mdb");
        o.execute("CREATE TABLE OGRENCILER (Ogr_Numarasi LONG, Ogr_Adi TEXT(50), Ogr_Soyadi TEXT(100), "
                  "Eski_Alan TEXT(10), Ogr_Sinif TEXT(20), Ogr_Yatak_No TEXT(10), Ogr_Yardim_Miktari TEXT(10), "
                  "Ogr_Evci TEXT(1), Ogr_Konaklik_No LONG)");
        const char* sql = "INSERT INTO OGRENCILER VALUES (?,?,?,?,?,?,?,?,?)";
        o.execute(sql, db::Params{501, "Can", "Demir", "x", "9A", " 3 ", "12,5", "1", 7}, db::FailOnError);
        o.execute(sql, db::Params{500, "ALİ", "YILMAZ", "x", "10B", "4", db::Value(), "0", 8}, db::FailOnError);
        o.execute(sql, db::Params{502, "Dilek", "O'Brien", "x", "11C", "5", "abc", "0", 9}, db::FailOnError);
        o.execute(sql, db::Params{db::Value(), "Numarasız", "Öğrenci", "x", "9A", "6", db::Value(), "0", 10}, db::FailOnError);
        o.execute(sql, db::Params{503, "Uzun", QString(60, u'S'), "x", "9A", "7", db::Value(), "0", 11}, db::FailOnError);
        o.close();

        db::Database d = db::Database::create(eski_ + "/ODEVAM26.mdb");
        d.execute("CREATE TABLE DEVAM (Ogr_Numarasi LONG, Devamsizlik MEMO)");
        d.execute("INSERT INTO DEVAM VALUES (501, 'DDI')");
        d.execute("INSERT INTO DEVAM VALUES (?, ?)", {502, QString(400, u'D')});
        d.execute("INSERT INTO DEVAM VALUES (999, 'D')");  // nobody
        d.execute("INSERT INTO DEVAM VALUES (500, 'III')");  // student 40 keeps his row
        d.close();

        // Old photos are named by the school number.
        for (const char* f : {"123.jpg", "abc.jpg", "500.bmp", "00000501.jpg", "503.jpg"}) {
            QFile x(eski_ + "/FOTO/" + f);
            ASSERT_TRUE(x.open(QIODevice::WriteOnly));
            x.write(f);
        }
        fotograf(40, false, kYil);
    }
    void TearDown() override
    {
        kullan_.reset();
        PanelFixture::TearDown();
    }
    QString sabit(const char* kolon)
    {
        db::Database a = core::SabitVeritabaniAc();
        return a.scalar(QStringLiteral("SELECT %1 FROM SabitBilgiler WHERE Sb_Yil=?").arg(kolon), {kYil}).asString();
    }

    sys::ScriptedPrompter p_;
    std::unique_ptr<sys::ScopedPrompter> kullan_;
    QString eski_;
};

TEST_F(EskisindenAktarTest, DortAdim)
{
    QStringList adimlar;
    const EskiAktarimSonucu s =
        EskiBilgileriAktar(" " + eski_ + " ", kYil, [&](const QString& a) { adimlar << a.trimmed(); });
    EXPECT_EQ(adimlar.size(), 5);
    EXPECT_EQ(core::oturum().OgretimYili, kYil);

    // Settings: a new row, maximum stay 3.
    EXPECT_TRUE(s.sabitYazildi);
    EXPECT_EQ(sabit("Sb_OkulIsim"), "Eski Lise");
    EXPECT_EQ(sabit("Sb_Sehir"), "Sivas");
    EXPECT_EQ(sabit("Sb_Ilce"), "");
    EXPECT_EQ(sabit("Sb_Max_Kal_Yil"), "3");

    // Students: numbers above the highest stored one, every row using one up.
    const struct {
        qint64 no;
        const char* adi;
        const char* sinif;
        const char* yatak;
        double yardim;
    } eklenen[] = {{41, "Can", "9A", "3", 12.5}, {43, "Dilek", "11C", "5", 0}};
    ASSERT_EQ(s.eklenenler.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const auto& e = eklenen[i];
        EXPECT_EQ(s.eklenenler[i].konaklikNo, e.no);
        EXPECT_EQ(alan(yil_, "SELECT Ogr_Adi FROM OgrenciGenel WHERE Ogr_Konaklik_No=?", {e.no}), e.adi);
        EXPECT_EQ(alan(yil_, "SELECT Ogr_Sinif FROM OgrenciGenel WHERE Ogr_Konaklik_No=?", {e.no}), e.sinif);
        EXPECT_EQ(alan(yil_, "SELECT A_Ogr_Yatak_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?", {e.no}), e.yatak);
        EXPECT_EQ(alan(yil_, "SELECT A_Ogr_Dolap_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?", {e.no}), e.yatak);
        EXPECT_DOUBLE_EQ(yil_.scalar("SELECT A_Ogr_Yardim_Miktari FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?", {e.no})
                             .asDouble(),
                         e.yardim);
        EXPECT_EQ(sayi(yil_, "SELECT A_Ogr_Okul_No FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=?", {e.no}), 1);
    }
    EXPECT_EQ(s.mevcut, 1);
    // The numberless row and the one too long for the new file are listed,
    // and neither leaves a row behind.
    ASSERT_GE(s.hatalar.size(), 2);
    EXPECT_TRUE(s.hatalar[0].contains("Numarasız Öğrenci")) << qPrintable(s.hatalar[0]);
    EXPECT_TRUE(s.hatalar[1].contains("503 okul numaralı")) << qPrintable(s.hatalar[1]);
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciKonaklik"), 3);
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM OgrenciGenel"), 3);
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Okul"), 1);
    EXPECT_EQ(alan(yil_, "SELECT Okul_Adi FROM Okul"), "Eski Lise");

    // Attendance at the layout's length; an existing row stays.
    EXPECT_EQ(s.devam, 2);
    EXPECT_EQ(alan(yil_, "SELECT D_Sabah FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=41"),
              QString("DDI").leftJustified(core::kGunSayisi, u' '));
    EXPECT_EQ(alan(yil_, "SELECT D_Sabah FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=43"),
              QString(core::kGunSayisi, u'D'));
    EXPECT_EQ(alan(yil_, "SELECT D_Sabah FROM OgrenciDevamsizlik WHERE D_Ogr_Konaklik_No=40"),
              QString(372, u' '));

    // Photos follow the boarding number: school number 501 is student 41
    // now; 500 is the stored student 40, whose photo stays; a name without a
    // number is passed over; the photos of a student not stored (503) and of
    // nobody (123) are listed, not stored under a number that is not theirs.
    EXPECT_EQ(s.fotograf, 1);
    EXPECT_EQ(fotograflar(false, kYil), QStringList({"00000040.JPG", "00000041.JPG"}));
    QFile f41(fotografKlasoru(false, kYil) + "/00000041.JPG");
    ASSERT_TRUE(f41.open(QIODevice::ReadOnly));
    EXPECT_EQ(f41.readAll(), QByteArray("00000501.jpg"));
    ASSERT_EQ(s.hatalar.size(), 4) << qPrintable(s.hatalar.join('\n'));
    EXPECT_TRUE(s.hatalar[2].contains("123.jpg fotoğrafı aktarılmadı: 123 okul numaralı")) << qPrintable(s.hatalar[2]);
    EXPECT_TRUE(s.hatalar[3].contains("503.jpg fotoğrafı aktarılmadı: 503 okul numaralı")) << qPrintable(s.hatalar[3]);
    EXPECT_FALSE(s.tamam());
    EXPECT_TRUE(s.mesaj().startsWith("AKTARIM TAMAMLANAMADI"));

    // A second run adds nobody.
    p_.answerMessage(sys::vbNo);
    const EskiAktarimSonucu t = EskiBilgileriAktar(eski_, kYil);
    EXPECT_TRUE(t.eklenenler.empty());
    EXPECT_EQ(t.mevcut, 3);
    EXPECT_EQ(p_.last().text, EskiSabitSorusu());
}

TEST_F(EskisindenAktarTest, VarOlanAyarlarinMaxKalisYiliKorunur)
{
    db::Database a = core::SabitVeritabaniAc();
    a.execute("INSERT INTO SabitBilgiler (Sb_Yil, Sb_OkulIsim, Sb_Max_Kal_Yil) VALUES (?,?,5)", {kYil, "Yeni Lise"},
              db::FailOnError);
    a.close();
    QFile::remove(eski_ + "/okul01.mdb");
    QFile::remove(eski_ + "/ODEVAM26.mdb");
    QDir(eski_ + "/FOTO").removeRecursively();

    p_.answerMessage(sys::vbNo);
    EXPECT_FALSE(EskiBilgileriAktar(eski_, kYil).sabitYazildi);
    EXPECT_EQ(sabit("Sb_OkulIsim"), "Yeni Lise");

    p_.answerMessage(sys::vbYes);
    const EskiAktarimSonucu s = EskiBilgileriAktar(eski_, kYil);
    EXPECT_TRUE(s.sabitYazildi);
    EXPECT_EQ(sabit("Sb_OkulIsim"), "Eski Lise");
    EXPECT_EQ(sabit("Sb_Max_Kal_Yil"), "5");
    // Without OKUL01.MDB the student step says so; missing attendance and photos are quiet.
    ASSERT_EQ(s.hatalar.size(), 1);
    EXPECT_TRUE(s.hatalar[0].contains("OKUL01.MDB")) << qPrintable(s.hatalar[0]);
}

}  // namespace studenttest
