#include "students/BosYerler.h"
#include "tests/students/OgrenciFixture.h"

#include "core/VeriDosyalari.h"

#include <gtest/gtest.h>

using namespace students;

namespace studenttest {

namespace {


}  // namespace

class BosYerler : public OgrenciFixture {
protected:
    // A boarding row with its place (Null for an empty text), and a general
    // row with the gender when one is given.
    void ogrenci(qint64 no, const QString& b, const QString& k, const QString& o, const QVariant& yatak,
                 const QVariant& dolap = QVariant(), const QString& cinsiyet = QString(), db::Database* v = nullptr)
    {
        db::Database& d = v ? *v : yil_;
        d.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No, "
                  "A_Ogr_Yatak_No, A_Ogr_Dolap_No) VALUES (?,?,?,?,?,?)",
                  {no, b, k, o, db::Value::fromVariant(yatak), db::Value::fromVariant(dolap)}, db::FailOnError);
        if (!cinsiyet.isNull())
            d.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi, Ogr_Nufus_Cinsiyet) "
                      "VALUES (?,?,?,?)",
                      {no, QStringLiteral("Ad%1").arg(no), QStringLiteral("SOYAD"), cinsiyet}, db::FailOnError);
    }
    void serbestDolap(bool acik)
    {
        db::Database s = core::SabitVeritabaniAc();
        s.execute("DELETE FROM SabitBilgiler WHERE Sb_Yil=?", {QStringLiteral("2026-2027")});
        s.execute("INSERT INTO SabitBilgiler (Sb_Yil, SB_SerbestDolapAtama) VALUES (?,?)",
                  {QStringLiteral("2026-2027"), acik}, db::FailOnError);
    }
    // Picks building, floor and room by their texts as the user would.
    void yerSec(OgrenciKaydi& k, const QString& b, const QString& kat, const QString& o, bool serbest = false)
    {
        BinaKatOdaDoldur(yil_, k, 0, serbest);
        YerSec(yil_, k, 0, int(k[YerListesi(0)].ogeler.indexOf(b)), serbest);
        YerSec(yil_, k, 1, int(k[YerListesi(1)].ogeler.indexOf(kat)), serbest);
        YerSec(yil_, k, 2, int(k[YerListesi(2)].ogeler.indexOf(o)), serbest);
    }
};

TEST_F(BosYerler, FreeBedsOfARoomLeaveOutHeldAndIgnoreOtherValues)
{
    oda(yil_, "A", "1", "11", "Y", 6, 3);
    oda(yil_, "A", "1", "12", "Y", 6, 3);
    ogrenci(1, "A", "1", "11", "2");
    ogrenci(2, "A", "1", "11", "5");
    ogrenci(3, "A", "1", "11", "9");     // above the count: ignored
    ogrenci(4, "A", "1", "11", "");
    ogrenci(5, "A", "1", "11", QVariant());
    ogrenci(6, "A", "1", "12", "1");     // another room
    ogrenci(7, "A", "1", "11", "x");     // not a number: ignored
    EXPECT_EQ(BosYatakListele(yil_, "A", "1", "11"), (QStringList{"1", "3", "4", "6"}));
    // Trimmed texts find the room; a room without a row offers nothing.
    EXPECT_EQ(BosYatakListele(yil_, " A ", "1 ", "11"), (QStringList{"1", "3", "4", "6"}));
    EXPECT_TRUE(BosYatakListele(yil_, "A", "1", "99").isEmpty());
    // Beds of the archive are not those of the year file.
    EXPECT_EQ(BosYatakListele(arsiv_, "A", "1", "11"), QStringList());
}

TEST_F(BosYerler, FreeLockersFollowTheFreeLockerSetting)
{
    oda(yil_, "A", "1", "11", "Y", 4, 3);
    ogrenci(1, "A", "1", "11", "1", "1");
    ogrenci(2, "A", "1", "11", "2", "3");
    ogrenci(3, "A", "1", "11", "3", "Null");
    EXPECT_EQ(BosDolapListele(yil_, "A", "1", "11", false), (QStringList{"2"}));
    EXPECT_EQ(BosDolapListele(yil_, "A", "1", "11", true), (QStringList{"1", "2", "3"}));

    EXPECT_FALSE(SerbestDolapAtamasi());  // no settings row for the year
    serbestDolap(true);
    EXPECT_TRUE(SerbestDolapAtamasi());
    serbestDolap(false);
    EXPECT_FALSE(SerbestDolapAtamasi());
}

TEST_F(BosYerler, ListsAreFilledLevelByLevelFromDormitoryRoomsOnly)
{
    oda(yil_, "B", "2", "21", "Y", 3, 2);
    oda(yil_, "B", "2", "22", "Y", 2, 2);
    oda(yil_, "B", "3", "31", "Y", 2, 2);
    oda(yil_, "B", "2", "23", "E");   // study room: never offered
    oda(yil_, "A", "1", "11", "Y");
    oda(yil_, "C", "1", "11", "D");   // a building of other rooms only
    ogrenci(1, "B", "2", "21", "2", "1");

    OgrenciKaydi k;
    BinaKatOdaDoldur(yil_, k, 0, false);
    EXPECT_EQ(k[YerListesi(0)].ogeler, (QStringList{"A", "B"}));
    for (int e = 1; e <= 4; ++e)
        EXPECT_EQ(k[YerListesi(e)].ogeler, QStringList{QString()}) << e;

    YerSec(yil_, k, 0, 1, false);  // B
    EXPECT_EQ(k[YerListesi(1)].ogeler, (QStringList{"", "2", "3"}));
    EXPECT_EQ(k[YerListesi(2)].ogeler, QStringList{QString()});
    YerSec(yil_, k, 1, 1, false);  // floor 2
    EXPECT_EQ(k[YerListesi(2)].ogeler, (QStringList{"", "21", "22"}));
    YerSec(yil_, k, 2, 1, false);  // room 21
    EXPECT_EQ(k[YerListesi(3)].ogeler, (QStringList{"1", "3"}));
    EXPECT_EQ(k[YerListesi(4)].ogeler, (QStringList{"2"}));

    // Picking a bed or a locker changes no list.
    const auto once = k.kontroller;
    YerSec(yil_, k, 3, 1, false);
    YerSec(yil_, k, 4, 0, false);
    for (int e = 0; e <= 4; ++e)
        EXPECT_EQ(k[YerListesi(e)].ogeler, once.value(YerListesi(e)).ogeler) << e;
    EXPECT_EQ(k.metin(YerListesi(3)), "3");

    // The empty floor item leaves the room list with its empty item only.
    YerSec(yil_, k, 1, 0, false);
    EXPECT_EQ(k[YerListesi(2)].ogeler, QStringList{QString()});
    EXPECT_EQ(k[YerListesi(3)].ogeler, QStringList{QString()});

    // The building list only grows: a pick with no building runs the query
    // again and appends a building defined meanwhile at the end, once.
    oda(yil_, "AA", "1", "1", "Y");
    YerSec(yil_, k, 0, -1, false);
    EXPECT_EQ(k[YerListesi(0)].ogeler, (QStringList{"A", "B", "AA"}));
    BinaKatOdaDoldur(yil_, k, 0, false);
    EXPECT_EQ(k[YerListesi(0)].ogeler, (QStringList{"A", "B", "AA"}));
}

TEST_F(BosYerler, PlacementGuardCases)
{
    oda(yil_, "A", "1", "11", "Y", 4, 4, 0);
    oda(yil_, "A", "1", "12", "Y", 4, 4, 1);   // boys
    oda(yil_, "A", "1", "13", "Y", 4, 4, 2);   // girls
    oda(yil_, "A", "1", "14", "Y", 4, 4, 7);   // a code of no meaning
    ogrenci(1, "A", "1", "11", "1", "1", "E");
    ogrenci(2, "A", "1", "11", "2", "2", "K");
    ogrenci(3, "A", "1", "12", "3", "3", "K");  // a girl already in a boys' room
    ogrenci(4, "A", "1", "12", "3", "3", "E");  // sharing her bed
    ogrenci(5, "A", "1", "13", "", "", "");     // no gender on record

    struct Durum {
        const char* ad;
        qint64 no;
        const char* oda;
        const char* yatak;
        const char* dolap;
        const char* cinsiyet;  // option ticked on the form: "E", "K" or none
        bool serbest;
        const char* beklenen;  // a part of the message, "" when allowed
    };
    const Durum durumlar[] = {
        {"free bed and locker", 9, "11", "3", "3", "E", false, ""},
        {"bed of another student", 9, "11", "2", "3", "E", false,
         "2 numaralı yatak (Bina: A, Kat: 1, Oda: 11) başka bir öğrenciye verilmiştir: Ad2 SOYAD (Konaklık No 2)."},
        {"bed written with a leading zero", 9, "11", "02", "3", "E", false, "yatak"},
        {"locker of another student", 9, "11", "3", "1", "E", false, "1 numaralı dolap (Bina: A, Kat: 1, Oda: 11)"},
        {"shared locker with the free-locker setting", 9, "11", "3", "1", "E", true, ""},
        {"own bed and locker", 2, "11", "2", "2", "K", false, ""},
        {"own room, another student's bed", 2, "11", "1", "2", "K", false, "1 numaralı yatak"},
        {"boy into a girls' room", 9, "13", "1", "1", "E", false,
         "Kızlar için ayrılmış odaya erkek öğrenci atanamaz. (Bina: A, Kat: 1, Oda: 13)"},
        {"girl into a boys' room", 9, "12", "1", "1", "K", false, "Erkekler için ayrılmış odaya kız öğrenci atanamaz."},
        {"girl into a girls' room", 9, "13", "1", "1", "K", false, ""},
        {"no gender into a reserved room", 9, "13", "1", "1", "", false, "Cinsiyeti kayıtlı olmayan"},
        {"room of an unknown code", 9, "14", "1", "1", "K", false, ""},
        {"own place kept in a room of the other gender", 3, "12", "3", "3", "K", false, ""},
        {"stored gender read when no option is ticked", 1, "13", "1", "1", "", false, "Kızlar için"},
        {"no room chosen", 9, "", "1", "1", "E", false, ""},
    };
    for (const Durum& d : durumlar) {
        OgrenciKaydi k;
        k[YerListesi(0)].metin = "A";
        k[YerListesi(1)].metin = "1";
        k[YerListesi(2)].metin = QString::fromUtf8(d.oda);
        k[YerListesi(3)].metin = QString::fromUtf8(d.yatak);
        k[YerListesi(4)].metin = QString::fromUtf8(d.dolap);
        k["w_ogr_nufus_cinsiyete"].isaret = QByteArray(d.cinsiyet) == "E";
        k["w_ogr_nufus_cinsiyetk"].isaret = QByteArray(d.cinsiyet) == "K";
        // Read from the file, and from the beds a run read once.
        const YerlesimDurumu okunan(yil_);
        for (const YerlesimDurumu* durum : {static_cast<const YerlesimDurumu*>(nullptr), &okunan}) {
            const QString m = YerlesimKontrol(yil_, k, d.no, d.serbest, durum);
            const QString beklenen = QString::fromUtf8(d.beklenen);
            if (beklenen.isEmpty()) {
                EXPECT_EQ(m, QString()) << d.ad << (durum ? " (read once)" : "");
            } else {
                EXPECT_TRUE(m.contains(beklenen)) << d.ad << (durum ? " (read once)" : "") << ": " << m.toStdString();
            }
        }
    }
}

// The beds and lockers a run read once: matched as the file matches them
// (letter case, trailing blanks), and kept up to date with the students
// the run writes, so that the second of two students given one bed in one
// run is refused, and a bed left is free again.
TEST_F(BosYerler, BedsReadOnceFollowTheRunsWrites)
{
    oda(yil_, "A", "1", "11", "Y", 4, 4, 0);
    oda(yil_, "b", "1", "12", "Y", 4, 4, 0);
    ogrenci(1, "A", "1", "11", "1", "1", "E");
    ogrenci(2, "B ", "1", "12", "2", QVariant(), "E");
    ogrenci(3, "A", "1", "11", QVariant(), "Null", "E");
    YerlesimDurumu d(yil_);
    for (const YerlesimDurumu* durum : {static_cast<const YerlesimDurumu*>(nullptr), static_cast<const YerlesimDurumu*>(&d)}) {
        SCOPED_TRACE(durum ? "read once" : "read each time");
        EXPECT_EQ(BosYatakListele(yil_, "A", "1", "11", durum), (QStringList{"2", "3", "4"}));
        EXPECT_EQ(BosYatakListele(yil_, "b", "1", "12", durum), (QStringList{"1", "3", "4"}));
        EXPECT_EQ(BosDolapListele(yil_, "A", "1", "11", false, durum), (QStringList{"2", "3", "4"}));
    }
    // Student 9 written into bed 3 of room 11, student 1 moved to room 12.
    d.yerlestir({9, "3", "2", true, "Dokuz", "ÖĞRENCİ"}, "A", "1", "11");
    d.yerlestir({1, "4", "4", true, "Ad1", "SOYAD"}, "b", "1", "12");
    EXPECT_EQ(BosYatakListele(yil_, "A", "1", "11", &d), (QStringList{"1", "2", "4"}));
    EXPECT_EQ(BosYatakListele(yil_, "b", "1", "12", &d), (QStringList{"1", "3"}));
    OgrenciKaydi k;
    for (const auto& [i, m] : std::vector<std::pair<int, const char*>>{{0, "A"}, {1, "1"}, {2, "11"}, {3, "3"}})
        k[YerListesi(i)].metin = QString::fromUtf8(m);
    k["w_ogr_nufus_cinsiyete"].isaret = true;
    EXPECT_EQ(YerlesimKontrol(yil_, k, 10, false, &d),
              "3 numaralı yatak (Bina: A, Kat: 1, Oda: 11) başka bir öğrenciye verilmiştir: Dokuz ÖĞRENCİ "
              "(Konaklık No 9). Lütfen boş bir yatak seçiniz.");
}

}  // namespace studenttest
