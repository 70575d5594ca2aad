/*
 * Checks, repairs and restores database files, and lists the files and backups offered for that.
 * The fixture closes every handle first, because the tests then change the files behind the
 * engine's back: through plain SQLite, by overwriting bytes, or by putting links in their place.
 * Each test then calls the maintenance functions and compares the outcome byte by byte or row by
 * row. Two rules run through the tests: a refused file stays exactly as it was, and a replaced one
 * is kept beside the new one under a .BOZUK or .ONCEKI name.
 */
#include "maintenance/VeritabaniBakimi.h"
#include "platform/sys/TopluYerlestirme.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <sqlite3.h>
#include <zip.h>

#include "core/VeriDosyalari.h"
#include "maintenance/Yedekleme.h"
#include "platform/db/Internal.h"
#include "platform/sys/DosWildcard.h"
#include "platform/sys/PathResolver.h"
#include "tests/students/OgrenciFixture.h"

namespace {

using testsupport::readBytes;
using testsupport::writeBytes;

// Runs the statements on the file directly, without the program's database layer. SQLite creates
// the file when it is missing, which is how the DENEME.MDB tests make theirs. A failed ASSERT here
// leaves only this helper; the calling test runs on, marked as failed.
void sql(const QString& yol, const char* komut)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(yol).constData(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, komut, nullptr, nullptr, nullptr), SQLITE_OK) << komut;
    sqlite3_close(db);
}

// Writes an archive with a single entry and gives it the wanted modification time, which the
// backup list sorts by.
void zipYaz(const QString& yol, const char* giris, const QByteArray& veri, const QDateTime& tarih)
{
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(yol).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    // libzip reads the buffer only in zip_close and, because of the final 1, releases it with
    // free(). It therefore needs a malloc'd copy of its own, not the bytes of a QByteArray.
    auto* kopya = static_cast<char*>(malloc(static_cast<size_t>(veri.size())));
    memcpy(kopya, veri.constData(), static_cast<size_t>(veri.size()));
    zip_file_add(z, giris, zip_source_buffer(z, kopya, static_cast<zip_uint64_t>(veri.size()), 1), 0);
    ASSERT_EQ(zip_close(z), 0);
    QFile f(yol);
    // The time is set after zip_close, which would otherwise stamp the file anew. ReadWrite keeps
    // the content, where WriteOnly alone would empty the file.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(tarih, QFileDevice::FileModificationTime));
}

class BakimTest : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        yil_.close();
        arsiv_.close();
        // Closing a handle leaves its connection in the engine's pool; only after this can the
        // files be changed from outside without an old connection still serving them.
        db::Engine::closeAll();
    }
    QString konaklik(const QString& yil = QStringLiteral("2026-2027")) const
    {
        return sys::resolvePath(core::YilKlasoru(yil) + QStringLiteral("/KONAKLIK.MDB"));
    }
};

TEST_F(BakimTest, SoundFileIsCompactedAndMatchesItsTemplateUntilATableGoes)
{
    const QString yol = konaklik();
    const maintenance::OnarimSonucu o = maintenance::DosyayiOnar(yol);
    EXPECT_TRUE(o.tamam) << o.mesaj.toStdString();
    // A sound file is not rebuilt, so `yeniden` stays false although the repair succeeded.
    EXPECT_FALSE(o.yeniden);
    const QString sablon = core::YilSablonunuHazirla();
    EXPECT_TRUE(maintenance::TablolariKarsilastir(yol, sablon));
    sql(yol, "DROP TABLE Oda");
    EXPECT_FALSE(maintenance::TablolariKarsilastir(yol, sablon));
    // A template that does not exist counts as a mismatch, not as nothing to compare.
    EXPECT_FALSE(maintenance::TablolariKarsilastir(yol, core::oturum().ProgramKlasoru + QStringLiteral("/YOK.mdx")));
}

TEST_F(BakimTest, DamagedFileIsRebuiltFromWhatCanBeReadAndTheOriginalKept)
{
    const QString yol = core::oturum().ProgramKlasoru + QStringLiteral("/DENEME.MDB");
    // The page size has to be set before the first table is made. The index is created last so
    // that its pages lie at the end of the file, behind the rows that the repair must still be
    // able to read.
    sql(yol, "PRAGMA page_size=1024; CREATE TABLE A (x INTEGER PRIMARY KEY, y TEXT); CREATE TABLE B (z TEXT);"
             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<2000) "
             "INSERT INTO A SELECT i, printf('satir %05d', i) FROM n; INSERT INTO B VALUES ('b');"
             "CREATE INDEX ix ON A(y);");
    QByteArray bayt = readBytes(yol);
    const QByteArray once = bayt;
    // Scribble over the index pages near the end of the file.
    for (int i = bayt.size() - 6 * 1024; i < bayt.size() - 2 * 1024; ++i) bayt[i] = static_cast<char>(0xA5);
    writeBytes(yol, bayt);

    const maintenance::OnarimSonucu o = maintenance::DosyayiOnar(yol);
    ASSERT_TRUE(o.tamam) << o.mesaj.toStdString();
    EXPECT_TRUE(o.yeniden);
    // The damaged original is kept under a name with a varying middle part, hence the search by
    // pattern. It must hold the damaged bytes exactly, so that another rescue can still be tried
    // on it.
    const QStringList bozuk = sys::dosList(core::oturum().ProgramKlasoru, QStringLiteral("DENEME.MDB.*.BOZUK"));
    ASSERT_EQ(bozuk.size(), 1);
    EXPECT_EQ(readBytes(core::oturum().ProgramKlasoru + u'/' + bozuk.first()), bayt);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(yol).constData(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT (SELECT count(*) FROM A), (SELECT z FROM B)", -1, &st, nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    // Only some rows of A are asked for, since the damage may cost a few; B lies outside the
    // damaged pages and must come back with its value.
    EXPECT_GT(sqlite3_column_int(st, 0), 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)), "b");
    sqlite3_finalize(st);
    sqlite3_close(db);

    // Not a database at all: nothing to rebuild, the file is left alone.
    writeBytes(yol, "bu bir veritabani degil");
    const maintenance::OnarimSonucu yok = maintenance::DosyayiOnar(yol);
    // With nothing readable inside, the repair fails, names the file and writes nothing.
    EXPECT_FALSE(yok.tamam);
    EXPECT_TRUE(yok.mesaj.contains(QStringLiteral("DENEME.MDB")));
    EXPECT_EQ(readBytes(yol), QByteArray("bu bir veritabani degil"));
    (void)once;
}

// On a file system without hard links (a FAT or exFAT stick) the damaged
// file is kept as a complete copy before the repaired one takes its name.
TEST_F(BakimTest, DamagedFileIsRebuiltWhereTheFileSystemHasNoHardLinks)
{
    const QString yol = core::oturum().ProgramKlasoru + QStringLiteral("/DENEME.MDB");
    sql(yol, "PRAGMA page_size=1024; CREATE TABLE A (x INTEGER PRIMARY KEY, y TEXT);"
             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<2000) "
             "INSERT INTO A SELECT i, printf('satir %05d', i) FROM n; CREATE INDEX ix ON A(y);");
    QByteArray bayt = readBytes(yol);
    // With 1024-byte pages this overwrites four pages, from the sixth to the third from the end,
    // and spares the last two.
    for (int i = bayt.size() - 6 * 1024; i < bayt.size() - 2 * 1024; ++i) bayt[i] = static_cast<char>(0xA5);
    writeBytes(yol, bayt);

    const bool once = sys::setHardLinksRefused(true);
    const maintenance::OnarimSonucu o = maintenance::DosyayiOnar(yol);
    // The former setting is put back before the first ASSERT: a failure there leaves the test at
    // once and would carry the refusal into the tests that follow.
    sys::setHardLinksRefused(once);
    ASSERT_TRUE(o.tamam) << o.mesaj.toStdString();
    const QStringList bozuk = sys::dosList(core::oturum().ProgramKlasoru, QStringLiteral("DENEME.MDB.*.BOZUK"));
    ASSERT_EQ(bozuk.size(), 1);
    EXPECT_EQ(readBytes(core::oturum().ProgramKlasoru + u'/' + bozuk.first()), bayt);
    // The name now stands for a repaired file, while the damaged bytes live on only in the .BOZUK
    // copy.
    EXPECT_NE(readBytes(yol), bayt);
    EXPECT_TRUE(maintenance::DosyaSaglam(yol));
}

TEST_F(BakimTest, FilesComeSettingsFirstThenYearsOldestFirst)
{
    QDir().mkpath(core::YilKlasoru(QStringLiteral("2024-2025")));
    QFile::copy(konaklik(), core::YilKlasoru(QStringLiteral("2024-2025")) + QStringLiteral("/KONAKLIK.MDB"));
    QDir().mkpath(core::YilKlasoru(QStringLiteral("2025-2026")));  // no file: passed over
    // An empty settings file is listed all the same: the list goes by which files exist, not by
    // whether they can be opened.
    writeBytes(core::SabitDbYolu(), QByteArray());
    const QList<maintenance::BakimDosyasi> d = maintenance::BakimDosyalari();
    // The settings and two years. The folder of 2025-2026 exists but holds no file, so it adds no
    // entry.
    ASSERT_EQ(d.size(), 3);
    EXPECT_EQ(d[0].ad, QStringLiteral("STARTUP.MDB"));
    EXPECT_TRUE(d[0].yil.isEmpty());
    EXPECT_EQ(d[1].yil, QStringLiteral("2024-2025"));
    EXPECT_EQ(d[2].yil, QStringLiteral("2026-2027"));
}

TEST_F(BakimTest, BackupsOfTheFilesYearAreOfferedNewestFirstAndPutItBack)
{
    const QString yedek = maintenance::VarsayilanYedekKlasoru();
    // The December backup: the year file as it was then (a table of its own tells it apart).
    const QString aralikYolu = yedek + QStringLiteral("/aralik.mdb");
    ASSERT_TRUE(QFile::copy(konaklik(), aralikYolu));
    sql(aralikYolu, "CREATE TABLE Aralik (A TEXT)");
    const QByteArray aralik = readBytes(aralikYolu);
    QFile::remove(aralikYolu);
    // By "dd.mm.yyyy" text 15.12.2026 would sort above 02.01.2027.
    zipYaz(yedek + QStringLiteral("/KON12026-2027.ZIP"), "KONAKLIK.MDB", aralik, QDateTime(QDate(2026, 12, 15), QTime(9, 0)));
    // The newer of the two matching archives holds no database, which the last part of the test
    // relies on.
    zipYaz(yedek + QStringLiteral("/KON52026-2027.ZIP"), "KONAKLIK.MDB", "ocak", QDateTime(QDate(2027, 1, 2), QTime(9, 0)));
    // This archive and the next two are dated later than both matching ones, so any of them would
    // head the list if it were let through. They fall out for another year, for lacking
    // KONAKLIK.MDB, and for a name without slot and year.
    zipYaz(yedek + QStringLiteral("/KON22025-2026.ZIP"), "KONAKLIK.MDB", "gecen yil", QDateTime(QDate(2027, 2, 1), QTime(9, 0)));
    zipYaz(yedek + QStringLiteral("/KON32026-2027.ZIP"), "ARSIV.MDB", "x", QDateTime(QDate(2027, 3, 1), QTime(9, 0)));
    zipYaz(yedek + QStringLiteral("/BASKA.ZIP"), "KONAKLIK.MDB", "x", QDateTime(QDate(2027, 3, 1), QTime(9, 0)));

    const maintenance::BakimDosyasi dosya{QStringLiteral("2026-2027"), QStringLiteral("KONAKLIK.MDB"), konaklik(), {}};
    const QList<maintenance::BakimYedegi> y = maintenance::BakimYedekleri(dosya);
    ASSERT_EQ(y.size(), 2);
    EXPECT_EQ(y[0].ad, QStringLiteral("KON52026-2027.ZIP"));
    EXPECT_EQ(y[1].ad, QStringLiteral("KON12026-2027.ZIP"));

    const QByteArray once = readBytes(konaklik());
    // An empty text means success; otherwise the text says why nothing was put back. y[1] is the
    // December archive.
    EXPECT_EQ(maintenance::YedektenYukle(dosya, y[1].yol), QString());
    EXPECT_EQ(readBytes(konaklik()), aralik);
    // The file that was replaced stays beside the restored one, byte for byte.
    const QStringList kopya = sys::dosList(core::YilKlasoru(), QStringLiteral("KONAKLIK.MDB.*.ONCEKI"));
    ASSERT_EQ(kopya.size(), 1);
    EXPECT_EQ(readBytes(core::YilKlasoru() + u'/' + kopya.first()), once);

    const maintenance::BakimDosyasi ayar{QString(), QStringLiteral("STARTUP.MDB"), core::SabitDbYolu(), {}};
    // None of the archives holds STARTUP.MDB, so the settings have no backup to offer, and asking
    // for one by its path gives the fixed message below.
    EXPECT_TRUE(maintenance::BakimYedekleri(ayar).isEmpty());
    EXPECT_EQ(maintenance::YedektenYukle(ayar, y[0].yol), QStringLiteral("Bozuk Dosya Yedek İçerisinde Bulunamadı."));

    // A backup whose file is no database puts nothing back.
    const QByteArray simdi = readBytes(konaklik());
    const QString m = maintenance::YedektenYukle(dosya, y[0].yol);
    EXPECT_TRUE(m.contains(QStringLiteral("KONAKLIK.MDB"))) << m.toStdString();
    EXPECT_EQ(readBytes(konaklik()), simdi);
}

// The check of the maintenance screen and of a restore compares each
// table's shape with the template, not only its name: a column gone, a key
// gone, a trigger or view of the file's own, a newer layout are each told,
// naming the file.
TEST_F(BakimTest, TheCheckComparesEachTablesShapeNotOnlyItsName)
{
    const QString sablon = core::YilSablonunuHazirla();
    const QByteArray saglam = readBytes(konaklik());
    EXPECT_TRUE(maintenance::TablolariKarsilastir(konaklik(), sablon));
    struct Durum {
        const char* ad;
        const char* sql;
    };
    // Every table of the template keeps its name in all five cases, so a check of names alone
    // would pass each of them.
    const Durum durumlar[] = {
        {"a column renamed", "ALTER TABLE Oda RENAME COLUMN ODA_Oda_No TO ODA_Baska"},
        {"a key gone", "DROP INDEX Oda__PrimaryKey"},
        {"a trigger", "CREATE TRIGGER t AFTER INSERT ON Oda BEGIN SELECT 1; END"},
        {"a view", "CREATE VIEW Gorunum AS SELECT 1 AS x"},
        {"a newer layout", "UPDATE __jet_meta SET value='9' WHERE key='layer_version'"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Each case starts again from the sound bytes, so that one change alone has to be enough
        // for a refusal.
        writeBytes(konaklik(), saglam);
        // Through SQLite as a program with the file's collation has it.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(konaklik()).constData(), &db), SQLITE_OK);
        // The file's schema uses functions and a collation that plain SQLite lacks; without them
        // registered, changes to its tables and indexes could fail.
        db::detail::registerFunctions(db);
        EXPECT_EQ(sqlite3_exec(db, d.sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
        QString neden;
        EXPECT_FALSE(maintenance::TablolariKarsilastir(konaklik(), sablon, &neden));
        EXPECT_TRUE(neden.contains(QStringLiteral("KONAKLIK.MDB"))) << neden.toStdString();
        // The check made before a restore must refuse the same file; here a text that is not empty
        // is the refusal.
        EXPECT_FALSE(maintenance::GeriYuklenecekDosyayiDenetle(konaklik(), QStringLiteral("KONAKLIK.MDB")).isEmpty());
    }
}

// A year file of a later release in a backup is refused by the restore in
// the words its opening uses, never as a damaged file: also when that
// release shaped the layer's own tables otherwise.
TEST_F(BakimTest, ARestoreOfANewerLayoutSaysWhatItsOpeningSays)
{
    const QByteArray saglam = readBytes(konaklik());
    // The second case also changes one of the layer's own tables. The version has to be judged
    // before the shape, or a file of a later release would be reported as damaged.
    const struct {
        const char* ad;
        const char* sql;
    } durumlar[] = {
        {"a newer layout", "UPDATE __jet_meta SET value='9' WHERE key='layer_version'"},
        {"a newer layout with the layer's tables grown",
         "UPDATE __jet_meta SET value='9' WHERE key='layer_version'; ALTER TABLE __jet_columns ADD COLUMN yeni TEXT"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Pooled connections must go before the bytes are replaced, or the opening below could be
        // answered from the previous case's file.
        db::Engine::closeAll();
        writeBytes(konaklik(), saglam);
        sql(konaklik(), d.sql);
        QString acilis;
        try {
            db::Database::open(konaklik());
        } catch (const db::Error& e) {
            acilis = e.description();
        }
        // The cause the opening gives, between the file's name and its end.
        const qsizetype bas = acilis.indexOf(QStringLiteral("açılmadı: "));
        const qsizetype son = acilis.indexOf(QStringLiteral(" Dosyada hiçbir şey değiştirilmedi."));
        // If the opening did not throw, the text is empty, both searches give -1 and the test
        // stops here.
        ASSERT_TRUE(bas > 0 && son > bas) << acilis.toStdString();
        // "açılmadı: " is 10 characters long. With bas at 30 and son at 80, the cause is the 40
        // characters from position 40 on, without the blank before "Dosyada".
        const QString neden = acilis.mid(bas + 10, son - bas - 10);
        EXPECT_TRUE(neden.contains(QStringLiteral("daha yeni bir sürümünün"))) << neden.toStdString();
        const QString m = maintenance::GeriYuklenecekDosyayiDenetle(konaklik(), QStringLiteral("KONAKLIK.MDB"));
        // The restore puts its own beginning before the cause, but the cause itself must be word
        // for word that of the opening.
        EXPECT_TRUE(m.contains(QStringLiteral("'KONAKLIK.MDB' dosyası ") + neden)) << m.toStdString();
        EXPECT_FALSE(m.contains(QStringLiteral("bozuk"))) << m.toStdString();
    }
}

// A year folder, a year file or the settings file planted as a link to a
// database elsewhere: opening it is refused, naming it, and the repair
// leaves it alone and names it. The file elsewhere stays as it was.
TEST_F(BakimTest, ADataFilePlantedAsALinkIsNeitherOpenedNorRepaired)
{
    testsupport::ScratchDir disari;
    const QString yilKlasoru = QFileInfo(konaklik()).path();
    core::SabitVeritabaniAc().close();   // made when missing
    const QString sabit = sys::resolvePath(core::SabitDbYolu());
    ASSERT_TRUE(QFileInfo(sabit).isFile()) << sabit.toStdString();
    // In the first case only the folder is a link and the file inside it is an ordinary one, so
    // looking at the last part of the path alone would miss it.
    const struct {
        const char* ad;
        QString yerinde;    // the name replaced by the link
        QString acilan;     // the file the program opens
        QString hedef;      // what the link points at
        QString kaynak;     // the file copied there
    } durumlar[] = {
        {"the year folder", yilKlasoru, konaklik(), disari.path(), konaklik()},
        {"the year file", konaklik(), konaklik(), disari.file(QStringLiteral("KONAKLIK.MDB")), konaklik()},
        {"the settings file", sabit, sabit, disari.file(QStringLiteral("STARTUP.MDB")), sabit},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        db::Engine::closeAll();
        // Elsewhere: the program's file with free pages a compaction would drop.
        const QString disaridaki = QFileInfo(d.hedef).isDir() ? d.hedef + QStringLiteral("/KONAKLIK.MDB") : d.hedef;
        // The first two cases use the same outside name, and QFile::copy does not overwrite an
        // existing file.
        QFile::remove(disaridaki);
        ASSERT_TRUE(QFile::copy(d.kaynak, disaridaki));
        // About 200 KB of random text is written and dropped again. The space stays in the file as
        // free pages, so a repair reaching it through the link would change its bytes and be
        // caught by the comparison below.
        sql(disaridaki, "CREATE TABLE Bos (x TEXT); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<200) "
                        "INSERT INTO Bos SELECT hex(randomblob(500)) FROM n; DROP TABLE Bos;");
        const QByteArray once = readBytes(disaridaki);
        const QString kenar = d.yerinde + QStringLiteral(".gercek");
        // The real file or folder is moved aside, not deleted, so that the end of the case can put
        // it back.
        ASSERT_TRUE(QDir().rename(d.yerinde, kenar));
        ASSERT_TRUE(QFile::link(d.hedef, d.yerinde));

        QString acilis;
        try {
            db::Database::open(d.acilan);
        } catch (const db::Error& e) {
            acilis = e.description();
        }
        EXPECT_TRUE(acilis.contains(QStringLiteral("bağlantı"))) << acilis.toStdString();
        // The message names the path the program asked for, not the place the link leads to.
        EXPECT_TRUE(acilis.contains(QDir::toNativeSeparators(d.acilan))) << acilis.toStdString();
        const maintenance::OnarimSonucu o = maintenance::DosyayiOnar(d.acilan);
        EXPECT_FALSE(o.tamam);
        EXPECT_TRUE(o.mesaj.contains(QStringLiteral("bağlantı"))) << o.mesaj.toStdString();
        EXPECT_TRUE(o.mesaj.contains(QDir::toNativeSeparators(d.acilan))) << o.mesaj.toStdString();
        db::Engine::closeAll();
        EXPECT_EQ(readBytes(disaridaki), once);

        // This removes the link itself; what it points to stays, and the real file or folder then
        // takes its name again.
        ASSERT_TRUE(QFile::remove(d.yerinde));
        ASSERT_TRUE(QDir().rename(kenar, d.yerinde));
    }
    // Back in place, each opens again.
    db::Engine::closeAll();
    EXPECT_NO_THROW(db::Database::open(konaklik()));
    EXPECT_NO_THROW(db::Database::open(sabit));
}

// A repaired file keeps every row under its number, and each table's count
// of the numbers it gave: a copy of the program still open saves by them.
TEST_F(BakimTest, RepairKeepsEveryRowsNumber)
{
    const QString yol = core::oturum().ProgramKlasoru + QStringLiteral("/DENEME.MDB");
    // B has gaps in its row numbers (1, 3, 5), and C loses its last row, leaving 2 as the highest
    // key while its counter stands at 3. Copying the rows without their numbers would give 1, 2, 3
    // in B, and a counter taken from the rows left would give 2 in C.
    sql(yol, "PRAGMA page_size=1024; CREATE TABLE B (z TEXT); CREATE TABLE C (k INTEGER PRIMARY KEY AUTOINCREMENT, v TEXT);"
             "INSERT INTO B (rowid, z) VALUES (1, 'a'), (3, 'b'), (5, 'c');"
             "INSERT INTO C (v) VALUES ('1'), ('2'), ('3'); DELETE FROM C WHERE k=3;"
             "CREATE TABLE A (x INTEGER PRIMARY KEY, y TEXT);"
             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<2000) "
             "INSERT INTO A SELECT i, printf('satir %05d', i) FROM n; CREATE INDEX ix ON A(y);");
    QByteArray bayt = readBytes(yol);
    for (int i = bayt.size() - 6 * 1024; i < bayt.size() - 2 * 1024; ++i) bayt[i] = static_cast<char>(0xA5);
    writeBytes(yol, bayt);
    // Makes sure that the overwritten pages really damaged the file; otherwise the repair would
    // only compact it and the test would prove nothing about a rebuild.
    ASSERT_FALSE(maintenance::DosyaSaglam(yol));

    const maintenance::OnarimSonucu o = maintenance::DosyayiOnar(yol);
    ASSERT_TRUE(o.tamam) << o.mesaj.toStdString();
    ASSERT_TRUE(o.yeniden);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(yol).constData(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT (SELECT group_concat(rowid || z) FROM B), (SELECT seq FROM sqlite_sequence WHERE name='C')",
                       -1, &st, nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "1a,3b,5c");
    // The counter remains 3, so the next row of C gets 4 and the number of the deleted row is not
    // given out again.
    EXPECT_EQ(sqlite3_column_int(st, 1), 3);
    sqlite3_finalize(st);
    sqlite3_close(db);
}

}  // namespace
