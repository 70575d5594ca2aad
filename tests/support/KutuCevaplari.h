#pragma once
// The program's real boxes (a refusal, a question) answered as a clerk does,
// from the keyboard: each box that comes up in front is noted and gets the
// next key of the list through the keyboard's queue (KlavyeKuyrugu.h), so
// that the key reaches whatever window has the keyboard by then. Past the
// list a box gets Enter, its preselected answer.
//
//   testsupport::KutuCevaplari kutular({Qt::Key_Escape});
//   ... the step that raises boxes ...
//   EXPECT_EQ(kutular.kutular, QStringList{"Dikkat: ..."});

#include "tests/support/KlavyeKuyrugu.h"

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

namespace testsupport {

class KutuCevaplari {
public:
    explicit KutuCevaplari(QList<int> tuslar = {}) : tuslar_(std::move(tuslar))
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
        // A key goes to the window that has the keyboard: the box, once it has it.
        if (!kutu || kutu == son_ || !kutu->isVisible() || QApplication::activeWindow() != kutu)
            return;
        son_ = kutu;
        kutular << kutu->windowTitle() + QStringLiteral(": ") + kutu->text();
        const int tus = tuslar_.isEmpty() ? int(Qt::Key_Return) : tuslar_.takeFirst();
        tusSirala(tus, Qt::NoModifier, tus == Qt::Key_Return ? QStringLiteral("\r") : QString());
    }

    QList<int> tuslar_;
    QPointer<QMessageBox> son_;
    QTimer saat_;
};

}  // namespace testsupport
