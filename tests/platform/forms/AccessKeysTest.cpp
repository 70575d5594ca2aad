// Access keys on the Turkish capitals reach what the user means whatever
// the keyboard.

#include "platform/forms/AccessKeyFilter.h"
#include "platform/forms/AccessKeys.h"
#include "platform/forms/PanelScope.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Dialog.h"
#include "platform/forms/KeyFilters.h"
#include "platform/forms/MessageBox.h"
#include "platform/sys/ScriptedPrompter.h"
#include "tests/support/KlavyeKuyrugu.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>
#include <functional>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Alt with a key as a keyboard gives it: the key code and the typed text.
void altTus(QWidget* w, int key, const QString& text)
{
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key(key), text, Qt::AltModifier);
}

}  // namespace

TEST(AccessKeys, EveryTurkishCapitalFiresOnATurkishAndALatinKeyboard)
{
    forms::installTurkishAccessKeys(*qApp);
    struct Row {
        const char* caption;
        int key;
        const char* text;  // UTF-8
        bool fires;
        quint32 keysym = 0;  // the keyboard's own name of the key, where it gives no code nor text
    };
    const Row rows[] = {
        {"&İptal", Qt::Key_I, "i", true},            // the i key of a Turkish keyboard gives the code of I
        {"&İşaretli Öğrenciler", Qt::Key_I, "i", true},
        {"&İptal", Qt::Key_I, "ı", false},           // ı is another letter
        {"&Şifre", 0x015E, "ş", true},
        {"&Şifre", Qt::Key_S, "s", true},             // no Ş on the keyboard
        {"&Ğ Blok", 0x011E, "ğ", true},
        {"&Ğ Blok", Qt::Key_G, "g", true},
        {"&Ünvan", Qt::Key_Udiaeresis, "ü", true},
        {"&Ünvan", Qt::Key_U, "u", true},
        {"&Öğrenci", Qt::Key_Odiaeresis, "ö", true},
        {"&Öğrenci", Qt::Key_O, "o", true},
        {"&Çıkış", Qt::Key_Ccedilla, "ç", true},
        {"&Çıkış", Qt::Key_C, "c", true},
        {"&Çıkış", Qt::Key_S, "s", false},
        // A letter of the layout the toolkit has no code for: the code is 0
        // or unknown, the text the letter typed.
        {"Ö&ğrenci Kaydet", 0, "ğ", true},
        {"Ö&ğrenci Kaydet", Qt::Key_unknown, "ğ", true},
        {"&Şifre", 0, "ş", true},
        {"&Iğdır", 0, "ı", true},
        {"&İptal", 0, "i", true},
        {"&İptal", 0, "ı", false},
        {"&Çıkış", Qt::Key_unknown, "ç", true},
        {"&Ünvan", 0, "ü", true},
        {"&Öğrenci", 0, "ö", true},
        // Neither a code nor a text: the keyboard's name of the key.
        {"Ö&ğrenci Kaydet", 0, "", true, 0x2bb},
        {"&Şifre", 0, "", true, 0x1ba},
        {"&Iğdır", 0, "", true, 0x2b9},
        {"&Çıkış", 0, "", true, 0xe7},
    };
    for (const Row& r : rows) {
        const QString caption = QString::fromUtf8(r.caption);
        QDialog d;
        auto* box = new QLineEdit(&d);
        auto* other = new QPushButton(QStringLiteral("&Kaydet"), &d);
        auto* target = new QPushButton(caption, &d);
        box->move(0, 0);
        other->move(0, 40);
        target->move(0, 80);
        int pressed = 0, otherPressed = 0;
        QObject::connect(target, &QPushButton::clicked, [&] { ++pressed; });
        QObject::connect(other, &QPushButton::clicked, [&] { ++otherPressed; });
        d.show();
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        box->setFocus();
        if (r.keysym) {
            for (QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent e(t, r.key, Qt::AltModifier, 0, r.keysym, 0, QString());
                QApplication::sendEvent(box, &e);
            }
        } else {
            altTus(box, r.key, QString::fromUtf8(r.text));
        }
        if (r.fires) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return pressed == 1; }, 1000)) << r.caption << " " << r.text;
        } else {
            QTest::qWait(150);  // a press comes at once; a late one would show by now
        }
        EXPECT_EQ(pressed, r.fires ? 1 : 0) << r.caption << " " << r.text;
        EXPECT_EQ(otherPressed, 0) << r.caption;
        EXPECT_EQ(box->text(), QString()) << r.caption;  // nothing typed into the box
    }
}

TEST(AccessKeys, LabelsGroupsAndTabsAnswerToo)
{
    forms::installTurkishAccessKeys(*qApp);
    QDialog d;
    auto* tabs = new QTabWidget(&d);
    tabs->addTab(new QWidget, QStringLiteral("&Genel"));
    auto* sayfa = new QWidget;
    tabs->addTab(sayfa, QStringLiteral("&İzinler"));
    auto* etiket = new QLabel(QStringLiteral("&İl"), sayfa);
    auto* il = new QLineEdit(sayfa);
    etiket->setBuddy(il);
    il->move(40, 0);
    auto* grup = new QGroupBox(QStringLiteral("&Şube"), &d);
    grup->setGeometry(0, 150, 200, 60);
    auto* sube = new QLineEdit(grup);
    sube->move(10, 20);
    auto* kutu = new QLineEdit(&d);
    kutu->move(0, 220);
    tabs->setGeometry(0, 0, 300, 140);
    d.resize(320, 260);
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    kutu->setFocus();

    altTus(kutu, Qt::Key_I, QStringLiteral("i"));  // the tab first: the label is on a hidden page
    EXPECT_EQ(tabs->currentIndex(), 1);
    altTus(QApplication::focusWidget(), Qt::Key_I, QStringLiteral("i"));
    QApplication::processEvents();
    // Now both the tab and the label answer İ: the focus walks them.
    EXPECT_TRUE(QApplication::focusWidget() == il || QApplication::focusWidget() == tabs->tabBar());
    altTus(QApplication::focusWidget(), Qt::Key_S, QStringLiteral("s"));
    EXPECT_EQ(QApplication::focusWidget(), sube);
}

// The menus of a main window's bar: a title on a Turkish capital opens with
// Alt and its Latin base too ("&Özel İşlemler" with Alt+O), its first
// command chosen so that Enter gives it; the toolkit's own keys still work.
TEST(AccessKeys, MenuTitlesOnTurkishCapitalsOpenWithTheirLatinKey)
{
    forms::installTurkishAccessKeys(*qApp);
    struct Row {
        const char* title;
        int key;
        const char* text;
    };
    const Row rows[] = {
        {"&Özel İşlemler", Qt::Key_O, "o"},
        {"&Özel İşlemler", Qt::Key_Odiaeresis, "ö"},
        {"&İşlemler", Qt::Key_I, "i"},
        {"&Şube", Qt::Key_S, "s"},
        {"&Arşiv Seçimi", Qt::Key_A, "a"},
    };
    for (const Row& r : rows) {
        QMainWindow w;
        QMenu* menu = w.menuBar()->addMenu(QString::fromUtf8(r.title));
        int given = 0;
        QObject::connect(menu->addAction(QStringLiteral("Kullanıcı Belirleme")), &QAction::triggered, [&] { ++given; });
        menu->addAction(QStringLiteral("Takvim"));
        w.menuBar()->addMenu(QStringLiteral("&Yıl Seçimi"))->addAction(QStringLiteral("2026-2027"));
        auto* box = new QLineEdit(&w);
        w.setCentralWidget(box);
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        box->setFocus();
        altTus(box, r.key, QString::fromUtf8(r.text));
        EXPECT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 1000)) << r.title << " " << r.text;
        ASSERT_NE(menu->activeAction(), nullptr) << r.title;
        // (The command has a key of its own in its menu by now.)
        EXPECT_EQ(menu->activeAction()->text().remove(u'&'), QStringLiteral("Kullanıcı Belirleme"));
        QTest::keyClick(menu, Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([&] { return given == 1; }, 1000)) << r.title;
        EXPECT_EQ(box->text(), QString()) << r.title;
    }
}

// From every kind of box a user types into, Alt with a letter presses the
// button that holds it and types nothing; a letter whose button is greyed,
// or that no control holds, types nothing either.
TEST(AccessKeys, FromEveryBoxAnAltLetterPressesAndNeverTypes)
{
    forms::installTurkishAccessKeys(*qApp);
    struct Kutu {
        const char* name;
        std::function<QWidget*(QWidget*)> make;
        std::function<QString(QWidget*)> text;
    };
    const Kutu kutular[] = {
        {"line", [](QWidget* p) -> QWidget* { return new QLineEdit(p); },
         [](QWidget* w) { return static_cast<QLineEdit*>(w)->text(); }},
        {"text area", [](QWidget* p) -> QWidget* { return new forms::LimitedTextEdit(p); },
         [](QWidget* w) { return static_cast<QPlainTextEdit*>(w)->toPlainText(); }},
        {"rich text", [](QWidget* p) -> QWidget* { return new QTextEdit(p); },
         [](QWidget* w) { return static_cast<QTextEdit*>(w)->toPlainText(); }},
        {"editable list", [](QWidget* p) -> QWidget* {
             auto* c = new QComboBox(p);
             c->setEditable(true);
             return c;
         },
         [](QWidget* w) { return static_cast<QComboBox*>(w)->currentText(); }},
        {"number", [](QWidget* p) -> QWidget* { return new QSpinBox(p); },
         [](QWidget* w) { return static_cast<QSpinBox*>(w)->text(); }},
    };
    struct Tus {
        int key;
        const char* text;
        const char* pressed;  // the button pressed, "" for none
    };
    const Tus tuslar[] = {
        {Qt::Key_G, "g", "&Göster"},
        {Qt::Key_I, "i", "&İptal"},
        {Qt::Key_V, "v", ""},   // "&Vazgeç" is greyed
        {Qt::Key_Q, "q", ""},   // no control holds Q
    };
    for (const Kutu& k : kutular) {
        for (const Tus& t : tuslar) {
            SCOPED_TRACE(std::string(k.name) + " Alt+" + t.text);
            QDialog d;
            QWidget* kutu = k.make(&d);
            kutu->setGeometry(0, 0, 150, 60);
            QString basilan;
            int y = 70;
            for (const char* b : {"&Göster", "&İptal", "&Vazgeç"}) {
                auto* dugme = new QPushButton(QString::fromUtf8(b), &d);
                dugme->move(0, y);
                y += 35;
                dugme->setEnabled(QByteArray(b) != "&Vazgeç");
                QObject::connect(dugme, &QPushButton::clicked, [&basilan, b] { basilan = QString::fromUtf8(b); });
            }
            d.resize(200, y);
            d.show();
            d.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            kutu->setFocus();
            const QString once = k.text(kutu);
            altTus(QApplication::focusWidget(), t.key, QString::fromUtf8(t.text));
            const QString beklenen = QString::fromUtf8(t.pressed);
            if (!beklenen.isEmpty()) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return basilan == beklenen; }, 1000)) << basilan.toStdString();
            } else {
                QTest::qWait(150);  // a press comes at once; a late one would show by now
            }
            EXPECT_EQ(basilan, beklenen);
            EXPECT_EQ(k.text(kutu), once);
        }
    }
}

// A list a screen opens as the focus arrives in its box: Enter takes the
// highlighted item and goes on to the next box, Tab does the same, Shift+Tab
// goes back, Escape closes the list and stays, and the list does not open
// again as the focus comes back from it.
TEST(DropDownOnArrival, EnterTabAndEscapeLeaveTheList)
{
    struct Row {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int item;        // the item the list holds afterwards
        int focusIndex;  // 0 the box before, 1 the list's box, 2 the box after
    };
    const Row rows[] = {
        {Qt::Key_Return, {}, 2, 2},
        {Qt::Key_Enter, Qt::KeypadModifier, 2, 2},
        {Qt::Key_Tab, {}, 2, 2},
        {Qt::Key_Backtab, Qt::ShiftModifier, 2, 0},
        {Qt::Key_Escape, {}, 0, 1},
    };
    for (const Row& r : rows) {
        QDialog d;
        auto* once = new QLineEdit(&d);
        auto* liste = new QComboBox(&d);
        liste->addItems({"A", "B", "C"});
        auto* sonra = new QLineEdit(&d);
        once->move(0, 0);
        liste->move(0, 40);
        sonra->move(0, 80);
        d.resize(200, 120);
        int secimler = 0;
        QObject::connect(liste, &QComboBox::activated, [&] { ++secimler; });
        // As the screens do: the list opens whenever the focus arrives in its box.
        struct Acici : QObject {
            QComboBox* l = nullptr;
            int acilis = 0;
            bool eventFilter(QObject* o, QEvent* e) override
            {
                if (o == l && e->type() == QEvent::FocusIn
                    && static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason) {
                    forms::listeyiAc(l);
                    ++acilis;
                }
                return false;
            }
        } acici;
        acici.l = liste;
        liste->installEventFilter(&acici);
        d.show();
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        once->setFocus();
        QTest::keyClick(once, Qt::Key_Tab);
        ASSERT_TRUE(QTest::qWaitFor([&] { return liste->view()->isVisible(); }, 1000));
        QWidget* odak = QApplication::focusWidget();
        QTest::keyClick(odak, Qt::Key_Down);
        QTest::keyClick(odak, Qt::Key_Down);
        QTest::keyClick(odak, r.key, r.mods);
        QWidget* beklenen = r.focusIndex == 0 ? static_cast<QWidget*>(once)
                            : r.focusIndex == 1 ? static_cast<QWidget*>(liste)
                                                : static_cast<QWidget*>(sonra);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == beklenen; }, 1000))
            << "key " << r.key << " focus "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
        QTest::qWait(50);
        EXPECT_FALSE(liste->view()->isVisible()) << "key " << r.key;
        EXPECT_EQ(liste->currentIndex(), r.item) << "key " << r.key;
        EXPECT_EQ(secimler, r.item ? 1 : 0) << "key " << r.key;
    }
}

// A caption without an access key gets one on a letter whose key nothing
// else holds: a word's first letter first, then any letter or digit; the
// Turkish capitals share the key of their Latin base.
TEST(AccessKeys, ACaptionWithoutAKeyGetsAFreeOne)
{
    struct Row {
        const char* caption;
        const char* taken;  // Latin keys held already
        const char* keyed;
    };
    const Row rows[] = {
        {"Liste Al", "", "&Liste Al"},
        {"Liste Al", "L", "Liste &Al"},
        {"Liste Al", "LA", "L&iste Al"},
        {"Öğrencileri Listele", "", "&Öğrencileri Listele"},
        {"Öğrencileri Listele", "O", "Öğrencileri &Listele"},
        {"Devamsızlıkları İptal Et", "DI", "Devamsızlıkları İptal &Et"},
        {"İptal", "", "&İptal"},
        {"Şube", "S", "Ş&ube"},
        {"Döküm Al", "DAOK", "Dök&üm Al"},    // Ü is on the U key
        {"Sınıf 10", "SNIF", "Sınıf &10"},
        {"K&ayıt", "", "K&ayıt"},               // a key of its own stays
        {"Çı&kış", "K", "Çı&kış"},
        {">>", "", ">>"},                     // nothing to put a key on
        {"AB", "AB", "AB"},                   // every key taken
        {"Tom && Jerry", "T", "Tom && &Jerry"},
        // A letter whose descender or cedilla hides the underline comes last;
        // before it, a letter right after such a one, whose underline the
        // descender reaches ("Öğ&renci" reads as Alt+ğ).
        {"Mesaj İşlemleri", "MESAI", "Mesaj İşlem&leri"},
        {"Öğrenci Kaydet", "OKE", "Öğre&nci Kaydet"},
        {"Öğr", "O", "Öğ&r"},                 // no other letter: it shows so
        {"Kapak Listesi", "KAL", "Kapak L&istesi"},
        {"Yaş", "YA", "Ya&ş"},                // no other letter: it shows so
    };
    for (const Row& r : rows) {
        QSet<QChar> taken;
        for (char c : std::string(r.taken))
            taken.insert(QLatin1Char(c));
        EXPECT_EQ(forms::withAccessKey(QString::fromUtf8(r.caption), taken), QString::fromUtf8(r.keyed)) << r.caption;
    }
}

// A window's buttons and options without a key get one each, none holding
// the key of another control (a label's, a frame's, a button's own), the
// ones shown before the hidden ones; the parts of a list are left alone.
// The keys then fire as any other, also one given to a caption set later.
TEST(AccessKeys, EveryButtonAndOptionOfAWindowGetsAKeyOfItsOwn)
{
    forms::installTurkishAccessKeys(*qApp);
    QDialog d;
    auto* kutu = new QLineEdit(&d);
    auto* etiket = new QLabel(QStringLiteral("&Liste"), &d);
    etiket->setBuddy(kutu);
    auto* cerceve = new QGroupBox(QStringLiteral("&Sıralama"), &d);
    auto* listeAl = new QPushButton(QStringLiteral("Liste Al"), &d);
    auto* secenek = new QRadioButton(QStringLiteral("Sınıfa Göre"), cerceve);
    auto* isaret = new QCheckBox(QStringLiteral("Ayrılanlar"), &d);
    auto* gizli = new QPushButton(QStringLiteral("Sınıf Sil"), &d);
    gizli->hide();
    auto* gorunen = new QPushButton(QStringLiteral("Sınıf Listesi"), &d);
    auto* kayit = new QPushButton(QStringLiteral("K&ayıt"), &d);
    auto* liste = new QComboBox(&d);
    liste->addItem(QStringLiteral("x"));
    const QList<QWidget*> sira{kutu, etiket, cerceve, listeAl, isaret, gorunen, kayit, liste};
    for (int i = 0; i < sira.size(); ++i)
        sira[i]->move(0, 30 * i);
    d.resize(300, 400);
    forms::giveAccessKeys(&d);
    EXPECT_EQ(listeAl->text(), QStringLiteral("L&iste Al"));      // L and A are held
    EXPECT_EQ(secenek->text(), QStringLiteral("Sınıfa &Göre"));   // S is the frame's
    EXPECT_EQ(isaret->text(), QStringLiteral("Ayrıla&nlar"));   // not under nor beside the y's descender
    EXPECT_EQ(kayit->text(), QStringLiteral("K&ayıt"));
    // The shown "Sınıf Listesi" is served before the hidden "Sınıf Sil",
    // which is left none of its letters.
    EXPECT_EQ(gorunen->text(), QStringLiteral("Sını&f Listesi"));
    EXPECT_EQ(gizli->text(), QStringLiteral("Sınıf Sil"));
    for (QAbstractButton* b : liste->findChildren<QAbstractButton*>())
        EXPECT_TRUE(forms::accessLetter(b->text()).isNull()) << "a list's part";

    // The given key presses its button.
    d.show();
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    int basildi = 0;
    QObject::connect(gorunen, &QPushButton::clicked, [&] { ++basildi; });
    kutu->setFocus();
    altTus(kutu, Qt::Key_F, QStringLiteral("f"));
    // A key presses its button as a click does, a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return basildi == 1; }, 1000));
    // A caption set after the show gets its key by the next Alt key.
    isaret->setText(QStringLiteral("Mezunlar"));
    kutu->setFocus();
    altTus(kutu, Qt::Key_M, QStringLiteral("m"));
    EXPECT_EQ(isaret->text(), QStringLiteral("&Mezunlar"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return isaret->isChecked(); }, 1000));
}

namespace {

// The key a caption shows, as the key of the keyboard it is pressed with.
QChar tusu(const QString& caption)
{
    const QChar h = forms::accessLetter(caption);
    return h.isNull() ? QChar() : forms::accessKeyOf(h);
}

}  // namespace

// A window's keys are given together: a control whose caption's letters are
// all held by the controls given theirs first still gets one, another
// control moving to a letter of its own; keys the captions bring stay. Each
// row is a window of buttons ("b:"), options ("r:", three a frame), check
// boxes ("c:"), buttons of a hidden panel ("h:") and tool buttons that show
// their text ("t:"), in the order the window makes them; every one of them
// ends with a key of its own. A hidden control holds no letter that one the
// user can reach needs, whatever key its caption brings. Buttons on the
// pages of a tab control ("1:", "2:"; "x:" and "y:" on the pages of a tab
// control on page 2) are shown one page at a time: a key is their own among
// the controls shown with them, and pages share letters.
TEST(AccessKeys, AWindowsKeysAreMatchedSoThatEveryControlGetsOne)
{
    struct Row {
        const char* name;
        QList<const char*> controls;  // UTF-8
        QList<const char*> kept;      // captions that stay as they are
    };
    const Row rows[] = {
        // The free list designer: the sort options and "Excel" take the
        // letters of "Liste Sil" and "Yeni Liste" before them.
        {"free list designer",
         {"r:Artan", "r:Azalan", "r:Artan", "r:Azalan", "r:Artan", "r:Azalan", "b:Excel", "b:Liste Al", "b:Döküm Al",
          "b:Liste Aç", "b:Liste Kaydet", "b:Liste Sil", "b:Yeni Liste", "b:Dosyaya Yazdır", "b:Çı&kış"},
         {"b:Çı&kış"}},
        // The study-hall attendance: a row's commands after the box, "&Sil",
        // "K&ayıt" and "Çı&kış".
        {"study-hall attendance",
         {"c:Etüt Bazında Devamsızlık Girişi", "b:Satır Ekle", "b:Satır Sil", "b:&Sil", "b:K&ayıt", "b:Çı&kış"},
         {"b:&Sil", "b:K&ayıt", "b:Çı&kış"}},
        // Two controls on the same two letters, a third that needs one of them.
        {"a chain of moves", {"b:Ab", "b:Bc", "b:A"}, {}},
        {"Turkish letters", {"b:Şube", "b:Sınıf", "b:Ölçü", "b:Oda", "b:İl", "b:Ilık"}, {}},
        {"the date and attendance options",
         {"r:Ada Göre", "r:Soyada Göre", "c:Geç", "b:Onay Seç", "b:&Göster", "b:Çı&kış", "b:&Yazdır"},
         {"b:&Göster", "b:Çı&kış", "b:&Yazdır"}},
        // A hidden panel made before the controls shown: its "&Vazgeç" and
        // "&Tamam" leave V and T to "Ev" and "Tv", whose other letters the
        // options hold, and take what is left.
        {"a hidden panel's keys",
         {"h:&Vazgeç", "h:&Tamam", "r:Erkek", "r:Kız", "c:Evli", "b:Ev", "b:Tv", "b:&Liste"},
         {"b:&Liste"}},
        // A main window's tool buttons beside its menu titles.
        {"tool buttons that show their text", {"t:Kurum Seçimi", "t:Yedekle", "t:Çıkış", "b:&Yedekler"}, {"b:&Yedekler"}},
        // Each page has its "A" and its "&Not"; "Ez", shown with both pages,
        // leaves E to theirs.
        {"pages sharing letters",
         {"b:Ez", "1:A", "1:E", "1:&Not", "1:Şube", "2:A", "2:E", "2:&Not", "2:Şart", "b:Ç&ıkış"},
         {"1:&Not", "2:&Not", "b:Ç&ıkış"}},
        // A tab control on a page: its pages share letters among themselves,
        // never one of the page it lies on or of the window around.
        {"a tab control on a page", {"b:Abc", "1:A", "1:B", "2:A", "x:B", "y:B", "y:D", "h:&Vazgeç"}, {"h:&Vazgeç"}},
    };
    // Whether two controls of a row can be shown together: one outside the
    // pages always is; pages 1 and 2 never are, nor x and y.
    const auto together = [](char a, char b) {
        const auto page = [](char c) { return QByteArray("12xy").contains(c) ? c : 'o'; };
        const char p = page(a), q = page(b);
        if (p == 'o' || q == 'o' || p == q)
            return true;
        return (p == '2' && (q == 'x' || q == 'y')) || (q == '2' && (p == 'x' || p == 'y'));
    };
    for (const Row& r : rows) {
        QDialog d;
        QGroupBox* cerceve = nullptr;
        int secenek = 0;
        auto* panel = new QWidget(&d);
        panel->hide();
        auto* sekmeler = new QTabWidget(&d);
        auto* ic = new QTabWidget;
        QHash<char, QWidget*> sayfalar{{'1', new QWidget}, {'2', new QWidget}, {'x', new QWidget}, {'y', new QWidget}};
        sekmeler->addTab(sayfalar['1'], QStringLiteral("Bir"));
        sekmeler->addTab(sayfalar['2'], QStringLiteral("İki"));
        ic->setParent(sayfalar['2']);
        ic->addTab(sayfalar['x'], QStringLiteral("Üç"));
        ic->addTab(sayfalar['y'], QStringLiteral("Dört"));
        QList<QAbstractButton*> hepsi;
        for (const char* c : r.controls) {
            const QString metin = QString::fromUtf8(c + 2);
            QAbstractButton* b = nullptr;
            if (c[0] == 'r') {
                if (secenek++ % 2 == 0)
                    cerceve = new QGroupBox(&d);
                b = new QRadioButton(metin, cerceve);
            } else if (c[0] == 'c') {
                b = new QCheckBox(metin, &d);
            } else if (c[0] == 'h') {
                b = new QPushButton(metin, panel);
            } else if (c[0] == 't') {
                b = new QToolButton(&d);
                b->setText(metin);
            } else if (sayfalar.contains(c[0])) {
                b = new QPushButton(metin, sayfalar[c[0]]);
            } else {
                b = new QPushButton(metin, &d);
            }
            hepsi << b;
        }
        forms::giveAccessKeys(&d);
        for (int i = 0; i < hepsi.size(); ++i) {
            const QString metin = hepsi[i]->text();
            const QChar t = tusu(metin);
            EXPECT_FALSE(t.isNull()) << r.name << ": " << qPrintable(metin) << " has no key";
            for (int j = 0; j < i; ++j)
                EXPECT_FALSE(!t.isNull() && together(r.controls[i][0], r.controls[j][0]) && tusu(hepsi[j]->text()) == t)
                    << r.name << ": " << qPrintable(metin) << " shares Alt+" << qPrintable(QString(t)) << " with "
                    << qPrintable(hepsi[j]->text());
            QString yalin = metin;
            yalin.remove(QLatin1Char('&'));
            QString once = QString::fromUtf8(r.controls[i] + 2);
            once.remove(QLatin1Char('&'));
            EXPECT_EQ(yalin, once) << r.name << ": only a key is added";
            if (r.kept.contains(r.controls[i])) {
                EXPECT_EQ(metin, QString::fromUtf8(r.controls[i] + 2)) << r.name;
            }
        }
        // A second round (an Alt key, a show) changes nothing.
        QStringList ilk;
        for (QAbstractButton* b : hepsi) ilk << b->text();
        forms::giveAccessKeys(&d);
        for (int i = 0; i < hepsi.size(); ++i) EXPECT_EQ(hepsi[i]->text(), ilk[i]) << r.name;
    }
}

// Two pages of a tab control with the same letters: Alt and the letter
// presses the control of the page shown, never the one of a page not chosen,
// whether the toolkit fires it (A) or the filter (Ş, pressed as S).
TEST(AccessKeys, APageSharesLettersAndAnAltLetterPressesTheShownPagesControl)
{
    forms::installTurkishAccessKeys(*qApp);
    QDialog d;
    auto* kutu = new QLineEdit(&d);
    auto* sekmeler = new QTabWidget(&d);
    QWidget* sayfa[2] = {new QWidget, new QWidget};
    sekmeler->addTab(sayfa[0], QStringLiteral("Bir"));
    sekmeler->addTab(sayfa[1], QStringLiteral("İki"));
    QPushButton* ac[2] = {new QPushButton(QStringLiteral("Aç"), sayfa[0]), new QPushButton(QStringLiteral("Al"), sayfa[1])};
    QCheckBox* sube[2] = {new QCheckBox(QStringLiteral("Şube"), sayfa[0]), new QCheckBox(QStringLiteral("Şart"), sayfa[1])};
    for (int i = 0; i < 2; ++i)
        sube[i]->move(0, 40);
    auto* disari = new QPushButton(QStringLiteral("Dön"), &d);
    kutu->move(0, 0);
    sekmeler->setGeometry(0, 30, 300, 200);
    disari->move(0, 240);
    d.resize(320, 300);
    d.show();
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    EXPECT_EQ(ac[0]->text(), QStringLiteral("&Aç"));
    EXPECT_EQ(ac[1]->text(), QStringLiteral("&Al"));
    EXPECT_EQ(sube[0]->text(), QStringLiteral("&Şube"));
    EXPECT_EQ(sube[1]->text(), QStringLiteral("&Şart"));
    EXPECT_EQ(disari->text(), QStringLiteral("&Dön"));

    int basildi[2] = {0, 0};
    for (int i = 0; i < 2; ++i)
        QObject::connect(ac[i], &QPushButton::clicked, [&basildi, i] { ++basildi[i]; });
    for (int sayfaNo : {1, 0}) {
        const int diger = 1 - sayfaNo;
        sekmeler->setCurrentIndex(sayfaNo);
        kutu->setFocus();
        const int once = basildi[sayfaNo], digerOnce = basildi[diger];
        altTus(kutu, Qt::Key_A, QStringLiteral("a"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return basildi[sayfaNo] == once + 1; }, 1000)) << "page " << sayfaNo + 1;
        kutu->setFocus();
        altTus(kutu, Qt::Key_S, QStringLiteral("s"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return sube[sayfaNo]->isChecked(); }, 1000)) << "page " << sayfaNo + 1;
        EXPECT_EQ(sekmeler->currentIndex(), sayfaNo);
        QApplication::processEvents();
        EXPECT_EQ(basildi[diger], digerOnce) << "the page not chosen";
        EXPECT_FALSE(sube[diger]->isChecked()) << "the page not chosen";
        sube[sayfaNo]->setChecked(false);
    }
    EXPECT_EQ(basildi[0], 1);
    EXPECT_EQ(basildi[1], 1);
    EXPECT_FALSE(sube[0]->isChecked());
    EXPECT_FALSE(sube[1]->isChecked());
}

// Two captions that bring the same key: the control shown keeps it, the
// other (a panel shown later over the form) gets a key of its own, also
// once both show; a label's key is never shared with a button.
TEST(AccessKeys, ACaptionsOwnKeyHeldByAnotherMoves)
{
    QDialog d;
    auto* bitis = new QPushButton(QStringLiteral("Bi&tiş"), &d);
    auto* panel = new QWidget(&d);
    auto* tamam = new QPushButton(QStringLiteral("&Tamam"), panel);
    auto* vazgec = new QPushButton(QStringLiteral("&Vazgeç"), panel);
    auto* etiket = new QLabel(QStringLiteral("&Sınıfı"), &d);
    etiket->setBuddy(new QLineEdit(&d));
    auto* sil = new QPushButton(QStringLiteral("&Sil"), &d);
    panel->hide();
    forms::giveAccessKeys(&d);
    EXPECT_EQ(bitis->text(), QStringLiteral("Bi&tiş"));
    EXPECT_EQ(vazgec->text(), QStringLiteral("&Vazgeç"));
    EXPECT_NE(tusu(tamam->text()), QChar(u'T'));
    EXPECT_FALSE(tusu(tamam->text()).isNull());
    EXPECT_NE(tusu(sil->text()), QChar(u'S'));
    EXPECT_FALSE(tusu(sil->text()).isNull());
    const QString tamamOnce = tamam->text();
    panel->show();
    forms::giveAccessKeys(&d);
    EXPECT_EQ(tamam->text(), tamamOnce);
    EXPECT_EQ(bitis->text(), QStringLiteral("Bi&tiş"));
    QSet<QChar> tuslar;
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(bitis), static_cast<QAbstractButton*>(tamam),
                               static_cast<QAbstractButton*>(vazgec), static_cast<QAbstractButton*>(sil)})
        tuslar.insert(tusu(b->text()));
    EXPECT_EQ(tuslar.size(), 4);
    EXPECT_FALSE(tuslar.contains(QChar(u'S')));

    // No letter of its own free: the key is taken off, never left shared,
    // and the button is pressed with a digit.
    QDialog e;
    new QPushButton(QStringLiteral("&Tümü"), &e);
    new QPushButton(QStringLiteral("&Ada"), &e);
    new QPushButton(QStringLiteral("&Mavi"), &e);
    auto* ikinci = new QPushButton(QStringLiteral("&TAMAM"), &e);
    forms::giveAccessKeys(&e);
    EXPECT_EQ(ikinci->text(), QStringLiteral("TAMAM"));
    EXPECT_FALSE(ikinci->shortcut().isEmpty());
}

// A caption set later, whose letters a key given earlier holds, gets a key
// too: the earlier one moves to another of its letters.
TEST(AccessKeys, ACaptionSetLaterTakesAKeyGivenBeforeWhenItHasNoOther)
{
    QDialog d;
    auto* bir = new QPushButton(QStringLiteral("Ab"), &d);
    auto* iki = new QPushButton(QStringLiteral("x"), &d);
    iki->setText(QStringLiteral("+"));
    forms::giveAccessKeys(&d);
    EXPECT_EQ(bir->text(), QStringLiteral("&Ab"));
    iki->setText(QStringLiteral("A"));
    forms::giveAccessKeys(&d);
    EXPECT_EQ(iki->text(), QStringLiteral("&A"));
    EXPECT_EQ(bir->text(), QStringLiteral("A&b"));
}

// Captions without a letter (">", ">>", "...") are pressed with Alt and a
// digit no other control of the window holds, named in their tip; a button
// with a key of its own keeps it.
TEST(AccessKeys, ACaptionWithoutALetterIsPressedWithAFreeDigit)
{
    forms::installTurkishAccessKeys(*qApp);
    QDialog d;
    auto* kutu = new QLineEdit(&d);
    auto* hepsi = new QPushButton(QStringLiteral(">>"), &d);
    hepsi->setToolTip(QStringLiteral("Bütün alanları listeye ekle"));
    auto* bir = new QPushButton(QStringLiteral(">"), &d);
    auto* bir1 = new QPushButton(QStringLiteral("&1. Dönem"), &d);
    auto* kendi = new QPushButton(QStringLiteral("<"), &d);
    kendi->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    for (int i = 0; i < 5; ++i)
        d.findChildren<QWidget*>()[i]->move(0, 30 * i);
    d.resize(200, 200);
    d.show();
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    EXPECT_EQ(hepsi->shortcut(), QKeySequence(Qt::ALT | Qt::Key_2));
    EXPECT_EQ(hepsi->toolTip(), QStringLiteral("Bütün alanları listeye ekle (Alt+2)"));
    EXPECT_EQ(bir->shortcut(), QKeySequence(Qt::ALT | Qt::Key_3));
    EXPECT_EQ(bir->toolTip(), QStringLiteral("Alt+3"));
    EXPECT_EQ(kendi->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Left));
    EXPECT_EQ(bir1->text(), QStringLiteral("&1. Dönem"));
    EXPECT_EQ(hepsi->text(), QStringLiteral(">>"));
    int basildi = 0;
    QObject::connect(bir, &QPushButton::clicked, [&] { ++basildi; });
    kutu->setFocus();
    QTest::keyClick(kutu, Qt::Key_3, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return basildi == 1; }, 1000));
    EXPECT_TRUE(kutu->text().isEmpty());
    // Again: the same digits.
    forms::giveAccessKeys(&d);
    EXPECT_EQ(hepsi->toolTip(), QStringLiteral("Bütün alanları listeye ekle (Alt+2)"));
    EXPECT_EQ(bir->shortcut(), QKeySequence(Qt::ALT | Qt::Key_3));
}

// The commands of a tool bar (a preview's) and of a menu bar (a main
// window's) get keys as their window shows: the key shows on the tool and
// presses it, a caption the program sets anew gets its key again, and the
// menus of the bar get keys of their own.
TEST(AccessKeys, ToolBarAndMenuBarCommandsGetKeysAsTheirWindowShows)
{
    forms::installTurkishAccessKeys(*qApp);
    QMainWindow w;
    auto* bar = w.addToolBar(QStringLiteral("araçlar"));
    QAction* yazdir = bar->addAction(QStringLiteral("&Yazdır"));
    QAction* word = bar->addAction(QStringLiteral("&Word"));
    QAction* kalite = bar->addAction(QStringLiteral("NORMAL"));
    QAction* simge = bar->addAction(QString());  // an icon's only
    QAction* kapat = w.menuBar()->addAction(QStringLiteral("Kapat"));
    QAction* siniflar = w.menuBar()->addAction(QStringLiteral("Sınıfları Al"));
    QMenu* devam = w.menuBar()->addMenu(QStringLiteral("Devamsızlıkları Al"));
    QAction* al = devam->addAction(QStringLiteral("Devamsızlıkları Al"));
    QAction* aktar = devam->addAction(QStringLiteral("Devamsızlıkları Aktar"));
    QAction* mektup = devam->addAction(QStringLiteral("Devamsızlık Mektuplarını Al"));
    auto* kutu = new QLineEdit(&w);
    w.setCentralWidget(kutu);
    w.resize(600, 300);
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

    const auto dugme = [&](QAction* a) { return qobject_cast<QToolButton*>(bar->widgetForAction(a)); };
    EXPECT_EQ(dugme(yazdir)->text(), QStringLiteral("&Yazdır"));
    EXPECT_EQ(dugme(word)->text(), QStringLiteral("&Word"));
    EXPECT_EQ(dugme(kalite)->text(), QStringLiteral("&NORMAL"));
    EXPECT_EQ(kalite->text(), QStringLiteral("NORMAL"));  // the program's caption stays its own
    EXPECT_TRUE(dugme(simge)->text().isEmpty());
    QSet<QChar> cubuk;
    for (QAction* a : w.menuBar()->actions()) {
        const QChar t = tusu(a->text());
        EXPECT_FALSE(t.isNull()) << qPrintable(a->text());
        EXPECT_FALSE(cubuk.contains(t)) << qPrintable(a->text());
        cubuk << t;
    }
    EXPECT_EQ(kapat->text(), QStringLiteral("&Kapat"));
    QSet<QChar> menude;
    for (QAction* a : {al, aktar, mektup}) {
        EXPECT_FALSE(tusu(a->text()).isNull()) << qPrintable(a->text());
        menude << tusu(a->text());
    }
    EXPECT_EQ(menude.size(), 3);

    int kaliteBasildi = 0, kapatBasildi = 0, sinifBasildi = 0;
    QObject::connect(kalite, &QAction::triggered, [&] { ++kaliteBasildi; });
    QObject::connect(kapat, &QAction::triggered, [&] { ++kapatBasildi; });
    QObject::connect(siniflar, &QAction::triggered, [&] { ++sinifBasildi; });
    kutu->setFocus();
    QTest::keyClick(kutu, Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return kaliteBasildi == 1; }, 1000));
    QTest::keyClick(kutu, Qt::Key_K, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return kapatBasildi == 1; }, 1000));
    const QChar s = forms::accessLetter(siniflar->text());
    altTus(kutu, s == QChar(0x015E) ? int(Qt::Key_S) : int(s.unicode()), QString(s.toLower()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return sinifBasildi == 1; }, 1000));
    EXPECT_TRUE(kutu->text().isEmpty());

    // The program changes the caption: the tool shows it, with a key.
    kalite->setText(QStringLiteral("KOYU"));
    EXPECT_EQ(dugme(kalite)->text(), QStringLiteral("K&OYU"));  // K is "Kapat"'s
    kalite->setText(QStringLiteral("NORMAL"));
    EXPECT_EQ(dugme(kalite)->text(), QStringLiteral("&NORMAL"));
}

// A button pressed by its access key acts at once, not a moment later: the
// keys typed after it come after it. Escape right after "K&ayıt" closes the
// screen once the save has run, and is not taken by the button held down.
TEST(AccessKeys, AButtonsKeyActsBeforeTheKeysTypedAfterIt)
{
    forms::Dialog d;
    d.setWindowTitle(QStringLiteral("Kayıt"));
    auto* kutu = new QLineEdit(&d);
    auto* kayit = new QPushButton(QStringLiteral("K&ayıt"), &d);
    kayit->move(0, 40);
    QStringList olanlar;
    QObject::connect(kayit, &QPushButton::clicked, [&] { olanlar << QStringLiteral("kayıt"); });
    QObject::connect(&d, &QDialog::finished, [&] { olanlar << QStringLiteral("kapandı"); });
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    kutu->setFocus();
    altTus(kutu, Qt::Key_A, QStringLiteral("a"));
    EXPECT_EQ(olanlar, QStringList{QStringLiteral("kayıt")});
    EXPECT_TRUE(kayit->hasFocus());
    EXPECT_FALSE(kayit->isDown());

    // Typed together, as a quick hand does.
    testsupport::tusSirala(Qt::Key_A, Qt::AltModifier, QStringLiteral("a"));
    testsupport::tusSirala(Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }, 2000));
    EXPECT_EQ(olanlar, (QStringList{QStringLiteral("kayıt"), QStringLiteral("kayıt"), QStringLiteral("kapandı")}));
}

namespace {

// A screen whose edits are pending or not, as the test says.
class DuzenliEkran : public forms::Dialog {
public:
    bool bekleyen = false;
    bool hasUnsavedChanges() const override { return bekleyen; }
};

}  // namespace

// Alt+K closes every screen: a caption that does not bring it never gets
// it unless its button closes the screen ("Kapat", "Çıkış (Esc)"; "Kayıt"
// or "ÇIKIŞ İşle" do other work), and a screen whose controls hold no K
// (its exit button says "Geri Dön", or it has none) closes by it as by its
// close box, asking first when edits are pending. A message box keeps its
// own answers: Alt+K there picks none.
TEST(AccessKeys, AltKClosesAScreenAndIsGivenOnlyToAButtonThatClosesIt)
{
    forms::installTurkishAccessKeys(*qApp);
    const struct {
        const char* ad;
        QStringList basliklar;
        int kapatan;      // the caption that should hold K, -1 none
        bool bekleyen;
        int cevap;        // the answer to the closing question
        bool kapanir;
    } durumlar[] = {
        {"a save beside a close", {QStringLiteral("Kayıt"), QStringLiteral("Kapat")}, 1, false, 0, true},
        {"an exit with its key shown", {QStringLiteral("Kaydet"), QStringLiteral("Çıkış (Esc)")}, 1, false, 0, true},
        {"a run named like an exit", {QStringLiteral("ÇIKIŞ İşle"), QStringLiteral("Kaydet")}, -1, false, 0, true},
        {"an exit of another letter", {QStringLiteral("Kayıt"), QStringLiteral("&Geri Dön")}, -1, false, 0, true},
        {"no button at all", {}, -1, false, 0, true},
        {"pending edits, İptal", {QStringLiteral("Kaydet"), QStringLiteral("&Geri Dön")}, -1, true, sys::vbCancel, false},
        {"pending edits, Hayır", {QStringLiteral("Kaydet"), QStringLiteral("&Geri Dön")}, -1, true, sys::vbNo, true},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        sys::ScriptedPrompter sorular;
        sys::ScopedPrompter kullan(sys::setPrompter, sorular);
        if (d.cevap)
            sorular.answerMessage(d.cevap);
        DuzenliEkran ekran;
        ekran.bekleyen = d.bekleyen;
        auto* kutu = new QLineEdit(&ekran);
        QList<QPushButton*> dugmeler;
        int basilan = -1;
        for (const QString& b : d.basliklar) {
            auto* dugme = new QPushButton(b, &ekran);
            dugme->move(0, 40 * int(dugmeler.size() + 1));
            const int i = int(dugmeler.size());
            QObject::connect(dugme, &QPushButton::clicked, [&basilan, i] { basilan = i; });
            dugmeler << dugme;
        }
        ekran.show();
        ekran.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ekran));
        for (int i = 0; i < dugmeler.size(); ++i)
            EXPECT_EQ(forms::accessLetter(dugmeler[i]->text()) == QLatin1Char('K'), i == d.kapatan)
                << qPrintable(dugmeler[i]->text());
        kutu->setFocus();
        altTus(kutu, Qt::Key_K, QStringLiteral("k"));
        QCoreApplication::processEvents();
        if (d.kapatan >= 0) {
            EXPECT_EQ(basilan, d.kapatan);
            continue;  // the test's buttons do not close
        }
        EXPECT_EQ(basilan, -1);
        EXPECT_EQ(!ekran.isVisible(), d.kapanir);
        EXPECT_EQ(sorular.count(), d.bekleyen ? 1 : 0);
        EXPECT_TRUE(kutu->text().isEmpty());
    }

    QMessageBox kutu(QMessageBox::Question, QStringLiteral("Soru"), QStringLiteral("Kaydedilsin mi?"),
                     QMessageBox::Yes | QMessageBox::No);
    int cevap = -1;
    QObject::connect(&kutu, &QMessageBox::finished, [&](int r) { cevap = r; });
    kutu.show();
    kutu.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&kutu));
    altTus(QApplication::focusWidget() ? QApplication::focusWidget() : &kutu, Qt::Key_K, QStringLiteral("k"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(kutu.isVisible());
    EXPECT_EQ(cevap, -1);
}

// A panel shown over a window takes its keys: Alt and a letter, from a box
// of the panel or of the window under it, typed as the keyboard's queue
// gives it (the toolkit's own access keys first) or straight to the box,
// presses only the panel's control; the window's controls show no key
// meanwhile, nor does the close key close the window. Hidden, the panel
// leaves the window its keys as they were, and keeps its own.
TEST(AccessKeys, APanelShownTakesTheWindowsKeys)
{
    forms::installTurkishAccessKeys(*qApp);
    QDialog d;
    d.resize(400, 300);
    auto* formKutusu = new QLineEdit(&d);
    auto* bitis = new QPushButton(QStringLiteral("Bi&tiş"), &d);
    auto* mavi = new QPushButton(QStringLiteral("&Mavi"), &d);
    auto* sinif = new QLabel(QStringLiteral("&Sınıfı"), &d);
    sinif->setBuddy(new QLineEdit(&d));
    auto* yeni = new QPushButton(QStringLiteral("Yeni Kayıt"), &d);  // a key given, taken off and given back
    auto* panel = new QFrame(&d);  // over the window's controls, with buttons of its own: a panel
    auto* panelKutusu = new QLineEdit(panel);
    auto* tamam = new QPushButton(QStringLiteral("&Tamam"), panel);
    auto* vazgec = new QPushButton(QStringLiteral("&Vazgeç"), panel);
    auto* yenile = new QPushButton(QStringLiteral("Yenile"), panel);  // a key of its own beside the window's
    // Captions without a letter: each pressed with Alt and a digit, the
    // same digit in the window and in the panel.
    auto* ileri = new QPushButton(QStringLiteral(">>"), &d);
    auto* geri = new QPushButton(QStringLiteral("<<"), panel);
    int y = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{formKutusu, bitis, mavi, sinif, sinif->buddy(), yeni, ileri})
        w->move(0, y += 30);
    geri->move(0, 160);
    panel->setGeometry(60, 0, 340, 300);
    panelKutusu->move(0, 0);
    tamam->move(0, 40);
    vazgec->move(0, 80);
    yenile->move(0, 120);
    panel->hide();
    QMap<QAbstractButton*, int> basilan;
    for (QAbstractButton* b : d.findChildren<QAbstractButton*>())
        QObject::connect(b, &QAbstractButton::clicked, [&basilan, b] { ++basilan[b]; });
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    const QString yeniOnce = yeni->text();
    ASSERT_FALSE(forms::accessLetter(yeniOnce).isNull());
    EXPECT_EQ(bitis->text(), QStringLiteral("Bi&tiş"));

    panel->show();
    EXPECT_EQ(forms::shownPanel(&d), panel);
    EXPECT_EQ(tamam->text(), QStringLiteral("&Tamam"));
    EXPECT_EQ(vazgec->text(), QStringLiteral("&Vazgeç"));
    EXPECT_FALSE(forms::accessLetter(yenile->text()).isNull()) << yenile->text().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{bitis, mavi, yeni})
        EXPECT_TRUE(forms::accessLetter(static_cast<QAbstractButton*>(w)->text()).isNull())
            << static_cast<QAbstractButton*>(w)->text().toStdString();
    EXPECT_TRUE(forms::accessLetter(sinif->text()).isNull());

    struct Satir {
        const char* ad;
        QWidget* kutu;
        int tus;
        bool kuyruktan;              // through the keyboard's queue
        QAbstractButton* basilacak;  // null: nothing
    } satirlar[] = {
        {"Alt+T from the panel's box", panelKutusu, Qt::Key_T, false, tamam},
        {"Alt+T from the window's box", formKutusu, Qt::Key_T, false, tamam},
        {"Alt+T queued", panelKutusu, Qt::Key_T, true, tamam},
        {"Alt+V queued from the window's box", formKutusu, Qt::Key_V, true, vazgec},
        {"Alt+M (the window's)", panelKutusu, Qt::Key_M, true, nullptr},
        {"Alt+S (the window's label)", panelKutusu, Qt::Key_S, false, nullptr},
        {"Alt+K (closes the window)", panelKutusu, Qt::Key_K, true, nullptr},
    };
    for (const Satir& s : satirlar) {
        basilan.clear();
        s.kutu->setFocus();
        const QString harf = QString(QChar(s.tus)).toLower();
        if (s.kuyruktan)
            testsupport::tusSirala(s.tus, Qt::AltModifier, harf);
        else
            altTus(s.kutu, s.tus, harf);
        QTest::qWait(50);
        QMap<QAbstractButton*, int> beklenen;
        if (s.basilacak)
            beklenen[s.basilacak] = 1;
        EXPECT_EQ(basilan, beklenen) << s.ad;
        EXPECT_TRUE(d.isVisible()) << s.ad;
        EXPECT_EQ(formKutusu->text() + panelKutusu->text(), QString()) << s.ad;
        EXPECT_TRUE(panel->isVisible());
    }
    // The panel's digit, though the window's button under it has the same.
    ASSERT_FALSE(geri->shortcut().isEmpty());
    EXPECT_EQ(geri->shortcut(), ileri->shortcut());
    basilan.clear();
    panelKutusu->setFocus();
    const QKeyCombination rakam = geri->shortcut()[0];
    testsupport::tusSirala(rakam.key(), Qt::AltModifier, QString(QChar(rakam.key())));
    QTest::qWait(50);
    EXPECT_EQ(basilan, (QMap<QAbstractButton*, int>{{geri, 1}}));
    // The panel's own letter, given beside the window's keys.
    basilan.clear();
    const QChar yenileTusu = forms::accessKeyOf(forms::accessLetter(yenile->text()));
    altTus(panelKutusu, yenileTusu.unicode(), QString(yenileTusu.toLower()));
    EXPECT_EQ(basilan.value(yenile), 1);

    panel->hide();
    EXPECT_EQ(forms::shownPanel(&d), nullptr);
    EXPECT_EQ(bitis->text(), QStringLiteral("Bi&tiş"));
    EXPECT_EQ(mavi->text(), QStringLiteral("&Mavi"));
    EXPECT_EQ(sinif->text(), QStringLiteral("&Sınıfı"));
    EXPECT_EQ(yeni->text(), yeniOnce);
    EXPECT_EQ(tamam->text(), QStringLiteral("&Tamam"));
    basilan.clear();
    formKutusu->setFocus();
    testsupport::tusSirala(Qt::Key_T, Qt::AltModifier, QStringLiteral("t"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return basilan.value(bitis) == 1; }, 1000));
    EXPECT_EQ(basilan.value(tamam), 0);
}

// Every answer of every box the program asks with shows a key of its own,
// and that key, Alt with it as a Turkish keyboard sends it ("İptal" with the
// i key, whatever letter it shows), answers the box with that answer, over a
// screen whose box with the focus had a letter typed into it.
TEST(AccessKeys, EveryAnswerOfABoxIsGivenByTheKeyItShows)
{
    forms::installTurkishAccessKeys(*qApp);
    QDialog ekran;
    auto* kutu = new QLineEdit(&ekran);
    new QPushButton(QStringLiteral("&İptal Et"), &ekran);
    ekran.show();
    ekran.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ekran));
    int sorular = 0;
    for (int stil : {sys::vbOKOnly, sys::vbOKCancel, sys::vbAbortRetryIgnore, sys::vbYesNoCancel, sys::vbYesNo,
                     sys::vbRetryCancel})
        for (int cevap : sys::buttonAnswers(stil)) {
            const QString yer = QStringLiteral("%1 / %2").arg(stil).arg(sys::answerCaption(cevap));
            kutu->setFocus();
            forms::MessageBox box({QStringLiteral("Değişiklikler kaydedilsin mi?"), QStringLiteral("Soru"),
                                   stil | sys::vbQuestion, &ekran},
                                  &ekran);
            QString gosterilen;
            QTimer::singleShot(0, [&] {
                if (!QTest::qWaitForWindowActive(&box)) {
                    ADD_FAILURE() << qPrintable(yer) << ": the box has no keyboard";
                    box.done(0);
                    return;
                }
                gosterilen = box.buttonFor(cevap)->text();
                const QChar harf = forms::accessLetter(gosterilen);
                if (harf.isNull()) {
                    box.done(0);
                    return;
                }
                testsupport::erisimTusunuSirala(harf);
                // An answer not given by the key: the box is closed for the next row.
                QTimer::singleShot(1000, &box, [&box] { box.done(0); });
            });
            const int verilen = box.ask();
            ++sorular;
            EXPECT_FALSE(forms::accessLetter(gosterilen).isNull()) << qPrintable(yer + QStringLiteral(": ") + gosterilen);
            EXPECT_EQ(verilen, cevap) << qPrintable(yer + QStringLiteral(": \"") + gosterilen + u'"');
            EXPECT_EQ(kutu->text(), QString()) << qPrintable(yer);
        }
    EXPECT_EQ(sorular, 13);
}
