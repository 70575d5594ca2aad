/*
 * Runs the two absence screens against the test site: one fetches daily absences and excuses from
 * the page into the local database, the other sends stored days back. The site is given a JSON
 * data set, a screen is opened through its menu entry, classes and dates are chosen in its
 * widgets, and then the grid, the messages, the OgrenciDevam rows and the site's saved state are
 * compared. The class and student rows are inserted once and shared by the tests, so a test that
 * needs its own absence rows has to clear the table first. Messages are counted before the last
 * one is read.
 */
#include "eregister/app/Menuler.h"
#include "eregister/screens/devamsizlikaktar/DevamsizlikAktarEkrani.h"
#include "eregister/screens/devamsizlikal/DevamsizlikAlEkrani.h"
#include "platform/ini/IniFile.h"
#include "tests/eregister/web/AktarimFixture.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <QTableWidget>

using namespace eregister;

namespace {

// The keys of the daily data and of the state the site saves are built from this text with its
// blank, while the send grid and the log keys carry the class without it.
const QString kSube = QStringLiteral("5. Sınıf / A Şubesi ");   // the page's option, with its blank

// Every student built here belongs to kSube, so a test that ticks another class can get no rows
// from them. The excuses default to none.
QJsonObject ogrenci(const char* tc, const char* no, const QString& ad, const QString& soyad, QJsonArray ozurler = {},
                    bool ozurSayfasi = false)
{
    return {{"tc", tc}, {"no", no}, {"ad", ad}, {"soyad", soyad}, {"sube", kSube}, {"ozurler", ozurler},
            {"ozurSayfasi", ozurSayfasi}};
}

// The daily flags are keyed by class, a bar and the date as dd/MM/yyyy, then by T.C. number. Each
// letter is one ticked box, so "TG" on 7 December gives two rows for ALİ. An excuse counts
// calendar days from its first day: AYŞE's three from Saturday 5 December end on Monday the 7th,
// and ALİ's three from the 8th end on the 10th. CAN is listed by the site but has no row in the
// local database.
QJsonObject siteVerisi()
{
    return {{"subeler", QJsonArray{kSube, "7. Sınıf-İmam Hatip / C Şubesi"}},
            {"ogrenciler",
             QJsonArray{ogrenci("10000000146", "12", "ALİ", "KAYA",
                                QJsonArray{QJsonObject{{"ilk", "08/12/2026"}, {"tur", "RAPORLU/SEVK"}, {"gun", 3}}}),
                        ogrenci("10000000210", "7", "AYŞE", "O'NEIL",
                                QJsonArray{QJsonObject{{"ilk", "05/12/2026"}, {"tur", "İZİNLİ"}, {"gun", 3}}}, true),
                        ogrenci("10000000374", "30", "CAN", "EREN")}},
            {"devam", QJsonObject{{kSube + "|07/12/2026", QJsonObject{{"10000000146", "TG"}}},
                                  {kSube + "|08/12/2026", QJsonObject{{"10000000210", "Y"}}},
                                  {kSube + "|09/12/2026", QJsonObject{{"10000000210", "N"}}}}},
            // The excused page first shows another student's number for this one.
            {"yanlisTC", QJsonArray{"10000000146"}}};
}

}  // namespace

// Adds the classes and students that both directions of the transfer need, and the helpers that
// set the inputs the two screens share by name.
class DevamsizlikAktarimTesti : public AktarimTesti {
protected:
    // Runs once for the suite, so what one test stores is still there for the next. The base opens
    // the window first. Without a window there is nothing to fill, and the rows are left out.
    static void SetUpTestSuite()
    {
        AktarimTesti::SetUpTestSuite();
        if (!pencere_) return;
        db::Database vt = ogrenciVt();
        // 5-A and I7-C have a counterpart in the site's list. 5A differs from 5-A by the hyphen
        // alone and has none, which makes it the class that must not be matched.
        for (const char* kod : {"5-A", "5A", "I7-C"})
            vt.execute("INSERT INTO Siniflar (S_Sinifkod, S_Seviye) VALUES (?, 'I5')", {QString::fromLatin1(kod)});
        // Puts every student into 5-A. The values are bound as parameters, so the apostrophe in
        // O'NEIL needs no escaping.
        const auto ekle = [&](qint64 no, const QString& ad, const QString& soyad, const char* tc) {
            vt.execute("INSERT INTO OgrenciMAin (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, Ogr_MernisNo) VALUES "
                       "(?, ?, ?, '5-A', ?)",
                       {no, ad, soyad, QString::fromLatin1(tc)});
        };
        ekle(12, QStringLiteral("ALİ"), QStringLiteral("KAYA"), "10000000146");
        ekle(7, QStringLiteral("AYŞE"), QStringLiteral("O'NEIL"), "10000000210");
        // BERK is known to the local database but not to the site, so he can be stored and listed
        // but never sent.
        ekle(15, QStringLiteral("BERK"), QStringLiteral("TAN"), "10000000482");
    }
    // Sets the start before the end. Both screens name their date fields alike, so one helper
    // serves both; findChild gives null for another name and the call would crash.
    static void tarihler(QWidget* ekran, QDate bas, QDate bit)
    {
        ekran->findChild<QDateEdit*>(QStringLiteral("Txt_Devamsizlik_Bas"))->setDate(bas);
        ekran->findChild<QDateEdit*>(QStringLiteral("Txt_Devamsizlik_Bit"))->setDate(bit);
    }
    // Ticks the rows whose code is exactly the given one and unticks the others, so earlier ticks
    // do not carry over. The tick box is in column 0; the code is in column 1 on the fetch screen
    // and column 2 on the send screen.
    static void sinifSec(QWidget* ekran, const char* izgara, const QString& kod, int kodSutunu)
    {
        auto* t = ekran->findChild<QTableWidget*>(QLatin1String(izgara));
        for (int r = 0; r < t->rowCount(); ++r)
            t->item(r, 0)->setCheckState(t->item(r, kodSutunu)->text() == kod ? Qt::Checked : Qt::Unchecked);
    }
};

TEST_F(DevamsizlikAktarimTesti, FetchDailyAndExcusedAbsencesThenSave)
{
    site_->aktarimVerisi(siteVerisi());
    auto* ekran = ekranAc<DevamsizlikAlEkrani>(menu::DevamsizlikAl);
    ASSERT_NE(ekran, nullptr) << uyarilar_.join(u'\n').toStdString();
    EXPECT_EQ(tabloMetni(ekran->findChild<QTableWidget*>(QStringLiteral("vaSpreadSiniflar")), 1),
              (QStringList{"5-A", "5A", "I7-C"}));
    sinifSec(ekran, "vaSpreadSiniflar", QStringLiteral("5-A"), 1);
    // The range cuts the excuses: of AYŞE's 5 to 7 December only the 7th is left, and of ALİ's 8
    // to 10 December the 8th and 9th.
    tarihler(ekran, QDate(2026, 12, 7), QDate(2026, 12, 9));
    ekran->findChild<QCheckBox*>(QStringLiteral("Check_ozurlu"))->setChecked(true);
    ekran->findChild<QPushButton*>(QStringLiteral("CmdAktar"))->click();
    ASSERT_EQ(mesajlar_.count(), 1);
    EXPECT_EQ(mesajlar_.last().text, QStringLiteral("Aktarım işleminiz tamamlanmıştır.\r\nLütfen kaydetmeyi unutmayınız."));
    // Daily kinds in the page's box order, then the excuses clipped to the
    // range (ALİ's page first shows another number: loaded again); the
    // student the search does not find gets nothing.
    EXPECT_EQ(tabloMetni(ekran->findChild<QTableWidget*>(QStringLiteral("vaSpreadDevamsizlik"))),
              (QStringList{"5-A|12|10000000146|ALİ|KAYA|07.12.2026|TAM GÜN",
                           "5-A|12|10000000146|ALİ|KAYA|07.12.2026|GEÇ",
                           "5-A|7|10000000210|AYŞE|O'NEIL|08.12.2026|YARIM GÜN",
                           "5-A|7|10000000210|AYŞE|O'NEIL|09.12.2026|NÖBETÇİ",
                           "5-A|7|10000000210|AYŞE|O'NEIL|07.12.2026|İZİNLİ",
                           "5-A|12|10000000146|ALİ|KAYA|08.12.2026|RAPORLU/SEVK",
                           "5-A|12|10000000146|ALİ|KAYA|09.12.2026|RAPORLU/SEVK"}));
    goruntu(ekran, "devamsizlik_al");

    // Emptied so that the count after the save covers the save alone.
    mesajlar_.clear();
    ekran->findChild<QPushButton*>(QStringLiteral("kaydetCmd"))->click();
    ASSERT_EQ(mesajlar_.count(), 1);
    EXPECT_EQ(mesajlar_.last().text, QStringLiteral("Devamsızlık bilgileri başarıyla kaydedildi."));
    db::Database vt = ogrenciVt();
    // Reads the morning string of one student, which holds one letter per day at a fixed position.
    const auto sabah = [&](qint64 no) {
        return vt.scalar("SELECT D_Sabah FROM OgrenciDevam WHERE D_Ogr_Numarasi = ?", {no}).asString();
    };
    // Positions 100 to 102 are 7 to 9 December. A day holds one letter, so of ALİ's two rows for
    // the 7th the later one, GEÇ, stays as G. For AYŞE the excuse gives İ on the 7th, the half day
    // Y on the 8th and NÖBETÇİ F on the 9th.
    EXPECT_EQ(sabah(12), gunDizisi({{100, u'G'}, {101, u'R'}, {102, u'R'}}));
    EXPECT_EQ(sabah(7), gunDizisi({{100, u'İ'}, {101, u'Y'}, {102, u'F'}}));
    // Only students with a fetched row get a record; BERK, also in 5-A, gets none.
    EXPECT_EQ(vt.scalar("SELECT COUNT(*) FROM OgrenciDevam").asInt(), 2);
    ekran->close();
}

TEST_F(DevamsizlikAktarimTesti, AClassThePageDoesNotOfferIsNamedAndGivesNoSuccessText)
{
    site_->aktarimVerisi(siteVerisi());
    auto* ekran = ekranAc<DevamsizlikAlEkrani>(menu::DevamsizlikAl);
    ASSERT_NE(ekran, nullptr);
    sinifSec(ekran, "vaSpreadSiniflar", QStringLiteral("5A"), 1);
    tarihler(ekran, QDate(2026, 12, 7), QDate(2026, 12, 7));
    // Called directly instead of through the button; the class and the dates are still read from
    // the widgets.
    ekran->DevamsizliklariAl();
    // Exactly two messages, both naming the class, also shows that the completion text did not
    // appear.
    ASSERT_EQ(mesajlar_.count(), 2);
    EXPECT_EQ(mesajlar_.records().at(0).text, QStringLiteral("Sınıf Adı - Eokul da Bulunamadı!\r\n5A"));
    EXPECT_EQ(mesajlar_.records().at(1).text, QStringLiteral("5A: sınıf e-Okul'un şube listesinde bulunamadı."));
    EXPECT_TRUE(ekran->satirlar().isEmpty());
    ekran->close();
}

TEST_F(DevamsizlikAktarimTesti, SendTicksTheBoxesSavesReadsBackAndLogs)
{
    QJsonObject veri = siteVerisi();
    veri.remove("devam");   // the page's boxes start clear
    site_->aktarimVerisi(veri);
    db::Database vt = ogrenciVt();
    // The fetch test may have saved rows for the same students into this shared table. Left in
    // place, they would add lines to the grid compared below.
    vt.execute("DELETE FROM OgrenciDevam");
    // ALİ has D on the morning of 7 December with no afternoon, and d in both halves of the 8th.
    vt.execute("INSERT INTO OgrenciDevam (D_Ogr_Numarasi, D_OGR_ADI, D_OGR_SOYADI, D_Sabah, D_Ogle) VALUES (?, ?, ?, ?, ?)",
               {12, QStringLiteral("ALİ"), QStringLiteral("KAYA"), gunDizisi({{100, u'D'}, {101, u'd'}}),
                gunDizisi({{101, u'd'}})});
    // AYŞE's D at position 103 is 10 December, one day past the range, and must not show up in the
    // grid.
    vt.execute("INSERT INTO OgrenciDevam (D_Ogr_Numarasi, D_OGR_ADI, D_OGR_SOYADI, D_Sabah, D_Ogle) VALUES (?, ?, ?, ?, ?)",
               {7, QStringLiteral("AYŞE"), QStringLiteral("O'NEIL"), gunDizisi({{100, u'G'}, {102, u'R'}, {103, u'D'}}),
                gunDizisi({{100, u'Y'}})});
    // The afternoon column is left out here, and the grid shows an empty cell for it.
    vt.execute("INSERT INTO OgrenciDevam (D_Ogr_Numarasi, D_OGR_ADI, D_OGR_SOYADI, D_Sabah) VALUES (?, ?, ?, ?)",
               {15, QStringLiteral("BERK"), QStringLiteral("TAN"), gunDizisi({{100, u'D'}})});

    auto* ekran = ekranAc<DevamsizlikAktarEkrani>(menu::DevamsizlikAktar);
    ASSERT_NE(ekran, nullptr) << uyarilar_.join(u'\n').toStdString();
    auto* siniflar = ekran->findChild<QTableWidget*>(QStringLiteral("spDevamSinif"));
    // Column 1 holds the page's class text found for each local code. 5A finds none, so its cell
    // stays empty while the row is still listed.
    EXPECT_EQ(tabloMetni(siniflar, 1), (QStringList{"5. Sınıf / A Şubesi|5-A", "|5A", "7. Sınıf-İmam Hatip / C Şubesi|I7-C"}));
    sinifSec(ekran, "spDevamSinif", QStringLiteral("5-A"), 2);
    tarihler(ekran, QDate(2026, 12, 9), QDate(2026, 12, 9));
    // The call before put both ends on the 9th; moving the start back alone leaves 7 to 9
    // December.
    ekran->findChild<QDateEdit*>(QStringLiteral("Txt_Devamsizlik_Bas"))->setDate(QDate(2026, 12, 7));
    ekran->findChild<QPushButton*>(QStringLiteral("CmdAktar"))->click();
    EXPECT_EQ(mesajlar_.count(), 0) << mesajlar_.last().text.toStdString();
    auto* ogrenciler = ekran->findChild<QTableWidget*>(QStringLiteral("spDevamOgrenci"));
    // One line per student and day, ordered by date. The first cell says whether the page lists
    // the student, then come the morning and afternoon letters. A day without a letter gives no
    // line.
    EXPECT_EQ(tabloMetni(ogrenciler, 1),
              (QStringList{"1|07.12.2026|10000000146|12|ALİ KAYA|D||ALİ|KAYA|5. Sınıf / A Şubesi",
                           "1|07.12.2026|10000000210|7|AYŞE O'NEIL|G|Y|AYŞE|O'NEIL|5. Sınıf / A Şubesi",
                           "0|07.12.2026|10000000482|15|BERK TAN|D||BERK|TAN|5. Sınıf / A Şubesi",
                           "1|08.12.2026|10000000146|12|ALİ KAYA|d|d|ALİ|KAYA|5. Sınıf / A Şubesi",
                           "1|09.12.2026|10000000210|7|AYŞE O'NEIL|R||AYŞE|O'NEIL|5. Sınıf / A Şubesi"}));
    // The student the page does not list is locked and unticked.
    EXPECT_EQ(ogrenciler->item(2, 0)->checkState(), Qt::Unchecked);
    EXPECT_FALSE(ogrenciler->item(2, 0)->flags() & Qt::ItemIsUserCheckable);
    goruntu(ekran, "devamsizlik_aktar");

    ekran->findChild<QPushButton*>(QStringLiteral("kaydetCmd"))->click();
    ASSERT_EQ(mesajlar_.count(), 1);
    EXPECT_EQ(mesajlar_.last().text, QStringLiteral("Aktarım işlemi tamamlanmıştır"));
    // The stored letters become the page's boxes: D alone and d in both halves are sent as T, and
    // G in the morning with Y in the afternoon as YG. R ticks no box, so AYŞE's 9 December is
    // saved with an empty flag.
    const QJsonObject durum = site_->kaydedilenDevam();
    EXPECT_EQ(durum.value(kSube + "|07/12/2026").toObject(),
              (QJsonObject{{"10000000146", "T"}, {"10000000210", "YG"}}));
    EXPECT_EQ(durum.value(kSube + "|08/12/2026").toObject(), (QJsonObject{{"10000000146", "T"}}));
    EXPECT_EQ(durum.value(kSube + "|09/12/2026").toObject(), (QJsonObject{{"10000000210", ""}}));
    // One entry for each day that was sent; 10 December is not among them.
    EXPECT_EQ(durum.size(), 3);

    // Each log key is the date, the class without its blank and the T.C. number, joined by " - ".
    ini::IniFile gunluk(klasor_->path() + QStringLiteral("/okul765432/DVMAKTAR.ini"));
    const QString on = QStringLiteral(" - 5. Sınıf / A Şubesi - ");
    EXPECT_EQ(gunluk.value(u"DEVMASIZLIKLAR", QString("07.12.2026" + on + "10000000146")), QStringLiteral("Aktarıldı"));
    EXPECT_EQ(gunluk.value(u"DEVMASIZLIKLAR", QString("07.12.2026" + on + "10000000482")), QStringLiteral("Aktarılmadı"));
    EXPECT_EQ(gunluk.value(u"DEVMASIZLIKLAR", QString("09.12.2026" + on + "10000000210")), QStringLiteral("Aktarıldı"));
    // All five grid lines are logged, including the one for BERK that was not sent.
    EXPECT_EQ(gunluk.keys(u"DEVMASIZLIKLAR").size(), 5);
    ekran->close();
}
