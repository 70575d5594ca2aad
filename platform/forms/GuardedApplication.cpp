#include "platform/forms/GuardedApplication.h"

#include <QWidget>

#include "platform/sys/ProgramEnder.h"
#include "platform/sys/Prompter.h"

namespace forms {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

QString GuardedApplication::whereOf(const QObject* receiver)
{
    if (!receiver)
        return QStringLiteral("?");
    const QString own = receiver->objectName().isEmpty() ? QString::fromLatin1(receiver->metaObject()->className())
                                                         : receiver->objectName();
    if (receiver->isWidgetType()) {
        const QWidget* window = static_cast<const QWidget*>(receiver)->window();
        if (window && window != receiver) {
            const QString windowName = window->objectName().isEmpty()
                ? QString::fromLatin1(window->metaObject()->className())
                : window->objectName();
            return windowName + QLatin1Char(':') + own;
        }
    }
    return own;
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    std::exception_ptr failure;
    try {
        return QApplication::notify(receiver, event);
    } catch (const sys::ProgramEnded&) {
        // A test's stand-in for the end of the program: it has been recorded.
        return true;
    } catch (...) {
        failure = std::current_exception();
    }
    // Reported outside the catch block: the box runs an event loop of its own.
    report(whereOf(receiver), failure);
    return true;
}

void GuardedApplication::report(const QString& where, std::exception_ptr failure)
{
    // A failure while one is being reported (a window that fails at every
    // repaint under the box) is only logged: boxes never pile up.
    if (reporting_) {
        qWarning("Hata (%s) bildirilirken ikinci hata", qUtf8Printable(where));
        return;
    }
    reporting_ = true;
    try {
        if (handler_) {
            handler_(where, failure);
        } else {
            QString text;
            try {
                std::rethrow_exception(failure);
            } catch (const std::exception& e) {
                text = QString::fromLocal8Bit(e.what());
            } catch (...) {
                text = QStringLiteral("Bilinmeyen hata");
            }
            sys::prompter().errorBox({sys::programTitle(), where, 0, text, nullptr});
        }
    } catch (...) {
        qWarning("Hata (%s) bildirilemedi", qUtf8Printable(where));
    }
    reporting_ = false;
}

}  // namespace forms
