/*
 * Tests the absence letter screen, which gathers the site's warning lists, one per band, into one
 * row per student and stores them in DevamsizlikUyarilari. The notices are given to the test site
 * as JSON, fetched by the screen, checked in its grid, then saved and read back through a separate
 * connection. Saving replaces the row of a student already stored and leaves other students alone.
 * A fetch without bands and a total that is no number must each end in their own message instead
 * of the success text.
 */
#include "eregister/app/Menuler.h"
#include "eregister/screens/devamsizlikmektubu/DevamsizlikMektubuEkrani.h"
#include "tests/eregister/web/AktarimFixture.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <QTableWidget>

using namespace eregister;

namespace {

// Builds one line of a warning list; bant says which band's list shows it. The number and the
// total are texts, so that "abc", "10,5" and "yok" can be given as a page might show them.
QJsonObject uyari(int bant, const QString& tc, const QString& no, const QString& ad, const QString& toplam)
{
    return {{"bant", bant}, {"sube", "9. Sınıf / A Şubesi"}, {"no", no}, {"tc", tc}, {"adsoyad", ad}, {"toplam", toplam}};
}

}  // namespace

class DevamsizlikMektubuTesti : public AktarimTesti {};

TEST_F(DevamsizlikMektubuTesti, GathersTheBandsPerStudentAndStoresThem)
{
    // ALİ is in bands 1 and 3 with different totals, AYŞE has a student number that is no number,
    // and CAN's total uses a decimal comma. Four notices therefore make three rows.
    site_->aktarimVerisi({{"uyarilar",
                           QJsonArray{uyari(1, "10000000146", "12", "ALİ KAYA", "5"),
                                      uyari(1, "10000000210", "abc", "AYŞE O'NEIL", "6"),
                                      uyari(3, "10000000146", "12", "ALİ KAYA", "12.5"),
                                      uyari(2, "10000000374", "7", "CAN EREN", "10,5")}}});
    auto* ekran = ekranAc<DevamsizlikMektubuEkrani>(menu::DevamsizlikMektup);
    ASSERT_NE(ekran, nullptr) << uyarilar_.join(u'\n').toStdString();
    EXPECT_EQ(ekran->windowTitle(), QStringLiteral("eOkul Lise Devamsızlık Mektubu Al"));
    ekran->findChild<QPushButton*>(QStringLiteral("CmdAktar"))->click();
    ASSERT_EQ(mesajlar_.count(), 1);
    EXPECT_EQ(mesajlar_.last().text, QStringLiteral("Aktarım işlemi tamamlandı. Lütfen kaydetmeyi unutmayınız."));
    EXPECT_EQ(mesajlar_.last().title, QStringLiteral("UYARI"));

    auto* izgara = ekran->findChild<QTableWidget*>(QStringLiteral("vaSpread"));
    ASSERT_EQ(izgara->rowCount(), 3);
    // Joins the cells of one row; a cell without an item reads as an empty text, so unset band
    // marks compare as "".
    const auto satir = [&](int r) {
        QStringList l;
        for (int c = 0; c < izgara->columnCount(); ++c) l << (izgara->item(r, c) ? izgara->item(r, c)->text() : QString());
        return l;
    };
    // One row per T.C.; the texts of the last band that lists the student.
    EXPECT_EQ(satir(0), (QStringList{"9. Sınıf / A Şubesi", "12", "10000000146", "ALİ KAYA", "12.5", "1", "", "1", ""}));
    // The grid keeps the number as the page gave it; it is turned into a number only when saved.
    EXPECT_EQ(satir(1), (QStringList{"9. Sınıf / A Şubesi", "abc", "10000000210", "AYŞE O'NEIL", "6", "1", "", "", ""}));
    EXPECT_EQ(satir(2), (QStringList{"9. Sınıf / A Şubesi", "7", "10000000374", "CAN EREN", "10,5", "", "1", "", ""}));
    goruntu(ekran, "devamsizlik_mektubu");

    // A row stored before with bands 1 and 2 and another column of its own.
    auto tel = TelnotuAc(klasor_->path(), QStringLiteral("1"), QStringLiteral("2026-2027"), true);
    ASSERT_TRUE(tel);
    // CAN is stored with bands 1 and 2, but the fetched lists have him in band 2 alone, so the
    // save has to clear band 1 and replace the total.
    tel->execute("INSERT INTO DevamsizlikUyarilari (TCKimlikNo, OgrenciNo, ToplamDevamsizlik, Uyari1Gonderildi, "
                 "Uyari2Gonderildi, Uyari3Gonderildi, Uyari4Gonderildi) VALUES ('10000000374', 7, 3, True, True, False, False)");
    // This student is in none of the fetched lists, and his row must come through the save
    // unchanged.
    tel->execute("INSERT INTO DevamsizlikUyarilari (TCKimlikNo, OgrenciNo, ToplamDevamsizlik, Uyari1Gonderildi, "
                 "Uyari2Gonderildi, Uyari3Gonderildi, Uyari4Gonderildi) VALUES ('55555555555', 1, 2, True, False, False, False)");

    mesajlar_.clear();
    // Saving twice shows that the second save finds the rows of the first by T.C. number and adds
    // no duplicates.
    for (int kez = 0; kez < 2; ++kez) ekran->findChild<QPushButton*>(QStringLiteral("kaydetCmd"))->click();
    ASSERT_EQ(mesajlar_.count(), 2);
    EXPECT_EQ(mesajlar_.last().text, QStringLiteral("Devamsızlık Mektubu bilgileri başarıyla kaydedildi."));
    db::Recordset r = tel->query("SELECT * FROM DevamsizlikUyarilari ORDER BY TCKimlikNo");
    QStringList kayitlar;
    for (; !r.eof(); r.moveNext()) {
        QString u;
        // Turns the four band columns into a string of digits, so bands 1 and 3 read as 1010.
        for (int k = 1; k <= 4; ++k) u += r[QStringLiteral("Uyari%1Gonderildi").arg(k)].value().asBool() ? u'1' : u'0';
        kayitlar << QStringLiteral("%1 %2 %3 %4")
                        .arg(r["TCKimlikNo"].asString())
                        .arg(r["OgrenciNo"].value().asDouble())
                        .arg(r["ToplamDevamsizlik"].value().asDouble())
                        .arg(u);
    }
    // "10,5" is stored as 10.5 and the student number "abc" as 0. CAN's bands went from 1100 to
    // 0100, and the row that was not fetched is as it was.
    EXPECT_EQ(kayitlar, (QStringList{"10000000146 12 12.5 1010", "10000000210 0 6 1000", "10000000374 7 10.5 0100",
                                     "55555555555 1 2 1000"}));
    ekran->close();
}

TEST_F(DevamsizlikMektubuTesti, ATotalThatIsNoNumberStoresNothingAndNamesTheStudent)
{
    // The first row is valid and the second is not, so a save that wrote row by row until the
    // error would leave the first behind.
    site_->aktarimVerisi({{"uyarilar", QJsonArray{uyari(1, "20000000001", "3", "DENİZ AK", "5"),
                                                  uyari(2, "20000000002", "4", "EDA SU", "yok")}}});
    auto* ekran = ekranAc<DevamsizlikMektubuEkrani>(menu::DevamsizlikMektup);
    ASSERT_NE(ekran, nullptr);
    ekran->UyariListeleriniAl();
    // Drops the message of the fetch, so the count below is that of the save.
    mesajlar_.clear();
    ekran->Kaydet();
    ASSERT_EQ(mesajlar_.count(), 1);
    EXPECT_EQ(mesajlar_.last().text,
              QStringLiteral("\"Toplam Devam\" sayı değil: yok (EDA SU). Hiçbir satır kaydedilmedi."));
    auto tel = TelnotuAc(klasor_->path(), QStringLiteral("1"), QStringLiteral("2026-2027"), true);
    // The T.C. numbers of this test alone begin with 2, so rows stored by the other tests do not
    // disturb the count.
    EXPECT_EQ(tel->scalar("SELECT COUNT(*) FROM DevamsizlikUyarilari WHERE TCKimlikNo LIKE '2%'").asInt(), 0);
    ekran->close();
}

TEST_F(DevamsizlikMektubuTesti, APageWithoutBandsGivesNoSuccessText)
{
    // The page answers, but with no band on it, which differs from bands that list nobody.
    site_->aktarimVerisi({{"bantSayisi", 0}});
    auto* ekran = ekranAc<DevamsizlikMektubuEkrani>(menu::DevamsizlikMektup);
    ASSERT_NE(ekran, nullptr);
    ekran->UyariListeleriniAl();
    // A single message means that no completion text followed the error.
    ASSERT_EQ(mesajlar_.count(), 1);
    EXPECT_EQ(mesajlar_.last().text, QStringLiteral("Devamsızlık uyarı dilimleri sayfada bulunamadı."));
    EXPECT_TRUE(ekran->satirlar().isEmpty());
    ekran->close();
}
