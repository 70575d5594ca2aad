/*
 * Checks the queries behind the boarding status list against a small set of students in the year
 * database. The fixture inserts six students whose codes, rooms and classes are picked so that
 * each condition selects a different handful, and the tests compare the boarding numbers that come
 * back, order included. The class list and the filling of the grid are checked as well, with the
 * archive database standing for an empty table.
 */
#include "documents/KonaklikDurum.h"

#include "platform/grid/Grid.h"
#include "tests/documents/DurumFixture.h"

#include <gtest/gtest.h>

using namespace documents;

namespace {

class KonaklikDurumTest : public documenttest::DurumFixture {
protected:
    void SetUp() override
    {
        DurumFixture::SetUp();
        // Every status once and some twice; rooms "1", "10" and "2" compare as
        // text; a class with a quote; a return day stored empty.
        const Ogr ogr[] = {
            {10, "Ali", "Kaya", "9-A", "1", "0", "0", "A", "1", "10"},
            {11, "Veli", "Şen", "9-A", "0", "1", "1", "A", "1", "2"},
            {12, "Can", "Öz", "10-B", "2", "0", "2", "A", "2", "1"},
            {13, "Ece", "Işık", "Hazırlık 'A'", "1", "1", "", "B'", "1", "1"},
            {14, "Ümit", "Çelik", "10-B", "1", "0", "1", "A", "1", "10"},
            {15, "İpek", "Ilgaz", "", "3", "0", "2", "", "", ""},
        };
        for (const Ogr& o : ogr)
            ogrenciEkle(yil_, o);
    }
    // Runs the query for one selection and keeps just the boarding numbers, in the order read, so
    // a comparison checks the sorting along with the condition.
    QStringList numaralar(const DurumSecimi& s)
    {
        QStringList l;
        for (const DurumSatiri& r : DurumOgrencileri(yil_, s))
            l << r.konaklikNo;
        return l;
    }
};

// Room text decides the order: among the Sunday returners 14 in room "10" comes before 11 in room
// "2". Student 13, whose return day is empty, turns up under none of the three return days, so
// empty does not count as "0".
TEST_F(KonaklikDurumTest, YediDurumunKosuluVeYazisi)
{
    const struct {
        KonaklikDurumu durum;
        const char* baslik;
        const char* yazi;
        QStringList beklenen;  // by room text, then number; students without a room first
    } durumlar[] = {
        {KonaklikDurumu::Parali, "Paralı Yatılı", "Paralı Yatılı", {"13", "10", "14"}},
        {KonaklikDurumu::Parasiz, "Parasız Yatılı", "Parasız Yatılı", {"11"}},
        {KonaklikDurumu::Burslu, "Burslu", "Burslu", {"12"}},
        {KonaklikDurumu::Servis, "Servis", "Servis", {"13", "11"}},
        {KonaklikDurumu::Daimi, "Daimi", "Daimi", {"10"}},
        {KonaklikDurumu::Pazar, "Pazar Dönenler", "Pazar Dönen", {"14", "11"}},
        {KonaklikDurumu::Ptesi, "Pztesi Dönenler", "Pazartesi Dönen", {"15", "12"}},
    };
    // A status added to the enumeration without a row in this table fails here instead of going
    // untested.
    ASSERT_EQ(std::size(durumlar), size_t(kDurumSayisi));
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.baslik);
        EXPECT_EQ(DurumTanimiAl(d.durum).baslik, QString::fromUtf8(d.baslik));
        EXPECT_EQ(DurumTanimiAl(d.durum).yazi, QString::fromUtf8(d.yazi));
        DurumSecimi s;
        s.durum = d.durum;
        EXPECT_EQ(numaralar(s), d.beklenen);
    }
}

// Empty place texts and bounds that are not numbers restrict nothing, and a building is trimmed
// before it is compared. The class is optional: nullopt means any class, while an empty string
// selects the students without one, so the Monday list shrinks from 15 and 12 to 15 alone.
TEST_F(KonaklikDurumTest, YerAralikVeSinifKosullari)
{
    const struct {
        const char* ad;
        DurumSecimi secim;
        QStringList beklenen;
    } durumlar[] = {
        {"bina", {KonaklikDurumu::Parali, "A", "", "", "", "", std::nullopt}, {"10", "14"}},
        {"quote in a building", {KonaklikDurumu::Parali, " B' ", "", "", "", "", std::nullopt}, {"13"}},
        {"floor and room", {KonaklikDurumu::Pazar, "A", "1", "2", "", "", std::nullopt}, {"11"}},
        {"first number only", {KonaklikDurumu::Parali, "", "", "", "13", "", std::nullopt}, {"13", "14"}},
        {"last number only", {KonaklikDurumu::Parali, "", "", "", "", "13", std::nullopt}, {"13", "10"}},
        {"range", {KonaklikDurumu::Parali, "", "", "", "11", "13", std::nullopt}, {"13"}},
        {"no number is no bound", {KonaklikDurumu::Parali, "", "", "", "abc", "x", std::nullopt}, {"13", "10", "14"}},
        {"class", {KonaklikDurumu::Parali, "", "", "", "", "", QStringLiteral("10-B")}, {"14"}},
        {"quote in a class", {KonaklikDurumu::Servis, "", "", "", "", "", QStringLiteral("Hazırlık 'A'")}, {"13"}},
        {"empty class", {KonaklikDurumu::Ptesi, "", "", "", "", "", QString()}, {"15"}},
        {"nothing found", {KonaklikDurumu::Burslu, "B'", "", "", "", "", std::nullopt}, {}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        EXPECT_EQ(numaralar(d.secim), d.beklenen);
    }
}

// Turkish order puts Ç right after C and ı before İ, whereas "10-B" still precedes "9-A" because
// classes compare as text. Student 15 has an empty class and 24 has none stored, yet they share a
// single empty entry after "<Tümü>".
TEST_F(KonaklikDurumTest, SinifListesiTurkceSiradaVeBirKez)
{
    ogrenciEkle(yil_, {20, "Ç", "Ç", "Çevre", "1", "0", "0", "A", "1", "1"});
    ogrenciEkle(yil_, {21, "C", "C", "Cebir", "1", "0", "0", "A", "1", "1"});
    ogrenciEkle(yil_, {22, "I", "I", "ırmak", "1", "0", "0", "A", "1", "1"});
    ogrenciEkle(yil_, {23, "İ", "İ", "İnce", "1", "0", "0", "A", "1", "1"});
    yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi) VALUES (24, 'Sınıfsız')", {}, db::FailOnError);
    EXPECT_EQ(DurumSiniflari(yil_),
              (QStringList{"<Tümü>", "", "10-B", "9-A", "Cebir", "Çevre", "Hazırlık 'A'", "ırmak", "İnce"}));
}

TEST_F(KonaklikDurumTest, BosTabloBosListeler)
{
    EXPECT_EQ(DurumSiniflari(arsiv_), QStringList{"<Tümü>"});
    EXPECT_TRUE(DurumOgrencileri(arsiv_, DurumSecimi{}).isEmpty());

    // The grid holds exactly the rows read: none for none.
    grid::Grid g;
    g.setMaxCols(konaklikdurum::KolonSayisi);
    DurumGridiniDoldur(g, DurumOgrencileri(yil_, DurumSecimi{}));
    // A default selection finds the same three students as the paying status, with Ece first
    // because her room "1" sorts before "10".
    ASSERT_EQ(g.maxRows(), 3);
    EXPECT_EQ(g.text(1, konaklikdurum::Adi), "Ece");
    EXPECT_EQ(g.text(1, konaklikdurum::Sinif), "Hazırlık 'A'");
    DurumGridiniDoldur(g, {});
    EXPECT_EQ(g.maxRows(), 0);
}

}  // namespace
