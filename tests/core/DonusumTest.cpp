// The one-time conversions of year files of the older layout, on small
// old-layout files built here.
#include "core/Guncelleme.h"
#include "core/Hata.h"
#include "core/Oturum.h"
#include "core/Sema.h"
#include "core/SemaOlusturucu.h"
#include "core/SemaYardimcilari.h"

#include "platform/sys/Clock.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/support/EskiYilSemasi.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <sqlite3.h>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <tuple>

using namespace core;
using namespace core::sema;

namespace {

// Writes one old-layout student as two rows joined by the number no. The school goes only into
// OgrenciKonaklik and the department only into OgrenciGenel, so a department can be tied to its
// school only through that number. The '1' stored in A_Ogr_EvciDurum is the value the conversion
// test later looks for in A_Ogr_EvciDonus.
void ogrenci(db::Database& v, int no, int okul, const char* bolum, const char* burslu, const char* parali,
             const char* gunduzlu)
{
    // A null bolum is stored as database NULL, not as empty text.
    v.execute(u"INSERT INTO OgrenciGenel (Ogr_Konaklik_No, Ogr_Adi, Ogr_Bolumu, ogr_burslu, Ogr_Parali_Yatili, Ogr_Gunduzlu) "
              u"VALUES (?, 'Ad', ?, ?, ?, ?)",
              {no, bolum ? db::Value(bolum) : db::Value(), burslu, parali, gunduzlu});
    v.execute(u"INSERT INTO OgrenciKonaklik (A_Ogr_Konaklik_No, A_Ogr_Okul_No, A_Ogr_EvciDurum) VALUES (?, ?, '1')",
              {no, okul});
}

// Gives each test its own folder with an old-layout KONAKLIK.MDB, a second file ARSIV.MDB,
// scripted message boxes and a fixed clock. Member order matters: use_ and useClock_ follow the
// objects they install, so they are destroyed before them.
class Donusum : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The session is shared by the whole test program, so it is copied before the next lines
        // change it, and TearDown puts the copy back.
        yedek_ = oturum();
        oturum().ProgramKlasoru = kok_.path();
        oturum().KurumKodu = 1;
        oturum().OgretimYili = "2009-2010";
        // The folder must agree with the session values above: KurumKodu 1 and OgretimYili
        // 2009-2010 give 1/Data/2009-2010.
        QDir(kok_.path()).mkpath("1/Data/2009-2010");
        klasor_ = kok_.file("1/Data/2009-2010");
        db::Database v = VeritabaniOlustur(klasor_ + "/KONAKLIK.MDB", testsupport::EskiYilSemasi());
        for (int okul : {3, 5, 7}) v.execute(u"INSERT INTO Okul (Okul_No, Okul_Adi) VALUES (?, 'x')", {okul});
        // The last three arguments are burslu, parali and gunduzlu. Student 1 has the first two
        // set and is expected to become type 1, while student 2 with burslu alone becomes 2, so
        // the paid flag has to win over the scholarship flag.
        ogrenci(v, 1, 3, "Fen", "1", "1", "0");
        ogrenci(v, 2, 3, "Sosyal", "1", "0", "0");
        ogrenci(v, 3, 3, "Fen", "0", "0", "1");
        ogrenci(v, 4, 5, "Meslek", "0", "0", "0");
        ogrenci(v, 5, 5, "Fen", "0", "0", "0");   // the same name at another school
        ogrenci(v, 6, 7, nullptr, "0", "0", "0");  // a school whose students have no department
        // Type 'D' and note 'eski' are there to be overwritten: the room belongs to study hall 1
        // and should end as 'E' with the note 'Etüt 1'.
        v.execute(u"INSERT INTO Oda (ODA_Bina_No, ODA_Kat_No, ODA_Oda_No, ODA_Turu, ODA_Aciklama) VALUES ('A','1','E1','D','eski')");
        v.execute(u"INSERT INTO EtudAciklama VALUES (1, 'A', '1', 'E1', 'Etüt 1')");
        // With an empty floor this hall cannot be placed, so student 20, its only one, is expected
        // to get no seat.
        v.execute(u"INSERT INTO EtudAciklama VALUES (2, 'B', '', 'E2', 'boş kat')");
        // No Oda row matches this hall, yet its student 30 still has to receive a seat.
        v.execute(u"INSERT INTO EtudAciklama VALUES (3, 'C', '2', 'E9', '')");
        // Hall 1 is filled as 12, 10, 11 on purpose: a conversion that seated students by number
        // instead of by stored order would fail.
        for (auto [etut, no] : {std::pair{1, 12}, {1, 10}, {1, 11}, {2, 20}, {3, 30}})
            v.execute(u"INSERT INTO Etud VALUES (?, ?)", {etut, no});
        v.close();
        sema::SablonYaz(klasor_ + "/ARSIV.MDB", YilSablonu());
    }
    void TearDown() override
    {
        // Runs before the fixture's members are destroyed, so the connections are closed while the
        // folder of kok_ still exists.
        db::Engine::closeAll();
        oturum() = yedek_;
    }

    testsupport::ScratchDir kok_;
    QString klasor_;
    sys::ScriptedPrompter p_;
    sys::ScopedPrompter use_{sys::setPrompter, p_};
    // The seconds and the single-digit month and day show up in the backup folder's name,
    // D_20090305_140709.
    sys::FakeClock saat_{QDateTime(QDate(2009, 3, 5), QTime(14, 7, 9))};
    sys::ScopedSeam<sys::Clock> useClock_{sys::setClock, saat_};
    Oturum yedek_;
};

}  // namespace

TEST_F(Donusum, OlderYearFileIsConvertedOnceAndBackedUp)
{
    const QString dosya = klasor_ + "/KONAKLIK.MDB";
    YilMdb_YeniAlanEkle(dosya);
    EXPECT_EQ(p_.count(), 0) << (p_.count() ? p_.last().text.toStdString() : "");

    // Backup of both files, before any change, in a zero-padded folder.
    const QString yedek = klasor_ + "/Versiyon323/D_20090305_140709";
    // Asserted rather than expected, because the block below opens this copy.
    ASSERT_TRUE(QFileInfo::exists(yedek + "/KONAKLIK.MDB"));
    EXPECT_TRUE(QFileInfo::exists(yedek + "/ARSIV.MDB"));
    EXPECT_EQ(QFileInfo(yedek + "/KONAKLIK.MDB").permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
    {
        db::Database eski = db::Database::open(yedek + "/KONAKLIK.MDB");
        // The old column and the old relation in the copy prove that it was taken before the
        // conversion touched the file.
        EXPECT_TRUE(TabloAlaniVarmi(eski, "OgrenciGenel", "Ogr_Gunduzlu"));
        EXPECT_TRUE(IliskiVarmi(eski, EskiIliskiAdi()));
    }

    db::Database v = db::Database::open(dosya);
    EXPECT_FALSE(IliskiVarmi(v, EskiIliskiAdi()));
    // The index bearing the relation's name is checked separately, since dropping the relation
    // alone could leave it behind.
    EXPECT_FALSE(IndeksVarmi(v, "OgrenciKonaklik", EskiIliskiAdi()));
    EXPECT_FALSE(TabloAlaniVarmi(v, "OgrenciKonaklik", "A_Ogr_EvciDurum"));
    EXPECT_EQ(v.scalar(u"SELECT A_Ogr_EvciDonus FROM OgrenciKonaklik WHERE A_Ogr_Konaklik_No=1").asString(), "1");
    EXPECT_TRUE(AlanBoyutuUygunmu(v, "OgrenciGenel", "Ogr_Bolumu", 50));
    EXPECT_EQ(v.scalar(u"SELECT Ogr_Bolumu FROM OgrenciGenel WHERE Ogr_Konaklik_No=2").asString(), "Sosyal");
    EXPECT_TRUE(AlanBoyutuUygunmu(v, "Okul", "Okul_Turu", 50));

    // Boarding type from the flags; the flags are gone.
    struct { int no; const char* tur; } turler[] = {{1, "1"}, {2, "2"}, {3, "3"}, {4, "0"}};
    for (auto c : turler)
        EXPECT_EQ(v.scalar(u"SELECT Ogr_Turu FROM OgrenciGenel WHERE Ogr_Konaklik_No=?", {c.no}).asString(), c.tur) << c.no;
    // Ogr_Tasimali is not filled by ogrenci(), but the column has to go with the other three.
    for (const char* b : {"Ogr_Parali_Yatili", "ogr_burslu", "Ogr_Gunduzlu", "Ogr_Tasimali"})
        EXPECT_FALSE(TabloAlaniVarmi(v, "OgrenciGenel", b)) << b;

    // Departments numbered per school; students of that school only.
    db::Recordset b = v.query(u"SELECT * FROM BOLUMLER ORDER BY LNGOKULNO, LNGBOLUMSIRA");
    QStringList bolumler;
    for (; !b.eof(); b.moveNext())
        bolumler << QStringLiteral("%1/%2/%3").arg(b.fields(0).asInt()).arg(b.fields(1).asInt()).arg(b.fields(2).asString());
    // Numbers restart at 1 for each school. At school 5 Meslek was entered before Fen, yet Fen is
    // 1 and Meslek 2, so the order of entry does not decide. School 7 has no row, as its one
    // student has no department.
    EXPECT_EQ(bolumler, (QStringList{"3/1/Fen", "3/2/Sosyal", "5/1/Fen", "5/2/Meslek"}));
    // Student 6, without a department, gets 0 rather than NULL or a number of another school.
    struct { int no; int bolum; } numaralar[] = {{1, 1}, {2, 2}, {3, 1}, {4, 2}, {5, 1}, {6, 0}};
    for (auto c : numaralar)
        EXPECT_EQ(v.scalar(u"SELECT Ogr_BolumNo FROM OgrenciGenel WHERE Ogr_Konaklik_No=?", {c.no}).asInt(), c.bolum) << c.no;

    // Study-hall seats; rooms marked; old tables gone.
    db::Recordset s = v.query(u"SELECT * FROM EtutOgrencileri ORDER BY Etud_Bina_No, Etud_Sira");
    QStringList koltuklar;
    for (; !s.eof(); s.moveNext())
        koltuklar << QStringLiteral("%1%2%3:%4=%5")
                         .arg(s.fields(u"Etud_Bina_No").asString(), s.fields(u"Etud_Kat_No").asString(),
                              s.fields(u"Etud_Oda_No").asString())
                         .arg(s.fields(u"Etud_Sira").asInt())
                         .arg(s.fields(u"Etud_Konaklik_No").asInt());
    // Read as building, floor and room, then seat=student. Seats count from 1 in each hall, and
    // nothing of building B appears.
    EXPECT_EQ(koltuklar, (QStringList{"A1E1:1=12", "A1E1:2=10", "A1E1:3=11", "C2E9:1=30"}));
    EXPECT_EQ(v.scalar(u"SELECT ODA_Turu FROM Oda WHERE ODA_Oda_No='E1'").asString(), "E");
    EXPECT_EQ(v.scalar(u"SELECT ODA_Aciklama FROM Oda WHERE ODA_Oda_No='E1'").asString(), QStringLiteral("Etüt 1"));
    EXPECT_FALSE(TabloVarmi(v, "Etud"));
    EXPECT_FALSE(TabloVarmi(v, "EtudAciklama"));
    const QString ilk = SemaDokumu(v);
    v.close();

    // A second run converts nothing and changes nothing.
    saat_.setNow(QDateTime(QDate(2009, 3, 5), QTime(14, 8, 0)));
    YilMdb_YeniAlanEkle(dosya);
    // The clock was moved on to 14:08:00, so a second backup would have made a folder of its own
    // instead of hiding in the first one.
    EXPECT_FALSE(QFileInfo::exists(klasor_ + "/Versiyon323/D_20090305_140800"));
    db::Database w = db::Database::open(dosya);
    EXPECT_EQ(SemaDokumu(w), ilk);
    // Departments numbered twice would show here as more than four rows.
    EXPECT_EQ(w.scalar(u"SELECT COUNT(*) FROM BOLUMLER").asInt(), 4);
}

// The apostrophe would end a text literal early if the conversion pasted the name into its SQL.
// Student 4 is at school 5, where Fen comes first, so the name is expected to get number 2.
TEST_F(Donusum, ADepartmentNameWithAQuoteIsNumbered)
{
    const QString dosya = klasor_ + "/KONAKLIK.MDB";
    {
        db::Database v = db::Database::open(dosya);
        v.execute(u"UPDATE OgrenciGenel SET Ogr_Bolumu=? WHERE Ogr_Konaklik_No=4", {QStringLiteral("Kız' Meslek")});
        v.close();
    }
    YilMdb_YeniAlanEkle(dosya);
    EXPECT_EQ(p_.count(), 0);
    db::Database v = db::Database::open(dosya);
    EXPECT_EQ(v.scalar(u"SELECT LNGBOLUMSIRA FROM BOLUMLER WHERE TXTBOLUMACIKLAMA=?", {QStringLiteral("Kız' Meslek")}).asInt(), 2);
    EXPECT_EQ(v.scalar(u"SELECT Ogr_BolumNo FROM OgrenciGenel WHERE Ogr_Konaklik_No=4").asInt(), 2);
}

// Converting the archive by its own path must copy that file only, although an old-layout
// KONAKLIK.MDB lies in the same folder.
TEST_F(Donusum, AnArchiveFileWithOldFlagsIsBackedUpAlone)
{
    const QString arsiv = klasor_ + "/ARSIV.MDB";
    // SetUp has already put a file here, and it has to make way for one of the old layout.
    QFile::remove(arsiv);
    {
        db::Database v = VeritabaniOlustur(arsiv, testsupport::EskiYilSemasi());
        ogrenci(v, 9, 3, "Fen", "1", "0", "0");
        v.close();
    }
    YilMdb_YeniAlanEkle(arsiv);
    const QString yedek = klasor_ + "/Versiyon323/D_20090305_140709";
    EXPECT_TRUE(QFileInfo::exists(yedek + "/ARSIV.MDB"));
    EXPECT_FALSE(QFileInfo::exists(yedek + "/KONAKLIK.MDB"));
    db::Database v = db::Database::open(arsiv);
    EXPECT_EQ(v.scalar(u"SELECT Ogr_Turu FROM OgrenciGenel WHERE Ogr_Konaklik_No=9").asString(), "2");
    EXPECT_FALSE(IliskiVarmi(v, EskiIliskiAdi()));
}

namespace {

// Schema and every row of every table, for "exactly as it was".
QString icerik(const QString& yol)
{
    db::Database v = db::Database::open(yol);
    QString d = SemaDokumu(v);
    QStringList tablolar = v.schema().tables();
    // Sorted so that two dumps can be compared even if the tables are listed in another order.
    tablolar.sort(Qt::CaseInsensitive);
    for (const QString& t : tablolar) {
        d += u'\n' + t + u':';
        // No ORDER BY, so rows that come back in another order also count as a difference.
        db::Recordset rs = v.query(QStringLiteral("SELECT * FROM [%1]").arg(t));
        for (; !rs.eof(); rs.moveNext()) {
            QStringList satir;
            for (int i = 0; i < rs.fieldCount(); ++i) satir << rs.fields(i).asString();
            d += satir.join(u'|') + u';';
        }
    }
    v.close();
    return d;
}

}  // namespace

TEST_F(Donusum, AStepFailingHalfWayLeavesTheFileExactlyAsItWas)
{
    // A rule of the file refuses the room defaults, late in the first stage:
    // after the old relation, the added columns, the widened columns and the
    // new tables. (Another program's trigger, set with SQLite itself.)
    const QString dosya = klasor_ + "/KONAKLIK.MDB";
    // The engine's connections are closed before SQLite opens the same file directly.
    db::Engine::closeAll();
    {
        sqlite3* h = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(dosya).constData(), &h), SQLITE_OK);
        // A row trigger fires only for rows that an UPDATE reaches, so the test depends on the E1
        // room that SetUp inserts. ABORT makes that statement fail.
        ASSERT_EQ(sqlite3_exec(h, "CREATE TRIGGER ariza BEFORE UPDATE ON Oda BEGIN SELECT RAISE(ABORT, 'ariza'); END",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(h);
    }
    // Taken after the trigger is set, so the trigger itself cannot appear as a change.
    const QString once = icerik(dosya);
    // The failure has to reach the caller as db::Error, not be swallowed after the undo.
    EXPECT_THROW(YilMdb_YeniAlanEkle(dosya), db::Error);
    EXPECT_EQ(icerik(dosya), once);
    db::Database v = db::Database::open(dosya);
    EXPECT_TRUE(IliskiVarmi(v, EskiIliskiAdi()));
    EXPECT_TRUE(IndeksVarmi(v, "OgrenciKonaklik", EskiIliskiAdi()));
    EXPECT_FALSE(AlanBoyutuUygunmu(v, "OgrenciGenel", "Ogr_Bolumu", 50));
}

TEST_F(Donusum, TablesReadByAStudentsNumberGetTheirIndexesAndKeepTheirRows)
{
    const QString dosya = klasor_ + "/KONAKLIK.MDB";
    {
        db::Database v = db::Database::open(dosya);
        // Student 1 holds two items, so the new index must accept a repeated student number.
        for (auto [no, ad, tarih] : {std::tuple{1, "Yorgan", "2009-09-14"}, {1, "Yastık", "2009-09-15"}, {2, "Yorgan", "2009-09-14"}})
            v.execute(u"INSERT INTO OgrenciZimmet (Z_Ogr_Konaklik_No, Z_Malzeme_Adi, Z_Malzeme_Miktari, Z_Ogr_Aldigi_Tarih) "
                      u"VALUES (?, ?, 1, ?)",
                      {no, QString::fromUtf8(ad), QDate::fromString(tarih, Qt::ISODate)}, db::FailOnError);
        for (const EkIndeks& e : YilEkIndeksleri())
            if (TabloVarmi(v, e.tablo)) {
                EXPECT_FALSE(IndeksVarmi(v, e.tablo, e.indeks.ad)) << e.indeks.ad.toStdString();
            }
    }
    db::Engine::closeAll();
    YilMdb_YeniAlanEkle(dosya);

    db::Database v = db::Database::open(dosya);
    // Without the table check of the loop above: by now every listed table must exist and carry
    // its index.
    for (const EkIndeks& e : YilEkIndeksleri()) EXPECT_TRUE(IndeksVarmi(v, e.tablo, e.indeks.ad)) << e.indeks.ad.toStdString();
    QStringList zimmet;
    for (db::Recordset rs = v.query(u"SELECT * FROM OgrenciZimmet ORDER BY Z_Ogr_Konaklik_No, Z_Ogr_Aldigi_Tarih");
         !rs.eof(); rs.moveNext())
        zimmet << QStringLiteral("%1 %2").arg(rs.fields(u"Z_Ogr_Konaklik_No").asInt()).arg(rs.fields(u"Z_Malzeme_Adi").asString());
    EXPECT_EQ(zimmet, (QStringList{"1 Yorgan", QStringLiteral("1 Yastık"), "2 Yorgan"}));
    EXPECT_EQ(v.scalar(u"SELECT COUNT(*) FROM EtutOgrencileri WHERE Etud_Konaklik_No=12").asInt(), 1);
    v.close();
    db::Engine::closeAll();

    // A student's items are found through the index, not by reading them all.
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(dosya).constData(), &h), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    // The plan is only described, not run. A full read would be reported as a scan, a lookup
    // through an index with the word INDEX in the detail text, which is column 3.
    ASSERT_EQ(sqlite3_prepare_v2(h, "EXPLAIN QUERY PLAN SELECT COUNT(*) FROM OgrenciZimmet WHERE Z_Ogr_Konaklik_No=1", -1, &s,
                                 nullptr),
              SQLITE_OK);
    QString plan;
    while (sqlite3_step(s) == SQLITE_ROW) plan += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 3)));
    // The statement must be finalized first, since sqlite3_close refuses a connection that still
    // has one open.
    sqlite3_finalize(s);
    sqlite3_close(h);
    EXPECT_TRUE(plan.contains(QStringLiteral("INDEX"))) << plan.toStdString();
}
