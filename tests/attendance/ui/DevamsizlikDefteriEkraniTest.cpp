// The monthly attendance list screen: filters and order of the listing, the
// placement columns with a page per room, ticks, the half-month choice, the
// archive mode's file, and the layout it opens over the ticked rows.

#include "attendance/ui/Frm_Devamsizlik_Defteri.h"
#include "core/Oturum.h"
#include "platform/grid/Grid.h"
#include "tests/students/OgrenciFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using namespace attendance;

class DevamsizlikDefteriEkrani : public studenttest::OgrenciFixture {
protected:
    void ogrenci(db::Database& v, qint64 no, const QString& sinif, const QStringList& yer, const QString& soyad)
    {
        v.execute("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif) "
                  "VALUES (?,?,?,?,?)",
                  {no, no + 100, QStringLiteral("Ad%1").arg(no), soyad, sinif}, db::FailOnError);
        v.execute("INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Bina_No, A_Ogr_Kat_No, A_Ogr_Oda_No) "
                  "VALUES (?,?,?,?)",
                  {no, yer.value(0), yer.value(1), yer.value(2)}, db::FailOnError);
    }
    QStringList kolon(const grid::Grid& g, int c)
    {
        QStringList l;
        for (int r = 1; r <= g.maxRows(); ++r) l << g.text(r, c);
        return l;
    }
};

TEST_F(DevamsizlikDefteriEkrani, ListsFiltersOrdersAndPlacesThenPrintsTheTicked)
{
    ogrenci(yil_, 3, "9-A", {"A", "1", "102"}, "Can");
    ogrenci(yil_, 1, "9-A", {"A", "1", "101"}, "Zeki");
    ogrenci(yil_, 2, "10-B", {"A", "1", "101"}, "Ak");
    Frm_Devamsizlik_Defteri f;
    EXPECT_EQ(f.objectName(), "Frm_Devamsızlık_Defteri");
    EXPECT_EQ(f.windowTitle(), "Aylık Devamsızlık Listesi");
    EXPECT_EQ(f.sinif()->count(), 3);  // a blank first, then the two classes
    f.ogrencileri_yukle();
    grid::Grid& g = f.izgara();
    EXPECT_EQ(kolon(g, 2), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(kolon(g, 1), (QStringList{"1", "1", "1"}));
    EXPECT_EQ(kolon(g, 3), (QStringList{"0101", "0102", "0103"}));
    EXPECT_EQ(kolon(g, 6), (QStringList{"", "", ""}));
    // Class filter; then the page per room orders by placement and fills
    // the placement columns.
    f.sinif()->setCurrentText("9-A");
    f.ogrencileri_yukle();
    EXPECT_EQ(kolon(g, 2), (QStringList{"1", "3"}));
    f.sinif()->setCurrentIndex(0);
    f.sayfaBasi()->click();
    EXPECT_EQ(kolon(g, 2), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(kolon(g, 6), (QStringList{"A1101", "A1101", "A1102"}));
    EXPECT_EQ(kolon(g, 9), (QStringList{"101", "101", "102"}));
    if (qEnvironmentVariableIsSet("KONAKLIK_ATTENDANCE_PNG"))
        f.grab().save(qEnvironmentVariable("KONAKLIK_ATTENDANCE_PNG") + "/Frm_Devamsizlik_Defteri.png");
    // The number range: the lowest number copies into the highest.
    f.sayfaBasi()->click();
    f.baslangic()->setText("2");
    EXPECT_EQ(f.bitis()->text(), "2");
    f.bitis()->setText("3");
    f.ogrencileri_yukle();
    EXPECT_EQ(kolon(g, 2), (QStringList{"2", "3"}));
    // A click on a row flips its tick; the layout prints the ticked one.
    g.click(4, 1);
    EXPECT_EQ(kolon(g, 1), (QStringList{"0", "1"}));
    f.ay()->setCurrentIndex(6);
    auto r = f.RaporHazirla();
    ASSERT_TRUE(r);
    r->run();
    ASSERT_EQ(r->pages().count(), 1) << qPrintable(r->lastError());
    EXPECT_TRUE(f.IlkOnBesGun);
}

TEST_F(DevamsizlikDefteriEkrani, ArchiveModeListsTheArchiveAndHalfMonthShowsItsChoice)
{
    ogrenci(yil_, 1, "9-A", {"A", "1", "101"}, "Yil");
    ogrenci(arsiv_, 7, "11-C", {"B", "2", "201"}, "Arsiv");
    arsivModu(true);
    core::oturum().TamGun = false;
    {
        Frm_Devamsizlik_Defteri f;
        EXPECT_FALSE(f.yariAy()->isHidden());
        f.ogrencileri_yukle();
        EXPECT_EQ(kolon(f.izgara(), 2), QStringList{"7"});
        f.digerGunler()->setChecked(true);
        auto r = f.RaporHazirla();
        ASSERT_TRUE(r);
        EXPECT_FALSE(f.IlkOnBesGun);
    }
    arsivModu(false);
    core::oturum().TamGun = true;
    Frm_Devamsizlik_Defteri f;
    EXPECT_TRUE(f.yariAy()->isHidden());
    EXPECT_FALSE(f.RaporHazirla());  // empty grid: nothing opens
    EXPECT_TRUE(f.IlkOnBesGun);
}

}  // namespace
