/*
 * Checks how the input of the count is read from the database: for each requested student, the
 * absences carried over and either the morning or the noon string. The tests fill the year file
 * and the archive with different students, so a value shows which file it came from. The result of
 * ToplamVerileriniOku then goes through DevamsizliklariSay, and finally the row counts prove that
 * reading left both files as they were.
 */
#include "attendance/DevamDeposu.h"
#include "attendance/ToplamDevamsizlik.h"
#include "tests/students/OgrenciFixture.h"

#include <gtest/gtest.h>

using namespace attendance;

namespace {

class ToplamVerileriTest : public studenttest::OgrenciFixture {
protected:
    // Takes the database as a parameter so that the same rows can be put into the year file or the
    // archive. Invalid QVariants are stored as Null.
    void ogrenci(db::Database& v, qint64 no, const QVariant& ozursuz, const QVariant& sabah, const QVariant& oglen)
    {
        v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Soyadi, Ogr_Onceki_Ozursuz) "
                  "VALUES (?, 'Ad', 'Soyad', ?)",
                  {no, db::Value::fromVariant(ozursuz)}, db::FailOnError);
        v.execute("INSERT INTO OgrenciDevamsizlik (D_Ogr_Konaklik_No, D_Sabah, D_Oglen) VALUES (?,?,?)",
                  {no, db::Value::fromVariant(sabah), db::Value::fromVariant(oglen)}, db::FailOnError);
    }
    qint64 satirSayisi(db::Database& v) { return sayi(v, "SELECT Count(*) FROM OgrenciDevamsizlik"); }
};

}  // namespace

TEST_F(ToplamVerileriTest, SecilenDiziVeOncekilerOkunurHicbirSeyYazilmaz)
{
    ogrenci(yil_, 1, 4, QStringLiteral("D"), QVariant());     // Null noon string
    ogrenci(yil_, 2, QVariant(), QStringLiteral("  d"), QStringLiteral("r"));
    // 3 has neither row; 99 is in the archive only.
    ogrenci(arsiv_, 99, 1.5, QStringLiteral("S"), QStringLiteral("s"));

    // One entry comes back per requested number, in the order asked, even for a student without
    // any row; later steps rely on this pairing by position.
    QList<ToplamOgrenci> sabah = ToplamVerileriniOku(yil_, {1, 2, 3, 99}, OkunanGun(false, Gun::Sabah));
    ASSERT_EQ(sabah.size(), 4);
    EXPECT_EQ(sabah.at(0).oncekiOzursuz, 4);
    EXPECT_EQ(sabah.at(0).dizi, "D");
    // A Null carried-over value reads as 0.
    EXPECT_EQ(sabah.at(1).oncekiOzursuz, 0);
    // Leading blanks must survive, since the position of a character is its date: trimming would
    // move this d from slot 3 to slot 1.
    EXPECT_EQ(sabah.at(1).dizi, "  d");
    EXPECT_EQ(sabah.at(2).dizi, "");
    EXPECT_EQ(sabah.at(3).dizi, "");  // not in the year file

    const QList<ToplamOgrenci> oglen = ToplamVerileriniOku(yil_, {1, 2}, OkunanGun(false, Gun::Oglen));
    EXPECT_EQ(oglen.at(0).dizi, "");
    EXPECT_EQ(oglen.at(1).dizi, "r");
    // Whole-day mode reads the morning string whatever was chosen.
    EXPECT_EQ(ToplamVerileriniOku(yil_, {2}, OkunanGun(true, Gun::Oglen)).at(0).dizi, "  d");

    // Archive mode reads the archive.
    arsivModu(true);
    db::Database dosya = DevamDeposu::ArsivModuDosyasi();
    // Student 1 exists only in the year file, so an empty string here shows that nothing is
    // fetched from there.
    const QList<ToplamOgrenci> arsiv = ToplamVerileriniOku(dosya, {99, 1}, Gun::Oglen);
    EXPECT_EQ(arsiv.at(0).dizi, "s");
    EXPECT_EQ(arsiv.at(0).oncekiOzursuz, 1.5);
    EXPECT_EQ(arsiv.at(1).dizi, "");
    const Sayim s = DevamsizliklariSay(arsiv, 1, 400, QStringLiteral("2026-2027"));
    // The s in slot 1 adds 0.5 to column 12, and the carried-over 1.5 appears in column 4; the
    // indexes are one lower than the column numbers.
    EXPECT_EQ(s.liste.at(0).at(11), "0.5");
    EXPECT_EQ(s.liste.at(0).at(3), "1.5");

    // Reading creates no row in either file.
    EXPECT_EQ(satirSayisi(yil_), 2);
    EXPECT_EQ(satirSayisi(arsiv_), 1);
}
