#pragma once
// The base of the room screen tests: a signed-in session on a scratch data
// root with the year database of its school year open in v_, and pictures of
// the screens when KONAKLIK_ROOMS_SHOTS names a folder.

#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/sys/DataRoot.h"
#include "platform/sys/ScriptedPrompter.h"
#include "platform/forms/Dialog.h"
#include "tests/support/EkranKapatma.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>

namespace roomtest {

// A screen with a save, its pending edit, and how the file shows that the
// edit was stored (the query gives 1 then, 0 before).
struct KapanisDurumu {
    const char* ad;
    std::function<std::unique_ptr<forms::Dialog>()> ac;
    std::function<void(forms::Dialog&)> degistir;
    const char* kayitliSql;
    QString soru;
    QString baslik;
};

inline QPushButton* CikisDugmesi(QWidget& w)
{
    for (QPushButton* b : w.findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Çı&kış")) return b;
    return nullptr;
}

class EkranFixture : public ::testing::Test {
protected:
    // Institution 1, school year `yil`, normal mode, the write right of each
    // node in `dugumler`.
    void oturumAc(const char* yil, std::initializer_list<const char*> dugumler)
    {
        yedek_ = core::oturum();
        sys::DataRoot::setPath(kok_.path());
        qputenv("XDG_CONFIG_HOME", kok_.path().toUtf8());
        auto& o = core::oturum();
        o.ProgramKlasoru = kok_.path();
        o.KurumKodu = 1;
        o.OgretimYili = QString::fromUtf8(yil);
        o.ArsivTuru = "N";
        for (const char* d : dugumler) o.YazmaYetkileri.insert(QString::fromUtf8(d), "1");
        v_ = core::YilVeritabaniAc();
    }
    void TearDown() override
    {
        v_.close();
        core::VeriDosyalariniKapat(core::kIkisi);
        db::Engine::closeAll();
        core::oturum() = yedek_;
        sys::DataRoot::setPath(QString());
    }
    void resim(QWidget& w, const char* ad)
    {
        if (!qEnvironmentVariableIsSet("KONAKLIK_ROOMS_SHOTS")) return;
        w.show();
        QCoreApplication::processEvents();
        w.grab().save(qEnvironmentVariable("KONAKLIK_ROOMS_SHOTS") + "/" + QString::fromUtf8(ad) + ".png");
    }
    QString alan(const QString& sql) { return v_.scalar(sql).asString(); }

    // Every way of closing with the edit pending: the screen's own question;
    // Cancel stays, No closes without storing, Yes stores and closes.
    void KapanislariDene(const KapanisDurumu& e)
    {
        using testsupport::Kapanis;
        auto kapat = [](forms::Dialog& d, Kapanis y) { testsupport::EkraniKapat(d, CikisDugmesi(d), y); };
        for (Kapanis y : testsupport::kKapanislar) {
            SCOPED_TRACE(testing::Message() << e.ad << " / " << int(y));
            p_.clear();
            auto d = e.ac();
            d->show();
            ASSERT_TRUE(CikisDugmesi(*d));
            EXPECT_FALSE(d->hasUnsavedChanges());
            e.degistir(*d);
            ASSERT_TRUE(d->hasUnsavedChanges());
            const int once = p_.count();
            p_.answerMessage(sys::vbCancel);
            kapat(*d, y);
            ASSERT_EQ(p_.count(), once + 1);
            EXPECT_EQ(p_.last().text, e.soru);
            EXPECT_EQ(p_.last().title, e.baslik);
            EXPECT_EQ(p_.last().buttons, sys::vbYesNoCancel);
            EXPECT_TRUE(d->isVisible());
            p_.answerMessage(sys::vbNo);
            kapat(*d, y);
            EXPECT_FALSE(d->isVisible());
            EXPECT_EQ(v_.scalar(e.kayitliSql).asInt(), 0);
        }
        SCOPED_TRACE(e.ad);
        auto d = e.ac();
        d->show();
        e.degistir(*d);
        p_.answerMessage(sys::vbYes);
        kapat(*d, Kapanis::Cikis);
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(v_.scalar(e.kayitliSql).asInt(), 1);
    }

    testsupport::ScratchDir kok_;
    sys::ScriptedPrompter p_;
    sys::ScopedPrompter use_{sys::setPrompter, p_};
    core::Oturum yedek_;
    db::Database v_;
};

}  // namespace roomtest
