#pragma once
// Typing into a box as the user's keyboard does, so masks and validators
// apply: the box takes the focus, its text is selected and deleted, then each
// character is a key press. The test keyboard has no Turkish letters: those
// are inserted into a line box. A list is picked from as the mouse does.

#include "platform/forms/AccessKeys.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

namespace testsupport {

inline void klavyeyleYaz(QWidget* kutu, const QString& metin)
{
    QApplication::setActiveWindow(kutu->window());
    kutu->setFocus();
    QCoreApplication::processEvents();  // the focus-in moves a masked box's cursor
    if (auto* l = qobject_cast<QLineEdit*>(kutu)) l->selectAll();
    QTest::keyClick(kutu, Qt::Key_Delete);
    for (QChar c : metin) {
        if (c.unicode() < 128)
            QTest::keyClick(kutu, c.toLatin1());
        else if (auto* l = qobject_cast<QLineEdit*>(kutu))
            l->insert(QString(c));
    }
}

// The keyboard alone, as a user types: every key goes to the control that
// has the focus at that moment, and what a key queued (a move of the focus)
// has happened before the next key. In `tuslar` "\n" is Enter, "\r" the
// keypad's Enter, "\t" Tab, "↓" and "↑" the arrows; every other character is
// typed (Turkish letters are inserted into the focused line box, or into an
// editable list's line).
inline void klavyeyleBas(const QString& tuslar)
{
    for (QChar c : tuslar) {
        QWidget* odak = QApplication::focusWidget();
        ASSERT_NE(odak, nullptr) << "no control has the focus before " << qPrintable(QString(c));
        switch (c.unicode()) {
        case u'\n': QTest::keyClick(odak, Qt::Key_Return); break;
        case u'\r': QTest::keyClick(odak, Qt::Key_Enter, Qt::KeypadModifier); break;
        case u'\t': QTest::keyClick(odak, Qt::Key_Tab); break;
        case u'↓': QTest::keyClick(odak, Qt::Key_Down); break;
        case u'↑': QTest::keyClick(odak, Qt::Key_Up); break;
        default:
            if (c.unicode() < 128) {
                QTest::keyClick(odak, c.toLatin1());
            } else {
                QLineEdit* satir = qobject_cast<QLineEdit*>(odak);
                if (auto* liste = qobject_cast<QComboBox*>(odak); liste && liste->isEditable())
                    satir = liste->lineEdit();
                ASSERT_NE(satir, nullptr) << "no line box for " << qPrintable(QString(c));
                satir->insert(QString(c));
            }
        }
        QCoreApplication::processEvents();
    }
}

// Each character of `metin` as one key on `odak`, carrying the character as
// a Turkish keyboard's key does (ı, ğ, İ too): for a control that reads the
// key's text, as a grid's list cell does.
inline void harfHarfBas(QWidget* odak, const QString& metin)
{
    for (QChar c : metin) {
        QTest::sendKeyEvent(QTest::Click, odak, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
}

// Alt and the access letter of `dugme` (its caption's, or the one its
// window gave it), as a keyboard gives them to the control with the focus.
// The toolkit presses a button by its key a moment later, as a click shows:
// this returns when it has.
inline void erisimTusunaBas(QAbstractButton* dugme)
{
    const QChar harf = forms::accessKeyOf(forms::accessLetter(dugme->text()));
    ASSERT_FALSE(harf.isNull()) << qPrintable(dugme->text());
    QWidget* odak = QApplication::focusWidget();
    ASSERT_NE(odak, nullptr);
    QTest::sendKeyEvent(QTest::Click, odak, Qt::Key(harf.unicode()), QString(harf.toLower()), Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dugme->isDown(); }, 2000));
}

// Picks `metin` from the list: the item is selected and `activated` sent,
// which is what the screens listen to. A missing item fails the test.
inline void listedenSec(QComboBox* c, const QString& metin)
{
    const int i = c->findText(metin);
    ASSERT_GE(i, 0) << qPrintable(metin);
    c->setCurrentIndex(i);
    emit c->activated(i);
}

}  // namespace testsupport
