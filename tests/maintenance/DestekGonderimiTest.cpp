/*
 * Runs the support package end to end: a real year folder and the settings are packed under a
 * password, unzipped again, and the result is searched for user data. A second case damages the
 * settings file and expects the packing to give up with nothing left to offer. The last one writes
 * the destination list by hand and builds a mail from its first entry. The fixture supplies a
 * stored password hash, which serves as the marker to look for in raw file bytes, so database
 * handles are closed before files are handled that way.
 */
#include "maintenance/DestekGonderimi.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/VeriDosyalari.h"
#include "platform/sys/ZipArsiv.h"
#include "platform/text/Cp1254.h"
#include "tests/platform/sys/SysTestHelpers.h"
#include "tests/maintenance/MudurKullanicisi.h"
#include "tests/students/OgrenciFixture.h"

namespace {

class DestekPaketiTest : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        yil_.close();
        arsiv_.close();
        ASSERT_NO_FATAL_FAILURE(bakimtest::MudurKullanicisiEkle());
        db::Engine::closeAll();
        sifreOzeti = core::SabitVeritabaniAc()
                         .scalar(QStringLiteral("SELECT Usr_KullaniciSifre FROM Kullanicilar"))
                         .asString()
                         .toUtf8();
        db::Engine::closeAll();
        // QByteArray::contains finds an empty needle in anything, so an empty hash would make the
        // later searches meaningless.
        ASSERT_FALSE(sifreOzeti.isEmpty());
    }

    QByteArray sifreOzeti;
};

TEST_F(DestekPaketiTest, PacksTheYearAndTheSettingsWithoutUsersInAPrivateFolderThatGoes)
{
    // A settings copy an earlier backup left in the year folder, users and all.
    testsupport::writeBytes(core::YilKlasoru() + QStringLiteral("/STARTUP.MDB"), "eski kopya " + sifreOzeti);
    // Declared outside the block because the path is needed after the package object is gone.
    QString klasor;
    {
        maintenance::DestekPaketi paket;
        ASSERT_TRUE(paket.hazirla(QStringLiteral("Parola.9"))) << qPrintable(paket.hata());
        klasor = paket.klasor();
        EXPECT_EQ(QFileInfo(paket.arsiv()).fileName(), QStringLiteral("KON2026-2027.ZIP"));
        EXPECT_EQ(systest::mode(klasor), 0700);
        EXPECT_EQ(systest::mode(paket.arsiv()), 0600);
        // Names are upper-cased and sorted, so neither letter case nor packing order matters.
        // STARTUP.MDB must appear once, although the year folder holds a copy of its own.
        QStringList adlar;
        for (const auto& d : paket.dosyalar()) {
            adlar << d.ad.toUpper();
            EXPECT_GT(d.boyut, 0) << qPrintable(d.ad);
        }
        adlar.sort();
        EXPECT_EQ(adlar, (QStringList{QStringLiteral("ARSIV.MDB"), QStringLiteral("KONAKLIK.MDB"),
                                      QStringLiteral("STARTUP.MDB")}));
        EXPECT_TRUE(paket.parolali());

        QTemporaryDir acik;
        EXPECT_FALSE(sys::unzipTo(paket.arsiv(), acik.path()).ok);  // the password is asked for
        ASSERT_TRUE(sys::unzipTo(paket.arsiv(), acik.path(), {}, QStringLiteral("Parola.9")).ok);
        const QString ayar = acik.filePath(QStringLiteral("STARTUP.MDB"));
        // Neither the table nor a trace of the hash in the file's free pages.
        EXPECT_FALSE(testsupport::readBytes(ayar).contains(sifreOzeti));
        {
            db::Database d = db::Database::open(ayar);
            EXPECT_FALSE(d.tableExists(QStringLiteral("Kullanicilar")));
            EXPECT_TRUE(d.tableExists(QStringLiteral("SabitBilgiler")));
        }
        // Lets go of the databases before the settings file is read as plain bytes.
        db::Engine::closeAll();
        // The real settings keep their users.
        EXPECT_TRUE(testsupport::readBytes(core::SabitDbYolu()).contains(sifreOzeti));
    }
    // The package was destroyed at the closing brace above, and its folder must have gone with it.
    EXPECT_FALSE(QFileInfo::exists(klasor));
    // The folder pattern starts with a dot, so without QDir::Hidden the listing would be empty
    // even if a folder had stayed behind.
    EXPECT_TRUE(QDir(core::oturum().ProgramKlasoru).entryList({QStringLiteral(".destek-*")}, QDir::AllEntries | QDir::Hidden).isEmpty());
}

TEST_F(DestekPaketiTest, UnreadableSettingsStopThePackingAndNameTheFile)
{
    // Plain text in place of a database, so the settings cannot be opened.
    testsupport::writeBytes(core::SabitDbYolu(), "bozuk ayar dosyası");
    maintenance::DestekPaketi paket;
    EXPECT_FALSE(paket.hazirla(QString()));
    EXPECT_TRUE(paket.hata().contains(QStringLiteral("'STARTUP.MDB'"))) << qPrintable(paket.hata());
    EXPECT_TRUE(paket.arsiv().isEmpty());
    EXPECT_TRUE(paket.dosyalar().isEmpty());
}

TEST_F(DestekPaketiTest, DestinationsComeOnlyFromTheSettingFile)
{
    EXPECT_TRUE(maintenance::DestekYerleri().isEmpty());
    EXPECT_TRUE(maintenance::DestekAdresiYokMesaji().contains(QStringLiteral("destek.lst")));
    // The file is kept in the Turkish code page, like the address book.
    testsupport::writeBytes(maintenance::DestekAdresDosyasi(),
                            text::toCp1254(QStringLiteral("[E-Mail]\r\nGenel Merkez=destek@yazilim.example\r\nBos Yer=\r\n"
                                                          "Ankara Bölge=ankara@yazilim.example\r\n")));
    const QList<maintenance::DestekYeri> yerler = maintenance::DestekYerleri();
    // Of the three entries, "Bos Yer" has no address and is dropped, which puts Ankara at index 1.
    ASSERT_EQ(yerler.size(), 2);
    EXPECT_EQ(yerler.at(0).ad, QStringLiteral("Genel Merkez"));
    EXPECT_EQ(yerler.at(1).ad, QStringLiteral("Ankara Bölge"));
    EXPECT_EQ(yerler.at(1).adres, QStringLiteral("ankara@yazilim.example"));

    maintenance::EPostaAyarlari a;
    a.smtp = QStringLiteral("127.0.0.1:2525");
    a.adSoyad = QStringLiteral("Ayşe Yılmaz");
    a.eMail = QStringLiteral("pansiyon@okul.example");
    // The typed name " Ali Veli " is trimmed and wins over the account's own name, both as sender
    // and as subject. /yok.zip does not exist, so no attachment is set, and the account has no
    // user, so userName stays empty.
    const http::MailMessage m =
        maintenance::DestekIletisi(a, yerler.at(0), QStringLiteral(" Ali Veli "), QString(), QStringLiteral("/yok.zip"));
    EXPECT_EQ(m.to, QStringLiteral("destek@yazilim.example"));
    EXPECT_EQ(m.fromAddress, QStringLiteral("pansiyon@okul.example"));
    EXPECT_EQ(m.fromName, QStringLiteral("Ali Veli"));
    EXPECT_EQ(m.subject, QStringLiteral("Ali Veli"));
    EXPECT_EQ(m.body, QStringLiteral(" icin gonderilen bilgiler"));
    EXPECT_TRUE(m.attachment.isEmpty());
    EXPECT_TRUE(m.userName.isEmpty());
}

}  // namespace
