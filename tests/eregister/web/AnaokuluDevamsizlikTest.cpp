// The absence fetch and send in pre-school mode: the pre-school attendance,
// student search and excused-absence pages, the pre-school page header with
// the T.C. number, and the pre-school wording of the class options
// ("Anasınıfı", "Anaokulu 5 Yaş") both ways.

#include "eregister/app/Menuler.h"
#include "eregister/screens/devamsizlikaktar/DevamsizlikAktarEkrani.h"
#include "eregister/screens/devamsizlikal/DevamsizlikAlEkrani.h"
#include "tests/eregister/web/AktarimFixture.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <QTableWidget>

using namespace eregister;

namespace {

// The trailing blank is part of the name: the site's flags are keyed by "section|date" with the
// blank in place, and the saved result is compared with the same key. The send screen lists the
// names without it.
const QString kAnasinifiA = QStringLiteral("Anasınıfı / A Şubesi ");        // the page's options, with their blank
const QString kAnaokulu5B = QStringLiteral("Anaokulu 5 Yaş / B Şubesi ");

// ozurSayfasi follows from the excuse list: true for EMRE, who has one entry, false for ELİF and
// İPEK, who are built with the empty default.
QJsonObject anaokuluOgrencisi(const char* tc, const char* no, const QString& ad, const QString& soyad,
                              const QString& sube, const QJsonArray& ozurler = {})
{
    return {{"tc", tc}, {"no", no}, {"ad", ad}, {"soyad", soyad}, {"sube", sube}, {"ozurler", ozurler},
            {"ozurSayfasi", !ozurler.isEmpty()}};
}

// With gunluk false the sections, students and excuses stay the same and only "devam" is left out,
// so the attendance page starts without flags and whatever is saved later must come from the tool.
QJsonObject anaokuluSiteVerisi(bool gunluk)
{
    QJsonObject v{
        {"subeler", QJsonArray{kAnasinifiA, kAnaokulu5B}},
        {"ogrenciler",
         QJsonArray{anaokuluOgrencisi("10000000500", "21", QStringLiteral("ELİF"), QStringLiteral("ÇELİK"), kAnasinifiA),
                    anaokuluOgrencisi("10000000518", "22", QStringLiteral("EMRE"), QStringLiteral("ŞAHİN"), kAnasinifiA,
                                      QJsonArray{QJsonObject{{"ilk", "09/12/2026"}, {"tur", "RAPORLU/SEVK"}, {"gun", 4}}}),
                    anaokuluOgrencisi("10000000526", "31", QStringLiteral("İPEK"), QStringLiteral("GÜNEŞ"), kAnaokulu5B)}},
        // İPEK's excused page first shows another number in its pre-school header.
        {"yanlisTC", QJsonArray{"10000000526"}}};
    // One flag per student, each on a day of its own (7, 8 and 9 December), so a mix-up of days,
    // sections or students shows in the results.
    if (gunluk)
        v.insert("devam", QJsonObject{{kAnasinifiA + "|07/12/2026", QJsonObject{{"10000000500", "T"}}},
                                      {kAnasinifiA + "|08/12/2026", QJsonObject{{"10000000518", "Y"}}},
                                      {kAnaokulu5B + "|09/12/2026", QJsonObject{{"10000000526", "T"}}}});
    return v;
}

// Works for the fetch and the send screen alike, as both name their date fields the same. The
// range takes in the three flagged days but ends on the first day of EMRE's 4-day report.
void anaokuluTarihleri(QWidget* ekran)
{
    ekran->findChild<QDateEdit*>(QStringLiteral("Txt_Devamsizlik_Bas"))->setDate(QDate(2026, 12, 7));
    ekran->findChild<QDateEdit*>(QStringLiteral("Txt_Devamsizlik_Bit"))->setDate(QDate(2026, 12, 9));
}

// Needs an item in column 0 of each row, which holds the tick box.
void anaokuluHepsiniTikle(QWidget* ekran, const char* izgara)
{
    auto* t = ekran->findChild<QTableWidget*>(QLatin1String(izgara));
    for (int r = 0; r < t->rowCount(); ++r) t->item(r, 0)->setCheckState(Qt::Checked);
}

}  // namespace

// GoogleTest calls the suite functions of the derived class in place of the base's, so both call
// AktarimTesti's explicitly.
class AnaokuluDevamsizlikTesti : public AktarimTesti {
protected:
    static void SetUpTestSuite()
    {
        // Must come before the base set-up, which copies the flag into the window's options when
        // it makes the window.
        anaokulu_ = true;
        AktarimTesti::SetUpTestSuite();
        // The base makes no window when the site could not start; the tests then skip in SetUp and
        // need no data.
        if (!pencere_) return;
        db::Database vt = ogrenciVt();
        vt.execute("INSERT INTO Siniflar (S_Sinifkod, S_Seviye) VALUES ('AS-A', 'AS')");
        vt.execute("INSERT INTO Siniflar (S_Sinifkod, S_Seviye) VALUES ('A5-B', 'A5')");
        // Number, name and T.C. number must agree with anaokuluSiteVerisi, as the expected rows
        // join what both sides know of a student.
        const auto ekle = [&](qint64 no, const QString& ad, const QString& soyad, const char* sinif, const char* tc) {
            vt.execute("INSERT INTO OgrenciMAin (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, Ogr_MernisNo) VALUES "
                       "(?, ?, ?, ?, ?)",
                       {no, ad, soyad, QString::fromLatin1(sinif), QString::fromLatin1(tc)});
        };
        ekle(21, QStringLiteral("ELİF"), QStringLiteral("ÇELİK"), "AS-A", "10000000500");
        ekle(22, QStringLiteral("EMRE"), QStringLiteral("ŞAHİN"), "AS-A", "10000000518");
        ekle(31, QStringLiteral("İPEK"), QStringLiteral("GÜNEŞ"), "A5-B", "10000000526");
    }
    static void TearDownTestSuite()
    {
        AktarimTesti::TearDownTestSuite();
        // The flag is a static of the shared base, so a later suite in the same run would
        // otherwise get a pre-school window.
        anaokulu_ = false;
    }
};

// A round trip: site flags are fetched into the table, saved to the year database, then sent to a
// reset site, whose stored flags are compared with the first ones.
TEST_F(AnaokuluDevamsizlikTesti, FetchedFromThePreSchoolPagesThenSentBack)
{
    site_->aktarimVerisi(anaokuluSiteVerisi(true));
    auto* al = ekranAc<DevamsizlikAlEkrani>(menu::DevamsizlikAl);
    ASSERT_NE(al, nullptr) << uyarilar_.join(u'\n').toStdString();
    // Compared from column 1 on, past the tick boxes. A5-B comes first although AS-A was inserted
    // first.
    EXPECT_EQ(tabloMetni(al->findChild<QTableWidget*>(QStringLiteral("vaSpreadSiniflar")), 1),
              (QStringList{"A5-B", "AS-A"}));
    anaokuluHepsiniTikle(al, "vaSpreadSiniflar");
    anaokuluTarihleri(al);
    al->findChild<QCheckBox*>(QStringLiteral("Check_ozurlu"))->setChecked(true);
    al->findChild<QPushButton*>(QStringLiteral("CmdAktar"))->click();
    // The click returns only when the transfer is done. A count of one also shows that the wrong
    // number on İPEK's page raised no message of its own.
    ASSERT_EQ(mesajlar_.count(), 1);
    EXPECT_EQ(mesajlar_.last().text, QStringLiteral("Aktarım işleminiz tamamlanmıştır.\r\nLütfen kaydetmeyi unutmayınız."));
    // EMRE's report from 9 Dec is clipped to the range's last day.
    EXPECT_EQ(tabloMetni(al->findChild<QTableWidget*>(QStringLiteral("vaSpreadDevamsizlik"))),
              (QStringList{"A5-B|31|10000000526|İPEK|GÜNEŞ|09.12.2026|TAM GÜN",
                           "AS-A|21|10000000500|ELİF|ÇELİK|07.12.2026|TAM GÜN",
                           "AS-A|22|10000000518|EMRE|ŞAHİN|08.12.2026|YARIM GÜN",
                           "AS-A|22|10000000518|EMRE|ŞAHİN|09.12.2026|RAPORLU/SEVK"}));
    goruntu(al, "anaokulu_devamsizlik_al");
    mesajlar_.clear();
    al->findChild<QPushButton*>(QStringLiteral("kaydetCmd"))->click();
    ASSERT_EQ(mesajlar_.count(), 1);
    EXPECT_EQ(mesajlar_.last().text, QStringLiteral("Devamsızlık bilgileri başarıyla kaydedildi."));
    al->close();
    {
        db::Database vt = ogrenciVt();
        const auto sabah = [&](qint64 no) {
            return vt.scalar("SELECT D_Sabah FROM OgrenciDevam WHERE D_Ogr_Numarasi = ?", {no}).asString();
        };
        // 7, 8 and 9 December are slots 100, 101 and 102, which fits 31 slots a month from
        // September: 3 x 31 + 7 = 100. A full day "T" is stored as D, a half day "Y" as Y, the
        // report as R.
        EXPECT_EQ(sabah(21), gunDizisi({{100, u'D'}}));
        EXPECT_EQ(sabah(22), gunDizisi({{101, u'Y'}, {102, u'R'}}));
        EXPECT_EQ(sabah(31), gunDizisi({{102, u'D'}}));
    }

    // Sent back into an empty pre-school attendance page.
    site_->aktarimVerisi(anaokuluSiteVerisi(false));
    mesajlar_.clear();
    auto* aktar = ekranAc<DevamsizlikAktarEkrani>(menu::DevamsizlikAktar);
    ASSERT_NE(aktar, nullptr) << uyarilar_.join(u'\n').toStdString();
    // Each site option is paired with its class code, the reverse of the wording change made by
    // the fetch.
    EXPECT_EQ(tabloMetni(aktar->findChild<QTableWidget*>(QStringLiteral("spDevamSinif")), 1),
              (QStringList{"Anaokulu 5 Yaş / B Şubesi|A5-B", "Anasınıfı / A Şubesi|AS-A"}));
    anaokuluHepsiniTikle(aktar, "spDevamSinif");
    anaokuluTarihleri(aktar);
    aktar->findChild<QPushButton*>(QStringLiteral("CmdAktar"))->click();
    // Filling the page is silent; the closing message comes only after kaydetCmd. last() is
    // evaluated only if the check fails, so there is a message to read.
    EXPECT_EQ(mesajlar_.count(), 0) << mesajlar_.last().text.toStdString();
    goruntu(aktar, "anaokulu_devamsizlik_aktar");
    aktar->findChild<QPushButton*>(QStringLiteral("kaydetCmd"))->click();
    ASSERT_EQ(mesajlar_.count(), 1);
    EXPECT_EQ(mesajlar_.last().text, QStringLiteral("Aktarım işlemi tamamlanmıştır"));
    aktar->close();
    // D goes back as "T" and Y as "Y", but EMRE's R on 9 December is stored as an empty flag, the
    // one difference from the flags first served. Days without an absence code have no entry.
    EXPECT_EQ(site_->kaydedilenDevam(),
              (QJsonObject{{kAnasinifiA + "|07/12/2026", QJsonObject{{"10000000500", "T"}}},
                           {kAnasinifiA + "|08/12/2026", QJsonObject{{"10000000518", "Y"}}},
                           {kAnasinifiA + "|09/12/2026", QJsonObject{{"10000000518", ""}}},
                           {kAnaokulu5B + "|09/12/2026", QJsonObject{{"10000000526", "T"}}}}));

    // Only the pre-school pages were driven.
    for (const testsupport::RecordedRequest& r : site_->istekler())
        EXPECT_FALSE(r.path.startsWith("/IlkOgretim/")) << r.path.toStdString();
    // The loop above would also pass if no page had been asked for, so these checks demand that
    // the pre-school pages were really requested.
    const auto istendi = [&](const char* yol) {
        for (const testsupport::RecordedRequest& r : site_->istekler())
            if (r.path == yol) return true;
        return false;
    };
    EXPECT_TRUE(istendi("/OkulOncesi/OKL/AOK08001.aspx"));
    EXPECT_TRUE(istendi("/OkulOncesi/OGR/AOG01001.aspx"));
    EXPECT_TRUE(istendi("/OkulOncesi/OGR/AOG02013.aspx"));
}
