/*
 * Covers the mail account from saving to sending: storing it in an ini file, reading it back,
 * checking its boxes, and turning it into a message, with the address book alongside. Tests that
 * need an account start from the same complete one and change the part they are about. Saving and
 * checking both answer with a text, where empty means success. The storage tests also look at the
 * file itself, since what reads back correctly may still be written in a form it should not be.
 * The last test needs a disk it can fill and is skipped where none can be set up.
 */
#include "maintenance/EPosta.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/support/DoluDisk.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace maintenance;

// Returns a fresh copy on each call, so changes made by one test do not reach another.
EPostaAyarlari Ayarlar()
{
    EPostaAyarlari a;
    a.smtp = QStringLiteral("mail.okul.example:587");
    a.adSoyad = QStringLiteral("Ayşe Yılmaz");
    a.eMail = QStringLiteral("pansiyon@okul.example");
    a.kullanici = QStringLiteral("pansiyon");
    // The characters =, ;, [ and ] have a meaning in ini files and Ş is outside ASCII, so this
    // password shows that the stored form survives both.
    a.sifre = QStringLiteral("Şifre=;[x]");
    return a;
}

TEST(EPostaAyarlari, AccountIsStoredScrambledInAnOwnerOnlyFileAndReadsBack)
{
    QTemporaryDir dir;
    const QString dosya = dir.filePath(QStringLiteral("emailsmtp.ini"));
    ASSERT_EQ(EPostaAyarlariniYaz(Ayarlar(), dosya), QString());

    QFile f(dosya);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray ham = f.readAll();
    EXPECT_FALSE(ham.contains("Sifre")) << ham.constData();
    // The mail address also begins with "pansiyon", so the bare word would be found in a correct
    // file. With the carriage return, only a value that ends there matches, which is how an
    // unscrambled user name would look.
    EXPECT_FALSE(ham.contains("pansiyon\r")) << ham.constData();
    EXPECT_TRUE(ham.contains("SMTP=mail.okul.example:587"));
    // Qt reports the owner's rights a second time as the current user's, so both pairs together
    // mean mode 0600.
    EXPECT_EQ(f.permissions(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);

    const EPostaAyarlari geri = EPostaAyarlariniOku(dosya);
    EXPECT_EQ(geri.smtp, QStringLiteral("mail.okul.example:587"));
    EXPECT_EQ(geri.adSoyad, QStringLiteral("Ayşe Yılmaz"));
    EXPECT_EQ(geri.kullanici, QStringLiteral("pansiyon"));
    EXPECT_EQ(geri.sifre, QStringLiteral("Şifre=;[x]"));
    EXPECT_TRUE(geri.tamam());

    // Clearing the account stores blanks that read back as empty.
    EPostaAyarlari bos = Ayarlar();
    bos.kullanici.clear();
    bos.sifre.clear();
    ASSERT_EQ(EPostaAyarlariniYaz(bos, dosya), QString());
    const EPostaAyarlari temiz = EPostaAyarlariniOku(dosya);
    EXPECT_EQ(temiz.kullanici, QString());
    EXPECT_EQ(temiz.sifre, QString());
    EXPECT_EQ(temiz.adSoyad, QStringLiteral("Ayşe Yılmaz"));
}

TEST(EPostaAyarlari, ChecksTheRequiredBoxesInOrder)
{
    struct Durum {
        int bosAlan;   // which of server, name, address is emptied (-1 none)
        // Index of the box the check should point to, or -1 when nothing is wrong.
        int beklenen;
    } durumlar[] = {{0, 0}, {1, 1}, {2, 2}, {-1, -1}};
    for (const Durum& d : durumlar) {
        EPostaAyarlari a = Ayarlar();
        // Blanks alone count as an empty box, here and for the address below.
        if (d.bosAlan == 0) a.smtp = QStringLiteral("  ");
        if (d.bosAlan == 1) a.adSoyad.clear();
        if (d.bosAlan == 2) a.eMail = QStringLiteral(" ");
        // 99 is none of the expected values, so a check that leaves alan untouched is noticed,
        // even in the faultless case, which must set it to -1.
        int alan = 99;
        const QString mesaj = EPostaAyarlariniDenetle(a, alan);
        EXPECT_EQ(alan, d.beklenen);
        EXPECT_EQ(mesaj.isEmpty(), d.beklenen == -1);
        EXPECT_EQ(a.tamam(), d.beklenen == -1);
    }
    EPostaAyarlari a = Ayarlar();
    // Every box is filled here, so the refusal comes from the characters of the password, and it
    // is reported as box 4.
    a.sifre = QStringLiteral("şifre€✓");
    int alan = 0;
    EXPECT_FALSE(EPostaAyarlariniDenetle(a, alan).isEmpty());
    EXPECT_EQ(alan, 4);
}

TEST(AdresDefteri, AppendsReplacesAndLooksUp)
{
    QTemporaryDir dir;
    const QString dosya = dir.filePath(QStringLiteral("email.lst"));
    EXPECT_TRUE(AdresDefteriAdlari(dosya).isEmpty());
    AdresDefterineYaz(QStringLiteral("Müdür"), QStringLiteral("mudur@okul.example"), dosya);
    AdresDefterineYaz(QStringLiteral("Veli"), QStringLiteral("a@x.example;b@y.example"), dosya);
    // The same name in other letter case, ü included, replaces the address but keeps the first
    // spelling and position: the list stays "Müdür", "Veli".
    AdresDefterineYaz(QStringLiteral("müdür"), QStringLiteral("yeni@okul.example"), dosya);
    // An entry without a name is dropped silently, so the list below still has two names.
    AdresDefterineYaz(QString(), QStringLiteral("kimse@okul.example"), dosya);
    EXPECT_EQ(AdresDefteriAdlari(dosya), (QStringList{QStringLiteral("Müdür"), QStringLiteral("Veli")}));
    EXPECT_EQ(AdresDefteriAdresi(QStringLiteral("Müdür"), dosya), QStringLiteral("yeni@okul.example"));
    EXPECT_EQ(AdresDefteriAdresi(QStringLiteral("Veli"), dosya), QStringLiteral("a@x.example;b@y.example"));
    EXPECT_EQ(AdresDefteriAdresi(QStringLiteral("Silinen"), dosya), QString());
}

TEST(EPostaIletisi, AttachmentOnlyWhenTheFileExistsAndNoPasswordWithoutAUser)
{
    QTemporaryDir dir;
    const QString var = dir.filePath(QStringLiteral("ek.txt"));
    QFile f(var);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    EPostaAyarlari a = Ayarlar();
    a.smtp = QStringLiteral(" mail.okul.example ");
    EXPECT_EQ(EPostaIletisi(a, QStringLiteral("k@x"), {}, {}, var).attachment, var);
    EXPECT_EQ(EPostaIletisi(a, QStringLiteral("k@x"), {}, {}, dir.filePath(QStringLiteral("yok.txt"))).attachment,
              QString());
    // A folder exists but is not a file, so it is not attached either.
    EXPECT_EQ(EPostaIletisi(a, QStringLiteral("k@x"), {}, {}, dir.path()).attachment, QString());
    const http::MailMessage m = EPostaIletisi(a, QStringLiteral("k@x"), {}, {}, {});
    EXPECT_EQ(m.server, QStringLiteral("mail.okul.example"));
    EXPECT_EQ(m.fromName, QStringLiteral("Ayşe Yılmaz"));
    // The password is still set in the account; without a user name it must not reach the message.
    a.kullanici.clear();
    EXPECT_EQ(EPostaIletisi(a, QStringLiteral("k@x"), {}, {}, {}).password, QString());

    // A lone @ is accepted, so this is only a rough filter and no proof of a usable address.
    EXPECT_TRUE(GonderilebilirMi(QStringLiteral("@")));
    EXPECT_FALSE(GonderilebilirMi(QStringLiteral("mudur.okul.example")));
    EXPECT_FALSE(GonderilebilirMi(QString()));
}

// On a full disk the settings are refused: a first save leaves no (empty)
// file behind, a later one leaves the stored account as it was.
TEST(EPostaAyarlari, ARefusedSaveOnAFullDiskLeavesNoFileAndTheOldOne)
{
    testsupport::ScratchDir dir;
    // Declared after dir and so destroyed before it, while the folder it sits in still exists.
    const testsupport::DoluDisk disk(dir.file(QStringLiteral("dolu")));
    if (!disk.bagli()) GTEST_SKIP() << disk.neden();
    const QString dosya = disk.yol() + QStringLiteral("/emailsmtp.ini");
    disk.doldur();
    const QString ilk = EPostaAyarlariniYaz(Ayarlar(), dosya);
    // Listed while the disk is still full, to catch a file left by the refused save itself.
    const QStringList kalan = QDir(disk.yol()).entryList(QDir::Files);
    disk.bosalt();
    EXPECT_FALSE(ilk.isEmpty());
    EXPECT_TRUE(ilk.contains(QStringLiteral("emailsmtp.ini"))) << ilk.toStdString();
    EXPECT_TRUE(kalan.isEmpty()) << kalan.join(u' ').toStdString();

    ASSERT_EQ(EPostaAyarlariniYaz(Ayarlar(), dosya), QString());
    const QByteArray kayitli = testsupport::readBytes(dosya);
    EPostaAyarlari yeni = Ayarlar();
    // 3000 characters make the new contents much larger than the stored account, so the save
    // cannot succeed by fitting into the space the old file takes up.
    yeni.smtp = QString(3000, u's');
    disk.doldur();
    EXPECT_FALSE(EPostaAyarlariniYaz(yeni, dosya).isEmpty());
    disk.bosalt();
    // Compared byte for byte, since a partly overwritten file might still read back a correct
    // server name.
    EXPECT_EQ(testsupport::readBytes(dosya), kayitli);
    EXPECT_EQ(EPostaAyarlariniOku(dosya).smtp, Ayarlar().smtp);
}

}  // namespace
