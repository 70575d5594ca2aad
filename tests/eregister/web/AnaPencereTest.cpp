#include "eregister/app/AnaPencere.h"
#include "eregister/app/Menuler.h"
#include "eregister/data/OkulVeriKlasoru.h"
#include "eregister/web/EokulOturumu.h"
#include "eregister/web/Tarayici.h"
#include "platform/forms/AccessKeys.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Placement.h"
#include "tests/eregister/site/TestSitesi.h"
#include "tests/support/SessizSunucu.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

using namespace eregister;

namespace {

// The suite's site, made and stopped while the application still runs.
testsupport::TestSitesi* siteNesnesi = nullptr;

testsupport::TestSitesi& site()
{
    return *siteNesnesi;
}

GirisBilgileri dogru()
{
    return {QString::fromLatin1(testsupport::TestSitesi::kKullanici),
            QString::fromUtf8(testsupport::TestSitesi::kSifre), QString::fromLatin1(testsupport::TestSitesi::kKod)};
}

}  // namespace

class AnaPencereTesti : public ::testing::Test {
protected:
    static void SetUpTestSuite() { siteNesnesi = new testsupport::TestSitesi; }
    static void TearDownTestSuite()
    {
        delete siteNesnesi;
        siteNesnesi = nullptr;
    }
    void kur(bool anaokulu)
    {
        if (!site().hazir()) GTEST_SKIP() << "openssl yok";
        site().oturumuKapat();
        AnaPencere::Secenekler s;
        s.aracKlasoru = dir_.path();
        s.ayarlar.site = site().site();
        s.anaokulu = anaokulu;
        s.sabitListesi = site().sabitListesi();
        s.guvenilenSertifika = site().parmakIzi();
        pencere_ = std::make_unique<AnaPencere>(s);
        pencere_->girisSor = [this](const QString&) -> std::optional<GirisBilgileri> {
            ++sorulan_;
            if (!siradakiYanitlar_.isEmpty()) return siradakiYanitlar_.takeFirst();
            return girisYaniti_;
        };
        pencere_->uyari = [this](const QString& m) { uyarilar_ << m; };
        pencere_->bilgi = [this](const QString& m) { uyarilar_ << m; };
        pencere_->show();
        pencere_->ilkEtkinlestirme();
    }

    testsupport::ScratchDir dir_;
    std::unique_ptr<AnaPencere> pencere_;
    std::optional<GirisBilgileri> girisYaniti_ = dogru();
    QList<std::optional<GirisBilgileri>> siradakiYanitlar_;   // answered first, then girisYaniti_
    int sorulan_ = 0;
    QStringList uyarilar_;
};

TEST_F(AnaPencereTesti, MenuBarCaptionsAndOrder)
{
    kur(false);
    // Each entry, and each entry of the menu, has an access key of its own.
    const auto yalin = [](QList<QAction*> eylemler) {
        QStringList metinler;
        QSet<QChar> tuslar;
        for (QAction* a : eylemler) {
            const QChar h = forms::accessLetter(a->text());
            EXPECT_FALSE(h.isNull()) << qPrintable(a->text());
            EXPECT_FALSE(tuslar.contains(forms::accessKeyOf(h))) << qPrintable(a->text());
            tuslar << forms::accessKeyOf(h);
            metinler << QString(a->text()).remove(a->text().indexOf(u'&'), 1);
        }
        return metinler;
    };
    EXPECT_EQ(yalin(pencere_->menuBar()->actions()),
              (QStringList{"eOkul'a Bağlan", "Sınıfları Al", "Dersleri Al", "Öğrencileri Al", "Notları Al",
                           "Devamsızlıkları Al", "Ders Öğretmenleri Al", "Kapat"}));
    EXPECT_EQ(yalin(pencere_->menuEylemi(menu::Devamsizlik)->menu()->actions()),
              (QStringList{"Devamsızlıkları Al", "Devamsızlıkları Aktar", "Devamsızlık Mektuplarını Al"}));
    EXPECT_EQ(pencere_->windowTitle(), QStringLiteral("Kayitgecir Aktarım Programı (Ver. 2.0.0)"));
    EXPECT_EQ(pencere_->findChild<QLineEdit*>(QStringLiteral("ProgramDiziniTxt"))->text(), dir_.path());
    // The first activation opened the login page, not signed in.
    EXPECT_EQ(pencere_->tarayici()->adres(), site().adres(QStringLiteral("/Giris.aspx")));
    EXPECT_FALSE(pencere_->oturum()->bagli());
    EXPECT_EQ(sorulan_, 0);

    // "Kapat" takes the open transfer screens with the window.
    auto* ekran = new QWidget(pencere_.get(), Qt::Window);
    ekran->show();
    pencere_->menuEylemi(menu::Kapat)->trigger();
    EXPECT_FALSE(pencere_->isVisible());
    EXPECT_FALSE(ekran->isVisible());
}

TEST_F(AnaPencereTesti, APageOpenerSignsInReadsTheInstitutionAndShowsItsScreen)
{
    kur(false);
    QLabel* ekran = nullptr;
    pencere_->ekranKaydet(menu::Siniflar, [&](AnaPencere&) { return ekran = new QLabel(QStringLiteral("sınıflar")); });
    pencere_->MenuSecimi(menu::Siniflar);
    EXPECT_EQ(sorulan_, 1);
    EXPECT_TRUE(uyarilar_.isEmpty()) << uyarilar_.join(u'\n').toStdString();
    ASSERT_NE(ekran, nullptr);
    EXPECT_TRUE(ekran->isVisible());
    ekran->close();
    EXPECT_EQ(pencere_->tarayici()->adres(), site().adres(QStringLiteral("/IlkOgretim/OKL/IOK03001.aspx")));

    // The institution page filled the lists and chose the page's year.
    auto* okul = pencere_->findChild<QComboBox*>(QStringLiteral("OkulCombo"));
    auto* yil = pencere_->findChild<QComboBox*>(QStringLiteral("DersYiliCombo"));
    EXPECT_EQ(okul->currentText(), QStringLiteral("DENEME ORTAOKULU"));
    ASSERT_EQ(yil->count(), 2);
    EXPECT_EQ(yil->currentText(), QStringLiteral("2026-2027 I.Dönem"));
    EXPECT_EQ(yil->currentData().toInt(), 2);
    EXPECT_EQ(pencere_->DersYili(), QStringLiteral("2026-2027"));
    EXPECT_EQ(pencere_->OkulKodu(), QStringLiteral("1"));
    auto vt = StartupAc(dir_.path());
    ASSERT_TRUE(vt);
    db::Recordset r = vt->query("SELECT * FROM sabitbilgiler ORDER BY SB_DERS_YILI");
    ASSERT_EQ(r.recordCount(), 2);
    EXPECT_EQ(r["SB_Somestir"].asString(), "2");
    r.moveNext();
    EXPECT_EQ(r["SB_OKUL_ADI"].asString(), QStringLiteral("DENEME ORTAOKULU"));
    EXPECT_EQ(r["SB_IlAdi"].asString(), QStringLiteral("ANKARA"));
    EXPECT_EQ(r["SB_Somestir"].asString(), "1");

    // Choosing the other year switches the site to it.
    yil->setCurrentIndex(0);
    pencere_->DersYiliSec();
    EXPECT_EQ(pencere_->DersYili(), QStringLiteral("2025-2026"));
    const QList<QByteArray> posts = site().gonderilenler(QStringLiteral("/IlkOgretim/OKL/IOK01001.aspx"));
    ASSERT_FALSE(posts.isEmpty());
    EXPECT_TRUE(posts.last().contains("ddlYil=1")) << posts.last().toStdString();
    EXPECT_TRUE(posts.last().contains("hdnDonem=1")) << posts.last().toStdString();

    if (qEnvironmentVariableIsSet("KONAKLIK_EKRAN_GORUNTUSU"))
        pencere_->grab().save(qEnvironmentVariable("KONAKLIK_EKRAN_GORUNTUSU"));

    // An expired session: the page opener says its page was not reached and
    // the next opener signs in again.
    site().oturumuKapat();
    pencere_->MenuSecimi(menu::Ogrenciler);
    EXPECT_EQ(uyarilar_, QStringList{QStringLiteral("Öğrenci Bilgileri sayfasına bağlanılamadı!")});
    EXPECT_FALSE(pencere_->oturum()->bagli());
}

TEST_F(AnaPencereTesti, CancelAfterAWrongCodeSaysOnceThatTheInstitutionPageWasNotReached)
{
    kur(false);
    GirisBilgileri yanlis = dogru();
    yanlis.girisKodu = QStringLiteral("YANLIS");
    siradakiYanitlar_ << yanlis << std::nullopt;
    pencere_->MenuSecimi(menu::Baglan);
    EXPECT_EQ(sorulan_, 2);
    EXPECT_FALSE(pencere_->oturum()->bagli());
    EXPECT_EQ(uyarilar_, (QStringList{EokulOturumu::BasarisizGirisMesaji(),
                                      QStringLiteral("Kurum Bilgileri sayfasına bağlanılamadı!")}));
    // The lists were rebuilt from a page without them: empty, no year chosen.
    EXPECT_EQ(pencere_->findChild<QComboBox*>(QStringLiteral("OkulCombo"))->count(), 0);
    EXPECT_EQ(pencere_->findChild<QComboBox*>(QStringLiteral("DersYiliCombo"))->count(), 0);
    EXPECT_TRUE(pencere_->DersYili().isEmpty());
}

TEST_F(AnaPencereTesti, PreSchoolHidesItsEntriesAfterASignInAttempt)
{
    girisYaniti_ = std::nullopt;   // cancelled at once: nothing changes
    kur(true);
    pencere_->MenuSecimi(menu::Baglan);
    EXPECT_TRUE(pencere_->menuEylemi(menu::Dersler)->isVisible());

    girisYaniti_ = dogru();
    pencere_->MenuSecimi(menu::Baglan);
    EXPECT_TRUE(pencere_->oturum()->bagli());
    for (int k : {menu::Dersler, menu::Notlar, menu::DevamsizlikMektup})
        EXPECT_FALSE(pencere_->menuEylemi(k)->isVisible()) << k;
    EXPECT_TRUE(pencere_->menuEylemi(menu::DersOgretmenleri)->isVisible());
    // The pre-school institution page was read: the school from its page
    // header, the years from the year list.
    EXPECT_EQ(pencere_->tarayici()->adres(), site().adres(QStringLiteral("/OkulOncesi/OKL/AOK01001.aspx")));
    EXPECT_TRUE(uyarilar_.isEmpty()) << uyarilar_.join(u'\n').toStdString();
    EXPECT_EQ(pencere_->findChild<QComboBox*>(QStringLiteral("OkulCombo"))->currentText(),
              QStringLiteral("DENEME ORTAOKULU"));
    auto* yil = pencere_->findChild<QComboBox*>(QStringLiteral("DersYiliCombo"));
    EXPECT_EQ(yil->count(), 2);
    // The year the site has chosen (an earlier test of the suite may have switched it).
    EXPECT_TRUE(DersYiliGecerli(pencere_->DersYili())) << pencere_->DersYili().toStdString();
    EXPECT_TRUE(yil->currentText().startsWith(pencere_->DersYili()));
}

// A fresh data root sets no page constants: the one warning at start opens
// over the main window, which is on the screen first, as a box of that
// window with Turkish buttons (also under a locale without Turkish).
TEST(AnaPencereBaslangici, TheFirstWarningBelongsToTheShownWindow)
{
    testsupport::ScratchDir dir;
    AnaPencere::Secenekler s;
    s.aracKlasoru = dir.path();
    s.surumDenetimi = false;
    AnaPencere pencere(s);
    struct Gorulen {
        QString metin;
        QWidget* ebeveyn = nullptr;
        bool pencereGorunur = false;
        bool pencereEkranda = false;
        QStringList dugmeler;
    };
    QList<Gorulen> kutular;
    QTimer bakici;
    QObject::connect(&bakici, &QTimer::timeout, [&] {
        auto* kutu = qobject_cast<forms::MessageBox*>(QApplication::activeModalWidget());
        if (!kutu) return;
        kutular << Gorulen{kutu->text(), kutu->parentWidget(), pencere.isVisible(),
                           pencere.windowHandle() && pencere.windowHandle()->isExposed(), kutu->buttonTexts()};
        kutu->done(0);
    });
    bakici.start(5);
    const QLocale onceki;
    QLocale::setDefault(QLocale::c());
    // The first activation starts by itself once the window is on the screen.
    pencere.show();
    QElapsedTimer t;
    t.start();
    while (kutular.isEmpty() && t.elapsed() < 3000) QTest::qWait(10);
    QLocale::setDefault(onceki);
    ASSERT_EQ(kutular.size(), 1);
    EXPECT_EQ(kutular[0].metin, SabitlerAyarlanmamis({}));
    EXPECT_EQ(kutular[0].ebeveyn, &pencere);
    EXPECT_TRUE(kutular[0].pencereGorunur);
    EXPECT_TRUE(kutular[0].pencereEkranda);
    EXPECT_EQ(kutular[0].dugmeler, QStringList{QStringLiteral("Tamam")});
}

// Kayitgecir's window is the one its boxes belong to, yet no screen of the
// program lies under it: its "Kapat", which closes the program, is reached
// by the close key as a screen's "Çıkış" is.
TEST(AnaPencereBaslangici, KapatIsReachedByTheCloseKey)
{
    testsupport::ScratchDir dir;
    AnaPencere::Secenekler s;
    s.aracKlasoru = dir.path();
    s.surumDenetimi = false;
    AnaPencere pencere(s);
    forms::setMainWindow(&pencere);  // as the program sets it
    forms::giveAccessKeys(&pencere);
    const QString kapat = pencere.menuEylemi(menu::Kapat)->text();
    forms::setMainWindow(nullptr);
    EXPECT_EQ(forms::accessKeyOf(forms::accessLetter(kapat)), forms::screenCloseKey()) << qPrintable(kapat);
}

// The constants service never answers: "İptal" ends the wait at once and
// says nothing; "Kapat" ends it as fast and closes the window.
TEST(AnaPencereBaslangici, CancelAndCloseEndTheWaitForTheConstantsAtOnce)
{
    testsupport::SessizSunucu sessiz;
    ASSERT_TRUE(sessiz.hazir());
    for (const bool kapat : {false, true}) {
        SCOPED_TRACE(kapat ? "Kapat" : "İptal");
        testsupport::ScratchDir dir;
        AnaPencere::Secenekler s;
        s.aracKlasoru = dir.path();
        s.surumDenetimi = false;
        s.ayarlar.sabitlerAdresi = sessiz.adres(QStringLiteral("/Services/e-okul/eokulconstant1.asp"));
        s.ayarlar.beklemeSiniriSn = 20;
        AnaPencere pencere(s);
        QStringList uyarilar;
        pencere.uyari = [&](const QString& m) { uyarilar << m; };
        pencere.bilgi = [&](const QString& m) { uyarilar << m; };
        pencere.show();
        QElapsedTimer t;
        t.start();
        qint64 basildi = -1;
        QTimer::singleShot(300, &pencere, [&] {
            EXPECT_TRUE(pencere.bekliyor());
            basildi = t.elapsed();
            if (kapat)
                pencere.menuEylemi(menu::Kapat)->trigger();
            else
                QTest::mouseClick(pencere.findChild<QPushButton*>(QStringLiteral("beklemeIptalCmd")), Qt::LeftButton);
        });
        pencere.ilkEtkinlestirme();
        const qint64 bitti = t.elapsed();
        ASSERT_GE(basildi, 0);
        EXPECT_LT(bitti - basildi, 500);
        EXPECT_FALSE(pencere.bekliyor());
        EXPECT_TRUE(uyarilar.isEmpty()) << uyarilar.join(u'\n').toStdString();
        EXPECT_EQ(pencere.isVisible(), !kapat);
    }
}
