#pragma once
// A fresh data root with the real settings database, a fixed clock, a
// scripted prompter and a program end that only records; plus a driver that
// answers the modal windows a step opens, one after another.

#include "app/CoreHooks.h"
#include "app/DbStartupStore.h"
#include "app/ScreenRegistry.h"
#include "app/Services.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "platform/sys/Clock.h"
#include "platform/sys/DataRoot.h"
#include "platform/sys/ProgramEnder.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

class ModalDriver : public QObject {
public:
    using Step = std::function<void(QWidget*)>;
    ModalDriver()
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
        timer_.start();
    }
    // When the next modal window named `name` is up, run `step` on it. The
    // name is the window's object name, or its class name for a screen that
    // has none.
    void expect(const QString& name, Step step) { steps_.append({name, std::move(step)}); }
    bool done() const { return steps_.isEmpty(); }
    QStringList seen;

private:
    void tick()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w == last_ || !w->isVisible())
            return;
        if (steps_.isEmpty())
            return;
        const QString ad = w->objectName().isEmpty()
                               ? QString::fromLatin1(w->metaObject()->className()).section(QStringLiteral("::"), -1)
                               : w->objectName();
        if (ad != steps_.first().first) {
            if (seen.isEmpty() || seen.last() != ad)
                seen << ad;
            return;
        }
        last_ = w;
        Step s = steps_.takeFirst().second;
        seen << ad;
        s(w);
    }
    QTimer timer_;
    QPointer<QWidget> last_;
    QList<QPair<QString, Step>> steps_;
};

// Saves a picture of a window when KONAKLIK_SHOTS names a folder.
inline void shot(QWidget* w, const QString& name)
{
    const QString dir = qEnvironmentVariable("KONAKLIK_SHOTS");
    if (!dir.isEmpty())
        w->grab().save(dir + u'/' + name + QStringLiteral(".png"));
}

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        sys::DataRoot::setPath(dir.path());
        core::oturum() = core::Oturum{};
        core::oturum().ProgramKlasoru = dir.path();
        app::installCoreHooks();
        dbStore = std::make_unique<app::DbStartupStore>([] { return core::SabitVeritabaniAc(); });
        app::setStore(dbStore.get());
    }
    void TearDown() override
    {
        core::CalismaAlaniKapat();
        db::Engine::closeAll();
        app::setStore(nullptr);
    }
    testsupport::ScratchDir dir;
    sys::FakeClock clock{QDateTime(QDate(2026, 12, 13), QTime(10, 30))};
    sys::ScopedClock useClock{sys::setClock, clock};
    sys::ScriptedPrompter prompter;
    sys::ScopedPrompter usePrompter{sys::setPrompter, prompter};
    sys::FakeProgramEnder ender;
    sys::ScopedProgramEnder useEnder{sys::setProgramEnder, ender};
    std::unique_ptr<app::DbStartupStore> dbStore;
};
