// Closing a screen that holds unsaved edits: every way of closing asks the
// screen's save question, and the answer decides (Yes saves and closes only
// when the save worked, No closes, Cancel stays).

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

#include "platform/forms/Dialog.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/SessionEnd.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/platform/forms/FormsTestSupport.h"
#include "tests/support/KlavyeKuyrugu.h"
#include "tests/support/KutuCevaplari.h"

#include <stdexcept>

using namespace formstest;

namespace {

class EditScreen : public forms::Dialog {
public:
    QLineEdit* edit = new QLineEdit(this);
    QPushButton* exit = new QPushButton(QStringLiteral("Çı&kış"), this);
    bool saveWorks = true;
    bool saveThrows = false;
    int saves = 0;

    EditScreen()
    {
        setWindowTitle(QStringLiteral("Deneme"));
        edit->move(10, 10);
        exit->move(10, 50);
        connect(exit, &QPushButton::clicked, this, &EditScreen::reject);
        markSaved();
    }
    bool saveChanges() override
    {
        ++saves;
        if (saveThrows)
            throw std::runtime_error("disk dolu");
        if (saveWorks)
            markSaved();
        return saveWorks;
    }

protected:
    QStringList editState() const override { return {edit->text()}; }
};

enum class Path { EscapeButton, EscapeCloses, CloseBox, ExitButton };

void closeBy(EditScreen& d, Path path)
{
    switch (path) {
    case Path::EscapeButton:
        d.setEscapeButton(d.exit);
        QTest::keyClick(d.edit, Qt::Key_Escape);
        break;
    case Path::EscapeCloses:
        d.setEscapeCloses(true);
        QTest::keyClick(d.edit, Qt::Key_Escape);
        break;
    case Path::CloseBox: d.close(); break;
    case Path::ExitButton: QTest::mouseClick(d.exit, Qt::LeftButton); break;
    }
    settle();
}

}  // namespace

TEST(DialogClose, EveryPathAsksAndTheAnswerDecides)
{
    const struct {
        int answer;
        bool saveWorks;
        bool closed;
        int saves;
    } answers[] = {
        {sys::vbYes, true, true, 1},
        {sys::vbYes, false, false, 1},   // refused or failed: the edits stay
        {sys::vbNo, true, true, 0},
        {sys::vbCancel, true, false, 0},
    };
    for (Path path : {Path::EscapeButton, Path::EscapeCloses, Path::CloseBox, Path::ExitButton}) {
        for (const auto& a : answers) {
            SCOPED_TRACE(testing::Message() << "path " << int(path) << " answer " << a.answer << " save "
                                            << a.saveWorks);
            sys::ScriptedPrompter p;
            sys::ScopedPrompter use(sys::setPrompter, p);
            EditScreen d;
            d.saveWorks = a.saveWorks;
            d.show();
            d.edit->setFocus();
            QTest::keyClicks(d.edit, "yeni");
            ASSERT_TRUE(d.hasUnsavedChanges());
            p.answerMessage(a.answer);
            closeBy(d, path);
            ASSERT_EQ(p.count(), 1);
            EXPECT_EQ(p.last().text, "Değişiklikler kaydedilsin mi?");
            EXPECT_EQ(p.last().title, "Deneme");
            EXPECT_EQ(p.last().buttons, sys::vbYesNoCancel);
            EXPECT_EQ(p.last().icon, sys::vbQuestion);
            EXPECT_EQ(d.isVisible(), !a.closed);
            EXPECT_EQ(d.saves, a.saves);
            EXPECT_EQ(d.edit->text(), "yeni");
            EXPECT_EQ(d.hasUnsavedChanges(), a.saves == 0 || !a.saveWorks);
        }
    }
}

// A save that fails by throwing (the application reports it) leaves a
// screen that still asks and closes.
TEST(DialogClose, AScreenWhoseSaveThrewStillAsksAndCloses)
{
    sys::ScriptedPrompter p;
    sys::ScopedPrompter use(sys::setPrompter, p);
    EditScreen d;
    d.saveThrows = true;
    d.show();
    d.edit->setFocus();
    QTest::keyClicks(d.edit, "yeni");
    p.answerMessage(sys::vbYes);
    EXPECT_THROW(d.reject(), std::runtime_error);
    EXPECT_TRUE(d.isVisible());
    p.answerMessage(sys::vbNo);
    QTest::keyClick(d.edit, Qt::Key_Escape);
    settle();
    EXPECT_EQ(p.count(), 2);
    EXPECT_FALSE(d.isVisible());
}

// A box or a screen over a screen has gone and the window manager gave the
// activation to no window (as it does now and then, and the offscreen
// platform always): the screen takes it back, so that its close keys close
// it, typed as the keyboard sends them.
TEST(DialogClose, AfterABoxOrAScreenOverItTheCloseKeysReachTheScreen)
{
    const struct {
        const char* ad;
        std::function<void(QWidget*)> ac;   // returns when the clerk closed it with a key
    } ustler[] = {
        {"box", [](QWidget* d) { forms::msgBox(d, QStringLiteral("Kaydedilmedi."), sys::vbOKOnly, QStringLiteral("Dikkat")); }},
        {"screen",
         [](QWidget* d) {
             forms::Dialog s(d);
             s.setWindowTitle(QStringLiteral("Liste"));
             QTimer saat;
             QObject::connect(&saat, &QTimer::timeout, [&] {
                 if (QApplication::activeWindow() == &s) {
                     saat.stop();
                     testsupport::tusSirala(Qt::Key_Escape);
                 }
             });
             saat.start(5);
             s.exec();
         }},
    };
    const struct {
        const char* ad;
        int tus;
        Qt::KeyboardModifiers degistirici;
    } tuslar[] = {{"Escape", Qt::Key_Escape, Qt::NoModifier}, {"Alt+K", Qt::Key_K, Qt::AltModifier}};
    for (const auto& u : ustler)
        for (const auto& t : tuslar) {
            SCOPED_TRACE(testing::Message() << u.ad << " " << t.ad);
            testsupport::KutuCevaplari kutular;
            EditScreen d;
            d.setModal(true);
            d.show();
            d.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            u.ac(&d);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            testsupport::tusSirala(t.tus, t.degistirici, t.tus == Qt::Key_K ? QStringLiteral("k") : QString());
            EXPECT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }, 2000));
        }
}

TEST(DialogClose, NothingPendingClosesWithoutAQuestion)
{
    for (Path path : {Path::EscapeButton, Path::EscapeCloses, Path::CloseBox, Path::ExitButton}) {
        SCOPED_TRACE(int(path));
        sys::ScriptedPrompter p;
        sys::ScopedPrompter use(sys::setPrompter, p);
        EditScreen d;
        d.show();
        d.edit->setFocus();
        // Typed and taken back: what the screen shows is what was saved.
        QTest::keyClicks(d.edit, "x");
        QTest::keyClick(d.edit, Qt::Key_Backspace);
        closeBy(d, path);
        EXPECT_EQ(p.count(), 0);
        EXPECT_FALSE(d.isVisible());
    }
}

TEST(DialogClose, OfferToSaveForScreensOfTheirOwn)
{
    sys::ScriptedPrompter p;
    sys::ScopedPrompter use(sys::setPrompter, p);
    QWidget w;
    w.setWindowTitle("Başlık");
    int saves = 0;
    auto save = [&] { return ++saves, false; };
    EXPECT_TRUE(forms::offerToSave(&w, false, {}, save));
    EXPECT_EQ(p.count(), 0);
    p.answerMessage(sys::vbYes);
    EXPECT_FALSE(forms::offerToSave(&w, true, {"Kaydedilsin mi?", "Dikkat", sys::vbInformation}, save));
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(p.last().title, "Dikkat");
    EXPECT_EQ(p.last().icon, sys::vbInformation);
}

// The desktop session ending with screens open: each screen with edits asks
// its closing question, the screen on top first, and stays open; "İptal"
// (or a failed save) stops at once and says the session end is cancelled.
// A screen without edits asks nothing.
TEST(DialogClose, SessionEndAsksEveryScreenWithEditsAndMayBeCancelled)
{
    const struct {
        const char* ne;
        std::vector<int> answers;
        bool saveWorks;
        bool goesOn;
        int questions;
        int saves;
    } cases[] = {
        {"yes to both", {sys::vbYes, sys::vbYes}, true, true, 2, 2},
        {"no to both", {sys::vbNo, sys::vbNo}, true, true, 2, 0},
        {"cancel on the top screen", {sys::vbCancel}, true, false, 1, 0},
        {"no, then cancel", {sys::vbNo, sys::vbCancel}, true, false, 2, 0},
        {"a save that fails", {sys::vbYes}, false, false, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ne);
        sys::ScriptedPrompter p;
        sys::ScopedPrompter use(sys::setPrompter, p);
        EditScreen alt, bos;
        alt.setWindowTitle(QStringLiteral("Alttaki"));
        alt.saveWorks = c.saveWorks;
        alt.show();
        bos.show();
        EditScreen ust;
        ust.setParent(&alt, Qt::Dialog);
        ust.setWindowTitle(QStringLiteral("Üstteki"));
        ust.saveWorks = c.saveWorks;
        ust.show();
        alt.edit->setText(QStringLiteral("alt"));
        ust.edit->setText(QStringLiteral("üst"));
        for (int a : c.answers)
            p.answerMessage(a);
        EXPECT_EQ(forms::offerToSaveOpenScreens(), c.goesOn);
        ASSERT_EQ(p.count(), c.questions);
        EXPECT_EQ(p.records().at(0).title, "Üstteki");
        if (c.questions > 1) {
            EXPECT_EQ(p.records().at(1).title, "Alttaki");
        }
        EXPECT_EQ(alt.saves + ust.saves, c.saves);
        EXPECT_TRUE(alt.isVisible() && ust.isVisible() && bos.isVisible());
        EXPECT_EQ(bos.saves, 0);
        ust.hide();
        ust.setParent(nullptr);
    }
}

// The program's end that follows the session end's questions closes every
// window (as the toolkit does when the session manager ends the program): a
// screen answered "Hayır" closes without asking again, and nothing is saved
// then. After "İptal" or a failed save the logout is cancelled and the
// screens stay as they were, so closing them later asks again; so does a
// screen the clerk typed into after the answers (the logout cancelled by
// another program, the work going on).
TEST(DialogClose, AfterTheSessionEndsQuestionsTheProgramEndsWithoutAskingAgain)
{
    const struct {
        const char* ne;
        std::vector<int> answers;
        bool saveWorks;
        bool typedAfter;
        bool ending;
        int questionsAtTheEnd;
    } cases[] = {
        {"no to both", {sys::vbNo, sys::vbNo}, true, false, true, 0},
        {"yes, then no", {sys::vbYes, sys::vbNo}, true, false, true, 0},
        {"no, then cancel", {sys::vbNo, sys::vbCancel}, true, false, false, 2},
        {"a save that fails", {sys::vbYes}, false, false, false, 2},
        {"no to both, then typing", {sys::vbNo, sys::vbNo}, true, true, false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ne);
        sys::ScriptedPrompter p;
        sys::ScopedPrompter use(sys::setPrompter, p);
        EditScreen alt;
        alt.setWindowTitle(QStringLiteral("Alttaki"));
        alt.saveWorks = c.saveWorks;
        alt.show();
        EditScreen ust;
        ust.setParent(&alt, Qt::Dialog);
        ust.setWindowTitle(QStringLiteral("Üstteki"));
        ust.saveWorks = c.saveWorks;
        ust.show();
        alt.edit->setText(QStringLiteral("alt"));
        ust.edit->setText(QStringLiteral("üst"));
        for (int a : c.answers)
            p.answerMessage(a);
        forms::offerToSaveOpenScreens();
        const int saves = alt.saves + ust.saves;
        if (c.typedAfter) {
            QApplication::setActiveWindow(&ust);
            QTest::keyClick(ust.edit, Qt::Key_X);
        }
        EXPECT_EQ(forms::sessionEnding(), c.ending);
        p.clear();
        // What is asked at the end is answered "Hayır".
        for (int i = 0; i < 2; ++i)
            p.answerMessage(sys::vbNo);
        QApplication::closeAllWindows();
        settle();
        EXPECT_EQ(p.count(), c.questionsAtTheEnd) << (p.count() ? p.last().text.toStdString() : "");
        EXPECT_FALSE(alt.isVisible());
        EXPECT_FALSE(ust.isVisible());
        EXPECT_EQ(alt.saves + ust.saves, saves) << "nothing saved as the program ends";
        ust.setParent(nullptr);
    }
}
