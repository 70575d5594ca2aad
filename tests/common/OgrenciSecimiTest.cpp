/*
 * Checks the student picker's list query, its hand-back of a choice and its closing step directly,
 * with no dialog on screen. The fixture opens a session on a scratch folder, then the year
 * database, and fills it with six students chosen for their edge cases. One test compares the
 * boarding numbers a request returns; the other takes students from a list and reads the outcome
 * from the shared core::oturum().
 */
#include "common/OgrenciSecimi.h"

#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "platform/sys/DataRoot.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/support/TestSupport.h"

#include "tests/support/OturumKapsami.h"

#include <gtest/gtest.h>
#include <optional>

using namespace common;

namespace {

class Secici : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The session has to be open first: YilVeritabaniAc takes no path.
        oturum_.emplace(kok_.path(), QStringLiteral("2024-2025"));
        yil_ = core::YilVeritabaniAc();
        struct O { int no; QVariant okulNo; QString adi, soyadi, oda; bool konaklik; };
        // School number 0 (11) and Null (13) are different cases. Student 12 gets no
        // OgrenciKonaklik row at all, while 11, 13 and 15 get one with an empty room.
        const O ogrenciler[] = {
            {10, 101, "Ali", "Yılmaz", "12", true},
            {11, 0, "Bekir", "Can", "", true},
            {12, 103, "B", "Öz", "", false},
            {13, QVariant(), "Çiğdem", "Ak", "", true},
            {14, 105, "Ayşe", "O'Neil", "3", true},
            {15, 106, "İsmail", "Şen", "", true},
        };
        for (const O& g : ogrenciler) {
            yil_.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi) VALUES (?, ?, ?, ?)",
                         {g.no, db::Value::fromVariant(g.okulNo), g.adi, g.soyadi}, db::FailOnError);
            if (g.konaklik)
                yil_.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Oda_No) VALUES (?, ?)",
                             {g.no, g.oda}, db::FailOnError);
        }
    }
    void TearDown() override
    {
        // The database is closed while its session still exists, the reverse of SetUp.
        yil_.close();
        oturum_.reset();
    }
    // Keeps the rows in the order returned, so one comparison checks both who is listed and the
    // sorting.
    QList<qint64> Numaralar(const OgrenciListeIstegi& istek)
    {
        QList<qint64> n;
        for (const OgrenciSatiri& s : OgrencileriListele(yil_, istek))
            n << s.konaklikNo;
        return n;
    }

    testsupport::ScratchDir kok_;
    sys::ScriptedPrompter p_;
    // Declared after p_, so the prompter is still alive when this scope ends.
    sys::ScopedPrompter use_{sys::setPrompter, p_};
    std::optional<testsupport::OturumKapsami> oturum_;
    db::Database yil_;
};

}  // namespace

TEST_F(Secici, OrdersRangesAndFilters)
{
    struct Durum { const char* ad; OgrenciListeIstegi istek; QList<qint64> beklenen; };
    auto istek = [](OgrSiralama s, QString bas, QString son = {}) {
        OgrenciListeIstegi i;
        i.siralama = s;
        i.baslangic = bas;
        i.bitis = son;
        return i;
    };
    OgrenciListeIstegi odasiz = istek(OgrSiralama::KonaklikNo, "");
    odasiz.sadeceOdasizlar = true;
    OgrenciListeIstegi fihrist;
    fihrist.fihristModu = true;
    fihrist.fihrist = "Ç";
    // The copy keeps fihristModu on; only the letter changes, and "*" lists everybody.
    OgrenciListeIstegi hepsi = fihrist;
    hepsi.fihrist = "*";
    // With "abc" read as 0, student 11 comes first and 13 drops out, having a Null number. In the
    // range A to B, "B" equals the upper bound and stays, while "Bekir" lies past it. The students
    // without a room include 12, who has no boarding row.
    const Durum durumlar[] = {
        {"no option: boarding number", istek(OgrSiralama::Yok, ""), {10, 11, 12, 13, 14, 15}},
        {"boarding range", istek(OgrSiralama::KonaklikNo, "11", "13"), {11, 12, 13}},
        {"school number with letters counts 0", istek(OgrSiralama::OkulNo, "abc"), {11, 10, 12, 14, 15}},
        {"first names A to B, BEKİR sorts after B", istek(OgrSiralama::Adi, "A", "B"), {10, 14, 12}},
        {"surname with an apostrophe", istek(OgrSiralama::Soyadi, "O'N", "O'Z"), {14}},
        {"surnames Turkish order", istek(OgrSiralama::Soyadi, "Ö"), {12, 15, 10}},
        {"students without a room", odasiz, {11, 12, 13, 15}},
        {"index letter Ç", fihrist, {13}},
        {"index all by name", hepsi, {10, 14, 12, 11, 13, 15}},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(Numaralar(d.istek), d.beklenen) << d.ad;
}

TEST_F(Secici, CountTakeAndClose)
{
    EXPECT_EQ(OgrenciSayisi(yil_), 5);   // the Null school number is not counted
    EXPECT_TRUE(OdasiVarmi(yil_, 10));
    EXPECT_FALSE(OdasiVarmi(yil_, 11));
    EXPECT_FALSE(OdasiVarmi(yil_, 12));

    auto& o = core::oturum();
    // The default request lists by boarding number, so liste[0] is student 10 and liste[1] is
    // student 11, whose school number is 0.
    const QList<OgrenciSatiri> liste = OgrencileriListele(yil_, {});
    ASSERT_EQ(liste.size(), 6);
    EXPECT_TRUE(OgrenciyiAl(&liste[0]));
    EXPECT_EQ(o.SecimSonucu, "Tamam");
    EXPECT_EQ(o.SecilenKonaklikNo, 10);
    EXPECT_EQ(o.SecilenOkulNo, 101);
    EXPECT_EQ(o.SecilenSoyadi, "Yılmaz");
    // School number 0 cannot be taken; the earlier pick stays.
    EXPECT_FALSE(OgrenciyiAl(&liste[1]));
    EXPECT_EQ(o.SecimSonucu, "İptal");
    EXPECT_EQ(o.SecilenKonaklikNo, 10);
    EXPECT_FALSE(OgrenciyiAl(nullptr));

    o.SadeceOdasizlar = true;
    // Closing drops the roomless filter and resets the range starts, slot 1 to "0" and slot 3 to
    // empty text, so they don't carry over into the next selection.
    SecimKapanisi();
    EXPECT_FALSE(o.SadeceOdasizlar);
    EXPECT_EQ(o.OgrSecimBaslangic[1], "0");
    EXPECT_EQ(o.OgrSecimBaslangic[3], "");

    OgrenciListeIstegi f;
    f.fihristModu = true;
    f.fihrist = "Ç";
    EXPECT_EQ(SecimBasligi(f), "Öğrenci Seçimi  (Ç)");
    EXPECT_EQ(SecimBasligi({}), "Öğrenci Seçimi");
}
