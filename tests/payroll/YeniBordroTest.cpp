// The new-regulation payroll's arithmetic: rows from the six expenses at
// the two rates (skipped at a total of 0, empty cells for amounts of 0 or
// less), a rate change recomputing the rows, the totals row over the ticked
// rows, the two sentences, and Bordro.Ini's eight keys.

#include "payroll/YeniBordro.h"

#include "core/Degerler.h"
#include "payroll/BordroAyarlari.h"
#include "platform/grid/Grid.h"
#include "platform/ini/IniFile.h"
#include "tests/documents/BelgeFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace payroll;

// Reads a cell as a number. An empty cell comes out as 0 here, so tests that care about the
// difference also check isEmpty() on the cell itself.
double v(const grid::Grid& g, int r, int k) { return core::N_TVAL(g.value(r, k)); }

TEST(YeniBordroTest, RowsFromExpensesAtTheTwoRates)
{
    // One case of the table. Where eklenir is false the five amounts after it are never compared,
    // because the loop moves on once the row count is checked.
    struct Durum {
        const char* ad;
        std::array<double, 6> giderler;
        const char *damga, *diger;
        bool eklenir;
        double tahakkuk, damgaT, digerT, kesinti, odenecek;  // 0: the cell stays empty
    } durumlar[] = {
        {"a gross of 150", {150, 0, 0, 0, 0, 0}, "0.006", "0.001", true, 150, 0.9, 0.15, 1.05, 148.95},
        {"scholarship only", {0, 0, 200, 0, 0, 0}, "0.006", "0.001", true, 200, 1.2, 0.2, 1.4, 198.6},
        {"other deductions left empty", {100, 50, 0, 0, 0, 0}, "0.006", "_.___", true, 150, 0.9, 0, 0.9, 149.1},
        {"both rates empty", {100, 0, 0, 0, 0, 0}, "", "", true, 100, 0, 0, 0, 100},
        {"half a kuruş rounds away from zero", {0, 0, 0, 0, 0, 125}, "0.006", "0.001", true, 125, 0.75, 0.13, 0.88,
         124.12},
        {"deductions eat the gross", {100, 0, 0, 0, 0, 0}, "0.6", "0.4", true, 100, 60, 40, 100, 0},
        {"every expense 0", {0, 0, 0, 0, 0, 0}, "0.006", "0.001", false, 0, 0, 0, 0, 0},
        {"a refund leaves the total at 0", {50, 0, 0, 0, 0, -50}, "0.006", "0.001", false, 0, 0, 0, 0, 0},
    };
    for (const Durum& d : durumlar) {
        grid::Grid g;
        YeniBordroIzgarasiKur(g);
        // The blanks around name, surname and class are deliberate: the texts expected below have
        // none at the edges and exactly one between name and surname.
        GiderKaydi k{"120", " Ayşe ", " Yılmaz ", " 9-A ", d.giderler};
        ASSERT_EQ(YeniSatirEkle(g, k, d.damga, d.diger), d.eklenir) << d.ad;
        // A refused row must leave the grid with no rows at all, so there are no cells to look at.
        if (!d.eklenir) {
            EXPECT_EQ(g.maxRows(), 0) << d.ad;
            continue;
        }
        // A new row starts ticked, so it counts in the totals until someone unticks it.
        EXPECT_EQ(g.text(1, kYSec), "1");
        EXPECT_EQ(g.text(1, kYAdiSoyadi), "Ayşe Yılmaz");
        EXPECT_EQ(g.text(1, kYSinif), "9-A");
        EXPECT_EQ(g.text(1, kYSoyadi), "Yılmaz");
        // Counting up from kYHarclik relies on the six expense columns standing side by side in
        // the order of giderler.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(g.value(1, kYHarclik + i).isEmpty(), d.giderler[size_t(i)] <= 0) << d.ad << " column " << 4 + i;
        // Deductions are summed after rounding: 125 at 0.001 gives 0.125, stored as 0.13; with
        // 0.75 that makes 0.88, and 125 - 0.88 leaves 124.12.
        const std::pair<int, double> beklenen[] = {{kYTahakkuk, d.tahakkuk},
                                                   {kYDamga, d.damgaT},
                                                   {kYDigerKesinti, d.digerT},
                                                   {kYKesintiler, d.kesinti},
                                                   {kYOdenecek, d.odenecek}};
        for (const auto& [kolon, tutar] : beklenen) {
            // Emptiness is checked apart from the amount, since v() gives 0 for an empty cell too.
            // With rates 0.6 and 0.4 the deductions equal the gross of 100, so the payable cell is
            // empty although the row was added.
            EXPECT_EQ(g.value(1, kolon).isEmpty(), tutar == 0) << d.ad << " column " << kolon;
            EXPECT_DOUBLE_EQ(v(g, 1, kolon), tutar) << d.ad << " column " << kolon;
        }
    }
}

TEST(YeniBordroTest, RateChangeRecomputesAndTotalsFollowTheTicks)
{
    grid::Grid g, t;
    YeniBordroIzgarasiKur(g);
    ToplamIzgarasiKur(t);
    YeniSatirEkle(g, {"1", "A", "B", "9-A", {150, 0, 0, 0, 0, 0}}, "0.006", "0.001");
    // The extra 0.5 brings the total to 100.5, which at the later rate of 0.010 lands on half a
    // kuruş.
    YeniSatirEkle(g, {"2", "C", "D", "9-A", {0, 100, 0, 0, 0, 0.5}}, "0.006", "0.001");
    YeniSatirEkle(g, {"3", "E", "F", "9-B", {1000, 0, 0, 0, 0, 0}}, "0.006", "0.001");

    // The empty second rate must clear the cells filled at 0.001, not leave the old amounts. Row 3
    // then loses only 1000 x 0.010 = 10.
    YeniOranUygula(g, "0.010", "");
    EXPECT_DOUBLE_EQ(v(g, 1, kYDamga), 1.5);
    EXPECT_EQ(g.value(1, kYDigerKesinti), "");
    EXPECT_DOUBLE_EQ(v(g, 2, kYTahakkuk), 100.5);
    EXPECT_DOUBLE_EQ(v(g, 2, kYDamga), 1.01);  // 1.005 rounds away from zero
    EXPECT_DOUBLE_EQ(v(g, 3, kYOdenecek), 990);

    // Unticking alone is not expected to move the totals; ToplamlariHesapla has to run afterwards.
    // Row 3 drops out, so the accrual is 150 + 100.5 = 250.5.
    g.setText(3, kYSec, "0");
    ToplamlariHesapla(g, t);
    EXPECT_DOUBLE_EQ(v(t, 1, kYHarclik), 150);
    EXPECT_DOUBLE_EQ(v(t, 1, kYOgrenimHarci), 100);
    EXPECT_DOUBLE_EQ(v(t, 1, kYTahakkuk), 250.5);
    EXPECT_DOUBLE_EQ(v(t, 1, kYDamga), 2.51);
    EXPECT_DOUBLE_EQ(v(t, 1, kYDigerKesinti), 0);
    EXPECT_DOUBLE_EQ(v(t, 1, kYOdenecek), 247.99);
    // The totals are the sums of the rounded cells.
    EXPECT_DOUBLE_EQ(v(t, 1, kYOdenecek), v(g, 1, kYOdenecek) + v(g, 2, kYOdenecek));
}

TEST(YeniBordroTest, SentencesKeepTheirBlanks)
{
    // 1234.5 checks the thousands dot, the decimal comma and the padding to two decimals. The
    // doubled blanks around the inserted values are part of the expected text.
    EXPECT_EQ(TahakkukCumlesi("Cumhuriyet Anadolu Lisesi", "Kasım", 3, 1234.5),
              "Cumhuriyet Anadolu Lisesi  yatılı  Kasım  ayı  3 adet öğrenci gideri olarak  1.234,50 TL  tahakkuk "
              "etmiştir. Söz konusu giderin mutemet");
    // Unlike a grid cell, a zero amount is written out in the sentence, as 0,00.
    EXPECT_EQ(TahakkukCumlesi("Okul", "Ekim", 0, 0),
              "Okul  yatılı  Ekim  ayı  0 adet öğrenci gideri olarak  0,00 TL  tahakkuk etmiştir. Söz konusu giderin "
              "mutemet");
    EXPECT_EQ(OdemeCumlesi("Ali Veli"), "Ali Veli  tarafından " + QString(33, '.') + "   bankası  " + QString(37, '.') +
                                            "   Şubesi nezdindeki  " + QString(41, '.') +
                                            "   numaralı hesaba ödenmesi gerekir ");
}

class YeniBordroAyarTest : public documentstest::BelgeFixture {};

TEST_F(YeniBordroAyarTest, EightKeysWithDefaultsAndEmptiedRates)
{
    // This read must come before the first write, while the two rates can only come from the
    // defaults.
    const YeniBordroBilgileri ilk = YeniBordroBilgiOku();
    EXPECT_EQ(ilk.damga, "0.006");
    EXPECT_EQ(ilk.digerKesintiler, "0.001");
    EXPECT_TRUE(ilk.mutemet.isEmpty() && ilk.ay.isEmpty());

    // The values are matched to the fields by position and all are texts, so two swapped ones
    // would still compile.
    YeniBordroBilgiYaz({"0.007", "_.___", "Ali Veli", "Mutemet", "Ayşe Demir", "Müdür Yardımcısı", "", "Kasım 2026"});
    // The file is opened directly to see what was stored, without YeniBordroBilgiOku in between.
    ini::IniFile d(BordroIniYolu());
    EXPECT_EQ(d.value(kBordroBolumu, u"Damga"), "0.007");
    EXPECT_EQ(d.value(kBordroBolumu, u"Digerkesintiler"), "");  // emptied: stored empty, never the pattern
    EXPECT_EQ(d.value(kBordroBolumu, u"BirimUnvani"), "Müdür Yardımcısı");
    // The empty box is written as shown: its key is there, empty.
    EXPECT_TRUE(d.contains(kBordroBolumu, u"Tahakkuk"));
    // The fallback text would come back if the key were missing, so an empty result proves the key
    // is stored empty.
    EXPECT_EQ(d.value(kBordroBolumu, u"Tahakkuk", QStringLiteral("<yok>")), "");

    // An erased name is stored empty and does not come back.
    YeniBordroBilgiYaz({"0.007", "0.002", "", "", "", "", "", ""});
    // Reading after the second write shows that the earlier name and month are gone and that the
    // emptied rate takes a new value.
    const YeniBordroBilgileri b = YeniBordroBilgiOku();
    EXPECT_EQ(b.digerKesintiler, "0.002");
    EXPECT_EQ(b.mutemet, "");
    EXPECT_EQ(b.birim, "");
    EXPECT_EQ(b.tahakkuk, "");
    EXPECT_EQ(b.ay, "");
    ini::IniFile e(BordroIniYolu());
    // The keys are asked for by name because YeniBordroBilgiOku also gave empty texts before
    // anything was written, so its result cannot tell an empty key from an absent one.
    for (const char16_t* anahtar : {u"Mutemet", u"MutemetUnvani", u"Birim", u"BirimUnvani", u"Tahakkuk", u"Ay"})
        EXPECT_TRUE(e.contains(kBordroBolumu, QStringView(anahtar))) << QString::fromUtf16(anahtar).toStdString();
}

}  // namespace
