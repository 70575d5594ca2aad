#pragma once
// A key that opens a screen belongs to the window it was pressed in, never to
// the screen it opens. The screen comes up while the key is still down, so
// what the keyboard sends after the press (the repeats of a held key, a
// press delivered again, the release) reaches whatever has the focus by then:
// the new screen's first box, which would act on it (look up an empty number,
// move on, press a button).
//
// Made on the stack around the call that opens the screen: while it lives,
// the key's further presses and its release are kept from every window but
// the opener's, until the release has passed (or another key or a mouse
// button shows that the user has gone on).

#include <QObject>
#include <QPointer>

class QKeyEvent;
class QWidget;

namespace forms {

class OpeningKeyGuard : public QObject {
public:
    OpeningKeyGuard(const QKeyEvent* key, QWidget* opener);
    ~OpeningKeyGuard() override;
    OpeningKeyGuard(const OpeningKeyGuard&) = delete;
    OpeningKeyGuard& operator=(const OpeningKeyGuard&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int key_ = 0;
    QPointer<QWidget> opener_;
    bool active_ = true;
    bool pressKept_ = false;
};

// The menu opens a screen on one click, and a clerk often double-clicks:
// the second click would land on the screen just opened, on whatever button
// lies under the mouse there. Called as the opening click is handled, with
// the time stamp of its press (QInputEvent::timestamp(); 0 when not known):
// a mouse press on any window but the opener's is kept from it, with its
// release, when it was made within the double-click time of the opening
// press, judged by the press's own time stamp, however late a busy machine
// gets to it. A kept press moves nothing, the keyboard focus included: it is
// stopped at the window, before Qt hands the focus to the widget under it.
// The guard stays until the double-click time has passed since the screen
// was shown (without a time stamp, a press is kept until then). A key pressed
// meanwhile ends it.
void guardOpeningClick(QWidget* opener, quint64 pressedAt = 0);

}  // namespace forms
