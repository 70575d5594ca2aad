// The one save of loaded records, against a second real program (the jetsql
// tool) that writes the same file between the load and the save, or while
// the clerk is being asked.

#include "core/KayitPlani.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "tests/support/Bekleme.h"
#include "tests/support/TestSupport.h"

#include <QElapsedTimer>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

using core::KayitPlani;
using core::KayitSonucu;
using core::PlanKaydi;
using core::Politika;

// Another copy of the program: a separate process on the same file.
bool BaskaKopya(const QString& dosya, const QString& sql, qint64* sure = nullptr)
{
    QElapsedTimer t;
    t.start();
    QProcess p;
    p.start(QStringLiteral(JETSQL_BIN), QStringList{dosya} + sql.split(QStringLiteral("; ")));
    const bool bitti = p.waitForFinished(testsupport::kBaskaSurecBeklemesiMs);
    if (sure)
        *sure = t.elapsed();
    return bitti && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0
        && !p.readAllStandardError().contains("rror");
}

class KayitPlaniTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        yol = dizin.file(QStringLiteral("yil.mdb"));
        v = db::Database::create(yol);
        v.execute(QStringLiteral("CREATE TABLE Gorevli (G_Sicil_No LONG PRIMARY KEY, G_Adi TEXT(30), "
                                 "G_Gorevi TEXT(30), G_Tel TEXT(20))"));
        IlkSatirlar();
    }
    // The two rows the file starts with, and nothing else.
    void IlkSatirlar()
    {
        v.execute(QStringLiteral("DELETE FROM Gorevli"));
        v.execute(QStringLiteral("INSERT INTO Gorevli VALUES (6, 'Ayşe Kaya', 'Belletmen', '555')"));
        v.execute(QStringLiteral("INSERT INTO Gorevli VALUES (7, 'Ali Veli ', 'Müdür Yardımcısı', '444')"));
    }
    db::Value Kayitli(qint64 no, const char* sutun)
    {
        return v.scalar(QStringLiteral("SELECT [%1] FROM Gorevli WHERE G_Sicil_No=?").arg(QLatin1String(sutun)),
                        {db::Value(no)});
    }
    // An asker that answers `cevap` and, at the first question, has another
    // copy store `sql` while the clerk reads it; `soru` counts the questions.
    core::DegisiklikSorucu IlkSorudaBaskaKopya(const QString& sql, bool cevap, int& soru)
    {
        return [this, sql, cevap, &soru](const QList<core::DegisenAlan>&) {
            if (++soru == 1) {
                EXPECT_TRUE(BaskaKopya(yol, sql));
            }
            return cevap;
        };
    }
    PlanKaydi Duzenleme(qint64 no, QList<core::YazilacakAlan> alanlar)
    {
        return {&yuklenen, {db::Value(no)}, std::move(alanlar), PlanKaydi::Duzenle, {},
                QStringLiteral("%1 sicil numaralı görevli").arg(no)};
    }

    testsupport::ScratchDir dizin;
    QString yol;
    db::Database v;
    core::YuklenenDegerler yuklenen{QStringLiteral("Gorevli"), {QStringLiteral("G_Sicil_No")}};
};

// What the other copy did between the load and the save, and what the
// clerk's save of the name and the phone must leave stored.
TEST_F(KayitPlaniTest, OtherCopysChangeBetweenLoadAndSave)
{
    struct Durum {
        const char* ad;
        const char* arkadan;        // the other copy's statement
        int cevap;                  // -1: no question expected, 0 "Hayır", 1 "Evet"
        KayitSonucu::Tur tur;
        const char* adSonra;        // stored name afterwards (nullptr: row absent)
        const char* telSonra;
        const char* gorevSonra;
    };
    const Durum durumlar[] = {
        {"same field, Hayır", "UPDATE Gorevli SET G_Adi='Ayşe Demir' WHERE G_Sicil_No=6", 0,
         KayitSonucu::Kaydedildi, "Ayşe Demir", "111", "Belletmen"},
        {"same field, Evet", "UPDATE Gorevli SET G_Adi='Ayşe Demir' WHERE G_Sicil_No=6", 1,
         KayitSonucu::Kaydedildi, "Ayşe Yıldız", "111", "Belletmen"},
        {"other field kept", "UPDATE Gorevli SET G_Gorevi='Nöbetçi' WHERE G_Sicil_No=6", -1,
         KayitSonucu::Kaydedildi, "Ayşe Yıldız", "111", "Nöbetçi"},
        {"same value on both", "UPDATE Gorevli SET G_Adi='Ayşe Yıldız' WHERE G_Sicil_No=6", -1,
         KayitSonucu::Kaydedildi, "Ayşe Yıldız", "111", "Belletmen"},
        {"deleted: never added back", "DELETE FROM Gorevli WHERE G_Sicil_No=6", -1, KayitSonucu::Gitmis,
         nullptr, nullptr, nullptr},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        v.execute(QStringLiteral("DELETE FROM Gorevli WHERE G_Sicil_No=6"));
        v.execute(QStringLiteral("INSERT INTO Gorevli VALUES (6, 'Ayşe Kaya', 'Belletmen', '555')"));
        ASSERT_TRUE(yuklenen.oku(v, {db::Value(6)}));
        ASSERT_TRUE(BaskaKopya(yol, QString::fromUtf8(d.arkadan)));

        KayitPlani plan;
        plan.ekle(Duzenleme(6, {{QStringLiteral("G_Adi"), QStringLiteral("Ayşe Yıldız"), QStringLiteral("Adı")},
                                {QStringLiteral("G_Gorevi"), QStringLiteral("Belletmen"), {}},
                                {QStringLiteral("G_Tel"), QStringLiteral("111"), {}}}));
        int soruldu = 0;
        QList<core::DegisenAlan> sorulan;
        const KayitSonucu s = plan.kaydet(v, [&](const QList<core::DegisenAlan>& a) {
            ++soruldu;
            sorulan = a;
            EXPECT_FALSE(v.inTransaction());
            return d.cevap == 1;
        });
        EXPECT_EQ(s.tur, d.tur);
        EXPECT_EQ(soruldu, d.cevap < 0 ? 0 : 1);
        if (soruldu) {
            ASSERT_EQ(sorulan.size(), 1);
            EXPECT_EQ(sorulan.at(0).ad, QStringLiteral("Adı"));
            EXPECT_EQ(sorulan.at(0).kayitli, QStringLiteral("Ayşe Demir"));
        }
        if (!d.adSonra) {
            EXPECT_TRUE(Kayitli(6, "G_Adi").isNull());
            EXPECT_EQ(v.scalar(QStringLiteral("SELECT COUNT(*) FROM Gorevli WHERE G_Sicil_No=6")).asInt(), 0);
            EXPECT_TRUE(s.mesaj(plan).contains(QStringLiteral("6 sicil numaralı görevli")));
            EXPECT_TRUE(s.mesaj(plan).contains(QStringLiteral("silinmiş")));
            continue;
        }
        EXPECT_EQ(Kayitli(6, "G_Adi").asString(), QString::fromUtf8(d.adSonra));
        EXPECT_EQ(Kayitli(6, "G_Tel").asString(), QString::fromUtf8(d.telSonra));
        EXPECT_EQ(Kayitli(6, "G_Gorevi").asString(), QString::fromUtf8(d.gorevSonra));
        // What is stored is what the screen has loaded now: saving again asks nothing.
        KayitPlani ikinci;
        ikinci.ekle(Duzenleme(6, {{QStringLiteral("G_Adi"), QString::fromUtf8(d.adSonra), {}}}));
        EXPECT_EQ(ikinci.kaydet(v, [](const auto&) {
            ADD_FAILURE() << "asked again";
            return false;
        }).tur, KayitSonucu::Degismedi);
    }
}

// A new record by a key another copy stored meanwhile is never written over.
TEST_F(KayitPlaniTest, NewRecordWhoseKeyAnotherCopyStoredIsRefused)
{
    ASSERT_FALSE(yuklenen.oku(v, {db::Value(8)}));
    ASSERT_TRUE(BaskaKopya(yol, QStringLiteral("INSERT INTO Gorevli VALUES (8, 'Zehra Ak', 'Belletmen', '333')")));
    KayitPlani plan;
    plan.ekle({&yuklenen, {db::Value(8)},
               {{QStringLiteral("G_Adi"), QStringLiteral("Can Er"), {}}, {QStringLiteral("G_Tel"), db::Value(), {}}},
               PlanKaydi::Ekle, {}, QStringLiteral("8 sicil numaralı görevli")});
    const KayitSonucu s = plan.kaydet(v, {});
    EXPECT_EQ(s.tur, KayitSonucu::Eklenmis);
    EXPECT_TRUE(s.mesaj(plan).contains(QStringLiteral("8 sicil numaralı görevli")));
    EXPECT_EQ(Kayitli(8, "G_Adi").asString(), QStringLiteral("Zehra Ak"));
    EXPECT_EQ(Kayitli(8, "G_Tel").asString(), QStringLiteral("333"));

    // Without the other copy's row, the same plan adds it.
    ASSERT_TRUE(BaskaKopya(yol, QStringLiteral("DELETE FROM Gorevli WHERE G_Sicil_No=8")));
    EXPECT_EQ(plan.kaydet(v, {}).tur, KayitSonucu::Kaydedildi);
    EXPECT_EQ(Kayitli(8, "G_Adi").asString(), QStringLiteral("Can Er"));
}

// While the clerk reads the question, no lock is held: another copy's save
// goes through at once. And when that copy changed the same field again,
// the clerk is asked again instead of the answer applying to a value he
// never saw.
TEST_F(KayitPlaniTest, QuestionHoldsNoLockAndAChangeMeanwhileIsAskedAgain)
{
    ASSERT_TRUE(yuklenen.oku(v, {db::Value(6)}));
    ASSERT_TRUE(BaskaKopya(yol, QStringLiteral("UPDATE Gorevli SET G_Adi='Ayşe Demir' WHERE G_Sicil_No=6")));
    KayitPlani plan;
    plan.ekle(Duzenleme(6, {{QStringLiteral("G_Adi"), QStringLiteral("Ayşe Yıldız"), {}}}));
    QStringList gorulen;
    const KayitSonucu s = plan.kaydet(v, [&](const QList<core::DegisenAlan>& a) {
        gorulen << a.at(0).kayitli;
        if (gorulen.size() == 1) {
            qint64 sure = 0;
            EXPECT_TRUE(BaskaKopya(yol,
                                   QStringLiteral("UPDATE Gorevli SET G_Adi='Ayşe Şahin' WHERE G_Sicil_No=6; "
                                                  "UPDATE Gorevli SET G_Tel='999' WHERE G_Sicil_No=7"),
                                   &sure));
            EXPECT_LT(sure, 3000) << "the other copy waited for the question";
        }
        return true;
    });
    EXPECT_EQ(s.tur, KayitSonucu::Kaydedildi);
    EXPECT_EQ(gorulen, (QStringList{QStringLiteral("Ayşe Demir"), QStringLiteral("Ayşe Şahin")}));
    EXPECT_EQ(Kayitli(6, "G_Adi").asString(), QStringLiteral("Ayşe Yıldız"));
    EXPECT_EQ(Kayitli(7, "G_Tel").asString(), QStringLiteral("999"));
}

// A stored value the box shows without its trailing blank is not the
// clerk's change, and not asked about when another copy changes it.
TEST_F(KayitPlaniTest, ValueLeftAsTheBoxShowedItIsNotWritten)
{
    ASSERT_TRUE(yuklenen.oku(v, {db::Value(7)}));
    ASSERT_TRUE(BaskaKopya(yol, QStringLiteral("UPDATE Gorevli SET G_Adi='Ali Can' WHERE G_Sicil_No=7")));
    KayitPlani plan;
    plan.ekle(Duzenleme(7, {{QStringLiteral("G_Adi"), QStringLiteral("Ali Veli"), {}},
                            {QStringLiteral("G_Tel"), QStringLiteral("445"), {}}}));
    const KayitSonucu s = plan.kaydet(v, [](const auto&) {
        ADD_FAILURE() << "asked about a field the clerk did not touch";
        return true;
    });
    EXPECT_EQ(s.tur, KayitSonucu::Kaydedildi);
    EXPECT_EQ(Kayitli(7, "G_Adi").asString(), QStringLiteral("Ali Can"));
    EXPECT_EQ(Kayitli(7, "G_Tel").asString(), QStringLiteral("445"));
}

// A list's rows: a row gone is passed over and named, the others are saved;
// a deletion touches only a loaded row.
TEST_F(KayitPlaniTest, ListRowsGoneArePassedOverAndTheRestSaved)
{
    ASSERT_TRUE(yuklenen.oku(v, {db::Value(6)}));
    ASSERT_TRUE(yuklenen.oku(v, {db::Value(7)}));
    ASSERT_TRUE(BaskaKopya(yol, QStringLiteral("DELETE FROM Gorevli WHERE G_Sicil_No=6")));
    KayitPlani plan;
    PlanKaydi alti = Duzenleme(6, {{QStringLiteral("G_Tel"), QStringLiteral("1"), {}}});
    alti.politika = Politika::Atla();
    plan.ekle(alti);
    PlanKaydi yedi = Duzenleme(7, {{QStringLiteral("G_Tel"), QStringLiteral("2"), {}}});
    yedi.politika = Politika::Atla();
    plan.ekle(yedi);
    const KayitSonucu s = plan.kaydet(v, {});
    EXPECT_EQ(s.tur, KayitSonucu::Kaydedildi);
    EXPECT_EQ(s.atlananlar, QList<int>{0});
    EXPECT_EQ(v.scalar(QStringLiteral("SELECT COUNT(*) FROM Gorevli WHERE G_Sicil_No=6")).asInt(), 0);
    EXPECT_EQ(Kayitli(7, "G_Tel").asString(), QStringLiteral("2"));

    KayitPlani sil;
    sil.ekle({&yuklenen, {db::Value(7)}, {}, PlanKaydi::Sil, {}, {}});
    EXPECT_EQ(sil.kaydet(v, {}).tur, KayitSonucu::Kaydedildi);
    EXPECT_EQ(v.scalar(QStringLiteral("SELECT COUNT(*) FROM Gorevli")).asInt(), 0);
    EXPECT_FALSE(yuklenen.iceriyor({db::Value(7)}));
}

// A loaded record the clerk deletes that another copy changed meanwhile is
// asked about first: "Hayır" keeps it as that copy left it, "Evet" deletes.
TEST_F(KayitPlaniTest, DeletingARecordAnotherCopyChangedAsksFirst)
{
    for (const bool evet : {false, true}) {
        SCOPED_TRACE(evet ? "Evet" : "Hayır");
        ASSERT_TRUE(yuklenen.oku(v, {db::Value(7)}));
        const QString tel = evet ? QStringLiteral("456") : QStringLiteral("123");
        ASSERT_TRUE(BaskaKopya(yol, QStringLiteral("UPDATE Gorevli SET G_Tel='%1' WHERE G_Sicil_No=7").arg(tel)));
        KayitPlani sil;
        sil.ekle({&yuklenen, {db::Value(7)}, {}, PlanKaydi::Sil, {}, QStringLiteral("7 sicil numaralı görevli")});
        QList<core::DegisenAlan> sorulan;
        sil.kaydet(v, [&](const QList<core::DegisenAlan>& a) {
            sorulan = a;
            return evet;
        });
        ASSERT_EQ(sorulan.size(), 1);
        EXPECT_EQ(sorulan.at(0).kayitli, tel);
        EXPECT_EQ(v.scalar(QStringLiteral("SELECT COUNT(*) FROM Gorevli WHERE G_Sicil_No=7")).asInt(), evet ? 0 : 1);
    }
}

// Records moving to new keys in one save: a row keeps what it holds and
// takes the clerk's fields at its new key; rows of one plan trade keys, and
// a key one moves off is free for another; a key another copy stored
// meanwhile is refused, passed over, or (asked about) merged into.
TEST_F(KayitPlaniTest, RecordsMoveToNewKeysInOneSave)
{
    struct Tasima {
        qint64 eski, yeni;      // yeni 0: a new record by the key `eski`
        const char* ad;
    };
    struct Durum {
        const char* ad;
        QList<Tasima> tasimalar;
        const char* arkadan;    // "" nothing
        Politika politika;
        KayitSonucu::Tur tur;
        const char* sonra;      // "no:name/duty/phone" by number
    };
    const Durum durumlar[] = {
        {"moved to a free key", {{6, 8, "Ayşe Yıldız"}}, "UPDATE Gorevli SET G_Tel='556' WHERE G_Sicil_No=6",
         Politika::Durdur(), KayitSonucu::Kaydedildi, "7:Ali Veli/Müdür Yardımcısı/444 8:Ayşe Yıldız/Belletmen/556"},
        {"two swapped", {{6, 7, "Ayşe Kaya"}, {7, 6, "Ali Veli"}}, "", Politika::Durdur(), KayitSonucu::Kaydedildi,
         "6:Ali Veli/Müdür Yardımcısı/444 7:Ayşe Kaya/Belletmen/555"},
        {"a key moved off, added", {{6, 8, "Ayşe Kaya"}, {6, 0, "Can Er"}}, "", Politika::Durdur(),
         KayitSonucu::Kaydedildi, "6:Can Er// 7:Ali Veli/Müdür Yardımcısı/444 8:Ayşe Kaya/Belletmen/555"},
        {"onto a key another copy stored", {{6, 8, "Ayşe Kaya"}},
         "INSERT INTO Gorevli VALUES (8, 'Zehra Ak', 'Belletmen', '333')", Politika::Durdur(),
         KayitSonucu::Eklenmis,
         "6:Ayşe Kaya/Belletmen/555 7:Ali Veli/Müdür Yardımcısı/444 8:Zehra Ak/Belletmen/333"},
        {"... passed over", {{6, 8, "Ayşe Kaya"}}, "INSERT INTO Gorevli VALUES (8, 'Zehra Ak', 'Belletmen', '333')",
         Politika::Atla(), KayitSonucu::Degismedi,
         "6:Ayşe Kaya/Belletmen/555 7:Ali Veli/Müdür Yardımcısı/444 8:Zehra Ak/Belletmen/333"},
        {"... merged, Hayır", {{6, 8, "Ayşe Kaya"}}, "INSERT INTO Gorevli VALUES (8, 'Zehra Ak', 'Belletmen', '333')",
         {Politika::Gitmisse::Durdur, Politika::Eklenmisse::Sor}, KayitSonucu::Kaydedildi, "7:Ali Veli/Müdür Yardımcısı/444 8:Zehra Ak/Belletmen/333"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        v.execute(QStringLiteral("DELETE FROM Gorevli"));
        v.execute(QStringLiteral("INSERT INTO Gorevli VALUES (6, 'Ayşe Kaya', 'Belletmen', '555')"));
        v.execute(QStringLiteral("INSERT INTO Gorevli VALUES (7, 'Ali Veli', 'Müdür Yardımcısı', '444')"));
        yuklenen.temizle();
        ASSERT_TRUE(yuklenen.oku(v, {db::Value(6)}));
        ASSERT_TRUE(yuklenen.oku(v, {db::Value(7)}));
        if (*d.arkadan) {
            ASSERT_TRUE(BaskaKopya(yol, QString::fromUtf8(d.arkadan)));
        }
        KayitPlani plan;
        for (const Tasima& t : d.tasimalar) {
            PlanKaydi k{&yuklenen, {db::Value(t.eski)}, {{QStringLiteral("G_Adi"), QString::fromUtf8(t.ad), {}}},
                        t.yeni ? PlanKaydi::Duzenle : PlanKaydi::Ekle, {}, {}};
            if (t.yeni)
                k.yeniAnahtar = {db::Value(t.yeni)};
            k.politika = d.politika;
            plan.ekle(std::move(k));
        }
        int soruldu = 0;
        EXPECT_EQ(plan.kaydet(v, [&](const auto&) {
            ++soruldu;
            EXPECT_FALSE(v.inTransaction());
            return false;
        }).tur, d.tur);
        EXPECT_EQ(soruldu, d.politika.eklenmisseSorar() ? 1 : 0);
        QStringList l;
        for (db::Recordset rs = v.query(QStringLiteral("SELECT * FROM Gorevli ORDER BY G_Sicil_No")); !rs.eof();
             rs.moveNext())
            l << QStringLiteral("%1:%2/%3/%4")
                     .arg(rs.fields(0).value().asInt())
                     .arg(rs.fields(1).value().asString().trimmed(), rs.fields(2).value().asString().trimmed(),
                          rs.fields(3).value().asString().trimmed());
        EXPECT_EQ(l.join(u' '), QString::fromUtf8(d.sonra));
        if (d.tur == KayitSonucu::Kaydedildi && !d.politika.eklenmisseSorar()) {
            EXPECT_TRUE(yuklenen.iceriyor({db::Value(d.tasimalar.at(0).yeni)}));
        }
    }
}

// A field made of parts (two characters each here), as another copy
// changed it between the load and the save: only a part both changed,
// differently, is asked about, named by the part's own name; "Hayır" keeps
// the stored part and the clerk's other parts are still written.
class ParcaliAlanTest : public KayitPlaniTest {
protected:
    void SetUp() override
    {
        KayitPlaniTest::SetUp();
        v.execute(QStringLiteral("CREATE TABLE Devam (D_No LONG PRIMARY KEY, D_Gunler TEXT(50))"));
    }
    void yukle(const char* gunler)
    {
        v.execute(QStringLiteral("DELETE FROM Devam"));
        v.execute(QStringLiteral("INSERT INTO Devam VALUES (5, ?)"), {db::Value(QString::fromUtf8(gunler))});
        ASSERT_TRUE(devam.oku(v, {db::Value(5)}));
    }
    PlanKaydi kayit(const char* gunler, PlanKaydi::Islem islem = PlanKaydi::Duzenle)
    {
        PlanKaydi k{&devam, {db::Value(5)}, {{QStringLiteral("D_Gunler"), QString::fromUtf8(gunler), {}}}, islem, {},
                    QStringLiteral("5 numaralı öğrenci")};
        k.parcali = {{QStringLiteral("D_Gunler"), 2, [](int i) { return QStringLiteral("5 numaralı, %1. gün").arg(i + 1); }}};
        return k;
    }
    QString gunler() { return v.scalar(QStringLiteral("SELECT D_Gunler FROM Devam WHERE D_No=5")).asString(); }

    core::YuklenenDegerler devam{QStringLiteral("Devam"), {QStringLiteral("D_No")}};
};

TEST_F(ParcaliAlanTest, OnlyAPartBothCopiesChangedIsAskedTheRestMerged)
{
    struct Durum {
        const char* ad;
        const char* ekrandaki;      // loaded "a1b2c3d4"
        const char* arkadan;        // the other copy's stored text
        int cevap;                  // -1: no question expected, 0 "Hayır", 1 "Evet"
        const char* sonra;          // stored afterwards
        const char* sorulanAd;      // the part asked about, its stored and its screen text
        const char* sorulanKayitli;
        const char* sorulanEkrandaki;
    };
    const Durum durumlar[] = {
        {"other part: merged", "q1x1c3d4", "a1b2z9d4", -1, "q1x1z9d4", "", "", ""},
        {"same part, Hayır", "q1x1c3d4", "a1y1c3d4", 0, "q1y1c3d4", "5 numaralı, 2. gün", "y1", "x1"},
        {"same part, Evet", "q1x1c3d4", "a1y1c3w4", 1, "q1x1c3w4", "5 numaralı, 2. gün", "y1", "x1"},
        {"same part, same value", "q1x1c3d4", "a1x1c3d4", -1, "q1x1c3d4", "", "", ""},
        {"only part Hayır: nothing written", "a1x1c3d4", "a1y1c3d4", 0, "a1y1c3d4", "5 numaralı, 2. gün", "y1", "x1"},
        {"the other's shorter text: its blanks kept", "q1b2c3d4", "a1b2c3", -1, "q1b2c3  ", "", "", ""},
        {"codes moved by a part: a change, blanks or not", "  a1b2c3d4", "a1b2c3d4", -1, "  a1b2c3d4", "", "", ""},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        yukle("a1b2c3d4");
        ASSERT_TRUE(BaskaKopya(yol, QStringLiteral("UPDATE Devam SET D_Gunler='%1' WHERE D_No=5")
                                        .arg(QString::fromUtf8(d.arkadan))));
        KayitPlani plan;
        plan.ekle(kayit(d.ekrandaki));
        QList<core::DegisenAlan> sorulan;
        int soruldu = 0;
        const KayitSonucu s = plan.kaydet(v, [&](const QList<core::DegisenAlan>& a) {
            ++soruldu;
            sorulan = a;
            EXPECT_FALSE(v.inTransaction());
            return d.cevap == 1;
        });
        EXPECT_TRUE(s.kaydedildi());
        EXPECT_EQ(soruldu, d.cevap < 0 ? 0 : 1);
        EXPECT_EQ(s.hayirIleKalan, d.cevap == 0 ? 1 : 0);
        if (soruldu) {
            ASSERT_EQ(sorulan.size(), 1);
            EXPECT_EQ(sorulan.at(0).ad, QString::fromUtf8(d.sorulanAd));
            EXPECT_EQ(sorulan.at(0).kayitli, QString::fromUtf8(d.sorulanKayitli));
            EXPECT_EQ(sorulan.at(0).ekrandaki, QString::fromUtf8(d.sorulanEkrandaki));
        }
        EXPECT_EQ(gunler(), QString::fromUtf8(d.sonra));
        // What is stored is what the screen has loaded now: saving it again asks nothing.
        KayitPlani ikinci;
        ikinci.ekle(kayit(d.sonra));
        EXPECT_EQ(ikinci.kaydet(v, [](const auto&) {
            ADD_FAILURE() << "asked again";
            return false;
        }).tur, KayitSonucu::Degismedi);
    }
}

// While the clerk reads the question about a part, another copy stores the
// same part again and another part: the clerk is asked again about the
// value he has not seen, and the other part is kept.
TEST_F(ParcaliAlanTest, APartChangedAgainDuringTheQuestionIsAskedAgain)
{
    yukle("a1b2c3d4");
    ASSERT_TRUE(BaskaKopya(yol, QStringLiteral("UPDATE Devam SET D_Gunler='a1y1c3d4' WHERE D_No=5")));
    KayitPlani plan;
    plan.ekle(kayit("q1x1c3d4"));
    QStringList gorulen;
    const KayitSonucu s = plan.kaydet(v, [&](const QList<core::DegisenAlan>& a) {
        EXPECT_EQ(a.size(), 1);
        gorulen << a.value(0).kayitli;
        if (gorulen.size() == 1) {
            qint64 sure = 0;
            EXPECT_TRUE(BaskaKopya(yol, QStringLiteral("UPDATE Devam SET D_Gunler='a1z1c3w4' WHERE D_No=5"), &sure));
            EXPECT_LT(sure, 3000) << "the other copy waited for the question";
        }
        return true;
    });
    EXPECT_EQ(s.tur, KayitSonucu::Kaydedildi);
    EXPECT_EQ(gorulen, (QStringList{QStringLiteral("y1"), QStringLiteral("z1")}));
    EXPECT_EQ(gunler(), QStringLiteral("q1x1c3w4"));
}

// A row whose only change of the clerk's is a part both copies changed,
// deleted by another copy while he is asked: "Hayır" leaves nothing to
// write, and he is told the row went rather than nothing at all.
TEST_F(ParcaliAlanTest, ARowDeletedDuringTheQuestionAboutAPartIsToldAfterHayir)
{
    yukle("a1b2c3d4");
    ASSERT_TRUE(BaskaKopya(yol, QStringLiteral("UPDATE Devam SET D_Gunler='a1y1c3d4' WHERE D_No=5")));
    KayitPlani plan;
    plan.ekle(kayit("a1x1c3d4"));
    int soru = 0;
    const KayitSonucu s =
        plan.kaydet(v, IlkSorudaBaskaKopya(QStringLiteral("DELETE FROM Devam WHERE D_No=5"), false, soru));
    EXPECT_EQ(soru, 1);
    EXPECT_EQ(s.tur, KayitSonucu::Gitmis);
    EXPECT_TRUE(s.mesaj(plan).startsWith(
        QStringLiteral("5 numaralı öğrenci, ekrana getirildikten sonra başka bir yerden silinmiş.")))
        << s.mesaj(plan).toStdString();
    EXPECT_EQ(v.scalar(QStringLiteral("SELECT COUNT(*) FROM Devam")).asInt(), 0) << "the row was added back";
}

// A record the clerk makes whose row another copy stored meanwhile: the
// parts start blank, so the clerk's parts fill the other's blanks and only
// a part both filled differently is asked about.
TEST_F(ParcaliAlanTest, ANewRecordsPartsFillTheRowAnotherCopyMade)
{
    for (const bool evet : {false, true}) {
        SCOPED_TRACE(evet ? "Evet" : "Hayır");
        v.execute(QStringLiteral("DELETE FROM Devam"));
        devam.temizle();
        ASSERT_TRUE(BaskaKopya(yol, QStringLiteral("INSERT INTO Devam VALUES (5, '  b2  d4')")));
        PlanKaydi k = kayit("q1  c3d5", PlanKaydi::Ekle);
        k.politika.eklenmisse = Politika::Eklenmisse::BosuDoldurSor;
        KayitPlani plan;
        plan.ekle(std::move(k));
        QList<core::DegisenAlan> sorulan;
        EXPECT_EQ(plan.kaydet(v, [&](const QList<core::DegisenAlan>& a) {
            sorulan = a;
            return evet;
        }).tur, KayitSonucu::Kaydedildi);
        ASSERT_EQ(sorulan.size(), 1);
        EXPECT_EQ(sorulan.at(0).ad, QStringLiteral("5 numaralı, 4. gün"));
        EXPECT_EQ(gunler(), evet ? QStringLiteral("q1b2c3d5") : QStringLiteral("q1b2c3d4"));
    }
}

// A list of rows whose part-wise texts the screen keeps as loaded itself (a
// class's years of days), saved while another copy (jetsql) writes the same
// row: only what the clerk changed is written, part by part; a row left as
// loaded makes no record, even where its text differs from the loaded one
// only in blanks at its end, but a part moved within blanks is a change.
TEST_F(ParcaliAlanTest, AListsRowsOfPartsKeptByTheScreenWriteOnlyTheClerksParts)
{
    struct Durum {
        const char* ad;
        const char* once;       // stored at the load (nullptr: no row)
        const char* arkadan;    // the other copy's statement
        const char* ekranda;    // the screen's text at the save
        bool kayit;             // a record is made
        KayitSonucu::Tur tur;
        const char* sonra;      // stored afterwards (nullptr: no row)
    };
    const Durum durumlar[] = {
        {"left as loaded, blanks at the end aside", "a1b2c3d4", "UPDATE Devam SET D_Gunler='a1b2x9d4' WHERE D_No=5",
         "a1b2c3d4    ", false, KayitSonucu::Degismedi, "a1b2x9d4"},
        {"a part moved within blanks", "  b2", "UPDATE Devam SET D_Gunler='  b2x9' WHERE D_No=5", "b2  ", true,
         KayitSonucu::Kaydedildi, "b2  x9"},
        {"another part: merged unasked", "a1b2c3d4", "UPDATE Devam SET D_Gunler='a1b2x9d4' WHERE D_No=5",
         "q1b2c3d4", true, KayitSonucu::Kaydedildi, "q1b2x9d4"},
        {"no row, left blank: none made over the other copy's", nullptr, "INSERT INTO Devam VALUES (5, '  b2')",
         "        ", false, KayitSonucu::Degismedi, "  b2"},
        {"no row, typed: laid over the other copy's blanks", nullptr, "INSERT INTO Devam VALUES (5, '  b2')",
         "q1", true, KayitSonucu::Kaydedildi, "q1b2"},
        {"gone: not added back", "a1b2", "DELETE FROM Devam WHERE D_No=5", "q1b2", true, KayitSonucu::Gitmis,
         nullptr},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        v.execute(QStringLiteral("DELETE FROM Devam"));
        if (d.once)
            v.execute(QStringLiteral("INSERT INTO Devam VALUES (5, ?)"), {db::Value(QString::fromUtf8(d.once))});
        devam.temizle();
        const QString yuklu = d.once ? QString::fromUtf8(d.once) : QString();
        ASSERT_TRUE(BaskaKopya(yol, QString::fromUtf8(d.arkadan)));

        KayitPlani plan;
        core::ListePlani liste(plan, devam, {Politika::Gitmisse::Durdur, Politika::Eklenmisse::BosuDoldurSor});
        const QString ekranda = QString::fromUtf8(d.ekranda);
        const core::ListePlani::ParcaliMetin metin{&ekranda, &yuklu};
        const int i = liste.parcaliSatir([] { return db::Params{db::Value(5)}; }, d.once != nullptr, {{QStringLiteral("D_Gunler"), 2, {}}},
                                         {&metin, 1}, [](PlanKaydi& k) { k.ad = QStringLiteral("5 numaralı öğrenci"); });
        EXPECT_EQ(i >= 0, d.kayit);
        const KayitSonucu s = plan.kaydet(v, [](const auto&) {
            ADD_FAILURE() << "nothing is to be asked";
            return false;
        });
        EXPECT_EQ(s.tur, d.tur);
        const db::Value sonra = v.scalar(QStringLiteral("SELECT D_Gunler FROM Devam WHERE D_No=5"));
        if (d.sonra)
            EXPECT_EQ(sonra.asString(), QString::fromUtf8(d.sonra));
        else
            EXPECT_TRUE(sonra.isNull());
    }
}

}  // namespace

// The key of a loaded value is the column's name as QString::toLower makes
// it, whatever the letters; a name lower-case already comes back as it is.
TEST(KucukAd, LowersAsQtDoesAndHandsBackALowerNameUncopied)
{
    const QString adlar[] = {
        QStringLiteral("G_Sicil_No"), QStringLiteral("TXTACIKLAMA"), QStringLiteral("A_Ogr_Konaklik_No"),
        QStringLiteral("Ogr_Adı"),    QStringLiteral("İL_KODU"),     QStringLiteral("Öğrenci_ŞUBE"),
        QStringLiteral("ID9"),        QStringLiteral("Ω_Alan"),      QStringLiteral(""),
        QStringLiteral("zaten_kucuk"),
    };
    for (const QString& ad : adlar) {
        SCOPED_TRACE(ad.toStdString());
        EXPECT_EQ(core::KucukAd(ad), ad.toLower());
    }
    const QString kucuk = QStringLiteral("ogr_konaklik_no");
    EXPECT_EQ(core::KucukAd(kucuk).constData(), kucuk.constData());
}

namespace {

// Rows another copy makes while the clerk reads the question.
class SoruSirasindaTest : public KayitPlaniTest {};

}  // namespace

// A deletion whose row was already gone when compared deletes nothing,
// also a row another copy makes under the key while the question is open.
TEST_F(SoruSirasindaTest, ARowAbsentWhenComparedIsNotDeletedWhenMadeDuringTheQuestion)
{
    for (const bool evet : {true, false}) {
        SCOPED_TRACE(evet ? "Evet" : "Hayır");
        IlkSatirlar();
        ASSERT_TRUE(yuklenen.oku(v, {db::Value(6)}));
        ASSERT_TRUE(yuklenen.oku(v, {db::Value(7)}));
        // The other copy deletes 7 and changes 6's name: the clerk's save
        // of 6's name is asked about, and 7 is gone when compared.
        ASSERT_TRUE(BaskaKopya(yol, QStringLiteral("DELETE FROM Gorevli WHERE G_Sicil_No=7; "
                                                   "UPDATE Gorevli SET G_Adi='Ayşe Demir' WHERE G_Sicil_No=6")));
        KayitPlani plan;
        plan.ekle(Duzenleme(6, {{QStringLiteral("G_Adi"), QStringLiteral("Ayşe Yıldız"), {}}}));
        plan.ekle({&yuklenen, {db::Value(7)}, {}, PlanKaydi::Sil, {}, QStringLiteral("7 sicil numaralı görevli")});
        int soru = 0;
        const KayitSonucu s = plan.kaydet(
            v, IlkSorudaBaskaKopya(QStringLiteral("INSERT INTO Gorevli VALUES (7, 'Zehra Ak', 'Belletmen', '333')"),
                                   evet, soru));
        EXPECT_EQ(soru, 1);
        EXPECT_EQ(s.tur, evet ? KayitSonucu::Kaydedildi : KayitSonucu::Degismedi);
        EXPECT_EQ(Kayitli(7, "G_Adi").asString(), QStringLiteral("Zehra Ak")) << "the other copy's new row was deleted";
        EXPECT_EQ(Kayitli(6, "G_Adi").asString(), evet ? QStringLiteral("Ayşe Yıldız") : QStringLiteral("Ayşe Demir"));
    }
}

// A record deleted and made again under the same key is another record:
// an edit of the one the clerk loaded is not written to it, a deletion
// leaves it, whether the other copy did it before the save or during the
// question.
TEST_F(SoruSirasindaTest, ARecordMadeAgainUnderTheSameKeyIsAnotherRecord)
{
    const QString yenidenYap = QStringLiteral("DELETE FROM Gorevli WHERE G_Sicil_No=6; "
                                              "INSERT INTO Gorevli VALUES (6, 'Ayşe Kaya', 'Belletmen', '555')");
    struct Durum {
        const char* ad;
        PlanKaydi::Islem islem;
        bool soruSirasinda;
    } const durumlar[] = {
        {"edit, before the save", PlanKaydi::Duzenle, false},
        {"edit, during the question", PlanKaydi::Duzenle, true},
        {"delete, before the save", PlanKaydi::Sil, false},
        {"delete, during the question", PlanKaydi::Sil, true},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        IlkSatirlar();
        ASSERT_TRUE(yuklenen.oku(v, {db::Value(6)}));
        ASSERT_TRUE(yuklenen.oku(v, {db::Value(7)}));
        if (!d.soruSirasinda) {
            ASSERT_TRUE(BaskaKopya(yol, yenidenYap));
        }
        // 7's phone changed by another copy, so that the save asks.
        ASSERT_TRUE(BaskaKopya(yol, QStringLiteral("UPDATE Gorevli SET G_Tel='999' WHERE G_Sicil_No=7")));
        KayitPlani plan;
        PlanKaydi alti = d.islem == PlanKaydi::Sil
            ? PlanKaydi{&yuklenen, {db::Value(6)}, {}, PlanKaydi::Sil, {}, QStringLiteral("6 sicil numaralı görevli")}
            : Duzenleme(6, {{QStringLiteral("G_Tel"), QStringLiteral("111"), {}}});
        alti.politika = Politika::Atla();
        plan.ekle(alti);
        plan.ekle(Duzenleme(7, {{QStringLiteral("G_Tel"), QStringLiteral("222"), {}}}));
        int soru = 0;
        const KayitSonucu s = plan.kaydet(v, [&](const QList<core::DegisenAlan>&) {
            if (++soru == 1 && d.soruSirasinda) {
                EXPECT_TRUE(BaskaKopya(yol, yenidenYap));
            }
            return true;
        });
        EXPECT_EQ(s.tur, KayitSonucu::Kaydedildi);
        EXPECT_EQ(v.scalar(QStringLiteral("SELECT COUNT(*) FROM Gorevli WHERE G_Sicil_No=6")).asInt(), 1)
            << "the record made again was deleted";
        EXPECT_EQ(Kayitli(6, "G_Tel").asString(), QStringLiteral("555")) << "the clerk's edit went to another record";
        EXPECT_EQ(Kayitli(7, "G_Tel").asString(), QStringLiteral("222"));
        if (d.islem == PlanKaydi::Duzenle) {
            EXPECT_EQ(s.atlananlar, QList<int>{0});
        } else {
            // The clerk is told his deletion met another record.
            EXPECT_TRUE(s.mesaj(plan).contains(QStringLiteral("6 sicil numaralı görevli, ekrana getirildikten sonra "
                                                              "başka bir yerden silinip yeniden kaydedilmiş")))
                << s.mesaj(plan).toStdString();
        }
    }

    // Without a list row to pass over, the edit is refused as gone.
    IlkSatirlar();
    ASSERT_TRUE(yuklenen.oku(v, {db::Value(6)}));
    ASSERT_TRUE(BaskaKopya(yol, yenidenYap));
    KayitPlani plan;
    plan.ekle(Duzenleme(6, {{QStringLiteral("G_Tel"), QStringLiteral("111"), {}}}));
    const KayitSonucu s = plan.kaydet(v, {});
    EXPECT_EQ(s.tur, KayitSonucu::Gitmis);
    EXPECT_TRUE(s.mesaj(plan).contains(QStringLiteral("6 sicil numaralı görevli")));
    EXPECT_EQ(Kayitli(6, "G_Tel").asString(), QStringLiteral("555"));
}

// A record another copy deletes, or deletes and makes again, while the
// clerk is asked about its change, and he answers "Hayır": nothing of his is
// written to it, and he is told so and why; a save that wrote nothing of
// his never tells its success.
TEST_F(SoruSirasindaTest, ARecordGoneDuringTheQuestionIsToldAfterHayir)
{
    const QString basari = QStringLiteral("Kayıt İşlemi Tamamlandı.");
    const QString sil = QStringLiteral("DELETE FROM Gorevli WHERE G_Sicil_No=6");
    const QString yenidenYap = sil + QStringLiteral("; INSERT INTO Gorevli VALUES (6, 'Zehra Ak', 'Belletmen', '333')");
    struct Durum {
        const char* ad;
        PlanKaydi::Islem islem;
        Politika politika;
        bool yedi;              // the plan edits 7 too, unasked
        bool yenidenYapilir;    // 6 is made again, not only deleted
        KayitSonucu::Tur tur;
        const char* cumle;      // in what the clerk is told
    } const durumlar[] = {
        {"a form's edit, deleted", PlanKaydi::Duzenle, Politika::Durdur(), false, false, KayitSonucu::Gitmis,
         "6 sicil numaralı görevli, ekrana getirildikten sonra başka bir yerden silinmiş."},
        {"a form's edit, made again", PlanKaydi::Duzenle, Politika::Durdur(), false, true, KayitSonucu::Gitmis,
         "Yerine yeniden kaydedilen, başka bir kayıttır; ona yazılmadı."},
        {"a list's row, deleted", PlanKaydi::Duzenle, Politika::Atla(), false, false, KayitSonucu::Degismedi,
         "6 sicil numaralı görevli, ekrana getirildikten sonra başka bir yerden silinmiş; geri eklenmedi."},
        {"a list's row beside an edit, deleted", PlanKaydi::Duzenle, Politika::Atla(), true, false,
         KayitSonucu::Kaydedildi, "6 sicil numaralı görevli, ekrana getirildikten sonra başka bir yerden silinmiş; "
                                  "geri eklenmedi.\nDiğer değişiklikler kaydedildi."},
        {"a list's row beside an edit, made again", PlanKaydi::Duzenle, Politika::Atla(), true, true,
         KayitSonucu::Kaydedildi, "Yerine yeniden kaydedilen, başka bir kayıttır; ona yazılmadı."},
        {"a deletion, deleted", PlanKaydi::Sil, Politika::Durdur(), false, false, KayitSonucu::Degismedi,
         "6 sicil numaralı görevli, ekrana getirildikten sonra başka bir yerden silinmiş."},
        {"a deletion, made again", PlanKaydi::Sil, Politika::Durdur(), false, true, KayitSonucu::Degismedi,
         "6 sicil numaralı görevli, ekrana getirildikten sonra başka bir yerden silinip yeniden kaydedilmiş; "
         "yeniden kaydedilen silinmedi."},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        IlkSatirlar();
        ASSERT_TRUE(yuklenen.oku(v, {db::Value(6)}));
        ASSERT_TRUE(yuklenen.oku(v, {db::Value(7)}));
        // 6's phone changed by another copy: the clerk's save is asked about.
        ASSERT_TRUE(BaskaKopya(yol, QStringLiteral("UPDATE Gorevli SET G_Tel='999' WHERE G_Sicil_No=6")));
        KayitPlani plan;
        PlanKaydi alti = d.islem == PlanKaydi::Sil
            ? PlanKaydi{&yuklenen, {db::Value(6)}, {}, PlanKaydi::Sil, {}, QStringLiteral("6 sicil numaralı görevli")}
            : Duzenleme(6, {{QStringLiteral("G_Tel"), QStringLiteral("111"), {}}});
        alti.politika = d.politika;
        plan.ekle(alti);
        if (d.yedi) {
            PlanKaydi yedi = Duzenleme(7, {{QStringLiteral("G_Tel"), QStringLiteral("222"), {}}});
            yedi.politika = d.politika;
            plan.ekle(yedi);
        }
        int soru = 0;
        const KayitSonucu s = plan.kaydet(v, IlkSorudaBaskaKopya(d.yenidenYapilir ? yenidenYap : sil, false, soru));
        EXPECT_EQ(soru, 1);
        EXPECT_EQ(s.tur, d.tur);
        const core::KayitBildirimi b = d.islem == PlanKaydi::Sil
            ? s.silmeBildirimi(plan, QStringLiteral("6 sicil numaralı görevli"))
            : s.bildirim(plan, basari);
        EXPECT_TRUE(b.metin.contains(QString::fromUtf8(d.cumle))) << b.metin.toStdString();
        EXPECT_EQ(b.metin.contains(basari), d.yedi) << b.metin.toStdString();
        if (d.politika.gitmisse == Politika::Gitmisse::Durdur && d.islem == PlanKaydi::Duzenle) {
            EXPECT_FALSE(b.kaydedildi);
        }
        // The record made again is another's: left as that copy stored it.
        EXPECT_EQ(v.scalar(QStringLiteral("SELECT COUNT(*) FROM Gorevli WHERE G_Sicil_No=6")).asInt(),
                  d.yenidenYapilir ? 1 : 0);
        if (d.yenidenYapilir) {
            EXPECT_EQ(Kayitli(6, "G_Tel").asString(), QStringLiteral("333"));
        }
        EXPECT_EQ(Kayitli(7, "G_Tel").asString(), d.yedi ? QStringLiteral("222") : QStringLiteral("444"));
    }
}

namespace {

// A list's save built from its loaded rows and the rows it shows: 6 shown
// as loaded, 7 with a new phone, 8 new, 9 no longer shown. Only the
// clerk's changes are written, whatever the other copy did to the rest, and
// the one sentence names the rows passed over.
TEST_F(KayitPlaniTest, AListsPlanWritesOnlyTheClerksRowsAndNamesThosePassedOver)
{
    struct Durum {
        const char* ad;
        const char* arkadan;
        Politika politika;
        int soru;               // questions expected ("Hayır" answered)
        const char* sonra;      // "no:phone" by number
        const char* mesaj;
    };
    const Durum durumlar[] = {
        {"row left as loaded: the other copy's phone stays, unasked",
         "UPDATE Gorevli SET G_Tel='999' WHERE G_Sicil_No=6", Politika::AtlaSor(), 0, "6:999 7:222 8:333", ""},
        {"edited row gone: passed over, not added back", "DELETE FROM Gorevli WHERE G_Sicil_No=7",
         Politika::AtlaSor(), 0, "6:555 8:333",
         "7 sicil numaralı görevli, ekrana getirildikten sonra başka bir yerden silinmiş; geri eklenmedi.\n"
         "Diğer değişiklikler kaydedildi."},
        {"new row stored by the other copy: asked, Hayır keeps it",
         "INSERT INTO Gorevli VALUES (8, 'Zehra Ak', 'Belletmen', '777')", Politika::AtlaSor(), 1,
         "6:555 7:222 8:777", ""},
        {"... or passed over and named", "INSERT INTO Gorevli VALUES (8, 'Zehra Ak', 'Belletmen', '777')",
         Politika::Atla(), 0, "6:555 7:222 8:777",
         "8 sicil numaralı görevli, siz girerken başka bir yerden kaydedilmiş; üzerine yazılmadı.\n"
         "Diğer değişiklikler kaydedildi."},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        v.execute(QStringLiteral("DELETE FROM Gorevli"));
        v.execute(QStringLiteral("INSERT INTO Gorevli VALUES (6, 'Ayşe Kaya', 'Belletmen', '555')"));
        v.execute(QStringLiteral("INSERT INTO Gorevli VALUES (7, 'Ali Veli', 'Belletmen', '444')"));
        v.execute(QStringLiteral("INSERT INTO Gorevli VALUES (9, 'Can Er', 'Belletmen', '111')"));
        yuklenen.temizle();
        const QList<db::Params> yuklenenler{{db::Value(6)}, {db::Value(7)}, {db::Value(9)}};
        for (const db::Params& k : yuklenenler)
            ASSERT_TRUE(yuklenen.oku(v, k));
        ASSERT_TRUE(BaskaKopya(yol, QString::fromUtf8(d.arkadan)));

        KayitPlani plan;
        core::ListePlani liste(plan, yuklenen, d.politika);
        const auto ad = [](const db::Params& k) {
            return QStringLiteral("%1 sicil numaralı görevli").arg(k.at(0).asInt());
        };
        for (const auto& [no, tel] : {std::pair{6, "555"}, std::pair{7, "222"}, std::pair{8, "333"}}) {
            const db::Params k{db::Value(no)};
            const db::Value adi = no == 8 ? db::Value(QStringLiteral("Zehra Ak"))
                                          : yuklenen.degerler(k)->value(QStringLiteral("g_adi"));
            liste.satir(k, {{QStringLiteral("G_Adi"), adi, {}}, {QStringLiteral("G_Tel"), QString::fromLatin1(tel), {}}},
                        ad(k));
        }
        liste.kalanlariSil(yuklenenler, ad);
        int soruldu = 0;
        const KayitSonucu s = plan.kaydet(v, [&](const auto&) {
            ++soruldu;
            return false;
        });
        EXPECT_TRUE(s.kaydedildi());
        EXPECT_EQ(soruldu, d.soru);
        QStringList l;
        for (db::Recordset rs = v.query(QStringLiteral("SELECT G_Sicil_No, G_Tel FROM Gorevli ORDER BY G_Sicil_No"));
             !rs.eof(); rs.moveNext())
            l << QStringLiteral("%1:%2").arg(rs.fields(0).value().asInt()).arg(rs.fields(1).value().asString().trimmed());
        EXPECT_EQ(l.join(u' '), QString::fromUtf8(d.sonra));
        EXPECT_EQ(s.mesaj(plan), QString::fromUtf8(d.mesaj));
    }
}

// A list of many rows, each with its phone changed, read together to be
// compared: every row another copy touched meanwhile is told apart as it is
// in a list of one. (Another copy: deleted 11; deleted 12 and made it again;
// moved 13 to 30 and made another 13; took 14 onto 31 and back; changed 15's
// phone; left the rest.)
TEST_F(KayitPlaniTest, AListReadTogetherTellsEachRowAnotherCopyTouched)
{
    for (const bool hepsi : {true, false}) {
        SCOPED_TRACE(hepsi ? "the rows the screen loaded" : "every other row, so not in a run");
        v.execute(QStringLiteral("DELETE FROM Gorevli"));
        yuklenen.temizle();
        QList<int> nolar;
        for (int no = 10; no <= 19; ++no) {
            v.execute(QStringLiteral("INSERT INTO Gorevli VALUES (?, 'Ad', 'Belletmen', '100')"), {db::Value(no)});
            if (hepsi || no % 2 == 1 || no <= 15)
                nolar << no;
        }
        for (const int no : nolar)
            ASSERT_TRUE(yuklenen.oku(v, {db::Value(no)}));
        ASSERT_TRUE(BaskaKopya(yol, QStringLiteral(
            "DELETE FROM Gorevli WHERE G_Sicil_No=11; "
            "DELETE FROM Gorevli WHERE G_Sicil_No=12; "
            "INSERT INTO Gorevli VALUES (12, 'Yeni', 'Belletmen', '100'); "
            "UPDATE Gorevli SET G_Sicil_No=30 WHERE G_Sicil_No=13; "
            "INSERT INTO Gorevli VALUES (13, 'Yeni', 'Belletmen', '100'); "
            "UPDATE Gorevli SET G_Sicil_No=31 WHERE G_Sicil_No=14; "
            "UPDATE Gorevli SET G_Sicil_No=14 WHERE G_Sicil_No=31; "
            "UPDATE Gorevli SET G_Tel='555' WHERE G_Sicil_No=15")));

        KayitPlani plan;
        core::ListePlani liste(plan, yuklenen, Politika::AtlaSor());
        // Every third row's fields another set: two sets of fields.
        for (const int no : nolar) {
            const db::Params k{db::Value(no)};
            const QString tel = QString::number(200 + no);
            if (!hepsi && no % 3 == 0)
                liste.satir(k, {{QStringLiteral("G_Gorevi"), QStringLiteral("Müdür"), {}}, {QStringLiteral("G_Tel"), tel, {}}},
                            QStringLiteral("%1 sicil numaralı görevli").arg(no));
            else
                liste.satir(k, {{QStringLiteral("G_Tel"), tel, {}}}, QStringLiteral("%1 sicil numaralı görevli").arg(no));
        }
        QStringList soruldu;
        const KayitSonucu s = plan.kaydet(v, [&](const QList<core::DegisenAlan>& alanlar) {
            for (const core::DegisenAlan& a : alanlar)
                soruldu << a.kayitli + u'>' + a.ekrandaki;
            return true;
        });
        EXPECT_TRUE(s.kaydedildi());
        // Only 15's phone, changed by both, is asked about.
        EXPECT_EQ(soruldu, QStringList{QStringLiteral("555>215")});
        QStringList l;
        for (db::Recordset rs = v.query(QStringLiteral("SELECT G_Sicil_No, G_Adi, G_Tel FROM Gorevli ORDER BY G_Sicil_No"));
             !rs.eof(); rs.moveNext())
            l << QStringLiteral("%1:%2").arg(rs.fields(0).value().asInt()).arg(rs.fields(2).value().asString().trimmed());
        QStringList beklenen{QStringLiteral("10:210"), QStringLiteral("12:100"), QStringLiteral("13:100"),
                             QStringLiteral("14:214"), QStringLiteral("15:215")};
        for (int no = 16; no <= 19; ++no)
            beklenen << QStringLiteral("%1:%2").arg(no).arg(nolar.contains(no) ? 200 + no : 100);
        beklenen << QStringLiteral("30:100");
        EXPECT_EQ(l.join(u' '), beklenen.join(u' '));
        // 11 gone, 12 and 13 other records now: passed over and named; 14,
        // moved off and back, is the row loaded, at its key: written.
        const QString m = s.mesaj(plan);
        for (const int no : {11, 12, 13})
            EXPECT_TRUE(m.contains(QStringLiteral("%1 sicil numaralı görevli").arg(no))) << no << m.toStdString();
    }
}

// One record deleted: what the screen tells, for each thing the other copy
// may have done first.
TEST_F(KayitPlaniTest, ADeletionsOutcome)
{
    struct Durum {
        const char* arkadan;
        KayitSonucu::Silme silme;
        qint64 kalan;   // rows of 6 afterwards
        bool tamam;     // what the screen is told: done (the row is not there)
        const char* metin;
    };
    const Durum durumlar[] = {
        {"UPDATE Gorevli SET G_Gorevi='Belletmen' WHERE G_Sicil_No=7", KayitSonucu::Silme::Silindi, 0, true, ""},
        {"DELETE FROM Gorevli WHERE G_Sicil_No=6", KayitSonucu::Silme::ZatenSilinmis, 0, true,
         "6 sicil numaralı görevli, ekrana getirildikten sonra başka bir yerden silinmiş."},
        {"UPDATE Gorevli SET G_Tel='999' WHERE G_Sicil_No=6", KayitSonucu::Silme::Kaldi, 1, false, ""},
        {"DELETE FROM Gorevli WHERE G_Sicil_No=6; INSERT INTO Gorevli VALUES (6, 'Ayşe Kaya', 'Belletmen', '555')",
         KayitSonucu::Silme::ZatenSilinmis, 1, false, "silinip yeniden kaydedilmiş"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.arkadan);
        v.execute(QStringLiteral("DELETE FROM Gorevli WHERE G_Sicil_No=6"));
        v.execute(QStringLiteral("INSERT INTO Gorevli VALUES (6, 'Ayşe Kaya', 'Belletmen', '555')"));
        ASSERT_TRUE(yuklenen.oku(v, {db::Value(6)}));
        ASSERT_TRUE(BaskaKopya(yol, QString::fromUtf8(d.arkadan)));
        KayitPlani plan;
        plan.ekle({&yuklenen, {db::Value(6)}, {}, PlanKaydi::Sil, {}, QStringLiteral("6 sicil numaralı görevli")});
        const KayitSonucu s = plan.kaydet(v, [](const auto&) { return false; });
        EXPECT_EQ(s.silme(), d.silme);
        EXPECT_EQ(v.scalar(QStringLiteral("SELECT COUNT(*) FROM Gorevli WHERE G_Sicil_No=6")).asInt(), d.kalan);
        const core::KayitBildirimi b = s.silmeBildirimi(plan, QStringLiteral("6 sicil numaralı görevli"));
        EXPECT_EQ(b.kaydedildi, d.tamam);
        if (*d.metin)
            EXPECT_TRUE(b.metin.contains(QString::fromUtf8(d.metin))) << b.metin.toStdString();
        else
            EXPECT_TRUE(b.metin.isEmpty()) << b.metin.toStdString();
    }
}

// A deletion whose record another copy deletes and makes again while the
// clerk is asked about its change: the record made again stays, and the
// save says only that; "the other changes were saved" only when the plan
// held another change, and it was written.
TEST_F(KayitPlaniTest, ADeletionThatMetARecordMadeAgainDuringTheQuestionTellsOnlyWhatIsSo)
{
    const QString basari = QStringLiteral("Kayıt İşlemi Tamamlandı.");
    const QString yenidenYap = QStringLiteral("DELETE FROM Gorevli WHERE G_Sicil_No=6; "
                                              "INSERT INTO Gorevli VALUES (6, 'Ayşe Kaya', 'Belletmen', '999')");
    const QString diger = QStringLiteral("Diğer değişiklikler kaydedildi.");
    for (const bool duzenleme : {false, true}) {
        SCOPED_TRACE(duzenleme ? "with an edit of 7" : "the deletion alone");
        v.execute(QStringLiteral("DELETE FROM Gorevli"));
        v.execute(QStringLiteral("INSERT INTO Gorevli VALUES (6, 'Ayşe Kaya', 'Belletmen', '555')"));
        v.execute(QStringLiteral("INSERT INTO Gorevli VALUES (7, 'Ali Veli', 'Müdür Yardımcısı', '444')"));
        ASSERT_TRUE(yuklenen.oku(v, {db::Value(6)}));
        ASSERT_TRUE(yuklenen.oku(v, {db::Value(7)}));
        ASSERT_TRUE(BaskaKopya(yol, QStringLiteral("UPDATE Gorevli SET G_Tel='999' WHERE G_Sicil_No=6")));
        KayitPlani plan;
        plan.ekle({&yuklenen, {db::Value(6)}, {}, PlanKaydi::Sil, {}, QStringLiteral("6 sicil numaralı görevli")});
        if (duzenleme)
            plan.ekle(Duzenleme(7, {{QStringLiteral("G_Tel"), QStringLiteral("222"), {}}}));
        int soruldu = 0;
        const KayitSonucu s = plan.kaydet(v, [&](const auto&) {
            if (++soruldu == 1) {
                EXPECT_TRUE(BaskaKopya(yol, yenidenYap));
            }
            return true;
        });
        EXPECT_EQ(soruldu, 1);
        EXPECT_EQ(v.scalar(QStringLiteral("SELECT G_Tel FROM Gorevli WHERE G_Sicil_No=6")).asString(), "999");
        EXPECT_EQ(Kayitli(7, "G_Tel").asString(), duzenleme ? QStringLiteral("222") : QStringLiteral("444"));
        EXPECT_EQ(s.tur, duzenleme ? KayitSonucu::Kaydedildi : KayitSonucu::Degismedi);
        const QString mesaj = s.mesaj(plan);
        EXPECT_TRUE(mesaj.startsWith(QStringLiteral("6 sicil numaralı görevli, ekrana getirildikten sonra başka bir "
                                                    "yerden silinip yeniden kaydedilmiş; yeniden kaydedilen silinmedi.")))
            << mesaj.toStdString();
        EXPECT_EQ(mesaj.contains(diger), duzenleme) << mesaj.toStdString();
        const core::KayitBildirimi b = s.bildirim(plan, basari);
        EXPECT_EQ(b.metin.contains(basari), duzenleme) << b.metin.toStdString();
        if (!duzenleme) {
            // As the one record the plan deletes: refused, told why.
            const core::KayitBildirimi sb = s.silmeBildirimi(plan, QStringLiteral("6 sicil numaralı görevli"));
            EXPECT_FALSE(sb.kaydedildi);
            EXPECT_EQ(sb.metin, mesaj);
        }
    }
}

// Records of one thing share its name (a user's rows, one a program): the
// sentence names it once, whatever number of its rows were passed over or
// met a record made again.
TEST_F(KayitPlaniTest, TheSentenceNamesEachRecordOnce)
{
    v.execute(QStringLiteral("DELETE FROM Gorevli"));
    QList<qint64> numaralar;
    for (qint64 no = 10; no < 40; ++no) {
        v.execute(QStringLiteral("INSERT INTO Gorevli VALUES (?, 'Nöbetçi', 'Belletmen', '555')"), {db::Value(no)});
        ASSERT_TRUE(yuklenen.oku(v, {db::Value(no)}));
        numaralar << no;
    }
    // Rows 10..19 deleted, 20..39 deleted and made again by another copy.
    ASSERT_TRUE(BaskaKopya(yol, QStringLiteral("DELETE FROM Gorevli WHERE G_Sicil_No < 20; "
                                               "UPDATE Gorevli SET G_Sicil_No = G_Sicil_No + 100; "
                                               "INSERT INTO Gorevli SELECT G_Sicil_No - 100, G_Adi, G_Gorevi, G_Tel "
                                               "FROM Gorevli WHERE G_Sicil_No >= 100; "
                                               "DELETE FROM Gorevli WHERE G_Sicil_No >= 100")));
    for (const PlanKaydi::Islem islem : {PlanKaydi::Sil, PlanKaydi::Duzenle}) {
        SCOPED_TRACE(islem == PlanKaydi::Sil ? "deletions" : "edits");
        KayitPlani plan;
        for (const qint64 no : numaralar) {
            PlanKaydi k{&yuklenen, {db::Value(no)}, {}, islem, {}, QStringLiteral("'nöbetçi' kullanıcısı")};
            if (islem == PlanKaydi::Duzenle)
                k.alanlar = {{QStringLiteral("G_Tel"), QStringLiteral("111"), {}}};
            k.politika = Politika::Atla();
            plan.ekle(std::move(k));
        }
        const QString mesaj = plan.kaydet(v, {}).mesaj(plan);
        // Once for each cause: deleted, or deleted and made again.
        const QStringList cumleler = mesaj.split(u'\n');
        ASSERT_EQ(cumleler.size(), islem == PlanKaydi::Sil ? 1 : 2) << mesaj.toStdString();
        for (const QString& c : cumleler)
            EXPECT_EQ(c.count(QStringLiteral("'nöbetçi' kullanıcısı")), 1) << c.toStdString();
    }
    EXPECT_EQ(v.scalar(QStringLiteral("SELECT COUNT(*) FROM Gorevli WHERE G_Tel='555'")).asInt(), 20);
}

// A move onto a key the same plan deletes would put the moved record's
// fields on the row the deletion then takes, and lose both: the plan
// refuses it as it is built, in either order, and nothing is written.
TEST_F(KayitPlaniTest, AMoveOntoAKeyThePlanDeletesIsRefusedAsThePlanIsBuilt)
{
    const PlanKaydi tasi = [&] {
        PlanKaydi k = Duzenleme(6, {{QStringLiteral("G_Adi"), QStringLiteral("Ayşe Yıldız"), {}}});
        k.yeniAnahtar = {db::Value(7)};
        k.politika = {Politika::Gitmisse::Durdur, Politika::Eklenmisse::Sor};
        return k;
    }();
    const PlanKaydi sil{&yuklenen, {db::Value(7)}, {}, PlanKaydi::Sil, {}, QStringLiteral("7 sicil numaralı görevli")};
    ASSERT_TRUE(yuklenen.oku(v, {db::Value(6)}));
    ASSERT_TRUE(yuklenen.oku(v, {db::Value(7)}));
    for (const bool tasimaOnce : {true, false}) {
        SCOPED_TRACE(tasimaOnce ? "the move first" : "the deletion first");
        KayitPlani plan;
        plan.ekle(Duzenleme(8, {}));
        plan.ekle(tasimaOnce ? tasi : sil);
        try {
            plan.ekle(tasimaOnce ? sil : tasi);
            ADD_FAILURE() << "the plan took both";
        } catch (const db::Error& e) {
            EXPECT_TRUE(e.description().contains(tasimaOnce ? QStringLiteral("7 sicil numaralı görevli")
                                                            : QStringLiteral("6 sicil numaralı görevli")))
                << e.description().toStdString();
        }
    }
    // Moves and deletions of other keys go together.
    KayitPlani plan;
    plan.ekle(tasi);
    PlanKaydi baska = sil;
    baska.anahtar = {db::Value(5)};
    EXPECT_NO_THROW(plan.ekle(baska));
    EXPECT_EQ(Kayitli(6, "G_Adi").asString(), "Ayşe Kaya");
    EXPECT_EQ(Kayitli(7, "G_Adi").asString(), "Ali Veli ");
}

// What the screen tells of a save: the success sentence only when something
// of the clerk's was written, never after every change was kept on "Hayır".
TEST_F(KayitPlaniTest, ASaveThatWroteNothingOfTheClerksNeverTellsItsSuccess)
{
    const QString basari = QStringLiteral("Kayıt İşlemi Tamamlandı.");
    for (const bool evet : {true, false}) {
        SCOPED_TRACE(evet ? "Evet" : "Hayır");
        v.execute(QStringLiteral("UPDATE Gorevli SET G_Tel='555' WHERE G_Sicil_No=6"));
        ASSERT_TRUE(yuklenen.oku(v, {db::Value(6)}));
        ASSERT_TRUE(BaskaKopya(yol, QStringLiteral("UPDATE Gorevli SET G_Tel='777' WHERE G_Sicil_No=6")));
        KayitPlani plan;
        plan.ekle(Duzenleme(6, {{QStringLiteral("G_Tel"), QStringLiteral("111"), {}}}));
        const KayitSonucu s = plan.kaydet(v, [evet](const auto&) { return evet; });
        const core::KayitBildirimi b = s.bildirim(plan, basari);
        EXPECT_TRUE(b.kaydedildi);
        EXPECT_EQ(b.metin.contains(basari), evet) << b.metin.toStdString();
        EXPECT_EQ(Kayitli(6, "G_Tel").asString(), evet ? QStringLiteral("111") : QStringLiteral("777"));
    }
    // A refusal tells why, never the success.
    ASSERT_TRUE(yuklenen.oku(v, {db::Value(6)}));
    ASSERT_TRUE(BaskaKopya(yol, QStringLiteral("DELETE FROM Gorevli WHERE G_Sicil_No=6")));
    KayitPlani plan;
    plan.ekle(Duzenleme(6, {{QStringLiteral("G_Tel"), QStringLiteral("111"), {}}}));
    const core::KayitBildirimi b = plan.kaydet(v, {}).bildirim(plan, basari);
    EXPECT_FALSE(b.kaydedildi);
    EXPECT_EQ(b.tur, core::KayitTuru::Gitmis);
    EXPECT_TRUE(b.metin.contains(QStringLiteral("6 sicil numaralı görevli"))) << b.metin.toStdString();
    EXPECT_FALSE(b.metin.contains(basari));
}

// A condition the save relies on (a phone number no other görevli holds) is
// checked inside the write, as the rows stand with the plan's own records
// written: one another copy breaks while the question is open stops the
// save with nothing written and its one sentence; one the plan itself keeps
// (7's number moved to 6 in the same save) holds.
TEST_F(KayitPlaniTest, AConditionIsCheckedInsideTheWrite)
{
    struct Durum {
        const char* ad;
        const char* ilk7;           // 7's phone when loaded
        const char* once;           // the other copy before the save
        const char* soruSirasinda;  // ... while the clerk is asked ("" nothing)
        bool yedinin;               // the clerk gives 7 the number 333
        int soru;                   // questions expected
        KayitSonucu::Tur tur;
        const char* telSonra;       // 6 and 7
    };
    const char* altininTeli = "UPDATE Gorevli SET G_Tel='111' WHERE G_Sicil_No=6";
    const Durum durumlar[] = {
        {"broken during the question", "333", altininTeli, "UPDATE Gorevli SET G_Tel='999' WHERE G_Sicil_No=7",
         false, 1, KayitSonucu::KosulBozuk, "111 999"},
        {"held", "333", altininTeli, "", false, 1, KayitSonucu::Kaydedildi, "999 333"},
        {"broken before the save", "333", "UPDATE Gorevli SET G_Tel='999' WHERE G_Sicil_No=7", "", false, 0,
         KayitSonucu::KosulBozuk, "555 999"},
        {"kept by the plan's own records", "999", "UPDATE Gorevli SET G_Adi='Ayşe Demir' WHERE G_Sicil_No=6", "",
         true, 0, KayitSonucu::Kaydedildi, "999 333"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        v.execute(QStringLiteral("UPDATE Gorevli SET G_Tel='555' WHERE G_Sicil_No=6"));
        v.execute(QStringLiteral("UPDATE Gorevli SET G_Tel=? WHERE G_Sicil_No=7"), {QString::fromUtf8(d.ilk7)});
        yuklenen.temizle();
        ASSERT_TRUE(yuklenen.oku(v, {db::Value(6)}));
        ASSERT_TRUE(yuklenen.oku(v, {db::Value(7)}));
        ASSERT_TRUE(BaskaKopya(yol, QString::fromUtf8(d.once)));
        KayitPlani plan;
        plan.ekle(Duzenleme(6, {{QStringLiteral("G_Tel"), QStringLiteral("999"), QStringLiteral("Telefon")}}));
        if (d.yedinin)
            plan.ekle(Duzenleme(7, {{QStringLiteral("G_Tel"), QStringLiteral("333"), QStringLiteral("Telefon")}}));
        plan.kosulEkle({QStringLiteral("999 numaralı telefon"), QStringLiteral("başka bir görevliye verilmiş"),
                        QStringLiteral("SELECT G_Sicil_No FROM Gorevli WHERE G_Tel='999' AND G_Sicil_No<>?"),
                        {db::Value(6)}});
        int soru = 0;
        const KayitSonucu s = plan.kaydet(v, [&](const QList<core::DegisenAlan>&) {
            ++soru;
            EXPECT_FALSE(v.inTransaction());
            if (*d.soruSirasinda) {
                EXPECT_TRUE(BaskaKopya(yol, QString::fromUtf8(d.soruSirasinda)));
            }
            return true;
        });
        EXPECT_EQ(soru, d.soru);
        EXPECT_EQ(s.tur, d.tur);
        EXPECT_EQ(Kayitli(6, "G_Tel").asString() + u' ' + Kayitli(7, "G_Tel").asString(), QString::fromUtf8(d.telSonra));
        if (d.tur == KayitSonucu::KosulBozuk) {
            EXPECT_EQ(s.mesaj(plan), QStringLiteral("999 numaralı telefon, siz çalışırken başka bir yerden başka bir "
                                                    "görevliye verilmiş.\nHiçbir değişiklik yapılmadı; ekrandaki "
                                                    "değerler duruyor."));
            // The loaded values stay as they were: a later save compares anew.
            EXPECT_EQ(yuklenen.degerler({db::Value(6)})->value(QStringLiteral("g_tel")).asString(), QStringLiteral("555"));
        }
    }
}

// A deletion's condition that no longer holds keeps the row.
TEST_F(KayitPlaniTest, ADeletionsConditionKeepsTheRow)
{
    ASSERT_TRUE(yuklenen.oku(v, {db::Value(7)}));
    ASSERT_TRUE(BaskaKopya(yol, QStringLiteral("UPDATE Gorevli SET G_Gorevi='Müdür Yardımcısı' WHERE G_Sicil_No=6")));
    KayitPlani plan;
    plan.ekle({&yuklenen, {db::Value(7)}, {}, PlanKaydi::Sil, {}, QStringLiteral("7 sicil numaralı görevli")});
    plan.kosulEkle({QStringLiteral("Müdür Yardımcısı görevi"), QStringLiteral("başka bir görevliye verilmiş"),
                    QStringLiteral("SELECT G_Sicil_No FROM Gorevli WHERE G_Gorevi='Müdür Yardımcısı'"), {}});
    const KayitSonucu s = plan.kaydet(v, [](const QList<core::DegisenAlan>&) {
        ADD_FAILURE() << "nothing to ask";
        return false;
    });
    EXPECT_EQ(s.tur, KayitSonucu::KosulBozuk);
    EXPECT_EQ(s.silme(), KayitSonucu::Silme::KosulBozuk);
    EXPECT_EQ(Kayitli(7, "G_Adi").asString(), QStringLiteral("Ali Veli "));
}

// Fields that are one fact (here a görevli's duty and phone, as a student's
// room, bed and locker) are compared as one: another copy's change of one of
// them is asked about in one line, "Hayır" keeps the whole group as stored,
// "Evet" writes the whole group as the clerk has it (never half of each
// copy's), and a group the clerk left is not written.
TEST_F(KayitPlaniTest, AGroupOfFieldsIsComparedAsOneFact)
{
    struct Durum {
        const char* ad;
        const char* arkadan;
        const char* gorev;      // the clerk's duty (the phone left as loaded: 555)
        int cevap;              // -1: no question
        const char* sonra;      // duty|phone
        const char* soru;       // the question's line
    };
    const Durum durumlar[] = {
        {"other field of the group, Hayır", "UPDATE Gorevli SET G_Tel='999' WHERE G_Sicil_No=6", "Nöbetçi", 0,
         "Belletmen|999", "Görevi ve telefonu:Belletmen, 999>Nöbetçi, 555"},
        {"other field of the group, Evet", "UPDATE Gorevli SET G_Tel='999' WHERE G_Sicil_No=6", "Nöbetçi", 1,
         "Nöbetçi|555", "Görevi ve telefonu:Belletmen, 999>Nöbetçi, 555"},
        {"unchanged underneath", "UPDATE Gorevli SET G_Adi='Ayşe Demir' WHERE G_Sicil_No=6", "Nöbetçi", -1,
         "Nöbetçi|555", ""},
        {"left by the clerk", "UPDATE Gorevli SET G_Tel='999' WHERE G_Sicil_No=6", "Belletmen", -1, "Belletmen|999",
         ""},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        v.execute(QStringLiteral("UPDATE Gorevli SET G_Gorevi='Belletmen', G_Tel='555' WHERE G_Sicil_No=6"));
        yuklenen.temizle();
        ASSERT_TRUE(yuklenen.oku(v, {db::Value(6)}));
        ASSERT_TRUE(BaskaKopya(yol, QString::fromUtf8(d.arkadan)));
        KayitPlani plan;
        PlanKaydi k = Duzenleme(6, {{QStringLiteral("G_Gorevi"), QString::fromUtf8(d.gorev), QStringLiteral("Görevi")},
                                    {QStringLiteral("G_Tel"), QStringLiteral("555"), QStringLiteral("Telefon")}});
        k.gruplar = {{{QStringLiteral("G_Gorevi"), QStringLiteral("G_Tel")}, QStringLiteral("Görevi ve telefonu"),
                      [](const QHash<QString, db::Value>& g) {
                          return g.value(QStringLiteral("g_gorevi")).asString() + QStringLiteral(", ")
                              + g.value(QStringLiteral("g_tel")).asString();
                      }}};
        plan.ekle(std::move(k));
        QStringList sorular;
        const KayitSonucu s = plan.kaydet(v, [&](const QList<core::DegisenAlan>& alanlar) {
            for (const core::DegisenAlan& a : alanlar) sorular << a.ad + u':' + a.kayitli + u'>' + a.ekrandaki;
            return d.cevap == 1;
        });
        EXPECT_EQ(sorular, d.cevap < 0 ? QStringList() : QStringList{QString::fromUtf8(d.soru)});
        EXPECT_EQ(s.hayirIleKalan, d.cevap == 0 ? 1 : 0);
        EXPECT_TRUE(s.kaydedildi());
        EXPECT_EQ(Kayitli(6, "G_Gorevi").asString() + u'|' + Kayitli(6, "G_Tel").asString(), QString::fromUtf8(d.sonra));
    }
}

// A question about records the clerk deletes is asked in delete words
// ("Evet" deletes them), one about edits in edit words, and one about both
// says both; after the save the plan names the deletions that deleted a row
// (not one another copy deleted first).
TEST_F(KayitPlaniTest, ADeletionIsAskedInDeleteWordsAndNamedWhenItDeleted)
{
    const struct {
        const char* ad;
        bool duzenle;           // also an edit of 7's duty, which another copy changed too
        const char* soru;       // in the question
        const char* olmayan;    // not in it
    } durumlar[] = {
        {"deletions only", false, "Kayıt yine de silinsin mi?\nEvet: kayıt, başka bir yerden yapılan değişikliklerle "
                                  "birlikte silinir.\nHayır: kayıt silinmez, kayıtlı değerleriyle kalır.",
         "ekrandaki"},
        {"a deletion and an edit", true,
         "Evet: ekrandaki değerler yazılır, silinecek kayıtlar silinir.\nHayır: kayıtlı değerler kalır, silinecek "
         "kayıtlar silinmez; diğer değişiklikleriniz kaydedilir.",
         "Kayıt yine de silinsin mi?"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        v.execute(QStringLiteral("DELETE FROM Gorevli"));
        v.execute(QStringLiteral("INSERT INTO Gorevli VALUES (5, 'Can Er', 'Nöbetçi', '333')"));
        v.execute(QStringLiteral("INSERT INTO Gorevli VALUES (6, 'Ayşe Kaya', 'Belletmen', '555')"));
        v.execute(QStringLiteral("INSERT INTO Gorevli VALUES (7, 'Ali Veli', 'Müdür Yardımcısı', '444')"));
        for (const qint64 no : {5, 6, 7})
            ASSERT_TRUE(yuklenen.oku(v, {db::Value(no)}));
        ASSERT_TRUE(BaskaKopya(yol, QStringLiteral("DELETE FROM Gorevli WHERE G_Sicil_No=5; "
                                                   "UPDATE Gorevli SET G_Tel='999' WHERE G_Sicil_No=6; "
                                                   "UPDATE Gorevli SET G_Gorevi='Belletmen' WHERE G_Sicil_No=7")));
        KayitPlani plan;
        plan.ekle({&yuklenen, {db::Value(5)}, {}, PlanKaydi::Sil, {}, QStringLiteral("5 sicil numaralı görevli")});
        plan.ekle({&yuklenen, {db::Value(6)}, {{QStringLiteral("G_Tel"), {}, QStringLiteral("Telefon")}},
                   PlanKaydi::Sil, {}, QStringLiteral("6 sicil numaralı görevli")});
        if (d.duzenle)
            plan.ekle(Duzenleme(7, {{QStringLiteral("G_Gorevi"), QStringLiteral("Müdür"), QStringLiteral("Görevi")}}));
        QString soru;
        const KayitSonucu r = plan.kaydet(v, [&](const QList<core::DegisenAlan>& a) {
            soru = core::DegisenAlanlarSorusu(a);
            return true;
        });
        EXPECT_EQ(r.tur, KayitSonucu::Kaydedildi);
        EXPECT_TRUE(soru.contains(QStringLiteral("Telefon: kayıtlı \"999\" (silinecek)"))) << qPrintable(soru);
        EXPECT_TRUE(soru.contains(QString::fromUtf8(d.soru))) << qPrintable(soru);
        EXPECT_FALSE(soru.contains(QString::fromUtf8(d.olmayan))) << qPrintable(soru);
        EXPECT_EQ(plan.silinenler(), QList<int>{1});
        EXPECT_EQ(v.scalar(QStringLiteral("SELECT COUNT(*) FROM Gorevli WHERE G_Sicil_No IN (5, 6)")).asInt(), 0);
    }
}

}  // namespace

// A loaded record whose values were remembered without the identity of
// their row could not be told from one another copy made again under its
// key: the plan refuses to edit or delete it, and writes nothing.
TEST_F(KayitPlaniTest, ALoadedRecordWithoutItsIdentityIsRefused)
{
    for (const PlanKaydi::Islem islem : {PlanKaydi::Duzenle, PlanKaydi::Sil}) {
        SCOPED_TRACE(int(islem));
        yuklenen.temizle();
        yuklenen.hatirla({db::Value(6)}, {{QStringLiteral("G_Tel"), db::Value(QStringLiteral("555"))}});
        KayitPlani plan;
        PlanKaydi k = Duzenleme(6, {{QStringLiteral("G_Tel"), QStringLiteral("111"), {}}});
        k.islem = islem;
        plan.ekle(std::move(k));
        EXPECT_THROW(plan.kaydet(v, {}), db::Error);
        EXPECT_EQ(plan.hataliKayit(), 0);
        EXPECT_FALSE(v.inTransaction());
        EXPECT_EQ(Kayitli(6, "G_Tel").asString(), QStringLiteral("555")) << "the row was written or deleted";
    }
}

// A screen that reads its rows itself reads each row's identity with it
// (its query's first column): the record made again under the loaded key
// by another copy is then another record, never the one the clerk edits.
TEST_F(KayitPlaniTest, ARowReadByTheScreenWithItsIdentityIsToldFromOneMadeAgain)
{
    db::Recordset rs = v.query(QStringLiteral("SELECT %1, G_Sicil_No, G_Tel FROM Gorevli WHERE G_Sicil_No=6")
                                   .arg(core::YuklenenDegerler::KimlikSutunu(QStringLiteral("Gorevli"))));
    ASSERT_FALSE(rs.eof());
    yuklenen.hatirla({db::Value(6)}, rs);
    const qint64 kimlik = v.scalar(QStringLiteral("SELECT rowid FROM Gorevli WHERE G_Sicil_No=6")).asInt();
    EXPECT_EQ(yuklenen.kimlik({db::Value(6)}), kimlik);
    const auto* degerler = yuklenen.degerler({db::Value(6)});
    ASSERT_NE(degerler, nullptr);
    EXPECT_FALSE(degerler->contains(QStringLiteral("kimlik_"))) << "the identity is not a field";
    EXPECT_EQ(degerler->value(QStringLiteral("g_tel")).asString(), QStringLiteral("555"));

    ASSERT_TRUE(BaskaKopya(yol, QStringLiteral("DELETE FROM Gorevli WHERE G_Sicil_No=6; "
                                               "INSERT INTO Gorevli VALUES (6, 'Veli Can', 'Belletmen', '555')")));
    KayitPlani plan;
    plan.ekle(Duzenleme(6, {{QStringLiteral("G_Tel"), QStringLiteral("111"), {}}}));
    const KayitSonucu s = plan.kaydet(v, {});
    EXPECT_EQ(s.tur, KayitSonucu::Gitmis);
    EXPECT_EQ(Kayitli(6, "G_Tel").asString(), QStringLiteral("555")) << "the clerk's edit went to Veli";

    // Values a screen gathered itself carry the identity it read.
    yuklenen.hatirla({db::Value(7)}, {{QStringLiteral("G_Tel"), db::Value(QStringLiteral("444"))}}, 42);
    EXPECT_EQ(yuklenen.kimlik({db::Value(7)}), 42);
}
