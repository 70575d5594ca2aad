// The meal-ticket screen: students of a number range, every member of staff
// whatever the range, the order options, and the tick button's two
// captions. With KONAKLIK_DOCUMENTS_SHOTS set the screen is saved there.

#include "documents/ui/Frm_YemekFisi.h"
#include "platform/grid/Grid.h"
#include "platform/sys/Clock.h"
#include "tests/documents/BelgeFixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using namespace documents;

// Puts two staff rows beside the sample dormitory and fixes the day in March 2027, from which the
// month box takes its opening text. The clock object must stay above its guard, which receives it
// on construction.
class YemekFisiEkrani : public documentstest::BelgeFixture {
protected:
    void SetUp() override
    {
        BelgeFixture::SetUp();
        core::oturum().adTablolariniDoldur();
        ornekYurt(yil_);
        // Number order would put 7001 first, surname order puts 7002 first (Ak before Yücel), so
        // the first row tells which option was applied.
        yil_.execute("INSERT INTO Gorevli (G_Sicil_No, G_Adi, G_Soyadi) VALUES (7002, 'Zehra', 'Ak'), "
                     "(7001, 'Ahmet', 'Yücel')",
                     {}, db::FailOnError);
    }
    sys::FakeClock saat_{QDateTime(QDate(2027, 3, 10), QTime(9, 0))};
    sys::ScopedClock saatKullan_{sys::setClock, saat_};
};

TEST_F(YemekFisiEkrani, StudentsOfTheRangeStaffAllAndTheTickButton)
{
    Frm_YemekFisi f;
    EXPECT_EQ(f.cmb_YIL_AY->currentText(), QStringLiteral("2027/Mart"));
    // The caption names what the next click will do: rows arrive ticked, so it offers to untick.
    EXPECT_EQ(f.Command3->text(), QStringLiteral("Tümü İş&aretsiz"));
    grid::Grid& g = f.izgara();
    EXPECT_EQ(g.maxRows(), 0);

    // With just the start number filled in, one student is listed, not all from 103 upwards.
    f.w_baslangic->setText(QStringLiteral("103"));
    QTest::mouseClick(f.Cmd_Goster, Qt::LeftButton);
    ASSERT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.text(1, 3), QStringLiteral("Ali Dağ"));

    f.OPT_OGRENCI_GOREVLI[1]->setChecked(true);
    EXPECT_FALSE(f.Cmd_Bas_Goster->isEnabled());
    f.opSoyad->setChecked(true);
    QTest::mouseClick(f.Cmd_Goster, Qt::LeftButton);
    // The start box still holds 103, yet both staff rows appear.
    ASSERT_EQ(g.maxRows(), 2);  // the range is not used
    EXPECT_EQ(g.text(1, 3), QStringLiteral("Zehra Ak"));
    EXPECT_EQ(g.text(2, 2), QStringLiteral("7001"));
    EXPECT_EQ(g.text(2, 1), QStringLiteral("1"));

    // The loaded rows hold "1", so the first click clears them and the second sets them again.
    QTest::mouseClick(f.Command3, Qt::LeftButton);
    EXPECT_EQ(g.text(1, 1), QStringLiteral("0"));
    EXPECT_EQ(f.Command3->text(), QStringLiteral("Tümü İş&aretli"));
    QTest::mouseClick(f.Command3, Qt::LeftButton);
    EXPECT_EQ(g.text(2, 1), QStringLiteral("1"));

    f.OPT_OGRENCI_GOREVLI[0]->setChecked(true);
    // An empty start box lifts the limit; otherwise 103 would still narrow the students to one
    // row.
    f.w_baslangic->clear();
    f.opNumara->setChecked(true);
    QTest::mouseClick(f.Cmd_Goster, Qt::LeftButton);
    EXPECT_EQ(g.maxRows(), 8);
    // Numbers sort by value: as text, "103" would come before "90".
    EXPECT_EQ(g.text(1, 2), QStringLiteral("90"));

    f.show();
    // Lets pending show and layout events run before the grab. The picture is checked in every run
    // and saved only when the variable is set.
    QCoreApplication::processEvents();
    const QImage img = f.grab().toImage();
    EXPECT_FALSE(img.isNull());
    if (qEnvironmentVariableIsSet("KONAKLIK_DOCUMENTS_SHOTS"))
        img.save(qEnvironmentVariable("KONAKLIK_DOCUMENTS_SHOTS") + QStringLiteral("/Frm_YemekFisi.png"));
}

}  // namespace
