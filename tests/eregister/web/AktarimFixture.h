#pragma once
// The transfer screens' tests: one main window for the whole suite, signed in
// to the test site (institution read, school year 2026-2027 chosen), over a
// scratch tool folder whose year database the tests fill. Messages go to a
// scripted prompter. A browser takes a while to start, so the suite shares it.

#include "eregister/app/AnaPencere.h"
#include "eregister/data/OkulVeriKlasoru.h"
#include "eregister/web/EokulOturumu.h"
#include "eregister/web/Tarayici.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/eregister/site/TestSitesi.h"
#include "tests/eregister/web/SahipliSorular.h"
#include "tests/support/Bekleme.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <memory>

class AktarimTesti : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        site_ = new testsupport::TestSitesi;
        klasor_ = new testsupport::ScratchDir;
        if (!site_->hazir()) return;
        eregister::AnaPencere::Secenekler s;
        s.aracKlasoru = klasor_->path();
        s.ayarlar.site = site_->site();
        s.sabitListesi = site_->sabitListesi();
        s.guvenilenSertifika = site_->parmakIzi();
        s.anaokulu = anaokulu_;
        pencere_ = new eregister::AnaPencere(s);
        pencere_->girisSor = [](const QString&) -> std::optional<eregister::GirisBilgileri> {
            return eregister::GirisBilgileri{QString::fromLatin1(testsupport::TestSitesi::kKullanici),
                                             QString::fromUtf8(testsupport::TestSitesi::kSifre),
                                             QString::fromLatin1(testsupport::TestSitesi::kKod)};
        };
        pencere_->uyari = [](const QString& m) { uyarilar_ << m; };
        pencere_->bilgi = [](const QString& m) { uyarilar_ << m; };
        pencere_->tarayici()->setSureSiniri(testsupport::kBaskaSurecBeklemesiMs);
        pencere_->show();
        pencere_->ilkEtkinlestirme();
        pencere_->oturum()->baglaneOKUL();
    }
    static void TearDownTestSuite()
    {
        delete pencere_;
        pencere_ = nullptr;
        delete site_;
        site_ = nullptr;
        delete klasor_;
        klasor_ = nullptr;
    }
    void TearDown() override
    {
        // Every box a screen put up belongs to a window of the tool, so that
        // it opens in front of it also where no window manager raises it.
        EXPECT_TRUE(sahipli_.sahipsizler.isEmpty()) << sahipli_.sahipsizler.join(u'\n').toStdString();
    }
    void SetUp() override
    {
        if (!site_->hazir()) GTEST_SKIP() << "openssl yok";
        uyarilar_.clear();
        ASSERT_EQ(pencere_->DersYili(), QStringLiteral("2026-2027"));
    }

    // The screen a menu entry opens (nullptr when the page was not reached).
    template <class Ekran>
    Ekran* ekranAc(int menuAnahtari)
    {
        Ekran* ekran = nullptr;
        pencere_->ekranKaydet(menuAnahtari, [&](eregister::AnaPencere& w) { return ekran = new Ekran(w); });
        pencere_->MenuSecimi(menuAnahtari);
        return ekran;
    }

    static db::Database ogrenciVt()
    {
        auto vt = eregister::OgrenciVeritabaniAc(klasor_->path(), QStringLiteral("2026-2027"));
        EXPECT_TRUE(vt.has_value());
        return *vt;
    }

    // A grab of a screen for looking at, when asked for.
    static void goruntu(QWidget* w, const char* ad)
    {
        const QString klasor = qEnvironmentVariable("KONAKLIK_EKRAN_GORUNTUSU_KLASORU");
        if (klasor.isEmpty()) return;
        QCoreApplication::processEvents();
        w->grab().save(QDir(klasor).filePath(QLatin1String(ad) + QStringLiteral(".png")));
    }

    // A table's rows as "cell|cell|…", from a column on.
    static QStringList tabloMetni(const QTableWidget* t, int ilkSutun = 0)
    {
        QStringList l;
        for (int r = 0; r < t->rowCount(); ++r) {
            QStringList h;
            for (int c = ilkSutun; c < t->columnCount(); ++c) h << (t->item(r, c) ? t->item(r, c)->text() : QString());
            l << h.join(u'|');
        }
        return l;
    }
    // A 310-slot school day-string holding the given codes (slot numbers from 1).
    static QString gunDizisi(std::initializer_list<std::pair<int, QChar>> kodlar)
    {
        QString s(310, u' ');
        for (const auto& [slot, kod] : kodlar) s[slot - 1] = kod;
        return s;
    }

    sys::ScriptedPrompter mesajlar_;
    testsupport::SahipliSorular sahipli_{mesajlar_};
    sys::ScopedPrompter mesajKapsami_{sys::setPrompter, sahipli_};

    static inline testsupport::TestSitesi* site_ = nullptr;
    static inline testsupport::ScratchDir* klasor_ = nullptr;
    static inline eregister::AnaPencere* pencere_ = nullptr;
    static inline QStringList uyarilar_;
    // A suite that drives the pre-school pages sets this before the window is made.
    static inline bool anaokulu_ = false;
};
