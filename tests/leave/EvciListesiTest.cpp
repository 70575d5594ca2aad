/*
 * Fills small in-memory grids and checks what the home-leave list code makes of them: class counts
 * for the cover page, and the numbers of the rows that print. The default start of the leave and
 * the wording of headings and totals are checked by direct calls that need no grid. doldur is the
 * shared way in for the grid tests, turning (tick, class) pairs into rows. Table-driven tests
 * stream a name or date, so a failure tells which case broke.
 */
#include "leave/EvciListesi.h"

#include "platform/grid/Grid.h"

#include <gtest/gtest.h>

using namespace leave;

namespace {

// Rows of (tick, class) in grid order.
void doldur(grid::Grid& g, const QList<std::pair<const char*, const char*>>& satirlar)
{
    g.setMaxCols(evciliste::KolonSayisi);
    g.setMaxRows(int(satirlar.size()));
    // Grid rows count from 1 and the list from 0, so row r takes satirlar[r - 1]; the first row
    // gets boarding number 101.
    for (int r = 1; r <= satirlar.size(); ++r) {
        g.setText(r, evciliste::Sec, QString::fromUtf8(satirlar[r - 1].first));
        g.setText(r, evciliste::KonaklikNo, QString::number(100 + r));
        g.setText(r, evciliste::Sinif, QString::fromUtf8(satirlar[r - 1].second));
    }
}

TEST(EvciListesi, KapakTablosuSinifKosularindan)
{
    const struct {
        const char* ad;
        QList<std::pair<const char*, const char*>> satirlar;
        QList<KapakSatiri> beklenen;
    } vakalar[] = {
        {"bos izgara", {}, {}},
        {"tek sinif hepsi isaretli", {{"1", "9-A"}, {"1", "9-A"}}, {{"9-A", 2, 0}}},
        {"sinif basina bir satir",
         {{"1", "9-A"}, {"0", "9-A"}, {"1", "10-B"}, {"", "10-B"}, {"0", "11-C"}},
         {{"9-A", 1, 1}, {"10-B", 1, 1}, {"11-C", 0, 1}}},
        // Sorted on another column: the same class in two runs gives two rows.
        {"kesik kosular", {{"1", "9-A"}, {"1", "10-B"}, {"0", "9-A"}}, {{"9-A", 1, 0}, {"10-B", 1, 0}, {"9-A", 0, 1}}},
        // An empty class is a class of its own; only an exact "1" is ticked.
        {"bos sinif ve tik", {{"1", ""}, {" 1", ""}, {"true", "9-A"}}, {{"", 1, 1}, {"9-A", 0, 1}}},
    };
    for (const auto& v : vakalar) {
        grid::Grid g;
        doldur(g, v.satirlar);
        // A KapakSatiri reads class, ticked, unticked. The pairs ("1", "10-B") and ("", "10-B")
        // give {"10-B", 1, 1}: an empty tick counts as unticked, and rows come in the grid's
        // order.
        EXPECT_EQ(KapakListesiHazirla(g), v.beklenen) << v.ad;
    }
}

TEST(EvciListesi, YalnizcaIsaretliSatirlarBasilir)
{
    grid::Grid g;
    doldur(g, {{"1", "9-A"}, {"0", "9-A"}, {"1", "9-A"}, {"", "9-B"}, {"1", "9-B"}});
    EXPECT_EQ(EvciListesiSatirlari(g), (QList<int>{1, 3, 5}));
}

TEST(EvciListesi, VarsayilanIzinCumaBaslar)
{
    // 2026-12-07 is a Monday.
    const struct {
        QDate bugun, cuma;
    } vakalar[] = {
        {QDate(2026, 12, 6), QDate(2026, 12, 11)},   // Sunday +5
        {QDate(2026, 12, 7), QDate(2026, 12, 11)},   // Monday +4
        {QDate(2026, 12, 8), QDate(2026, 12, 11)},   // Tuesday +3
        {QDate(2026, 12, 9), QDate(2026, 12, 11)},   // Wednesday +2
        {QDate(2026, 12, 10), QDate(2026, 12, 11)},  // Thursday +1
        {QDate(2026, 12, 11), QDate(2026, 12, 11)},  // Friday: today
        {QDate(2026, 12, 12), QDate(2026, 12, 18)},  // Saturday: next week's Friday
    };
    for (const auto& v : vakalar) {
        EXPECT_EQ(EvciListesiIzinBaslangici(v.bugun), v.cuma) << qPrintable(v.bugun.toString(Qt::ISODate));
        // The default leave must end on a Sunday whatever day it is worked out, which ties
        // kEvciIzinGunu to the Friday start: 11 December plus two days is Sunday the 13th.
        EXPECT_EQ(EvciListesiIzinBaslangici(v.bugun).addDays(kEvciIzinGunu).dayOfWeek(), Qt::Sunday);
    }
}

TEST(EvciListesi, BaslikVeToplamSecenegeGore)
{
    EXPECT_EQ(EvciListesiBasligi(false), QString::fromUtf8("EVCİ ÖĞRENCİLER LİSTESİ"));
    EXPECT_EQ(EvciListesiBasligi(true), QString::fromUtf8(" KONAKLIKTA KALAN EVCİ ÖĞRENCİ LİSTESİ"));
    EXPECT_EQ(EvciListesiToplamYazisi(false), QString::fromUtf8("Toplam İzine Giden Öğrenci Sayısı :"));
    EXPECT_EQ(EvciListesiToplamYazisi(true), QString::fromUtf8("Toplam Konaklıkta Kalan Öğrenci Sayısı :"));
    // A zero count prints as an empty cell, not as "0".
    EXPECT_EQ(KapakSayisi(0), "");
    EXPECT_EQ(KapakSayisi(12), "12");
}

}  // namespace
