/*
 * Takes a year file through damage and repair: it is backed up, loses a table behind the program's
 * back, is reported by the maintenance screen and is restored from the backup. The order matters:
 * the backup has to be made while the file is whole, and the program's own connections are closed
 * before the file is changed from outside.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QHeaderView>
#include <QLayout>
#include <QPushButton>
#include <QTableWidget>
#include <sqlite3.h>

#include "maintenance/Yedekleme.h"
#include "maintenance/ui/BakimEkranlari.h"
#include "maintenance/ui/frmBakim.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/students/OgrenciFixture.h"

namespace {

class frmBakimTest : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        // The file is altered and replaced underneath the program, so no connection from the
        // set-up may stay open.
        yil_.close();
        arsiv_.close();
        core::SabitVeritabaniAc().close();
        db::Engine::closeAll();
    }
    sys::ScriptedPrompter p_;
    // Refers to p_ and so must stay declared after it: it is built second and destroyed first.
    sys::ScopedPrompter ps_{sys::setPrompter, p_};
};

TEST_F(frmBakimTest, DamagedYearFileIsMarkedAndPutBackFromItsBackup)
{
    EXPECT_TRUE(maintenance::Ekranlar().contains(QStringLiteral("frmBakim")));
    maintenance::YedekIstegi istek;
    istek.slot = 2;
    istek.hedefKlasor = maintenance::VarsayilanYedekKlasoru();
    ASSERT_TRUE(maintenance::YedekAl(istek).ok);
    db::Engine::closeAll();

    const QString yol = core::YilDbYolu();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(yol).constData(), &db), SQLITE_OK);
    // The file remains a readable SQLite database that merely lacks a table, so a check of the
    // file format alone would not find the damage.
    ASSERT_EQ(sqlite3_exec(db, "DROP TABLE Oda", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    maintenance::frmBakim f(QStringLiteral("O1"));
    EXPECT_TRUE(f.windowTitle().endsWith(QStringLiteral("Konaklik Programı Database Bakım İşlemi")));
    p_.answerMessage(sys::vbYes);
    f.cmdBak_Click();
    ASSERT_EQ(f.vaSpread1->rowCount(), 2);
    EXPECT_EQ(f.vaSpread1->item(0, 1)->text(), QStringLiteral("STARTUP.MDB"));
    EXPECT_EQ(f.vaSpread1->item(0, 3)->text(), QStringLiteral("1"));
    EXPECT_EQ(f.vaSpread1->item(1, 0)->text(), QStringLiteral("2026-2027"));
    EXPECT_EQ(f.vaSpread1->item(1, 2)->text(), QStringLiteral("1"));
    EXPECT_EQ(f.vaSpread1->item(1, 3)->text(), QStringLiteral("BOZUK"));
    EXPECT_EQ(f.vaSpread1->item(1, 3)->background().color(), QColor(255, 0, 0));
    EXPECT_EQ(p_.last().text, QStringLiteral("2026-2027 Yılına Ait KONAKLIK.MDB Dosyasında Bozukluk Bulunmuştur. Bu "
                                             "Dosyayı Yedeklerden Geriye Yüklemek İstermisiniz ?"));
    // The form is not shown yet, so isVisible would be false in any case; isHidden tells whether
    // the frame itself was hidden.
    ASSERT_FALSE(f.Frame2->isHidden());
    ASSERT_EQ(f.vaSpread2->rowCount(), 1);
    // The 2 after KON is the slot from the request, followed by the year.
    EXPECT_EQ(f.vaSpread2->item(0, 1)->text(), QStringLiteral("KON22026-2027.ZIP"));
    // At the screen's own size, with the backup frame open, every file's
    // row is in sight.
    f.show();
    // Applies the layout at once, so the heights below are final.
    f.layout()->activate();
    const int satirlar = f.vaSpread1->rowCount() * f.vaSpread1->verticalHeader()->defaultSectionSize();
    EXPECT_GE(f.vaSpread1->viewport()->height(), satirlar + f.vaSpread1->verticalHeader()->defaultSectionSize())
        << "room for one more year";
    EXPECT_GE(f.vaSpread2->viewport()->height(), 2 * f.vaSpread2->verticalHeader()->defaultSectionSize());
    f.resize(640, 560);
    // A picture is saved only if this variable names a folder.
    const QString klasor = qEnvironmentVariable("KONAKLIK_MAINTENANCE_SHOTS");
    if (!klasor.isEmpty()) f.grab().save(klasor + QStringLiteral("/frmBakim.png"));

    f.Command2_Click();
    EXPECT_EQ(f.vaSpread1->item(1, 3)->text(), QStringLiteral("Yedekten Yüklendi."));
    EXPECT_TRUE(f.Frame2->isHidden());
    EXPECT_EQ(p_.last().text, QStringLiteral("Bakım işlemi sona ermiştir"));
    EXPECT_EQ(p_.last().title, QStringLiteral("Bakım Bitti"));
    EXPECT_FALSE(f.cmdBak->isEnabled());
    // Opened afresh, so the table is looked up in the restored file and not inferred from the
    // grid's text.
    db::Database v = core::YilVeritabaniAc(QString());
    EXPECT_TRUE(v.tableExists(u"Oda"));
}

}  // namespace
