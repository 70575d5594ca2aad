// The maker's two plain-http services as the tool meets them at start: the
// version check against the published version text (a dummy updater in the
// tool folder records how it was started), and the page-constants list the
// main window fetches at its first activation, whole, malformed, empty or
// failing. The start always goes on.

#include "eregister/app/AnaPencere.h"
#include "eregister/app/Menuler.h"
#include "eregister/app/SurumKontrolu.h"
#include "eregister/data/EokulAyarlari.h"
#include "eregister/web/EokulOturumu.h"
#include "eregister/web/Tarayici.h"
#include "platform/http/HttpClient.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/eregister/site/TestSitesi.h"
#include "tests/support/Bekleme.h"
#include "tests/support/SessizSunucu.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

using namespace eregister;

class ServisTesti : public ::testing::Test {
protected:
    static void SetUpTestSuite() { site_ = new testsupport::TestSitesi; }
    static void TearDownTestSuite()
    {
        delete site_;
        site_ = nullptr;
    }
    void SetUp() override
    {
        if (!site_->hazir()) GTEST_SKIP() << "openssl yok";
        site_->sabitServisi(testsupport::TestSitesi::SabitServisi::Normal);
    }

    QString sabitServisi() const { return site_->servis() + QStringLiteral("/Services/e-okul/eokulconstant1.asp"); }

    // A main window whose constants come from the service, as at a real start;
    // with `ayarDosyasi`, the settings as that file holds them.
    std::unique_ptr<AnaPencere> servistenPencere(const QString& ayarDosyasi = {})
    {
        AnaPencere::Secenekler s;
        s.aracKlasoru = dir_.path();
        s.ayarlar.site = site_->site();
        s.ayarlar.sabitlerAdresi = sabitServisi();
        if (!ayarDosyasi.isEmpty()) {
            s.ayarDosyasi = ayarDosyasi;
            s.ayarlar = EokulAyarlariniOku(ayarDosyasi);
        }
        s.guvenilenSertifika = site_->parmakIzi();
        auto p = std::make_unique<AnaPencere>(s);
        // The right answers once; asked again, the user gives up ("İptal").
        p->girisSor = [this, sorulan = 0](const QString&) mutable -> std::optional<GirisBilgileri> {
            ++girisSoruldu_;
            if (sorulan++ > 0) return std::nullopt;
            return GirisBilgileri{QString::fromLatin1(testsupport::TestSitesi::kKullanici),
                                  QString::fromUtf8(testsupport::TestSitesi::kSifre),
                                  QString::fromLatin1(testsupport::TestSitesi::kKod)};
        };
        p->uyari = [this](const QString& m) { uyarilar_ << m; };
        p->bilgi = [this](const QString& m) { uyarilar_ << m; };
        p->tarayici()->setSureSiniri(testsupport::kBaskaSurecBeklemesiMs);
        p->show();
        p->ilkEtkinlestirme();
        return p;
    }

    static inline testsupport::TestSitesi* site_ = nullptr;
    testsupport::ScratchDir dir_;
    QStringList uyarilar_;
    int girisSoruldu_ = 0;
    sys::ScriptedPrompter kutular_;
    sys::ScopedPrompter kutuKapsami_{sys::setPrompter, kutular_};
};

TEST_F(ServisTesti, VersionCheckAgainstThePublishedText)
{
    // The updater stand-in writes the words it was started with beside itself.
    const QString kayit = dir_.file("guncelleyici.txt");
    testsupport::writeBytes(dir_.file("update"), "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/guncelleyici.tmp\"\n"
                                                 "mv \"$(dirname \"$0\")/guncelleyici.tmp\" \"$(dirname \"$0\")/guncelleyici.txt\"\n");
    QFile::setPermissions(dir_.file("update"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EokulAyarlari ayar;
    ayar.guncellemeAdresi = site_->servis();
    http::HttpClient istemci;

    struct Durum {
        const char* ad;
        QByteArray yayimlanan;   // empty: the version file is missing
        GuncellemeSonucu sonuc;
    } durumlar[] = {
        {"newer revision", "2.0.0.1\r\n", GuncellemeSonucu::Baslatildi},
        {"same version", "2.0.0.0", GuncellemeSonucu::YeniSurumYok},
        {"newer third part only", "2.0.9.0", GuncellemeSonucu::YeniSurumYok},
        {"an error page instead of the text", "<html><body>Bakımdayız</body></html>", GuncellemeSonucu::YeniSurumYok},
        {"no version file", "", GuncellemeSonucu::YeniSurumYok},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        QFile::remove(kayit);
        site_->yayimlananSurum(d.yayimlanan);
        sys::ScriptedPrompter p;
        sys::ScopedPrompter kapsam(sys::setPrompter, p);
        p.answerMessage(sys::vbYes);
        EXPECT_EQ(GuncellemeKontrol(istemci, dir_.path(), ayar.surumDosyasiAdresi()), d.sonuc);
        EXPECT_EQ(site_->servisIstekleri().last().path, "/update/Kayitgecir/versiyon.txt");
        if (d.sonuc != GuncellemeSonucu::Baslatildi) {
            // The start goes on without a word and without the updater.
            EXPECT_EQ(p.count(), 0);
            EXPECT_FALSE(QFile::exists(kayit));
            continue;
        }
        ASSERT_EQ(p.count(), 1);
        EXPECT_EQ(p.last().text, QStringLiteral("Kullanmakta olduğunuz programın yeni versiyonu çıkmıştır. Yeni "
                                                "versiyonu yüklemek istiyor musunuz?"));
        const QDeadlineTimer sinir(10000);
        while (!QFile::exists(kayit) && !sinir.hasExpired()) QThread::msleep(20);
        QFile f(kayit);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "the updater was not started";
        EXPECT_EQ(f.readAll(), "NERKO\n21\n");
    }
}

TEST_F(ServisTesti, ConstantsFromTheServiceAlsoWhenMalformed)
{
    using S = testsupport::TestSitesi::SabitServisi;
    for (const S durum : {S::Normal, S::Bozuk}) {
        SCOPED_TRACE(durum == S::Normal ? "whole list" : "malformed items");
        site_->sabitServisi(durum);
        uyarilar_.clear();
        auto pencere = servistenPencere();
        EXPECT_EQ(site_->servisIstekleri().last().path, "/Services/e-okul/eokulconstant1.asp");
        EXPECT_EQ(pencere->tarayici()->adres(), site_->adres(QStringLiteral("/Giris.aspx")));
        // The site's own ids and addresses were followed: signed in, the
        // institution read and the class page reached.
        QLabel* ekran = nullptr;
        pencere->ekranKaydet(menu::Siniflar, [&](AnaPencere&) { return ekran = new QLabel; });
        pencere->MenuSecimi(menu::Siniflar);
        EXPECT_TRUE(uyarilar_.isEmpty()) << uyarilar_.join(u'\n').toStdString();
        ASSERT_NE(ekran, nullptr);
        ekran->close();
        EXPECT_EQ(pencere->DersYili(), QStringLiteral("2026-2027"));
        EXPECT_EQ(pencere->tarayici()->adres(), site_->adres(QStringLiteral("/IlkOgretim/OKL/IOK03001.aspx")));
    }
}

TEST_F(ServisTesti, AnEmptyOrFailingListLeavesThePagesUnreachableAndTheToolRunning)
{
    using S = testsupport::TestSitesi::SabitServisi;
    struct Durum {
        const char* ad;
        S servis;
        QStringList basta;   // what the first activation said
        QStringList sonra;   // what a page opener says then
    } durumlar[] = {
        // An empty answer is an answer: nothing is said at start.
        {"empty list", S::Bos, {}, {QStringLiteral("Sayfa sabitleri listesinde hiçbir sabit yok: ") + sabitServisi()}},
        {"server error", S::SunucuHatasi, {QStringLiteral("Sayfa sabitleri alınamadı: sunucu sayfayı vermedi (HTTP 500).")},
         {QStringLiteral("Sayfa sabitleri alınamadı: sunucu sayfayı vermedi (HTTP 500).")}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        site_->sabitServisi(d.servis);
        uyarilar_.clear();
        auto pencere = servistenPencere();
        EXPECT_EQ(uyarilar_, d.basta);
        EXPECT_NE(pencere->tarayici()->adres(), site_->adres(QStringLiteral("/Giris.aspx")));
        // A page opener asks the service again and, still without constants,
        // says so once and asks for no login, whose page it could not reach.
        uyarilar_.clear();
        girisSoruldu_ = 0;
        pencere->MenuSecimi(menu::Siniflar);
        EXPECT_EQ(uyarilar_, d.sonra);
        EXPECT_EQ(girisSoruldu_, 0);
        EXPECT_EQ(kutular_.count(), 0);
        EXPECT_FALSE(pencere->oturum()->bagli());
        EXPECT_TRUE(pencere->isVisible());
    }
    // The service down altogether: one message naming the failure.
    uyarilar_.clear();
    AnaPencere::Secenekler s;
    s.aracKlasoru = dir_.path();
    s.ayarlar.site = site_->site();
    s.ayarlar.sabitlerAdresi = QStringLiteral("http://127.0.0.1:1/Services/e-okul/eokulconstant1.asp");
    AnaPencere kapali(s);
    kapali.uyari = [this](const QString& m) { uyarilar_ << m; };
    kapali.ilkEtkinlestirme();
    ASSERT_EQ(uyarilar_.size(), 1);
    EXPECT_TRUE(uyarilar_.first().startsWith(QStringLiteral("Sayfa sabitleri alınamadı: "))) << uyarilar_.first().toStdString();
}

// No page constants set (a fresh data root): the start says once that they
// are not set and where, and so does each entry that works on the site's
// pages, without opening a page or asking for the login; once the settings
// file names them, the next entry loads them, signs in and opens its page.
TEST_F(ServisTesti, WithoutPageConstantsEveryEntrySaysWhereOnceAndAsksNoLoginUntilTheyAreSet)
{
    const QString ayar = dir_.file("linux.conf");
    testsupport::writeBytes(ayar, ("[eokul]\nsite=" + site_->site() + "\n").toUtf8());
    auto pencere = servistenPencere(ayar);
    const QString mesaj = SabitlerAyarlanmamis(ayar);
    EXPECT_TRUE(mesaj.contains(ayar) && mesaj.contains(QStringLiteral("[eokul]"))) << mesaj.toStdString();
    EXPECT_EQ(uyarilar_, QStringList{mesaj});
    const QString acilan = pencere->tarayici()->adres();
    EXPECT_NE(acilan, site_->adres(QStringLiteral("/Giris.aspx")));
    for (const int anahtar : {int(menu::Baglan), int(menu::Siniflar), int(menu::Ogrenciler), int(menu::Notlar),
                              int(menu::DevamsizlikAl), int(menu::DevamsizlikMektup), int(menu::DersOgretmenleri)}) {
        SCOPED_TRACE(anahtar);
        uyarilar_.clear();
        pencere->MenuSecimi(anahtar);
        EXPECT_EQ(uyarilar_, QStringList{mesaj});
        EXPECT_EQ(girisSoruldu_, 0);
        EXPECT_EQ(pencere->tarayici()->adres(), acilan);
        EXPECT_FALSE(pencere->oturum()->bagli());
    }
    testsupport::writeBytes(ayar, ("[eokul]\nsite=" + site_->site() + "\nsabitler=" + sabitServisi() + "\n").toUtf8());
    uyarilar_.clear();
    QLabel* ekran = nullptr;
    pencere->ekranKaydet(menu::Siniflar, [&](AnaPencere&) { return ekran = new QLabel; });
    pencere->MenuSecimi(menu::Siniflar);
    EXPECT_TRUE(uyarilar_.isEmpty()) << uyarilar_.join(u'\n').toStdString();
    EXPECT_EQ(girisSoruldu_, 1);
    ASSERT_NE(ekran, nullptr);
    ekran->close();
    EXPECT_EQ(pencere->tarayici()->adres(), site_->adres(QStringLiteral("/IlkOgretim/OKL/IOK03001.aspx")));
}

// A site that never answers, whether the version text, the constants list or
// the login page: the window keeps working while it waits, shows that it
// waits, "Kapat" closes it at once, and the wait ends at `bekleme`. (The
// version and constants requests share one client: one of them is closed
// while it waits, the other waited out.)
TEST_F(ServisTesti, WhileTheSiteNeverAnswersTheWindowWorksAndKapatCloses)
{
    testsupport::SessizSunucu sessiz;
    ASSERT_TRUE(sessiz.hazir());
    testsupport::writeBytes(dir_.file("update"), "#!/bin/sh\nexit 0\n");
    QFile::setPermissions(dir_.file("update"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    enum class Sessiz { Surum, Sabitler, GirisSayfasi };
    struct Durum {
        const char* ad;
        Sessiz sessiz;
        int beklemeSn;
        bool kapat;   // "Kapat" while it waits
    } durumlar[] = {
        {"version text, closed", Sessiz::Surum, 30, true},
        {"login page, closed", Sessiz::GirisSayfasi, 30, true},
        {"constants list, waited out", Sessiz::Sabitler, 1, false},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        uyarilar_.clear();
        AnaPencere::Secenekler s;
        s.aracKlasoru = dir_.path();
        s.ayarlar.site = sessiz.adres(QString(), QStringLiteral("https"));
        s.ayarlar.beklemeSiniriSn = d.beklemeSn;
        s.surumDenetimi = d.sessiz == Sessiz::Surum;
        s.ayarlar.guncellemeAdresi = sessiz.adres(QString());
        if (d.sessiz == Sessiz::Sabitler)
            s.ayarlar.sabitlerAdresi = sessiz.adres(QStringLiteral("/Services/e-okul/eokulconstant1.asp"));
        else
            s.sabitListesi = QStringLiteral("webLoginURL|%1;").arg(sessiz.adres(QStringLiteral("/Giris.aspx"), QStringLiteral("https")));
        AnaPencere pencere(s);
        pencere.uyari = [this](const QString& m) { uyarilar_ << m; };
        pencere.girisSor = [](const QString&) { return std::optional<GirisBilgileri>(); };

        bool goruldu = false, bekliyordu = false, kapatAcik = false, baglanKapali = false, serit = false,
             imlec = false;
        QTimer::singleShot(300, &pencere, [&] {
            goruldu = true;
            bekliyordu = pencere.bekliyor();
            kapatAcik = pencere.menuEylemi(menu::Kapat)->isEnabled();
            baglanKapali = !pencere.menuEylemi(menu::Baglan)->isEnabled();
            serit = pencere.findChild<QWidget*>(QStringLiteral("bekleyinFrame"))->isVisible();
            imlec = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::BusyCursor;
            if (d.kapat) pencere.menuEylemi(menu::Kapat)->trigger();
        });
        QElapsedTimer t;
        t.start();
        pencere.show();
        pencere.ilkEtkinlestirme();
        const qint64 sure = t.elapsed();

        EXPECT_TRUE(goruldu);   // the window's events ran during the wait
        EXPECT_TRUE(bekliyordu);
        EXPECT_TRUE(kapatAcik);
        EXPECT_TRUE(baglanKapali);
        EXPECT_TRUE(serit);
        EXPECT_TRUE(imlec);
        EXPECT_FALSE(pencere.bekliyor());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_LT(sure, d.kapat ? 3000 : d.beklemeSn * 1000 + 3000);
        EXPECT_EQ(pencere.isVisible(), !d.kapat);
        if (d.kapat) {
            EXPECT_TRUE(uyarilar_.isEmpty()) << uyarilar_.join(u'\n').toStdString();   // closing says nothing
        } else {
            EXPECT_GE(sure, d.beklemeSn * 1000 - 100);
            ASSERT_EQ(uyarilar_.size(), 1);
            EXPECT_TRUE(uyarilar_.first().startsWith(QStringLiteral("Sayfa sabitleri alınamadı: "))) << uyarilar_.first().toStdString();
            EXPECT_TRUE(pencere.menuEylemi(menu::Baglan)->isEnabled());
        }
    }
}
