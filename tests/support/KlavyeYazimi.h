#pragma once
// Typing into a box as the user's keyboard does, so masks and validators
// apply: the box takes the focus, its text is selected and deleted, then each
// character is a key press. The test keyboard has no Turkish letters: those
// are inserted into a line box. A list is picked from as the mouse does.

#include <gtest/gtest.h>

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
