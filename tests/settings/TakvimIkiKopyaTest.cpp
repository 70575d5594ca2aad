// Two copies of the program on one calendar: copy A shows it, copy B (a
// separate process) stores its days, copy A stores its own. The calendar is
// one row of two day strings; each copy's save writes only its own days.

#include "settings/Takvim.h"

#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "tests/support/BaskaKopya.h"
#include "tests/support/OturumKapsami.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <optional>

using namespace settings;

namespace {

// The slot of a day in the strings: month row (1 September .. 12 August) and day.
constexpr int Yer(int satir, int gun) { return (satir - 1) * 31 + gun - 1; }

QString GunKoy(QString tatil, int yer, QChar kod)
{
    tatil[yer] = kod;
    return tatil;
}

TEST(TakvimIkiKopya, EachCopysDaysSurvive)
{
    testsupport::ScratchDir kok;
    testsupport::OturumKapsami oturum(kok.path(), QStringLiteral("2026-2027"));
    db::Database yil = core::YilVeritabaniAc();
    TakvimTablosuHazirla(yil);
    TakvimIzgarasi bos;
    bos.TakvimOlustur(QStringLiteral("2026-2027"));
    const QString gun = bos.gunDizisi();
    const QString ilk = bos.tatilDizisi();
    const int ekim29 = Yer(2, 29);
    const int ocak1 = Yer(5, 1);

    struct Durum {
        const char* ad;
        bool satirVar;          // a row was stored when A showed the calendar
        int bGunu;              // the day B marks (-1: B deletes the row)
        int cevap;              // -1: no question, 0 "Hayır", 1 "Evet"
        core::KayitSonucu::Tur tur;
        QChar ekim29Sonra;      // stored afterwards (0: no row)
        QChar ocak1Sonra;
    };
    const Durum durumlar[] = {
        {"other day", true, ocak1, -1, core::KayitSonucu::Kaydedildi, u'T', u'S'},
        {"same day, Hayır", true, ekim29, 0, core::KayitSonucu::Degismedi, u'S', u'0'},
        {"same day, Evet", true, ekim29, 1, core::KayitSonucu::Kaydedildi, u'T', u'0'},
        {"deleted", true, -1, -1, core::KayitSonucu::Gitmis, QChar(), QChar()},
        {"added by the other copy", false, ocak1, -1, core::KayitSonucu::Kaydedildi, u'T', u'S'},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        yil.execute(QStringLiteral("DELETE FROM Sb_Takvim"));
        if (d.satirVar)
            yil.execute(QStringLiteral("INSERT INTO Sb_Takvim (Takvim_Gun, Takvim_Tatil) VALUES (?, ?)"), {gun, ilk});
        std::optional<qint64> satir;
        TakvimOku(yil, &satir);
        ASSERT_EQ(satir.has_value(), d.satirVar);
        TakvimHafizasi h{satir, gun, ilk};

        QString b;
        if (d.bGunu < 0)
            b = QStringLiteral("DELETE FROM Sb_Takvim");
        else if (d.satirVar)
            b = QStringLiteral("UPDATE Sb_Takvim SET Takvim_Tatil='%1'").arg(GunKoy(ilk, d.bGunu, u'S'));
        else
            b = QStringLiteral("INSERT INTO Sb_Takvim (Takvim_Gun, Takvim_Tatil) VALUES ('%1', '%2')")
                    .arg(gun, GunKoy(ilk, d.bGunu, u'S'));
        ASSERT_TRUE(testsupport::BaskaKopyaYazar(yil.path(), b));

        int soruldu = 0;
        QString mesaj;
        const core::KayitSonucu s = TakvimKaydet(yil, gun, GunKoy(ilk, ekim29, u'T'), h,
                                                 [&](const QList<core::DegisenAlan>& a) {
                                                     ++soruldu;
                                                     EXPECT_FALSE(yil.inTransaction());
                                                     EXPECT_EQ(a.size(), 1);
                                                     EXPECT_EQ(a.value(0).ad, QStringLiteral("29 Ekim"));
                                                     EXPECT_EQ(a.value(0).kayitli, QStringLiteral("S"));
                                                     return d.cevap == 1;
                                                 },
                                                 &mesaj);
        EXPECT_EQ(s.tur, d.tur);
        EXPECT_EQ(soruldu, d.cevap < 0 ? 0 : 1);
        EXPECT_EQ(yil.scalar(QStringLiteral("SELECT COUNT(*) FROM Sb_Takvim")).asInt(), d.ekim29Sonra.isNull() ? 0 : 1);
        if (d.ekim29Sonra.isNull()) {
            EXPECT_TRUE(mesaj.contains(QStringLiteral("silinmiş"))) << mesaj.toStdString();
            continue;
        }
        const QString sonra = *TakvimOku(yil);
        EXPECT_EQ(sonra.at(ekim29), d.ekim29Sonra);
        EXPECT_EQ(sonra.at(ocak1), d.ocak1Sonra);
        EXPECT_EQ(yil.scalar(QStringLiteral("SELECT Takvim_Gun FROM Sb_Takvim")).asString(), gun);
        EXPECT_EQ(h.tatil, sonra);
    }
}

}  // namespace
