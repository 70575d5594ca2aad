/*
 * Checks how failures travel from a step to the clerk, with scripted answers in place of real
 * message boxes. GenelHata shows the box and either returns or throws IslemIptal; KorunanAdim
 * wraps one step and retries or gives up according to its mode; KomutCalistir wraps a whole
 * command and turns an abandon into a false result. Answers must be queued before the call that
 * asks for them. The last test covers the table that turns error numbers into texts.
 */
#include "core/Hata.h"

#include "platform/db/Database.h"
#include "platform/sys/ScriptedPrompter.h"
#include "platform/sys/SysError.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace core;

namespace {

// The prompter is declared before the scope that installs it, so it is destroyed after it has been
// uninstalled.
struct Kurulum {
    sys::ScriptedPrompter p;
    sys::ScopedPrompter use{sys::setPrompter, p};
};

[[noreturn]] void basarisiz(int no)
{
    throw sys::SysError(no, QStringLiteral("Dosya bulunamadı"));
}

}  // namespace

TEST(GenelHata, OkGoesOnCancelAbandons)
{
    Kurulum k;
    k.p.answerMessage(sys::vbOK);
    EXPECT_NO_THROW(GenelHata(-5, "x", "Etiket", true));
    ASSERT_EQ(k.p.count(), 1);
    EXPECT_EQ(k.p.last().kind, sys::ScriptedPrompter::Kind::ErrorBox);
    EXPECT_EQ(k.p.last().error.number, -5);
    EXPECT_EQ(k.p.last().error.routine, "Etiket");
    // The program's own name, not the name of the running executable (test_core here).
    EXPECT_EQ(k.p.last().error.program, "Konaklik");

    k.p.answerMessage(sys::vbCancel);
    EXPECT_THROW(GenelHata(3022, "y", "Etiket", true), IslemIptal);

    // Without the continue flag even OK abandons the operation.
    k.p.answerMessage(sys::vbOK);
    // OK was queued for this call, so the exception comes from the false flag and not from the
    // answer.
    EXPECT_THROW(GenelHata(3022, "y", "Etiket", false), IslemIptal);
}

// The labels are padded so that their colons stand in one column. An empty description still keeps
// its label, and lines end in CR LF.
TEST(GenelHata, BoxTextLinesUp)
{
    EXPECT_EQ(sys::errorBoxText("Konaklik", "R", -7, ""),
              " HATA OLUSAN \r\n\r\n Program Adi    : Konaklik\r\n Rutin Adi      : R\r\n"
              " Hata Kodu      : -7\r\n Hata Aciklamasi: \r\n\r\n");
}

TEST(KorunanAdim, RetryRunsTheStepAgainUntilItWorks)
{
    Kurulum k;
    k.p.answerMessage(sys::vbOK);
    int deneme = 0;
    EXPECT_TRUE(KorunanAdim("Adim", HataSonrasi::TekrarDene, [&] {
        // Fails on the first try only, so one OK is enough and the step runs twice.
        if (++deneme < 2) basarisiz(53);
    }));
    EXPECT_EQ(deneme, 2);
    EXPECT_EQ(k.p.count(), 1);
    EXPECT_EQ(k.p.last().error.number, 53);
}

TEST(KorunanAdim, ALastingFailureIsAbandonedAfterBoundedRetries)
{
    Kurulum k;
    // Every box is answered OK, so it has to be the retry limit that ends the loop.
    for (int i = 0; i < 10; ++i) k.p.answerMessage(sys::vbOK);
    int deneme = 0;
    EXPECT_THROW(KorunanAdim("Adim", HataSonrasi::TekrarDene, [&] {
        ++deneme;
        basarisiz(3022);
    }), IslemIptal);
    // The first try is not a retry, hence the one more. Each failed try shows a box, the last one
    // included.
    EXPECT_EQ(deneme, kEnFazlaTekrar + 1);
    EXPECT_EQ(k.p.count(), kEnFazlaTekrar + 1);
}

TEST(KorunanAdim, LeaveAndNextReportFailureCancelAbandons)
{
    Kurulum k;
    k.p.answerMessage(sys::vbOK);
    // OK does not repeat the step in these two modes; the caller learns of the failure from the
    // false result.
    EXPECT_FALSE(KorunanAdim("A", HataSonrasi::Birak, [] { basarisiz(70); }));
    k.p.answerMessage(sys::vbOK);
    EXPECT_FALSE(KorunanAdim("A", HataSonrasi::Devam, [] { basarisiz(70); }));
    k.p.answerMessage(sys::vbCancel);
    EXPECT_THROW(KorunanAdim("A", HataSonrasi::Devam, [] { basarisiz(70); }), IslemIptal);
    // An abandon from inside passes through without a second box.
    const int once = k.p.count();
    // No answer is queued here, as IslemIptal must pass through even in the retry mode.
    EXPECT_THROW(KorunanAdim("A", HataSonrasi::TekrarDene, [] { throw IslemIptal("B", 1, "x"); }), IslemIptal);
    EXPECT_EQ(k.p.count(), once);
}

TEST(KomutCalistir, AbandonEndsTheCommandQuietly)
{
    Kurulum k;
    bool sonrasi = false;
    k.p.answerMessage(sys::vbCancel);
    EXPECT_FALSE(KomutCalistir("Komut", [&] {
        // Cancel makes this throw IslemIptal, so the line after it is skipped and KomutCalistir
        // returns false.
        KorunanAdim("Adim", HataSonrasi::TekrarDene, [] { basarisiz(61); });
        sonrasi = true;
    }));
    EXPECT_FALSE(sonrasi);
    EXPECT_EQ(k.p.count(), 1);
    // An untrapped failure shows the box once and ends the command.
    k.p.answerMessage(sys::vbOK);
    EXPECT_FALSE(KomutCalistir("Komut", [] { basarisiz(61); }));
    // One box from the abandoned command and one from this failure: the command level adds a box
    // only where none was shown.
    EXPECT_EQ(k.p.count(), 2);
    EXPECT_TRUE(KomutCalistir("Komut", [] {}));
}

TEST(KomutCalistir, DatabaseFailuresReachTheBoxInTurkishNamingTableAndField)
{
    Kurulum k;
    testsupport::ScratchDir dir;
    db::Database d = db::Database::create(dir.file(QStringLiteral("KONAKLIK.MDB")));
    d.execute(QStringLiteral("CREATE TABLE ODA (ODA_Bina_No TEXT(5))"));
    // The first text has 10 characters for a field of 5; the second statement names a table that
    // was not created.
    const struct { const char* sql; qint64 number; const char* names; } cases[] = {
        {"INSERT INTO ODA VALUES ('UZUN METIN')", 3163, "ODA_Bina_No"},
        {"DELETE FROM EtutOgrencileri", 3078, "EtutOgrencileri"},
    };
    for (const auto& c : cases) {
        k.p.answerMessage(sys::vbOK);
        // FailOnError makes the failed statement throw, which is what brings it to the box.
        EXPECT_FALSE(KomutCalistir("OdaKaydet", [&] { d.execute(QString::fromUtf8(c.sql), {}, db::FailOnError); }));
        const QString text = k.p.last().error.description;
        EXPECT_EQ(k.p.last().error.number, c.number);
        EXPECT_TRUE(text.contains(QLatin1String(c.names))) << text.toStdString();
        // Brackets and SQLite's own English words would mean that the raw engine message got
        // through.
        EXPECT_FALSE(text.contains(u'[') || text.contains(QLatin1String("constraint")) || text.contains(QLatin1String("no such")))
            << text.toStdString();
    }
}

TEST(HataYorumlaMetni, TableRows)
{
    // Number 0 means no error and gives no text.
    EXPECT_TRUE(HataYorumlaMetni(0, "0", "").metin.isEmpty());
    const HataYorumu y53 = HataYorumlaMetni(53, "0", "");
    EXPECT_EQ(y53.metin, QStringLiteral("Belirtilen Dizinde Dosya BulunamadıLütfen Dizinin Doğruluğunu Kontrol Ediniz."));
    EXPECT_EQ(y53.baslik, "Konaklik");
    EXPECT_EQ(y53.bipSayisi, 20);
    // The computer's name is taken from after the first 61 characters and keeps its padding blanks
    // in the message.
    const HataYorumu y3260 = HataYorumlaMetni(3260, "0", QString(61, u'x') + "BILGISAYAR1         sonu");
    EXPECT_TRUE(y3260.metin.startsWith(QStringLiteral("Şu Anda Bu Kaydı  BILGISAYAR1         ")));
    EXPECT_EQ(y3260.baslik, QStringLiteral("Genel Sistem Hatası"));
    EXPECT_EQ(y3260.bipSayisi, 100);
    EXPECT_TRUE(HataYorumlaMetni(3024, "0", "").calismaAlaniniKapat);
    // A number without a text of its own falls back to a general message built from the number,
    // the line and the description.
    const HataYorumu diger = HataYorumlaMetni(999, "12", "aciklama");
    EXPECT_EQ(diger.metin, QStringLiteral("Programda Hata Oluştu\rHata Kodu: 999\rHata Satırı 12\rHata Açıklaması: aciklama"));
    EXPECT_EQ(diger.baslik, "Nerko");
    EXPECT_EQ(diger.bipSayisi, 50);
}
