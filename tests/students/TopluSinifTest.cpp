// The bulk class change: the class list and the match under the database's
// Turkish case-insensitive rule, who is listed, and the all-or-nothing save.

#include "students/TopluSinif.h"

#include "tests/students/OgrenciFixture.h"

using namespace students;

namespace {

class TopluSinifTest : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        okul(yil_, 1, QStringLiteral("Atatürk Lisesi"));
    }
    void ogrenci(qint64 no, const QVariant& sinif, const QVariant& okulNo = 1, bool konaklik = true)
    {
        yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif) "
                     "VALUES (?,?,?,?,?)",
                     {no, no + 100, QStringLiteral("Ad%1").arg(no), QStringLiteral("Soyad"), db::Value::fromVariant(sinif)},
                     db::FailOnError);
        if (konaklik)
            yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Okul_No) VALUES (?,?)",
                         {no, db::Value::fromVariant(okulNo)}, db::FailOnError);
    }
    QList<qint64> numaralar(const QString& sinif)
    {
        QList<qint64> l;
        for (const SinifOgrencisi& o : SinifOgrencileri(yil_, sinif))
            l << o.konaklikNo;
        return l;
    }
};

TEST_F(TopluSinifTest, ClassesMatchRegardlessOfTurkishLetterCase)
{
    ogrenci(1, "9-A");
    ogrenci(2, "9-a");
    ogrenci(3, " 9-A ");
    ogrenci(4, "10-İ");
    ogrenci(5, "10-i");
    ogrenci(6, "10-ı");   // dotless: another class than 10-İ
    ogrenci(7, QVariant());
    ogrenci(8, "");
    ogrenci(9, "9-A", 5);              // school not in Okul
    ogrenci(10, "9-A", 1, false);      // no boarding row
    ogrenci(0, "9-A");                 // boarding number 0
    const QStringList l = SinifListesi(yil_);
    EXPECT_EQ(l.size(), 4) << l.join(u'|').toStdString();
    EXPECT_EQ(l.value(0), QString());
    EXPECT_EQ(numaralar("9-a"), QList<qint64>({1, 2, 3}));
    EXPECT_EQ(numaralar("10-I"), QList<qint64>({6}));
    EXPECT_EQ(numaralar("10-i"), QList<qint64>({4, 5}));
    EXPECT_EQ(numaralar(""), QList<qint64>({7, 8}));
    const QVector<SinifOgrencisi> s = SinifOgrencileri(yil_, "9-A");
    EXPECT_EQ(s[0].okulNo, 101);
    EXPECT_EQ(s[0].adi, "Ad1");
    EXPECT_EQ(s[2].sinif, "9-A");
}

TEST_F(TopluSinifTest, SaveWritesTheTickedStudentsInOneStep)
{
    for (qint64 no = 1; no <= 30; ++no)
        ogrenci(no, no <= 28 ? "9-A" : "9-B");
    QList<qint64> hepsi = numaralar("9-A");
    ASSERT_EQ(hepsi.size(), 28);
    EXPECT_EQ(YeniSinifKaydet(yil_, hepsi, "  10-A "), 28);
    EXPECT_TRUE(numaralar("9-A").isEmpty());
    EXPECT_EQ(numaralar("10-a").size(), 28);
    EXPECT_EQ(alan(yil_, "SELECT Ogr_Sinif FROM OgrenciGenel WHERE Ogr_Konaklik_No=5"), "10-A");
    EXPECT_TRUE(SinifListesi(yil_).contains("10-A"));
    // A quote is an ordinary character.
    EXPECT_EQ(YeniSinifKaydet(yil_, {29}, "9-B'"), 1);
    EXPECT_EQ(numaralar("9-b'"), QList<qint64>({29}));
    // A class longer than its column is refused whole: nobody changes.
    EXPECT_THROW(YeniSinifKaydet(yil_, {1, 2, 30}, QString(300, u'X')), db::Error);
    EXPECT_EQ(numaralar("10-A").size(), 28);
    EXPECT_EQ(numaralar("9-B"), QList<qint64>({30}));
    // An empty new class: the students appear under the empty entry.
    EXPECT_EQ(YeniSinifKaydet(yil_, {30}, ""), 1);
    EXPECT_EQ(numaralar(""), QList<qint64>({30}));
}

}  // namespace
