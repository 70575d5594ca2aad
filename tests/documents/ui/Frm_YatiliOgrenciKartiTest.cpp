// The identity and leave card screen: every student of the archive mode's
// file with the opening day (also past midnight), the "+"/"-" button and
// row clicks, the chosen side's layout, the photo of the listed file's
// folder.

#include "tests/platform/report/Golden.h"
#include "documents/ui/Frm_YatiliOgrenciKarti.h"

#include "documents/KayitFormu.h"
#include "documents/YatiliOgrenciKarti.h"
#include "documents/YatiliOgrenciKartiRaporu.h"
#include "platform/grid/Grid.h"
#include "platform/grid/GridView.h"
#include "platform/report/Exporters.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/documents/BelgeFixture.h"
#include "tests/documents/YilAyariYaz.h"
#include "tests/students/OgrenciUretici.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace documentstest {
namespace {

using namespace documents;

class KartEkranTest : public BelgeFixture {
protected:
    static void tikla(grid::Grid& g, int r)
    {
        grid::ClickEvent e;
        e.row = r;
        e.col = 2;
        emit g.clicked(&e);
    }
    sys::FakeClock saat_{QDateTime(QDate(2026, 12, 14), QTime(23, 59))};
    sys::ScopedClock saatKullan_{sys::setClock, saat_};
    sys::ScriptedPrompter p_;
    sys::ScopedPrompter use_{sys::setPrompter, p_};
};

TEST_F(KartEkranTest, ArsivKipindeArsivListelenirTarihAcilisGunu)
{
    ogrenciEkle(yil_, {1, "Yılda", "Kalan", "10-A", "", "", ""});
    ogrenciEkle(arsiv_, {7, "Arşivde", "Olan", "12-B", "", "", ""});
    ogrenciEkle(arsiv_, {8, "Ayrılan", "İkinci", "12-C", "", "", ""});
    arsivModu(true);
    Frm_YatiliOgrenciKarti f;
    grid::Grid& g = f.izgara();
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.text(1, kart::Adi), "Arşivde");
    EXPECT_EQ(g.text(2, kart::Tarih), "14.12.2026");
    EXPECT_EQ(f.Command3->text(), "+");

    // Past midnight the card still carries the opening day.
    saat_.setToday(QDate(2026, 12, 15));
    f.Command3_Click();
    EXPECT_EQ(f.Command3->text(), "-");
    tikla(g, 1);
    EXPECT_EQ(g.text(1, kart::Tik), "0");
    EXPECT_EQ(g.text(2, kart::Tik), "1");
    tikla(g, 0);  // the header: nothing
    auto on = f.Yazdir();
    ASSERT_NE(dynamic_cast<YatiliOgrenciKartiRaporu*>(on.get()), nullptr);
    on->run();
    ASSERT_EQ(on->pages().count(), 1);
    EXPECT_TRUE(rpt::dump(on->pages()).contains("14.12.2026"));
    EXPECT_TRUE(rpt::dump(on->pages()).contains("Ayrılan İkinci"));
    f.Option2->setChecked(true);
    auto arka = f.Yazdir();
    EXPECT_NE(dynamic_cast<YatiliOgrenciKartiArkaRaporu*>(arka.get()), nullptr);
    f.Command3_Click();
    EXPECT_EQ(g.text(2, kart::Tik), "0");
    EXPECT_EQ(f.Command3->text(), "+");
    EXPECT_EQ(p_.count(), 0);

    // A new opening in normal mode lists the year file.
    arsivModu(false);
    Frm_YatiliOgrenciKarti n;
    ASSERT_EQ(n.izgara().maxRows(), 1);
    EXPECT_EQ(n.izgara().text(1, kart::Adi), "Yılda");
}

// A year of generated students with photos: the screen and both sides
// saved for looking at when KONAKLIK_DOCUMENTS_SHOTS names a folder.
TEST_F(KartEkranTest, UretilmisYilGoruntu)
{
    studenttest::ReferanslariUret(yil_);
    studenttest::UretimSecenekleri s;
    s.sayi = 6;
    s.fotografGenislik = 96;
    s.fotografYukseklik = 120;
    s.devamsizlik = 0;
    s.zimmet = 0;
    QString hata;
    ASSERT_EQ(studenttest::OgrencileriUret(yil_, s, &hata).size(), 6) << qPrintable(hata);
    for (qint64 no = 1; no <= 6; ++no)
        yil_.execute("UPDATE OgrenciGenel SET Ogr_MernisNo = ? WHERE Ogr_Konaklik_No = ?",
                     {QStringLiteral("1234567890%1").arg(no), no}, db::FailOnError);
    yil_.execute("UPDATE OgrenciGenel SET "
                 "Ogr_Nufus_Baba_Adi = 'Mehmet', Ogr_Nufus_Dogum_Yeri = 'Sivas', "
                 "Ogr_Adres = 'Kızılırmak Mah. Atatürk Cad. No: 12/4', Ogr_Semt = 'Yenişehir', Ogr_il = 'Sivas', "
                 "Ogr_Telefon = '0532 123 45 67'", {}, db::FailOnError);
    YilAyariYaz([](settings::YilAyarlari& a) {
        a.Sb_Sehir = QStringLiteral("SİVAS");
        a.Sb_OkulIsim = QStringLiteral("Sivas Anadolu Lisesi Pansiyonu");
        a.Sb_OkulMuduru = QStringLiteral("Hüseyin Çelik");
    });
    Frm_YatiliOgrenciKarti f;
    ASSERT_EQ(f.izgara().maxRows(), 6);
    f.Command3_Click();
    tikla(f.izgara(), 6);
    auto on = f.Yazdir();
    on->run();
    EXPECT_EQ(on->pages().count(), 3);
    f.Option2->setChecked(true);
    auto arka = f.Yazdir();
    arka->run();
    EXPECT_EQ(arka->pages().count(), 3);
    const QString klasor = qEnvironmentVariable("KONAKLIK_DOCUMENTS_SHOTS");
    if (!klasor.isEmpty()) {
        f.show();
        EXPECT_TRUE(f.grab().save(klasor + "/Frm_YatiliOgrenciKarti.png"));
        EXPECT_TRUE(goldens::pdf(on->pages(), klasor + "/Ar_YatiliOgrenciKimlikveIzinKarti.pdf").isEmpty());
        EXPECT_TRUE(goldens::pdf(arka->pages(), klasor + "/Ar_YatiliOgrenciKimlikveIzinKartiArka.pdf").isEmpty());
    }
}

}  // namespace
}  // namespace documentstest

namespace documentstest {
namespace {

// Space ticks the row under the caret (the tick column is locked: the
// screen ticks on a click), and printing with nothing ticked says so and
// makes no layout.
TEST_F(KartEkranTest, BosIsaretleYazdirmaUyarirBoslukSatiriIsaretler)
{
    ogrenciEkle(yil_, {1, "Birinci", "Öğrenci", "10-A", "", "", ""});
    ogrenciEkle(yil_, {2, "İkinci", "Öğrenci", "10-A", "", "", ""});
    Frm_YatiliOgrenciKarti f;
    grid::Grid& g = f.izgara();
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(f.Yazdir(), nullptr);
    ASSERT_EQ(p_.count(), 1);
    EXPECT_EQ(p_.last().text, kSeciliOgrenciYok);
    EXPECT_EQ(p_.last().title, "Dikkat");

    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.vaSpread1->setFocus();
    g.setActiveCell(2, kart::Adi);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(g.text(2, kart::Tik), "1");
    EXPECT_EQ(g.text(1, kart::Tik), "0");
    auto on = f.Yazdir();
    ASSERT_NE(on, nullptr);
    on->run();
    EXPECT_TRUE(rpt::dump(on->pages()).contains("İkinci"));
    EXPECT_FALSE(rpt::dump(on->pages()).contains("Birinci"));
    EXPECT_EQ(p_.count(), 1);
}

}  // namespace
}  // namespace documentstest
