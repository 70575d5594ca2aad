// The program's last-resort guard. It needs the program's own application
// object, so this test has a main of its own.

#include "app/LastResort.h"
#include "core/Hata.h"
#include "platform/db/DbError.h"
#include "platform/forms/GuardedApplication.h"
#include "platform/sys/ScriptedPrompter.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// use must stand after prompter: it is built from it, and since members are destroyed in reverse
// order it goes first, while prompter still exists. Each test makes a Kurulum of its own, so its
// box count starts from zero.
struct Kurulum {
    sys::ScriptedPrompter prompter;
    sys::ScopedPrompter use{sys::setPrompter, prompter};
};

}  // namespace

TEST(LastResort, AFailingClickShowsTheErrorBoxAndTheProgramGoesOn)
{
    Kurulum k;
    QWidget screen;
    screen.setObjectName(QStringLiteral("Frm_Deneme"));
    auto* failing = new QPushButton(QStringLiteral("Kaydet"), &screen);
    failing->setObjectName(QStringLiteral("Cmd_Kaydet"));
    auto* working = new QPushButton(QStringLiteral("Çıkış"), &screen);
    working->move(0, 40);
    int worked = 0;
    // Nothing in the slot or the test catches this, so it leaves through Qt's event delivery; the
    // test can go on only if the application object made in main stops it there.
    QObject::connect(failing, &QPushButton::clicked, [] {
        throw db::Error(3022, QStringLiteral("Aynı kayıt zaten var."));
    });
    QObject::connect(working, &QPushButton::clicked, [&worked] { ++worked; });
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));

    QTest::mouseClick(failing, Qt::LeftButton);
    ASSERT_EQ(k.prompter.count(), 1);
    const auto& box = k.prompter.last();
    EXPECT_EQ(box.kind, sys::ScriptedPrompter::Kind::ErrorBox);
    EXPECT_EQ(box.error.program, "Konaklik");
    // Made of the object names set above, the window's first and the button's after the colon.
    EXPECT_EQ(box.error.routine, "Frm_Deneme:Cmd_Kaydet");
    EXPECT_EQ(box.error.number, 3022);
    EXPECT_EQ(box.error.description, QStringLiteral("Aynı kayıt zaten var."));

    // The screen is still there and answers.
    EXPECT_TRUE(screen.isVisible());
    QTest::mouseClick(working, Qt::LeftButton);
    EXPECT_EQ(worked, 1);
    // A second failure shows that the guard still works after its first catch; the working click
    // in between added no box, so the count goes from 1 to 2.
    QTest::mouseClick(failing, Qt::LeftButton);
    EXPECT_EQ(k.prompter.count(), 2);
}

TEST(LastResort, FailingTimersAndKeysAreCaughtToo)
{
    Kurulum k;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [] { throw std::runtime_error("zamanlayıcı"); });
    timer.start(0);
    // The timeout comes only while events are processed, which qWaitFor does, for at most two
    // seconds.
    EXPECT_TRUE(QTest::qWaitFor([&k] { return k.prompter.count() == 1; }, 2000));

    // Here the throw comes from an overridden event handler, with no signal or slot between.
    struct KeyScreen : QWidget {
        void keyPressEvent(QKeyEvent*) override { throw std::out_of_range("tuş"); }
    } screen;
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    QTest::keyClick(&screen, Qt::Key_F5);
    EXPECT_EQ(k.prompter.count(), 2);
    EXPECT_EQ(k.prompter.last().kind, sys::ScriptedPrompter::Kind::ErrorBox);
}

TEST(LastResort, AnOperationAbandonedAfterItsBoxShowsNoSecondBox)
{
    Kurulum k;
    // A handler that reported its failure itself and the user chose Cancel.
    QPushButton button;
    QObject::connect(&button, &QPushButton::clicked,
                     [] { core::GenelHata(61, QStringLiteral("Disk dolu."), QStringLiteral("Kaydet"), true); });
    // Set before the click, because the box opens and takes its answer inside mouseClick.
    k.prompter.answerMessage(sys::vbCancel);
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(k.prompter.count(), 1);  // the handler's own box only
    EXPECT_EQ(k.prompter.last().error.number, 61);
}

int main(int argc, char** argv)
{
    // Qt reads the platform name while the application object is built, so this must come first. A
    // value given from outside is kept; otherwise offscreen lets the windows open without a
    // display.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    forms::GuardedApplication application(argc, argv);
    app::installLastResortHandler(application);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
