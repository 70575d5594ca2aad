#include "duty/NobetYerleri.h"
#include "tests/duty/NobetFixture.h"

namespace dutytest {
namespace {

class NobetYerleriTest : public NobetFixture {};

TEST_F(NobetYerleriTest, FixtureRowsLandInTheYearFileOnly)
{
    gorevYeri(yil_, 1, "Giriş Kapısı", "A", "1", "101");
    nobetZaman(yil_, 3, "08-12", 1);
    gorevli(yil_, 7, "Ayşe", "Kaya", "Öğretmen", 1);
    nobet(yil_, QDate(2026, 10, 5), "G", 3, 7, 1, 4);
    EXPECT_EQ(sayi(yil_, "SELECT COUNT(*) FROM Nobet WHERE GR_Tarih = ? AND GR_No = 7", {QDate(2026, 10, 5)}), 1);
    EXPECT_EQ(sayi(arsiv_, "SELECT COUNT(*) FROM Nobet"), 0);
}

TEST_F(NobetYerleriTest, RefreshNumberKeepsWhatWasSet)
{
    duty::NobetYenileDurumunuAyarla(1);
    EXPECT_EQ(duty::NobetYenileDurumu(), 1);
    duty::NobetYenileDurumunuAyarla(2);
    EXPECT_EQ(duty::NobetYenileDurumu(), 2);
}

}  // namespace
}  // namespace dutytest
