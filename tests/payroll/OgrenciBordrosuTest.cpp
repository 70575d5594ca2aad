// The aid payroll's arithmetic as tables: row amounts at a rate (rounded
// when computed), edits and rate changes, pages of 26 ticked rows, page and
// running totals over the ticked rows, and the closing sentence.

#include "payroll/OgrenciBordrosu.h"

#include "core/Degerler.h"
#include "core/Para.h"
#include "payroll/YeniBordro.h"
#include "platform/grid/Grid.h"

#include <gtest/gtest.h>

namespace {

using namespace payroll;

// brut and oran go in, damga and net are what TutarHesapla must return. The cases below are filled
// by position, so the order of the fields matters.
struct TutarDurumu {
    double brut, oran, damga, net;
};

class TutarTest : public ::testing::TestWithParam<TutarDurumu> {};

TEST_P(TutarTest, DamgaVeNetYuvarlanir)
{
    const TutarDurumu& d = GetParam();
    const SatirTutari t = TutarHesapla(d.brut, d.oran);
    EXPECT_DOUBLE_EQ(t.damga, d.damga);
    EXPECT_DOUBLE_EQ(t.net, d.net);
}

INSTANTIATE_TEST_SUITE_P(Tutarlar, TutarTest,
                         ::testing::Values(TutarDurumu{500, 0.006, 3, 497}, TutarDurumu{1000, 0.006, 6, 994},
                                           TutarDurumu{0, 0.006, 0, 0}, TutarDurumu{500, 0, 0, 500},
                                           // 2.4975 → 2.50 (half away from zero)
                                           TutarDurumu{416.25, 0.006, 2.5, 413.75},
                                           // 0.76 * 0.006 = 0.00456 → 0.00
                                           TutarDurumu{0.76, 0.006, 0, 0.76},
                                           TutarDurumu{1234.56, 0.01, 12.35, 1222.21}));

class BordroIzgarasiTest : public ::testing::Test {
protected:
    void SetUp() override { BordroIzgarasiKur(g); }
    // The number also makes the names, so ekle(120, 500) adds Ad120 Soyad120. With an empty yardim
    // the row gets no amounts, whatever miktar says.
    void ekle(int no, double miktar, const QString& oran = QStringLiteral("0.006"), const QString& yardim = "Harçlık")
    {
        SatirEkle(g, {QString::number(no), QStringLiteral("Ad%1").arg(no), QStringLiteral("Soyad%1").arg(no), yardim,
                      miktar},
                  oran);
    }
    // Reads the stored value as a number, while text() gives the cell as shown, with a decimal
    // comma. Cells that must be empty are checked through text().
    double v(int r, int k) const { return core::N_TVAL(g.value(r, k)); }
    grid::Grid g;
};

TEST_F(BordroIzgarasiTest, SatirlarVeDuzeltmeler)
{
    ekle(120, 500);
    ekle(121, 400, "0.006", "");  // no aid description: no amounts
    ekle(122, 300, "_.___");      // empty rate: no stamp duty, net = gross
    ASSERT_EQ(g.maxRows(), 3);
    EXPECT_EQ(g.text(1, kSec), "1");
    EXPECT_EQ(g.text(1, kAdiSoyadi), "Ad120 Soyad120");
    EXPECT_EQ(g.text(1, kBrut), "500,00");
    EXPECT_EQ(g.text(1, kDamga), "3,00");
    EXPECT_EQ(g.text(1, kEleGecen), "497,00");
    EXPECT_EQ(g.text(1, kSoyadi), "Soyad120");
    for (int k : {kBrut, kDamga, kEleGecen, kAdi, kSoyadi}) EXPECT_EQ(g.text(2, k), "") << k;
    EXPECT_EQ(g.text(3, kDamga), "");
    EXPECT_EQ(g.text(3, kEleGecen), "300,00");

    // The column passed to SatirHesapla tells which cell was edited. A new gross recomputes both
    // duty and net: 1000 × 0.006 = 6, leaving 994.
    g.setDouble(1, kBrut, 1000);
    SatirHesapla(g, 1, kBrut, "0.006");
    EXPECT_DOUBLE_EQ(v(1, kDamga), 6);
    EXPECT_DOUBLE_EQ(v(1, kEleGecen), 994);
    // An edited duty is kept and only the net follows, 1000 - 5 = 995; applying the rate 0.5 would
    // have made the duty 500.
    g.setDouble(1, kDamga, 5);
    SatirHesapla(g, 1, kDamga, "0.5");  // the rate is not read
    EXPECT_DOUBLE_EQ(v(1, kEleGecen), 995);
    // With an empty rate the duty of 5 from the step before is no longer deducted: the gross is
    // held as 1234.57 and the net equals it.
    g.setDouble(1, kBrut, 1234.5678);
    SatirHesapla(g, 1, kBrut, "");
    EXPECT_DOUBLE_EQ(v(1, kBrut), 1234.57);
    EXPECT_EQ(g.text(1, kBrut), "1.234,57");
    EXPECT_DOUBLE_EQ(v(1, kEleGecen), 1234.57);
}

TEST_F(BordroIzgarasiTest, OranDegisinceListelenenSatirlarHesaplanir)
{
    ekle(1, 500);
    ekle(2, 400, "0.006", "");
    ekle(3, 250);
    // Recomputed from each row's gross: 500 × 0.010 = 5 and 250 × 0.010 = 2.50. Row 2 has no gross
    // to start from.
    OranUygula(g, "0.010");
    EXPECT_DOUBLE_EQ(v(1, kDamga), 5);
    EXPECT_DOUBLE_EQ(v(1, kEleGecen), 495);
    EXPECT_DOUBLE_EQ(v(3, kDamga), 2.5);
    EXPECT_EQ(g.text(2, kBrut), "");  // a row without amounts stays so
    // An unfilled rate box empties the duty cell instead of showing 0,00, and the net goes back to
    // the gross.
    OranUygula(g, "_.___");
    EXPECT_EQ(g.text(1, kDamga), "");
    EXPECT_DOUBLE_EQ(v(1, kEleGecen), 500);
}

TEST_F(BordroIzgarasiTest, YirmiAltiIsaretliSatirBirSayfa)
{
    for (int i = 1; i <= 40; ++i) ekle(i, 100);
    // 13 unticked rows among 40: the 27 ticked ones make two pages.
    for (int i = 3; i <= 40; i += 3) g.setText(i, kSec, "0");
    g.setText(3, kSayfa, "7");  // an unticked row keeps its number
    SayfalariNumarala(g);
    QStringList sayfalar;
    int isaretli = 0;
    for (int r = 1; r <= g.maxRows(); ++r)
        if (g.text(r, kSec) == "1") {
            ++isaretli;
            sayfalar << g.text(r, kSayfa);
        }
    ASSERT_EQ(isaretli, 27);
    EXPECT_EQ(sayfalar.count("1"), 26);
    EXPECT_EQ(sayfalar.last(), "2");
    EXPECT_EQ(g.text(3, kSayfa), "7");
    // Row 6 is unticked and had no page number before, so it stays empty: numbering writes to
    // ticked rows only.
    EXPECT_EQ(g.text(6, kSayfa), "");
}

TEST_F(BordroIzgarasiTest, BasilanSatirlarVeToplamlar)
{
    // Row 28 alone has another amount; with row 5 unticked it is the 27th printed row and opens
    // page 2.
    for (int i = 1; i <= 28; ++i) ekle(i, i == 28 ? 416.25 : 100.10);
    g.setText(5, kSec, "0");  // skipped without using a serial number
    SayfalariNumarala(g);
    const QList<BasilanSatir> l = BasilanSatirlar(g);
    ASSERT_EQ(l.size(), 27);
    // Index 4 is grid row 6: the serial number counts printed rows, while the student number comes
    // from the row itself.
    EXPECT_EQ(l[4].sira, 5);
    EXPECT_EQ(l[4].no, "6");
    EXPECT_EQ(l[0].brut, "100,10");
    EXPECT_EQ(l[0].damga, "0,60");  // 0.6006 → 0.60
    EXPECT_EQ(l[0].net, "99,50");
    // Page 1: 26 rows of 100.10 / 0.60 / 99.50.
    EXPECT_DOUBLE_EQ(l[25].sayfaToplami.brut, 2602.6);
    // The sum adds the rounded duties, 26 × 0.60 = 15.60. Adding 0.6006 each time would give 15.62
    // after rounding and disagree with the printed lines.
    EXPECT_DOUBLE_EQ(l[25].sayfaToplami.damga, 15.6);
    EXPECT_DOUBLE_EQ(l[25].genelToplam.net, 2587);
    // Page 2 starts its own sum; the running total goes on.
    EXPECT_EQ(l[26].sayfa, "2");
    EXPECT_DOUBLE_EQ(l[26].sayfaToplami.brut, 416.25);
    EXPECT_DOUBLE_EQ(l[26].sayfaToplami.damga, 2.5);
    EXPECT_DOUBLE_EQ(l[26].genelToplam.brut, 3018.85);
    EXPECT_DOUBLE_EQ(l[26].genelToplam.net, 2587 + 413.75);
    // Sums equal the printed (rounded) amounts: net = gross - stamp duty.
    EXPECT_DOUBLE_EQ(l[26].genelToplam.brut - l[26].genelToplam.damga, l[26].genelToplam.net);
}

TEST(BordroCumleleri, ParaMetniIle)
{
    // The two spaces before "ayına" belong to the expected text, which has to match to the
    // character.
    EXPECT_EQ(BordroCumlesi("Atatürk Lisesi", "Kasım", 1234.5),
              "Atatürk Lisesi konaklığı parasız yatılı öğrencilerin Kasım  ayına ait harçlık tutarı yukarıda "
              "gösterildiği üzere 1.234,50 TL.Dir");
    EXPECT_TRUE(BordroCumlesi("Okul", "Ekim", 0).endsWith(" 0,00 TL.Dir"));
    EXPECT_TRUE(BordroCumlesi("Okul", "Ekim", 1234567).endsWith(" 1.234.567,00 TL.Dir"));
    EXPECT_EQ(MutemetCumlesi("Ali Veli", "14.12.2026"),
              "Bu parayı almaya Ali Veli mutemet tayin edildiği onanır. 14.12.2026");
    EXPECT_EQ(OnayCumlesi("14.12.2026"), "Muvafıktır. 14.12.2026");
}

}  // namespace

// The payroll grids' amount cells show what the printed payroll shows, and
// take an amount typed with a comma or a point before the kuruş.
TEST(BordroParaHucreleri, YazdirilanBicimdeGosterilirVirgulVeNoktaOkunur)
{
    grid::Grid bordro, yeni, toplam;
    BordroIzgarasiKur(bordro);
    YeniBordroIzgarasiKur(yeni);
    ToplamIzgarasiKur(toplam);
    bordro.setMaxRows(1);
    yeni.setMaxRows(1);
    const std::pair<grid::Grid*, int> hucreler[] = {{&bordro, kBrut},   {&bordro, kDamga},   {&bordro, kEleGecen},
                                                    {&yeni, kYHarclik}, {&yeni, kYDamga},    {&yeni, kYOdenecek},
                                                    {&toplam, kYTahakkuk}};
    for (const auto& [g, kolon] : hucreler)
        for (double tutar : {0.0, 0.9, 150.0, 1234.5, 1234567.89, -12.3}) {
            g->setDouble(1, kolon, tutar);
            EXPECT_EQ(g->text(1, kolon), core::ParaMetni(tutar)) << kolon << " " << tutar;
        }
    // -12.3 is the last amount the loop writes, so it is what the cell still holds. The literal
    // also pins the format itself, where the loop only compares with ParaMetni.
    EXPECT_EQ(bordro.text(1, kBrut), "-12,30");

    struct Yazim {
        const char* yazilan;
        const char* deger;  // stored, "." before the decimals
    };
    // A point alone is the decimal mark, but next to a comma it groups thousands, so 1.234,5 is
    // 1234.50. A third decimal is rounded. 12a is refused and leaves the 75.00 entered just before
    // it, so these two entries must stay in this order.
    const Yazim yazimlar[] = {{"150,5", "150.50"},     {"150.5", "150.50"}, {"1.234,5", "1234.50"},
                              {"1234,567", "1234.57"}, {"  75 ", "75.00"},  {"12a", "75.00"}};
    for (const Yazim& y : yazimlar) {
        ASSERT_TRUE(bordro.setActiveCell(1, kBrut));
        ASSERT_TRUE(bordro.beginEdit()) << y.yazilan;
        bordro.setEditText(QString::fromLatin1(y.yazilan));
        bordro.commitEdit();
        EXPECT_EQ(bordro.value(1, kBrut), QString::fromLatin1(y.deger)) << y.yazilan;
    }
    EXPECT_EQ(bordro.text(1, kBrut), "75,00");
}
