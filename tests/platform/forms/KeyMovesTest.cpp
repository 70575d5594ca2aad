// Where the keys put the focus and what they reach: Enter on a tab control
// keeps to the page until its last box, the focused box is scrolled into
// view inside a scroll area, and the key that opens a window never reaches
// that window.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QThread>
#include <QWindow>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "platform/forms/Dialog.h"
#include "platform/forms/KeyNavigation.h"
#include "platform/forms/OpeningKey.h"
#include "tests/platform/forms/FormsTestSupport.h"

using formstest::settle;

// A namespace of its own: the forms tests are compiled as one unit.
namespace keymoves {

bool showActive(QWidget& w)
{
    w.show();
    QApplication::setActiveWindow(&w);
    return QTest::qWaitForWindowActive(&w);
}

QString focusName()
{
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QStringLiteral("(none)");
}

template <class W>
W* named(QWidget* parent, const char* name)
{
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    parent->layout()->addWidget(w);
    return w;
}

// A box before the tabs; three pages: two boxes and a button, a list only,
// a tick and a box; a button after the tabs.
struct TabForm {
    QDialog dlg;
    QTabWidget* tabs;
    TabForm()
    {
        auto* l = new QVBoxLayout(&dlg);
        named<QLineEdit>(&dlg, "before");
        tabs = new QTabWidget;
        l->addWidget(tabs);
        for (int i = 0; i < 3; ++i) {
            auto* p = new QWidget;
            new QVBoxLayout(p);
            tabs->addTab(p, QString::number(i));
        }
        named<QLineEdit>(tabs->widget(0), "a1");
        named<QPushButton>(tabs->widget(0), "copy");
        named<QComboBox>(tabs->widget(0), "a2");
        named<QListWidget>(tabs->widget(1), "list");
        named<QCheckBox>(tabs->widget(2), "c1");
        named<QLineEdit>(tabs->widget(2), "c2");
        named<QPushButton>(&dlg, "save");
        for (const char* n : {"before", "a1", "a2", "c1", "c2"})
            forms::installEnterOnlyNavigation({dlg.findChild<QWidget*>(QString::fromLatin1(n))});
    }
};

}  // namespace keymoves

using namespace keymoves;

TEST(KeyMoves, EnterKeepsToATabPageAndLeavesItOnlyFromItsLastBox)
{
    struct Row {
        const char* from;
        int page;
        const char* to;
        int pageAfter;
    };
    const Row rows[] = {
        {"before", 0, "a1", 0},  // into the page as Tab goes
        {"a1", 0, "a2", 0},      // the button on the page is passed
        {"a2", 0, "c1", 2},      // the last box: the next page with a box
        {"c1", 2, "c2", 2},
        {"c2", 2, "save", 2},    // the last page: on as Tab goes
    };
    TabForm f;
    ASSERT_TRUE(keymoves::showActive(f.dlg));
    for (const Row& r : rows) {
        SCOPED_TRACE(r.from);
        f.tabs->setCurrentIndex(r.page);
        QWidget* from = f.dlg.findChild<QWidget*>(QString::fromLatin1(r.from));
        from->setFocus();
        settle();
        QTest::keyClick(from, Qt::Key_Return);
        settle();
        EXPECT_EQ(focusName(), QString::fromLatin1(r.to));
        EXPECT_EQ(f.tabs->currentIndex(), r.pageAfter);
    }
    // Shift+Tab and Up are not concerned: Up from the first box of a page
    // goes back as Shift+Tab would.
    f.tabs->setCurrentIndex(2);
    auto* c2 = f.dlg.findChild<QLineEdit*>(QStringLiteral("c2"));
    forms::installEnterNavigation({c2});
    c2->setFocus();
    settle();
    QTest::keyClick(c2, Qt::Key_Up);
    settle();
    EXPECT_EQ(focusName(), QStringLiteral("c1"));
}

TEST(KeyMoves, TheFocusedBoxIsScrolledIntoViewInsideAScrollArea)
{
    QDialog dlg;
    auto* l = new QVBoxLayout(&dlg);
    auto* area = new QScrollArea;
    l->addWidget(area);
    auto* inner = new QWidget;
    auto* il = new QVBoxLayout(inner);
    auto* top = new QLineEdit;
    il->addWidget(top);
    il->addSpacing(2000);
    auto* bottom = new QLineEdit;
    il->addWidget(bottom);
    area->setWidget(inner);
    area->setWidgetResizable(true);
    dlg.resize(300, 200);
    ASSERT_TRUE(keymoves::showActive(dlg));
    const auto inView = [area](QWidget* w) {
        const QRect r(w->mapTo(area->viewport(), QPoint(0, 0)), w->size());
        return area->viewport()->rect().contains(r);
    };
    top->setFocus();
    settle();
    ASSERT_TRUE(inView(top));
    // Set by code (a command that starts a new record, a refusal).
    bottom->setFocus();
    settle();
    EXPECT_TRUE(inView(bottom));
    // By Tab (Shift+Tab) too, after the user scrolled away.
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    QTest::keyClick(bottom, Qt::Key_Backtab, Qt::ShiftModifier);
    settle();
    ASSERT_EQ(QApplication::focusWidget(), top);
    EXPECT_TRUE(inView(top));
}

namespace keymoves {

// Counts the key presses and releases of Enter that reach it.
class KeyCounter : public QLineEdit {
public:
    int presses = 0;
    int releases = 0;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Return)
            ++presses;
        QLineEdit::keyPressEvent(e);
    }
    void keyReleaseEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Return)
            ++releases;
        QLineEdit::keyReleaseEvent(e);
    }
};

void send(QWidget* w, QEvent::Type t, int key, bool autoRepeat = false, const QString& text = QString())
{
    QKeyEvent e(t, key, Qt::NoModifier, text.isNull() && key == Qt::Key_Return ? QStringLiteral("\r") : text,
                autoRepeat);
    QApplication::sendEvent(w, &e);
}

}  // namespace keymoves

// What the keyboard sends to the opened window while and after the opening
// key is down: its repeats, a press again, its release; then the user's own
// keys, which reach the window.
TEST(KeyMoves, TheKeyThatOpensAWindowNeverReachesIt)
{
    enum Ev { Repeat, Press, Release, OtherKey, Mouse, ReleaseInOpener };
    struct Row {
        const char* what;
        std::vector<Ev> events;
        int pressesSeen;
        int releasesSeen;
    };
    const Row rows[] = {
        {"held: repeats and the release are kept, the next press passes", {Repeat, Repeat, Release, Press}, 1, 0},
        {"a press again without a release is kept once", {Press, Press, Release}, 1, 1},
        {"the release alone", {Release, Press, Release}, 1, 1},
        {"another key first: the user has gone on", {OtherKey, Press, Release}, 1, 1},
        {"a click first: the user has gone on", {Mouse, Press, Release}, 1, 1},
        {"let go while the opener still had the keyboard: the next press is the user's",
         {ReleaseInOpener, Press, Release}, 1, 1},
    };
    QWidget opener;
    opener.setLayout(new QVBoxLayout);
    auto* menu = named<QLineEdit>(&opener, "menu");
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        QDialog screen;
        auto* l = new QVBoxLayout(&screen);
        auto* box = new KeyCounter;
        l->addWidget(box);
        QKeyEvent opening(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        {
            forms::OpeningKeyGuard guard(&opening, menu);
            for (Ev e : r.events) {
                switch (e) {
                case Repeat: send(box, QEvent::KeyPress, Qt::Key_Return, true); break;
                case Press: send(box, QEvent::KeyPress, Qt::Key_Return); break;
                case Release: send(box, QEvent::KeyRelease, Qt::Key_Return); break;
                case OtherKey: send(box, QEvent::KeyPress, Qt::Key_A, false, QStringLiteral("a")); break;
                case Mouse: QTest::mousePress(box, Qt::LeftButton); break;
                case ReleaseInOpener: send(menu, QEvent::KeyRelease, Qt::Key_Return); break;
                }
            }
            // The opener's own window is not concerned.
            const int before = menu->text().size();
            send(menu, QEvent::KeyPress, Qt::Key_B, false, QStringLiteral("b"));
            EXPECT_EQ(menu->text().size(), before + 1);
        }
        EXPECT_EQ(box->presses, r.pressesSeen);
        EXPECT_EQ(box->releases, r.releasesSeen);
        // Once the guard is gone nothing is kept.
        send(box, QEvent::KeyPress, Qt::Key_Return, true);
        EXPECT_EQ(box->presses, r.pressesSeen + 1);
    }
}

namespace keymoves {

// A screen that previews every key (its filter is put on the application
// when it is shown, after the guard's) and counts the Enters it sees.
class PreviewingScreen : public forms::Dialog {
public:
    int enters = 0;
    PreviewingScreen() { setKeyPreview(true); }

protected:
    bool previewKey(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Return)
            ++enters;
        return false;
    }
};

}  // namespace keymoves

TEST(KeyMoves, TheOpeningKeyIsKeptFromAScreenThatPreviewsKeys)
{
    QWidget opener;
    opener.setLayout(new QVBoxLayout);
    auto* menu = named<QLineEdit>(&opener, "menu");
    QKeyEvent opening(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    forms::OpeningKeyGuard guard(&opening, menu);
    keymoves::PreviewingScreen screen;
    auto* box = new QLineEdit;
    (new QVBoxLayout(&screen))->addWidget(box);
    ASSERT_TRUE(keymoves::showActive(screen));
    box->setFocus();
    settle();
    send(box, QEvent::KeyPress, Qt::Key_Return, true);
    send(box, QEvent::KeyRelease, Qt::Key_Return);
    EXPECT_EQ(screen.enters, 0);
    send(box, QEvent::KeyPress, Qt::Key_Return);
    EXPECT_EQ(screen.enters, 1);
}

// The menu opens a screen on one click: the second click of a clerk's
// double-click must not press the button of the screen that lies under the
// mouse. Later clicks, clicks in the opener's window and clicks after a key
// reach their widgets.
TEST(OpeningClick, TheSecondClickOfADoubleClickNeverReachesTheOpenedScreen)
{
    QWidget opener;
    opener.setLayout(new QVBoxLayout);
    auto* menuButton = new QPushButton(QStringLiteral("menü"));
    opener.layout()->addWidget(menuButton);
    opener.show();
    forms::Dialog screen;
    auto* add = new QPushButton(QStringLiteral("Bina Ekle(F2)"));
    (new QVBoxLayout(&screen))->addWidget(add);
    screen.show();
    settle();
    int adds = 0, menus = 0;
    QObject::connect(add, &QPushButton::clicked, [&] { ++adds; });
    QObject::connect(menuButton, &QPushButton::clicked, [&] { ++menus; });
    const int wait = QApplication::doubleClickInterval() + 100;

    forms::guardOpeningClick(&opener);
    QTest::mouseClick(add, Qt::LeftButton);
    EXPECT_EQ(adds, 0);
    QTest::mouseClick(menuButton, Qt::LeftButton);   // the opener's own window is not concerned
    EXPECT_EQ(menus, 1);
    QTest::qWait(wait);
    QTest::mouseClick(add, Qt::LeftButton);
    EXPECT_EQ(adds, 1);

    // A press kept takes its release along, even after the time.
    forms::guardOpeningClick(&opener);
    QTest::mousePress(add, Qt::LeftButton);
    QTest::qWait(wait);
    QTest::mouseRelease(add, Qt::LeftButton);
    EXPECT_EQ(adds, 1);
    EXPECT_FALSE(add->isDown());
    QTest::mouseClick(add, Qt::LeftButton);
    EXPECT_EQ(adds, 2);

    // A key pressed after the opening click: the user has gone on.
    forms::guardOpeningClick(&opener);
    QTest::keyClick(add, Qt::Key_Shift);
    QTest::mouseClick(add, Qt::LeftButton);
    EXPECT_EQ(adds, 3);
}

// The clicks as a window system delivers them: to the screen's window, with
// the time stamp of the moment the user clicked. The second click of a
// double-click is judged by its own time stamp against the opening press,
// however late it is handled (a slow screen, a loaded machine): it presses
// nothing and moves nothing, the keyboard focus included. A click the user
// made after the double-click time reaches its button, also when the screen
// came up late.
TEST(OpeningClick, AKeptClickMovesNothingAndAWantedOneIsJudgedByItsOwnTime)
{
    QWidget opener;
    opener.setLayout(new QVBoxLayout);
    opener.layout()->addWidget(new QPushButton(QStringLiteral("menü")));
    ASSERT_TRUE(keymoves::showActive(opener));
    const int aralik = QApplication::doubleClickInterval();
    struct Satir {
        const char* ad;
        int ekranGecikmesi;   // ms the screen takes to come up, the event loop held
        int tiklama;          // the click's time stamp, ms after the opening press
        bool tutulur;
    };
    const Satir satirlar[] = {
        {"second click of the double-click", 0, aralik / 2, true},
        {"second click handled after a slow screen", aralik + 150, aralik / 2, true},
        {"wanted click just after the double-click time", 0, aralik + 86, false},
        {"wanted click after a slow screen", aralik + 150, aralik + 110, false},
    };
    for (const Satir& s : satirlar) {
        SCOPED_TRACE(s.ad);
        const quint64 basma = 100000;
        forms::guardOpeningClick(&opener, basma);
        if (s.ekranGecikmesi > 0)
            QThread::msleep(s.ekranGecikmesi);
        forms::Dialog screen;
        auto* first = new QLineEdit(&screen);
        auto* add = new QPushButton(QStringLiteral("Bina Ekle(F2)"), &screen);
        auto* lay = new QVBoxLayout(&screen);
        lay->addWidget(first);
        lay->addWidget(add);
        int adds = 0;
        QObject::connect(add, &QPushButton::clicked, [&] { ++adds; });
        ASSERT_TRUE(keymoves::showActive(screen));
        first->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), first);
        QWindow* pencere = screen.windowHandle();
        const QPoint yer = add->mapTo(&screen, add->rect().center());
        QTest::lastMouseTimestamp = int(basma) + s.tiklama - 1;
        QTest::mousePress(pencere, Qt::LeftButton, {}, yer, 1);
        QTest::mouseRelease(pencere, Qt::LeftButton, {}, yer, 1);
        QApplication::processEvents();
        EXPECT_EQ(adds, s.tutulur ? 0 : 1);
        if (s.tutulur) {
            EXPECT_EQ(QApplication::focusWidget(), first) << qPrintable(focusName());
            EXPECT_FALSE(add->isDown());
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Shift);   // ends the guard for the next row
    }
}
