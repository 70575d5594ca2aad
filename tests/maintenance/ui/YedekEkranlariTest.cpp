/*
 * Drives the backup, restore and file selection screens against the year's real files and real zip
 * archives. Message boxes, folder choices and beeps go to scripted objects, so an answer has to be
 * queued before the call that asks for it. A test usually unlocks a screen with the password,
 * calls the handler of a slot or button, then compares the recorded messages, the grid and the
 * bytes on disk. Clearing the prompter between steps keeps the message counts of one step apart
 * from the next.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <zip.h>

#include "maintenance/Yedekleme.h"
#include "maintenance/ui/BakimEkranlari.h"
#include "maintenance/ui/Frm_Secili_YedekAc.h"
#include "maintenance/ui/YedekIzgarasi.h"
#include "maintenance/ui/frmYedekAl.h"
#include "maintenance/ui/frmyedekac.h"
#include "platform/sys/Beeper.h"
#include "platform/sys/DosWildcard.h"
#include "platform/sys/PathResolver.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/maintenance/MudurKullanicisi.h"
#include "tests/students/OgrenciFixture.h"

namespace {

using testsupport::readBytes;
using testsupport::writeBytes;

// Prepares a year whose files can be replaced on disk and a user who may run both screens.
class YedekEkraniTest : public studenttest::OgrenciFixture {
protected:
    // The year and archive databases are closed first, and every remaining engine connection last,
    // after the user has been added. The tests overwrite and restore these files directly, which
    // an open connection would disturb. The two rights belong to the nodes the screens are built
    // with: O1 for backup, O2 for restore.
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        yil_.close();
        arsiv_.close();
        // A fatal failure inside the helper would only leave the helper; the wrapper makes SetUp
        // stop as well.
        ASSERT_NO_FATAL_FAILURE(bakimtest::MudurKullanicisiEkle());
        core::oturum().YazmaYetkileri.insert(QStringLiteral("O1"), QStringLiteral("1"));
        core::oturum().YazmaYetkileri.insert(QStringLiteral("O2"), QStringLiteral("1"));
        db::Engine::closeAll();
    }

    // Path of a file in the current year's folder, such as KONAKLIK.MDB or ARSIV.MDB.
    QString yilDosyasi(const QString& ad) const { return sys::resolvePath(core::YilKlasoru() + u'/' + ad); }

    // Saves a picture of the screen only when the variable names a folder; otherwise the call has
    // no effect.
    static void resim(QWidget& w, const char* ad)
    {
        const QString klasor = qEnvironmentVariable("KONAKLIK_MAINTENANCE_SHOTS");
        if (!klasor.isEmpty()) w.grab().save(klasor + u'/' + QString::fromUtf8(ad) + QStringLiteral(".png"));
    }

    // Enters the password without key events by calling the check directly. How the Enter key
    // itself behaves is tested separately with real key events.
    static void ac(maintenance::SifreSatiri* s, const QString& sifre)
    {
        s->txtSifre->setText(sifre);
        s->dene();
    }

    // Each scoped object comes after the one it refers to, so it is destroyed first.
    sys::ScriptedPrompter p_;
    sys::ScopedPrompter ps_{sys::setPrompter, p_};
    sys::FakeBeeper b_;
    sys::ScopedBeeper bs_{sys::setBeeper, b_};
};

// Follows one screen from locked, through a wrong password, to a finished backup.
TEST_F(YedekEkraniTest, BackupScreenStaysLockedUntilTheOwnPasswordThenPacksTheSlot)
{
    EXPECT_TRUE(maintenance::Ekranlar().contains(QStringLiteral("frmYedekAl")));
    EXPECT_EQ(maintenance::EkraninDugumu(QStringLiteral("frmYedekAl")), QStringLiteral("O1"));
    maintenance::frmYedekAl f(QStringLiteral("O1"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Bilgilerin Yedeklenmesi"));
    // The screen is never shown here, so the state is asked relative to it; a plain isVisible
    // would be false for every child.
    EXPECT_FALSE(f.cmdYedekAl[0]->isEnabledTo(&f));
    EXPECT_FALSE(f.Option3->isVisibleTo(&f)) << "no removable media set";
    EXPECT_TRUE(f.Label4->text().startsWith(QStringLiteral("Diskteki Boş Yer : ")));

    // Differs from the right password only in the case of its first letter, so the comparison must
    // be case-sensitive. A refusal gives one message and one beep, empties the box and leaves the
    // buttons locked.
    ac(f.sifre, QStringLiteral("gizli.1"));
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().text, QStringLiteral("Lütfen Şifrenizi Yeniden Giriniz!"));
    EXPECT_EQ(p_.last().title, QStringLiteral("NERKO"));
    EXPECT_EQ(b_.count(), 1);
    EXPECT_TRUE(f.sifre->txtSifre->text().isEmpty());
    EXPECT_FALSE(f.cmdYedekAl[0]->isEnabledTo(&f));

    ac(f.sifre, QStringLiteral("Gizli.1"));
    EXPECT_TRUE(f.cmdYedekAl[8]->isEnabledTo(&f));
    // The password row disappears once it has done its work.
    EXPECT_FALSE(f.sifre->isVisibleTo(&f));

    p_.clear();
    // The archive name is KON, the slot number, the year and .ZIP, so slot 2 of 2026-2027 gives
    // KON22026-2027.ZIP. The slot is empty, so the closing message is the only one.
    f.kaydet(2);
    EXPECT_EQ(p_.last().text, QStringLiteral("BİLGİLERİN YEDEKLENMESİ SONA ERMİŞTİR."));
    EXPECT_EQ(p_.count(), 1) << p_.records().first().text.toStdString();
    // The new archive is already listed in the grid, in the first row, without reopening the
    // screen.
    EXPECT_EQ(maintenance::AdinSatiri(f.vaSpread1, QStringLiteral("KON22026-2027.ZIP")), 0);
    EXPECT_TRUE(QFile::exists(maintenance::VarsayilanYedekKlasoru() + QStringLiteral("/KON22026-2027.ZIP")));
    f.resize(820, 600);
    resim(f, "frmYedekAl");
}

// While a restore runs (held here by this process; another copy of the
// program is refused the same way) a slot button says so in Turkish and
// nothing more: no word of a backup having ended, no archive, and the screen
// stays usable for the backup once the restore has ended.
TEST_F(YedekEkraniTest, ABackupWhileARestoreRunsIsToldSoAndNothingElse)
{
    const QString arsiv = maintenance::VarsayilanYedekKlasoru() + QStringLiteral("/KON22026-2027.ZIP");
    maintenance::frmYedekAl f(QStringLiteral("O1"));
    ac(f.sifre, QStringLiteral("Gizli.1"));
    {
        // The returned object stands for the running restore. It is released at the end of the
        // block, and that is what lets the second kaydet below go through.
        const auto geriYukleme = maintenance::YedekCalismasi::Baslat(maintenance::YedekIsi::GeriYukleme, nullptr);
        ASSERT_TRUE(geriYukleme);
        p_.clear();
        f.kaydet(2);
        ASSERT_EQ(p_.count(), 1);
        // The message depends on both jobs: the one that is running and the one that was refused.
        EXPECT_EQ(p_.last().text, maintenance::YedekIsiSuruyorMesaji(maintenance::YedekIsi::GeriYukleme,
                                                                      maintenance::YedekIsi::Yedekleme));
        EXPECT_FALSE(QFile::exists(arsiv));
        EXPECT_TRUE(f.cmdYedekAl[1]->isEnabledTo(&f));
    }
    p_.clear();
    f.kaydet(2);
    EXPECT_EQ(p_.last().text, QStringLiteral("BİLGİLERİN YEDEKLENMESİ SONA ERMİŞTİR."));
    EXPECT_TRUE(QFile::exists(arsiv));
}

// Enter in the password box opens the screen and nothing more: neither the
// key nor its repeats while it is held press the slot button the focus goes
// to. Replacing a slot that holds a backup is asked first, No preselected.
TEST_F(YedekEkraniTest, EnterInThePasswordBoxOnlyOpensAndAFullSlotIsReplacedOnlyOnYes)
{
    const QString klasor = maintenance::VarsayilanYedekKlasoru();
    // Reads the folder anew at each call, so it can be compared before and after a key press.
    const auto yedekler = [&] { return QDir(klasor).entryList({QStringLiteral("KON*.ZIP")}, QDir::Files); };
    maintenance::frmYedekAl f(QStringLiteral("O1"));
    f.show();
    // Focus moves and key events need an active window, so this test shows the screen, unlike
    // those that call the handlers directly.
    QApplication::setActiveWindow(&f);
    f.sifre->txtSifre->setFocus();
    f.sifre->txtSifre->setText(QStringLiteral("Gizli.1"));
    // Only the press is sent, without a release, so the key counts as held while the focus moves
    // to a slot button.
    QTest::keyPress(f.sifre->txtSifre, Qt::Key_Return);
    ASSERT_TRUE(f.cmdYedekAl[0]->isEnabledTo(&f));
    QWidget* odak = f.focusWidget();
    ASSERT_TRUE(qobject_cast<QPushButton*>(odak));
    for (int i = 0; i < 3; ++i) {
        // The last argument marks the event as an auto-repeat, which is what a held key produces.
        // Three of them go to the newly focused button and must not start a backup.
        QKeyEvent tekrar(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
        QApplication::sendEvent(odak, &tekrar);
    }
    EXPECT_TRUE(yedekler().isEmpty()) << qPrintable(yedekler().join(u','));
    EXPECT_EQ(p_.count(), 0);
    // Releasing the key ends the hold, so the next Enter counts as a press of its own.
    QTest::keyRelease(odak, Qt::Key_Return);
    // A new press of Enter on the focused slot button presses it.
    QTest::keyClick(odak, Qt::Key_Return);
    EXPECT_EQ(yedekler().size(), 1);
    f.hide();

    // A slot that holds a backup: No (the preselected answer) keeps it.
    p_.clear();
    // Recognizable bytes in place of a real archive show later whether the file was kept or
    // replaced.
    writeBytes(klasor + QStringLiteral("/KON22026-2027.ZIP"), "eski yedek");
    p_.answerMessage(sys::vbNo);
    f.kaydet(2);
    ASSERT_EQ(p_.count(), 1);
    EXPECT_TRUE(p_.last().text.contains(QStringLiteral("'KON22026-2027.ZIP' yedeği zaten var")));
    EXPECT_EQ(p_.last().buttons, sys::vbYesNo);
    // The second button of a Yes/No box is No.
    EXPECT_EQ(p_.last().defaultButton, 2);
    EXPECT_EQ(readBytes(klasor + QStringLiteral("/KON22026-2027.ZIP")), QByteArray("eski yedek"));
    p_.clear();
    p_.answerMessage(sys::vbYes);
    f.kaydet(2);
    EXPECT_EQ(p_.last().text, QStringLiteral("BİLGİLERİN YEDEKLENMESİ SONA ERMİŞTİR."));
    EXPECT_NE(readBytes(klasor + QStringLiteral("/KON22026-2027.ZIP")), QByteArray("eski yedek"));
    // The result must be a readable zip with three entries, not merely different bytes.
    EXPECT_EQ(sys::zipEntryNames(klasor + QStringLiteral("/KON22026-2027.ZIP")).size(), 3);
}

TEST_F(YedekEkraniTest, BackupsAreRenamedInTheGridAndABadNameIsPutBack)
{
    const QString klasor = maintenance::VarsayilanYedekKlasoru();
    // The two files hold different text, so the end of the test can tell which of them was
    // renamed.
    writeBytes(klasor + QStringLiteral("/KON12026-2027.ZIP"), "bir");
    writeBytes(klasor + QStringLiteral("/KON32026-2027.ZIP"), "uc");
    maintenance::frmYedekAl f(QStringLiteral("O1"));
    ac(f.sifre, QStringLiteral("Gizli.1"));
    // The rows run in order on the same file. The first four are refused and leave
    // KON12026-2027.ZIP: a name in use, the same name in lower case, a path out of the folder, and
    // a blank that trims to ''. The fifth is trimmed and accepted, and the sixth repeats the name
    // the file then has, which is no clash and gives no message.
    struct Durum {
        const char* yeni;
        const char* mesajBasi;  // "" : renamed
        const char* sonAd;      // the name the file and its cell have afterwards
    } durumlar[] = {
        {"KON32026-2027.ZIP", "BU DOSYA ADI ZATEN VAR!! LÜTFEN YENİ BİR DOSYA ADI VERİNİZ", "KON12026-2027.ZIP"},
        {"kon32026-2027.zip", "BU DOSYA ADI", "KON12026-2027.ZIP"},
        {"../KON12026-2027.ZIP", "'../KON12026-2027.ZIP' bir dosya", "KON12026-2027.ZIP"},
        {"  ", "'' bir dosya", "KON12026-2027.ZIP"},
        {"  Dönem Sonu.ZIP ", "", "Dönem Sonu.ZIP"},
        {"Dönem Sonu.ZIP", "", "Dönem Sonu.ZIP"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.yeni);
        // The file has one of two names depending on the rows already run, so both are tried. If
        // neither is listed, r stays -1 and the assertion stops the test.
        int r = -1;
        for (const char* ad : {"KON12026-2027.ZIP", "Dönem Sonu.ZIP"})
            if (r < 0) r = maintenance::AdinSatiri(f.vaSpread1, QString::fromUtf8(ad));
        ASSERT_GE(r, 0);
        p_.clear();
        // Changing the cell text is the whole edit: the grid reacts to it, so by the next line the
        // file has been renamed or the old name put back.
        f.vaSpread1->item(r, 0)->setText(QString::fromUtf8(d.yeni));
        const QString son = QString::fromUtf8(d.sonAd);
        EXPECT_EQ(f.vaSpread1->item(r, 0)->text(), son);
        // The path kept for the row has to follow the cell, or a later action on the row would
        // reach for a file that is gone.
        EXPECT_EQ(maintenance::SatirinYolu(f.vaSpread1, r), klasor + u'/' + son);
        EXPECT_TRUE(QFile::exists(klasor + u'/' + son));
        if (*d.mesajBasi) {
            ASSERT_EQ(p_.count(), 1);
            EXPECT_TRUE(p_.last().text.startsWith(QString::fromUtf8(d.mesajBasi))) << qPrintable(p_.last().text);
        } else {
            EXPECT_EQ(p_.count(), 0);
        }
    }
    // The renamed file still holds the text of slot 1, and slot 3 was not overwritten by the
    // refused attempts to take its name.
    EXPECT_EQ(readBytes(klasor + QStringLiteral("/Dönem Sonu.ZIP")), "bir");
    EXPECT_EQ(readBytes(klasor + QStringLiteral("/KON32026-2027.ZIP")), "uc");
    EXPECT_EQ(sys::dosList(klasor, QStringLiteral("*.ZIP")).size(), 2) << "nothing moved out of the folder";
    EXPECT_FALSE(QFile::exists(klasor + QStringLiteral("/../KON12026-2027.ZIP")));
}

// Follows the removable media option from the configuration through a backup to the list of the
// restore screen.
TEST_F(YedekEkraniTest, RemovableMediaOptionShowsOnlyWhenConfigured)
{
    QTemporaryDir medya;
    // Written before the screen is built, because the option must be visible right after
    // construction.
    writeBytes(core::oturum().ProgramKlasoru + QStringLiteral("/linux.conf"),
               "[yedek]\ntasinabilir=" + medya.path().toUtf8() + "\n");
    maintenance::frmYedekAl f(QStringLiteral("O1"));
    EXPECT_TRUE(f.Option3->isVisibleTo(&f));
    ac(f.sifre, QStringLiteral("Gizli.1"));
    f.Option3->setChecked(true);
    // The folder comes from the configuration with this option, so the path box is locked.
    EXPECT_FALSE(f.Txt_Path->isEnabledTo(&f));
    // Answers for the prompts that ask for a disk to be inserted; the first one asks for number 1.
    p_.answerMessage(sys::vbOK);
    p_.answerMessage(sys::vbOK);
    p_.answerMessage(sys::vbOK);
    f.kaydet(9);
    EXPECT_TRUE(p_.records().first().text.startsWith(QStringLiteral("Lütfen 1 nolu disketi takıp Enter tuşuna basınız.")));
    // On removable media the archive is stored in numbered parts: slot 9 gives KON92026-2027.ZIP,
    // and its first part adds .1.# to that.
    EXPECT_TRUE(QFile::exists(medya.path() + QStringLiteral("/KONAKLIK-YEDEK/KON92026-2027.ZIP.1.#")));

    maintenance::frmyedekac r(QStringLiteral("O2"));
    ac(r.sifre, QStringLiteral("Gizli.1"));
    // The same option on the restore screen lists the part under its full name.
    r.Option3->setChecked(true);
    EXPECT_EQ(maintenance::AdinSatiri(r.vaSpread1, QStringLiteral("KON92026-2027.ZIP.1.#")), 0);
}

TEST_F(YedekEkraniTest, RestoreScreenRefusesToOpenWithoutBackupFolder)
{
    // No backup has been taken in this test. The screen is opened by name, as the program does it,
    // and the refusal is the only message.
    maintenance::EkraniAc(QStringLiteral("frmyedekac"), nullptr);
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().text, QStringLiteral("Daha önce alınmış bir yedek bulunamadı"));
    EXPECT_EQ(p_.last().title, QStringLiteral("Dikkat"));
}

TEST_F(YedekEkraniTest, RestoreUsesTheChosenFoldersRowAndAsksFirst)
{
    // Three contents are kept apart: the original bytes go into the other folder's archive,
    // "varsayilandaki" into the default folder's, and "simdiki" is the current file. The bytes
    // found after the restore therefore tell which archive was used.
    const QByteArray asil = readBytes(yilDosyasi(QStringLiteral("KONAKLIK.MDB")));
    maintenance::YedekIstegi istek;
    istek.slot = 1;
    // A same-named archive in the default folder holds other data: the run must
    // take the file of the listed folder, not of the default one.
    QTemporaryDir baska;
    istek.hedefKlasor = baska.path();
    ASSERT_TRUE(maintenance::YedekAl(istek).ok);
    writeBytes(yilDosyasi(QStringLiteral("KONAKLIK.MDB")), "varsayilandaki");
    istek.hedefKlasor = maintenance::VarsayilanYedekKlasoru();
    ASSERT_TRUE(maintenance::YedekAl(istek).ok);
    writeBytes(yilDosyasi(QStringLiteral("KONAKLIK.MDB")), "simdiki");

    maintenance::frmyedekac f(QStringLiteral("O2"));
    EXPECT_FALSE(f.cmdYedekAc->isEnabledTo(&f));
    ac(f.sifre, QStringLiteral("Gizli.1"));
    EXPECT_TRUE(f.chkSecili->isEnabledTo(&f));

    // Answers the folder dialog that Command1_Click opens; the path box and the grid must both
    // switch to that folder.
    p_.answerFolder(baska.path());
    f.Command1_Click();
    EXPECT_EQ(f.Txt_Path->text(), baska.path());
    EXPECT_EQ(maintenance::SatirinYolu(f.vaSpread1, 0), baska.path() + QStringLiteral("/KON12026-2027.ZIP"));

    p_.clear();
    p_.answerMessage(sys::vbNo);
    // The question must name the archive and the year that would be overwritten.
    f.cmdYedekAl_Click(1);
    ASSERT_EQ(p_.count(), 1);
    EXPECT_TRUE(p_.last().text.contains(QStringLiteral("KON12026-2027.ZIP")));
    EXPECT_TRUE(p_.last().text.contains(QStringLiteral("2026-2027")));
    EXPECT_EQ(readBytes(yilDosyasi(QStringLiteral("KONAKLIK.MDB"))), QByteArray("simdiki")) << "No changes nothing";

    p_.clear();
    p_.answerMessage(sys::vbYes);
    f.cmdYedekAl_Click(1);
    EXPECT_EQ(p_.last().text, QStringLiteral("YEDEKLERİN GERİYE YÜKLEME İŞLEMİ SONA ERMİŞTİR."));
    // The original bytes prove that the archive came from the chosen folder; the default one would
    // have brought "varsayilandaki".
    EXPECT_EQ(readBytes(yilDosyasi(QStringLiteral("KONAKLIK.MDB"))), asil);

    p_.clear();
    // No archive exists for slot 4, so the user gets a message and the year is left alone.
    f.cmdYedekAl_Click(4);
    EXPECT_EQ(p_.last().text, QStringLiteral("GERİYE YÜKLEMEK İSTEDİĞİNİZ YEDEK BULUNAMADI"));
    resim(f, "frmyedekac");
}

// Backups copied into the folder while the screen is open are found: the
// folder is read again when the password opens the list and when a slot is
// asked for.
TEST_F(YedekEkraniTest, RestoreReadsTheFolderAgainWhenTheListIsAskedFor)
{
    maintenance::YedekIstegi istek;
    istek.slot = 1;
    istek.hedefKlasor = maintenance::VarsayilanYedekKlasoru();
    ASSERT_TRUE(maintenance::YedekAl(istek).ok);
    maintenance::frmyedekac f(QStringLiteral("O2"));
    // With one backup in the folder the screen may open, and its list is filled before the
    // password is given.
    ASSERT_TRUE(f.acilabilir());
    ASSERT_EQ(f.vaSpread1->rowCount(), 1);

    // Made behind the open screen; entering the password must bring it into the list.
    istek.slot = 2;
    ASSERT_TRUE(maintenance::YedekAl(istek).ok);
    ac(f.sifre, QStringLiteral("Gizli.1"));
    EXPECT_GE(maintenance::AdinSatiri(f.vaSpread1, QStringLiteral("KON22026-2027.ZIP")), 0);

    // The row of slot 1 is selected on purpose: the button for slot 3 must go by its number and
    // not by the selection.
    f.vaSpread1->selectRow(maintenance::AdinSatiri(f.vaSpread1, QStringLiteral("KON12026-2027.ZIP")));
    istek.slot = 3;
    ASSERT_TRUE(maintenance::YedekAl(istek).ok);
    p_.clear();
    // No is enough here, since only the name in the question and the refreshed list matter.
    p_.answerMessage(sys::vbNo);
    f.cmdYedekAl_Click(3);
    ASSERT_EQ(p_.count(), 1);
    EXPECT_TRUE(p_.last().text.contains(QStringLiteral("KON32026-2027.ZIP"))) << qPrintable(p_.last().text);
    EXPECT_EQ(f.vaSpread1->rowCount(), 3);
}

TEST_F(YedekEkraniTest, SingleFilesAreChosenAfterThePasswordAndOnlyTheyAreReplaced)
{
    maintenance::YedekIstegi istek;
    istek.slot = 4;
    istek.hedefKlasor = maintenance::VarsayilanYedekKlasoru();
    ASSERT_TRUE(maintenance::YedekAl(istek).ok);
    // The settings database is compared later to show that a file left unticked is not replaced.
    const QByteArray ayarlar = readBytes(core::SabitDbYolu());
    // Changed after the backup, so restoring the archive database by mistake would show.
    writeBytes(yilDosyasi(QStringLiteral("ARSIV.MDB")), "simdiki arsiv");

    maintenance::frmyedekac f(QStringLiteral("O2"));
    ac(f.sifre, QStringLiteral("Gizli.1"));
    f.chkSecili->setChecked(true);
    QStringList sunulan;
    // Takes the place of opening the selection dialog: it receives the files of the archive and
    // its name, and returns the files to restore. The dialog is built here and operated by hand,
    // so no modal loop blocks the test.
    f.seciliAc = [&](const QStringList& dosyalar, const QString& arsivAdi) {
        sunulan = dosyalar;
        maintenance::Frm_Secili_YedekAc s(dosyalar, arsivAdi, QString(), false, &f);
        EXPECT_EQ(s.Lbl_ZipName->text(), QStringLiteral("KON42026-2027.ZIP")) << "no empty brackets without a date";
        EXPECT_EQ(maintenance::Frm_Secili_YedekAc(dosyalar, arsivAdi, QStringLiteral("14.12.2026 10:05:00"), false, &f)
                      .Lbl_ZipName->text(),
                  QStringLiteral("KON42026-2027.ZIP  (14.12.2026 10:05:00)"));
        // The hook gets three file names but the dialog shows two rows, so it is the dialog that
        // leaves the archive database out.
        EXPECT_EQ(s.vaSpread1->rowCount(), 2) << "the archive database is not offered";
        // With every tick removed, confirming must be refused and the selection must stay empty.
        s.tumu(false);
        s.Command2_Click();
        EXPECT_EQ(p_.last().text, QStringLiteral("En Az Bir Dosyanın İşaretlenmesi Gereklidir."));
        EXPECT_TRUE(s.secilenler().isEmpty());
        // Column 2 holds the file name and column 0 the tick. The row is found by name, so the
        // test does not depend on the order of the files.
        for (int r = 0; r < s.vaSpread1->rowCount(); ++r)
            if (s.vaSpread1->item(r, 2)->text() == QLatin1String("KONAKLIK.MDB"))
                s.vaSpread1->item(r, 0)->setCheckState(Qt::Checked);
        s.Command2_Click();
        resim(s, "Frm_Secili_YedekAc");
        return s.secilenler();
    };
    // This button works on the selected row, unlike the slot buttons, which go by number.
    f.vaSpread1->selectRow(maintenance::AdinSatiri(f.vaSpread1, QStringLiteral("KON42026-2027.ZIP")));
    p_.answerMessage(sys::vbYes);
    f.cmdYedekAc_Click();
    EXPECT_EQ(sunulan.size(), 3);
    EXPECT_EQ(p_.last().text, QStringLiteral("YEDEKLERİN GERİYE YÜKLEME İŞLEMİ SONA ERMİŞTİR."));
    EXPECT_EQ(readBytes(yilDosyasi(QStringLiteral("ARSIV.MDB"))), QByteArray("simdiki arsiv"));
    EXPECT_EQ(readBytes(core::SabitDbYolu()), ayarlar);
    // The replaced database is kept beside the new one under a name ending in .ONCEKI; one file
    // was replaced, so one copy exists.
    EXPECT_EQ(sys::dosList(core::YilKlasoru(), QStringLiteral("KONAKLIK.MDB.*.ONCEKI")).size(), 1);
}

// A backup that lacks one of the year's files (its archive) would be put
// over the year with the current archive kept: the restore asks first,
// naming the file, with "Hayır" preselected; No changes nothing.
TEST_F(YedekEkraniTest, ABackupWithoutTheArchiveAsksFirstNamingIt)
{
    maintenance::YedekIstegi istek;
    istek.slot = 5;
    istek.hedefKlasor = maintenance::VarsayilanYedekKlasoru();
    ASSERT_TRUE(maintenance::YedekAl(istek).ok);
    const QString zip = istek.hedefKlasor + QStringLiteral("/KON52026-2027.ZIP");
    {
        // Removes the archive database from the finished backup. zip_delete only marks the entry
        // and zip_close writes the change, so the zip must be closed before the restore reads it.
        int err = 0;
        zip_t* z = zip_open(QFile::encodeName(zip).constData(), 0, &err);
        ASSERT_NE(z, nullptr);
        const zip_int64_t i = zip_name_locate(z, "ARSIV.MDB", ZIP_FL_NOCASE);
        ASSERT_GE(i, 0);
        ASSERT_EQ(zip_delete(z, zip_uint64_t(i)), 0);
        ASSERT_EQ(zip_close(z), 0);
    }
    // Both files are read before they are overwritten: one to recognize the restored data, the
    // other to put a real archive database back near the end.
    const QByteArray yedekteki = readBytes(yilDosyasi(QStringLiteral("KONAKLIK.MDB")));
    const QByteArray arsiv = readBytes(yilDosyasi(QStringLiteral("ARSIV.MDB")));
    writeBytes(yilDosyasi(QStringLiteral("KONAKLIK.MDB")), "simdiki");
    writeBytes(yilDosyasi(QStringLiteral("ARSIV.MDB")), "simdiki arsiv");

    maintenance::frmyedekac f(QStringLiteral("O2"));
    ac(f.sifre, QStringLiteral("Gizli.1"));
    p_.clear();
    // Only the first question has a queued answer. The second one falls back to its preselected
    // button, which the recorded answer vbNo confirms below.
    p_.answerMessage(sys::vbYes);  // the restore itself
    f.cmdYedekAl_Click(5);
    ASSERT_EQ(p_.count(), 2);
    const auto& soru = p_.last();
    EXPECT_TRUE(soru.text.contains(QStringLiteral("ARSIV.MDB"))) << soru.text.toStdString();
    EXPECT_TRUE(soru.text.contains(QStringLiteral("KON52026-2027.ZIP"))) << soru.text.toStdString();
    EXPECT_EQ(soru.buttons, sys::vbYesNo);
    EXPECT_EQ(soru.defaultButton, 2) << "Hayır is preselected";
    EXPECT_EQ(soru.answer, sys::vbNo);
    EXPECT_EQ(readBytes(yilDosyasi(QStringLiteral("KONAKLIK.MDB"))), QByteArray("simdiki"));
    // No copy was put aside, so the restore stopped before it touched the first file.
    EXPECT_TRUE(sys::dosList(core::YilKlasoru(), QStringLiteral("*.ONCEKI")).isEmpty());

    p_.clear();
    // One Yes for the restore and one for going on without the archive database.
    p_.answerMessage(sys::vbYes);
    p_.answerMessage(sys::vbYes);
    f.cmdYedekAl_Click(5);
    EXPECT_EQ(p_.last().text, QStringLiteral("YEDEKLERİN GERİYE YÜKLEME İŞLEMİ SONA ERMİŞTİR.")) << p_.last().text.toStdString();
    EXPECT_EQ(readBytes(yilDosyasi(QStringLiteral("KONAKLIK.MDB"))), yedekteki);
    // The file missing from the backup keeps its current content, while KONAKLIK.MDB is taken from
    // the backup.
    EXPECT_EQ(readBytes(yilDosyasi(QStringLiteral("ARSIV.MDB"))), QByteArray("simdiki arsiv"));

    // A backup holding both year files asks nothing more.
    // (a real archive again: a restore refuses a file that is no data file)
    writeBytes(yilDosyasi(QStringLiteral("ARSIV.MDB")), arsiv);
    // Packs slot 5 again, this time with both year files in it.
    ASSERT_TRUE(maintenance::YedekAl(istek).ok);
    p_.clear();
    p_.answerMessage(sys::vbYes);
    f.cmdYedekAl_Click(5);
    // The two messages are now the restore question and the closing message; a question about a
    // missing file would make three.
    EXPECT_EQ(p_.count(), 2);
    EXPECT_EQ(p_.last().text, QStringLiteral("YEDEKLERİN GERİYE YÜKLEME İŞLEMİ SONA ERMİŞTİR."));
}

}  // namespace
