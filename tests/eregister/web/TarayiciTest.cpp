#include "tests/eregister/web/TarayiciFixture.h"

#include "tests/support/Bekleme.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>

using eregister::SayfaBekleme;


TEST_F(TarayiciTesti, OpensThePageWithoutTheCacheOverTrustedHttps)
{
    const QString adres = site_->adres(QStringLiteral("/elemanlar.html"));
    EXPECT_EQ(tarayici_->WebConn(adres), adres);
    EXPECT_TRUE(tarayici_->ConnOk);
    EXPECT_EQ(elemanlar_->ElemanDegeri(QStringLiteral("txtAd"), 1), QStringLiteral("ilk"));
    bool bulundu = false;
    for (const auto& r : site_->istekler()) {
        if (r.path != "/elemanlar.html") continue;
        bulundu = true;
        EXPECT_EQ(r.header("Cache-Control"), "no-cache");
        EXPECT_EQ(r.header("Pragma"), "no-cache");
    }
    EXPECT_TRUE(bulundu);
}

TEST_F(TarayiciTesti, RefusesACertificateNobodyTrusts)
{
    // A browser of its own: the suite's has accepted the site's certificate.
    QWidget pencere;
    eregister::Tarayici kendi(&pencere);
    kendi.setSureSiniri(testsupport::kBaskaSurecBeklemesiMs);
    EXPECT_EQ(kendi.WebConn(site_->adres(QStringLiteral("/hedef.html"))), QString());
    EXPECT_EQ(kendi.sonBekleme(), SayfaBekleme::Sonuc::Bitti);
}

// A secure site whose certificate the system does not trust (a school's
// filter that re-signs secure sites, a wrong clock) is refused, and the
// clerk reads in Turkish what was refused and what to check, never the
// engine's English error page; the page is no page of the site.
TEST_F(TarayiciTesti, ARefusedCertificateIsToldInTurkish)
{
    QWidget pencere;
    eregister::Tarayici kendi(&pencere);
    kendi.setSureSiniri(testsupport::kBaskaSurecBeklemesiMs);
    // Each page telling of a refusal is a load that succeeds: the browser
    // hands it over by its signal, however long a busy machine takes.
    QSignalSpy yuklemeler(kendi.gorunum(), &QWebEngineView::loadFinished);
    const auto reddSayfasi = [&](int kacinci) {
        const auto geldi = [&] {
            int n = 0;
            for (const QList<QVariant>& y : std::as_const(yuklemeler)) n += y.value(0).toBool() ? 1 : 0;
            return n >= kacinci;
        };
        return geldi() || QTest::qWaitFor(geldi, testsupport::kBaskaSurecBeklemesiMs);
    };
    const QString adres = site_->adres(QStringLiteral("/hedef.html"));
    EXPECT_EQ(kendi.WebConn(adres), QString());
    EXPECT_EQ(kendi.sonBekleme(), SayfaBekleme::Sonuc::Bitti);
    ASSERT_TRUE(reddSayfasi(1));
    const QString metin = kendi.betik(QStringLiteral("document.body ? document.body.innerText : ''")).toString();
    EXPECT_TRUE(metin.contains(QStringLiteral("Güvenli bağlantı kurulamadı"))) << qPrintable(metin);
    EXPECT_TRUE(metin.contains(QStringLiteral("127.0.0.1 adresine bağlantı reddedildi: sunucunun güvenlik "
                                              "sertifikası doğrulanamadı")))
        << qPrintable(metin);
    EXPECT_TRUE(metin.contains(QStringLiteral("tarih ve saati"))) << qPrintable(metin);
    EXPECT_TRUE(metin.contains(QStringLiteral("web filtresi"))) << qPrintable(metin);
    EXPECT_FALSE(metin.contains(QStringLiteral("ERR_CERT"))) << qPrintable(metin);
    EXPECT_NE(kendi.adres(), adres);
    // The waits that follow see the browser as the refusal left it: each
    // ends at the refusal, not at its time limit.
    EXPECT_FALSE(kendi.yenile());
    EXPECT_EQ(kendi.sonBekleme(), SayfaBekleme::Sonuc::Bitti);
    ASSERT_TRUE(reddSayfasi(2));
    EXPECT_EQ(kendi.WebConn(adres), QString());
    EXPECT_EQ(kendi.sonBekleme(), SayfaBekleme::Sonuc::Bitti);
}

TEST_F(TarayiciTesti, AClickWaitsForTheNavigationItStarts)
{
    ac(QStringLiteral("/elemanlar.html"));
    site_->gecikme(QStringLiteral("/yavas.html"), 600);   // longer than the quiet period
    EXPECT_TRUE(elemanlar_->ElemanIslem(QStringLiteral("lnkYavas"), {}, eregister::mod::Tikla));
    site_->gecikme(QStringLiteral("/yavas.html"), 0);
    EXPECT_EQ(tarayici_->adres(), site_->adres(QStringLiteral("/yavas.html")));
    EXPECT_EQ(elemanlar_->ElemanDegeri(QStringLiteral("sonuc"), 9), QStringLiteral("/yavas.html"));
    EXPECT_FALSE(tarayici_->ConnOk);
}

TEST_F(TarayiciTesti, AClickThatLoadsNothingEndsAfterTheQuietPeriod)
{
    ac(QStringLiteral("/elemanlar.html"));
    QElapsedTimer t;
    t.start();
    EXPECT_TRUE(elemanlar_->ElemanIslem(QStringLiteral("btnListele"), {}, eregister::mod::Tikla));
    // Long before the time limit, however busy the machine.
    EXPECT_LT(t.elapsed(), tarayici_->sureSiniri() / 2);
    EXPECT_EQ(tarayici_->adres(), site_->adres(QStringLiteral("/elemanlar.html")));
    EXPECT_EQ(elemanlar_->ElemanDegeri(QStringLiteral("spnListe"), 9), QStringLiteral("listelendi"));
}

TEST_F(TarayiciTesti, AWaitEndsAtItsTimeLimitAndOnCancel)
{
    // The page would come only after the longest wait a test allows: a wait
    // that ends long before it ended by its limit or its cancel, however
    // busy the machine.
    const int sayfaGecikmesi = testsupport::kBaskaSurecBeklemesiMs;
    site_->gecikme(QStringLiteral("/yavas.html"), sayfaGecikmesi);
    tarayici_->setSureSiniri(700);
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(ac(QStringLiteral("/yavas.html")), QString());
    EXPECT_EQ(tarayici_->sonBekleme(), SayfaBekleme::Sonuc::SureDoldu);
    EXPECT_LT(t.elapsed(), sayfaGecikmesi / 2);

    tarayici_->setSureSiniri(testsupport::kBaskaSurecBeklemesiMs * 2);
    t.restart();
    QTimer::singleShot(300, tarayici_, [this] { tarayici_->iptal(); });
    EXPECT_EQ(ac(QStringLiteral("/yavas.html")), QString());
    EXPECT_EQ(tarayici_->sonBekleme(), SayfaBekleme::Sonuc::Iptal);
    EXPECT_LT(t.elapsed(), sayfaGecikmesi / 2);
    site_->gecikme(QStringLiteral("/yavas.html"), 0);
}

TEST_F(TarayiciTesti, ShowsNoWindowOfItsOwn)
{
    ac(QStringLiteral("/elemanlar.html"));
    // A dialog is answered and its text kept.
    tarayici_->betik(QStringLiteral("alert('Kayıt bulunamadı'); confirm('Emin misiniz?')"), true);
    EXPECT_EQ(tarayici_->diyalogMesajlari(), (QStringList{"Kayıt bulunamadı", "Emin misiniz?"}));
    // A link to a new window opens in this page.
    EXPECT_TRUE(elemanlar_->ElemanIslem(QStringLiteral("lnkYeniPencere"), {}, eregister::mod::Tikla));
    EXPECT_TRUE(tarayici_->SayfaBekle());
    EXPECT_EQ(tarayici_->adres(), site_->adres(QStringLiteral("/hedef.html")));
}
