// Access keys on the Turkish capitals reach what the user means whatever
// the keyboard.

#include "platform/forms/AccessKeys.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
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
        altTus(box, r.key, QString::fromUtf8(r.text));
        if (r.fires)
            EXPECT_TRUE(QTest::qWaitFor([&] { return pressed == 1; }, 1000)) << r.caption << " " << r.text;
        else
            QTest::qWait(150);  // a match of the toolkit presses after a moment
        EXPECT_EQ(pressed, r.fires ? 1 : 0) << r.caption << " " << r.text;
        EXPECT_EQ(otherPressed, 0) << r.caption;
        if (r.fires)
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
