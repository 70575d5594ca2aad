// A user's rename and delete while another copy of the program (a separate
// process, the jetsql tool) works on the same settings file: before the save,
// and while the clerk reads the save's question. A name another copy took
// is refused inside the write, so two users never become one; a user another
// copy changed is asked about before he is deleted, one it deleted is
// reported, one it gave rows meanwhile is never deleted in part.

#include "app/DbStartupStore.h"
#include "app/PasswordHash.h"
#include "app/Users.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "tests/support/BaskaKopya.h"
#include "tests/support/BildirimBeklentisi.h"
#include "tests/support/OturumKapsami.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

class KullaniciKopyalari : public ::testing::Test {
protected:
    void SetUp() override { oturum_.emplace(kok_.path(), QStringLiteral("2024-2025")); }
    void TearDown() override { oturum_.reset(); }

    static app::DbStartupStore depo()
    {
        return app::DbStartupStore([] { return core::SabitVeritabaniAc(); });
    }
    // Rights on nodes S1 and S2 (the users node, with its write right).
    static QList<app::KullaniciSatiri> haklar(const QString& ad, const QString& ozet)
    {
        QHash<QString, app::Tick> t;
        t.insert(QStringLiteral("S1"), app::Tick{true, false});
        t.insert(QStringLiteral("S2"), app::Tick{true, true});
        QList<app::KullaniciSatiri> l;
        for (const app::KullaniciSatiri& s : app::rowsForSave(ad, ozet, t))
            if (s.Usr_ProgramID == QLatin1String("S1") || s.Usr_ProgramID == QLatin1String("S2"))
                l << s;
        return l;
    }
    // Another copy's statements, in a process of its own.
    static void baskaKopya(const QString& sql)
    {
        ASSERT_TRUE(testsupport::BaskaKopyaYazar(core::SabitDbYolu(), sql)) << qPrintable(sql);
    }
    // "<rows> <distinct password hashes>" of a name.
    static QString satirlar(const QString& ad)
    {
        db::Database v = core::SabitVeritabaniAc();
        const db::Params p{ad};
        return QStringLiteral("%1 %2").arg(
            v.scalar("SELECT Count(*) FROM Kullanicilar WHERE Usr_KullaniciAdi = ?", p).asInt()).arg(
            v.scalar("SELECT Count(*) FROM (SELECT DISTINCT Usr_KullaniciSifre FROM Kullanicilar "
                     "WHERE Usr_KullaniciAdi = ?)", p).asInt());
    }
    static bool girer(const QString& ad, const QString& sifre)
    {
        return app::evaluateLogin(depo().kullaniciSatirlari(ad), sifre).result == app::LoginResult::Ok;
    }

    testsupport::ScratchDir kok_;
    std::optional<testsupport::OturumKapsami> oturum_;
};

// The other copy's user "veli", password "v", on nodes S1 and S3.
QString VeliyiYap(const QString& ozet)
{
    return QStringLiteral("INSERT INTO Kullanicilar (Usr_KullaniciAdi, Usr_KullaniciSifre, Usr_Program, Usr_ProgramID, "
                          "Usr_Okuma, Usr_Yazma) VALUES ('veli', '%1', 'Program', 'S1', -1, 0); "
                          "INSERT INTO Kullanicilar (Usr_KullaniciAdi, Usr_KullaniciSifre, Usr_Program, Usr_ProgramID, "
                          "Usr_Okuma, Usr_Yazma) VALUES ('veli', '%1', 'Program', 'S3', -1, -1)")
        .arg(ozet);
}

}  // namespace

// "ali" (password "a") is renamed "veli" and given the password "b" on
// copy A. Copy B makes a user "veli" of its own: before the save, or while
// A's clerk reads the question about the password B changed on "ali".
TEST_F(KullaniciKopyalari, RenameOntoANameAnotherCopyTookIsRefusedInsideTheWrite)
{
    const QString a = app::hashPassword(QStringLiteral("a"));
    const QString b = app::hashPassword(QStringLiteral("b"));
    const QString v = app::hashPassword(QStringLiteral("v"));
    const QString x = app::hashPassword(QStringLiteral("x"));
    struct Durum {
        const char* ad;
        bool sifreyiDegistir;       // B gives "ali" the password "x" first: the save asks
        bool onceVeli;              // B makes "veli" before the save
        bool soruSirasindaVeli;     // ... while the question is open
        bool kaydedildi;            // refused: the name another user's (Eklenmis), told so
        const char* mesajda;
        const char* ali;            // rows and hashes of "ali" afterwards
        const char* veli;
    };
    const Durum durumlar[] = {
        {"nobody else", false, false, false, true, nullptr, "0 0", "2 1"},
        {"password changed elsewhere, Evet", true, false, false, true, nullptr, "0 0", "2 1"},
        {"name taken before the save", false, true, false, false, "Bu isimde bir kullanıcı zaten var.", "2 1", "2 1"},
        {"name taken during the question", true, false, true, false,
         "'veli' kullanıcısı, siz bilgilerini girerken başka bir yerden kaydedilmiş", "2 1", "2 1"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        {
            db::Database s = core::SabitVeritabaniAc();
            s.execute("DELETE FROM Kullanicilar", {}, db::FailOnError);
        }
        ASSERT_TRUE(depo().kullaniciKaydet(QString(), "ali", haklar("ali", a)));
        const QList<app::KullaniciSatiri> okunan = depo().kullaniciSatirlari("ali");
        ASSERT_EQ(okunan.size(), 2);
        if (d.sifreyiDegistir)
            baskaKopya(QStringLiteral("UPDATE Kullanicilar SET Usr_KullaniciSifre = '%1' WHERE Usr_KullaniciAdi = 'ali'")
                           .arg(x));
        if (d.onceVeli)
            baskaKopya(VeliyiYap(v));
        int soruldu = 0;
        const core::KayitBildirimi s = depo().kullaniciyiKaydet(
            "ali", "veli", haklar("veli", b), &okunan, [&](const QList<core::DegisenAlan>& alanlar) {
                ++soruldu;
                EXPECT_EQ(alanlar.size(), 1);   // the password, once for both rows
                if (d.soruSirasindaVeli)
                    baskaKopya(VeliyiYap(v));
                return true;
            });
        EXPECT_TRUE(testsupport::Bildirim(s, d.kaydedildi,
                                          d.kaydedildi ? core::KayitTuru::Kaydedildi : core::KayitTuru::Eklenmis,
                                          d.mesajda));
        EXPECT_EQ(soruldu, d.sifreyiDegistir ? 1 : 0);
        EXPECT_EQ(satirlar("ali"), QString::fromUtf8(d.ali));
        EXPECT_EQ(satirlar("veli"), QString::fromUtf8(d.veli));
        if (!d.kaydedildi) {
            // Two users, each signing in with his own password.
            EXPECT_TRUE(girer("veli", "v"));
            EXPECT_FALSE(girer("veli", "b"));
            EXPECT_TRUE(girer("ali", d.sifreyiDegistir ? "x" : "a"));
        } else {
            EXPECT_TRUE(girer("veli", "b"));
        }
    }
}

// Copy A shows "ali" (rows S1 and S2) and deletes him; copy B changes
// something first, or while A's clerk reads the question.
TEST_F(KullaniciKopyalari, DeletingAUserComparesWithWhatTheScreenRead)
{
    const QString a = app::hashPassword(QStringLiteral("a"));
    using T = core::KayitTuru;
    const QString okuma = "UPDATE Kullanicilar SET Usr_Okuma = 0 WHERE Usr_KullaniciAdi = 'ali' AND Usr_ProgramID = 'S2'";
    const QString ekle = "INSERT INTO Kullanicilar (Usr_KullaniciAdi, Usr_KullaniciSifre, Usr_Program, Usr_ProgramID, "
                         "Usr_Okuma, Usr_Yazma) SELECT Usr_KullaniciAdi, Usr_KullaniciSifre, 'Yeni', 'S3', -1, 0 "
                         "FROM Kullanicilar WHERE Usr_KullaniciAdi = 'ali' AND Usr_ProgramID = 'S1'";
    struct Durum {
        const char* ad;
        QString arkadan;        // B before the delete
        QString soruSirasinda;  // B while the question is open
        int cevap;              // -1: no question, 0 "Hayır", 1 "Evet"
        bool silindi;           // done (also when another copy deleted him first)
        T tur;
        const char* mesajda;    // nullptr: nothing told
        const char* ali;        // rows and hashes of "ali" afterwards
    };
    const char* yeniYetki = "'ali' kullanıcısı, silinirken başka bir yerden yeni yetkiler almış; silinmedi.";
    const Durum durumlar[] = {
        {"nobody else", "", "", -1, true, T::Kaydedildi, nullptr, "0 0"},
        {"another user changed", "UPDATE Kullanicilar SET Usr_Okuma = 0 WHERE Usr_KullaniciAdi = 'veli'", "", -1,
         true, T::Kaydedildi, nullptr, "0 0"},
        {"same user changed, Hayır", okuma, "", 0, false, T::Degismedi, nullptr, "2 1"},
        {"same user changed, Evet", okuma, "", 1, true, T::Kaydedildi, nullptr, "0 0"},
        {"password changed, Hayır", "UPDATE Kullanicilar SET Usr_KullaniciSifre = 'hX' WHERE Usr_KullaniciAdi = 'ali'",
         "", 0, false, T::Degismedi, nullptr, "2 1"},
        {"deleted", "DELETE FROM Kullanicilar WHERE Usr_KullaniciAdi = 'ali'", "", -1, true, T::Gitmis,
         "'ali' kullanıcısı, ekrana getirildikten sonra başka bir yerden silinmiş.", "0 0"},
        {"a right added", ekle, "", -1, false, T::KosulBozuk, yeniYetki, "3 1"},
        {"a right added during the question, Evet", okuma, ekle, 1, false, T::KosulBozuk, yeniYetki, "3 1"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        {
            db::Database s = core::SabitVeritabaniAc();
            s.execute("DELETE FROM Kullanicilar", {}, db::FailOnError);
        }
        ASSERT_TRUE(depo().kullaniciKaydet(QString(), "ali", haklar("ali", a)));
        ASSERT_TRUE(depo().kullaniciKaydet(QString(), "veli", haklar("veli", a)));
        const QList<app::KullaniciSatiri> okunan = depo().kullaniciSatirlari("ali");
        if (!d.arkadan.isEmpty())
            baskaKopya(d.arkadan);
        int soruldu = 0;
        const core::KayitBildirimi s = depo().kullaniciSil("ali", &okunan, [&](const QList<core::DegisenAlan>& alanlar) {
            ++soruldu;
            EXPECT_EQ(alanlar.size(), 1) << qPrintable(alanlar.value(0).ad);
            EXPECT_EQ(alanlar.value(0).ekrandaki, "(silinecek)");
            EXPECT_FALSE(alanlar.value(0).kayitli.contains("hX"));     // a password is never shown
            if (!d.soruSirasinda.isEmpty())
                baskaKopya(d.soruSirasinda);
            return d.cevap == 1;
        });
        EXPECT_TRUE(testsupport::Bildirim(s, d.silindi, d.tur, d.mesajda));
        EXPECT_EQ(soruldu, d.cevap < 0 ? 0 : 1);
        EXPECT_EQ(satirlar("ali"), QString::fromUtf8(d.ali));
        EXPECT_EQ(satirlar("veli"), "2 1");     // the other user is never touched
    }
}

// Copy A shows "ali"; copy B deletes him and makes him again with the same
// rows (same password, same rights): another user, however alike. A's
// clerk's edit or delete never lands on him, and A is told that the user
// it showed left: the delete is refused (not done, the row stays on the
// screen), never told as a user deleted.
TEST_F(KullaniciKopyalari, AUserDeletedAndMadeAgainIsNeverEditedOrDeletedInTheShownOnesPlace)
{
    const QString a = app::hashPassword(QStringLiteral("a"));
    const QString b = app::hashPassword(QStringLiteral("b"));
    const QString yenidenYap =
        "UPDATE Kullanicilar SET Usr_KullaniciAdi = 'eski' WHERE Usr_KullaniciAdi = 'ali'; "
        "INSERT INTO Kullanicilar (Usr_KullaniciAdi, Usr_KullaniciSifre, Usr_Program, Usr_ProgramID, Usr_Okuma, "
        "Usr_Yazma) SELECT 'ali', Usr_KullaniciSifre, Usr_Program, Usr_ProgramID, Usr_Okuma, Usr_Yazma "
        "FROM Kullanicilar WHERE Usr_KullaniciAdi = 'eski'; "
        "DELETE FROM Kullanicilar WHERE Usr_KullaniciAdi = 'eski'";
    for (const bool sil : {false, true}) {
        SCOPED_TRACE(sil ? "delete" : "edit");
        {
            db::Database s = core::SabitVeritabaniAc();
            s.execute("DELETE FROM Kullanicilar", {}, db::FailOnError);
        }
        ASSERT_TRUE(depo().kullaniciKaydet(QString(), "ali", haklar("ali", a)));
        const QList<app::KullaniciSatiri> okunan = depo().kullaniciSatirlari("ali");
        ASSERT_EQ(okunan.size(), 2);
        baskaKopya(yenidenYap);
        ASSERT_EQ(satirlar("ali"), "2 1");
        int soruldu = 0;
        const core::DegisiklikSorucu sor = [&](const QList<core::DegisenAlan>&) {
            ++soruldu;
            return true;
        };
        if (sil) {
            EXPECT_TRUE(testsupport::Bildirim(depo().kullaniciSil("ali", &okunan, sor), false,
                                              core::KayitTuru::Eklenmis,
                                              "'ali' kullanıcısı, ekrana getirildikten sonra başka bir yerden silinip "
                                              "yeniden kaydedilmiş; yeniden kaydedilen silinmedi."));
        } else {
            EXPECT_TRUE(testsupport::Bildirim(depo().kullaniciyiKaydet("ali", "ali", haklar("ali", b), &okunan, sor),
                                              false, core::KayitTuru::Gitmis,
                                              "'ali' kullanıcısı, ekrana getirildikten sonra başka bir yerden "
                                              "silinmiş."));
        }
        EXPECT_EQ(soruldu, 0);
        // B's user stands as B made him, with his own password.
        EXPECT_EQ(satirlar("ali"), "2 1");
        EXPECT_TRUE(girer("ali", "a"));
        EXPECT_FALSE(girer("ali", "b"));
        // Nor is he taken for the shown one under another name.
        EXPECT_EQ(depo().simdikiAdi(okunan), QString());
    }
}
