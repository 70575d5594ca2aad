#include "platform/sys/OwnerOnly.h"
#include "maintenance/Yedekleme.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include "app/DbStartupStore.h"
#include "app/PasswordHash.h"
#include "app/Users.h"
#include "core/KullanimKilidi.h"
#include "core/VeriDosyalari.h"
#include "platform/sys/Clock.h"
#include "platform/sys/DosWildcard.h"
#include "platform/sys/GeciciDosyalar.h"
#include "platform/sys/PathResolver.h"
#include "platform/sys/ScriptedPrompter.h"
#include "platform/sys/TopluYerlestirme.h"
#include "platform/sys/ZipArsiv.h"
#include "tests/platform/sys/SysTestHelpers.h"
#include "tests/support/Bekleme.h"
#include "tests/support/DoluDisk.h"
#include "tests/support/KilitsizKlasor.h"
#include "tests/students/OgrenciFixture.h"

namespace {

using testsupport::readBytes;
using testsupport::writeBytes;

// Another copy of the program: a child process that runs a real backup or
// restore and, where the work calls `dur`, stops until the test lets it go
// on. `is` gives whether the work ended well (the exit code 0).
class BaskaKopya {
public:
    using Dur = std::function<void()>;
    explicit BaskaKopya(const std::function<bool(const Dur& dur)>& is)
    {
        if (::pipe(durdu_) != 0 || ::pipe(devam_) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(durdu_[0]);
            ::close(devam_[1]);
            const bool ok = is([this] {
                char c = 'd';
                [[maybe_unused]] ssize_t w = ::write(durdu_[1], &c, 1);
                [[maybe_unused]] ssize_t r = ::read(devam_[0], &c, 1);
            });
            ::_exit(ok ? 0 : 1);
        }
        // The parent keeps only its own ends: a child that ends ends the wait.
        ::close(durdu_[1]);
        ::close(devam_[0]);
    }
    ~BaskaKopya()
    {
        if (pid_ > 0) bitir();
        ::close(durdu_[0]);
        ::close(devam_[1]);
    }
    // True once the child stopped at `dur`; false when it ended first.
    bool durdu()
    {
        char c = 0;
        return pid_ > 0 && ::read(durdu_[0], &c, 1) == 1;
    }
    pid_t pid() const { return pid_; }
    // Lets it go on and gives its exit code (-1: it did not exit).
    int bitir()
    {
        if (pid_ <= 0) return -1;
        [[maybe_unused]] ssize_t w = ::write(devam_[1], "x", 1);
        int durum = 0;
        const pid_t p = ::waitpid(pid_, &durum, 0);
        pid_ = -1;
        return p > 0 && WIFEXITED(durum) ? WEXITSTATUS(durum) : -1;
    }

private:
    pid_t pid_ = -1;
    int durdu_[2] = {-1, -1};
    int devam_[2] = {-1, -1};
};

class YedeklemeTest : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        // The screens close every handle before they pack or replace files.
        yil_.close();
        arsiv_.close();
        kok = core::oturum().ProgramKlasoru;
        yilKlasoru = core::YilKlasoru();
        core::SabitVeritabaniAc().close();
        ayarlar1 = isaretli(core::SabitDbYolu(), QStringLiteral("AYARLAR1"));
    }

    // Adds a table named `isaret` to the database file, so that its bytes
    // differ from every other file of the test, and gives those bytes.
    static QByteArray isaretli(const QString& yol, const QString& isaret)
    {
        {
            db::Database v = db::Database::open(yol);
            v.execute(QStringLiteral("CREATE TABLE %1 (Isaret TEXT(10))").arg(isaret));
        }
        db::Engine::closeFile(yol);
        return readBytes(yol);
    }
    // The bytes of a copy of this year's KONAKLIK.MDB marked with `isaret`.
    QByteArray yilKopyasi(const QString& isaret) const
    {
        const QString yol = kok + QStringLiteral("/kopya-") + isaret + QStringLiteral(".mdb");
        QFile::remove(yol);
        EXPECT_TRUE(QFile::copy(yilDosyasi(QStringLiteral("KONAKLIK.MDB")), yol));
        const QByteArray b = isaretli(yol, isaret);
        QFile::remove(yol);
        return b;
    }
    // A backup archive of this year in the default backup folder with the given entries.
    QString arsivYaz(int slot, const QList<QPair<QByteArray, QByteArray>>& girisler) const
    {
        const QString zip = maintenance::VarsayilanYedekKlasoru() + u'/' + maintenance::YedekArsivAdi(slot, QStringLiteral("2026-2027"));
        int err = 0;
        zip_t* z = zip_open(QFile::encodeName(zip).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
        EXPECT_NE(z, nullptr);
        for (const auto& [ad, veri] : girisler) {
            void* kopya = malloc(static_cast<size_t>(veri.size()) + 1);
            memcpy(kopya, veri.constData(), static_cast<size_t>(veri.size()));
            zip_file_add(z, ad.constData(), zip_source_buffer(z, kopya, static_cast<zip_uint64_t>(veri.size()), 1), 0);
        }
        EXPECT_EQ(zip_close(z), 0);
        return zip;
    }

    QString yilDosyasi(const QString& ad) const { return sys::resolvePath(yilKlasoru + u'/' + ad); }
    QStringList adlar(const QString& klasor, const QString& maske = QStringLiteral("*.*")) const
    {
        return sys::dosList(klasor, maske);
    }

    QString kok, yilKlasoru;
    QByteArray ayarlar1;  // the settings database as the test began
};

TEST(YedekAdlari, NameRuleTakesSlotAndConsecutiveYears)
{
    struct Case { const char* ad; int slot; const char* yil; bool arj; };
    const Case iyi[] = {{"KON12026-2027.ZIP", 1, "2026-2027", false},
                        {"kon92003-2004.zip", 9, "2003-2004", false},
                        {"KON32004-2005.ARJ", 3, "2004-2005", true}};
    for (const Case& c : iyi) {
        const auto a = maintenance::ArsivAdiniCoz(QString::fromUtf8(c.ad));
        ASSERT_TRUE(a.has_value()) << c.ad;
        EXPECT_EQ(a->slot, c.slot);
        EXPECT_EQ(a->ogretimYili, QString::fromUtf8(c.yil));
        EXPECT_EQ(a->arj, c.arj);
    }
    const char* kotu[] = {"KON02026-2027.ZIP", "KON12026-2028.ZIP", "KON12027-2026.ZIP", "KON122026-2027.ZIP",
                          "YEDEK.ZIP",         "KON12026-2027.ZIP.1", "KON12026-2027.RAR", "../KON12026-2027.ZIP"};
    for (const char* ad : kotu) EXPECT_FALSE(maintenance::ArsivAdiniCoz(QString::fromUtf8(ad))) << ad;

    EXPECT_EQ(maintenance::YedekArsivAdi(3, QStringLiteral("2004-2005")), QStringLiteral("KON32004-2005.ZIP"));
    // 2026-12-14 is a Monday.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(maintenance::GununSlotu(QDate(2026, 12, 14).addDays(i)), i + 1);
    EXPECT_EQ(maintenance::BoyutMetni(0), QString());
    EXPECT_EQ(maintenance::BoyutMetni(1234567), QStringLiteral("1.234.567"));
    EXPECT_EQ(maintenance::BoyutMetni(5000000000LL), QStringLiteral("5.000.000.000"));
}

TEST_F(YedeklemeTest, BackupThenRestorePutsEveryFileBackAndKeepsTheReplacedOnes)
{
    const QByteArray konaklik = readBytes(yilDosyasi(QStringLiteral("KONAKLIK.MDB")));
    const QByteArray arsiv = readBytes(yilDosyasi(QStringLiteral("ARSIV.MDB")));
    const QString yedek = maintenance::VarsayilanYedekKlasoru();

    QList<int> yuzde;
    maintenance::YedekIstegi istek;
    istek.slot = 3;
    istek.hedefKlasor = yedek;
    const maintenance::Sonuc al = maintenance::YedekAl(istek, [&](int p) { yuzde << p; });
    ASSERT_TRUE(al.ok) << al.mesaj.toStdString();
    const QString zip = yedek + QStringLiteral("/KON32026-2027.ZIP");
    EXPECT_EQ(al.dosyalar, QStringList{zip});
    QStringList girisler = sys::zipEntryNames(zip).join(u'|').toUpper().split(u'|');
    girisler.sort();
    EXPECT_EQ(girisler, (QStringList{QStringLiteral("ARSIV.MDB"), QStringLiteral("KONAKLIK.MDB"), QStringLiteral("STARTUP.MDB")}));
    EXPECT_EQ(yuzde.last(), 100);
    EXPECT_EQ(systest::mode(zip), 0600);
    EXPECT_EQ(readBytes(yilDosyasi(QStringLiteral("STARTUP.MDB"))), ayarlar1);
    EXPECT_TRUE(QString::fromUtf8(readBytes(kok + QStringLiteral("/YEDEK_AL.LOG"))).trimmed().endsWith(QStringLiteral(") KON32026-2027.ZIP")));

    // The data move on after the backup.
    writeBytes(yilDosyasi(QStringLiteral("KONAKLIK.MDB")), "sonra");
    writeBytes(core::SabitDbYolu(), "ayarlar-2");

    QString neden;
    const auto plan = maintenance::GeriYuklemeHazirla(zip, &neden);
    ASSERT_TRUE(plan) << neden.toStdString();
    EXPECT_EQ(plan->ad.ogretimYili, QStringLiteral("2026-2027"));
    const QString soru = maintenance::GeriYuklemeSorusu(*plan);
    for (const QString& parca : {QStringLiteral("KON32026-2027.ZIP"), QStringLiteral("2026-2027"),
                                 QStringLiteral("KONAKLIK.MDB"), QStringLiteral("STARTUP.MDB")})
        EXPECT_TRUE(soru.contains(parca)) << parca.toStdString();

    const maintenance::Sonuc ac = maintenance::GeriYuklemeAc(*plan);
    ASSERT_TRUE(ac.ok) << ac.mesaj.toStdString();
    EXPECT_EQ(ac.dosyalar.size(), 3);
    // Nothing is replaced while the files only wait in the work folder.
    EXPECT_EQ(readBytes(yilDosyasi(QStringLiteral("KONAKLIK.MDB"))), QByteArray("sonra"));

    const maintenance::Sonuc yer = maintenance::GeriYuklemeYerlestir(*plan, ac.dosyalar);
    ASSERT_TRUE(yer.ok) << yer.mesaj.toStdString();
    EXPECT_EQ(readBytes(yilDosyasi(QStringLiteral("KONAKLIK.MDB"))), konaklik);
    EXPECT_EQ(readBytes(yilDosyasi(QStringLiteral("ARSIV.MDB"))), arsiv);
    EXPECT_EQ(readBytes(core::SabitDbYolu()), ayarlar1) << "the settings go to the data root";
    EXPECT_EQ(systest::mode(yilDosyasi(QStringLiteral("KONAKLIK.MDB"))), 0600);

    const QStringList onceki = adlar(yilKlasoru, QStringLiteral("KONAKLIK.MDB.*.ONCEKI"));
    ASSERT_EQ(onceki.size(), 1);
    EXPECT_EQ(readBytes(yilKlasoru + u'/' + onceki.first()), QByteArray("sonra"));
    EXPECT_EQ(adlar(kok, QStringLiteral("Startup.mdb.*.ONCEKI")).size(), 1);
    EXPECT_TRUE(adlar(yilKlasoru, QStringLiteral("*.tmp")).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(plan->calisma->klasor() + QStringLiteral("/AC"))) << "the unpacked copies go";
    EXPECT_TRUE(QString::fromUtf8(readBytes(kok + QStringLiteral("/YEDEK_AC.LOG"))).contains(zip + u'('));
}

// Two restores within one second (the clock stands still): the second keeps
// its own copy of what it replaces instead of failing on the first one's.
TEST_F(YedeklemeTest, SecondRestoreInTheSameSecondKeepsItsOwnCopy)
{
    sys::FakeClock saat(QDateTime(QDate(2027, 3, 1), QTime(9, 30)));
    sys::ScopedClock saatKullan{sys::setClock, saat};
    maintenance::YedekIstegi istek;
    istek.slot = 6;
    istek.hedefKlasor = maintenance::VarsayilanYedekKlasoru();
    ASSERT_TRUE(maintenance::YedekAl(istek).ok);
    const QByteArray konaklik = readBytes(yilDosyasi(QStringLiteral("KONAKLIK.MDB")));
    for (const char* simdiki : {"birinci", "ikinci"}) {
        writeBytes(yilDosyasi(QStringLiteral("KONAKLIK.MDB")), simdiki);
        const auto plan = maintenance::GeriYuklemeHazirla(istek.hedefKlasor + QStringLiteral("/KON62026-2027.ZIP"), nullptr);
        ASSERT_TRUE(plan);
        ASSERT_TRUE(maintenance::GeriYuklemeAc(*plan).ok);
        const maintenance::Sonuc yer =
            maintenance::GeriYuklemeYerlestir(*plan, {QStringLiteral("KONAKLIK.MDB")});
        ASSERT_TRUE(yer.ok) << simdiki << ": " << yer.mesaj.toStdString();
        EXPECT_EQ(readBytes(yilDosyasi(QStringLiteral("KONAKLIK.MDB"))), konaklik);
    }
    QStringList kopyalar;
    for (const QString& ad : adlar(yilKlasoru, QStringLiteral("KONAKLIK.MDB.*.ONCEKI")))
        kopyalar << QString::fromUtf8(readBytes(yilKlasoru + u'/' + ad));
    kopyalar.sort();
    EXPECT_EQ(kopyalar, QStringList({QStringLiteral("birinci"), QStringLiteral("ikinci")}));
}

TEST_F(YedeklemeTest, PasswordProtectedBackupNeedsItsPasswordToComeBack)
{
    maintenance::YedekIstegi istek;
    istek.slot = 8;
    istek.hedefKlasor = maintenance::VarsayilanYedekKlasoru();
    istek.arsivParolasi = QStringLiteral("Okul-2026");
    ASSERT_TRUE(maintenance::YedekAl(istek).ok);
    const auto plan = maintenance::GeriYuklemeHazirla(istek.hedefKlasor + QStringLiteral("/KON82026-2027.ZIP"), nullptr);
    ASSERT_TRUE(plan);
    const maintenance::Sonuc yanlis = maintenance::GeriYuklemeAc(*plan, QStringLiteral("okul-2026"));
    EXPECT_FALSE(yanlis.ok);
    EXPECT_TRUE(yanlis.mesaj.contains(QStringLiteral("KON82026-2027.ZIP"))) << yanlis.mesaj.toStdString();
    EXPECT_TRUE(maintenance::GeriYuklemeAc(*plan, istek.arsivParolasi).ok);
}

TEST_F(YedeklemeTest, RestoreGoesToTheYearOfTheNameAndTakesOnlyTheDatabasesAtTheRoot)
{
    const QString yedek = maintenance::VarsayilanYedekKlasoru();
    const QString zip = yedek + QStringLiteral("/KON92003-2004.ZIP");
    const QByteArray eskiYilDosyasi = yilKopyasi(QStringLiteral("ESKIYIL"));
    {
        int err = 0;
        zip_t* z = zip_open(QFile::encodeName(zip).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
        const std::pair<const char*, QByteArray> girisler[] = {
            {"konaklik.mdb", eskiYilDosyasi}, {"NOT.TXT", "x"}, {"alt/ARSIV.MDB", "x"}, {"2003-2004/KONAKLIK.MDB", "x"}};
        for (const auto& [ad, veri] : girisler)
            zip_file_add(z, ad, zip_source_buffer(z, veri.constData(), static_cast<zip_uint64_t>(veri.size()), 0), 0);
        ASSERT_EQ(zip_close(z), 0);
    }
    const auto plan = maintenance::GeriYuklemeHazirla(zip, nullptr);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->dosyalar, QStringList{QStringLiteral("konaklik.mdb")});
    const maintenance::Sonuc ac = maintenance::GeriYuklemeAc(*plan);
    ASSERT_TRUE(ac.ok) << ac.mesaj.toStdString();
    EXPECT_EQ(adlar(plan->calisma->acilanKlasor(), QStringLiteral("*.*")), QStringList{QStringLiteral("konaklik.mdb")});
    ASSERT_TRUE(maintenance::GeriYuklemeYerlestir(*plan, ac.dosyalar).ok);

    const QString eskiYil = core::YilKlasoru(QStringLiteral("2003-2004"));
    EXPECT_EQ(readBytes(sys::resolvePath(eskiYil + QStringLiteral("/KONAKLIK.MDB"))), eskiYilDosyasi);
    EXPECT_EQ(systest::mode(eskiYil), 0700);
    EXPECT_NE(readBytes(yilDosyasi(QStringLiteral("KONAKLIK.MDB"))), eskiYilDosyasi);
}

TEST_F(YedeklemeTest, RefusedArchivesChangeNothing)
{
    const QString yedek = maintenance::VarsayilanYedekKlasoru();
    const QByteArray once = readBytes(yilDosyasi(QStringLiteral("KONAKLIK.MDB")));
    struct Case { const char* ad; const char* giris; };
    const Case cases[] = {{"YEDEK.ZIP", "KONAKLIK.MDB"},         // name without slot and year
                          {"KON12026-2028.ZIP", "KONAKLIK.MDB"}, // years not consecutive
                          {"KON12026-2027.ZIP", "NOT.TXT"}};     // no database inside
    for (const Case& c : cases) {
        const QString zip = yedek + u'/' + QString::fromUtf8(c.ad);
        int err = 0;
        zip_t* z = zip_open(QFile::encodeName(zip).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
        zip_file_add(z, c.giris, zip_source_buffer(z, "kotu", 4, 0), 0);
        ASSERT_EQ(zip_close(z), 0);
        QString neden;
        EXPECT_FALSE(maintenance::GeriYuklemeHazirla(zip, &neden)) << c.ad;
        EXPECT_TRUE(neden.contains(QString::fromUtf8(c.ad))) << neden.toStdString();
        QFile::remove(zip);
    }
    // An entry climbing out refuses the whole archive at unpacking.
    const QString zip = yedek + QStringLiteral("/KON12026-2027.ZIP");
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(zip).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    zip_file_add(z, "KONAKLIK.MDB", zip_source_buffer(z, "kotu", 4, 0), 0);
    zip_file_add(z, "../../STARTUP.MDB", zip_source_buffer(z, "kotu", 4, 0), 0);
    ASSERT_EQ(zip_close(z), 0);
    const auto plan = maintenance::GeriYuklemeHazirla(zip, nullptr);
    ASSERT_TRUE(plan);
    EXPECT_FALSE(maintenance::GeriYuklemeAc(*plan).ok);
    EXPECT_EQ(readBytes(yilDosyasi(QStringLiteral("KONAKLIK.MDB"))), once);
    EXPECT_EQ(readBytes(core::SabitDbYolu()), ayarlar1);
}

TEST_F(YedeklemeTest, AMissingStagedFileLeavesEveryTargetAsItWas)
{
    const auto calisma = maintenance::YedekCalismasi::Baslat(maintenance::YedekIsi::GeriYukleme, nullptr);
    ASSERT_TRUE(calisma);
    writeBytes(calisma->acilanKlasor() + QStringLiteral("/KONAKLIK.MDB"), "yeni");
    const QByteArray once = readBytes(yilDosyasi(QStringLiteral("KONAKLIK.MDB")));
    const maintenance::Sonuc s = maintenance::GeriYuklemeYerlestir(
        *calisma, {QStringLiteral("KONAKLIK.MDB"), QStringLiteral("ARSIV.MDB")}, QStringLiteral("2026-2027"));
    EXPECT_FALSE(s.ok);
    EXPECT_TRUE(s.mesaj.contains(QStringLiteral("ARSIV.MDB"))) << s.mesaj.toStdString();
    EXPECT_EQ(readBytes(yilDosyasi(QStringLiteral("KONAKLIK.MDB"))), once);
    EXPECT_TRUE(adlar(yilKlasoru, QStringLiteral("*.ONCEKI;*.tmp")).isEmpty());
}

// A backup whose database is a text, empty, someone else's database,
// damaged or the wrong kind of file is refused before any file takes its
// place: the current files stay as they are, and the message names the file.
TEST_F(YedeklemeTest, ARestoredFileThatIsNoDatabaseOfOursChangesNothing)
{
    const QByteArray yil = readBytes(yilDosyasi(QStringLiteral("KONAKLIK.MDB")));
    const QByteArray arsiv = readBytes(yilDosyasi(QStringLiteral("ARSIV.MDB")));
    const QByteArray iyiArsiv = yilKopyasi(QStringLiteral("IYIARSIV"));
    QByteArray yabanci;
    {
        const QString yol = kok + QStringLiteral("/yabanci.db");
        db::Database::create(yol).execute(QStringLiteral("CREATE TABLE Baska (A TEXT(10))"));
        db::Engine::closeFile(yol);
        yabanci = readBytes(yol);
        QFile::remove(yol);
    }
    struct Case {
        const char* neden;
        QByteArray ad;
        QByteArray veri;
    };
    const Case cases[] = {
        {"a text", "KONAKLIK.MDB", "bu bir veritabani degil\n"},
        {"an empty file", "KONAKLIK.MDB", ""},
        {"a database without our tables", "KONAKLIK.MDB", yabanci},
        {"a damaged year file", "KONAKLIK.MDB", yil.left(yil.size() / 2)},
        {"a year file as the settings", "STARTUP.MDB", yilKopyasi(QStringLiteral("AYARDEGIL"))},
    };
    for (const Case& c : cases) {
        const QString zip = arsivYaz(4, {{"ARSIV.MDB", iyiArsiv}, {c.ad, c.veri}});
        const auto plan = maintenance::GeriYuklemeHazirla(zip, nullptr);
        ASSERT_TRUE(plan) << c.neden;
        const maintenance::Sonuc ac = maintenance::GeriYuklemeAc(*plan);
        ASSERT_TRUE(ac.ok) << c.neden << ": " << ac.mesaj.toStdString();
        const maintenance::Sonuc yer = maintenance::GeriYuklemeYerlestir(*plan, ac.dosyalar);
        EXPECT_FALSE(yer.ok) << c.neden;
        EXPECT_TRUE(yer.mesaj.contains(QString::fromUtf8(c.ad))) << c.neden << ": " << yer.mesaj.toStdString();
        EXPECT_EQ(readBytes(yilDosyasi(QStringLiteral("KONAKLIK.MDB"))), yil) << c.neden;
        EXPECT_EQ(readBytes(yilDosyasi(QStringLiteral("ARSIV.MDB"))), arsiv) << c.neden;
        EXPECT_EQ(readBytes(core::SabitDbYolu()), ayarlar1) << c.neden;
        EXPECT_TRUE(adlar(yilKlasoru, QStringLiteral("*.ONCEKI;*.tmp")).isEmpty()) << c.neden;
        EXPECT_TRUE(adlar(kok, QStringLiteral("*.ONCEKI;*.tmp")).isEmpty()) << c.neden;
    }
    // A sound file of ours still comes back.
    const QByteArray iyiYil = yilKopyasi(QStringLiteral("IYIYIL"));
    const QString zip = arsivYaz(4, {{"KONAKLIK.MDB", iyiYil}});
    const auto plan = maintenance::GeriYuklemeHazirla(zip, nullptr);
    ASSERT_TRUE(plan);
    const maintenance::Sonuc ac = maintenance::GeriYuklemeAc(*plan);
    ASSERT_TRUE(ac.ok);
    const maintenance::Sonuc yer = maintenance::GeriYuklemeYerlestir(*plan, ac.dosyalar);
    ASSERT_TRUE(yer.ok) << yer.mesaj.toStdString();
    EXPECT_EQ(readBytes(yilDosyasi(QStringLiteral("KONAKLIK.MDB"))), iyiYil);
}

// An entry that declares gigabytes is refused before anything is unpacked.
TEST_F(YedeklemeTest, AnArchiveDeclaringMoreThanADatabaseCanHoldIsNotUnpacked)
{
    const QString zip = arsivYaz(5, {{"KONAKLIK.MDB", QByteArray(1 << 20, '\0')}});
    systest::declareSize(zip, 3000000000u);
    const auto plan = maintenance::GeriYuklemeHazirla(zip, nullptr);
    ASSERT_TRUE(plan);
    const maintenance::Sonuc ac = maintenance::GeriYuklemeAc(*plan);
    EXPECT_FALSE(ac.ok);
    EXPECT_TRUE(ac.mesaj.contains(QStringLiteral("KONAKLIK.MDB"))) << ac.mesaj.toStdString();
    EXPECT_TRUE(ac.mesaj.contains(QStringLiteral("3000000000"))) << ac.mesaj.toStdString();
    EXPECT_FALSE(QFileInfo::exists(plan->calisma->klasor() + QStringLiteral("/AC")));
}

// The engine pools a closed file's connection: after a restore, what the
// program reads next is the restored file, and saves go into it, without a
// restart. A handle a screen kept open through the restore reads the
// restored file too, but its saves are refused: what the screen shows came
// from the file before.
TEST_F(YedeklemeTest, AfterARestoreTheRunningProgramReadsTheRestoredFileAndSaves)
{
    const auto okullar = [](db::Database& v) {
        QStringList adlar;
        for (db::Recordset rs = v.query(QStringLiteral("SELECT Okul_Adi FROM Okul ORDER BY Okul_No")); !rs.eof(); rs.moveNext())
            adlar << rs.fields(0).asString();
        return adlar;
    };
    core::VeriDosyalariniAc(core::kYilVeritabani);
    ASSERT_TRUE(core::YilDbAcik());
    okul(core::YilDb(), 1, QStringLiteral("YEDEKTEKİ OKUL"));
    maintenance::YedekIstegi istek;
    istek.slot = 2;
    istek.hedefKlasor = maintenance::VarsayilanYedekKlasoru();
    ASSERT_TRUE(maintenance::YedekAl(istek).ok);

    db::Database ekran = core::YilVeritabaniAc();
    okul(ekran, 2, QStringLiteral("SONRA EKLENEN"));
    ASSERT_EQ(okullar(ekran).size(), 2);

    const auto plan = maintenance::GeriYuklemeHazirla(istek.hedefKlasor + QStringLiteral("/KON22026-2027.ZIP"), nullptr);
    ASSERT_TRUE(plan);
    const maintenance::Sonuc ac = maintenance::GeriYuklemeAc(*plan);
    ASSERT_TRUE(ac.ok) << ac.mesaj.toStdString();
    const maintenance::Sonuc yer = maintenance::GeriYuklemeYerlestir(*plan, ac.dosyalar);
    ASSERT_TRUE(yer.ok) << yer.mesaj.toStdString();

    db::Database sonraki = core::YilVeritabaniAc();
    EXPECT_EQ(okullar(sonraki), QStringList{QStringLiteral("YEDEKTEKİ OKUL")});
    EXPECT_EQ(okullar(ekran), QStringList{QStringLiteral("YEDEKTEKİ OKUL")});
    EXPECT_NO_THROW(okul(sonraki, 3, QStringLiteral("GERİ YÜKLEMEDEN SONRA")));
    try {
        okul(ekran, 4, QStringLiteral("AÇIK EKRANDAN"));
        ADD_FAILURE() << "a handle from before the restore saved into the restored file";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.number(), 3197);
        EXPECT_TRUE(e.description().contains(QStringLiteral("KONAKLIK.MDB"))) << e.what();
    }
    core::VeriDosyalariniAc(core::kYilVeritabani);
    ASSERT_TRUE(core::YilDbAcik());
    EXPECT_EQ(okullar(core::YilDb()).size(), 2);
    ekran.close();
    sonraki.close();
    core::VeriDosyalariniKapat(core::kIkisi);

    // What was saved is in the file on disk.
    db::Engine::closeAll();
    db::Database disk = db::Database::open(yilDosyasi(QStringLiteral("KONAKLIK.MDB")));
    EXPECT_EQ(okullar(disk), (QStringList{QStringLiteral("YEDEKTEKİ OKUL"), QStringLiteral("GERİ YÜKLEMEDEN SONRA")}));
}

TEST_F(YedeklemeTest, RemovableMediaGetsVolumesInAFolderOfItsOwnAndTheyJoinBack)
{
    QTemporaryDir medya;
    writeBytes(medya.path() + QStringLiteral("/BASKA.DOC"), "kullanicinin dosyasi");
    writeBytes(kok + QStringLiteral("/linux.conf"), "[yedek]\ntasinabilir=" + medya.path().toUtf8() + "\n");
    ASSERT_EQ(maintenance::TasinabilirKlasor(), medya.path());
    // Volumes of an earlier, longer backup of the same slot.
    const QString klasor = medya.path() + QStringLiteral("/KONAKLIK-YEDEK");
    QDir().mkpath(klasor);
    for (const char* ad : {"KON52026-2027.ZIP.1", "KON52026-2027.ZIP.2", "KON52026-2027.ZIP.3", "KON52026-2027.ZIP.99.#"})
        writeBytes(klasor + u'/' + QString::fromUtf8(ad), "eski");

    const QByteArray konaklik = readBytes(yilDosyasi(QStringLiteral("KONAKLIK.MDB")));
    maintenance::YedekIstegi istek;
    istek.slot = 5;
    istek.tasinabilir = maintenance::TasinabilirKlasor();
    istek.parcaBoyu = 4000;
    QList<std::pair<int, int>> sorular;
    const maintenance::Sonuc al = maintenance::YedekAl(istek, {}, [&](int n, int t) {
        sorular.append({n, t});
        return true;
    });
    ASSERT_TRUE(al.ok) << al.mesaj.toStdString();
    const int toplam = static_cast<int>(al.dosyalar.size());
    ASSERT_GE(toplam, 2);
    EXPECT_EQ(sorular.size(), toplam);
    EXPECT_EQ(sorular.last(), std::make_pair(toplam, toplam));
    EXPECT_TRUE(al.dosyalar.last().endsWith(QStringLiteral(".ZIP.%1.#").arg(toplam)));
    EXPECT_EQ(readBytes(medya.path() + QStringLiteral("/BASKA.DOC")), QByteArray("kullanicinin dosyasi"));
    EXPECT_EQ(adlar(klasor, QStringLiteral("KON5*")).size(), toplam) << "stale volumes of the slot are gone";
    EXPECT_TRUE(QDir(maintenance::VarsayilanYedekKlasoru()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty())
        << "the backup's working folder went with it";

    writeBytes(yilDosyasi(QStringLiteral("KONAKLIK.MDB")), "sonra");
    QString neden;
    {
        const auto plan = maintenance::GeriYuklemeHazirla(klasor + QStringLiteral("/KON52026-2027.ZIP.1"), &neden);
        ASSERT_TRUE(plan) << neden.toStdString();
        EXPECT_EQ(plan->arsivAdi, QStringLiteral("KON52026-2027.ZIP"));
        const maintenance::Sonuc ac = maintenance::GeriYuklemeAc(*plan);
        ASSERT_TRUE(ac.ok) << ac.mesaj.toStdString();
        ASSERT_TRUE(maintenance::GeriYuklemeYerlestir(*plan, {QStringLiteral("KONAKLIK.MDB")}).ok);
        EXPECT_EQ(readBytes(yilDosyasi(QStringLiteral("KONAKLIK.MDB"))), konaklik);
    }

    // A missing middle volume is named, not joined into a broken archive.
    QFile::remove(klasor + QStringLiteral("/KON52026-2027.ZIP.1"));
    EXPECT_FALSE(maintenance::GeriYuklemeHazirla(al.dosyalar.last(), &neden));
    EXPECT_TRUE(neden.contains(QStringLiteral("KON52026-2027.ZIP")));

    // Cancel at the second volume.
    const maintenance::Sonuc iptal = maintenance::YedekAl(istek, {}, [](int n, int) { return n < 2; });
    EXPECT_FALSE(iptal.ok);
    EXPECT_TRUE(iptal.iptal);
    EXPECT_EQ(iptal.mesaj, QStringLiteral("Diskete Yedekleme İptal Edildi."));
}

// The backup a new one of the same slot and year would replace.
TEST_F(YedeklemeTest, TheBackupASlotWouldReplaceIsFoundOnDiskAndOnRemovableMedia)
{
    QTemporaryDir medya;
    const QString yedek = maintenance::VarsayilanYedekKlasoru();
    writeBytes(yedek + QStringLiteral("/KON42026-2027.ZIP"), "x");
    writeBytes(yedek + QStringLiteral("/KON52025-2026.ZIP"), "another year");
    QDir().mkpath(medya.path() + QStringLiteral("/KONAKLIK-YEDEK"));
    writeBytes(medya.path() + QStringLiteral("/KONAKLIK-YEDEK/KON62026-2027.ZIP.1.#"), "one volume");
    writeBytes(medya.path() + QStringLiteral("/KONAKLIK-YEDEK/KON72026-2027.ZIP.1"), "first of several");
    struct Case { int slot; bool tasinabilir; const char* bulunan; };
    const Case cases[] = {{4, false, "KON42026-2027.ZIP"}, {5, false, ""}, {4, true, ""},
                          {6, true, "KON62026-2027.ZIP.1.#"}, {7, true, "KON72026-2027.ZIP.1"}, {6, false, ""}};
    for (const Case& c : cases) {
        maintenance::YedekIstegi istek;
        istek.slot = c.slot;
        istek.hedefKlasor = yedek;
        if (c.tasinabilir) istek.tasinabilir = medya.path();
        EXPECT_EQ(QFileInfo(maintenance::VarOlanYedek(istek)).fileName(), QString::fromUtf8(c.bulunan)) << c.slot;
    }
}

TEST_F(YedeklemeTest, PasswordIsCheckedAgainstTheSignedInUsersHash)
{
    app::DbStartupStore depo([] { return core::SabitVeritabaniAc(); });
    QFile::remove(core::SabitDbYolu());
    ASSERT_TRUE(depo.kullaniciKaydet(QString(), QStringLiteral("MÜDÜR"),
                                     app::firstUserRows(QStringLiteral("MÜDÜR"), app::hashPassword(QStringLiteral("Gizli.1")))));
    ASSERT_TRUE(depo.kullaniciKaydet(QString(), QStringLiteral("MEMUR"),
                                     app::firstUserRows(QStringLiteral("MEMUR"), app::hashPassword(QStringLiteral("memur")))));
    core::oturum().KullaniciAdi = QStringLiteral("MÜDÜR");
    struct Case { const char* sifre; bool ok; };
    const Case cases[] = {{"Gizli.1", true}, {"gizli.1", false}, {"", false}, {"memur", false}};
    for (const Case& c : cases) EXPECT_EQ(maintenance::KullaniciSifresiDogru(QString::fromUtf8(c.sifre)), c.ok) << c.sifre;
    core::oturum().KullaniciAdi = QStringLiteral("YOK");
    EXPECT_FALSE(maintenance::KullaniciSifresiDogru(QStringLiteral("Gizli.1")));
}

TEST_F(YedeklemeTest, OldArjBackupIsUnpackedByArj)
{
    const QString arj = QStandardPaths::findExecutable(QStringLiteral("arj"));
    if (arj.isEmpty()) GTEST_SKIP() << "arj is not installed (scripts/deps.sh installs it)";
    QTemporaryDir kaynak;
    QDir().mkpath(kaynak.path() + QStringLiteral("/KONAKLIK/1/DATA/2004-2005"));
    const QByteArray arjYili = yilKopyasi(QStringLiteral("ARJYILI"));
    writeBytes(kaynak.path() + QStringLiteral("/KONAKLIK/1/DATA/2004-2005/KONAKLIK.MDB"), arjYili);
    writeBytes(kaynak.path() + QStringLiteral("/KONAKLIK/1/DATA/2004-2005/OKUBENI.TXT"), "x");
    const QString yedek = maintenance::VarsayilanYedekKlasoru();
    const QString arsiv = yedek + QStringLiteral("/KON12004-2005.ARJ");
    QProcess p;
    p.setWorkingDirectory(kaynak.path());
    p.start(arj, {QStringLiteral("a"), QStringLiteral("-r"), QStringLiteral("-y"), arsiv, QStringLiteral("KONAKLIK")});
    ASSERT_TRUE(p.waitForFinished(testsupport::kBaskaSurecBeklemesiMs));
    ASSERT_TRUE(QFile::exists(arsiv));

    const auto plan = maintenance::GeriYuklemeHazirla(arsiv, nullptr);
    ASSERT_TRUE(plan);
    EXPECT_TRUE(plan->ad.arj);
    const maintenance::Sonuc ac = maintenance::GeriYuklemeAc(*plan);
    ASSERT_TRUE(ac.ok) << ac.mesaj.toStdString();
    EXPECT_EQ(ac.dosyalar, QStringList{QStringLiteral("KONAKLIK.MDB")});
    ASSERT_TRUE(maintenance::GeriYuklemeYerlestir(*plan, ac.dosyalar).ok);
    EXPECT_EQ(readBytes(sys::resolvePath(core::YilKlasoru(QStringLiteral("2004-2005")) + QStringLiteral("/KONAKLIK.MDB"))),
              arjYili);
}

// A backup that fails while it is written leaves the one it was to replace:
// the week's last good backup is not lost to a failed one.
TEST_F(YedeklemeTest, AFailedBackupKeepsTheBackupItWasToReplace)
{
    maintenance::YedekIstegi istek;
    istek.slot = 3;
    istek.hedefKlasor = maintenance::VarsayilanYedekKlasoru();
    ASSERT_TRUE(maintenance::YedekAl(istek).ok);
    const QString zip = istek.hedefKlasor + QStringLiteral("/KON32026-2027.ZIP");
    const QByteArray onceki = readBytes(zip);
    ASSERT_FALSE(onceki.isEmpty());

    // The disk takes no more while the archive is being written (a write
    // limit put on this process stops the write part-way, as a full disk
    // does; the data files are read through descriptors opened before, so
    // one removed meanwhile would still be packed whole).
    int cagri = 0;
    rlimit eski {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &eski), 0);
    const auto eskiSinyal = std::signal(SIGXFSZ, SIG_IGN);
    const maintenance::Sonuc al = maintenance::YedekAl(istek, [&](int) {
        if (cagri++ != 0) return;
        rlimit kucuk = eski;
        kucuk.rlim_cur = 1024;
        ::setrlimit(RLIMIT_FSIZE, &kucuk);
    });
    ::setrlimit(RLIMIT_FSIZE, &eski);
    std::signal(SIGXFSZ, eskiSinyal);
    ASSERT_GT(cagri, 0);
    EXPECT_FALSE(al.ok);
    EXPECT_EQ(readBytes(zip), onceki);
    EXPECT_EQ(QDir(istek.hedefKlasor).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"GERIYUKLEME.KILIT", "KON32026-2027.ZIP"}));
}

// A restore stopped (killed, the power cut) at a rename: the journal it put on
// the disk first lets the next opening of the program finish the placing
// while every new file is there, or put every replaced file back — never a
// mix of the backup's and the current files. A child process runs the real
// restore and ends at the exact point; this process then opens the data.
TEST_F(YedeklemeTest, ARestoreStoppedAtARenameIsFinishedOrUndoneByTheNextOpening)
{
    maintenance::YedekIstegi istek;
    istek.slot = 2;
    istek.hedefKlasor = maintenance::VarsayilanYedekKlasoru();
    ASSERT_TRUE(maintenance::YedekAl(istek).ok);
    const QString zip = istek.hedefKlasor + QStringLiteral("/KON22026-2027.ZIP");
    const QStringList hedefler = {yilDosyasi(QStringLiteral("KONAKLIK.MDB")), yilDosyasi(QStringLiteral("ARSIV.MDB")),
                                  core::SabitDbYolu()};
    QList<QByteArray> yedektekiler;
    for (const QString& h : hedefler) yedektekiler << readBytes(h);
    // The data move on after the backup.
    QList<QByteArray> sonrakiler = {yilKopyasi(QStringLiteral("SONRA1")), yilKopyasi(QStringLiteral("SONRA2"))};
    {
        const QString yol = kok + QStringLiteral("/ayar-sonra.mdb");
        QFile::copy(core::SabitDbYolu(), yol);
        sonrakiler << isaretli(yol, QStringLiteral("SONRA3"));
        QFile::remove(yol);
    }

    struct Case {
        const char* ad;
        int dur;             // the rename before which the restore stops
        bool yeniKaybolur;   // a new file that waits is lost meanwhile
        bool tamamlanir;
    };
    const Case cases[] = {{"stopped with the journal written, before the first rename", 0, false, true},
                          {"stopped between the first and the second rename", 1, false, true},
                          {"stopped before the last rename", 2, false, true},
                          {"stopped after one rename, a waiting new file lost", 1, true, false}};
    for (const Case& c : cases) {
        for (int i = 0; i < hedefler.size(); ++i) writeBytes(hedefler[i], sonrakiler[i]);
        for (const QString& k : {yilKlasoru, kok})
            for (const QString& ad : adlar(k, QStringLiteral("*.ONCEKI"))) QFile::remove(k + u'/' + ad);
        core::CalismaAlaniKapat();
        db::Engine::closeAll();

        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            sys::setPlacingHook([&](int n) {
                if (n == c.dur) ::_exit(7);
            });
            const auto plan = maintenance::GeriYuklemeHazirla(zip, nullptr);
            const maintenance::Sonuc ac = plan ? maintenance::GeriYuklemeAc(*plan) : maintenance::Sonuc{};
            if (ac.ok) maintenance::GeriYuklemeYerlestir(*plan, ac.dosyalar);
            ::_exit(1);
        }
        int durum = 0;
        ASSERT_EQ(::waitpid(pid, &durum, 0), pid);
        ASSERT_TRUE(WIFEXITED(durum) && WEXITSTATUS(durum) == 7) << c.ad;
        ASSERT_TRUE(sys::placingJournalExists(kok)) << c.ad;
        int yeni = 0;
        for (int i = 0; i < hedefler.size(); ++i) yeni += readBytes(hedefler[i]) == yedektekiler[i];
        EXPECT_EQ(yeni, c.dur) << c.ad << ": the files are a mix until the next opening";
        if (c.yeniKaybolur)
            for (const QString& k : {yilKlasoru, kok})
                for (const QString& ad : adlar(k, QStringLiteral("*.tmp"))) QFile::remove(k + u'/' + ad);

        // The next start of the program opens its data.
        sys::ScriptedPrompter p;
        sys::ScopedPrompter ps{sys::setPrompter, p};
        core::VeriDosyalariniAc(core::kIkisi);
        EXPECT_TRUE(core::YilDbAcik() && core::SabitDbAcik()) << c.ad;
        core::CalismaAlaniKapat();
        db::Engine::closeAll();
        ASSERT_EQ(p.count(), 1) << c.ad;
        EXPECT_EQ(p.last().icon, sys::vbInformation);
        EXPECT_TRUE(p.last().text.contains(c.tamamlanir ? QStringLiteral("tamamlandı") : QStringLiteral("geri alındı")))
            << p.last().text.toStdString();
        for (const char* ad : {"KONAKLIK.MDB", "ARSIV.MDB", "Startup.mdb"})
            EXPECT_TRUE(p.last().text.contains(QString::fromLatin1(ad))) << ad;
        for (int i = 0; i < hedefler.size(); ++i)
            EXPECT_EQ(readBytes(hedefler[i]), c.tamamlanir ? yedektekiler[i] : sonrakiler[i])
                << c.ad << ": " << hedefler[i].toStdString();
        EXPECT_FALSE(sys::placingJournalExists(kok)) << c.ad;
        EXPECT_TRUE(adlar(yilKlasoru, QStringLiteral("*.tmp")).isEmpty()) << c.ad;
        EXPECT_TRUE(adlar(kok, QStringLiteral("*.tmp")).isEmpty()) << c.ad << ": the settings' copies go too";
        // Finished: the replaced files are kept beside them; undone: no copies stay.
        EXPECT_EQ(adlar(yilKlasoru, QStringLiteral("*.ONCEKI")).size(), c.tamamlanir ? 2 : 0) << c.ad;
        EXPECT_EQ(adlar(kok, QStringLiteral("*.ONCEKI")).size(), c.tamamlanir ? 1 : 0) << c.ad;
        // The working folder of the stopped restore, with its unpacked
        // databases, goes with the recovery.
        EXPECT_EQ(QDir(istek.hedefKlasor).entryList({QStringLiteral("GERIYUKLEME.~konaklik-*")}, QDir::Dirs), QStringList())
            << c.ad;
    }
    // One left by a restore stopped before it wrote its journal goes when
    // the next restore starts.
    const QDir yedek(istek.hedefKlasor);
    {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            const auto plan = maintenance::GeriYuklemeHazirla(zip, nullptr);
            if (plan) maintenance::GeriYuklemeAc(*plan);
            ::_exit(7);
        }
        int durum = 0;
        ASSERT_EQ(::waitpid(pid, &durum, 0), pid);
        ASSERT_TRUE(WIFEXITED(durum) && WEXITSTATUS(durum) == 7);
    }
    EXPECT_FALSE(yedek.entryList({QStringLiteral("GERIYUKLEME.~konaklik-*")}, QDir::Dirs).isEmpty());
    const auto calisma = maintenance::YedekCalismasi::Baslat(maintenance::YedekIsi::GeriYukleme, nullptr);
    ASSERT_TRUE(calisma);
    EXPECT_EQ(yedek.entryList({QStringLiteral("GERIYUKLEME.~konaklik-*")}, QDir::Dirs),
              QStringList{QFileInfo(calisma->klasor()).fileName()});
    EXPECT_EQ(systest::mode(calisma->klasor()), 0700);
}

// Two copies of the program restore at once: the second is told in Turkish
// that a restore runs and changes nothing; the first ends with its own
// backup's data, in a working folder of its own.
TEST_F(YedeklemeTest, ASecondRestoreIsToldOneRunsAndChangesNothing)
{
    maintenance::YedekIstegi istek;
    istek.slot = 1;
    istek.hedefKlasor = maintenance::VarsayilanYedekKlasoru();
    ASSERT_TRUE(maintenance::YedekAl(istek).ok);
    const QString buYil = istek.hedefKlasor + QStringLiteral("/KON12026-2027.ZIP");
    const QByteArray konaklik = readBytes(yilDosyasi(QStringLiteral("KONAKLIK.MDB")));
    // Another year's backup (the year comes from the name).
    const QString gecenYil = istek.hedefKlasor + QStringLiteral("/KON12025-2026.ZIP");
    ASSERT_TRUE(QFile::copy(buYil, gecenYil));
    writeBytes(yilDosyasi(QStringLiteral("KONAKLIK.MDB")), "sonra");
    core::CalismaAlaniKapat();
    db::Engine::closeAll();

    int basladi[2], devam[2];
    ASSERT_EQ(::pipe(basladi), 0);
    ASSERT_EQ(::pipe(devam), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        int kod = 1;
        {
            const auto plan = maintenance::GeriYuklemeHazirla(buYil, nullptr);
            const maintenance::Sonuc ac = plan ? maintenance::GeriYuklemeAc(*plan) : maintenance::Sonuc{};
            char c = ac.ok ? 'y' : 'n';
            [[maybe_unused]] ssize_t w = ::write(basladi[1], &c, 1);
            [[maybe_unused]] ssize_t r = ::read(devam[0], &c, 1);
            if (ac.ok && maintenance::GeriYuklemeYerlestir(*plan, ac.dosyalar).ok) kod = 0;
        }
        ::_exit(kod);
    }
    char c = 0;
    ASSERT_EQ(::read(basladi[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    const QDir yedek(istek.hedefKlasor);
    const QStringList calismalar = yedek.entryList({QStringLiteral("GERIYUKLEME.~konaklik-*")}, QDir::Dirs);
    ASSERT_EQ(calismalar.size(), 1);
    EXPECT_EQ(systest::mode(yedek.filePath(calismalar.first())), 0700);

    for (const QString& zip : {gecenYil, buYil}) {
        QString neden;
        EXPECT_FALSE(maintenance::GeriYuklemeHazirla(zip, &neden)) << zip.toStdString();
        EXPECT_EQ(neden, maintenance::YedekIsiSuruyorMesaji(maintenance::YedekIsi::GeriYukleme, maintenance::YedekIsi::GeriYukleme));
    }
    EXPECT_FALSE(QFileInfo::exists(core::YilKlasoru(QStringLiteral("2025-2026"))));
    EXPECT_EQ(yedek.entryList({QStringLiteral("GERIYUKLEME.~konaklik-*")}, QDir::Dirs), calismalar) << "its files stay untouched";

    ASSERT_EQ(::write(devam[1], "x", 1), 1);
    int durum = 0;
    ASSERT_EQ(::waitpid(pid, &durum, 0), pid);
    EXPECT_TRUE(WIFEXITED(durum) && WEXITSTATUS(durum) == 0);
    EXPECT_EQ(readBytes(yilDosyasi(QStringLiteral("KONAKLIK.MDB"))), konaklik);
    for (int fd : {basladi[0], basladi[1], devam[0], devam[1]}) ::close(fd);

    EXPECT_FALSE(QFileInfo::exists(yedek.filePath(calismalar.first()))) << "its working folder went with it";

    // Once it has ended the next restore may run.
    QString neden;
    const auto plan = maintenance::GeriYuklemeHazirla(gecenYil, &neden);
    ASSERT_TRUE(plan) << neden.toStdString();
    EXPECT_TRUE(QFileInfo(plan->calisma->klasor()).isDir());
}

// A restore left between writing its new files and renaming them (a laptop
// suspended for hours) keeps them while another copy of the program cleans
// up with no quiet time at all: their maker still runs. That copy may not
// open the year meanwhile: the restore holds the files alone.
TEST_F(YedeklemeTest, TheNewFilesOfARestoreAtWorkOutliveAnotherCopysCleanUp)
{
    maintenance::YedekIstegi istek;
    istek.slot = 1;
    istek.hedefKlasor = maintenance::VarsayilanYedekKlasoru();
    ASSERT_TRUE(maintenance::YedekAl(istek).ok);
    const QString zip = istek.hedefKlasor + QStringLiteral("/KON12025-2026.ZIP");
    ASSERT_TRUE(QFile::rename(istek.hedefKlasor + QStringLiteral("/KON12026-2027.ZIP"), zip));
    const QByteArray yedekteki = readBytes(yilDosyasi(QStringLiteral("KONAKLIK.MDB")));
    // The other year holds files of its own, which this process never opened.
    const QString gecen = core::YilKlasoru(QStringLiteral("2025-2026"));
    ASSERT_TRUE(sys::makeOwnerOnlyFolder(gecen));
    writeBytes(gecen + QStringLiteral("/KONAKLIK.MDB"), yilKopyasi(QStringLiteral("GECEN1")));
    writeBytes(gecen + QStringLiteral("/ARSIV.MDB"), yilKopyasi(QStringLiteral("GECEN2")));
    core::CalismaAlaniKapat();
    db::Engine::closeAll();

    int durdu[2], devam[2];
    ASSERT_EQ(::pipe(durdu), 0);
    ASSERT_EQ(::pipe(devam), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        sys::setPlacingHook([&](int n) {
            if (n != 1) return;
            char c = 'y';
            [[maybe_unused]] ssize_t w = ::write(durdu[1], &c, 1);
            [[maybe_unused]] ssize_t r = ::read(devam[0], &c, 1);
        });
        int kod = 1;
        {
            const auto plan = maintenance::GeriYuklemeHazirla(zip, nullptr);
            const maintenance::Sonuc ac = plan ? maintenance::GeriYuklemeAc(*plan) : maintenance::Sonuc{};
            if (ac.ok && maintenance::GeriYuklemeYerlestir(*plan, ac.dosyalar).ok) kod = 0;
        }
        ::_exit(kod);
    }
    char c = 0;
    ASSERT_EQ(::read(durdu[0], &c, 1), 1);
    const QStringList bekleyenler = adlar(gecen, QStringLiteral("*.tmp")) + adlar(kok, QStringLiteral("*.tmp"));
    EXPECT_GE(bekleyenler.size(), 2);
    {
        const int sessiz = sys::setTempQuietSeconds(0);
        sys::ScriptedPrompter p;
        sys::ScopedPrompter ps{sys::setPrompter, p};
        try {
            core::YilVeritabaniAc(QString(), QStringLiteral("2025-2026")).close();
            ADD_FAILURE() << "the year was opened while a restore put its files in place";
        } catch (const db::Error& e) {
            EXPECT_EQ(e.number(), 3356);
            EXPECT_TRUE(e.description().contains(QSysInfo::machineHostName())) << e.what();
        }
        sys::removeStaleTempFiles(gecen);
        sys::removeStaleTempFiles(kok);
        sys::setTempQuietSeconds(sessiz);
        db::Engine::closeAll();
    }
    EXPECT_EQ(adlar(gecen, QStringLiteral("*.tmp")) + adlar(kok, QStringLiteral("*.tmp")), bekleyenler);

    ASSERT_EQ(::write(devam[1], "x", 1), 1);
    int durum = 0;
    ASSERT_EQ(::waitpid(pid, &durum, 0), pid);
    EXPECT_TRUE(WIFEXITED(durum) && WEXITSTATUS(durum) == 0) << "the restore ends whole";
    EXPECT_EQ(readBytes(gecen + QStringLiteral("/KONAKLIK.MDB")), yedekteki);
    EXPECT_EQ(readBytes(core::SabitDbYolu()), ayarlar1);
    for (int fd : {durdu[0], durdu[1], devam[0], devam[1]}) ::close(fd);
}

// Another copy of the program has the institution's files open: its screen
// shows student 60 and saves later, it holds a recordset, or its save was
// stopped half way (SIGSTOP, as a suspended laptop stops). A restore then is
// refused in Turkish, naming that copy's computer and user, and replaces
// nothing; the other copy's save lands in the year file. Once no other copy
// has the files open the restore runs, and the copy it keeps of the year
// file holds that save.
TEST_F(YedeklemeTest, ARestoreRunsOnlyWhileNoOtherCopyHasTheFilesOpen)
{
    {
        db::Database y = core::YilVeritabaniAc();
        y.execute(QStringLiteral("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Soyadi, Ogr_Adi, Ogr_Numarasi, Ogr_Sinif) "
                                 "VALUES (60, 'Kaya', 'Ali', 60, '9A')"),
                  {}, db::FailOnError);
    }
    maintenance::YedekIstegi istek;
    istek.slot = 1;
    istek.hedefKlasor = maintenance::VarsayilanYedekKlasoru();
    ASSERT_TRUE(maintenance::YedekAl(istek).ok);
    const QString zip = istek.hedefKlasor + QStringLiteral("/KON12026-2027.ZIP");
    const QString guncelle = QStringLiteral("UPDATE OgrenciGenel SET Ogr_Sinif=? WHERE Ogr_Konaklik_No=60");
    const auto sinifi = [](const QString& yol) {
        db::Database y = db::Database::open(yol);
        const QString s = y.scalar(QStringLiteral("SELECT Ogr_Sinif FROM OgrenciGenel WHERE Ogr_Konaklik_No=60")).asString();
        y.close();
        db::Engine::closeFile(yol);
        return s;
    };

    enum class Ne { Ekran, KayitKumesi, DurdurulanKayit };
    struct Case {
        const char* ad;
        Ne ne;
    };
    const Case cases[] = {{"a screen shows student 60 and saves later", Ne::Ekran},
                          {"a recordset held open", Ne::KayitKumesi},
                          {"a save stopped in flight", Ne::DurdurulanKayit}};
    int tur = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ad);
        const QString sinif = QStringLiteral("KAYIT%1").arg(++tur);
        core::CalismaAlaniKapat();
        db::Engine::closeAll();
        BaskaKopya kopya([&](const BaskaKopya::Dur& dur) {
            try {
                core::oturum().KullaniciAdi = QStringLiteral("NÖBETÇİ");
                db::Database y = core::YilVeritabaniAc();
                switch (c.ne) {
                case Ne::Ekran: {
                    const QString ad =
                        y.scalar(QStringLiteral("SELECT Ogr_Adi FROM OgrenciGenel WHERE Ogr_Konaklik_No=60")).asString();
                    y.close();
                    dur();
                    db::Database k = core::YilVeritabaniAc();
                    db::Transaction tx(k);
                    if (ad != QStringLiteral("Ali") || k.execute(guncelle, {sinif}, db::FailOnError) != 1) return false;
                    tx.commit();
                    return true;
                }
                case Ne::KayitKumesi: {
                    db::Recordset rs =
                        y.openRecordset(QStringLiteral("SELECT * FROM OgrenciGenel WHERE Ogr_Konaklik_No=60"));
                    dur();
                    rs.edit();
                    rs.fields(QStringLiteral("Ogr_Sinif")).setValue(sinif);
                    rs.update();
                    return true;
                }
                case Ne::DurdurulanKayit: {
                    db::Transaction tx(y);
                    y.execute(guncelle, {sinif}, db::FailOnError);
                    dur();
                    tx.commit();
                    return true;
                }
                }
            } catch (const std::exception&) {
            }
            return false;
        });
        ASSERT_TRUE(kopya.durdu());
        if (c.ne == Ne::DurdurulanKayit) {
            ASSERT_EQ(::kill(kopya.pid(), SIGSTOP), 0);
        }
        const QByteArray yilOnce = readBytes(yilDosyasi(QStringLiteral("KONAKLIK.MDB")));
        const QByteArray ayarOnce = readBytes(core::SabitDbYolu());
        {
            QString neden;
            const auto plan = maintenance::GeriYuklemeHazirla(zip, &neden);
            ASSERT_TRUE(plan) << neden.toStdString();
            const maintenance::Sonuc ac = maintenance::GeriYuklemeAc(*plan);
            ASSERT_TRUE(ac.ok) << ac.mesaj.toStdString();
            const maintenance::Sonuc s = maintenance::GeriYuklemeYerlestir(*plan, ac.dosyalar);
            EXPECT_FALSE(s.ok);
            for (const QString& parca : {QSysInfo::machineHostName(), QStringLiteral("NÖBETÇİ"),
                                         QStringLiteral("Geri yükleme yalnızca"), QStringLiteral("Hiçbir dosya değiştirilmedi")})
                EXPECT_TRUE(s.mesaj.contains(parca)) << s.mesaj.toStdString();
        }
        EXPECT_EQ(readBytes(yilDosyasi(QStringLiteral("KONAKLIK.MDB"))), yilOnce);
        EXPECT_EQ(readBytes(core::SabitDbYolu()), ayarOnce);
        EXPECT_TRUE(adlar(yilKlasoru, QStringLiteral("*.ONCEKI")).isEmpty());
        if (c.ne == Ne::DurdurulanKayit) {
            ASSERT_EQ(::kill(kopya.pid(), SIGCONT), 0);
        }
        EXPECT_EQ(kopya.bitir(), 0) << "the other copy's save is stored";
        EXPECT_EQ(sinifi(yilDosyasi(QStringLiteral("KONAKLIK.MDB"))), sinif);
    }

    // No other copy left: the restore runs, and keeps the saved file beside.
    QString neden;
    const auto plan = maintenance::GeriYuklemeHazirla(zip, &neden);
    ASSERT_TRUE(plan) << neden.toStdString();
    const maintenance::Sonuc ac = maintenance::GeriYuklemeAc(*plan);
    ASSERT_TRUE(ac.ok);
    const maintenance::Sonuc s = maintenance::GeriYuklemeYerlestir(*plan, ac.dosyalar);
    ASSERT_TRUE(s.ok) << s.mesaj.toStdString();
    EXPECT_EQ(sinifi(yilDosyasi(QStringLiteral("KONAKLIK.MDB"))), QStringLiteral("9A"));
    const QStringList kopyalar = adlar(yilKlasoru, QStringLiteral("KONAKLIK.MDB.*.ONCEKI"));
    ASSERT_EQ(kopyalar.size(), 1);
    EXPECT_EQ(sinifi(yilKlasoru + u'/' + kopyalar.first()), QStringLiteral("KAYIT3"));
}

// A copy of the program at work on another institution of the same data
// root has the settings database open: a restore that puts STARTUP.MDB back
// is refused naming it, and changes nothing; one of the year files alone
// runs.
TEST_F(YedeklemeTest, ARestoreOfTheSettingsWaitsForCopiesOfEveryInstitution)
{
    maintenance::YedekIstegi istek;
    istek.slot = 1;
    istek.hedefKlasor = maintenance::VarsayilanYedekKlasoru();
    ASSERT_TRUE(maintenance::YedekAl(istek).ok);
    const QString zip = istek.hedefKlasor + QStringLiteral("/KON12026-2027.ZIP");
    writeBytes(yilDosyasi(QStringLiteral("KONAKLIK.MDB")), yilKopyasi(QStringLiteral("SONRA")));
    core::CalismaAlaniKapat();
    db::Engine::closeAll();

    BaskaKopya kopya([&](const BaskaKopya::Dur& dur) {
        try {
            core::oturum().KurumKodu = 2;
            core::oturum().KullaniciAdi = QStringLiteral("İKİNCİ");
            core::SabitVeritabaniAc().scalar(QStringLiteral("SELECT COUNT(*) FROM Kullanicilar"));
            dur();
            return true;
        } catch (const std::exception&) {
            return false;
        }
    });
    ASSERT_TRUE(kopya.durdu());
    const QByteArray ayarOnce = readBytes(core::SabitDbYolu());
    const QByteArray yilOnce = readBytes(yilDosyasi(QStringLiteral("KONAKLIK.MDB")));
    {
        const auto plan = maintenance::GeriYuklemeHazirla(zip, nullptr);
        ASSERT_TRUE(plan);
        const maintenance::Sonuc ac = maintenance::GeriYuklemeAc(*plan);
        ASSERT_TRUE(ac.ok);
        ASSERT_TRUE(ac.dosyalar.contains(QStringLiteral("STARTUP.MDB"), Qt::CaseInsensitive));
        const maintenance::Sonuc s = maintenance::GeriYuklemeYerlestir(*plan, ac.dosyalar);
        EXPECT_FALSE(s.ok);
        for (const QString& parca : {QStringLiteral("Startup.mdb"), QStringLiteral("İKİNCİ"), QSysInfo::machineHostName()})
            EXPECT_TRUE(s.mesaj.contains(parca)) << s.mesaj.toStdString();
    }
    EXPECT_EQ(readBytes(core::SabitDbYolu()), ayarOnce);
    EXPECT_EQ(readBytes(yilDosyasi(QStringLiteral("KONAKLIK.MDB"))), yilOnce);
    {
        const auto plan = maintenance::GeriYuklemeHazirla(zip, nullptr);
        ASSERT_TRUE(plan);
        const maintenance::Sonuc ac = maintenance::GeriYuklemeAc(*plan);
        ASSERT_TRUE(ac.ok);
        const maintenance::Sonuc s =
            maintenance::GeriYuklemeYerlestir(*plan, {QStringLiteral("KONAKLIK.MDB"), QStringLiteral("ARSIV.MDB")});
        EXPECT_TRUE(s.ok) << s.mesaj.toStdString();
    }
    EXPECT_NE(readBytes(yilDosyasi(QStringLiteral("KONAKLIK.MDB"))), yilOnce);
    EXPECT_EQ(readBytes(core::SabitDbYolu()), ayarOnce);
    EXPECT_EQ(kopya.bitir(), 0);
}

// A backup taken while a restore places its files would pack some restored
// and some replaced year files. While another copy of the program restores
// (here stopped between two renames), a backup to either target is refused
// in Turkish, naming the restore, and writes nothing anywhere.
TEST_F(YedeklemeTest, ABackupWhileARestoreRunsIsRefusedAndWritesNothing)
{
    QTemporaryDir medya;
    maintenance::YedekIstegi istek;
    istek.slot = 1;
    istek.hedefKlasor = maintenance::VarsayilanYedekKlasoru();
    ASSERT_TRUE(maintenance::YedekAl(istek).ok);
    const QString zip = istek.hedefKlasor + QStringLiteral("/KON12026-2027.ZIP");
    writeBytes(yilDosyasi(QStringLiteral("KONAKLIK.MDB")), yilKopyasi(QStringLiteral("SONRA")));
    core::CalismaAlaniKapat();
    db::Engine::closeAll();

    BaskaKopya geriYukleme([&](const BaskaKopya::Dur& dur) {
        sys::setPlacingHook([&](int n) {
            if (n == 1) dur();
        });
        const auto plan = maintenance::GeriYuklemeHazirla(zip, nullptr);
        const maintenance::Sonuc ac = plan ? maintenance::GeriYuklemeAc(*plan) : maintenance::Sonuc{};
        return ac.ok && maintenance::GeriYuklemeYerlestir(*plan, ac.dosyalar).ok;
    });
    ASSERT_TRUE(geriYukleme.durdu());
    const auto yedektekiler = [&] {
        return QDir(istek.hedefKlasor).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    const QStringList yedekOnce = yedektekiler();
    const QStringList yilOnce = adlar(yilKlasoru);
    const QByteArray ayarKopyasi = readBytes(yilDosyasi(QStringLiteral("STARTUP.MDB")));
    const QByteArray log = readBytes(kok + QStringLiteral("/YEDEK_AL.LOG"));
    for (const bool tasinabilir : {false, true}) {
        maintenance::YedekIstegi ikinci;
        ikinci.slot = 4;
        ikinci.hedefKlasor = istek.hedefKlasor;
        if (tasinabilir) ikinci.tasinabilir = medya.path();
        const maintenance::Sonuc s = maintenance::YedekAl(ikinci, {}, [](int, int) { return true; });
        EXPECT_FALSE(s.ok) << tasinabilir;
        EXPECT_TRUE(s.suruyor) << tasinabilir;
        EXPECT_EQ(s.mesaj, maintenance::YedekIsiSuruyorMesaji(maintenance::YedekIsi::GeriYukleme,
                                                               maintenance::YedekIsi::Yedekleme));
        EXPECT_TRUE(s.mesaj.contains(QStringLiteral("geri yükleme işlemi sürüyor"))) << s.mesaj.toStdString();
    }
    EXPECT_EQ(yedektekiler(), yedekOnce);
    EXPECT_TRUE(QDir(medya.path()).isEmpty());
    EXPECT_EQ(adlar(yilKlasoru), yilOnce);
    EXPECT_EQ(readBytes(yilDosyasi(QStringLiteral("STARTUP.MDB"))), ayarKopyasi);
    EXPECT_EQ(readBytes(kok + QStringLiteral("/YEDEK_AL.LOG")), log);

    EXPECT_EQ(geriYukleme.bitir(), 0) << "the restore ends whole";
    // Once it has ended a backup is taken, and no working folder stays.
    EXPECT_TRUE(maintenance::YedekAl(istek).ok);
    EXPECT_TRUE(QDir(istek.hedefKlasor).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

// Two copies of the program back up to removable media at once (two duty
// teachers on two computers sharing the data root): each works in a folder
// of its own that the other leaves alone, and both archives come back whole.
// Meanwhile a restore is refused in Turkish, naming the backup. A stopped
// backup's folder goes with the next one that finds no other at work.
TEST_F(YedeklemeTest, BackupsRunSideBySideInFoldersOfTheirOwnAndKeepARestoreOut)
{
    QTemporaryDir medya;
    const QString yedek = maintenance::VarsayilanYedekKlasoru();
    maintenance::YedekIstegi istek;
    istek.slot = 1;
    istek.hedefKlasor = yedek;
    ASSERT_TRUE(maintenance::YedekAl(istek).ok);
    const QString zip = yedek + QStringLiteral("/KON12026-2027.ZIP");
    const QByteArray konaklik = readBytes(yilDosyasi(QStringLiteral("KONAKLIK.MDB")));
    const auto calismalar = [&] { return QDir(yedek).entryList(QDir::Dirs | QDir::NoDotAndDotDot); };
    istek.tasinabilir = medya.path();
    istek.parcaBoyu = 4000;
    core::CalismaAlaniKapat();
    db::Engine::closeAll();

    BaskaKopya birinci([&](const BaskaKopya::Dur& dur) {
        maintenance::YedekIstegi i = istek;
        i.slot = 2;
        return maintenance::YedekAl(i, {}, [&](int n, int) {
                   if (n == 2) dur();
                   return true;
               }).ok;
    });
    ASSERT_TRUE(birinci.durdu());
    const QStringList birincininKlasoru = calismalar();
    ASSERT_EQ(birincininKlasoru.size(), 1);
    EXPECT_EQ(systest::mode(yedek + u'/' + birincininKlasoru.first()), 0700);

    QString neden;
    EXPECT_FALSE(maintenance::GeriYuklemeHazirla(zip, &neden));
    EXPECT_EQ(neden, maintenance::YedekIsiSuruyorMesaji(maintenance::YedekIsi::Yedekleme,
                                                        maintenance::YedekIsi::GeriYukleme));
    EXPECT_TRUE(neden.contains(QStringLiteral("yedek alma işlemi sürüyor"))) << neden.toStdString();

    maintenance::YedekIstegi ikinci = istek;
    ikinci.slot = 3;
    int ikisiBirden = 0;
    const maintenance::Sonuc s = maintenance::YedekAl(ikinci, {}, [&](int, int) {
        ikisiBirden = static_cast<int>(calismalar().size());
        return true;
    });
    ASSERT_TRUE(s.ok) << s.mesaj.toStdString();
    EXPECT_EQ(ikisiBirden, 2) << "each in a folder of its own";
    EXPECT_EQ(calismalar(), birincininKlasoru) << "the running one's folder stays";
    EXPECT_EQ(birinci.bitir(), 0) << "the first ends whole";
    EXPECT_TRUE(calismalar().isEmpty());

    for (const int slot : {2, 3}) {
        const auto plan = maintenance::GeriYuklemeHazirla(
            medya.path() + QStringLiteral("/KONAKLIK-YEDEK/") + maintenance::YedekArsivAdi(slot, QStringLiteral("2026-2027"))
                + QStringLiteral(".1"),
            &neden);
        ASSERT_TRUE(plan) << slot << ": " << neden.toStdString();
        const maintenance::Sonuc ac = maintenance::GeriYuklemeAc(*plan);
        ASSERT_TRUE(ac.ok) << slot << ": " << ac.mesaj.toStdString();
        EXPECT_EQ(readBytes(plan->calisma->acilanKlasor() + QStringLiteral("/KONAKLIK.MDB")), konaklik) << slot;
    }

    // A backup killed while it waits for the next volume leaves its folder;
    // the next one alone removes it, and no folder of another name.
    ASSERT_TRUE(QDir(yedek).mkdir(QStringLiteral("YEDEKLEME-Eylul-2026")));
    BaskaKopya durdurulan([&](const BaskaKopya::Dur&) {
        return maintenance::YedekAl(istek, {}, [](int, int) -> bool { ::_exit(9); }).ok;
    });
    EXPECT_EQ(durdurulan.bitir(), 9);
    EXPECT_EQ(calismalar().size(), 2);
    istek.tasinabilir.clear();
    ASSERT_TRUE(maintenance::YedekAl(istek).ok);
    EXPECT_EQ(calismalar(), QStringList{QStringLiteral("YEDEKLEME-Eylul-2026")});
}

// A user's own folders in YEDEK whose names look like work folders
// ("YEDEKLEME-OCAK24" holding old backups) stay beside a stopped backup's
// and a stopped restore's work folders, which go; a link named like a
// stopped work folder is left alone, with what it points to.
TEST_F(YedeklemeTest, AUsersFoldersBesideAStoppedWorkFolderStay)
{
    const QString yedek = maintenance::VarsayilanYedekKlasoru();
    const QStringList kullanicinin = {QStringLiteral("GERIYUKLEME-EYLUL1"), QStringLiteral("YEDEKLEME-OCAK24"),
                                      QStringLiteral("YEDEKLEME-Eylul-2026")};
    for (const QString& ad : kullanicinin) {
        ASSERT_TRUE(QDir(yedek).mkdir(ad));
        writeBytes(yedek + u'/' + ad + QStringLiteral("/KON12025-2026.ZIP"), "eski yedek");
    }
    // The work folder of a backup killed at work, and one of a restore
    // stopped long ago (its maker's id is no running process), with what a
    // restore unpacks.
    BaskaKopya durdurulan([&](const BaskaKopya::Dur&) {
        const auto c = maintenance::YedekCalismasi::Baslat(maintenance::YedekIsi::Yedekleme, nullptr);
        if (c) writeBytes(c->klasor() + QStringLiteral("/TEMP.ZIP"), "yarım");
        ::_exit(c ? 9 : 1);
        return false;
    });
    ASSERT_EQ(durdurulan.bitir(), 9);
    const QString eskiGeriYukleme = QStringLiteral("GERIYUKLEME.~konaklik-999998-7~Qw12Er.tmp");
    ASSERT_FALSE(sys::tempMakerRunning(eskiGeriYukleme));
    systest::makeTree(yedek, {eskiGeriYukleme + QStringLiteral("/AC/KONAKLIK.MDB")});
    const auto calismaKlasorleri = [&] {
        return QDir(yedek).entryList({QStringLiteral("*.~konaklik-*")}, QDir::AllEntries | QDir::System);
    };
    // The killed backup's folder and the hold file beside it, the old restore's folder.
    ASSERT_EQ(calismaKlasorleri().size(), 3);
    // A link with a stopped work folder's name, to a folder outside.
    QTemporaryDir disari;
    writeBytes(disari.filePath(QStringLiteral("baska.txt")), "başkasının");
    const QString bag = QStringLiteral("GERIYUKLEME.~konaklik-999999-1~AbCdEf.tmp");
    ASSERT_FALSE(sys::tempMakerRunning(bag));
    ASSERT_EQ(::symlink(QFile::encodeName(disari.path()).constData(), QFile::encodeName(yedek + u'/' + bag).constData()), 0);

    maintenance::YedekIstegi istek;
    istek.slot = 1;
    istek.hedefKlasor = yedek;
    const maintenance::Sonuc s = maintenance::YedekAl(istek);
    ASSERT_TRUE(s.ok) << s.mesaj.toStdString();
    for (const QString& ad : kullanicinin)
        EXPECT_EQ(readBytes(yedek + u'/' + ad + QStringLiteral("/KON12025-2026.ZIP")), "eski yedek") << ad.toStdString();
    EXPECT_EQ(readBytes(disari.filePath(QStringLiteral("baska.txt"))), "başkasının");
    EXPECT_TRUE(QFileInfo(yedek + u'/' + bag).isSymLink());
    EXPECT_EQ(calismaKlasorleri(), QStringList{bag});
}

// A restore started on a full disk: its log line is not written, and no
// empty log stays; with room again the line is there.
TEST_F(YedeklemeTest, ARestoreOnAFullDiskLeavesNoEmptyLog)
{
    testsupport::ScratchDir dir;
    const testsupport::DoluDisk disk(dir.file(QStringLiteral("dolu")));
    if (!disk.bagli()) GTEST_SKIP() << disk.neden();
    const QString onceki = core::oturum().ProgramKlasoru;
    core::oturum().ProgramKlasoru = disk.yol();
    maintenance::GeriYuklemePlani plan;
    plan.arsivYolu = dir.file(QStringLiteral("KON12026-2027.ZIP"));
    writeBytes(plan.arsivYolu, "yedek");
    disk.doldur();
    EXPECT_FALSE(maintenance::GeriYuklemeAc(plan).ok);
    const QStringList kalan = QDir(disk.yol()).entryList(QDir::Files);
    disk.bosalt();
    EXPECT_FALSE(maintenance::GeriYuklemeAc(plan).ok);
    const QByteArray log = readBytes(disk.yol() + QStringLiteral("/YEDEK_AC.LOG"));
    core::oturum().ProgramKlasoru = onceki;
    EXPECT_TRUE(kalan.isEmpty()) << kalan.join(u' ').toStdString();
    EXPECT_TRUE(log.contains("KON12026-2027.ZIP")) << log.constData();
    EXPECT_EQ(log.count('\n'), 1);
}

// A backup onto a full disk says so in Turkish, naming the archive and the
// cause, and leaves nothing there.
TEST_F(YedeklemeTest, ABackupOntoAFullDiskNamesTheArchiveAndTheCause)
{
    testsupport::ScratchDir dir;
    const testsupport::DoluDisk disk(dir.file(QStringLiteral("dolu")));
    if (!disk.bagli()) GTEST_SKIP() << disk.neden();
    maintenance::YedekIstegi istek;
    istek.slot = 1;
    istek.hedefKlasor = disk.yol() + QStringLiteral("/YEDEK");
    ASSERT_TRUE(sys::makeOwnerOnlyFolder(istek.hedefKlasor));
    disk.doldur();
    const maintenance::Sonuc s = maintenance::YedekAl(istek);
    const QStringList kalan = QDir(istek.hedefKlasor).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    disk.bosalt();
    EXPECT_FALSE(s.ok);
    EXPECT_TRUE(s.mesaj.contains(QStringLiteral("'KON12026-2027.ZIP' arşivi"))) << s.mesaj.toStdString();
    EXPECT_TRUE(s.mesaj.contains(QStringLiteral("diskte yer kalmadı"))) << s.mesaj.toStdString();
    EXPECT_FALSE(s.mesaj.contains(QLatin1String("No space"))) << s.mesaj.toStdString();
    EXPECT_TRUE(kalan.isEmpty()) << kalan.join(u' ').toStdString();
}

}  // namespace

namespace {

// Student 60 in this year's file, a backup of it (slot 1) in which he is in
// 9A, and the file as it is afterwards, with him in `sonra`. The archive.
QString altmisinYedegi(const QString& sonra)
{
    db::Database y = core::YilVeritabaniAc();
    y.execute(QStringLiteral("INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Soyadi, Ogr_Adi, Ogr_Numarasi, Ogr_Sinif) "
                             "VALUES (60, 'Kaya', 'Ali', 60, '9A')"),
              {}, db::FailOnError);
    y.close();
    maintenance::YedekIstegi istek;
    istek.slot = 1;
    istek.hedefKlasor = maintenance::VarsayilanYedekKlasoru();
    EXPECT_TRUE(maintenance::YedekAl(istek).ok);
    y = core::YilVeritabaniAc();
    y.execute(QStringLiteral("UPDATE OgrenciGenel SET Ogr_Sinif=? WHERE Ogr_Konaklik_No=60"), {sonra}, db::FailOnError);
    y.close();
    return istek.hedefKlasor + QStringLiteral("/KON12026-2027.ZIP");
}

maintenance::Sonuc geriYukle(const QString& zip)
{
    QString neden;
    const auto plan = maintenance::GeriYuklemeHazirla(zip, &neden);
    if (!plan) {
        maintenance::Sonuc r;
        r.mesaj = neden;
        return r;
    }
    const maintenance::Sonuc ac = maintenance::GeriYuklemeAc(*plan);
    if (!ac.ok) return ac;
    return maintenance::GeriYuklemeYerlestir(*plan, ac.dosyalar);
}

QString sinifi(const QString& yol)
{
    db::Database y = db::Database::open(yol);
    const QString s = y.scalar(QStringLiteral("SELECT Ogr_Sinif FROM OgrenciGenel WHERE Ogr_Konaklik_No=60")).asString();
    y.close();
    db::Engine::closeFile(yol);
    return s;
}

}  // namespace

// Something outside the program (a user tidying the folders, a sync tool)
// deletes both use lock files while another copy shows student 60. A
// restore then runs alone; the other copy's save of what its screen showed
// is refused through the new handle the save opens, with the Turkish
// message, and the restored file keeps the restored row.
TEST_F(YedeklemeTest, UseLockFilesDeletedFromOutsideLetNoOldScreenIntoTheRestoredFile)
{
    const QString zip = altmisinYedegi(QStringLiteral("SONRA"));
    core::CalismaAlaniKapat();
    db::Engine::closeAll();
    const QString kokKilidi = core::KokKullanimKilidi();
    const QString kurumKilidi = core::KurumKullanimKilidi();
    ASSERT_FALSE(kurumKilidi.isEmpty());
    BaskaKopya kopya([&](const BaskaKopya::Dur& dur) {
        try {
            core::oturum().KullaniciAdi = QStringLiteral("NÖBETÇİ");
            db::Database y = core::YilVeritabaniAc();
            const QString ekran =
                y.scalar(QStringLiteral("SELECT Ogr_Sinif FROM OgrenciGenel WHERE Ogr_Konaklik_No=60")).asString();
            y.close();
            dur();
            db::Database k = core::YilVeritabaniAc();
            try {
                k.execute(QStringLiteral("UPDATE OgrenciGenel SET Ogr_Sinif=? WHERE Ogr_Konaklik_No=60"), {ekran + u'!'},
                          db::FailOnError);
            } catch (const db::Error& e) {
                return e.number() == 3197 && e.description().contains(QStringLiteral("KONAKLIK.MDB"))
                    && e.description().contains(QStringLiteral("kaydedilmedi"));
            }
        } catch (const std::exception&) {
        }
        return false;
    });
    ASSERT_TRUE(kopya.durdu());
    ASSERT_TRUE(QFile::remove(kokKilidi));
    ASSERT_TRUE(QFile::remove(kurumKilidi));
    const maintenance::Sonuc s = geriYukle(zip);
    ASSERT_TRUE(s.ok) << s.mesaj.toStdString();
    EXPECT_EQ(kopya.bitir(), 0) << "the other copy's save of its old screen was stored";
    EXPECT_EQ(sinifi(yilDosyasi(QStringLiteral("KONAKLIK.MDB"))), QStringLiteral("9A"));
}

// A refused restore names the copies that keep it out, never the asking
// copy itself.
TEST_F(YedeklemeTest, ARefusedRestoreNamesOnlyTheOtherCopies)
{
    const QString zip = altmisinYedegi(QStringLiteral("SONRA"));
    core::CalismaAlaniKapat();
    db::Engine::closeAll();
    BaskaKopya kopya([&](const BaskaKopya::Dur& dur) {
        core::oturum().KullaniciAdi = QStringLiteral("NÖBETÇİ");
        try {
            core::YilVeritabaniAc().scalar(QStringLiteral("SELECT COUNT(*) FROM OgrenciGenel"));
        } catch (const std::exception&) {
            return false;
        }
        dur();
        return true;
    });
    ASSERT_TRUE(kopya.durdu());
    core::oturum().KullaniciAdi = QStringLiteral("MÜDÜR");
    const maintenance::Sonuc s = geriYukle(zip);
    EXPECT_FALSE(s.ok);
    EXPECT_TRUE(s.mesaj.contains(QStringLiteral("NÖBETÇİ"))) << s.mesaj.toStdString();
    EXPECT_FALSE(s.mesaj.contains(QStringLiteral("MÜDÜR"))) << s.mesaj.toStdString();
    EXPECT_EQ(kopya.bitir(), 0);
    EXPECT_EQ(sinifi(yilDosyasi(QStringLiteral("KONAKLIK.MDB"))), QStringLiteral("SONRA"));
}

// Another work holding the working folders alone (its clean-up) and not
// letting go: a backup started on the screen's thread waits only so long,
// and says why it did not start.
TEST_F(YedeklemeTest, ABackupWaitsForAnotherWorksCleanUpOnlySoLong)
{
    const QString kilit = maintenance::VarsayilanYedekKlasoru() + QStringLiteral("/GERIYUKLEME.KILIT");
    int p[2];
    ASSERT_EQ(::pipe(p), 0);
    const pid_t tutan = ::fork();
    ASSERT_GE(tutan, 0);
    if (tutan == 0) {
        sys::ByteLock l;
        const char c = l.open(kilit) && l.lock(sys::ByteLock::Kind::Exclusive, 1) ? 'y' : 'n';
        [[maybe_unused]] ssize_t w = ::write(p[1], &c, 1);
        ::pause();
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(p[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    auto is = std::async(std::launch::async, [] {
        QString mesaj;
        const bool basladi = maintenance::YedekCalismasi::Baslat(maintenance::YedekIsi::Yedekleme, &mesaj) != nullptr;
        return std::make_pair(basladi, mesaj);
    });
    const bool bitti = is.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    ::kill(tutan, SIGKILL);
    ::waitpid(tutan, nullptr, 0);
    ::close(p[0]);
    ::close(p[1]);
    ASSERT_TRUE(bitti) << "the backup waited without a bound";
    const auto [basladi, mesaj] = is.get();
    EXPECT_FALSE(basladi);
    for (const QString& parca : {QStringLiteral("temizleniyor"), QStringLiteral("yedek alma başlatılmadı"),
                                 QStringLiteral("Hiçbir dosya değiştirilmedi")})
        EXPECT_TRUE(mesaj.contains(parca)) << mesaj.toStdString();
}

// On a folder without file locks the restore and the opening of a data
// file say so, naming the folder; nothing waits, nothing blames another
// program.
TEST_F(YedeklemeTest, AFolderWithoutFileLocksIsNamedByTheRestoreAndTheOpening)
{
    const QString zip = altmisinYedegi(QStringLiteral("SONRA"));
    core::CalismaAlaniKapat();
    db::Engine::closeAll();
    testsupport::KilitsizKlasor kilitsiz(ENOLCK);
    const maintenance::Sonuc s = geriYukle(zip);
    EXPECT_FALSE(s.ok);
    QString acilis;
    try {
        core::YilVeritabaniAc();
    } catch (const std::exception& e) {
        acilis = QString::fromUtf8(e.what());
    }
    struct Case { const char* ad; QString mesaj; QString klasor; };
    const Case cases[] = {{"restore", s.mesaj, maintenance::VarsayilanYedekKlasoru()},
                          {"opening", acilis, kok}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.ad);
        EXPECT_TRUE(k.mesaj.contains(QStringLiteral("dosya kilitlerini desteklemiyor"))) << k.mesaj.toStdString();
        EXPECT_TRUE(k.mesaj.contains(QDir::toNativeSeparators(k.klasor))) << k.mesaj.toStdString();
        EXPECT_FALSE(k.mesaj.contains(QStringLiteral("başka bir"), Qt::CaseInsensitive)) << k.mesaj.toStdString();
    }
}

// The use lock files are deleted while a restore puts its files in place:
// with the journal written and no file in place yet, between two renames,
// and after the last one. This copy then opens the year file (on fresh
// lock files) and saves. While a restore renames or puts back its files no
// copy opens them: the save is refused, never told it went through into a
// file that is then put back or replaced. The restore sees at its next look
// that it no longer holds the files alone: it stops, puts back what it
// placed and says why; it never reports success. A save that was accepted
// stays where it was made.
TEST_F(YedeklemeTest, UseLockFilesDeletedWhileARestorePlacesStopItBeforeItPlaces)
{
    const QString zip = altmisinYedegi(QStringLiteral("SONRA"));
    for (int dur = 0; dur <= 3; ++dur) {   // three files: 3 is after the last rename
        SCOPED_TRACE(dur);
        core::CalismaAlaniKapat();
        db::Engine::closeAll();
        const QString kokKilidi = core::KokKullanimKilidi();
        const QString kurumKilidi = core::KurumKullanimKilidi();
        ASSERT_FALSE(kurumKilidi.isEmpty());
        BaskaKopya kopya([&](const BaskaKopya::Dur& d) {
            sys::setPlacingHook([&](int n) {
                if (n == dur) d();
            });
            const maintenance::Sonuc s = geriYukle(zip);
            return !s.ok && s.mesaj.contains(QStringLiteral("kullanım kilidi")) && s.mesaj.contains(QStringLiteral("durduruldu"));
        });
        ASSERT_TRUE(kopya.durdu());
        ASSERT_TRUE(QFile::remove(kokKilidi));
        ASSERT_TRUE(QFile::remove(kurumKilidi));
        int kayit = -1;   // 0: told it was saved; else the error
        try {
            db::Database y = core::YilVeritabaniAc();
            y.execute(QStringLiteral("UPDATE OgrenciGenel SET Ogr_Sinif='KAYDEDILEN' WHERE Ogr_Konaklik_No=60"), {},
                      db::FailOnError);
            kayit = 0;
        } catch (const db::Error& e) {
            kayit = e.number();
        }
        core::CalismaAlaniKapat();
        db::Engine::closeAll();
        EXPECT_EQ(kopya.bitir(), 0) << "the restore went on without its lock, or said nothing of it";
        EXPECT_FALSE(sys::placingJournalExists(kok));
        const QString sinif = sinifi(yilDosyasi(QStringLiteral("KONAKLIK.MDB")));
        if (kayit == 0) {
            EXPECT_EQ(sinif, QStringLiteral("KAYDEDILEN")) << "a save told it went through is in no file";
        } else {
            EXPECT_EQ(kayit, 3356);
            EXPECT_EQ(sinif, QStringLiteral("SONRA")) << "the stopped restore left its file in place";
        }
        // The next case starts from the file as it was before the restore.
        {
            db::Database y = core::YilVeritabaniAc();
            y.execute(QStringLiteral("UPDATE OgrenciGenel SET Ogr_Sinif='SONRA' WHERE Ogr_Konaklik_No=60"), {},
                      db::FailOnError);
        }
    }
}

// The placing lock file deleted from outside while a restore renames its
// files, at every step. Another copy's opening then makes the lock file
// anew, but neither finishes nor undoes the live restore as if it had been
// left by a dead program, and opens nothing; the restore finds its lock
// file gone, puts back what it placed and says so, naming the file.
TEST_F(YedeklemeTest, APlacingLockFileDeletedDuringARestoreStopsItAndLetsNoOtherCopyIn)
{
    const QString zip = altmisinYedegi(QStringLiteral("SONRA"));
    const QString kilit = kok + QStringLiteral("/YERLESTIRME.KILIT");
    for (int dur = 0; dur <= 3; ++dur) {   // three files: 3 is after the last rename
        SCOPED_TRACE(dur);
        core::CalismaAlaniKapat();
        db::Engine::closeAll();
        BaskaKopya kopya([&](const BaskaKopya::Dur& d) {
            sys::setPlacingHook([&](int n) {
                if (n == dur) d();
            });
            const maintenance::Sonuc s = geriYukle(zip);
            return !s.ok && s.mesaj.contains(QDir::toNativeSeparators(kilit)) && s.mesaj.contains(QStringLiteral("durduruldu"))
                && !s.mesaj.contains(QStringLiteral("başarı"));
        });
        ASSERT_TRUE(kopya.durdu());
        ASSERT_TRUE(QFile::remove(kilit));
        bool acildi = false;
        try {
            core::YilVeritabaniAc().close();
            acildi = true;
        } catch (const std::exception&) {
        }
        core::CalismaAlaniKapat();
        db::Engine::closeAll();
        EXPECT_FALSE(acildi) << "a file was opened while the restore renamed it";
        EXPECT_TRUE(sys::placingJournalExists(kok)) << "the live restore was finished or undone by another copy";
        EXPECT_EQ(kopya.bitir(), 0) << "the restore went on without its lock file, or did not say why it stopped";
        EXPECT_FALSE(sys::placingJournalExists(kok));
        EXPECT_EQ(sinifi(yilDosyasi(QStringLiteral("KONAKLIK.MDB"))), QStringLiteral("SONRA"));
    }
}

// A work folder swapped for a link to a folder elsewhere while its work
// runs (a backup, or the unpacked files of a restore): its clean-up goes
// through no link. The folder elsewhere keeps every file; the link is left
// alone (and named in the log).
TEST_F(YedeklemeTest, AWorkFolderSwappedForALinkIsNotEmptiedThroughIt)
{
    QTemporaryDir disari;
    for (const bool acilanlar : {false, true}) {
        SCOPED_TRACE(acilanlar ? "the unpacked files" : "the work folder");
        systest::makeTree(disari.path(), {QStringLiteral("AC/baskasinin.MDB"), QStringLiteral("baska.txt")});
        QString mesaj;
        auto c = maintenance::YedekCalismasi::Baslat(maintenance::YedekIsi::Yedekleme, &mesaj);
        ASSERT_TRUE(c) << mesaj.toStdString();
        const QString k = c->klasor();
        c->acilanKlasor();
        ASSERT_TRUE(QDir().rename(k, k + QStringLiteral("-gercek")));
        ASSERT_EQ(::symlink(QFile::encodeName(disari.path()).constData(), QFile::encodeName(k).constData()), 0);
        if (acilanlar) c->acilanlariSil();
        c.reset();
        EXPECT_TRUE(QFileInfo::exists(disari.path() + QStringLiteral("/AC/baskasinin.MDB")));
        EXPECT_TRUE(QFileInfo::exists(disari.path() + QStringLiteral("/baska.txt")));
        EXPECT_TRUE(QFileInfo(k).isSymLink());
        QFile::remove(k);
        QDir(k + QStringLiteral("-gercek")).removeRecursively();
    }
}

// YEDEK itself a link to a folder elsewhere: a backup or a restore does not
// start there (its lock and work folder, a restore's with the users'
// password hashes, would be made outside the data root), removes nothing
// there, and says why, naming the folder.
TEST_F(YedeklemeTest, ALinkedYedekFolderIsRefusedAndNothingChangesAtItsTarget)
{
    const QString yedek = maintenance::VarsayilanYedekKlasoru();
    ASSERT_FALSE(yedek.isEmpty());
    QTemporaryDir disari;
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    const QString olu = QStringLiteral("YEDEKLEME.~konaklik-%1-1~AbCdEf.tmp").arg(gone);
    systest::makeTree(disari.path() + u'/' + olu, {QStringLiteral("AC/KONAKLIK.MDB")});
    ASSERT_TRUE(QDir(yedek).removeRecursively());
    ASSERT_EQ(::symlink(QFile::encodeName(disari.path()).constData(), QFile::encodeName(yedek).constData()), 0);
    const int sessiz = sys::setTempQuietSeconds(0);
    for (const auto is : {maintenance::YedekIsi::Yedekleme, maintenance::YedekIsi::GeriYukleme}) {
        QString mesaj;
        EXPECT_FALSE(maintenance::YedekCalismasi::Baslat(is, &mesaj));
        EXPECT_TRUE(mesaj.contains(QStringLiteral("bağlantı"))) << mesaj.toStdString();
        EXPECT_TRUE(mesaj.contains(QDir::toNativeSeparators(yedek))) << mesaj.toStdString();
    }
    maintenance::YedekIstegi istek;
    istek.slot = 1;
    istek.hedefKlasor = yedek;
    EXPECT_FALSE(maintenance::YedekAl(istek).ok);
    sys::setTempQuietSeconds(sessiz);
    EXPECT_TRUE(QFileInfo::exists(disari.path() + u'/' + olu + QStringLiteral("/AC/KONAKLIK.MDB")));
    EXPECT_FALSE(QFileInfo::exists(disari.path() + QStringLiteral("/GERIYUKLEME.KILIT")));
    QFile::remove(yedek);
    QDir().mkpath(yedek);
}

// The institution's Data folder swapped for a link to a folder outside,
// again and again, while backups and restores start: none makes its lock
// or work folder there, and none removes a stopped work folder there,
// whichever Data stands for at each moment.
TEST_F(YedeklemeTest, ADataFolderSwappedForALinkMeanwhileChangesNothingOutside)
{
    const QString yedek = maintenance::VarsayilanYedekKlasoru();
    ASSERT_FALSE(yedek.isEmpty());
    const QString veri = QFileInfo(yedek).path();
    QTemporaryDir disari;
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    const QString olu = QStringLiteral("YEDEKLEME.~konaklik-%1-1~AbCdEf.tmp").arg(gone);
    const QString oluKlasor = disari.path() + QStringLiteral("/YEDEK/") + olu;
    systest::makeTree(oluKlasor, {QStringLiteral("AC/KONAKLIK.MDB")});
    const QString bag = veri + QStringLiteral("-bag");
    ASSERT_EQ(::symlink(QFile::encodeName(disari.path()).constData(), QFile::encodeName(bag).constData()), 0);
    const auto disaridakiler = [&] {
        return QDir(disari.path() + QStringLiteral("/YEDEK"))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    const int sessiz = sys::setTempQuietSeconds(0);
    int basladi = 0;
    {
        systest::Swapper swapper(veri, bag);
        for (int i = 0; i < 400 && disaridakiler() == QStringList{olu}; ++i) {
            QString mesaj;
            auto c = maintenance::YedekCalismasi::Baslat(
                i % 2 ? maintenance::YedekIsi::Yedekleme : maintenance::YedekIsi::GeriYukleme, &mesaj);
            basladi += c ? 1 : 0;
        }
    }
    sys::setTempQuietSeconds(sessiz);
    // Data back in its place.
    if (QFileInfo(veri).isSymLink()) {
        ASSERT_EQ(::renameat2(AT_FDCWD, QFile::encodeName(veri).constData(), AT_FDCWD, QFile::encodeName(bag).constData(),
                              RENAME_EXCHANGE),
                  0);
    }
    QFile::remove(bag);
    EXPECT_EQ(disaridakiler(), QStringList{olu});
    EXPECT_TRUE(QFileInfo::exists(oluKlasor + QStringLiteral("/AC/KONAKLIK.MDB")));
    EXPECT_GT(basladi, 0);
}

// The backup folder swapped for a link to a folder outside while backups
// are renamed: the name is looked at and changed in the folder opened from
// the data root, so a file outside is never renamed.
TEST_F(YedeklemeTest, ABackupRenameThroughAFolderSwappedForALinkRenamesNothingOutside)
{
    const QString yedek = maintenance::VarsayilanYedekKlasoru();
    ASSERT_FALSE(yedek.isEmpty());
    ASSERT_TRUE(QDir().mkpath(yedek));
    QTemporaryDir disari;
    writeBytes(disari.filePath(QStringLiteral("DISARIDAKI.ZIP")), "başkasının");
    const QString bag = yedek + QStringLiteral("-bag");
    ASSERT_EQ(::symlink(QFile::encodeName(disari.path()).constData(), QFile::encodeName(bag).constData()), 0);
    const auto disaridakiler = [&] {
        return QDir(disari.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    int denenen = 0;
    {
        systest::Swapper swapper(yedek, bag);
        for (; denenen < 2000 && disaridakiler() == QStringList{QStringLiteral("DISARIDAKI.ZIP")}; ++denenen)
            maintenance::YedekAdiniDegistir(yedek, QStringLiteral("DISARIDAKI.ZIP"), QStringLiteral("BIZIM.ZIP"));
    }
    if (QFileInfo(yedek).isSymLink()) {
        ASSERT_EQ(::renameat2(AT_FDCWD, QFile::encodeName(yedek).constData(), AT_FDCWD, QFile::encodeName(bag).constData(),
                              RENAME_EXCHANGE),
                  0);
    }
    EXPECT_EQ(disaridakiler(), QStringList{QStringLiteral("DISARIDAKI.ZIP")}) << "after " << denenen << " renames";
    // A link standing for the folder is named, and nothing is renamed.
    ASSERT_TRUE(QDir().rename(yedek, yedek + QStringLiteral("-gercek")));
    ASSERT_TRUE(QFile::link(disari.path(), yedek));
    const maintenance::Sonuc s =
        maintenance::YedekAdiniDegistir(yedek, QStringLiteral("DISARIDAKI.ZIP"), QStringLiteral("BIZIM.ZIP"));
    EXPECT_FALSE(s.ok);
    EXPECT_TRUE(s.mesaj.contains(QStringLiteral("bağlantı"))) << s.mesaj.toStdString();
    EXPECT_EQ(disaridakiler(), QStringList{QStringLiteral("DISARIDAKI.ZIP")});
    QFile::remove(yedek);
    ASSERT_TRUE(QDir().rename(yedek + QStringLiteral("-gercek"), yedek));
    QFile::remove(bag);
}

// An archive holding two entries of one name (in any letter case) would
// place both on one file, and could then put neither back: it is refused
// before anything is unpacked or placed, naming the entry.
TEST_F(YedeklemeTest, AnArchiveWithTwoEntriesOfOneNameIsRefused)
{
    const QByteArray once = readBytes(yilDosyasi(QStringLiteral("KONAKLIK.MDB")));
    const QByteArray kopya = yilKopyasi(QStringLiteral("IKIGIRIS"));
    const struct {
        const char* what;
        QByteArray ikinci;   // the second entry's name as written, before the bytes are patched
        QByteArray yama;     // its name afterwards
    } cases[] = {
        {"the same name", "KONAKLIK.MDX", "KONAKLIK.MDB"},
        {"another letter case", "konaklik.mdb", "konaklik.mdb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString zip = arsivYaz(1, {{"KONAKLIK.MDB", kopya}, {c.ikinci, kopya}});
        QByteArray b = readBytes(zip);
        b.replace(c.ikinci, c.yama);   // a name in the headers only: the checksums hold
        writeBytes(zip, b);
        const QStringList girisler = sys::zipEntryNames(zip);
        ASSERT_EQ(std::count_if(girisler.begin(), girisler.end(),
                                [](const QString& g) { return g.compare(QStringLiteral("KONAKLIK.MDB"), Qt::CaseInsensitive) == 0; }),
                  2);
        QString neden;
        const auto plan = maintenance::GeriYuklemeHazirla(zip, &neden);
        EXPECT_FALSE(plan);
        EXPECT_TRUE(neden.contains(QStringLiteral("KONAKLIK.MDB"), Qt::CaseInsensitive)) << neden.toStdString();
        EXPECT_TRUE(neden.contains(QStringLiteral("iki"))) << neden.toStdString();
        if (plan) {
            const maintenance::Sonuc ac = maintenance::GeriYuklemeAc(*plan);
            if (ac.ok) maintenance::GeriYuklemeYerlestir(*plan, ac.dosyalar);
        }
        EXPECT_EQ(readBytes(yilDosyasi(QStringLiteral("KONAKLIK.MDB"))), once);
        QFile::remove(zip);
    }
}

// A work folder's lock file that a kill left without its folder goes at the
// next start of a backup; one held by a work at it stays.
TEST_F(YedeklemeTest, ALockFileLeftWithoutItsWorkFolderGoes)
{
    const QString yedek = maintenance::VarsayilanYedekKlasoru();
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    const QString kalan = yedek + QStringLiteral("/GERIYUKLEME.~konaklik-%1-1~AbCdEf.tmp.lck").arg(gone);
    testsupport::writeBytes(kalan, {});
    QString mesaj;
    auto c = maintenance::YedekCalismasi::Baslat(maintenance::YedekIsi::Yedekleme, &mesaj);
    ASSERT_TRUE(c) << mesaj.toStdString();
    EXPECT_FALSE(QFileInfo::exists(kalan));
    EXPECT_TRUE(QFileInfo::exists(c->klasor() + QStringLiteral(".lck")));
    c.reset();
    EXPECT_EQ(QDir(yedek).entryList({QStringLiteral("*.lck")}, QDir::Files | QDir::Hidden), QStringList());
}

// The year folder swapped for a link to a folder outside, again and again,
// while backups and restores run: no copy of a database is ever left
// there (the settings copy a backup makes holds the users' password
// hashes, a restore keeps the replaced files beside them), and nothing
// there is read into a backup.
TEST_F(YedeklemeTest, AYearFolderSwappedForALinkMeanwhileGetsNothingOutside)
{
    const QString yedek = maintenance::VarsayilanYedekKlasoru();
    maintenance::YedekIstegi istek;
    istek.slot = 4;
    istek.hedefKlasor = yedek;
    ASSERT_TRUE(maintenance::YedekAl(istek).ok);
    const QString zip = yedek + QStringLiteral("/KON42026-2027.ZIP");
    QTemporaryDir disari;
    writeBytes(disari.filePath(QStringLiteral("BASKA.MDB")), "baskasinin");
    const QString bag = yilKlasoru + QStringLiteral("-bag");
    ASSERT_EQ(::symlink(QFile::encodeName(disari.path()).constData(), QFile::encodeName(bag).constData()), 0);
    const auto disaridakiler = [&] {
        return QDir(disari.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    int yedekler = 0, geriYuklemeler = 0;
    {
        systest::Swapper swapper(yilKlasoru, bag);
        const auto son = std::chrono::steady_clock::now() + std::chrono::seconds(4);
        for (int i = 0; i < 100 && std::chrono::steady_clock::now() < son; ++i) {
            istek.slot = 5;
            const maintenance::Sonuc al = maintenance::YedekAl(istek);
            if (al.ok) {
                ++yedekler;
                for (const QString& g : sys::zipEntryNames(yedek + QStringLiteral("/KON52026-2027.ZIP")))
                    EXPECT_NE(g.toUpper(), QStringLiteral("BASKA.MDB"));
            }
            const auto plan = maintenance::GeriYuklemeHazirla(zip, nullptr);
            if (!plan) continue;
            const maintenance::Sonuc ac = maintenance::GeriYuklemeAc(*plan);
            if (ac.ok)
                geriYuklemeler += maintenance::GeriYuklemeYerlestir(
                                      *plan, {QStringLiteral("KONAKLIK.MDB"), QStringLiteral("ARSIV.MDB")})
                                      .ok;
            if (disaridakiler() != QStringList{QStringLiteral("BASKA.MDB")}) break;
        }
    }
    if (QFileInfo(yilKlasoru).isSymLink()) {
        ASSERT_EQ(::renameat2(AT_FDCWD, QFile::encodeName(yilKlasoru).constData(), AT_FDCWD,
                              QFile::encodeName(bag).constData(), RENAME_EXCHANGE),
                  0);
    }
    QFile::remove(bag);
    EXPECT_EQ(disaridakiler(), QStringList{QStringLiteral("BASKA.MDB")});
    EXPECT_EQ(readBytes(disari.filePath(QStringLiteral("BASKA.MDB"))), QByteArray("baskasinin"));
    RecordProperty("backups", yedekler);
    RecordProperty("restores", geriYuklemeler);
}
