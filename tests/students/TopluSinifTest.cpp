// The bulk class change: the class list and the match under the database's
// Turkish case-insensitive rule, who is listed, and the all-or-nothing save.

#include "students/TopluSinif.h"

#include "tests/students/OgrenciFixture.h"
#include "tests/support/BaskaKopya.h"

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
    // The save of students whose classes were read just before.
    int kaydet(const QList<qint64>& nolar, const QString& sinif)
    {
        core::YuklenenDegerler y = SinifHafizasi();
        for (qint64 no : nolar) y.oku(yil_, {db::Value(no)});
        const SinifKayitSonucu s = YeniSinifKaydet(yil_, y, nolar, sinif, {});
        EXPECT_TRUE(s.sonuc.kaydedildi());
        return s.degisen;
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
    EXPECT_EQ(kaydet(hepsi, "  10-A "), 28);
    EXPECT_TRUE(numaralar("9-A").isEmpty());
    EXPECT_EQ(numaralar("10-a").size(), 28);
    EXPECT_EQ(alan(yil_, "SELECT Ogr_Sinif FROM OgrenciGenel WHERE Ogr_Konaklik_No=5"), "10-A");
    EXPECT_TRUE(SinifListesi(yil_).contains("10-A"));
    // A quote is an ordinary character.
    EXPECT_EQ(kaydet({29}, "9-B'"), 1);
    EXPECT_EQ(numaralar("9-b'"), QList<qint64>({29}));
    // A class longer than its column is refused whole: nobody changes.
    EXPECT_THROW(kaydet({1, 2, 30}, QString(300, u'X')), db::Error);
    EXPECT_EQ(numaralar("10-A").size(), 28);
    EXPECT_EQ(numaralar("9-B"), QList<qint64>({30}));
    // An empty new class: the students appear under the empty entry.
    EXPECT_EQ(kaydet({30}, ""), 1);
    EXPECT_EQ(numaralar(""), QList<qint64>({30}));
}

// Copy A lists class 9-A and moves students 1 and 2 to 10-A; copy B (a
// separate process) stored in between. A class B changed too is asked
// about, B's other changes stay, a student B deleted is not added back, and
// one B deleted and made again as he was is another record, not moved.
TEST_F(TopluSinifTest, AnotherCopysChangesSurvive)
{
    struct Durum {
        const char* ad;
        const char* arkadan;
        int cevap;              // -1: no question, 0 "Hayır", 1 "Evet"
        const char* sonra;      // "class/name" of students 1, 2, 3 ("-": no row)
        int degisen;
    };
    const Durum durumlar[] = {
        {"same field, Hayır", "UPDATE OgrenciGenel SET Ogr_Sinif='11-C' WHERE Ogr_Konaklik_No=1", 0,
         "11-C/Ad1 10-A/Ad2 9-A/Ad3", 1},
        {"same field, Evet", "UPDATE OgrenciGenel SET Ogr_Sinif='11-C' WHERE Ogr_Konaklik_No=1", 1,
         "10-A/Ad1 10-A/Ad2 9-A/Ad3", 2},
        {"other field and other student",
         "UPDATE OgrenciGenel SET Ogr_Adi='Ali' WHERE Ogr_Konaklik_No=1; "
         "UPDATE OgrenciGenel SET Ogr_Sinif='9-C' WHERE Ogr_Konaklik_No=3",
         -1, "10-A/Ali 10-A/Ad2 9-C/Ad3", 2},
        {"deleted", "DELETE FROM OgrenciGenel WHERE Ogr_Konaklik_No=1", -1, "- 10-A/Ad2 9-A/Ad3", 1},
        {"deleted and made again",
         "DELETE FROM OgrenciGenel WHERE Ogr_Konaklik_No=1; INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, "
         "Ogr_Adi, Ogr_Soyadi, Ogr_Sinif) VALUES (1, 101, 'Ad1', 'Soyad', '9-A')",
         -1, "9-A/Ad1 10-A/Ad2 9-A/Ad3", 1},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        yil_.execute("DELETE FROM OgrenciGenel", {}, db::FailOnError);
        yil_.execute("DELETE FROM OgrenciKonaklik", {}, db::FailOnError);
        for (qint64 no = 1; no <= 3; ++no) ogrenci(no, "9-A");
        core::YuklenenDegerler y = SinifHafizasi();
        ASSERT_EQ(SinifOgrencileri(yil_, "9-A", &y).size(), 3);
        ASSERT_TRUE(testsupport::BaskaKopyaYazar(yil_.path(), QString::fromUtf8(d.arkadan)));

        int soruldu = 0;
        const SinifKayitSonucu s = YeniSinifKaydet(yil_, y, {1, 2}, "10-A", [&](const QList<core::DegisenAlan>& a) {
            ++soruldu;
            EXPECT_FALSE(yil_.inTransaction());
            EXPECT_EQ(a.size(), 1);
            EXPECT_EQ(a.value(0).kayitli, "11-C");
            return d.cevap == 1;
        });
        EXPECT_TRUE(s.sonuc.kaydedildi());
        EXPECT_EQ(soruldu, d.cevap < 0 ? 0 : 1);
        EXPECT_EQ(s.degisen, d.degisen);
        QStringList sonra;
        for (qint64 no = 1; no <= 3; ++no) {
            db::Recordset rs = yil_.query("SELECT Ogr_Sinif, Ogr_Adi FROM OgrenciGenel WHERE Ogr_Konaklik_No=?", {no});
            sonra << (rs.eof() ? QStringLiteral("-") : rs.fields(0).asString() + u'/' + rs.fields(1).asString());
        }
        EXPECT_EQ(sonra.join(u' '), QString::fromUtf8(d.sonra));
        const bool silindi = QByteArray(d.ad).startsWith("deleted");
        EXPECT_EQ(s.silinmis, silindi ? QStringList{QStringLiteral("1 numaralı öğrenci")} : QStringList());
        if (silindi) {
            EXPECT_TRUE(s.mesaj.contains(QStringLiteral("1 numaralı öğrenci, ekrana getirildikten sonra başka bir "
                                                        "yerden silinmiş")))
                << s.mesaj.toStdString();
        }
    }
}

}  // namespace
