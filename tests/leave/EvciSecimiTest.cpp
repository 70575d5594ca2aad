/*
 * Turns home-leave selections into SQL and runs it on the fixture's year database, so the tests
 * judge the students that come back and not the wording of the query. ornekYurt fills the sample
 * dormitory first; liste then builds, runs and reads one selection. A refused selection is checked
 * through the returned message alone, without running anything. The number search and the
 * building, floor and room lists use the same sample data.
 */
#include "leave/EvciSecimi.h"

#include "tests/leave/EvciFixture.h"

#include <gtest/gtest.h>

using namespace leave;

namespace {

class EvciSecimiTest : public leavetest::EvciFixture {
protected:
    QList<qint64> liste(const EvciSecimi& s)
    {
        EvciSorgu q;
        // An empty return value means the selection was accepted. EXPECT is used because gtest's
        // ASSERT macros cannot return from a function that yields a value; after a failure the
        // query below still runs.
        EXPECT_EQ(EvciSorgusu("SELECT A_Ogr_Konaklik_No", s, " ORDER BY A_Ogr_Konaklik_No", q), QString());
        QList<qint64> out;
        for (db::Recordset rs = yil_.query(q.sql, q.params); !rs.eof(); rs.moveNext())
            out << rs.fields(0).value().asInt();
        return out;
    }
};

TEST_F(EvciSecimiTest, KosullarTablosu)
{
    ornekYurt(yil_);
    // Starts from a default EvciSecimi, so each case names just the fields it changes.
    auto s = [](std::function<void(EvciSecimi&)> f) {
        EvciSecimi x;
        f(x);
        return x;
    };
    // Student 104 is in no expected list, not being on home leave. The range from "100" must
    // compare numbers: as text, "90" sorts after "100" and would stay in.
    const struct {
        const char* ad;
        EvciSecimi secim;
        QList<qint64> beklenen;
    } durumlar[] = {
        {"hepsi (yalniz evci)", {}, {90, 100, 101, 102, 103, 105, 106, 107}},
        {"bina", s([](EvciSecimi& x) { x.bina = "A"; }), {90, 100, 101, 102, 106, 107}},
        {"tirnakli bina", s([](EvciSecimi& x) { x.bina = "B'"; }), {103}},
        {"kat, oda bos: butun kat", s([](EvciSecimi& x) { x.bina = "A"; x.kat = "1"; }), {90, 100, 101}},
        {"oda, kat bos: oda kosulu yine", s([](EvciSecimi& x) { x.bina = "A"; x.oda = "201"; }), {102, 106, 107}},
        {"no 100'den yukari",
         s([](EvciSecimi& x) { x.alan = AralikAlani::KonaklikNo; x.baslangicDeger = "100"; }),
         {100, 101, 102, 103, 105, 106, 107}},
        {"ad araligi metin karsilastirir: Can'a kadar Bora var Cansu yok",
         s([](EvciSecimi& x) { x.alan = AralikAlani::Adi; x.bitisDeger = "Can"; }), {100, 102, 103}},
        {"soyad araligi Turkce sira",
         s([](EvciSecimi& x) { x.alan = AralikAlani::Soyadi; x.baslangicDeger = "I"; x.bitisDeger = "Öz"; }),
         {105, 106, 107}},
        {"sinif araligi", s([](EvciSecimi& x) { x.alan = AralikAlani::Sinif; x.baslangicDeger = "9-A"; x.bitisDeger = "9-B"; }),
         {100, 101}},
        {"no kutulari okunmaz", s([](EvciSecimi& x) { x.baslangicNo = "105"; }), {90, 100, 101, 102, 103, 105, 106, 107}},
        {"no kutulari okunur",
         s([](EvciSecimi& x) { x.noKutulari = true; x.baslangicNo = "101"; x.bitisNo = "103"; }), {101, 102, 103}},
        {"no kutusunda sayi degil: sinir yok", s([](EvciSecimi& x) { x.noKutulari = true; x.bitisNo = "abc"; }),
         {90, 100, 101, 102, 103, 105, 106, 107}},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(liste(d.secim), d.beklenen) << d.ad;
}

TEST_F(EvciSecimiTest, SayiOlmayanNoAraligiReddedilir)
{
    EvciSecimi s;
    s.alan = AralikAlani::KonaklikNo;
    s.bitisDeger = "12a";
    // The old text is a marker: when the range is refused, q must come back as it went in, and the
    // message must name the end bound.
    EvciSorgu q{"eski", {}};
    const QString hata = EvciSorgusu("SELECT *", s, "", q);
    EXPECT_TRUE(hata.contains("Bitiş")) << qPrintable(hata);
    EXPECT_EQ(q.sql, "eski");
}

TEST_F(EvciSecimiTest, NumaraVeOdaListeleri)
{
    ornekYurt(yil_);
    const EvciSorgu q = EvciNumaraSorgusu("SELECT Ogr_Adi", 104);  // not a home-leave student
    EXPECT_TRUE(yil_.query(q.sql, q.params).eof());
    const EvciSorgu q2 = EvciNumaraSorgusu("SELECT Ogr_Adi", 103);
    EXPECT_EQ(yil_.query(q2.sql, q2.params).fields(0).value().asString(), "Ali");
    EXPECT_EQ(EvciBinalari(yil_), (QStringList{"A", "B'"}));
    EXPECT_EQ(EvciKatlari(yil_, "A"), (QStringList{"1", "2"}));
    EXPECT_EQ(EvciOdalari(yil_, "A", "1"), (QStringList{"101", "102"}));
    // The quote in the building name must reach the query as part of the value, or this lookup
    // would fail or find no room.
    EXPECT_EQ(EvciOdalari(yil_, "B'", "1"), (QStringList{"11"}));
}

}  // namespace
