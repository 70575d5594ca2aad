#include "core/Guncelleme.h"
#include "core/Oturum.h"
#include "core/Sema.h"
#include "core/SemaOlusturucu.h"
#include "core/SemaYardimcilari.h"
#include "core/VeriDosyalari.h"

#include "platform/db/Internal.h"
#include "platform/sys/DataRoot.h"
#include "platform/sys/GeciciDosyalar.h"
#include "platform/sys/SysError.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <sys/stat.h>
#include <QElapsedTimer>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QFileInfo>
#include "tests/support/OturumKapsami.h"

#include <gtest/gtest.h>
#include <functional>
#include <optional>

using namespace core;

namespace {

class VeriKoku : public ::testing::Test {
protected:
    void SetUp() override
    {
        oturum_.emplace(kok_.path(), QStringLiteral("2024-2025"));
    }
    void TearDown() override
    {
        oturum_.reset();
    }
    QString yol(const QString& ad) const { return kok_.file(ad); }

    testsupport::ScratchDir kok_;
    sys::ScriptedPrompter p_;
    sys::ScopedPrompter use_{sys::setPrompter, p_};
    std::optional<testsupport::OturumKapsami> oturum_;
};

QString dokum(const QString& yol)
{
    db::Database v = db::Database::open(yol);
    const QString d = sema::SemaDokumu(v);
    v.close();
    return d;
}

}  // namespace

TEST_F(VeriKoku, FreshRootGetsAnUpgradedSettingsDatabase)
{
    VeriDosyalariniAc(kSabitVeritabani);
    ASSERT_TRUE(SabitDbAcik());
    EXPECT_EQ(p_.count(), 0);
    EXPECT_TRUE(QFileInfo::exists(yol("Startup.mdx")));
    EXPECT_TRUE(QFileInfo::exists(yol("Startup.mdb")));
    EXPECT_EQ(QFileInfo(yol("Startup.mdb")).permissions() & (QFile::ReadOther | QFile::WriteOther), 0);
    const db::TableDef sb = SabitDb().schema().table(u"SabitBilgiler");
    EXPECT_EQ(sb.fields.size(), 8u + 28u);  // Tamgunmu comes with the template
    EXPECT_EQ(sb.fields[7].name, "Tamgunmu");
    EXPECT_TRUE(SabitDb().tableExists(u"ETUTSAAT"));
    EXPECT_FALSE(SabitDb().tableExists(u"Kurumlar"));

    // Mode 2 while open changes nothing; a second upgrade changes nothing.
    VeriDosyalariniAc(kSabitVeritabani);
    EXPECT_TRUE(SabitDbAcik());
    VeriDosyalariniKapat(kSabitVeritabani);
    EXPECT_FALSE(SabitDbAcik());
    const QString once = dokum(yol("Startup.mdb"));
    SabitMdb_YeniAlanEkle(yol("Startup.mdb"));
    EXPECT_EQ(dokum(yol("Startup.mdb")), once);
}

TEST_F(VeriKoku, SettingsUpgradeSeedsStudyHallPeriodsOnce)
{
    // An older file: the template's table with two year rows, no ETUTSAAT.
    {
        db::Database v = sema::VeritabaniOlustur(yol("Startup.mdb"), sema::StartupSablonu());
        v.execute(u"INSERT INTO SabitBilgiler (Sb_Yil, Sb_OkulIsim) VALUES ('2023-2024', 'A')");
        v.execute(u"INSERT INTO SabitBilgiler (Sb_Yil, Sb_OkulIsim) VALUES ('2024-2025', 'B')");
        AlanOlustur(v, "SabitBilgiler", "SB_ETUT3SAAT", Tur::Metin, 8, true);
        v.execute(u"UPDATE SabitBilgiler SET SB_ETUT3SAAT='' WHERE Sb_Yil='2024-2025'");
        v.close();
    }
    SabitMdb_YeniAlanEkle(yol("Startup.mdb"));
    db::Database v = db::Database::open(yol("Startup.mdb"));
    EXPECT_EQ(v.scalar(u"SELECT COUNT(*) FROM ETUTSAAT").asInt(), 10);
    struct { const char* yil; int id; const char* baslik; const char* saat; } cases[] = {
        {"2023-2024", 1, "1.ETÜT SAAT", "19:00"}, {"2023-2024", 3, "3.ETÜT SAAT", "10:30"},
        {"2023-2024", 5, "5.ETÜT SAAT", "13:00"}, {"2024-2025", 3, "3.ETÜT SAAT", ""},
        {"2024-2025", 4, "4.ETÜT SAAT", "07:00"},
    };
    for (auto c : cases) {
        db::Recordset rs = v.query(u"SELECT * FROM ETUTSAAT WHERE ETUT_YIL=? AND ETUT_ID=?", {c.yil, c.id});
        ASSERT_FALSE(rs.eof()) << c.yil << c.id;
        EXPECT_EQ(rs.fields(u"ETUT_BASLIK").asString(), QString::fromUtf8(c.baslik));
        EXPECT_EQ(rs.fields(u"ETUT_SAAT").asString(), QString::fromUtf8(c.saat));
        EXPECT_EQ(rs.fields(u"OKUL_NO").asInt(), 1);
    }
    v.execute(u"DELETE FROM ETUTSAAT");
    v.close();
    SabitMdb_YeniAlanEkle(yol("Startup.mdb"));  // an existing table, even empty, is not seeded
    db::Database w = db::Database::open(yol("Startup.mdb"));
    EXPECT_EQ(w.scalar(u"SELECT COUNT(*) FROM ETUTSAAT").asInt(), 0);
}

TEST_F(VeriKoku, NewYearGetsBothFilesWithTheWholeCatalogue)
{
    QElapsedTimer sure;
    sure.start();
    VeriDosyalariniAc(kYilVeritabani, "N");
    const qint64 ms = sure.elapsed();
    ASSERT_TRUE(YilDbAcik());
    EXPECT_FALSE(YilDbArsivMi());
    EXPECT_EQ(p_.count(), 0);
    const QString klasor = yol("1/Data/2024-2025");
    EXPECT_TRUE(QFileInfo::exists(klasor + "/KONAKLIK.MDB"));
    EXPECT_TRUE(QFileInfo::exists(klasor + "/ARSIV.MDB"));
    EXPECT_EQ(QFileInfo(YilDb().path()).fileName(), "KONAKLIK.MDB");
    RecordProperty("ms_create_and_upgrade_both", int(ms));

    // The upgraded file has exactly the catalogue's current layout.
    {
        db::Database beklenen = sema::VeritabaniOlustur(yol("beklenen.db"), sema::YilGuncelSema());
        const QString b = sema::SemaDokumu(beklenen);
        beklenen.close();
        EXPECT_EQ(dokum(klasor + "/KONAKLIK.MDB"), b);
        EXPECT_EQ(dokum(klasor + "/ARSIV.MDB"), b);
    }
    // A second upgrade changes nothing.
    VeriDosyalariniKapat(kYilVeritabani);
    const QString once = dokum(klasor + "/KONAKLIK.MDB");
    YilMdb_YeniAlanEkle(klasor + "/KONAKLIK.MDB");
    EXPECT_EQ(dokum(klasor + "/KONAKLIK.MDB"), once);
}

TEST_F(VeriKoku, ArchiveOpenMakesOnlyTheArchive)
{
    VeriDosyalariniAc(kYilVeritabani, "A");
    ASSERT_TRUE(YilDbAcik());
    EXPECT_TRUE(YilDbArsivMi());
    EXPECT_TRUE(QFileInfo::exists(yol("1/Data/2024-2025/ARSIV.MDB")));
    EXPECT_FALSE(QFileInfo::exists(yol("1/Data/2024-2025/KONAKLIK.MDB")));
    // Mode 1 again reopens the file the flag names, whatever was open.
    VeriDosyalariniAc(kYilVeritabani, "");
    EXPECT_TRUE(YilDbAcik());
    EXPECT_FALSE(YilDbArsivMi());
    EXPECT_EQ(QFileInfo(YilDb().path()).fileName(), "KONAKLIK.MDB");
    VeriDosyalariniKapat(kYilVeritabani);
    EXPECT_FALSE(YilDbAcik());
}

TEST_F(VeriKoku, AFailedOpenSaysSoAndLeavesTheFlagFalse)
{
    oturum().OgretimYili = "../../x";
    VeriDosyalariniAc(kYilVeritabani, "N");
    EXPECT_FALSE(YilDbAcik());
    ASSERT_EQ(p_.count(), 1);
    EXPECT_TRUE(p_.last().text.startsWith(QStringLiteral("Veri Dosyalarınız açılırken hata oluştu!\nHata: (")));
    EXPECT_FALSE(QFileInfo::exists(yol("x")));
}

TEST_F(VeriKoku, SettingsOfTheYearAndOfAYearWithoutARow)
{
    {
        db::Database v = SabitVeritabaniAc();
        v.execute(u"INSERT INTO SabitBilgiler (Sb_Yil, Sb_OkulIsim, Sb_Sehir, Sb_Max_Kal_Yil, Tamgunmu, SB_RESMIBASLIK2) "
                  u"VALUES ('2024-2025', ' Fen Lisesi ', 'Ankara', 4, -1, ' T.C. ')");
        v.close();
    }
    SabitBilgileriOku();
    ResmiBasliklariOku();
    EXPECT_EQ(oturum().OkulIsmi, "Fen Lisesi");
    EXPECT_EQ(oturum().Sehir, "Ankara");
    EXPECT_EQ(oturum().MaxKalisYili, "4");
    EXPECT_TRUE(oturum().TamGun);
    EXPECT_EQ(oturum().ResmiBaslik1, "");
    EXPECT_EQ(oturum().ResmiBaslik2, "T.C.");
    EXPECT_FALSE(SabitDbAcik());

    oturum().OgretimYili = "2030-2031";
    SabitBilgileriOku();
    ResmiBasliklariOku();
    EXPECT_EQ(oturum().OkulIsmi, "");
    EXPECT_FALSE(oturum().TamGun);
    EXPECT_EQ(oturum().ResmiBaslik2, "");
    EXPECT_EQ(oturum().OgretimYili, "2030-2031");

    // A caller's open settings handle stays open.
    VeriDosyalariniAc(kSabitVeritabani);
    SabitBilgileriOku();
    EXPECT_TRUE(SabitDbAcik());
}

TEST_F(VeriKoku, PhotoFoldersAndPaths)
{
    EXPECT_TRUE(FotografKlasorleriniHazirla());
    EXPECT_TRUE(QFileInfo(yol("1/Data/Fotograf/2024-2025")).isDir());
    EXPECT_TRUE(QFileInfo(yol("1/Data/FotografArsiv/2024-2025")).isDir());
    EXPECT_EQ(oturum().FotografKlasoru, yol("1/Data/Fotograf/2024-2025"));

    EXPECT_EQ(OgrenciFotografYolu(1234), yol("1/Data/Fotograf/2024-2025/00001234.JPG"));
    EXPECT_EQ(OgrenciFotografYolu(0), yol("1/Data/Fotograf/2024-2025/"));
    EXPECT_EQ(OgrenciFotografYolu(1234, true), "");
    testsupport::writeBytes(yol("1/Data/Fotograf/2024-2025/00001234.jpg"), "x");
    EXPECT_EQ(OgrenciFotografYolu(1234), yol("1/Data/Fotograf/2024-2025/00001234.jpg"));
    EXPECT_EQ(OgrenciFotografYolu(1234, true), yol("1/Data/Fotograf/2024-2025/00001234.jpg"));
    oturum().ArsivTuru = "A";
    EXPECT_EQ(OgrenciFotografYolu(1234), yol("1/Data/FotografArsiv/2024-2025/00001234.JPG"));
    EXPECT_TRUE(YilKlasoruVarmi("2024-2025") == QFileInfo::exists(yol("1/Data/2024-2025")));
}

// The photo of a number with any extension, in the folder the flag names,
// whatever the letter case of its name.
TEST_F(VeriKoku, PhotoWithAnyExtensionIsFoundInTheFlagsFolder)
{
    ASSERT_TRUE(FotografKlasorleriniHazirla());
    struct Durum {
        qint64 no;
        const char* dosya;  // made under 1/Data; a trailing "/" makes a folder
        const char* bayrak;
        const char* beklenen;  // under 1/Data; "" when none
    };
    const Durum durumlar[] = {
        {71, "Fotograf/2024-2025/00000071.JPG", "N", "Fotograf/2024-2025/00000071.JPG"},
        {72, "Fotograf/2024-2025/00000072.jpg", "N", "Fotograf/2024-2025/00000072.jpg"},
        {73, "Fotograf/2024-2025/00000073.Jpg", "", "Fotograf/2024-2025/00000073.Jpg"},
        {74, "Fotograf/2024-2025/00000074.jpeg", "N", "Fotograf/2024-2025/00000074.jpeg"},
        {75, "Fotograf/2024-2025/00000075.png", "N", "Fotograf/2024-2025/00000075.png"},
        {76, "FotografArsiv/2024-2025/00000076.JPG", "A", "FotografArsiv/2024-2025/00000076.JPG"},
        {77, "FotografArsiv/2024-2025/00000077.jpg", "N", ""},
        {78, "Fotograf/2024-2025/00000078.JPG", "A", ""},
        {79, "", "N", ""},
        {80, "Fotograf/2024-2025/000000800.JPG", "N", ""},
        {81, "Fotograf/2024-2025/00000081.JPG/", "N", ""},
        {82, "Fotograf/2024-2025/00000082.", "N", ""},
        // Of several, the first in name order, as the photo sheets list them.
        {83, "Fotograf/2024-2025/00000083.jpg", "N", "Fotograf/2024-2025/00000083.jpg"},
        {83, "Fotograf/2024-2025/00000083.BMP", "N", "Fotograf/2024-2025/00000083.BMP"},
        // A photo being written under the program's temporary name is nobody's.
        {84, "Fotograf/2024-2025/00000084.JPG.~konaklik-4242-77~AbCdEf.tmp", "N", ""},
        {85, "Fotograf/2024-2025/00000085.JPG.~konaklik-4242-77~AbCdEf.tmp", "N", ""},
        {85, "Fotograf/2024-2025/00000085.png", "N", "Fotograf/2024-2025/00000085.png"},
    };
    for (const Durum& d : durumlar) {
        const QString dosya = QString::fromLatin1(d.dosya);
        if (dosya.endsWith(u'/')) {
            ASSERT_TRUE(QDir().mkpath(yol(QStringLiteral("1/Data/") + dosya)));
        } else if (!dosya.isEmpty()) {
            testsupport::writeBytes(yol(QStringLiteral("1/Data/") + dosya), "x");
        }
        const QString beklenen = QString::fromLatin1(d.beklenen);
        EXPECT_EQ(OgrenciFotografYolu(d.no, true, QString::fromLatin1(d.bayrak)),
                  beklenen.isEmpty() ? QString() : yol(QStringLiteral("1/Data/") + beklenen))
            << d.dosya << " " << d.bayrak;
    }
}

// A run lists the photo folder once: its look-ups answer as the folder was
// then, for every student and letter case; the next run sees what changed.
TEST_F(VeriKoku, APhotoListingAnswersAsTheFolderWasWhenItWasMade)
{
    ASSERT_TRUE(FotografKlasorleriniHazirla());
    const QString klasor = yol("1/Data/Fotograf/2024-2025/");
    testsupport::writeBytes(klasor + "00000090.JPG", "x");
    testsupport::writeBytes(klasor + "00000091.jpg", "x");
    testsupport::writeBytes(klasor + "00000091.Bmp", "x");
    testsupport::writeBytes(yol("1/Data/FotografArsiv/2024-2025/00000092.jpg"), "x");
    const FotografDizini normal(QStringLiteral("N")), arsiv(QStringLiteral("A"));
    for (qint64 no : {90, 91, 92, 93}) {
        EXPECT_EQ(normal.yol(no), OgrenciFotografYolu(no, true, QStringLiteral("N"))) << no;
        EXPECT_EQ(arsiv.yol(no), OgrenciFotografYolu(no, true, QStringLiteral("A"))) << no;
    }
    EXPECT_EQ(normal.yol(91), klasor + "00000091.Bmp");
    EXPECT_EQ(arsiv.yol(92), yol("1/Data/FotografArsiv/2024-2025/00000092.jpg"));
    EXPECT_EQ(FotografDizini().yol(90), "");

    // Changed after the listing: seen by the next one only.
    ASSERT_TRUE(QFile::remove(klasor + "00000090.JPG"));
    testsupport::writeBytes(klasor + "00000093.jpeg", "x");
    EXPECT_EQ(normal.yol(90), klasor + "00000090.JPG");
    EXPECT_EQ(normal.yol(93), "");
    const FotografDizini sonraki(QStringLiteral("N"));
    EXPECT_EQ(sonraki.yol(90), "");
    EXPECT_EQ(sonraki.yol(93), klasor + "00000093.jpeg");
}

#include "core/Hata.h"
#include "platform/sys/Beeper.h"

TEST_F(VeriKoku, WorkspaceCloseClearsTheFlagsAndTheOlderInterpreterBeeps)
{
    VeriDosyalariniAc(kIkisi, "N");
    ASSERT_TRUE(YilDbAcik());
    ASSERT_TRUE(SabitDbAcik());
    sys::FakeBeeper bip;
    sys::ScopedBeeper useBip(sys::setBeeper, bip);
    p_.answerMessage(sys::vbOK);
    HataYorumla(3024, "0", "");
    EXPECT_EQ(bip.count(), 20);
    EXPECT_EQ(p_.last().title, "Nerko");
    EXPECT_FALSE(YilDbAcik());
    EXPECT_FALSE(SabitDbAcik());
    const int once = p_.count();
    HataYorumla(0, "0", "");
    EXPECT_EQ(p_.count(), once);
}

TEST_F(VeriKoku, ChosenYearFilesAreUpgradedWhenTheyExist)
{
    EXPECT_TRUE(YilDosyalariniGuncelle());  // none there: nothing to do
    QDir().mkpath(yol("1/Data/2024-2025"));
    {
        db::Database v = sema::VeritabaniOlustur(yol("1/Data/2024-2025/KONAKLIK.MDB"), sema::YilSablonu());
        v.close();
    }
    EXPECT_TRUE(YilDosyalariniGuncelle());
    EXPECT_FALSE(QFileInfo::exists(yol("1/Data/2024-2025/ARSIV.MDB")));
    db::Database v = db::Database::open(yol("1/Data/2024-2025/KONAKLIK.MDB"));
    EXPECT_TRUE(v.tableExists(u"EvciIzinleri"));
}

TEST_F(VeriKoku, ADamagedTemplateLeavesNoHalfMadeFile)
{
    testsupport::writeBytes(yol("KONAKLIK.mdx"), QByteArray(4096, 'x'));
    VeriDosyalariniAc(kYilVeritabani, "N");
    EXPECT_FALSE(YilDbAcik());
    ASSERT_EQ(p_.count(), 1);
    EXPECT_TRUE(p_.last().text.startsWith(QStringLiteral("Veri Dosyalarınız açılırken hata oluştu!")));
    EXPECT_EQ(p_.last().icon, sys::vbCritical);
    EXPECT_FALSE(QFileInfo::exists(yol("1/Data/2024-2025/KONAKLIK.MDB")));
    EXPECT_TRUE(QDir(yol("1/Data/2024-2025")).entryList(QDir::Files).isEmpty());
}

TEST_F(VeriKoku, AFailedSettingsUpgradeKeepsTheCopyOutOfTheRealName)
{
    // A template whose upgrade cannot finish: the study-hall periods are
    // seeded from SabitBilgiler, which this one lacks.
    sema::Veritabani eksik = sema::StartupSablonu();
    std::erase_if(eksik.tablolar, [](const sema::Tablo& t) { return t.ad == "SabitBilgiler"; });
    ASSERT_TRUE(sema::SablonYaz(yol("Startup.mdx"), eksik));
    VeriDosyalariniAc(kSabitVeritabani);
    EXPECT_FALSE(SabitDbAcik());
    ASSERT_EQ(p_.count(), 1);
    EXPECT_TRUE(p_.last().text.startsWith(QStringLiteral("Veri Dosyalarınız açılırken hata oluştu!")));
    EXPECT_TRUE(p_.last().text.contains(QStringLiteral("Startup.mdb şablondan oluşturulamadı"))) << p_.last().text.toStdString();
    // Beside the template only the lock of the copy that works on the data root.
    EXPECT_EQ(QDir(kok_.path()).entryList(QDir::Files), (QStringList{"KULLANIM.KILIT", "Startup.mdx"}));
}

TEST_F(VeriKoku, UpToDateFilesAreOnlyReadByTheirUpgrades)
{
    // Another program holds the write lock of every file, as a read-only data
    // root refuses writing: an upgrade with nothing to do must not need it
    // (neither wait for it nor show a box).
    VeriDosyalariniAc(kIkisi, "N");
    ASSERT_EQ(p_.count(), 0);
    CalismaAlaniKapat();
    std::vector<sqlite3*> kilitler;
    for (const char* ad : {"Startup.mdb", "1/Data/2024-2025/KONAKLIK.MDB", "1/Data/2024-2025/ARSIV.MDB"}) {
        sqlite3* h = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(yol(ad)).constData(), &h), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK) << ad;
        kilitler.push_back(h);
    }
    QElapsedTimer sure;
    sure.start();
    EXPECT_TRUE(SabitMdb_YeniAlanEkle(yol("Startup.mdb")));
    EXPECT_TRUE(YilDosyalariniGuncelle());
    EXPECT_EQ(p_.count(), 0) << (p_.count() ? p_.last().text.toStdString() : "");
    EXPECT_LT(sure.elapsed(), 3000);
    for (sqlite3* h : kilitler) {
        sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(h);
    }
}

namespace {

// Notes every write a statement on the connection of `path` (which every
// handle on that file shares) would make, also one a step might swallow.
class YazmaGozcusu {
public:
    explicit YazmaGozcusu(const QString& path) : v_(db::Database::open(path)), ad_(QFileInfo(path).fileName())
    {
        h_ = v_.connection()->handle();
        sqlite3_set_authorizer(h_, &YazmaGozcusu::yetki, this);
    }
    // Still the same connection: not closed and opened again unwatched.
    bool halaGozluyor() { return v_.connection()->handle() == h_; }
    QStringList yazilanlar;

private:
    static int yetki(void* self, int eylem, const char* a, const char* b, const char*, const char*)
    {
        auto* s = static_cast<YazmaGozcusu*>(self);
        switch (eylem) {
        case SQLITE_INSERT: case SQLITE_UPDATE: case SQLITE_DELETE: case SQLITE_CREATE_TABLE:
        case SQLITE_CREATE_INDEX: case SQLITE_DROP_TABLE: case SQLITE_DROP_INDEX: case SQLITE_ALTER_TABLE:
        case SQLITE_CREATE_TRIGGER: case SQLITE_DROP_TRIGGER: case SQLITE_CREATE_VIEW: case SQLITE_DROP_VIEW: {
            // sqlite_master and the like are written by the statements above.
            const QString tablo = QString::fromUtf8(a ? a : (b ? b : ""));
            if (!tablo.startsWith(QLatin1String("sqlite_")))
                s->yazilanlar << s->ad_ + u':' + QString::number(eylem) + u':' + tablo;
            break;
        }
        default:
            break;
        }
        return SQLITE_OK;
    }
    db::Database v_;
    QString ad_;
    sqlite3* h_ = nullptr;
};

}  // namespace

// Every upgrade stage reads first and writes only when a step has work: on
// up-to-date files (the settings, both year files) not one statement that
// writes is even prepared.
TEST_F(VeriKoku, UpgradesOfUpToDateFilesPrepareNoWrite)
{
    VeriDosyalariniAc(kIkisi, "N");
    ASSERT_EQ(p_.count(), 0);
    CalismaAlaniKapat();
    std::vector<std::unique_ptr<YazmaGozcusu>> dosyalar;
    for (const char* ad : {"Startup.mdb", "1/Data/2024-2025/KONAKLIK.MDB", "1/Data/2024-2025/ARSIV.MDB"})
        dosyalar.push_back(std::make_unique<YazmaGozcusu>(yol(ad)));
    EXPECT_NO_THROW(SabitMdb_Guncelle(yol("Startup.mdb")));
    EXPECT_TRUE(YilDosyalariniGuncelle());
    EXPECT_EQ(p_.count(), 0) << (p_.count() ? p_.last().text.toStdString() : "");
    for (const auto& d : dosyalar) {
        EXPECT_EQ(d->yazilanlar, QStringList{});
        EXPECT_TRUE(d->halaGozluyor());
    }
    dosyalar.clear();
    CalismaAlaniKapat();
}

// A real read-only data root (folders 0500, files 0400, a program that
// cannot write them: one run as root gives up its rights first, in a
// process of its own), holding what the screens store every day: a room
// without its gender code, a new school year's row without its titles. The
// upgrades would fill those Nulls in a writable file; here they leave them
// (the screens read a Null as its default), and choosing the institution
// shows no box.
TEST_F(VeriKoku, ChoosingTheInstitutionOnAReadOnlyRootShowsNoBox)
{
    VeriDosyalariniAc(kIkisi, "N");
    ASSERT_EQ(p_.count(), 0);
    YilVeritabaniAc().execute("INSERT INTO Oda (ODA_Bina_No, ODA_Kat_No, ODA_Oda_No) VALUES ('A', '1', '101')", {},
                              db::FailOnError);
    SabitVeritabaniAc().execute("INSERT INTO SabitBilgiler (Sb_Yil, Tamgunmu) VALUES ('2025-2026', 0)", {},
                                db::FailOnError);
    CalismaAlaniKapat();
    const uid_t kimse = 65534;
    QStringList yollar{kok_.path()};
    for (QDirIterator it(kok_.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        yollar << it.next();
    const auto izinler = [&](bool salt) {
        for (const QString& y : yollar) {
            const QByteArray b = QFile::encodeName(y);
            const bool klasor = QFileInfo(y).isDir();
            if (::geteuid() == 0) {
                ASSERT_EQ(::chown(b.constData(), salt ? kimse : 0, salt ? kimse : 0), 0);
            }
            ASSERT_EQ(::chmod(b.constData(), klasor ? (salt ? 0500 : 0700) : (salt ? 0400 : 0600)), 0);
        }
    };
    ASSERT_NO_FATAL_FAILURE(izinler(true));
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (::geteuid() == 0 && (::setgid(kimse) != 0 || ::setuid(kimse) != 0)) ::_exit(3);
        if (::access(QFile::encodeName(kok_.path()).constData(), R_OK | X_OK) != 0) ::_exit(4);
        const bool guncel = SabitMdb_YeniAlanEkle(SabitDbYolu()) && YilDosyalariniGuncelle();
        VeriDosyalariniAc(kIkisi, "N");
        const bool acik = SabitDbAcik() && YilDbAcik();
        for (int k = 0; k < p_.count(); ++k)
            std::fprintf(stderr, "kutu: %s\n", qUtf8Printable(p_.records()[k].text));
        ::_exit(guncel && acik && p_.count() == 0 ? 0 : 1);
    }
    int durum = 0;
    ASSERT_EQ(waitpid(pid, &durum, 0), pid);
    ASSERT_NO_FATAL_FAILURE(izinler(false));
    if (WIFEXITED(durum) && WEXITSTATUS(durum) == 4)
        GTEST_SKIP() << "the scratch folder cannot be reached by an unprivileged user";
    EXPECT_TRUE(WIFEXITED(durum) && WEXITSTATUS(durum) == 0) << WEXITSTATUS(durum);
    // Writable again, the next upgrade fills them.
    EXPECT_TRUE(YilDosyalariniGuncelle());
    EXPECT_EQ(YilVeritabaniAc().scalar("SELECT Count(*) FROM Oda WHERE ODA_CINSIYET IS NULL").asInt(), 0);
    CalismaAlaniKapat();
}

TEST_F(VeriKoku, ProcessesStartingTogetherOnAFreshRootShowNoBox)
{
    // Three copies of the program start at the same moment on a new data
    // root: each makes what it finds missing; none may see a box, and each
    // ends with the settings and both year files open or upgraded.
    for (int tur = 0; tur < 3; ++tur) {
        testsupport::ScratchDir kok;
        CalismaAlaniKapat();
        int kapi[2];
        ASSERT_EQ(pipe(kapi), 0);
        std::vector<pid_t> kopyalar;
        for (int i = 0; i < 3; ++i) {
            const pid_t pid = fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                ::close(kapi[1]);
                char c;
                while (::read(kapi[0], &c, 1) > 0) {}
                sys::DataRoot::setPath(kok.path());
                oturum().ProgramKlasoru = kok.path();
                VeriDosyalariniAc(kIkisi, "N");
                const bool acik = SabitDbAcik() && YilDbAcik();
                const bool guncel = SabitMdb_YeniAlanEkle(SabitDbYolu()) && YilDosyalariniGuncelle();
                for (int k = 0; k < p_.count(); ++k)
                    std::fprintf(stderr, "kutu: %s\n", qUtf8Printable(p_.records()[k].text));
                ::_exit(acik && guncel && p_.count() == 0 ? 0 : 1);
            }
            kopyalar.push_back(pid);
        }
        ::close(kapi[0]);
        ::close(kapi[1]);  // all start now
        for (pid_t pid : kopyalar) {
            int durum = 0;
            ASSERT_EQ(waitpid(pid, &durum, 0), pid);
            EXPECT_TRUE(WIFEXITED(durum) && WEXITSTATUS(durum) == 0) << "tur " << tur;
        }
        EXPECT_EQ(QDir(kok.path()).entryList({"*.tmp*"}, QDir::Files), QStringList{});
    }
}

// Twenty copies of the program start at the same moment on a data root in
// use, each opening, upgrading and closing its files as a start and an end
// do, three times over: none may see a box (a file "open on a computer" or
// the data "held by a restore" included).
TEST_F(VeriKoku, TwentyCopiesStartingTogetherShowNoBox)
{
    VeriDosyalariniAc(kIkisi, "N");
    ASSERT_TRUE(SabitDbAcik() && YilDbAcik());
    CalismaAlaniKapat();
    int kapi[2];
    ASSERT_EQ(pipe(kapi), 0);
    std::vector<pid_t> kopyalar;
    for (int i = 0; i < 20; ++i) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(kapi[1]);
            char c;
            while (::read(kapi[0], &c, 1) > 0) {}
            bool hepsi = true;
            for (int tur = 0; tur < 3; ++tur) {
                VeriDosyalariniAc(kIkisi, "N");
                hepsi = hepsi && SabitDbAcik() && YilDbAcik();
                hepsi = SabitMdb_YeniAlanEkle(SabitDbYolu()) && YilDosyalariniGuncelle() && hepsi;
                SabitBilgileriOku();
                CalismaAlaniKapat();
            }
            for (int k = 0; k < p_.count(); ++k)
                std::fprintf(stderr, "kutu: %s\n", qUtf8Printable(p_.records()[k].text));
            ::_exit(hepsi && p_.count() == 0 ? 0 : 1);
        }
        kopyalar.push_back(pid);
    }
    ::close(kapi[0]);
    ::close(kapi[1]);  // all start now
    for (pid_t pid : kopyalar) {
        int durum = 0;
        ASSERT_EQ(waitpid(pid, &durum, 0), pid);
        EXPECT_TRUE(WIFEXITED(durum) && WEXITSTATUS(durum) == 0);
    }
}

// A roll-over or move stopped midway leaves its temporary files in the year
// folder; opening the year clears them, but not what a run still holds nor
// any other file.
TEST_F(VeriKoku, LeftoversOfStoppedRunsGoWhenTheYearIsOpened)
{
    const int sessiz = sys::setTempQuietSeconds(0);
    const QString klasor = YilKlasoru(QStringLiteral("2025-2026"));
    ASSERT_TRUE(QDir().mkpath(klasor));
    // Temporary names of the program whose maker (process 0) has ended.
    const QStringList artik = {"KONAKLIK.MDB.~konaklik-0-0~aB3dE9.tmp", "KONAKLIK.MDB.~konaklik-0-0~aB3dE9.tmp.lck",
                               "KONAKLIK.MDB.~konaklik-0-0~aB3dE9.tmp-journal",
                               "KONAKLIK.MDB.20270301-093000.ONCEKI.~konaklik-0-0~Qq11Ww.tmp"};
    const QStringList kalan = {"ARSIV.MDB.~konaklik-0-0~Ee33Rr.tmp", "KONAKLIK.MDB.20270301-093000.ONCEKI", "notlar.tmp",
                               "notlar.ABC123.tmp", "ogrenci.listes.tmp"};
    for (const QString& ad : artik + kalan) testsupport::writeBytes(klasor + u'/' + ad, ad.toUtf8());
    QFile acik(klasor + QStringLiteral("/ARSIV.MDB.~konaklik-0-0~Ee33Rr.tmp"));  // a run of another program at work
    ASSERT_TRUE(acik.open(QIODevice::ReadWrite));

    YilVeritabaniAc(QString(), QStringLiteral("2025-2026")).close();
    sys::setTempQuietSeconds(sessiz);
    for (const QString& ad : artik) EXPECT_FALSE(QFileInfo::exists(klasor + u'/' + ad)) << qPrintable(ad);
    for (const QString& ad : kalan) EXPECT_TRUE(QFileInfo::exists(klasor + u'/' + ad)) << qPrintable(ad);
    EXPECT_TRUE(QFileInfo::exists(klasor + QStringLiteral("/KONAKLIK.MDB")));
}

TEST_F(VeriKoku, ADataRootRemovedWhileRunningIsNeverMadeAgain)
{
    VeriDosyalariniAc(kIkisi, "N");
    ASSERT_EQ(p_.count(), 0);
    ASSERT_TRUE(QDir(kok_.path()).removeRecursively());
    // A write on a file that was open says which folder is gone.
    try {
        SabitDb().execute(u"INSERT INTO SabitBilgiler (Sb_Yil) VALUES ('2030-2031')", {}, db::FailOnError);
        ADD_FAILURE() << "yazıldı";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.number(), db::err::FileNotFound);
        EXPECT_EQ(e.description(), QStringLiteral("Veri klasörü bulunamadı: ") + kok_.path());
    }
    CalismaAlaniKapat();

    VeriDosyalariniAc(kIkisi, "N");
    EXPECT_FALSE(YilDbAcik());
    EXPECT_FALSE(SabitDbAcik());
    ASSERT_EQ(p_.count(), 1);
    EXPECT_TRUE(p_.last().text.contains(QStringLiteral("Veri klasörü bulunamadı: ") + kok_.path()))
        << p_.last().text.toStdString();
    EXPECT_THROW(SabitVeritabaniAc(), sys::SysError);
    FotografKlasorleriniHazirla();
    EXPECT_FALSE(QFileInfo::exists(kok_.path()));
}

namespace {

// What `f` throws (number and text) when run by a user without root's
// rights: "" when it throws nothing.
QString kimseOlarak(const std::function<void()>& f)
{
    bool bitti = false;
    const QByteArray metin = testsupport::asUnprivileged(
        [&]() -> QByteArray {
            try {
                f();
            } catch (const db::Error& e) {
                return QByteArray::number(e.number()) + ' ' + e.description().toUtf8();
            } catch (const sys::SysError& e) {
                return QByteArray::number(e.number()) + ' ' + e.text().toUtf8();
            }
            return {};
        },
        &bitti);
    return bitti ? QString::fromUtf8(metin) : QStringLiteral("çocuk süreç bitmedi");
}

}  // namespace

// A clerk whose login does not yet carry the group that shares the data
// root (he did not log in again after joining it): the files and folders
// are there and he may not enter them. The want of rights is told as such,
// naming what is in the way and its owner, never as a file to be made from
// its template or a folder that could not be made; nothing is made.
TEST_F(VeriKoku, FilesBeyondTheClerksRightsAreToldSoNamingTheOwner)
{
    if (::geteuid() != 0) GTEST_SKIP() << "the folders of another user are made as root";
    VeriDosyalariniAc(kIkisi, "N");
    ASSERT_TRUE(SabitDbAcik() && YilDbAcik());
    CalismaAlaniKapat();
    const auto kip = [&](const QString& ad, mode_t m) {
        ASSERT_EQ(::chmod(QFile::encodeName(ad.isEmpty() ? kok_.path() : yol(ad)).constData(), m), 0);
    };
    for (const char* ad : {"", "1", "1/Data", "1/Data/2024-2025"}) kip(QString::fromLatin1(ad), 0755);
    const struct {
        const char* ad;
        const char* kilitli;   // the folder in his way ("" the data root)
        std::function<void()> ac;
    } durumlar[] = {
        {"the year's folder", "1/Data/2024-2025", [] { YilVeritabaniAc(); }},
        {"the institution's data folder, the year not made yet", "1/Data",
         [] {
             oturum().OgretimYili = QStringLiteral("2023-2024");
             YilVeritabaniAc();
         }},
        {"the data root", "", [] { SabitVeritabaniAc(); }},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString kilitli = QString::fromLatin1(d.kilitli);
        kip(kilitli, 0700);
        const QString metin = kimseOlarak(d.ac);
        kip(kilitli, 0755);
        EXPECT_TRUE(metin.startsWith(QStringLiteral("3051 "))) << qPrintable(metin);
        EXPECT_TRUE(metin.contains(QStringLiteral("'%1' klasörüne")
                                       .arg(QDir::toNativeSeparators(kilitli.isEmpty() ? kok_.path() : yol(kilitli)))))
            << qPrintable(metin);
        EXPECT_TRUE(metin.contains(QStringLiteral("sahibi: 'root' kullanıcısı"))) << qPrintable(metin);
        EXPECT_FALSE(metin.contains(QStringLiteral("oluşturulamadı"))) << qPrintable(metin);
    }
    EXPECT_FALSE(QFileInfo::exists(yol("1/Data/2023-2024")));
    // Choosing the institution on that year says so once, and nothing is
    // to be opened on its files.
    kip("1/Data/2024-2025", 0700);
    const QString kutu = QString::fromUtf8(testsupport::asUnprivileged([&]() -> QByteArray {
        bool reddedildi = false;
        YilDosyalariniGuncelle(&reddedildi);
        return QByteArray(reddedildi ? "red " : "") + QByteArray::number(p_.count()) + ' '
               + (p_.count() ? p_.last().text.toUtf8() : QByteArray());
    }));
    kip("1/Data/2024-2025", 0755);
    EXPECT_TRUE(kutu.startsWith(QStringLiteral("red 1 "))) << qPrintable(kutu);
    EXPECT_TRUE(kutu.contains(QStringLiteral("'%1' klasörüne girme izni yok")
                                  .arg(QDir::toNativeSeparators(yol("1/Data/2024-2025")))))
        << qPrintable(kutu);
}

// A year file a later release has brought to its layout: refused once, in
// a plain box naming the file and the cause (not the common error box with
// a routine's name and a number), and the caller told that nothing is to be
// opened on it; the archive is not asked about after it.
TEST_F(VeriKoku, AYearFileOfANewerLayoutIsRefusedOncePlainly)
{
    VeriDosyalariniAc(kYilVeritabani, "N");
    ASSERT_TRUE(YilDbAcik());
    CalismaAlaniKapat();
    for (const char* ad : {"KONAKLIK.MDB", "ARSIV.MDB"}) {
        sqlite3* h = nullptr;
        ASSERT_EQ(sqlite3_open(qPrintable(yol(QStringLiteral("1/Data/2024-2025/") + QLatin1String(ad))), &h), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(h, "UPDATE __jet_meta SET value='9' WHERE key='layer_version'", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(h);
    }
    bool reddedildi = false;
    EXPECT_FALSE(YilDosyalariniGuncelle(&reddedildi));
    EXPECT_TRUE(reddedildi);
    ASSERT_EQ(p_.count(), 1);
    const auto& kutu = p_.last();
    EXPECT_EQ(kutu.kind, sys::ScriptedPrompter::Kind::Message);
    EXPECT_TRUE(kutu.text.contains(QDir::toNativeSeparators(yol("1/Data/2024-2025/KONAKLIK.MDB")))) << qPrintable(kutu.text);
    EXPECT_TRUE(kutu.text.contains(QStringLiteral("daha yeni bir sürümünün"))) << qPrintable(kutu.text);
    EXPECT_FALSE(kutu.text.contains(QStringLiteral("3447"))) << qPrintable(kutu.text);
    EXPECT_FALSE(kutu.text.contains(QStringLiteral("YilMdb"))) << qPrintable(kutu.text);
}
