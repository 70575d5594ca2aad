/*
 * Checks how absence codes are counted, how the message sentences are worded and which students
 * the message lists pick. The plain tests run day-strings through DevamsizlikSay and EvciDurumu
 * and compare finished sentences. The fixture tests put students and roll-call rows into the year
 * database with ogrenci() and devam(), run a list query and compare the konaklikNo values it
 * returns, in order. The last test stores the birthday template and reads it back.
 */
#include "sms/VodOgrencileri.h"

#include "core/Tarih.h"
#include "sms/VodMetin.h"
#include "tests/students/OgrenciFixture.h"

#include <gtest/gtest.h>

using namespace sms;

namespace {

// A day-string holding `kodlar` from day index `ilk` on.
QString Dizi(int ilk, const QString& kodlar)
{
    // Day indexes start at 1, so ilk - 1 blanks go in front: Dizi(3, "DdR") puts D on day 3, d on
    // day 4 and R on day 5. ilk must be at least 1.
    return QString(ilk - 1, u' ') + kodlar;
}

class VodOgrenciTest : public studenttest::OgrenciFixture {
protected:
    // The student's own phone is the same for everyone; only the guardian's can be varied. dogum
    // is year, month and day without separators, and may be empty.
    void ogrenci(qint64 no, qint64 okulNo, const QString& adi, const QString& soyadi, const QString& sinif,
                 const QString& veli = QStringLiteral("0532 111 1111"), const QString& dogum = QStringLiteral("20100305"))
    {
        yil_.execute(QStringLiteral("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, "
                                    "Ogr_Sinif, Ogr_Veli_CepTelefon, Ogr_CepTelefon, Ogr_Nufus_Dogum_Tarih) "
                                    "VALUES (?,?,?,?,?,?,?,?)"),
                     {no, okulNo, adi, soyadi, sinif, veli, QStringLiteral("0555 000 0000"), dogum}, db::FailOnError);
    }
    // A student for whom this is not called has no roll-call row at all, which is a different case
    // from a row of blanks.
    void devam(qint64 no, const QVariant& sabah, const QVariant& oglen = QVariant())
    {
        yil_.execute(QStringLiteral("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah, D_Oglen) VALUES (?,?,?)"),
                     {no, db::Value::fromVariant(sabah), db::Value::fromVariant(oglen)}, db::FailOnError);
    }
    // Keeps the order of the list, so the comparisons check the sorting as well as the selection.
    static QList<qint64> numaralar(const QVector<VodOgrencisi>& l)
    {
        QList<qint64> n;
        for (const VodOgrencisi& o : l) n << o.konaklikNo;
        return n;
    }
};

}  // namespace

TEST(DevamsizlikSay, Tablo)
{
    struct Satir {
        QString sabah, oglen;
        bool tamGun;
        double ozurlu, ozursuz;
    };
    // A capital counts as a whole day and a small letter as half: DdR gives 1 excused for R and 1
    // + 0.5 unexcused for D and d. The fourteen-letter row has seven capitals and seven small
    // letters, all excused, hence 7 + 3.5 = 10.5. G, E and Y add nothing in either case.
    const Satir tablo[] = {
        {Dizi(3, "DdR"), QString(), true, 1, 1.5},
        {Dizi(3, "d"), Dizi(3, "d"), false, 0, 1},
        {Dizi(3, "r"), QString(), false, 0.5, 0},
        {Dizi(3, "d"), Dizi(3, "d"), true, 0, 0.5},          // whole-day mode reads the morning alone
        {QStringLiteral("GgEeYy  "), QStringLiteral("GEY"), false, 0, 0},
        {QStringLiteral("IıİiNnCcSsFfMm"), QString(), true, 10.5, 0},
        {Dizi(370, "D"), QString(), true, 0, 1},             // the whole string counts
        {QString(), QString(), false, 0, 0},
    };
    for (const Satir& s : tablo) {
        const VodDevamsizlik d = DevamsizlikSay(s.sabah, s.oglen, s.tamGun);
        // Exact comparison of doubles works here because sums of halves have no rounding error.
        EXPECT_EQ(d.ozurlu, s.ozurlu) << qPrintable(s.sabah);
        EXPECT_EQ(d.ozursuz, s.ozursuz) << qPrintable(s.sabah);
    }
}

TEST(EvciDurumu, TamGunVeYarimGunIkiDiziOkunur)
{
    const int sira = core::GunSirasi(11, 20);
    struct Satir {
        QString sabah, oglen;
        bool tamGun;
        int gun;
        int beklenen;
    };
    // A mark counts only on the day asked about, so a leave on day sira - 1 gives 0.
    const Satir tablo[] = {
        {Dizi(sira, "e"), QString(), true, sira, 1},
        {Dizi(sira, "E"), QString(), true, sira, 1},
        {Dizi(sira, "D"), QString(), true, sira, 0},
        {Dizi(sira - 1, "e"), QString(), true, sira, 0},
        {QStringLiteral("e"), QString(), true, sira, 0},          // shorter than the index
        {Dizi(sira, " "), Dizi(sira, "e"), false, sira, 1},      // first day of a leave: noon only
        {Dizi(sira, "e"), Dizi(sira, "e"), false, sira, 1},
        {Dizi(sira, " "), Dizi(sira, "e"), true, sira, 0},       // whole-day mode has no noon string
    };
    for (const Satir& s : tablo) EXPECT_EQ(EvciDurumu(s.sabah, s.oglen, s.tamGun, s.gun), s.beklenen);
}

TEST(DevamsizlikMetni, MutlakVeEvciMetinleri)
{
    EXPECT_EQ(DevamsizlikMetni(QStringLiteral("Ayşe"), QStringLiteral("Kaya"), false, QString(), ToplamYazisi(1),
                               ToplamYazisi(1.5)),
              QStringLiteral("Öğrencimiz, Ayşe Kaya'nın Toplam, 1 gun OZURLU   1.5 gun OZURSUZ  Devamsızlığı vardır."));
    // With the leave flag set the sentence is built from the date; the totals "1" and "0" are
    // passed but do not appear in it.
    EXPECT_EQ(DevamsizlikMetni(QStringLiteral("Ali"), QStringLiteral("Veli"), true, QStringLiteral("20.11.2026"),
                               QStringLiteral("1"), QStringLiteral("0")),
              QStringLiteral("Öğrencimiz, Ali Veli  20.11.2026 tarihi itibariye EVCİ izni alarak konaklığımızdan "
                             "ayrılmıştır."));
    // Folded, the genitive's apostrophe becomes a blank.
    EXPECT_TRUE(Katla(DevamsizlikMetni(QStringLiteral("Ali"), QStringLiteral("Veli"), false, QString(),
                                       QStringLiteral("0"), QStringLiteral("1")))
                    .startsWith(QLatin1String("Ogrencimiz, Ali Veli nin Toplam")));
    EXPECT_EQ(DogumGunuMetni(QStringLiteral("Can"), QStringLiteral("Demir"), kDogumGunuTasarimMetni.toString()),
              QStringLiteral("Öğrencimiz, Can Demir'in Doğum gününü kutlar mutluluklar dileriz."));
    // A whole total is written without decimals, a half with a point.
    EXPECT_EQ(ToplamYazisi(0), QStringLiteral("0"));
    EXPECT_EQ(ToplamYazisi(12.5), QStringLiteral("12.5"));
}

TEST_F(VodOgrenciTest, FiltrelerBagliDegerlerleTirnakliSinifHataVermez)
{
    // Inserted out of order on purpose: the expected 1, 2, 3, 4 shows that the query sorts.
    ogrenci(3, 103, "Cem", "Ak", "9-A");
    ogrenci(1, 101, "Ali", "Kaya", "10-A");
    ogrenci(2, 102, "Ayşe", "Can", "9-C");
    ogrenci(4, 104, "Efe", "Er", "9-B'");
    EXPECT_EQ(numaralar(FiltreliOgrenciler(yil_, {})), (QList<qint64>{1, 2, 3, 4}));
    OgrenciFiltresi f;
    f.ilkSinif = QStringLiteral("9-A");
    EXPECT_EQ(numaralar(FiltreliOgrenciler(yil_, f)), (QList<qint64>{2, 3, 4}));  // 10-A sorts before 9-A
    f.sonSinif = QStringLiteral("9-B'");
    // Both ends of the class range are included, and the quote in 9-B' has to reach the query as
    // plain data.
    EXPECT_EQ(numaralar(FiltreliOgrenciler(yil_, f)), (QList<qint64>{3, 4}));
    OgrenciFiltresi n;
    n.ilkOgrenciNo = QStringLiteral("102");
    n.sonKonaklikNo = QStringLiteral("abc");  // no condition
    n.ilkKonaklikNo = QStringLiteral("-5");
    // The limit of 102 is on the school number and drops student 1, who has 101. The lower limit
    // of -5 shuts nobody out.
    EXPECT_EQ(numaralar(FiltreliOgrenciler(yil_, n)), (QList<qint64>{2, 3, 4}));
    // The list opens with an empty entry, and the classes follow in text order.
    EXPECT_EQ(SinifListesi(yil_), (QStringList{"", "10-A", "9-A", "9-B'", "9-C"}));
}

TEST_F(VodOgrenciTest, DogumGunuGunVeAyIleYilsiz)
{
    ogrenci(1, 1, "A", "B", "9-A", "1", "20100305");
    ogrenci(2, 2, "C", "D", "9-A", "1", "20090305");
    ogrenci(3, 3, "E", "F", "9-A", "1", "20080229");
    ogrenci(4, 4, "G", "H", "9-A", "1", "");
    // The two birth years differ, so a match on the full date would find one student at most.
    EXPECT_EQ(numaralar(DogumGunuOgrencileri(yil_, {}, QStringLiteral("5"), QStringLiteral("3"))), (QList<qint64>{1, 2}));
    EXPECT_EQ(numaralar(DogumGunuOgrencileri(yil_, {}, QStringLiteral("29"), QStringLiteral("02"))), (QList<qint64>{3}));
    EXPECT_TRUE(DogumGunuOgrencileri(yil_, {}, QStringLiteral("x"), QStringLiteral("3")).isEmpty());
}

TEST_F(VodOgrenciTest, DevamsizlikListesiYalnizSayilanlar)
{
    const int sira = core::GunSirasi(11, 20);
    ogrenci(1, 1, "A", "B", "9-A");
    ogrenci(2, 2, "C", "D", "9-A");
    ogrenci(3, 3, "E", "F", "9-A");
    ogrenci(4, 4, "G", "H", "9-A");  // no roll-call row
    devam(1, Dizi(5, "DdR"));
    devam(2, Dizi(5, "GEY"));
    devam(3, Dizi(sira, " "), Dizi(sira, "e"));
    // Totals carried over from before do not bring a student into the list when there is no
    // roll-call row.
    yil_.execute(QStringLiteral("UPDATE OgrenciGenel SET Ogr_Onceki_Ozurlu=5, Ogr_Onceki_Ozursuz=4 WHERE Ogr_Konaklik_No=4"));

    // Student 2 has only codes that count nothing and student 3 only a leave mark at noon, so
    // student 1 alone remains.
    QVector<VodOgrencisi> l = DevamsizlikOgrencileri(yil_, {}, false, sira, true);
    ASSERT_EQ(numaralar(l), (QList<qint64>{1}));
    EXPECT_EQ(l[0].ozurlu, 1);
    EXPECT_EQ(l[0].ozursuz, 1.5);
    // The leave mark of student 3 stands in the noon string, so it is found in half-day mode and
    // missed in whole-day mode.
    EXPECT_EQ(numaralar(DevamsizlikOgrencileri(yil_, {}, true, sira, false)), (QList<qint64>{3}));
    EXPECT_TRUE(DevamsizlikOgrencileri(yil_, {}, true, sira, true).isEmpty());
}

TEST_F(VodOgrenciTest, DogumGunuSablonuTekSatirBosSaklanmaz)
{
    EXPECT_TRUE(DogumGunuSablonuOku().isEmpty());
    DogumGunuSablonuYaz(QStringLiteral("Nice\r\nmutlu\r\nyıllara"));
    // Each CR LF pair becomes one blank, not two.
    EXPECT_EQ(DogumGunuSablonuOku(), QStringLiteral("Nice mutlu yıllara"));
    DogumGunuSablonuYaz(QString());
    // Storing an empty text leaves the earlier template in place.
    EXPECT_EQ(DogumGunuSablonuOku(), QStringLiteral("Nice mutlu yıllara"));
}
