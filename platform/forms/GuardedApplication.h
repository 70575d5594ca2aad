#pragma once
// The application object of a program with windows, with a last-resort
// guard: an exception that escapes the handling of an event (a click, a key,
// a timer) is reported, and the program goes back to the screen it was on
// instead of ending. Code reports its own failures where it can (see
// core/Hata.h); this guard catches what a forgotten wrapper lets through.

#include <QApplication>
#include <exception>
#include <functional>

namespace forms {

class GuardedApplication : public QApplication {
    Q_OBJECT
public:
    // Reports an exception that escaped: `where` names the window and the
    // control that was handling the event ("Frm_Anaform:Img_Exit").
    using FailureHandler = std::function<void(const QString& where, std::exception_ptr failure)>;

    GuardedApplication(int& argc, char** argv);

    // Without a handler the common error box shows the failure's text.
    void setFailureHandler(FailureHandler handler) { handler_ = std::move(handler); }

    bool notify(QObject* receiver, QEvent* event) override;

    // The name a failure in `receiver` is reported under.
    static QString whereOf(const QObject* receiver);

private:
    void report(const QString& where, std::exception_ptr failure);

    FailureHandler handler_;
    bool reporting_ = false;
};

}  // namespace forms
