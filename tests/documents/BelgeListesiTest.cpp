/*
 * Tests how students are picked for documents: the SQL that lists them, the check of the number
 * range, and the grid where rows are ticked. The query tests turn a condition and a selection into
 * SQL text plus parameters, run it on the sample dormitory in yil_ and compare the student numbers
 * that come back. The grid tests use no database: they put an IsaretIzgarasi over a Grid, drive it
 * with presses, clicks and sorts, then read the cells. Column 1 holds the tick and row 0 is the
 * header, so data starts at row 1.
 */
#include "documents/BelgeListesi.h"

#include "platform/grid/Grid.h"
#include "tests/documents/BelgeFixture.h"

#include <gtest/gtest.h>

using namespace documents;

namespace {

class BelgeListesiTest : public documentstest::BelgeFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because ornekYurt inserts its rooms and students into
        // yil_.
        BelgeFixture::SetUp();
        ornekYurt(yil_);
    }
    // Keeps the numbers in the order the query returned them, so a caller can check sorting as
    // well as membership. The query must select Ogr_Konaklik_No.
    QList<qint64> numaralar(const ListeSorgusu& q)
    {
        QList<qint64> out;
        for (db::Recordset rs = yil_.query(q.sql, q.params); !rs.eof(); rs.moveNext())
            out << rs.fields(QStringLiteral("Ogr_Konaklik_No")).value().asInt();
        return out;
    }
};

TEST_F(BelgeListesiTest, ListQueryNarrowsByRangeAndPlaceAndOrdersByFloorOrRoom)
{
    struct Durum {
        const char* ad;
        // The five strings are building, floor, room, range start and range end; yerSirasi is not
        // given and keeps its default. An end of "0" counts as no bound: with "abc" as the start,
        // all eight students are expected, not none.
        ListeSecimi secim;
        QList<qint64> beklenen;
    } durumlar[] = {
        {"start alone bounds from below", {"", "", "", "104", ""}, {104, 105, 107}},
        {"start equals end: one student", {"", "", "", "102", "102"}, {102}},
        {"open start, end 100", {"", "", "", "", "100"}, {90, 100}},
        {"start above end: nobody", {"", "", "", "105", "101"}, {}},
        {"no number in a range box leaves that end open", {"", "", "", "abc", "0"}, {100, 101, 102, 103, 90, 104, 105, 107}},
        {"building alone, by floor", {"A", "", "", "", ""}, {100, 101, 90, 104, 102, 107}},
        {"a room, by room", {" A ", "1", "101", "", ""}, {100, 90, 104}},
        {"a quote in a building name is a value", {"B'", "", "", "", ""}, {103}},
    };
    for (const Durum& d : durumlar) {
        // The condition is empty, so the selection alone narrows the list.
        QList<qint64> bulunan = numaralar(BelgeListeSorgusu({}, d.secim));
        QList<qint64> beklenen = d.beklenen;
        // Ties of the floor or room order are left to the database: compare
        // each floor's (room's) group as a set.
        if (QString(d.ad).startsWith("building")) {
            // This must stop the test on failure, since the sorts below index up to position 6 and
            // would run past the end of a shorter list.
            ASSERT_EQ(bulunan.size(), 6);
            // Building A has 100, 101, 90 and 104 on floor 1, then 102 and 107 on floor 2. Sorting
            // positions 0-3 and 4-5 separately forgives ties within a floor, while a floor 2
            // student among the first four still fails.
            for (auto [bas, son] : {std::pair{0, 4}, std::pair{4, 6}}) {
                std::sort(bulunan.begin() + bas, bulunan.begin() + son);
                std::sort(beklenen.begin() + bas, beklenen.begin() + son);
            }
        }
        // For these cases the check is about who is listed, not in what order, so both sides are
        // sorted whole. The remaining cases expect at most one student and need no sorting.
        if (QString(d.ad).startsWith("a room") || QString(d.ad).startsWith("no number") ||
            QString(d.ad).startsWith("start alone") || QString(d.ad).startsWith("open start")) {
            std::sort(bulunan.begin(), bulunan.end());
            std::sort(beklenen.begin(), beklenen.end());
        }
        EXPECT_EQ(bulunan, beklenen) << d.ad;
    }
}

TEST_F(BelgeListesiTest, RunTimeConditionJoinsTheFixedOneAndTheOrderCanBeLeftOut)
{
    const ListeKosulu yardim{" AND A_Ogr_Yardim=?", {QStringLiteral("1")}};
    // The parameters are positional, so they must be joined in the same order as the texts: "1"
    // for A_Ogr_Yardim, then "9-A". Students 100 and 102 meet the first condition, 100 and 104 the
    // second, which leaves 100.
    const ListeKosulu k = KosulEkle(yardim, {" AND Ogr_Sinif=?", {QStringLiteral("9-A")}});
    EXPECT_EQ(k.sql, " AND A_Ogr_Yardim=? AND Ogr_Sinif=?");
    EXPECT_EQ(numaralar(BelgeListeSorgusu(k, {})), QList<qint64>{100});
    EXPECT_EQ(KosulEkle(yardim, {}).sql, yardim.sql);

    ListeSecimi sirasiz{"A", "", "", "", ""};
    sirasiz.yerSirasi = false;
    const ListeSorgusu q = BelgeListeSorgusu({}, sirasiz);
    EXPECT_FALSE(q.sql.contains("order by")) << qPrintable(q.sql);
    // Without an order clause the row order is undefined, so just the number of students in
    // building A is compared.
    EXPECT_EQ(numaralar(q).size(), 6);
}

TEST(AralikHatasiTest, OnlyDigitsOrABlankBoxPass)
{
    // When both boxes are wrong, as with "12a" twice, the message names the start box. "1O5"
    // contains the letter O, not a zero. A sign or a decimal point is refused too, while blanks
    // around digits pass.
    struct Durum {
        const char* baslangic;
        const char* bitis;
        const char* kutu;  // the box the message names; null: no message
    } durumlar[] = {
        {"", "", nullptr},       {"120", "120", nullptr}, {" 0 ", "", nullptr},   {"12a", "12a", "Başlangıç"},
        {"abc", "", "Başlangıç"}, {"100", "1O5", "Bitiş"},  {"-5", "", "Başlangıç"}, {"1.5", "", "Başlangıç"},
    };
    for (const Durum& d : durumlar) {
        const QString hata =
            AralikHatasi({"", "", "", d.baslangic, d.bitis}, " Başlangıç Kons. No", " Bitiş Kons. No");
        if (!d.kutu) {
            EXPECT_TRUE(hata.isEmpty()) << d.baslangic << "|" << d.bitis;
            continue;
        }
        // The captions are passed with a leading blank, but the message is expected to quote them
        // without it. Just the beginning is compared, leaving the rest of the wording free.
        EXPECT_TRUE(hata.startsWith(QStringLiteral("\"%1 Kons. No\" kutusuna").arg(QString::fromUtf8(d.kutu))))
            << qPrintable(hata);
    }
}

TEST_F(BelgeListesiTest, NumberSearchRunsTheListsOwnConditionHitAndMiss)
{
    const ListeKosulu yardim{QStringLiteral(" AND A_Ogr_Yardim=?"), {QStringLiteral("1")}};
    struct Durum {
        ListeKosulu kosul;
        qint64 no;
        bool bulunur;
    } durumlar[] = {
        {{}, 101, true},       // no condition: any student
        {yardim, 100, true},   // meets the screen's condition
        {yardim, 101, false},  // a student, but not one of this list
        {{}, 999, false},      // no such student
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(numaralar(BelgeNumaraSorgusu(d.kosul, d.no)), d.bulunur ? QList<qint64>{d.no} : QList<qint64>{})
            << d.no;
    // The list with the same condition lists exactly the students the search finds.
    QList<qint64> liste = numaralar(BelgeListeSorgusu(yardim, {}));
    // The list comes in place order, which is not what is checked here.
    std::sort(liste.begin(), liste.end());
    EXPECT_EQ(liste, (QList<qint64>{100, 102}));
}

TEST_F(BelgeListesiTest, PlaceListsFollowTheChoiceAboveAndTheRoomKind)
{
    // Building A has four rooms but is expected once. The checks below also cover a padded name,
    // which is trimmed, and an unknown building, which gives an empty list.
    EXPECT_EQ(BelgeBinalari(yil_), (QStringList{"A", "B'"}));
    EXPECT_EQ(BelgeKatlari(yil_, " A "), (QStringList{"1", "2"}));
    EXPECT_EQ(BelgeOdalari(yil_, "A", "2"), (QStringList{"201", "E1"}));
    // The room kind "Y" drops E1, which was inserted with kind "E"; without a kind, as above, both
    // rooms are listed.
    EXPECT_EQ(BelgeOdalari(yil_, "A", "2", "Y"), (QStringList{"201"}));
    EXPECT_EQ(BelgeKatlari(yil_, "B'"), (QStringList{"1"}));
    EXPECT_TRUE(BelgeKatlari(yil_, "Z").isEmpty());
    // Added last, because the first check of this test expects just A and B'.
    oda(yil_, "C", "1", "E9", QStringLiteral("E"));
    EXPECT_EQ(BelgeBinalari(yil_, "Y"), (QStringList{"A", "B'"}));  // a building of study rooms only is left out
}

// ---- the tick grid --------------------------------------------------------

QStringList Isaretler(const grid::Grid& g)
{
    QStringList out;
    for (int r = 1; r <= g.maxRows(); ++r)
        out << g.text(r, 1);
    return out;
}

// The given values land after the tick column: the number in column 2 and the name in column 3.
// Numbers fall from 200 as rows are added.
void Doldur(IsaretIzgarasi& i, int satir)
{
    for (int r = 0; r < satir; ++r)
        i.satirEkle({QString::number(200 - r), QStringLiteral("Ad%1").arg(r)});
}

TEST(IsaretIzgarasiTest, TickAllCyclesKeepEachScreensOptions)
{
    IsaretAyarlari liste;  // the boarding list form: untick first, "0"
    IsaretAyarlari kutuk;  // a register form: tick first, caption only on an empty grid
    kutuk.ilkBasisKaldirir = false;
    kutuk.isaretleYazisi = QStringLiteral("Tüm Öğrenciler İş&aretli");
    kutuk.bosIzgaradaYaziDegisir = true;
    IsaretAyarlari arti;  // "+"/"-" with an empty untick value
    arti.isaretleYazisi = QStringLiteral("+");
    arti.kaldirYazisi = QStringLiteral("-");
    arti.ilkBasisKaldirir = false;
    // A null QString equals "" in Qt, so this case expects empty cells after unticking.
    arti.isaretsizDeger = QString();
    struct Durum {
        const char* ad;
        IsaretAyarlari a;
        int satir;
        QStringList ilkSonra, ikinciSonra;
        QString ilkYazi, ikinciYazi;
    } durumlar[] = {
        {"list form", liste, 2, {"0", "0"}, {"1", "1"}, "Tüm Öğrenciler İş&aretli  ", "Tüm Öğrenciler İş&aretsiz"},
        {"list form, empty grid", liste, 0, {}, {}, "Tüm Öğrenciler İş&aretsiz", "Tüm Öğrenciler İş&aretsiz"},
        {"register", kutuk, 2, {"1", "1"}, {"0", "0"}, "Tüm Öğrenciler İş&aretsiz", "Tüm Öğrenciler İş&aretli"},
        {"register, empty grid", kutuk, 0, {}, {}, "Tüm Öğrenciler İş&aretsiz", "Tüm Öğrenciler İş&aretli"},
        {"plus/minus", arti, 2, {"1", "1"}, {"", ""}, "-", "+"},
    };
    for (const Durum& d : durumlar) {
        grid::Grid g;
        g.setMaxCols(3);
        IsaretIzgarasi i(g, d.a);
        Doldur(i, d.satir);
        // Added rows start ticked. The list form therefore goes to "0" on the first press and back
        // to "1" on the second, whereas a register keeps "1" on the first press and unticks on the
        // second. The caption names what the next press will do.
        i.tumunuDegistir();
        EXPECT_EQ(Isaretler(g), d.ilkSonra) << d.ad;
        EXPECT_EQ(i.dugmeYazisi(), d.ilkYazi) << d.ad;
        i.tumunuDegistir();
        EXPECT_EQ(Isaretler(g), d.ikinciSonra) << d.ad;
        EXPECT_EQ(i.dugmeYazisi(), d.ikinciYazi) << d.ad;
    }
}

TEST(IsaretIzgarasiTest, RefillTicksEveryRowAndKeepsTheCaption)
{
    grid::Grid g;
    IsaretIzgarasi i(g, {});
    Doldur(i, 2);
    i.tumunuDegistir();
    // Empties the grid directly, not through the IsaretIzgarasi, so the caption left by the
    // earlier press stays although the new rows come in ticked.
    g.setMaxRows(0);
    Doldur(i, 3);
    EXPECT_EQ(Isaretler(g), (QStringList{"1", "1", "1"}));
    EXPECT_EQ(i.dugmeYazisi(), QStringLiteral("Tüm Öğrenciler İş&aretli  "));
}

TEST(IsaretIzgarasiTest, RowClickTogglesPerScreenAndTheHeaderNever)
{
    // The two toggles differ on an empty cell. SifirIseIsaretle ticks "0" and turns the other
    // tested values into "0", so "" becomes "0"; IsaretliIseKaldir unticks "1" and ticks
    // otherwise, so "" becomes "1". Yok leaves the cell alone.
    struct Durum {
        SatirTiklamasi tiklama;
        QString isaretsiz;
        QString once, sonra;
    } durumlar[] = {
        {SatirTiklamasi::SifirIseIsaretle, "0", "0", "1"}, {SatirTiklamasi::SifirIseIsaretle, "0", "1", "0"},
        {SatirTiklamasi::SifirIseIsaretle, "0", "", "0"},  {SatirTiklamasi::IsaretliIseKaldir, "0", "", "1"},
        {SatirTiklamasi::IsaretliIseKaldir, "", "1", ""},  {SatirTiklamasi::Yok, "0", "1", "1"},
    };
    for (const Durum& d : durumlar) {
        grid::Grid g;
        IsaretAyarlari a;
        a.satirTiklamasi = d.tiklama;
        a.isaretsizDeger = d.isaretsiz;
        IsaretIzgarasi i(g, a);
        Doldur(i, 1);
        // Replaces the tick that satirEkle wrote with the state the case starts from.
        g.setText(1, 1, d.once);
        i.satirTiklandi(0);
        EXPECT_EQ(g.text(1, 1), d.once);
        i.satirTiklandi(1);
        EXPECT_EQ(g.text(1, 1), d.sonra) << int(d.tiklama) << " " << qPrintable(d.once);
        i.satirTiklandi(2);  // below the last row: nothing
        // A click below the data must not make the grid grow.
        EXPECT_EQ(g.maxRows(), 1);
    }
}

TEST(IsaretIzgarasiTest, SortIsAscendingOrAlternatesOverColumns)
{
    auto sutun = [](const grid::Grid& g, int c) {
        QStringList out;
        for (int r = 1; r <= g.maxRows(); ++r)
            out << g.text(r, c);
        return out;
    };
    for (SiralamaTuru tur : {SiralamaTuru::Artan, SiralamaTuru::Degisen}) {
        grid::Grid g;
        g.setMaxCols(3);
        // Compared as text, the numbers would come out as 100, 20, 9; the Integer kind makes the
        // difference visible.
        g.setKind(-1, 2, grid::CellKind::Integer);
        IsaretAyarlari a;
        a.siralama = tur;
        IsaretIzgarasi i(g, a);
        i.satirEkle({"9", "Şule"});
        i.satirEkle({"100", "Can"});
        i.satirEkle({"20", "Çiğdem"});
        i.sirala(2);
        EXPECT_EQ(sutun(g, 2), (QStringList{"9", "20", "100"}));  // as numbers
        // Degisen alternates per request, not per column: column 3 has not been sorted before, yet
        // it comes out descending because column 2 took the ascending turn.
        i.sirala(3);
        if (tur == SiralamaTuru::Artan) {
            EXPECT_EQ(sutun(g, 3), (QStringList{"Can", "Çiğdem", "Şule"}));  // Turkish order
        } else {
            EXPECT_EQ(sutun(g, 3), (QStringList{"Şule", "Çiğdem", "Can"}));  // second request: descending
        }
    }
}

TEST(SonrakiIsaretliSatirTest, WalkReturnsTickedRowsInGridOrderThenEnds)
{
    struct Durum {
        QStringList isaretler;
        QList<int> satirlar;
    } durumlar[] = {
        {{"1", "0", "", "1", "x", "1"}, {1, 4, 6}},
        {{"0", "0"}, {}},
        {{}, {}},
        {{" 1", "1 ", "1"}, {3}},  // only the text "1" counts
    };
    for (const Durum& d : durumlar) {
        grid::Grid g;
        g.setMaxCols(2);
        g.setMaxRows(int(d.isaretler.size()));
        for (int r = 1; r <= d.isaretler.size(); ++r)
            g.setText(r, 1, d.isaretler.at(r - 1));
        QList<int> bulunan;
        // The walk keeps its position in this counter, which each call moves on, so the caller
        // must hold it between calls and start it at 0.
        int sayac = 0;
        // Row 0 is the header and can't be a result, which lets 0 mean the end. For "1", "0", "",
        // "1", "x", "1" the calls return 1, 4, 6 and then 0.
        for (int r; (r = SonrakiIsaretliSatir(g, sayac)) != 0;)
            bulunan << r;
        EXPECT_EQ(bulunan, d.satirlar) << qPrintable(d.isaretler.join(','));
        EXPECT_EQ(SonrakiIsaretliSatir(g, sayac), 0);  // stays at the end
        sayac = 0;                                      // a new run starts at row 1
        // The default of value() covers the cases without a ticked row, where the new run must
        // return 0 at once.
        EXPECT_EQ(SonrakiIsaretliSatir(g, sayac), d.satirlar.value(0, 0));
    }
}

}  // namespace
