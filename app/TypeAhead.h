#pragma once
// Keys typed while a screen opens reach it, in the order typed. The screen is
// built and shown while the keyboard still belongs to the window that opened
// it: until the window system has made the new screen the active window (on
// a busy machine a good part of a second after it shows), the keys go to the
// opener, which the screen blocks, and are lost. While the screen comes up,
// the keys (and the mouse's buttons) wait: they are let through once the
// screen, or a window it raised, has the keyboard, and so reach it; a screen
// the window system never activates lets them through after a while.
//
// Made on the stack around the call that opens a screen (ScreenRegistry).

#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

namespace app {

class TypeAhead : public QObject {
public:
    // `opener`: the window the screen is opened from (its owner).
    explicit TypeAhead(QWidget* opener);
    ~TypeAhead() override;
    TypeAhead(const TypeAhead&) = delete;
    TypeAhead& operator=(const TypeAhead&) = delete;

    // How long the keys wait at most for the screen to get the keyboard.
    static constexpr int kBeklemeMs = 1500;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void klavyeyiBekle(const QPointer<QWidget>& ekran);

    QPointer<QWindow> acan_;   // the opener's window, while it has the keyboard
    bool bekleniyor_ = false;  // a screen came up: its wait is set
};

}  // namespace app
