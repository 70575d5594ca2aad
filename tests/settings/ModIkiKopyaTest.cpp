// Two copies of the program on one settings file: copy A shows a year's
// settings and leaves the attendance-mode switch without converting (its
// mode unchanged is stored); copy B (a separate process) stored its change
// of the year's row in between. B's mode and fields stay, a row B deleted
// is not made again, and one B added while A showed none is not written over.

#include "settings/SabitBilgiler.h"

#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "tests/support/BaskaKopya.h"
#include "tests/support/OturumKapsami.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace settings;

namespace {

TEST(ModIkiKopya, TheUnchangedModeNeverGoesOverTheOtherCopys)
{
    testsupport::ScratchDir kok;
    testsupport::OturumKapsami oturum(kok.path(), QStringLiteral("2026-2027"));
    db::Database sabit = core::SabitVeritabaniAc();

    struct Durum {
        const char* ad;
        bool satirVar;          // A loaded a row of the year (mode "Sabah , Öğlen ayrı")
        const char* arkadan;    // B's statement (%1: the year)
        bool kaydedildi;
        const char* sonra;      // mode|institution afterwards, "-" for no row
        const char* mesajda;
    };
    const Durum durumlar[] = {
        {"same field", true, "UPDATE SabitBilgiler SET Tamgunmu=-1 WHERE Sb_Yil='%1'", true, "True|Kurum", ""},
        {"other field", true, "UPDATE SabitBilgiler SET Sb_OkulIsim='Arkadan' WHERE Sb_Yil='%1'", true,
         "False|Arkadan", ""},
        {"deleted", true, "DELETE FROM SabitBilgiler WHERE Sb_Yil='%1'", false, "-", "silinmiş"},
        {"added", false, "INSERT INTO SabitBilgiler (Sb_Yil, Sb_OkulIsim, Tamgunmu) VALUES ('%1', 'Arkadan', -1)",
         false, "True|Arkadan", "başka bir yerden kaydedilmiş"},
    };
    int n = 0;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString yil = QStringLiteral("20%1-20%2").arg(30 + n).arg(31 + n);
        ++n;
        if (d.satirVar)
            sabit.execute(QStringLiteral("INSERT INTO SabitBilgiler (Sb_Yil, Sb_OkulIsim, Tamgunmu) VALUES (?, 'Kurum', 0)"),
                          {yil}, db::FailOnError);
        SabitBilgilerDeposu depo(sabit);
        core::YuklenenDegerler yuklenen = SabitBilgilerDeposu::yuklenenYil();
        const std::optional<YilAyarlari> a = depo.oku(yil, &yuklenen);
        ASSERT_EQ(a.has_value(), d.satirVar);
        ASSERT_TRUE(testsupport::BaskaKopyaYazar(sabit.path(), QString::fromUtf8(d.arkadan).arg(yil)));

        int soruldu = 0;
        const SabitBilgilerDeposu::KayitSonucu s =
            depo.modKaydet(yil, a ? a->Tamgunmu : false, &yuklenen, [&](const QList<core::DegisenAlan>&) {
                ++soruldu;
                return true;
            });
        EXPECT_EQ(soruldu, 0);      // the clerk did not change the mode
        EXPECT_EQ(s.kaydedildi, d.kaydedildi);
        if (*d.mesajda) {
            EXPECT_TRUE(s.metin.contains(QString::fromUtf8(d.mesajda))) << qPrintable(s.metin);
        } else {
            EXPECT_EQ(s.metin, QString());
        }
        db::Recordset r = sabit.query(QStringLiteral("SELECT Tamgunmu, Sb_OkulIsim FROM SabitBilgiler WHERE Sb_Yil=?"),
                                      {yil});
        const QString sonra = r.eof() ? QStringLiteral("-")
                                      : QStringLiteral("%1|%2").arg(r.fields(0).asBool() ? "True" : "False",
                                                                    r.fields(1).asString());
        EXPECT_EQ(sonra, QString::fromUtf8(d.sonra));
    }
}

// A year without a row gets one holding the year and the mode, as before.
TEST(ModIkiKopya, ANewYearGetsItsRow)
{
    testsupport::ScratchDir kok;
    testsupport::OturumKapsami oturum(kok.path(), QStringLiteral("2026-2027"));
    db::Database sabit = core::SabitVeritabaniAc();
    SabitBilgilerDeposu depo(sabit);
    core::YuklenenDegerler yuklenen = SabitBilgilerDeposu::yuklenenYil();
    ASSERT_FALSE(depo.oku(QStringLiteral("2040-2041"), &yuklenen));
    EXPECT_TRUE(depo.modKaydet(QStringLiteral("2040-2041"), true, &yuklenen).kaydedildi);
    EXPECT_TRUE(depo.oku(QStringLiteral("2040-2041"))->Tamgunmu);
}

// After the attendance conversion stored the year's mode, the screen takes
// that mode as loaded, only from the row it loaded: when another copy
// deleted the year's row, or deleted it and made it again, the clerk's next
// save of the year never lands on the other copy's row.
TEST(ModIkiKopya, TheConvertedModeIsTakenOnlyFromTheRowTheScreenLoaded)
{
    testsupport::ScratchDir kok;
    testsupport::OturumKapsami oturum(kok.path(), QStringLiteral("2026-2027"));
    db::Database sabit = core::SabitVeritabaniAc();

    struct Durum {
        const char* ad;
        const char* arkadan;    // what happened to the row while the conversion ran (%1: the year)
        bool kaydedildi;        // the clerk's later save of the institution name
        const char* sonra;      // mode|institution afterwards, "-" for no row
    };
    const Durum durumlar[] = {
        {"converted", "UPDATE SabitBilgiler SET Tamgunmu=-1 WHERE Sb_Yil='%1'", true, "True|Yeni Kurum"},
        {"deleted", "DELETE FROM SabitBilgiler WHERE Sb_Yil='%1'", false, "-"},
        {"made again",
         "DELETE FROM SabitBilgiler WHERE Sb_Yil='%1'; "
         "INSERT INTO SabitBilgiler (Sb_Yil, Sb_OkulIsim, Tamgunmu) VALUES ('%1', 'Arkadan', -1)",
         false, "True|Arkadan"},
    };
    int n = 0;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString yil = QStringLiteral("20%1-20%2").arg(50 + n).arg(51 + n);
        ++n;
        sabit.execute(QStringLiteral("INSERT INTO SabitBilgiler (Sb_Yil, Sb_OkulIsim, Tamgunmu) VALUES (?, 'Kurum', 0)"),
                      {yil}, db::FailOnError);
        SabitBilgilerDeposu depo(sabit);
        core::YuklenenDegerler yuklenen = SabitBilgilerDeposu::yuklenenYil();
        core::YuklenenDegerler etutler = SabitBilgilerDeposu::yuklenenEtutler();
        std::optional<YilAyarlari> a = depo.oku(yil, &yuklenen);
        ASSERT_TRUE(a);
        depo.etutSaatleri(yil, &etutler);
        ASSERT_TRUE(testsupport::BaskaKopyaYazar(sabit.path(), QString::fromUtf8(d.arkadan).arg(yil)));
        depo.modDonusumunuHatirla(yil, yuklenen);

        a->Tamgunmu = true;     // the screen shows the converted mode
        a->Sb_OkulIsim = QStringLiteral("Yeni Kurum");
        QList<EtutSaati> e;
        int soruldu = 0;
        const SabitBilgilerDeposu::KayitSonucu s =
            depo.kaydet(*a, e, &yuklenen, &etutler, [&](const QList<core::DegisenAlan>&) {
                ++soruldu;
                return true;
            });
        EXPECT_EQ(soruldu, 0);
        EXPECT_EQ(s.kaydedildi, d.kaydedildi) << qPrintable(s.metin);
        db::Recordset r = sabit.query(QStringLiteral("SELECT Tamgunmu, Sb_OkulIsim FROM SabitBilgiler WHERE Sb_Yil=?"),
                                      {yil});
        const QString sonra = r.eof() ? QStringLiteral("-")
                                      : QStringLiteral("%1|%2").arg(r.fields(0).asBool() ? "True" : "False",
                                                                    r.fields(1).asString());
        EXPECT_EQ(sonra, QString::fromUtf8(d.sonra));
    }
}

}  // namespace
