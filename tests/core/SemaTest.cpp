/*
 * Checks the schema catalogue first as plain data, then by making real databases from it. The data
 * tests look for contradictions inside each schema and pin table, column and index counts, so a
 * change to the catalogue has to be repeated here. The builder tests write the schemas into a
 * scratch folder, look for their tables and indexes in the result, and try keys and relations with
 * real inserts.
 */
#include "core/Sema.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <gtest/gtest.h>

using namespace core::sema;

namespace {

// Every column name once per table, every index column present, text sizes 1..255.
void tutarliMi(const Veritabani& v)
{
    // Names are compared in lower case, so two that differ only in letter case count as
    // duplicates.
    QSet<QString> tablolar;
    for (const Tablo& t : v.tablolar) {
        EXPECT_FALSE(tablolar.contains(t.ad.toLower())) << v.dosyaAdi.toStdString() << " " << t.ad.toStdString();
        tablolar.insert(t.ad.toLower());
        QSet<QString> adlar;
        for (const Kolon& k : t.kolonlar) {
            EXPECT_FALSE(adlar.contains(k.ad.toLower())) << t.ad.toStdString() << "." << k.ad.toStdString();
            adlar.insert(k.ad.toLower());
            // Only text columns carry a size that is checked; other types may hold any value
            // there.
            if (k.tur == Tur::Metin) {
                EXPECT_TRUE(k.boyut >= 1 && k.boyut <= 255) << k.ad.toStdString();
            }
        }
        for (const Indeks& i : t.indeksler)
            for (const QString& k : i.kolonlar) EXPECT_TRUE(t.kolon(k)) << t.ad.toStdString() << " " << i.ad.toStdString();
    }
    // Both ends of a relation must be tables of the same schema. A failed ASSERT leaves only this
    // function, and the calling test goes on with its next schema.
    for (const Iliski& r : v.iliskiler) {
        ASSERT_TRUE(v.tablo(r.tablo));
        ASSERT_TRUE(v.tablo(r.yabanciTablo));
    }
}

}  // namespace

TEST(Sema, EveryDatabaseIsConsistent)
{
    for (const Veritabani* v : {&StartupSablonu(), &YilSablonu(), &VodSema(), &SerbestListelerSema(),
                                &OkulStartupSema(), &VtlSema(), &OgrenciSema(), &TelnotuSema()})
        tutarliMi(*v);
    // Checked apart from the template because the upgrade adds columns and tables that could clash
    // with those already there.
    tutarliMi(YilGuncelSema());
}

TEST(Sema, YearTemplateHoldsTheBaseLayout)
{
    const Veritabani& v = YilSablonu();
    struct { const char* tablo; size_t kolon; size_t indeks; } cases[] = {
        {"OgrenciKonaklik", 30, 1}, {"OgrenciGenel", 98, 6}, {"OgrenciDevamsizlik", 2, 1}, {"OgrenciZimmet", 7, 0},
        {"Oda", 8, 1}, {"Okul", 3, 1}, {"EtutOgrencileri", 6, 1}, {"Gorevli", 11, 1}, {"GorevYeri", 5, 1},
        {"NobetZaman", 3, 1}, {"Nobet", 4, 1},
    };
    // With the size pinned to the list above, a table added to the template fails here until it
    // gets its own row.
    EXPECT_EQ(v.tablolar.size(), std::size(cases));
    for (auto c : cases) {
        const Tablo* t = v.tablo(c.tablo);
        // Stops before the null pointer of a missing table is used below.
        ASSERT_TRUE(t) << c.tablo;
        EXPECT_EQ(t->kolonlar.size(), c.kolon) << c.tablo;
        EXPECT_EQ(t->indeksler.size(), c.indeks) << c.tablo;
    }
    // Keys read by position come first.
    EXPECT_EQ(v.tablo("Oda")->kolonlar[2].ad, "ODA_Oda_No");
    EXPECT_EQ(v.tablo("Nobet")->kolonlar[3].ad, "GR_No");
    // Index 7 is the eighth column: one put in before it would shift every read by position.
    EXPECT_EQ(StartupSablonu().tablo("SabitBilgiler")->kolonlar[7].ad, "Tamgunmu");
    // Left to the upgrade and to run time.
    for (const char* yok : {"ETUTDEVAM", "BOLUMLER", "ALANLAR", "EvciIzinleri", "SabitBilgiler", "SMSLog", "Sb_Takvim"})
        EXPECT_FALSE(v.tablo(yok)) << yok;
    EXPECT_FALSE(StartupSablonu().tablo("ETUTSAAT"));
    EXPECT_FALSE(StartupSablonu().tablo("Kurumlar"));
}

TEST(Sema, UpgradedYearLayout)
{
    const Veritabani v = YilGuncelSema();
    // The template's 11 tables and 7 that the upgrade adds.
    EXPECT_EQ(v.tablolar.size(), 11u + 7u);
    // 15 more than the template's 98; OgrenciKonaklik below grows by 18, from 30 to 48.
    EXPECT_EQ(v.tablo("OgrenciGenel")->kolonlar.size(), 113u);
    EXPECT_EQ(v.tablo("OgrenciKonaklik")->kolonlar.size(), 48u);
    // Pins the end of the column order, which a count alone would not notice.
    EXPECT_EQ(v.tablo("OgrenciKonaklik")->kolonlar.back().ad, "A_Ogr_EvciCikis");
    EXPECT_EQ(v.tablo("OgrenciGenel")->kolonlar.back().ad, "Ogr_BabaMaddiDurum");
    EXPECT_EQ(v.tablo("Nobet")->kolonlar.size(), 8u);
    EXPECT_EQ(v.tablo("Okul")->kolonlar.size(), 7u);
    EXPECT_EQ(v.tablo("SMSDetay")->kolonlar.size(), 11u);
    EXPECT_EQ(v.tablo("SMSLog")->kolonlar.size(), 9u);
    EXPECT_EQ(v.tablo("SabitBilgiler")->kolonlar.size(), 6u);
    EXPECT_FALSE(v.tablo("ETUTDEVAM")->kolon("TXTACIKLAMA")->bosMetin);
    EXPECT_TRUE(v.tablo("EvciIzinleri")->indeks("INX")->birincil);
    EXPECT_EQ(StartupEkKolonlari().size(), 29u);
}

#include "core/SemaOlusturucu.h"
#include "platform/db/Database.h"
#include "tests/support/TestSupport.h"

TEST(SemaOlusturucu, EveryCatalogueDatabaseCanBeMade)
{
    testsupport::ScratchDir kok;
    // Numbers the files in list order: VodSema is second, so its file is the 2.mdb opened again
    // below.
    int n = 0;
    for (const Veritabani* v : {&StartupSablonu(), &VodSema(), &SerbestListelerSema(), &OkulStartupSema(), &VtlSema(),
                                &OgrenciSema(), &TelnotuSema()}) {
        db::Database d = VeritabaniOlustur(kok.file(QString::number(++n) + ".mdb"), *v);
        const QString dokum = SemaDokumu(d);
        for (const Tablo& t : v->tablolar) {
            // The line end after the name keeps a longer table name with the same beginning from
            // passing as this one.
            EXPECT_TRUE(dokum.contains("TABLE " + t.ad + "\n")) << t.ad.toStdString();
            for (const Indeks& i : t.indeksler) EXPECT_TRUE(d.schema().indexExists(t.ad, i.ad)) << i.ad.toStdString();
        }
        // Closed before the next file is made, so the later open of 2.mdb starts from the finished
        // file.
        d.close();
    }
    // VOD.mdb: the detail number counts by itself; a detail row needs its log row.
    db::Database vod = db::Database::open(kok.file("2.mdb"));
    EXPECT_TRUE(vod.schema().relationExists("SMSSession"));
    // The log row goes in first, since the detail rows refer to its session.
    vod.execute(u"INSERT INTO SMSLog (KayitID, SessionID) VALUES ('k', 'S1')");
    vod.execute(u"INSERT INTO SMSDetay (SessionID, OgrNo) VALUES ('S1', 5)");
    vod.execute(u"INSERT INTO SMSDetay (SessionID, OgrNo) VALUES ('S1', 6)");
    EXPECT_EQ(vod.scalar(u"SELECT MAX(KayitID) FROM SMSDetay").asInt(), 2);
    // The flag is passed where a refused insert has to surface as db::Error.
    EXPECT_THROW(vod.execute(u"INSERT INTO SMSDetay (SessionID, OgrNo) VALUES ('YOK', 7)", {}, db::FailOnError),
                 db::Error);
    // 'k2' is a new record key, so only the repeated session 'S1' can cause the refusal.
    EXPECT_THROW(vod.execute(u"INSERT INTO SMSLog (KayitID, SessionID) VALUES ('k2', 'S1')", {}, db::FailOnError),
                 db::Error);  // the session index is unique
}

TEST(SemaOlusturucu, SchoolProgramTemplatesBesideTheTool)
{
    testsupport::ScratchDir kok;
    QDir().mkpath(kok.file("Sadeli"));
    testsupport::writeBytes(kok.file("Sadeli/OGRENCI.MDB"), "var");  // kept: the name in another case
    EXPECT_TRUE(OkulProgramiSablonlariniYaz(kok.file("Sadeli")));
    for (const char* ad : {"Startup.mdx", "Vtl.mdx", "Telnotu.mdx", "Startup.mdb"})
        EXPECT_TRUE(QFileInfo::exists(kok.file(QString("Sadeli/") + ad))) << ad;
    // Holds only where file names differ by letter case: there a second file beside OGRENCI.MDB
    // would be a duplicate of the same database.
    EXPECT_FALSE(QFileInfo::exists(kok.file("Sadeli/Ogrenci.mdb")));
    // The three bytes written above are still there, so the existing file was not replaced.
    EXPECT_EQ(testsupport::readBytes(kok.file("Sadeli/OGRENCI.MDB")), "var");
    db::Database s = db::Database::open(kok.file("Sadeli/Startup.mdb"));
    EXPECT_TRUE(s.schema().indexExists(u"sabitbilgiler", u"index1"));
    // The new file has the table but no rows.
    EXPECT_EQ(s.scalar(u"SELECT COUNT(*) FROM sabitbilgiler").asInt(), 0);
}
