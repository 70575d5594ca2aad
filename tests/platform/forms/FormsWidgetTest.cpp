// Widgets of the forms layer driven with QTest: the masked date box, the
// navigation order, the base dialog's Enter and Escape rules, the message
// boxes through the prompter, the calendar, the pointer and a grabbed look.

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QAbstractProxyModel>
#include <QPrinter>
#include <QProgressBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTreeWidget>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QClipboard>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include "platform/forms/AppLook.h"
#include "platform/forms/CalendarBox.h"
#include "platform/forms/Controls.h"
#include "platform/forms/WindowRules.h"
#include "platform/forms/Dialog.h"
#include "platform/forms/ErrorBox.h"
#include "platform/forms/FolderLists.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/KeyFilters.h"
#include "platform/forms/KeyNavigation.h"
#include "platform/forms/MaskedEdit.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/OpeningScreen.h"
#include "platform/forms/OptionSets.h"
#include "platform/forms/Placement.h"
#include "platform/forms/ProgressBox.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WidgetPrompter.h"
#include "platform/sys/Clock.h"
#include "tests/platform/forms/FormsTestSupport.h"
#include "tests/support/TestSupport.h"

using formstest::settle;
using formstest::whenModal;

namespace {

// Shows a window, asks for it to be the active one and waits until it is; false means it never
// became active, which the tests turn into an ASSERT. Key clicks and focus moves depend on an
// active window, so tests that type or move the focus call this first and then settle() to let
// queued focus changes run. Tests of modal boxes work the other way round: whenModal is armed
// first, because the call that opens the box does not return until the armed function has answered
// it.
bool showActive(QWidget& w)
{
    w.show();
    QApplication::setActiveWindow(&w);
    return QTest::qWaitForWindowActive(&w);
}

}  // namespace

// ---------------------------------------------------------------- date box

TEST(DateBox, EmptyBoxReadsWithPromptsAndTypingFillsPlaces)
{
    forms::DateBox box;
    ASSERT_TRUE(showActive(box));
    EXPECT_EQ(box.vbText(), "__.__.____");
    EXPECT_TRUE(box.isBlank());
    // QLineEdit::text() leaves blanks out: the reason for vbText().
    EXPECT_NE(box.text(), "__.__.____");

    box.setFocus();
    box.setCursorPosition(0);
    // Four digits fill day and month although a dot lies between them: the cursor steps over the
    // mask's fixed characters by itself. The year's places keep their prompts until they are
    // typed.
    QTest::keyClicks(&box, "1203");
    EXPECT_EQ(box.vbText(), "12.03.____");
    EXPECT_FALSE(box.isBlank());
    QTest::keyClicks(&box, "2024");
    EXPECT_EQ(box.vbText(), "12.03.2024");
    // Letters have no place in the date.
    box.setVbText("__.__.____");
    box.setCursorPosition(0);
    // The letter is refused without using up a place, so the 1 still lands in the first one and
    // the second keeps its prompt.
    QTest::keyClicks(&box, "a1");
    EXPECT_EQ(box.vbText(), "1_.__.____");
}

TEST(DateBox, ChangeCarriesTheTextAsShown)
{
    forms::DateBox box;
    // Both signals of the same box are recorded side by side: the box's own signal with the
    // prompts in it, and the one inherited from QLineEdit without them.
    QStringList shown, stripped;
    QObject::connect(&box, &forms::MaskedEdit::vbTextChanged, [&](const QString& t) { shown << t; });
    QObject::connect(&box, &QLineEdit::textChanged, [&](const QString& t) { stripped << t; });
    ASSERT_TRUE(showActive(box));
    box.setFocus();
    box.setCursorPosition(0);
    QTest::keyClicks(&box, "12");
    EXPECT_EQ(shown, QStringList({"1_.__.____", "12.__.____"}));
    // The Qt signal leaves the prompts out; screens compare the shown text.
    EXPECT_EQ(stripped.last(), "12..");
    // A change from code is a change too; setting the same text again is none.
    shown.clear();
    // The first call changes "12.__.____" to the empty text and is reported; the second finds that
    // text already there and stays silent. A handler that sets the text again therefore does not
    // set itself off for ever.
    box.setVbText("__.__.____");
    box.setVbText("__.__.____");
    EXPECT_EQ(shown, QStringList({"__.__.____"}));
}

TEST(DateBox, SetTextKeepsPromptsOfEmptyPlaces)
{
    struct Row { QString mask; QString in; QString out; };
    // An empty input and the written-out placeholder must both end as the placeholder, so that a
    // stored empty value and a text read back from the box give the same state. The rate and time
    // masks are here because their fixed characters differ from the date's.
    const Row rows[] = {
        {"##.##.####", "01.02.2024", "01.02.2024"},
        {"##.##.####", "__.__.____", "__.__.____"},
        {"##.##.####", "", "__.__.____"},
        {"##.##.####", "05.__.____", "05.__.____"},
        {"##:##", "__:__", "__:__"},
        {"##:##", "08:30", "08:30"},
        // The payroll rate box: the empty text must read back exactly.
        {"#.###", "_.___", "_.___"},
        {"#.###", "1.250", "1.250"},
        {"99/99/9999", "__/__/____", "__/__/____"},
    };
    for (const Row& r : rows) {
        forms::MaskedEdit box(r.mask);
        box.setVbText(r.in);
        EXPECT_EQ(box.vbText(), r.out) << r.mask.toStdString() << " <- " << r.in.toStdString();
        // Blank means equal to the mask's empty text, not an empty string: "05.__.____" has one
        // part filled and is therefore not blank, and value() returns it with its prompts.
        EXPECT_EQ(box.isBlank(), r.out == box.emptyText());
        // What is printed and stored: a box holding only its placeholder is
        // empty; anything typed is kept as shown.
        EXPECT_EQ(box.value(), box.isBlank() ? QString() : r.out) << r.mask.toStdString() << " <- " << r.in.toStdString();
    }
    // Without a mask there are no places to prompt for, and both vbText() and value() give the
    // plain text.
    forms::MaskedEdit plain;
    plain.setVbText("serbest");
    EXPECT_EQ(plain.vbText(), "serbest");
    EXPECT_EQ(plain.value(), "serbest");
}

// ---------------------------------------------------------------- navigation

namespace {

// A form with six controls, created in the order in which Tab visits them, since Qt's default tab
// order is the order of creation. The dialog is the first member because the others take it as
// their parent when they are initialised. The dialog also owns them, so the raw pointers are never
// deleted by hand.
struct NavForm {
    forms::Dialog dlg;
    QLineEdit* a = new QLineEdit(&dlg);
    QComboBox* b = new QComboBox(&dlg);
    QLineEdit* hidden = new QLineEdit(&dlg);
    QLineEdit* disabled = new QLineEdit(&dlg);
    forms::DateBox* c = new forms::DateBox(&dlg);
    QPushButton* ok = new QPushButton("&TAMAM", &dlg);

    NavForm()
    {
        b->addItems({"Erkek", "Kız", "Diğer"});
        int top = 120;
        // The list needs one element type, hence the casts to QWidget*. Each control is 315 twips
        // high and the next starts 400 lower, so they do not overlap. After six rounds top is 120
        // + 6 * 400 = 2520, from which the client height is taken.
        for (QWidget* w : {static_cast<QWidget*>(a), static_cast<QWidget*>(b), static_cast<QWidget*>(hidden),
                           static_cast<QWidget*>(disabled), static_cast<QWidget*>(c), static_cast<QWidget*>(ok)}) {
            forms::placeTwips(w, 120, top, 1800, 315);
            top += 400;
        }
        hidden->hide();
        disabled->setEnabled(false);
        // The hidden and disabled boxes and the button are not in the list. The first two are
        // there to be skipped, and the button keeps its own handling of Enter.
        forms::installEnterNavigation({a, b, c});
        dlg.setClientSizeTwips(2100, top + 120);
    }
};

}  // namespace

TEST(Navigation, EnterAndDownGoForwardUpGoesBack)
{
    NavForm f;
    ASSERT_TRUE(showActive(f.dlg));
    // The focus is set explicitly and checked before the first key, so that a later mismatch can
    // only come from the navigation itself.
    f.a->setFocus();
    settle();
    ASSERT_EQ(QApplication::focusWidget(), f.a);

    QTest::keyClick(f.a, Qt::Key_Return);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), f.b);
    EXPECT_TRUE(f.dlg.isVisible());  // no default button: Enter closed nothing

    // Down changes the list's item first, then the focus moves on, past the
    // hidden and the disabled boxes.
    ASSERT_EQ(f.b->currentIndex(), 0);
    // One key does two things here: the list goes from item 0 to item 1, and the focus then goes
    // on. If the navigation took the key away from the list, the index would stay 0.
    QTest::keyClick(f.b, Qt::Key_Down);
    settle();
    EXPECT_EQ(f.b->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), f.c);

    // The key is sent to the date box, so only the way back is tested: past the disabled and the
    // hidden box again, to the list.
    QTest::keyClick(f.c, Qt::Key_Up);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), f.b);
    EXPECT_EQ(f.b->currentIndex(), 1);  // Up went to the date box, not to the list

    // Other keys do nothing to the focus.
    QTest::keyClick(f.b, Qt::Key_Left);
    QTest::keyClick(f.b, Qt::Key_Tab, Qt::NoModifier);  // Tab itself moves as ever
    settle();
    EXPECT_EQ(QApplication::focusWidget(), f.c);
    QTest::keyClick(f.c, Qt::Key_Left);
    QTest::keyClick(f.c, Qt::Key_Right);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), f.c);

    // Enter in the last box goes to the button, as Tab would.
    QTest::keyClick(f.c, Qt::Key_Enter, Qt::KeypadModifier);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), f.ok);

    // With a default button named, Enter presses it and moves nothing; Down still moves.
    int pressed = 0;
    QObject::connect(f.ok, &QPushButton::clicked, [&pressed] { ++pressed; });
    // From here on the same key in the same box means something else. Enter belongs to the default
    // button and the focus must stay, while Down has no such second meaning and goes on moving.
    f.dlg.setDefaultButton(f.ok);
    f.a->setFocus();
    QTest::keyClick(f.a, Qt::Key_Return);
    settle();
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(QApplication::focusWidget(), f.a);
    QTest::keyClick(f.a, Qt::Key_Down);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), f.b);
}

// A pick list that moves on with Enter only: Enter goes to the next field,
// the arrows stay with the list and choose its item.
TEST(Navigation, EnterOnlyLeavesTheArrowsToTheList)
{
    forms::Dialog dlg;
    auto* liste = new QComboBox(&dlg);
    auto* sonraki = new QLineEdit(&dlg);
    liste->addItems({"Cuma", "Cumartesi"});
    // Only the second control is placed; the list stays in the dialog's corner, and 520 twips put
    // the field below it.
    forms::placeTwips(sonraki, 120, 520, 1800, 315);
    forms::installEnterOnlyNavigation({liste});
    ASSERT_TRUE(showActive(dlg));
    liste->setFocus();
    settle();
    // With the Enter-only variant the arrow is the list's alone: the item changes and the focus
    // stays, the opposite of what the list in NavForm does with the same key.
    QTest::keyClick(liste, Qt::Key_Down);
    settle();
    EXPECT_EQ(liste->currentText(), "Cumartesi");
    EXPECT_EQ(QApplication::focusWidget(), liste);
    QTest::keyClick(liste, Qt::Key_Enter, Qt::KeypadModifier);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), sonraki);
    EXPECT_EQ(liste->currentText(), "Cumartesi");
}

TEST(Navigation, StepTable)
{
    struct Row { int key; Qt::KeyboardModifiers mods; int step; };
    // The result is a direction: 1 forward, -1 back, 0 for a key that is left to the control.
    // Shift and the keypad flag make no difference, but Alt and Ctrl give 0; Alt+Down, for one, is
    // the usual key for opening a drop-down list. Tab gives 0 because Qt moves the focus for it
    // anyway, and a step here would move it twice.
    const Row rows[] = {
        {Qt::Key_Return, Qt::NoModifier, 1},   {Qt::Key_Enter, Qt::KeypadModifier, 1},
        {Qt::Key_Down, Qt::NoModifier, 1},     {Qt::Key_Up, Qt::NoModifier, -1},
        {Qt::Key_Down, Qt::ShiftModifier, 1},  {Qt::Key_Down, Qt::AltModifier, 0},
        {Qt::Key_Return, Qt::ControlModifier, 0}, {Qt::Key_Left, Qt::NoModifier, 0},
        {Qt::Key_Tab, Qt::NoModifier, 0},      {Qt::Key_Escape, Qt::NoModifier, 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(forms::navigationStep(r.key, r.mods), r.step) << r.key;
}

TEST(Navigation, MoveFocusFollowsTabOrder)
{
    NavForm f;
    // The two calls chain the order a, c, b, against the order of creation. Moving through it
    // shows that moveFocus follows the tab order and not the order in which the boxes were made or
    // installed.
    QWidget::setTabOrder(f.a, f.c);
    QWidget::setTabOrder(f.c, f.b);
    ASSERT_TRUE(showActive(f.dlg));
    f.a->setFocus();
    settle();
    EXPECT_TRUE(forms::moveFocus(f.a, true));
    EXPECT_EQ(QApplication::focusWidget(), f.c);
    EXPECT_TRUE(forms::moveFocus(f.c, true));
    EXPECT_EQ(QApplication::focusWidget(), f.b);
    EXPECT_TRUE(forms::moveFocus(f.b, false));
    EXPECT_EQ(QApplication::focusWidget(), f.c);
}

// ---------------------------------------------------------------- dialog base

namespace {

// Writes down every key offered to previewKey and swallows F10. The key is noted before the
// decision, so a swallowed key is in the list too. Returning true keeps the key from the control
// that has the focus; returning false lets it go on.
class PreviewDialog : public forms::Dialog {
public:
    QList<int> seen;
    bool swallowF10 = true;

protected:
    bool previewKey(QKeyEvent* e) override
    {
        seen.append(e->key());
        return swallowF10 && e->key() == Qt::Key_F10;
    }
};

}  // namespace

TEST(Dialog, EnterDoesNothingUnlessTheScreenSaysSoAndEscapeCloses)
{
    forms::Dialog dlg;
    auto* edit = new QLineEdit(&dlg);
    auto* ok = new QPushButton("&TAMAM", &dlg);
    auto* cancel = new QPushButton("İ&PTAL", &dlg);
    forms::placeTwips(edit, 120, 120, 2000, 315);
    forms::placeTwips(ok, 120, 600, 1200, 400);
    forms::placeTwips(cancel, 1440, 600, 1200, 400);
    int okClicks = 0, cancelClicks = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++okClicks; });
    QObject::connect(cancel, &QPushButton::clicked, [&] { ++cancelClicks; });
    // Escape without a named button has to end in reject(), so the signal is counted as well as
    // the visibility. A dialog that was merely hidden would not emit it.
    QSignalSpy rejected(&dlg, &QDialog::rejected);

    ASSERT_TRUE(showActive(dlg));
    // Qt makes push buttons inside a QDialog autoDefault, and Enter in an edit box would then
    // press one of them. The base dialog has to switch that off, or the next key would already
    // raise okClicks.
    EXPECT_FALSE(ok->autoDefault());
    EXPECT_FALSE(cancel->autoDefault());
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    settle();
    EXPECT_EQ(okClicks, 0);
    EXPECT_EQ(rejected.count(), 0);
    EXPECT_TRUE(dlg.isVisible());

    // The screen names its buttons: Enter presses the default, Escape the cancel button.
    dlg.setDefaultButton(ok);
    dlg.setEscapeButton(cancel);
    // The two keys are sent to the edit box, not to the buttons: the dialog is what passes them
    // on. No handler here closes anything, so the dialog stays open and can be used for the
    // remaining cases.
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(okClicks, 1);
    EXPECT_EQ(cancelClicks, 1);
    EXPECT_TRUE(dlg.isVisible());  // the buttons' own handlers decide about closing

    // Enter on a focused button presses that button, not the default.
    cancel->setFocus();
    // The focused button comes before the named default, so cancelClicks goes from 1 to 2 while
    // okClicks stays at 1.
    QTest::keyClick(cancel, Qt::Key_Return);
    EXPECT_EQ(cancelClicks, 2);
    EXPECT_EQ(okClicks, 1);

    // A disabled default button is not pressed.
    ok->setEnabled(false);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(okClicks, 1);

    // Without an escape button Escape closes, as on every screen.
    dlg.setEscapeButton(nullptr);
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(rejected.count(), 1);
    EXPECT_FALSE(dlg.isVisible());
}

TEST(Dialog, KeyPreviewSeesKeysFirstOnce)
{
    PreviewDialog dlg;
    auto* edit = new QLineEdit(&dlg);
    // Previewing is off unless a screen asks for it, so the test switches it on before showing the
    // dialog.
    dlg.setKeyPreview(true);
    ASSERT_TRUE(showActive(dlg));
    edit->setFocus();
    settle();
    QTest::keyClick(edit, Qt::Key_F10);
    QTest::keyClicks(edit, "ab");
    // Escape is ignored by the box and travels up to the screen: seen once.
    QTest::keyClick(edit, Qt::Key_Escape);
    // Each key stands in the list exactly once. Escape is the difficult one: the edit box does not
    // use it, so Qt offers it to the parent dialog as well, and a preview at both stages would log
    // it twice. F10 is logged although it was swallowed.
    EXPECT_EQ(dlg.seen, QList<int>({Qt::Key_F10, Qt::Key_A, Qt::Key_B, Qt::Key_Escape}));
    EXPECT_EQ(edit->text(), "ab");
    dlg.done(0);
}

TEST(Dialog, CentredOverItsOwnerAndResetsThePointerWhenClosed)
{
    QWidget owner;
    // On the screen: a window centred over an owner that reaches past the
    // screen's edge is kept inside the screen instead.
    owner.setGeometry(50, 40, 700, 500);
    ASSERT_TRUE(showActive(owner));
    forms::Dialog dlg(&owner);
    dlg.setClientSizeTwips(6000, 3000);  // 400 x 200 px at 96 dpi
    // The expected size is computed with the same conversion for this dialog, so the check also
    // holds on a display that does not have 96 dpi.
    EXPECT_EQ(dlg.size(), QSize(forms::twipsToPixelsX(6000, &dlg), forms::twipsToPixelsY(3000, &dlg)));
    dlg.show();
    settle();
    const QRect of = owner.frameGeometry();
    const QRect df = dlg.frameGeometry();
    // The frames are compared, not the client areas, because the title bar is part of what the
    // user sees centred. The 2 pixels leave room for halves that are rounded.
    EXPECT_NEAR(df.center().x(), of.center().x(), 2);
    EXPECT_NEAR(df.center().y(), of.center().y(), 2);

    // A screen may set the busy pointer and close before setting it back. Closing the dialog has
    // to do that, or the whole program would go on showing the wait cursor.
    forms::fareBekle();
    EXPECT_TRUE(forms::isBusy());
    dlg.accept();
    EXPECT_FALSE(forms::isBusy());
}

// ---------------------------------------------------------------- pointer

TEST(Hourglass, OneStateNotAStack)
{
    // The override cursor belongs to the whole application, so the test first brings it to a known
    // state in case an earlier one left it busy.
    forms::fareNormal();
    forms::fareBekle();
    // Qt itself stacks override cursors: two sets would need two restores. The second call must
    // therefore not push another cursor, or the single fareNormal() below would leave the program
    // busy.
    forms::fareBekle();
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    forms::fareNormal();  // one "normal" ends any number of "busy"
    EXPECT_FALSE(forms::isBusy());

    {
        forms::Hourglass outer;
        EXPECT_TRUE(forms::isBusy());
        {
            // The inner scope starts while the pointer is already busy and must remember that. If
            // it simply set the pointer to normal at its end, a routine calling another one with
            // its own Hourglass would lose the wait cursor halfway through.
            forms::Hourglass inner;
        }
        EXPECT_TRUE(forms::isBusy());  // the inner scope found it busy and leaves it so
    }
    EXPECT_FALSE(forms::isBusy());
}

// ---------------------------------------------------------------- message boxes

namespace {

// What a message box showed, copied out as values. The box can be gone by the time the modal call
// returns, so the checks that follow must not keep a pointer to it or to its buttons.
struct BoxSeen {
    QString title;
    QString text;
    QStringList buttons;
    QString defaultText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Takes the snapshot while the box is open. The default button is found by asking each push
// button, and its key mark is removed so that the text compares with the plain captions. With no
// default button the text stays empty, and the comparison shows it.
BoxSeen describe(forms::MessageBox* box)
{
    BoxSeen s;
    s.title = box->windowTitle();
    s.text = box->text();
    s.buttons = box->buttonTexts();
    s.icon = box->icon();
    const auto buttons = box->findChildren<QPushButton*>();
    for (QPushButton* b : buttons)
        if (b->isDefault())
            s.defaultText = QString(b->text()).remove(QLatin1Char('&'));
    return s;
}

}  // namespace

TEST(MessageBox, ButtonSetsTextsAndAnswersThroughThePrompter)
{
    // Puts the real message boxes behind sys::msgBox, so that the calls below go the same way as
    // the program's own instead of calling the widget directly.
    forms::installWidgetPrompter();
    struct Row { int style; QStringList buttons; QString def; QMessageBox::Icon icon; };
    const Row rows[] = {
        {sys::vbOKOnly, {"Tamam"}, "Tamam", QMessageBox::NoIcon},
        {sys::vbOKCancel | sys::vbCritical, {"Tamam", "İptal"}, "Tamam", QMessageBox::Critical},
        {sys::vbAbortRetryIgnore | sys::vbDefaultButton2, {"Durdur", "Yeniden Dene", "Yoksay"}, "Yeniden Dene",
         QMessageBox::NoIcon},
        {sys::vbYesNoCancel | sys::vbExclamation | sys::vbDefaultButton3, {"Evet", "Hayır", "İptal"}, "İptal",
         QMessageBox::Warning},
        {sys::vbYesNo | sys::vbQuestion | sys::vbDefaultButton2, {"Evet", "Hayır"}, "Hayır", QMessageBox::Question},
        {sys::vbRetryCancel | sys::vbInformation, {"Yeniden Dene", "İptal"}, "Yeniden Dene",
         QMessageBox::Information},
    };
    // Each style is run once for each of its buttons, since every answer has to come back from its
    // own button: the Yes/No/Cancel row opens three boxes. The answers come from the button set
    // and the expected captions from the row, so order and wording are both checked.
    for (const Row& r : rows) {
        const QList<int> answers = sys::buttonAnswers(sys::styleButtons(r.style));
        for (int i = 0; i < answers.size(); ++i) {
            BoxSeen seen;
            // Armed before the call, because sys::msgBox blocks until the box is closed. Capturing
            // seen by reference holds for the same reason: it is still in scope while the box is
            // open.
            whenModal<forms::MessageBox>([&seen, i](forms::MessageBox* box) {
                seen = describe(box);
                // The button is looked up by its answer and not by its place among the children,
                // since the order of child widgets need not be the order on the screen. The style
                // is read from the box itself, which also shows that it was passed on whole.
                QTest::mouseClick(box->findChildren<QPushButton*>().size() > 0 ? box->buttonFor(
                                      sys::buttonAnswers(sys::styleButtons(box->vbStyle())).at(i))
                                                                              : nullptr,
                                  Qt::LeftButton);
            });
            const int answer = sys::msgBox("Kayıt silinsin mi?", r.style, "Uyarı");
            EXPECT_EQ(answer, answers.at(i)) << r.style << " button " << i;
            EXPECT_EQ(seen.buttons, r.buttons) << r.style;
            EXPECT_EQ(seen.defaultText, r.def) << r.style;
            EXPECT_EQ(seen.icon, r.icon) << r.style;
            EXPECT_EQ(seen.title, "Uyarı");
            EXPECT_EQ(seen.text, "Kayıt silinsin mi?");
        }
    }
}

// A short answer under a long title (a screen's caption with the working
// year): the box is wide enough for the whole title in a title bar's font,
// larger than the box's own.
TEST(MessageBox, IsAsWideAsItsTitle)
{
    for (const QString& baslik : {QStringLiteral("Okul Bilgileri Kaydedilmeden Çıkılıyor"),
                                  QStringLiteral("EVCİ ÖĞRENCİ İZİN TAKİBİ - 2026-2027 Öğretim Yılı")}) {
        forms::MessageBox box({QStringLiteral("Kaydedildi."), baslik, sys::vbOKOnly, nullptr});
        // The box is shown without running its own event loop; one round of events lets the layout
        // settle before the width is read.
        box.show();
        QApplication::processEvents();
        QFont baslikYazisi = box.font();
        baslikYazisi.setBold(true);
        // The title is measured in bold and in at least 11 points, so a smaller box font does not
        // make the requirement weaker. kTitleBarRoom is added for what a title bar holds besides
        // the text. The message itself is short on purpose: only the title can make this box wide.
        baslikYazisi.setPointSizeF(std::max(11.0, baslikYazisi.pointSizeF()));
        EXPECT_GE(box.width(), QFontMetrics(baslikYazisi).horizontalAdvance(baslik) + forms::MessageBox::kTitleBarRoom)
            << qPrintable(baslik);
        box.done(0);
    }
}

TEST(MessageBox, EnterAnswersTheDefaultButton)
{
    int answer = 0;
    // A whenModal call serves one box only, so it is armed again for the second question. The same
    // key gives No where the second button was made the default and Yes where the style names
    // none.
    whenModal<forms::MessageBox>([](forms::MessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
    answer = forms::msgBox(nullptr, "Devam edilsin mi?", sys::vbYesNo | sys::vbDefaultButton2);
    EXPECT_EQ(answer, sys::vbNo);
    whenModal<forms::MessageBox>([](forms::MessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
    answer = forms::msgBox(nullptr, "Devam edilsin mi?", sys::vbYesNo);
    EXPECT_EQ(answer, sys::vbYes);
}

// A box a screen raises while it opens (the screen not shown yet, so not
// placed yet) stands over where the screen then stands, not at the
// screen's corner of the desktop; it is the active window as it shows, and
// Enter answers it.
TEST(MessageBox, ABoxRaisedWhileItsScreenOpensStandsOverTheScreen)
{
    QWidget owner;
    owner.setGeometry(300, 200, 700, 500);
    ASSERT_TRUE(showActive(owner));
    forms::Dialog screen(&owner);
    screen.setClientSizeTwips(6000, 3000);
    QRect boxAt;
    bool active = false;
    // settle() comes first, so that a move made just after showing has been carried out before the
    // place is recorded. The key goes to the widget that has the focus, not to the box, so the
    // test also needs the keyboard to be with the box.
    whenModal<forms::MessageBox>([&](forms::MessageBox* box) {
        settle();
        boxAt = box->frameGeometry();
        active = QApplication::activeWindow() == box;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    // The box opens before screen.show() on the next line. At this moment the screen has a size
    // but no final place, so the box has to work out where the screen is going to stand.
    EXPECT_EQ(forms::msgBox(&screen, "Bu öğretim yılı için VOD ayarları kaydedilmemiş.", sys::vbOKCancel), sys::vbOK);
    screen.show();
    settle();
    const QRect sf = screen.frameGeometry();
    // The places are compared afterwards, when the screen has really been shown. Centring twice,
    // the screen over its owner and the box over the screen, can round twice, hence 3 pixels.
    EXPECT_NEAR(boxAt.center().x(), sf.center().x(), 3) << "screen at " << sf.x() << ',' << sf.y();
    EXPECT_NEAR(boxAt.center().y(), sf.center().y(), 3);
    EXPECT_TRUE(active);
    screen.done(0);
}

// A screen that places itself and does not (the message screens) stands in
// the middle of the screen, where a window manager puts it, not where no
// one placed it; a box it raises while it opens stands over it there.
TEST(MessageBox, ABoxRaisedWhileAScreenThatPlacesItselfOpensStandsOverIt)
{
    QWidget owner;
    // A small owner in the corner of the desktop keeps the two possible places apart: its middle
    // is at about (250, 150), so a screen centred over it would not pass for one in the middle of
    // the available area.
    owner.setGeometry(0, 0, 500, 300);
    ASSERT_TRUE(showActive(owner));
    forms::Dialog screen(&owner);
    // Turns off the base dialog's centring over the owner. As nothing calls move() on this screen
    // either, it counts as not placed, and the middle of the available area is used.
    screen.setCentring(forms::Dialog::Centring::None);
    screen.setClientSizeTwips(6000, 3000);
    QRect boxAt;
    whenModal<forms::MessageBox>([&](forms::MessageBox* box) {
        settle();
        boxAt = box->frameGeometry();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(forms::msgBox(&screen, "Bu öğretim yılı için VOD ayarları kaydedilmemiş."), sys::vbOK);
    screen.show();
    settle();
    const QRect sf = screen.frameGeometry();
    const QRect area = screen.screen()->availableGeometry();
    EXPECT_NEAR(sf.center().x(), area.center().x(), 3) << "screen at " << sf.x() << ',' << sf.y();
    EXPECT_NEAR(sf.center().y(), area.center().y(), 3);
    EXPECT_NEAR(boxAt.center().x(), sf.center().x(), 3) << "box at " << boxAt.x() << ',' << boxAt.y();
    EXPECT_NEAR(boxAt.center().y(), sf.center().y(), 3);
    screen.done(0);

    // One that placed itself stays where it put itself.
    forms::Dialog placed(&owner);
    placed.setCentring(forms::Dialog::Centring::None);
    placed.setClientSizeTwips(3000, 1500);
    // Moving before show() is what marks a screen as placed. With centring off, the position must
    // then survive being shown exactly, so it is compared without a tolerance.
    placed.move(20, 30);
    placed.show();
    settle();
    EXPECT_EQ(placed.pos(), QPoint(20, 30));
    placed.done(0);
}

// A box raised while a screen opens without naming the screen as its owner
// (a load of the screen's constructor that fails, say) stands over the
// screen too, not over the window that was active before.
TEST(MessageBox, ABoxWithoutAnOwnerRaisedWhileAScreenOpensStandsOverIt)
{
    QWidget owner;
    owner.setGeometry(100, 100, 900, 600);
    ASSERT_TRUE(showActive(owner));
    QRect boxAt;
    // Armed before the screen is even constructed, as the box is raised between the construction
    // and the showing of the screen.
    whenModal<forms::MessageBox>([&](forms::MessageBox* box) {
        settle();
        boxAt = box->frameGeometry();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    forms::WidgetPrompter prompter;
    forms::Dialog screen(&owner);
    screen.setClientSizeTwips(4000, 2000);
    screen.setCentring(forms::Dialog::Centring::OnScreen);
    // From its construction until it is shown a dialog is the opening screen. The prompter can
    // look it up there when a request names no parent, as the nullptr in the next call does.
    EXPECT_EQ(forms::openingScreen(), &screen);
    EXPECT_EQ(prompter.message({QStringLiteral("Kayıt okunamadı."), QStringLiteral("Dikkat"), sys::vbOKOnly, nullptr}),
              sys::vbOK);
    screen.show();
    settle();
    // Once shown, the screen must no longer be remembered, or later boxes without an owner would
    // go on being placed over it.
    EXPECT_EQ(forms::openingScreen(), nullptr);
    const QRect sf = screen.frameGeometry();
    EXPECT_NEAR(boxAt.center().x(), sf.center().x(), 3) << "screen at " << sf.x() << ',' << sf.y();
    EXPECT_NEAR(boxAt.center().y(), sf.center().y(), 3);
    screen.done(0);
}

// An answer has a key of its own, pressed with Alt ("&Evet", "&Hayır"); a
// letter without Alt answers nothing, and Enter after an Alt+letter that
// names no answer still answers the preselected one.
TEST(MessageBox, AnswersByAltKeysNeverByAPlainLetter)
{
    // One way of answering: a function that presses the keys on the widget it is given, and the
    // answer expected from it. A function is used because some rows press more than one key.
    struct Row {
        std::function<void(QWidget*)> keys;
        int answer;
    };
    const auto alt = [](Qt::Key k, const char* t) {
        // The event carries the letter as text together with the Alt modifier, as a real keyboard
        // sends it.
        return [k, t](QWidget* w) { QTest::sendKeyEvent(QTest::Click, w, k, QString::fromLatin1(t), Qt::AltModifier); };
    };
    // No is the preselected answer in all four rows. In the third, E without Alt must do nothing:
    // had it pressed "&Evet", the answer would be Yes before Enter arrived. In the fourth, Alt+N
    // fits neither "&Evet" nor "&Hayır", and Enter must still find the default in place.
    const Row rows[] = {
        {alt(Qt::Key_H, "h"), sys::vbNo},
        {alt(Qt::Key_E, "e"), sys::vbYes},
        {[&](QWidget* w) { QTest::keyClick(w, Qt::Key_E); QTest::keyClick(w, Qt::Key_Return); }, sys::vbNo},
        {[&](QWidget* w) { alt(Qt::Key_N, "n")(w); QTest::keyClick(w, Qt::Key_Return); }, sys::vbNo},
    };
    int i = 0;
    for (const Row& r : rows) {
        QStringList texts;
        bool answered = false;
        whenModal<forms::MessageBox>([&](forms::MessageBox* box) {
            settle();
            texts = box->buttonTexts();
            r.keys(QApplication::focusWidget() ? QApplication::focusWidget() : box);
            // A key presses its button as a click does, a moment later.
            answered = QTest::qWaitFor([box] { return !box->isVisible(); }, 1000);
            // If the keys did not answer, the box is closed by hand, because forms::msgBox would
            // otherwise never return and the run would hang. The answered flag, taken before this,
            // still reports the row as failed.
            if (box->isVisible())
                box->done(0);
        });
        EXPECT_EQ(forms::msgBox(nullptr, "Evci bilgileri kaydedilsin mi?", sys::vbYesNo | sys::vbDefaultButton2), r.answer)
            << i;
        EXPECT_TRUE(answered) << i;
        EXPECT_EQ(texts, QStringList({"Evet", "Hayır"})) << i;
        ++i;
    }
}

TEST(MessageBox, EscapeAndCloseAsOnWindows)
{
    // The marker 0 cannot be mistaken for an answer, as the first of them, vbOK, is 1. The sets
    // with a Cancel button and the single OK can be dismissed; Yes/No and Abort/Retry/Ignore
    // cannot.
    struct Row { int style; int escAnswer; };  // 0: Escape is ignored
    const Row rows[] = {
        {sys::vbOKOnly, sys::vbOK},
        {sys::vbOKCancel, sys::vbCancel},
        {sys::vbYesNoCancel, sys::vbCancel},
        {sys::vbRetryCancel, sys::vbCancel},
        {sys::vbYesNo, 0},
        {sys::vbAbortRetryIgnore, 0},
    };
    for (const Row& r : rows) {
        bool stillOpen = false;
        whenModal<forms::MessageBox>([&stillOpen](forms::MessageBox* box) {
            // Escape and the close button are tried one after the other. For a set that cannot be
            // dismissed both must be refused, so the box has to be visible still after the second.
            QTest::keyClick(box, Qt::Key_Escape);
            box->close();  // the close button
            QApplication::processEvents();
            stillOpen = box->isVisible();
            // Without this click the call below would not return. Choosing the last button gives
            // No for the Yes/No set and Ignore for the other one, which the else branch expects.
            if (stillOpen)  // the user has to choose: the last button
                box->buttonFor(sys::buttonAnswers(sys::styleButtons(box->vbStyle())).last())->click();
        });
        const int answer = forms::msgBox(nullptr, "Soru", r.style);
        if (r.escAnswer) {
            EXPECT_FALSE(stillOpen) << r.style;
            EXPECT_EQ(answer, r.escAnswer) << r.style;
        } else {
            EXPECT_TRUE(stillOpen) << r.style;
            EXPECT_EQ(answer, sys::buttonAnswers(r.style).last()) << r.style;
        }
    }
}

TEST(MessageBox, PlainTextLineBreaksAndEmptyTitle)
{
    whenModal<forms::MessageBox>([](forms::MessageBox* box) {
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        // A CR LF pair and a single CR both become one line feed, and the break at the end is
        // kept. The text in angle brackets would vanish as an unknown tag if the box guessed at
        // rich text.
        EXPECT_EQ(box->text(), "Satır 1\nSatır 2\n<none>\n");
        EXPECT_EQ(box->windowTitle(), "");
        // The label is found under the name that QMessageBox gives it. It is the label that draws
        // the text, so its own format is checked in addition to the box's.
        auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        box->buttonFor(sys::vbOK)->click();
    });
    sys::MessageRequest r{"Satır 1\r\nSatır 2\r<none>\r\n", "", sys::vbOKOnly, nullptr};
    forms::WidgetPrompter prompter;
    EXPECT_EQ(prompter.message(r), sys::vbOK);
}

TEST(ErrorBox, GenelHataLooksAndAnswers)
{
    forms::WidgetPrompter prompter;
    BoxSeen seen;
    whenModal<forms::MessageBox>([&seen](forms::MessageBox* box) {
        // The snapshot comes before the key, because Escape closes the box.
        seen = describe(box);
        EXPECT_EQ(box->objectName(), "GenelHata");
        QTest::keyClick(box, Qt::Key_Escape);  // Escape is Cancel here
    });
    EXPECT_EQ(prompter.errorBox({"Konaklik", "SabitBilgileriOku", 3265, "Öğe bulunamadı", nullptr}), sys::vbCancel);
    EXPECT_EQ(seen.title, "Genel HATA");
    EXPECT_EQ(seen.buttons, QStringList({"Tamam", "İptal"}));
    EXPECT_EQ(seen.defaultText, "Tamam");
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    // The error text is built with CR LF line ends, but the box holds it with plain line feeds, as
    // every message text is converted on the way in. The spaces before the colon are part of the
    // column layout.
    EXPECT_TRUE(seen.text.startsWith(" HATA OLUSAN \n\n Program Adi    : Konaklik\n"));
    EXPECT_TRUE(seen.text.contains(" Hata Kodu      : 3265\n"));

    whenModal<forms::MessageBox>([](forms::MessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
    // Enter chooses OK, the default of this style, while Escape above chose Cancel, so the caller
    // can tell the two apart. The empty description does not prevent the box from opening.
    EXPECT_EQ(forms::showErrorBox({"Konaklik", "x", -1, "", nullptr}), sys::vbOK);
}

TEST(InputBox, TypedTextOrCancel)
{
    forms::WidgetPrompter prompter;
    whenModal<QInputDialog>([](QInputDialog* dlg) {
        const auto buttons = dlg->findChildren<QPushButton*>();
        QStringList texts;
        for (auto* b : buttons)
            texts << b->text();
        EXPECT_TRUE(texts.contains("Tamam"));
        EXPECT_TRUE(texts.contains("İptal"));
        EXPECT_EQ(dlg->labelText(), "Sutun başlığını yazınız :");
        auto* edit = dlg->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), "Eski");
        // With everything selected the first key replaces the old text instead of adding to it.
        edit->selectAll();
        QTest::keyClicks(edit, "Yeni ");
        // QTest::keyClicks turns each character into Latin-1, where ş and ı do not exist, so the
        // Turkish word is inserted as text and not typed.
        edit->insert(QStringLiteral("Başlık"));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    EXPECT_EQ(prompter.input({"Sutun başlığını yazınız :", "Serbest", "Eski", nullptr}), QString("Yeni Başlık"));

    whenModal<QInputDialog>([](QInputDialog* dlg) { QTest::keyClick(dlg, Qt::Key_Escape); });
    // Here the prompter returns nullopt, which is not the same as an empty string: the difference
    // is still visible at this level, unlike in the result of sys::inputBox.
    EXPECT_EQ(prompter.input({"Sutun başlığını yazınız :", "Serbest", "Eski", nullptr}), std::nullopt);
}

// ---------------------------------------------------------------- calendar

namespace {

// Finds the cell of a day in the calendar's grid, which also shows the last days of the month
// before and the first of the month after. inMonth chooses between the shown month and those
// neighbours. The cells are read row by row, and an invalid index comes back when the day is not
// there.
QModelIndex dayIndex(QTableView* view, int day, bool inMonth)
{
    // Days of the shown month sit between the first and the last "1".
    QAbstractItemModel* m = view->model();
    bool started = false;
    for (int r = 0; r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c) {
            const QModelIndex i = m->index(r, c);
            const int v = i.data().toInt();
            // Every "1" flips the state: the first opens the shown month, the second opens the
            // next one and so ends it. The flip comes before the comparison, so day 1 itself
            // already counts as inside. The headings are not numbers and read as 0, so they
            // neither flip nor match.
            if (v == 1)
                started = !started ? true : false;
            if (v == day && started == inMonth)
                return i;
        }
    return {};
}

}  // namespace

TEST(CalendarBox, PropertiesClampAndCodeSetsAreNoClicks)
{
    forms::CalendarBox cal;
    QSignalSpy chosen(&cal, &forms::CalendarBox::dayChosen);
    QSignalSpy changed(&cal, &forms::CalendarBox::dateChanged);
    cal.setDate(QDate(2024, 1, 31));
    EXPECT_EQ(cal.year(), 2024);
    EXPECT_EQ(cal.month(), 1);
    EXPECT_EQ(cal.day(), 31);
    // 31 January becomes 29 February, the last day that month has in 2024. Changing the year then
    // brings it to the 28th. The day is cut to the month's length each time and the 31 is not
    // remembered.
    cal.setMonth(2);
    EXPECT_EQ(cal.date(), QDate(2024, 2, 29));
    cal.setYear(2023);
    EXPECT_EQ(cal.date(), QDate(2023, 2, 28));
    cal.setDay(15);
    EXPECT_EQ(cal.date(), QDate(2023, 2, 15));
    EXPECT_TRUE(cal.setFromText("09.03.2025"));
    EXPECT_EQ(cal.text(), "09.03.2025");
    // Text is judged more strictly than the single properties: a blank date and 31 February are
    // refused with false and not clamped, and the date set before stays.
    EXPECT_FALSE(cal.setFromText("__.__.____"));
    EXPECT_FALSE(cal.setFromText("31.02.2025"));
    EXPECT_EQ(cal.date(), QDate(2025, 3, 9));
    // None of the calls above may look like an action of the user. A screen that sets the calendar
    // from a date box in its handler, and the box from the calendar in another, would otherwise
    // answer itself.
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(cal.calendar()->yearShown(), 2025);
    EXPECT_EQ(cal.calendar()->monthShown(), 3);
}

TEST(CalendarBox, ANewCalendarStartsOnTheProgramsToday)
{
    // A day far from the wall clock's, so that the system date cannot pass for it.
    sys::FakeClock fixed(QDateTime(QDate(2031, 5, 20), QTime(9, 0)));
    // The clock has to be replaced before the calendar is constructed, since the starting date is
    // taken at that point. The scope puts the previous clock back at the end of the test.
    sys::ScopedClock use(sys::setClock, fixed);
    forms::CalendarBox cal;
    EXPECT_EQ(cal.date(), QDate(2031, 5, 20));
    EXPECT_EQ(cal.calendar()->yearShown(), 2031);
    EXPECT_EQ(cal.calendar()->monthShown(), 5);
}

TEST(CalendarBox, TurkishMondayFirstAndAClickIsAChoice)
{
    forms::CalendarBox cal;
    cal.setDate(QDate(2025, 3, 9));
    ASSERT_TRUE(showActive(cal));
    EXPECT_EQ(cal.calendar()->firstDayOfWeek(), Qt::Monday);
    // The month button, the day grid and the arrow have no public access in QCalendarWidget. They
    // are found under the object names Qt gives them, and the ASSERTs stop the test if a name does
    // not lead anywhere.
    auto* monthButton = cal.findChild<QToolButton*>("qt_calendar_monthbutton");
    ASSERT_NE(monthButton, nullptr);
    EXPECT_EQ(monthButton->text(), "Mart");
    auto* view = cal.findChild<QTableView*>("qt_calendar_calendarview");
    ASSERT_NE(view, nullptr);
    // The first column heading is Monday's.
    EXPECT_EQ(view->model()->index(0, 0).data().toString(), QLocale(QLocale::Turkish).dayName(1, QLocale::ShortFormat));
    // The program's own locale is not touched.
    EXPECT_NE(QLocale().language(), QLocale::Turkish);

    QSignalSpy chosen(&cal, &forms::CalendarBox::dayChosen);
    QSignalSpy changed(&cal, &forms::CalendarBox::dateChanged);
    const QModelIndex i = dayIndex(view, 20, true);
    ASSERT_TRUE(i.isValid());
    // The click goes to the viewport, because that is the widget of an item view that receives
    // mouse events, and visualRect gives its coordinates in that same system.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(i).center());
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toDate(), QDate(2025, 3, 20));
    // One click is both a change and a choice, so both counters go to 1. The keyboard move below
    // raises only the first of them, to 2. A screen that closes when a day is chosen can therefore
    // be walked through with the arrows without closing.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(cal.day(), 20);

    // Keyboard moves are changes, not choices.
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_EQ(cal.date(), QDate(2025, 3, 21));
    EXPECT_EQ(chosen.count(), 1);
    EXPECT_EQ(changed.count(), 2);

    // The month buttons carry the chosen day along.
    auto* next = cal.findChild<QToolButton*>("qt_calendar_nextmonth");
    ASSERT_NE(next, nullptr);
    QTest::mouseClick(next, Qt::LeftButton);
    // The button changes the page and the date together, from 21 March to 21 April, but it is no
    // choice: chosen stays at 1.
    EXPECT_EQ(cal.date(), QDate(2025, 4, 21));
    EXPECT_EQ(monthButton->text(), "Nisan");
    EXPECT_EQ(chosen.count(), 1);
}

// ---------------------------------------------------------------- look

TEST(Look, ProgressBoxInvertsUnderTheBar)
{
    forms::ProgressBox box;
    box.resize(200, 20);
    box.ilerlemeCiz(0.5);
    EXPECT_EQ(box.text(), "50%");
    const QImage img = box.grab().toImage();
    // At one half the bar covers the left 100 of the 200 pixels. The points at x = 5 and x = 195
    // lie well inside either half and far from the text in the middle, so letters cannot change
    // the colours that are read.
    EXPECT_EQ(img.pixelColor(5, 10), QColor(0, 0, 128));
    EXPECT_EQ(img.pixelColor(195, 10), QColor(Qt::white));
    // Drawing again with a smaller share has to clear what was painted before: the same point that
    // was blue is now white.
    box.ilerlemeCiz(0);
    const QImage none = box.grab().toImage();
    EXPECT_EQ(none.pixelColor(5, 10), QColor(Qt::white));
}

TEST(Look, TranslatorAndFont)
{
    EXPECT_TRUE(forms::installTurkishTranslator(*qApp));
    // Translator and font are set on the application and not on one window, so they stay in force
    // for the tests that run after this one in the same process.
    forms::applyApplicationFont(*qApp);
    EXPECT_EQ(QApplication::font().family(), "Liberation Sans");
    EXPECT_EQ(QApplication::font().pointSize(), 8);
}

TEST(Look, AScrollBarHandleStandsOutWhereTheListIs)
{
    // The handle is the dark part, at the top for a list shown from its top
    // and at the bottom for a list scrolled to its end.
    const QString before = qApp->styleSheet();
    forms::applyScrollBarLook(*qApp);
    QTreeWidget tree;
    tree.setHeaderHidden(true);
    // Eighty rows are far more than fit into 300 pixels, which gives the scroll bar a range. The
    // ASSERT below makes sure of it, as a bar with nothing to scroll would have no shorter handle
    // to look for.
    for (int i = 0; i < 80; ++i)
        new QTreeWidgetItem(&tree, QStringList(QStringLiteral("Liste %1").arg(i)));
    tree.resize(300, 300);
    ASSERT_TRUE(showActive(tree));
    QScrollBar* bar = tree.verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    // Reads the brightness in the middle of the bar, 20 pixels from its upper or its lower end.
    // The -21 mirrors the 20 because the last row is height - 1. The points keep off the outermost
    // pixels, where a border could be drawn.
    const auto lightness = [bar](bool top) {
        const QImage img = bar->grab().toImage();
        return img.pixelColor(img.width() / 2, top ? 20 : img.height() - 21).lightness();
    };
    EXPECT_LT(lightness(true), lightness(false));
    bar->setValue(bar->maximum());
    EXPECT_GT(lightness(true), lightness(false));
    // The style sheet applies to the whole application, so the earlier one is put back and the
    // look does not carry over into other tests.
    qApp->setStyleSheet(before);
}

// A sample screen built the way screens are built: placed in twips, Turkish
// captions, a date box, a list, the calendar, the progress bar and buttons.
// Grabbed to PNG beside the test binary so that the look can be checked.
TEST(Look, SampleScreenGrab)
{
    forms::applyApplicationFont(*qApp);
    forms::Dialog dlg;
    dlg.setWindowTitle("İzin Girişi");
    dlg.setClientSizeTwips(7200, 5400);
    // Builds a caption at a place given in twips, all 255 high. The dialog is the parent and
    // deletes the label.
    auto label = [&dlg](const QString& text, double l, double t, double w) {
        auto* lb = new QLabel(text, &dlg);
        forms::placeTwips(lb, l, t, w, 255);
        return lb;
    };
    label("Öğrenci No :", 120, 180, 1200);
    auto* no = new QLineEdit("1234", &dlg);
    forms::placeTwips(no, 1400, 120, 1000, 315);
    label("Çıkış Tarihi :", 120, 600, 1200);
    auto* date = new forms::DateBox(&dlg);
    forms::placeTwips(date, 1400, 540, 1200, 315);
    date->setVbText("14.03.2025");
    label("Dönüş Tarihi :", 120, 1020, 1200);
    auto* back = new forms::DateBox(&dlg);
    forms::placeTwips(back, 1400, 960, 1200, 315);
    label("İzin Türü :", 120, 1440, 1200);
    auto* kind = new QComboBox(&dlg);
    kind->addItems({"Hafta Sonu İzni", "Bayram İzni", "Özel İzin"});
    forms::placeTwips(kind, 1400, 1380, 2000, 315);
    auto* cal = new forms::CalendarBox(&dlg);
    forms::placeTwips(cal, 3600, 120, 3480, 2800);
    cal->setDate(QDate(2025, 3, 14));
    cal->setSelectedColor(QColor(128, 0, 0));  // &H000080, dark red
    auto* progress = new forms::ProgressBox(&dlg);
    forms::placeTwips(progress, 120, 3200, 6960, 300);
    progress->ilerlemeCiz(0.45, false, "Kaydediliyor");
    auto* ok = new QPushButton("&TAMAM", &dlg);
    auto* cancel = new QPushButton("İ&PTAL", &dlg);
    forms::placeTwips(ok, 3600, 4700, 1600, 450);
    forms::placeTwips(cancel, 5400, 4700, 1600, 450);
    dlg.setDefaultButton(ok);
    dlg.setEscapeButton(cancel);
    ASSERT_TRUE(showActive(dlg));
    settle();

    // At 15 twips to the pixel, 1400 gives 93.3 and so 93, 540 gives 36, 1200 gives 80 and 315
    // gives 21. The numbers are written out and not computed, so this check expects a display with
    // 96 dpi, as does the 480 x 360 of the grabbed picture.
    EXPECT_EQ(date->geometry(), QRect(93, 36, 80, 21));
    const QImage img = dlg.grab().toImage();
    EXPECT_EQ(img.size(), QSize(480, 360));
    EXPECT_TRUE(img.save(QDir::current().filePath("forms_sample.png")));

    whenModal<forms::MessageBox>([](forms::MessageBox* box) {
        // The picture is taken only after waiting events have run, so that the box has been laid
        // out and painted. The click afterwards ends the modal call.
        QApplication::processEvents();
        box->grab().save(QDir::current().filePath("forms_msgbox.png"));
        box->buttonFor(sys::vbNo)->click();
    });
    forms::msgBox(&dlg, "Bu öğrencinin izin kaydı silinecek.\r\nDevam edilsin mi?",
                  sys::vbYesNoCancel | sys::vbQuestion | sys::vbDefaultButton2, "Uyarı");
    whenModal<forms::MessageBox>([](forms::MessageBox* box) {
        QApplication::processEvents();
        box->grab().save(QDir::current().filePath("forms_errorbox.png"));
        box->buttonFor(sys::vbOK)->click();
    });
    forms::showErrorBox({"Konaklik", "Frm_Izin:Kaydet", -2147467259, "Veritabanı kilitli", nullptr}, &dlg);
    dlg.done(0);
}

// ---------------------------------------------------------------- small controls

TEST(Controls, ListedeBulFindsTheFirstItemBeginningWithTheText)
{
    QComboBox combo;
    combo.addItems({"Ankara", "Antalya", "Iğdır", "İzmir", "ısparta"});
    struct Row { QString text; int index; };
    const Row rows[] = {
        {"an", 0}, {"ANT", 1}, {"Antalya", 1}, {"ığ", 2}, {"IĞDIR", 2},
        {"iz", 3}, {"ISP", 4}, {"x", -1}, {"Ankaraa", -1}, {"", 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(forms::listedeBul(&combo, r.text), r.index) << r.text.toStdString();
    QComboBox empty;
    // With no items there is no first one to fall back to, and the result is -1.
    EXPECT_EQ(forms::listedeBul(&empty, "a"), -1);
}

TEST(Controls, WindowRulesAndPickers)
{
    QWidget w;
    forms::noMinMax(&w);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    forms::removeCloseButton(&w);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);

    QWidget big;
    forms::keepMaximised(&big);
    EXPECT_TRUE(big.windowState() & Qt::WindowMaximized);
    big.show();
    // The window is taken out of the maximised state from code, standing in for the user's double
    // click on the title bar. settle() gives the rule time to put the state back.
    big.setWindowState(Qt::WindowNoState);
    settle();
    EXPECT_TRUE(big.windowState() & Qt::WindowMaximized);

    QDateEdit picker(QDate(2025, 3, 9));
    forms::setupDatePicker(&picker);
    EXPECT_EQ(picker.text(), "09.03.2025");
    EXPECT_EQ(picker.calendarWidget()->firstDayOfWeek(), Qt::Monday);
}

TEST(Controls, StatusPanelsInTwips)
{
    QStatusBar bar;
    const auto panels = forms::addStatusPanels(&bar, {1500, 2400, 0});
    ASSERT_EQ(panels.size(), 3);
    // The widths are compared with the conversion for the bar itself, so the check does not depend
    // on the display's resolution. At 96 dpi they are 100 and 160 pixels.
    EXPECT_EQ(panels[0]->width(), forms::twipsToPixelsX(1500, &bar));
    EXPECT_EQ(panels[1]->width(), forms::twipsToPixelsX(2400, &bar));
}

// ---------------------------------------------------------------- folder lists

TEST(FolderLists, FolderListShowsLevelsAndSubFoldersAndFollowsTheKeys)
{
    testsupport::ScratchDir scratch;
    QDir root(scratch.path());
    // Besides plain folders there are a hidden one, one nested a level deeper, and two names that
    // differ only after C and Ç.
    for (const char* p : {"Data/Çay", "Data/Cem", "Data/Ders/Alt", "Data/.gizli", "Data/Zeki"})
        ASSERT_TRUE(root.mkpath(p));
    const QString data = QDir::cleanPath(scratch.file("Data"));

    forms::DirList dirs;
    QSignalSpy changed(&dirs, &forms::DirList::pathChanged);
    ASSERT_TRUE(dirs.setPath(data));
    EXPECT_EQ(changed.count(), 1);
    // The order is the Turkish alphabet's, with Ç right after C; by character codes "Çay" would
    // come last. The hidden folder is left out, and "Alt" is missing because only the level
    // directly below is listed.
    EXPECT_EQ(dirs.subFolders(), QStringList({"Cem", "Çay", "Ders", "Zeki"}));
    EXPECT_EQ(dirs.entryPath(0), "/");
    EXPECT_EQ(dirs.entryPath(dirs.openRow()), data);
    // The list holds every level from the root down to the open folder, which makes openRow + 1
    // entries, followed by the four sub-folders.
    EXPECT_EQ(dirs.count(), dirs.openRow() + 1 + 4);
    EXPECT_EQ(dirs.currentRow(), dirs.openRow());

    // Down to "Ders", Right opens it.
    ASSERT_TRUE(showActive(dirs));
    // The highlight starts on the open folder, so three steps down pass "Cem" and "Çay" and stop
    // on "Ders". Moving it alone opens nothing.
    QTest::keyClick(&dirs, Qt::Key_Down);
    QTest::keyClick(&dirs, Qt::Key_Down);
    QTest::keyClick(&dirs, Qt::Key_Down);
    QTest::keyClick(&dirs, Qt::Key_Right);
    EXPECT_EQ(dirs.path(), data + "/Ders");
    EXPECT_EQ(dirs.subFolders(), QStringList({"Alt"}));
    // Left on the open folder opens the entry above it: its parent.
    QTest::keyClick(&dirs, Qt::Key_Left);
    EXPECT_EQ(dirs.path(), data);
    // Enter on the highlighted open folder keeps it.
    QTest::keyClick(&dirs, Qt::Key_Return);
    EXPECT_EQ(dirs.path(), data);
    // The three changes are the setPath above, Right and Left. Enter on the folder that is already
    // open reports nothing.
    EXPECT_EQ(changed.count(), 3);

    // A folder that is not there changes nothing.
    EXPECT_FALSE(dirs.setPath(data + "/Yok"));
    EXPECT_EQ(dirs.path(), data);
}

TEST(FolderLists, FileListMatchesPatternsIgnoringCase)
{
    testsupport::ScratchDir scratch;
    for (const char* f : {"KONAKLIK.MDB", "arsiv.mdb", "not.txt", "Yedek.ZIP", "eski.arj"})
        testsupport::writeBytes(scratch.file(f), "x");
    // A folder whose name fits the pattern: it must not turn up among the files, neither for *.mdb
    // nor in the count of five further down.
    QDir(scratch.path()).mkdir("klasor.mdb");

    forms::FileList files;
    files.setPattern("*.mdb");
    files.setPath(scratch.path());
    // Upper and lower case are ignored for matching and for sorting alike. Sorted by character
    // codes, "KONAKLIK.MDB" would come before "arsiv.mdb".
    EXPECT_EQ(files.files(), QStringList({"arsiv.mdb", "KONAKLIK.MDB"}));
    // A new pattern reads the folder again without another setPath, and several patterns are
    // parted by semicolons.
    files.setPattern("*.arj;*.zip");
    EXPECT_EQ(files.files(), QStringList({"eski.arj", "Yedek.ZIP"}));
    files.setPattern("*.*");
    EXPECT_EQ(files.count(), 5);
    // Nothing is selected after the list is filled, and an empty name says so.
    EXPECT_EQ(files.fileName(), "");
}

TEST(FolderLists, DriveListChoosesThePlaceHoldingAPath)
{
    forms::DriveList drives;
    ASSERT_GE(drives.count(), 2);
    EXPECT_EQ(drives.itemText(0), "/");
    // The place whose path encloses the given one most closely is chosen. The root encloses
    // everything, so it is the answer only when no nearer place does, as for /usr/share. The
    // folder below the home folder does not have to exist for this.
    drives.setDrive(QDir::homePath() + "/Belgeler");
    EXPECT_EQ(drives.drive(), QDir::homePath());
    drives.setDrive("/usr/share");
    EXPECT_EQ(drives.drive(), "/");
}

// An entry stands for its file or place, whatever its caption shows.
TEST(FolderLists, EntriesStandForWhatTheyWereBuiltFromNotTheirCaptions)
{
    testsupport::ScratchDir scratch;
    for (const char* f : {"arsiv.mdb", "KONAKLIK.MDB"})
        testsupport::writeBytes(scratch.file(f), "x");
    forms::FileList files;
    files.setPath(scratch.path());
    forms::DriveList drives;
    ASSERT_GE(drives.count(), 2);
    // The captions are changed after the lists have been built. If a name were read back from the
    // caption, it would come out as "&arsiv.mdb", and looking for the drive by its text would find
    // nothing.
    for (int i = 0; i < files.count(); ++i) files.item(i)->setText("&" + files.item(i)->text());
    for (int i = 0; i < drives.count(); ++i) drives.setItemText(i, "&" + drives.itemText(i));
    EXPECT_EQ(files.files(), QStringList({"arsiv.mdb", "KONAKLIK.MDB"}));
    files.setCurrentRow(1);
    EXPECT_EQ(files.fileName(), "KONAKLIK.MDB");
    drives.setDrive(QDir::homePath() + "/Belgeler");
    EXPECT_EQ(drives.drive(), QDir::homePath());
    drives.setCurrentIndex(0);
    EXPECT_EQ(drives.drive(), "/");
}

// ---------------------------------------------------------------- key filters

TEST(KeyFilters, CharactersPassAreSwappedOrDropped)
{
    QLineEdit box;
    QList<int> seen;
    // The filter gets the character's code and returns the one to type: the same to let it pass,
    // another to swap it, 0 to drop it. Code 8 is Backspace, which has to be let through by name
    // or the box could not be corrected.
    forms::installKeyAsciiFilter(&box, [&seen](int k) {
        seen.append(k);
        if (k == ',')
            return int('.');
        return (k >= '0' && k <= '9') || k == '.' || k == 8 ? k : 0;
    });
    ASSERT_TRUE(showActive(box));
    QTest::keyClicks(&box, "1a2,5-");
    EXPECT_EQ(box.text(), "12.5");
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "12.");
    QTest::keyClick(&box, Qt::Key_Left);  // types nothing: not offered to the filter
    // The list holds what was pressed, not what was typed: the comma stands there as a comma
    // although a point went into the box, and the dropped letter and dash are there too.
    EXPECT_EQ(seen, QList<int>({'1', 'a', '2', ',', '5', '-', 8}));
}

TEST(KeyFilters, ANumberBoxLetsTabEnterAndEscapeReachTheForm)
{
    // A number box that drops every key but digits and Backspace (Enter and
    // Escape included), with the form's Enter navigation and a cancel button;
    // the filter and the navigation put on in either order.
    for (const bool filterFirst : {true, false}) {
        SCOPED_TRACE(filterFirst ? "filter first" : "navigation first");
        forms::Dialog dlg;
        auto* number = new QLineEdit(&dlg);
        auto* next = new QLineEdit(&dlg);
        auto* cancel = new QPushButton(QStringLiteral("İ&ptal"), &dlg);
        next->move(0, 30);
        cancel->move(0, 60);
        // Naming the cancel button gives Escape a visible effect that can be counted, while the
        // dialog stays open for the rest of the loop.
        dlg.setEscapeButton(cancel);
        QList<int> offered;
        const auto digitsOnly = [&offered](int k) {
            offered.append(k);
            return (k >= '0' && k <= '9') || k == 8 ? k : 0;
        };
        // Qt calls the event filter installed last before the others, so the order of installation
        // decides which of the two sees a key first. Both orders have to give the same result,
        // because screens may do it either way.
        if (filterFirst)
            forms::installKeyAsciiFilter(number, digitsOnly);
        forms::installEnterNavigation({number, next});
        if (!filterFirst)
            forms::installKeyAsciiFilter(number, digitsOnly);
        int cancelled = 0;
        QObject::connect(cancel, &QPushButton::clicked, [&cancelled] { ++cancelled; });
        ASSERT_TRUE(showActive(dlg));

        number->setFocus();
        QTest::keyClicks(number, "4x2");
        EXPECT_EQ(number->text(), "42");
        QTest::keyClick(number, Qt::Key_Tab);
        settle();
        EXPECT_EQ(QApplication::focusWidget(), next);  // Tab was never the filter's

        number->setFocus();
        QTest::keyClick(number, Qt::Key_Return);
        settle();
        EXPECT_EQ(QApplication::focusWidget(), next);  // Enter dropped by the filter, still navigated

        number->setFocus();
        QTest::keyClick(number, Qt::Key_Escape);
        settle();
        EXPECT_EQ(cancelled, 1);  // Escape dropped by the filter, still the cancel button's
        EXPECT_EQ(number->text(), "42");
        // Enter (13) and Escape (27) were each offered once, and the 0 returned for them kept them
        // out of the box but not from the form. Tab is not in the list at all, and the x that was
        // dropped is.
        EXPECT_EQ(offered, QList<int>({'4', 'x', '2', 13, 27}));
    }
}

TEST(KeyFilters, AFilterDroppingEnterKeepsItOutOfAMultiLineBox)
{
    // A plain QDialog and not the forms one, so that Enter is handled by Qt's own default button
    // and none of the base dialog's rules take part.
    QDialog dlg;
    auto* memo = new forms::LimitedTextEdit(&dlg);
    auto* ok = new QPushButton(QStringLiteral("Tamam"), &dlg);
    ok->move(0, 120);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dlg, &QDialog::accept);
    forms::installKeyAsciiFilter(memo, [](int k) { return k == 13 ? 0 : k; });
    ASSERT_TRUE(showActive(dlg));
    memo->setFocus();
    QTest::keyClicks(memo, "ab");
    QTest::keyClick(memo, Qt::Key_Return);
    settle();
    EXPECT_EQ(memo->toPlainText(), "ab");  // no line break in the box
    // A multi-line box normally uses up Enter for a line break and the dialog never hears of it.
    // When the filter drops the key, it travels on to the dialog, which presses its default button
    // and is accepted.
    EXPECT_EQ(dlg.result(), QDialog::Accepted);  // the dialog's own Enter pressed its default button
}

TEST(KeyFilters, LimitedTextEditCutsTypingAndPastes)
{
    forms::LimitedTextEdit memo;
    memo.setMaxLength(10);
    ASSERT_TRUE(showActive(memo));
    QTest::keyClicks(&memo, "abcdefghijkl");
    EXPECT_EQ(memo.toPlainText(), "abcdefghij");
    EXPECT_EQ(memo.remaining(), 0);
    memo.clear();
    QTest::keyClicks(&memo, "1234");
    memo.moveCursor(QTextCursor::Start);
    // Four of the ten places are taken, so six characters of the ten go in. The inserted text is
    // what gets cut; the "1234" that was there before is kept whole behind it.
    memo.insertPlainText("ABCDEFGHIJ");  // a paste at the front
    EXPECT_EQ(memo.toPlainText(), "ABCDEF1234");
    EXPECT_EQ(memo.length(), 10);
    // Lowering the limit cuts the text that is already there, from its end.
    memo.setMaxLength(4);
    EXPECT_EQ(memo.toPlainText(), "ABCD");
}

// A value longer than the box's limit (its column's width) is never cut:
// the key that would pass the limit, or a paste that would, is refused
// whole and the box says why; what fits goes in. A line box, a grid cell's
// editor and a multi-line box alike.
TEST(KeyFilters, WhatPassesTheLengthLimitIsRefusedWithAWordNeverCut)
{
    // Installed once on the application, the rule covers the line box and the multi-line box below
    // without either of them being registered.
    forms::installLengthLimitWord(*qApp);
    QWidget w;
    auto* satir = new QLineEdit(&w);
    satir->setMaxLength(10);
    auto* alan = new forms::LimitedTextEdit(&w);
    alan->setMaxLength(10);
    alan->move(0, 40);
    ASSERT_TRUE(showActive(w));
    // Gives the text of the tool tip only while one is showing, so that "no word was said" can be
    // compared as an empty string.
    const auto soz = [] { return QToolTip::isVisible() ? QToolTip::text() : QString(); };
    for (QWidget* kutu : std::initializer_list<QWidget*>{satir, alan}) {
        const auto metin = [kutu] {
            auto* l = qobject_cast<QLineEdit*>(kutu);
            return l ? l->text() : static_cast<QPlainTextEdit*>(kutu)->toPlainText();
        };
        kutu->setFocus();
        QToolTip::hideText();
        // These are exactly ten characters, the limit itself, and must go in without a word. The
        // next key would be the eleventh: it is refused and the box explains why.
        QTest::keyClicks(kutu, "08:00-17:0");
        EXPECT_EQ(soz(), QString());
        QTest::keyClick(kutu, Qt::Key_0);
        EXPECT_EQ(metin(), "08:00-17:0");
        EXPECT_EQ(soz(), forms::tooLongText(10));
        // A paste that would pass the limit leaves the box as it was.
        QTest::keyClick(kutu, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(kutu, Qt::Key_Delete);
        QToolTip::hideText();
        QApplication::clipboard()->setText(QStringLiteral("08:00-17:00"));
        QTest::keyClick(kutu, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(metin(), QString());
        EXPECT_EQ(soz(), forms::tooLongText(10));
        // One character less makes ten, and the same paste now goes in whole.
        QApplication::clipboard()->setText(QStringLiteral("8:00-17:00"));
        QTest::keyClick(kutu, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(metin(), "8:00-17:00");
    }
}

TEST(KeyFilters, SelectAllOnFocus)
{
    QWidget w;
    auto* a = new QLineEdit("ilk", &w);
    auto* b = new QLineEdit("eski değer", &w);
    a->move(0, 0);
    b->move(0, 30);
    forms::selectAllOnFocus(b);
    ASSERT_TRUE(showActive(w));
    a->setFocus();
    // The focus comes in with a real Tab key, as it would for a user, and only the second box has
    // the rule.
    QTest::keyClick(a, Qt::Key_Tab);
    settle();
    ASSERT_EQ(QApplication::focusWidget(), b);
    EXPECT_EQ(b->selectedText(), "eski değer");
    // As the whole text is selected, the first key replaces it, which is what selecting on focus
    // is for.
    QTest::keyClicks(b, "12");
    EXPECT_EQ(b->text(), "12");
}

// ---------------------------------------------------------------- file and print dialogs

TEST(FileDialogs, SaveDialogShowsTheRequestAndReturnsTheChoice)
{
    testsupport::ScratchDir scratch;
    forms::WidgetPrompter prompter;
    const QStringList filters = {"Word (*.doc *.DOC)", "Excel (*.xlsx *.XLSX)", "Pdf (*.pdf *.PDF)"};
    // The checks run inside the dialog's event loop, and the local variables they capture stay
    // alive because saveFile below does not return before the dialog is closed.
    whenModal<QFileDialog>([&](QFileDialog* dlg) {
        EXPECT_EQ(dlg->windowTitle(), "Rapor Kayıt");
        // Qt's own dialog is required instead of the desktop's: only then are the name box and the
        // buttons widgets that a test can find and fill in.
        EXPECT_TRUE(dlg->testOption(QFileDialog::DontUseNativeDialog));
        // The false in the request's confirmOverwrite field arrives here as Qt's opposite option:
        // the dialog itself then does not ask about an existing file.
        EXPECT_TRUE(dlg->testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_EQ(dlg->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dlg->nameFilters(), filters);
        EXPECT_EQ(dlg->selectedNameFilter(), filters.at(2));
        EXPECT_EQ(dlg->labelText(QFileDialog::Accept), "Kaydet");
        EXPECT_EQ(dlg->labelText(QFileDialog::Reject), "İptal");
        EXPECT_EQ(QDir::cleanPath(dlg->directory().absolutePath()), QDir::cleanPath(scratch.path()));
        auto* name = dlg->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), "Ogrenci Listesi");
        dlg->selectNameFilter(filters.at(1));
        name->setText("Liste.xlsx");
        // accept() is protected in QFileDialog but public in QDialog. Being virtual, the call
        // still runs the file dialog's own version, which reads the name box and the filter.
        static_cast<QDialog*>(dlg)->accept();
    });
    sys::FileRequest r{"Rapor Kayıt", scratch.path(), "Ogrenci Listesi", filters, 2, false, {}, nullptr};
    const sys::FileChoice c = prompter.saveFile(r);
    EXPECT_EQ(c.path, scratch.file("Liste.xlsx"));
    // The filter that counts is the one selected on closing, not the one in the request: it went
    // in as 2 and comes out as 1, counted from 0.
    EXPECT_EQ(c.filterIndex, 1);

    whenModal<QFileDialog>([](QFileDialog* dlg) { dlg->reject(); });
    const sys::FileChoice none = prompter.openFile({"Dosya Seçiniz", scratch.path(), {}, {}, 0, true, {}, nullptr});
    EXPECT_FALSE(none.accepted());
}

TEST(FileDialogs, ListsSpeakTurkishWhateverTheSystemLocale)
{
    ASSERT_TRUE(forms::installTurkishTranslator(*qApp));
    testsupport::ScratchDir scratch;
    QDir(scratch.path()).mkdir("Fotograf");
    QFile file(scratch.file("Liste.pdf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(2048, 'x'));
    // The bytes are written out before the time is set, as a later write of the buffer would
    // change the modification time again.
    file.flush();
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2025, 3, 14), QTime(9, 5)), QFileDevice::FileModificationTime));
    file.close();
    forms::WidgetPrompter prompter;
    QString type, modified, size;
    whenModal<QFileDialog>([&](QFileDialog* dlg) {
        // The texts are read through the proxy the dialog shows its list with, because the wording
        // can be put in there while the model behind it keeps the system's. Indexes are made in
        // the file system model, which knows the paths, and then mapped. Columns 1, 2 and 3 are
        // size, type and date modified.
        QAbstractProxyModel* shown = dlg->proxyModel();
        auto* files = shown ? qobject_cast<QFileSystemModel*>(shown->sourceModel()) : nullptr;
        if (files) {
            type = shown->mapFromSource(files->index(scratch.file("Fotograf")).siblingAtColumn(2)).data().toString();
            const QModelIndex pdf = files->index(scratch.file("Liste.pdf"));
            size = shown->mapFromSource(pdf.siblingAtColumn(1)).data().toString();
            modified = shown->mapFromSource(pdf.siblingAtColumn(3)).data().toString();
        }
        dlg->reject();
    });
    prompter.openFile({"Dosya Seçiniz", scratch.path(), {}, {}, 0, true, {}, nullptr});
    EXPECT_EQ(type, "Klasör");
    EXPECT_EQ(modified, "14.03.2025 09:05");
    // 2048 bytes are shown as 2 with two decimals, and the decimal sign is the Turkish comma.
    EXPECT_EQ(size, "2,00 kB");
}

TEST(FileDialogs, FolderDialogGivesAFolderOrNothing)
{
    testsupport::ScratchDir scratch;
    QDir(scratch.path()).mkdir("Yedek");
    forms::WidgetPrompter prompter;
    whenModal<QFileDialog>([&](QFileDialog* dlg) {
        EXPECT_EQ(dlg->windowTitle(), "YEDEKLENECEK DİZİNİNİ SEÇİNİZ");
        EXPECT_EQ(dlg->fileMode(), QFileDialog::Directory);
        // Typed into the name box: selectFile() depends on the file system
        // model having listed the folder, which is not yet done under load.
        auto* name = dlg->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->setText(scratch.file("Yedek"));
        static_cast<QDialog*>(dlg)->accept();
    });
    EXPECT_EQ(prompter.folder({"YEDEKLENECEK DİZİNİNİ SEÇİNİZ", scratch.path(), nullptr}), scratch.file("Yedek"));
    whenModal<QFileDialog>([](QFileDialog* dlg) { QTest::keyClick(dlg, Qt::Key_Escape); });
    // Cancelling gives an empty path, so callers test for an empty string and need no second flag.
    EXPECT_EQ(prompter.folder({"YEDEKLERİN BULUNDUĞU DİZİNİ SEÇİNİZ", scratch.path(), nullptr}), "");
}

TEST(FileDialogs, PrintChoiceGoesIntoThePrinter)
{
    QPrinter printer;
    sys::PrintChoice c;
    c.accepted = true;
    c.outputFile = "/tmp/rapor.pdf";
    c.fromPage = 2;
    c.toPage = 3;
    c.copies = 2;
    c.collate = false;
    c.landscape = true;
    forms::applyPrintChoice(printer, c);
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer.outputFileName(), "/tmp/rapor.pdf");
    EXPECT_EQ(printer.printRange(), QPrinter::PageRange);
    EXPECT_EQ(printer.fromPage(), 2);
    EXPECT_EQ(printer.toPage(), 3);
    EXPECT_EQ(printer.copyCount(), 2);
    EXPECT_FALSE(printer.collateCopies());
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    // A first and last page of 0 mean that no range was chosen. The same printer is used again, so
    // this also shows that the earlier range from 2 to 3 is taken back and not left over.
    c.fromPage = c.toPage = 0;
    forms::applyPrintChoice(printer, c);
    EXPECT_EQ(printer.printRange(), QPrinter::AllPages);
}

TEST(Controls, TreeStaysOpenAndTabStripShowsWholeCaptions)
{
    QTreeWidget tree;
    forms::setupTree(&tree, true);
    auto* root = new QTreeWidgetItem(&tree, {"Öğrenci İşlemleri"});
    new QTreeWidgetItem(root, {"Öğrenci Kayıt"});
    tree.expandItem(root);
    // The branch is closed from code right after it was opened; with true passed to setupTree it
    // has to be open again at once.
    tree.collapseItem(root);
    EXPECT_TRUE(root->isExpanded());
    EXPECT_EQ(tree.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_TRUE(tree.isHeaderHidden());

    QTabBar bar;
    forms::setupTabStrip(&bar, {"A", "B", "C", "Ç"});
    EXPECT_EQ(bar.count(), 4);
    EXPECT_EQ(bar.tabText(3), "Ç");
    EXPECT_EQ(bar.elideMode(), Qt::ElideNone);

    QProgressBar progress;
    // The range starts at 1, and the bar stands at that first value from the outset.
    forms::setupProgressBar(&progress, 1, 30);
    EXPECT_EQ(progress.value(), 1);
    EXPECT_FALSE(progress.isTextVisible());
}

// Options placed in a frame and in a frame inside it form two sets: the
// chosen option of either is never unchecked by the other set or by a click
// on itself; code can still show a set with none chosen.
TEST(OptionSets, EveryContainerHasItsOwnSet)
{
    forms::Dialog d;
    auto* dis = new QGroupBox(QStringLiteral("Liste Türü"), &d);
    forms::placeTwips(dis, 0, 0, 4000, 3000);
    auto* liste = new QRadioButton(QStringLiteral("Liste"), dis);
    forms::placeTwips(liste, 100, 200, 1500, 270);
    auto* mektup = new QRadioButton(QStringLiteral("Mektup"), dis);
    forms::placeTwips(mektup, 100, 500, 1500, 270);
    // The inner frame is a child of the outer one, so its options are also descendants of the
    // outer frame. Sets have to be made by the direct parent, or all five options would fall into
    // one.
    auto* ic = new QGroupBox(QStringLiteral("Hizalama"), dis);
    forms::placeTwips(ic, 100, 900, 3500, 700);
    auto* sola = new QRadioButton(QStringLiteral("Sola"), ic);
    forms::placeTwips(sola, 90, 240, 1500, 270);
    auto* saga = new QRadioButton(QStringLiteral("Sağa"), ic);
    forms::placeTwips(saga, 1700, 240, 1500, 270);
    // One placed without twips joins by the walk.
    auto* baska = new QRadioButton(QStringLiteral("Başka"), ic);
    // Goes through the dialog and puts in the options that have no set yet, such as the one above
    // that placeTwips never saw. It must come after the last option has been created.
    forms::groupOptionSets(&d);

    sola->setChecked(true);
    // Checked after the one in the inner frame: if the two shared a set, this line would uncheck
    // it.
    liste->setChecked(true);
    EXPECT_TRUE(sola->isChecked());
    EXPECT_NE(liste->group(), nullptr);
    EXPECT_NE(liste->group(), sola->group());
    EXPECT_EQ(liste->group(), mektup->group());
    EXPECT_EQ(baska->group(), sola->group());
    d.show();
    // A click on the option that is already chosen must not clear it, since a set in use always
    // keeps one chosen.
    QTest::mouseClick(liste, Qt::LeftButton);
    EXPECT_TRUE(liste->isChecked());
    EXPECT_TRUE(sola->isChecked());
    QTest::mouseClick(saga, Qt::LeftButton);
    EXPECT_TRUE(saga->isChecked());
    EXPECT_FALSE(sola->isChecked());
    EXPECT_TRUE(liste->isChecked());
    QTest::mouseClick(mektup, Qt::LeftButton);
    EXPECT_TRUE(mektup->isChecked());
    EXPECT_FALSE(liste->isChecked());
    EXPECT_TRUE(saga->isChecked());

    // An exclusive button group in Qt refuses to uncheck its chosen button through
    // setChecked(false), so showing a set without a choice needs this helper. The set in the inner
    // frame is not named and keeps its choice.
    forms::uncheckOptions({liste, mektup});
    EXPECT_FALSE(liste->isChecked() || mektup->isChecked());
    EXPECT_TRUE(saga->isChecked());
    forms::setOptionChecked(sola, true);
    EXPECT_FALSE(saga->isChecked());
    // Still exclusive after being cleared.
    QTest::mouseClick(sola, Qt::LeftButton);
    EXPECT_TRUE(sola->isChecked());
}
