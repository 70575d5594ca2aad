#pragma once
// A browser in a window of its own, pointed at the test site, which trusts
// the site's certificate.

#include "eregister/web/ElemanIslemleri.h"
#include "eregister/web/Tarayici.h"
#include "tests/eregister/site/TestSitesi.h"
#include "tests/support/Bekleme.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

// One site and one browser serve the whole suite, as one browser serves the
// tool's whole run (a browser takes a while to start).
class TarayiciTesti : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        site_ = new testsupport::TestSitesi;
        pencere_ = new QWidget;
        pencere_->resize(800, 600);
        tarayici_ = new eregister::Tarayici(pencere_);
        tarayici_->gorunum()->resize(800, 600);
        tarayici_->setGuvenilenSertifika(site_->parmakIzi());
        elemanlar_ = new eregister::ElemanIslemleri(*tarayici_);
        pencere_->show();
    }
    static void TearDownTestSuite()
    {
        delete elemanlar_;
        delete pencere_;
        delete site_;
    }
    void SetUp() override
    {
        if (!site_->hazir()) GTEST_SKIP() << "openssl yok";
        tarayici_->setSureSiniri(testsupport::kBaskaSurecBeklemesiMs);
    }
    static QString ac(const QString& yol) { return tarayici_->WebConn(site_->adres(yol)); }

    static inline testsupport::TestSitesi* site_ = nullptr;
    static inline QWidget* pencere_ = nullptr;
    static inline eregister::Tarayici* tarayici_ = nullptr;
    static inline eregister::ElemanIslemleri* elemanlar_ = nullptr;
};
