// Compiled on its own: its file-scope names would meet those of the test
// files compiled with it.

#include "documents/OdaBilgileri.h"
#include "documents/OdaBilgileriRaporu.h"

#include "platform/grid/Grid.h"
#include "platform/report/Exporters.h"
#include "tests/documents/DurumFixture.h"
#include "tests/platform/report/Golden.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace documents;
using namespace documents::odabilgileri;

namespace {

using documenttest::metinler;

// Seven students spread over two buildings are the common stock of these tests. They share a grid
// that starts without rows; a test fills it with OdaGridiniDoldur before it asks for groups or
// builds a report.
class OdaBilgileriTest : public documenttest::DurumFixture {
protected:
    void SetUp() override
    {
        DurumFixture::SetUp();
        // Floors "1", "10", "2" sort as text; a student without a floor; one
        // without a gender; a quote in a building.
        const Ogr ogr[] = {
            {10, "Ali", "Kaya", "9-A", "1", "0", "0", "A", "1", "101", "E", 501},
            {11, "Veli", "Şen", "9-B", "1", "0", "0", "A", "1", "102", "E", 502},
            {12, "Can", "Öz", "10-B", "1", "0", "0", "A", "10", "1001", "E", 503},
            {13, "Ece", "Işık", "11-A", "1", "0", "0", "A", "2", "201", "K", 504},
            {14, "Ümit", "Çelik", "12-A", "1", "0", "0", "A", "", "", "E", 505},
            {15, "Deniz", "Ak", "9-A", "1", "0", "0", "B'", "1", "101", QVariant(), 506},
            {16, "Eren", "Tan", "9-A", "1", "0", "0", "A", "1", "101", "E", 507},
        };
        for (const Ogr& o : ogr)
            ogrenciEkle(yil_, o);
        // The column count is set once here; filling the grid later sets the number of rows.
        g.setMaxCols(KolonSayisi);
    }
    // Reduces a query result to its boarding numbers in the order read, which makes both the
    // filter and the sort visible in one comparison.
    QStringList numaralar(const OdaSecimi& s)
    {
        QStringList l;
        for (const OdaSatiri& r : OdaOgrencileri(yil_, s))
            l << r.konaklikNo;
        return l;
    }
    grid::Grid g;
};

// An empty field of the selection restricts nothing, and the gender is trimmed before use. Student
// 15 has no gender stored and so appears only when no gender is asked for. Within building A the
// floors sort as text, which puts 12 on floor "10" ahead of 13 on floor "2".
TEST_F(OdaBilgileriTest, SorguKosullariVeSira)
{
    const struct {
        const char* ad;
        OdaSecimi secim;
        QStringList beklenen;
    } durumlar[] = {
        // Building first: B' 1/101 after every row of A, not among A's 1/101.
        {"no restriction", {}, {"14", "10", "16", "11", "12", "13", "15"}},
        {"gender", {"E", "", "", ""}, {"14", "10", "16", "11", "12"}},
        {"gender and building", {" K ", "A", "", ""}, {"13"}},
        {"quote in a building", {"", "B'", "", ""}, {"15"}},
        {"floor and room", {"", "A", "1", "101"}, {"10", "16"}},
        {"nothing", {"K", "B'", "", ""}, {}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        EXPECT_EQ(numaralar(d.secim), d.beklenen);
    }
    const QList<OdaSatiri> r = OdaOgrencileri(yil_, {"", "A", "10", ""});
    ASSERT_EQ(r.size(), 1);
    // Compares the whole row, so a column read into the wrong field shows up even where the
    // numbers alone would still agree.
    EXPECT_EQ(r[0], (OdaSatiri{"12", "503", "Can", "Öz", "A", "10", "1001", "1", "1", "10-B"}));
}

TEST_F(OdaBilgileriTest, CinsiyetListesiVeBaslikYazisi)
{
    // The missing gender of student 15 becomes an empty entry at the head of the list, and the
    // five students with "E" give one entry.
    EXPECT_EQ(OdaCinsiyetleri(yil_), (QStringList{"", "E", "K"}));
    EXPECT_TRUE(OdaCinsiyetleri(arsiv_).isEmpty());
    EXPECT_TRUE(OdaOgrencileri(arsiv_, {}).isEmpty());
    const struct {
        const char* kod;
        const char* yazi;
    } yazilar[] = {{"E", "ERKEK"}, {"K", "KIZ"}, {" K ", "KIZ"}, {"", ""}, {"X", ""}};
    // The code is trimmed before it is looked up, and an unknown code gives an empty word instead
    // of being printed itself.
    for (const auto& y : yazilar)
        EXPECT_EQ(OdaCinsiyetYazisi(y.kod), QString::fromUtf8(y.yazi)) << y.kod;
}

// A group is a list of grid row numbers counted from 1, and the rows must already lie sorted by
// building, floor and room. Rows 2 to 4 are floor "1"; split by room they become 2 and 3 for room
// 101 and 4 for room 102.
TEST_F(OdaBilgileriTest, GruplarKatVeyaOdaBasina)
{
    OdaGridiniDoldur(g, OdaOgrencileri(yil_, {"", "A", "", ""}));
    ASSERT_EQ(g.maxRows(), 6);
    EXPECT_EQ(g.text(1, Sec), "1");
    // Floors: "", "1" (two rooms), "10", "2".
    EXPECT_EQ(OdaGruplari(g, false), (QList<QList<int>>{{1}, {2, 3, 4}, {5}, {6}}));
    EXPECT_EQ(OdaGruplari(g, true), (QList<QList<int>>{{1}, {2, 3}, {4}, {5}, {6}}));
    OdaGridiniDoldur(g, {});
    EXPECT_TRUE(OdaGruplari(g, false).isEmpty());
}

// Floor and room numbers repeat from building to building: the same floor
// (or room) of two buildings is two groups, each on its own page with its
// own count and its own building in the heading.
TEST_F(OdaBilgileriTest, AyniKatVeOdaIkiBinadaIkiGrup)
{
    // The last two rows guard the comparison itself: building "B" with floor "11" and building
    // "B1" with floor "1" both read "B11" when joined, so the parts have to be compared one by one
    // to keep the groups apart.
    const QList<OdaSatiri> satirlar = {
        {"1", "501", "Ali", "Kaya", "A", "1", "101", "1", "1", "9-A"},
        {"2", "502", "Veli", "Şen", "A", "1", "101", "2", "2", "9-A"},
        {"3", "503", "Can", "Öz", "B", "1", "101", "1", "1", "9-B"},
        {"4", "504", "Ece", "Işık", "B", "1", "102", "1", "1", "9-B"},
        {"5", "505", "Efe", "Er", "B", "11", "1", "1", "1", "9-B"},
        {"6", "506", "Naz", "Ak", "B1", "1", "1", "1", "1", "9-B"},
    };
    OdaGridiniDoldur(g, satirlar);
    EXPECT_EQ(OdaGruplari(g, false), (QList<QList<int>>{{1, 2}, {3, 4}, {5}, {6}}));
    EXPECT_EQ(OdaGruplari(g, true), (QList<QList<int>>{{1, 2}, {3}, {4}, {5}, {6}}));
    const struct {
        bool odaBasina;
        QStringList sayilar;
        QStringList binalar;
    } durumlar[] = {
        {false, {"2", "2", "1", "1"}, {"A", "B", "B", "B1"}},
        {true, {"2", "1", "1", "1", "1"}, {"A", "B", "B", "B", "B1"}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.odaBasina);
        auto r = rpt::make<OdaBilgileriRaporu>(g, QString(), d.odaBasina);
        r->run();
        ASSERT_EQ(r->pages().count(), d.sayilar.size()) << qPrintable(r->lastError());
        EXPECT_EQ(metinler(r->pages(), "txttoplamogrenci"), d.sayilar);
        QStringList binalar;
        for (int p = 0; p < r->pages().count(); ++p)
            binalar << metinler(r->pages(), "txtBina_No", p);
        // Read page by page, because the heading must name the building of the group on that page
        // and not the one before it.
        EXPECT_EQ(binalar, d.binalar);
        // The second page starts numbering at 1 again. By floor it holds rows 3 and 4 of building
        // B, hence "1" and "2"; by room it holds row 3 alone.
        EXPECT_EQ(metinler(r->pages(), "fldSiraNo", 1), QStringList{"1"} + (d.odaBasina ? QStringList{} : QStringList{"2"}));
    }
}

// Men of building A are five students on floors "", "1" and "10", which makes three pages by floor
// with 1, 3 and 1 students. The same grid split by room gives four pages.
TEST_F(OdaBilgileriTest, YerlesimPlaniKatBasinaSayfa)
{
    OdaGridiniDoldur(g, OdaOgrencileri(yil_, {"E", "A", "", ""}));
    auto r = rpt::make<OdaBilgileriRaporu>(g, OdaCinsiyetYazisi("E"), false);
    r->run();
    ASSERT_EQ(r->pages().count(), 3) << qPrintable(r->lastError());
    // Floor "1": two rooms numbered on, one count.
    EXPECT_EQ(metinler(r->pages(), "fldSiraNo", 1), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(metinler(r->pages(), "fldOdaNo", 1), (QStringList{"101", "101", "102"}));
    EXPECT_EQ(metinler(r->pages(), "txttoplamogrenci"), (QStringList{"1", "3", "1"}));
    EXPECT_EQ(metinler(r->pages(), "txtKat_No", 1), QStringList{"1"});
    EXPECT_EQ(metinler(r->pages(), "txtBina_No", 1), QStringList{"A"});
    // The word comes from the text handed to the report, not from the rows, so it stands on the
    // page of the student without a floor too.
    EXPECT_EQ(metinler(r->pages(), "txtcinsiyet"), QStringList(3, "ERKEK"));
    EXPECT_EQ(metinler(r->pages(), "txtAdi_Soyadi", 2), QStringList{"Can Öz"});
    const QString hata = goldens::check("arogrenciodabilgileri.txt", r->pages());
    // The check answers with a description of the difference; an empty text means the pages match
    // the golden file.
    EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    EXPECT_EQ(goldens::pdf(r->pages(), &b), "");
    EXPECT_EQ(goldens::pdfToFolder(r->pages(), "KONAKLIK_DOCUMENTS_PDF", QStringLiteral("arogrenciodabilgileri")), "");

    // Per room: each room from 1 on a page of its own with its own count.
    auto o = rpt::make<OdaBilgileriRaporu>(g, QString(), true);
    o->run();
    ASSERT_EQ(o->pages().count(), 4);
    // Page index 2 is room 102, the second room on floor "1"; its numbering starts over where the
    // report by floor went on to 3.
    EXPECT_EQ(metinler(o->pages(), "fldSiraNo", 2), QStringList{"1"});
    EXPECT_EQ(metinler(o->pages(), "txttoplamogrenci"), (QStringList{"1", "2", "1", "1"}));
    // No gender restriction: no gender word.
    for (const QString& t : metinler(o->pages(), "txtcinsiyet"))
        EXPECT_TRUE(t.isEmpty());
    EXPECT_TRUE(rpt::dump(o->pages()).contains(QStringLiteral("BÖLÜMÜ")));
}

}  // namespace
