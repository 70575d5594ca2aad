/*
 * Checks that a control's value keeps text, position and item number of its selection together,
 * that comparing two values ignores the offered items, and that the fixture's two files are
 * separate databases.
 */
#include "students/OgrenciKaydi.h"
#include "tests/students/OgrenciFixture.h"

#include <gtest/gtest.h>

using namespace students;

TEST(OgrenciKaydi, SecimMetniVeOgeNumarasiBirlikteGider)
{
    KontrolDegeri bolum;
    bolum.ogeEkle(QString());
    bolum.ogeEkle(QStringLiteral("Bilişim"), 3);
    bolum.ogeEkle(QStringLiteral("Elektrik"), 7);
    ASSERT_EQ(bolum.ogeNolari.size(), 3);
    // Positions count from 0, so 2 is the third item, with number 7.
    bolum.sec(2);
    EXPECT_EQ(bolum.metin, QStringLiteral("Elektrik"));
    EXPECT_EQ(bolum.seciliOgeNo(), 7);
    bolum.sec(5);  // no such item: no selection
    EXPECT_EQ(bolum.konum, -1);
    EXPECT_EQ(bolum.metin, QString());
    EXPECT_EQ(bolum.seciliOgeNo(), 0);
}

TEST(OgrenciKaydi, AyniDegerSunulanOgelereBakmaz)
{
    KontrolDegeri a, b;
    a.ogeEkle(QStringLiteral("1"));
    a.ogeEkle(QStringLiteral("2"));
    b.ogeEkle(QStringLiteral("2"));
    a.sec(1);
    b.sec(0);
    EXPECT_FALSE(AyniDeger(a, b));  // same text, another position
    b.ogeEkle(QStringLiteral("9"));
    b.ogeler = {QStringLiteral("0"), QStringLiteral("2")};
    // Both values now hold "2" at position 1, although their first items differ ("1" and "0").
    b.sec(1);
    EXPECT_TRUE(AyniDeger(a, b));
}

namespace studenttest {
TEST_F(OgrenciFixture, IkiDosyaSemadanYapilir)
{
    EXPECT_TRUE(yil_.path().endsWith(QStringLiteral("KONAKLIK.MDB")));
    EXPECT_TRUE(arsiv_.path().endsWith(QStringLiteral("ARSIV.MDB")));
    // The row goes into the archive; a count of 0 in the year file proves the separation.
    okul(arsiv_, 5, QStringLiteral("Atatürk Lisesi"));
    EXPECT_EQ(sayi(arsiv_, QStringLiteral("SELECT COUNT(*) FROM Okul")), 1);
    EXPECT_EQ(sayi(yil_, QStringLiteral("SELECT COUNT(*) FROM Okul")), 0);
}
}  // namespace studenttest
