#pragma once
// The program's real boxes (a refusal, a question) answered as a clerk does,
// from the keyboard: each box that comes up in front is noted and gets the
// next key of the list through the keyboard's queue (KlavyeKuyrugu.h), so
// that the key reaches whatever window has the keyboard by then. Past the
// list a box gets Enter, its preselected answer. A box that never gets the
// keyboard (no window has it, or the box stands over a screen that has gone)
// fails the test and is closed after three seconds, so that the test ends.
//
//   testsupport::KutuCevaplari kutular({Qt::Key_Escape, Qt::ALT | Qt::Key_E});
//   ... the step that raises boxes ...
//   EXPECT_EQ(kutular.kutular, QStringList{"Dikkat: ..."});

#include "tests/support/KlavyeKuyrugu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

namespace testsupport {

class KutuCevaplari {
public:
    explicit KutuCevaplari(QList<QKeyCombination> tuslar = {}) : tuslar_(std::move(tuslar))
    {
        saat_.setInterval(5);
        QObject::connect(&saat_, &QTimer::timeout, [this] { bak(); });
        saat_.start();
    }

    // "title: text" of every box seen, in order.
    QStringList kutular;
    // Whether a box is up.
    static bool kutuAcik() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr; }

private:
    void bak()
    {
        auto* kutu = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!kutu || kutu == son_ || !kutu->isVisible())
            return;
        // A key goes to the window that has the keyboard: the box, once it has it.
        if (QApplication::activeWindow() != kutu) {
            if (kutu != bekleyen_) {
                bekleyen_ = kutu;
                bekleme_.start();
            } else if (bekleme_.elapsed() > 3000) {
                ADD_FAILURE() << "a box without the keyboard: " << qPrintable(kutu->text());
                son_ = kutu;
                kutular << kutu->windowTitle() + QStringLiteral(": ") + kutu->text() + QStringLiteral(" (klavyesiz)");
                kutu->done(0);
            }
            return;
        }
        son_ = kutu;
        kutular << kutu->windowTitle() + QStringLiteral(": ") + kutu->text();
        const QKeyCombination tus = tuslar_.isEmpty() ? QKeyCombination(Qt::Key_Return) : tuslar_.takeFirst();
        QString metin;
        if (tus.key() == Qt::Key_Return)
            metin = QStringLiteral("\r");
        else if (tus.key() >= Qt::Key_A && tus.key() <= Qt::Key_Z)
            metin = QChar(u'a' + (tus.key() - Qt::Key_A));
        tusSirala(tus.key(), tus.keyboardModifiers(), metin);
    }

    QList<QKeyCombination> tuslar_;
    QPointer<QMessageBox> son_;
    QPointer<QMessageBox> bekleyen_;
    QElapsedTimer bekleme_;
    QTimer saat_;
};

}  // namespace testsupport
