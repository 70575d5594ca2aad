#include "students/OgrenciGezinti.h"

#include "core/Oturum.h"
#include "students/FormListeleri.h"
#include "tests/students/OgrenciFixture.h"

#include <gtest/gtest.h>

using namespace students;

namespace studenttest {

namespace {

const QString kNo = QStringLiteral("txtKonaklik_No");
const QString kOkulNo = QStringLiteral("txtOkul_No");
const QString kAdi = QStringLiteral("w_ogr_adi");
const QString kSoyadi = QStringLiteral("w_ogr_soyadi");

const char* ModAdi(GezinmeModu m)
{
    switch (m) {
    case GezinmeModu::Baslangic: return "Baslangic";
    case GezinmeModu::Onceki: return "Onceki";
    case GezinmeModu::Sonraki: return "Sonraki";
    case GezinmeModu::Bitis: return "Bitis";
    }
    return "?";
}

}  // namespace

// Students 10, 20, 30 in KONAKLIK.MDB, 5 and 50 in ARSIV.MDB; a record as the
// form's load leaves it, then filled with a stale student to see the clearing.
class OgrenciGezinti : public OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        ogrenci(yil_, 10, 110, QStringLiteral("Ayşe"), QStringLiteral("Çelik"));
        ogrenci(yil_, 20, 120, QStringLiteral("Bülent"), QStringLiteral("Dağ"));
        ogrenci(yil_, 30, 130, QStringLiteral("Şule"), QStringLiteral("O'Neil"));
        ogrenci(arsiv_, 5, 105, QStringLiteral("Cem"), QStringLiteral("Arşiv"));
        ogrenci(arsiv_, 50, 150, QStringLiteral("Deniz"), QStringLiteral("Eski"));
        FormYukle(kayit_, yil_);
    }
    void ogrenci(db::Database& v, qint64 no, qint64 okulNo, const QString& adi, const QString& soyadi)
    {
        v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi) VALUES (?,?,?,?)",
                  {no, okulNo, adi, soyadi}, db::FailOnError);
        v.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No) VALUES (?)", {no}, db::FailOnError);
    }
    // The box texts, then a student's names typed over them (stale values).
    void kutular(const QString& no, const QString& okulNo = QStringLiteral("999"))
    {
        kayit_[kNo].metin = no;
        kayit_[kOkulNo].metin = okulNo;
        kayit_[kAdi].metin = QStringLiteral("Eski");
        kayit_[kSoyadi].metin = QStringLiteral("Kalan");
    }

    OgrenciKaydi kayit_;
};

// The order of the four commands from a number in the box, in both files:
// the nearest student beyond the number, the ends whatever the box holds,
// and a cleared form with both boxes kept past either end.
TEST_F(OgrenciGezinti, SiraVeListeninUclari)
{
    struct Durum {
        bool arsiv;
        GezinmeModu mod;
        const char* kutu;
        qint64 beklenen;  // 0: past the end
    };
    using M = GezinmeModu;
    const Durum durumlar[] = {
        {false, M::Sonraki, "20", 30},  {false, M::Onceki, "20", 10},   {false, M::Baslangic, "20", 10},
        {false, M::Bitis, "20", 30},    {false, M::Baslangic, "999", 10}, {false, M::Bitis, "", 30},
        {false, M::Sonraki, "30", 0},   {false, M::Onceki, "10", 0},    {false, M::Sonraki, "", 10},
        {false, M::Onceki, "", 30},     {false, M::Sonraki, "15", 20},  {false, M::Onceki, "25", 20},
        {false, M::Sonraki, " 10 ", 20}, {false, M::Onceki, "1000", 30}, {false, M::Onceki, "5", 0},
        {true, M::Baslangic, "20", 5},  {true, M::Bitis, "", 50},       {true, M::Sonraki, "5", 50},
        {true, M::Onceki, "50", 5},     {true, M::Sonraki, "50", 0},    {true, M::Sonraki, "20", 50},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(QStringLiteral("%1 %2 '%3'")
                         .arg(d.arsiv ? QStringLiteral("arşiv") : QStringLiteral("normal"))
                         .arg(QString::fromLatin1(ModAdi(d.mod)))
                         .arg(QString::fromLatin1(d.kutu))
                         .toStdString());
        arsivModu(d.arsiv);
        kutular(QString::fromLatin1(d.kutu));
        QString hata;
        const GezintiSonucu s = OgrenciGezin(kayit_, d.mod, &hata);
        EXPECT_TRUE(hata.isEmpty()) << hata.toStdString();
        if (d.beklenen == 0) {
            EXPECT_EQ(s, GezintiSonucu::ListeSonu);
            EXPECT_EQ(kayit_.metin(kNo), QString::fromLatin1(d.kutu));
            EXPECT_EQ(kayit_.metin(kOkulNo), QStringLiteral("999"));
            EXPECT_EQ(kayit_.metin(kAdi), QString());
            EXPECT_FALSE(kayit_.gosterilen.has_value());
            EXPECT_EQ(kayit_.aktifKonaklikNo, -1);
        } else {
            EXPECT_EQ(s, GezintiSonucu::Gosterildi);
            EXPECT_EQ(kayit_.metin(kNo), QString::number(d.beklenen));
            EXPECT_EQ(kayit_.metin(kOkulNo), QString::number(d.beklenen + 100));
            EXPECT_NE(kayit_.metin(kAdi), QStringLiteral("Eski"));
            EXPECT_EQ(kayit_.gosterilenNo, d.beklenen);
            EXPECT_EQ(kayit_.aktifKonaklikNo, d.beklenen);
            EXPECT_EQ(core::oturum().SecilenKonaklikNo, d.beklenen);
        }
    }
}

// Stepping with the number just shown visits every student once, both ways,
// and the names come with their student (an apostrophe included).
TEST_F(OgrenciGezinti, AdimAdimHerOgrenciBirKez)
{
    kutular(QString());
    QStringList ileri;
    while (OgrenciGezin(kayit_, GezinmeModu::Sonraki) == GezintiSonucu::Gosterildi)
        ileri << kayit_.metin(kNo) + u' ' + kayit_.metin(kSoyadi);
    EXPECT_EQ(ileri, (QStringList{"10 Çelik", "20 Dağ", "30 O'Neil"}));
    EXPECT_EQ(kayit_.metin(kNo), QStringLiteral("30"));

    QStringList geri;
    while (OgrenciGezin(kayit_, GezinmeModu::Onceki) == GezintiSonucu::Gosterildi) geri << kayit_.metin(kNo);
    EXPECT_EQ(geri, (QStringList{"20", "10"}));
}

// A box that is not a whole number moves nothing and clears nothing.
TEST_F(OgrenciGezinti, TamsayiOlmayanNumaraIleGezinilmez)
{
    for (const char* kutu : {"12a", "12.6", "-3", "1e2", "1 2"}) {
        SCOPED_TRACE(kutu);
        kutular(QString::fromLatin1(kutu));
        EXPECT_EQ(OgrenciGezin(kayit_, GezinmeModu::Sonraki), GezintiSonucu::GecersizNumara);
        EXPECT_EQ(kayit_.metin(kAdi), QStringLiteral("Eski"));
        EXPECT_EQ(kayit_.metin(kNo), QString::fromLatin1(kutu));
    }
}

TEST_F(OgrenciGezinti, BosDosyadaHerKomutListeSonu)
{
    yil_.execute("DELETE FROM OgrenciGenel", {}, db::FailOnError);
    for (GezinmeModu m : {GezinmeModu::Baslangic, GezinmeModu::Onceki, GezinmeModu::Sonraki, GezinmeModu::Bitis}) {
        SCOPED_TRACE(ModAdi(m));
        kutular(QStringLiteral("20"));
        EXPECT_EQ(OgrenciGezin(kayit_, m), GezintiSonucu::ListeSonu);
        EXPECT_EQ(kayit_.metin(kSoyadi), QString());
    }
}

// The picker's result counts only on "Tamam" with both numbers above 0; an
// earlier pick left in the session never brings its student back.
TEST_F(OgrenciGezinti, SeciciSonucu)
{
    struct Durum {
        const char* sonuc;
        qint32 no, okulNo;
        qint64 beklenen;  // 0: nothing happens
    };
    const Durum durumlar[] = {
        {"Tamam", 20, 120, 20}, {"İptal", 20, 120, 0}, {"", 20, 120, 0},
        {"Tamam", 20, 0, 0},    {"Tamam", 0, 120, 0},  {"Tamam", 30, 130, 30},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QString::fromUtf8(d.sonuc)).arg(d.no).arg(d.okulNo).toStdString());
        kutular(QStringLiteral("10"), QStringLiteral("110"));
        core::oturum().SecimSonucu = QString::fromUtf8(d.sonuc);
        core::oturum().SecilenKonaklikNo = d.no;
        core::oturum().SecilenOkulNo = d.okulNo;
        const GezintiSonucu s = SecilenOgrenciyiGoster(kayit_);
        if (d.beklenen == 0) {
            EXPECT_EQ(s, GezintiSonucu::Bos);
            EXPECT_EQ(kayit_.metin(kNo), QStringLiteral("10"));
            EXPECT_EQ(kayit_.metin(kAdi), QStringLiteral("Eski"));
        } else {
            EXPECT_EQ(s, GezintiSonucu::Gosterildi);
            EXPECT_EQ(kayit_.metin(kNo), QString::number(d.beklenen));
            EXPECT_EQ(kayit_.metin(kOkulNo), QString::number(d.beklenen + 100));
            EXPECT_EQ(kayit_.gosterilenNo, d.beklenen);
        }
    }
}

// Enter in, or leaving, the boarding-number box.
TEST_F(OgrenciGezinti, KonaklikNoIleArama)
{
    struct Durum {
        const char* kutu;
        bool ayrilirken;
        GezintiSonucu sonuc;
        const char* soyadi;  // after the lookup
    };
    using S = GezintiSonucu;
    const Durum durumlar[] = {
        {"", false, S::Bos, "Kalan"},         {"   ", true, S::Bos, "Kalan"},
        {"12a", false, S::GecersizNumara, "Kalan"}, {"12a", true, S::GecersizNumara, "Kalan"},
        {"12.6", false, S::GecersizNumara, "Kalan"}, {"1e2", false, S::GecersizNumara, "Kalan"},
        {"+20", false, S::GecersizNumara, "Kalan"},  {"20", false, S::Gosterildi, "Dağ"},
        {" 30 ", true, S::Gosterildi, "O'Neil"},     {"40", false, S::Gosterildi, ""},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(QStringLiteral("'%1' %2").arg(QString::fromLatin1(d.kutu)).arg(d.ayrilirken).toStdString());
        kutular(QString::fromLatin1(d.kutu), QStringLiteral("7"));
        QString mesaj;
        EXPECT_EQ(KonaklikNoIleGoster(kayit_, d.ayrilirken, &mesaj), d.sonuc);
        EXPECT_EQ(kayit_.metin(kSoyadi), QString::fromUtf8(d.soyadi));
        EXPECT_EQ(mesaj, d.sonuc == S::GecersizNumara ? TamsayiMesaji() : QString());
        EXPECT_EQ(kayit_.metin(kNo).trimmed(), QString::fromLatin1(d.kutu).trimmed());
    }
    // A number nobody has: the cleared form waits for him with no student current.
    EXPECT_EQ(core::oturum().SecilenKonaklikNo, 0);
    EXPECT_EQ(kayit_.metin(kOkulNo), QStringLiteral("7"));
}

// Leaving the box of the student on the screen keeps his edits; Enter shows
// him again as stored.
TEST_F(OgrenciGezinti, AyniNumaradanAyrilmakDuzenlemeleriSilmez)
{
    kutular(QStringLiteral("20"));
    ASSERT_EQ(KonaklikNoIleGoster(kayit_, false), GezintiSonucu::Gosterildi);
    kayit_[kSoyadi].metin = QStringLiteral("Düzeltilen");
    EXPECT_EQ(KonaklikNoIleGoster(kayit_, true), GezintiSonucu::Bos);
    EXPECT_EQ(kayit_.metin(kSoyadi), QStringLiteral("Düzeltilen"));
    EXPECT_EQ(KonaklikNoIleGoster(kayit_, false), GezintiSonucu::Gosterildi);
    EXPECT_EQ(kayit_.metin(kSoyadi), QStringLiteral("Dağ"));
}

TEST_F(OgrenciGezinti, YeniKayitFormuBosaltir)
{
    kutular(QStringLiteral("20"));
    ASSERT_EQ(KonaklikNoIleGoster(kayit_, false), GezintiSonucu::Gosterildi);
    kayit_[QStringLiteral("Cmb_OgrenciTuru")].sec(2);
    YeniKayit(kayit_, yil_);
    EXPECT_EQ(kayit_.metin(kNo), QString());
    EXPECT_EQ(kayit_.metin(kOkulNo), QString());
    EXPECT_EQ(kayit_.metin(kSoyadi), QString());
    EXPECT_EQ(kayit_.metin(QStringLiteral("Cmb_OgrenciTuru")), QStringLiteral("Parasız Yatılı"));
    EXPECT_FALSE(kayit_.gosterilen.has_value());
    EXPECT_EQ(kayit_.aktifKonaklikNo, -1);
}

// The plain values the attendance grid takes, or nothing.
TEST_F(OgrenciGezinti, DevamsizGirdileri)
{
    for (const char* kutu : {"", "abc", "0", "12.6"}) {
        kutular(QString::fromLatin1(kutu));
        EXPECT_FALSE(DevamsizGirdileri(kayit_).has_value()) << kutu;
    }
    kutular(QStringLiteral(" 20"), QStringLiteral(" 120 "));
    kayit_[kAdi].metin = QStringLiteral(" Bülent ");
    kayit_[kSoyadi].metin = QStringLiteral("O'Neil  ");
    const std::optional<QVariantMap> g = DevamsizGirdileri(kayit_);
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->value(QStringLiteral("konaklikNo")).toLongLong(), 20);
    EXPECT_EQ(g->value(QStringLiteral("okulNo")).toString(), QStringLiteral("120"));
    EXPECT_EQ(g->value(QStringLiteral("adi")).toString(), QStringLiteral("Bülent"));
    EXPECT_EQ(g->value(QStringLiteral("soyadi")).toString(), QStringLiteral("O'Neil"));
}

}  // namespace studenttest
