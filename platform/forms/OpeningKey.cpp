#include "platform/forms/OpeningKey.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace forms {

namespace {

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

OpeningKeyGuard::OpeningKeyGuard(const QKeyEvent* key, QWidget* opener)
    : key_(key ? key->key() : 0), opener_(opener ? opener->window() : nullptr)
{
    if (key_ != 0 && qApp)
        qApp->installEventFilter(this);
    else
        active_ = false;
}

OpeningKeyGuard::~OpeningKeyGuard()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool OpeningKeyGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (!active_ || !watched->isWidgetType())
        return false;
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::WindowActivate) && static_cast<QWidget*>(watched)->isWindow()
        && watched != opener_) {
        // The screen coming up may put a key filter of its own on the
        // application (a key preview), and the last filter put on is asked
        // first: this one goes back in front once the screen stands.
        QTimer::singleShot(0, this, [this] {
            if (active_ && qApp) {
                qApp->removeEventFilter(this);
                qApp->installEventFilter(this);
            }
        });
        return false;
    }
    const bool key = type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride;
    const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    if (!key && !mouse)
        return false;
    auto* w = static_cast<QWidget*>(watched);
    auto* k = key ? static_cast<QKeyEvent*>(event) : nullptr;
    // Both Enter keys count as one: a screen treats them alike.
    const bool same = k && (k->key() == key_ || (isEnter(k->key()) && isEnter(key_)));
    if (w->window() == opener_) {
        // The key let go while its window still had the keyboard (the
        // window a screen raises as it opens, a message box, is not yet
        // active): the key is over, and the next press of it in that box
        // is the user's own.
        if (same && type == QEvent::KeyRelease && !k->isAutoRepeat())
            active_ = false;
        return false;
    }
    if (mouse) {
        active_ = false;  // the user has gone on with the mouse
        return false;
    }
    if (!same) {
        if (type == QEvent::KeyPress && k->key() != 0 && !(k->key() >= Qt::Key_Shift && k->key() <= Qt::Key_ScrollLock))
            active_ = false;  // another key: the opening key is over
        return false;
    }
    if (type == QEvent::ShortcutOverride)
        return true;
    if (type == QEvent::KeyRelease) {
        // A repeat comes as a release and a press of its own; only the real
        // release ends the key.
        if (!k->isAutoRepeat())
            active_ = false;
        return true;
    }
    // A press: the repeats while the key is held; a press that comes again
    // without a release in between (only once: a lost release must not keep
    // the key from the screen for good).
    if (k->isAutoRepeat())
        return true;
    if (pressKept_) {
        active_ = false;
        return false;
    }
    pressKept_ = true;
    return true;
}

namespace {

class OpeningClickGuard : public QObject {
public:
    OpeningClickGuard(QWidget* opener, quint64 pressedAt)
        : opener_(opener ? opener->window() : nullptr), pressedAt_(pressedAt)
    {
        clock_.start();
        life_.setSingleShot(true);
        connect(&life_, &QTimer::timeout, this, [this] {
            if (!keptButtons_) over();
        });
        life_.start(interval() + 1);
        qApp->installEventFilter(this);
    }
    ~OpeningClickGuard() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress) {
            over();
            return false;
        }
        if (type == QEvent::Show && !shown_ && watched->isWidgetType()) {
            // The screen stands: the guard's time counts from here, so that
            // a screen slow to come up still has its kept clicks judged.
            auto* w = static_cast<QWidget*>(watched);
            if (w->isWindow() && w != opener_) {
                shown_ = true;
                clock_.restart();
                if (!keptButtons_) life_.start(interval() + 1);
            }
            return false;
        }
        const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
        if (!press && type != QEvent::MouseButtonRelease)
            return false;
        // Judged at the window, before Qt gives the focus to the widget
        // under the mouse; a press that reaches a widget some other way
        // (sent to it directly) is judged there the same way.
        bool openers = false;
        if (watched->isWidgetType()) {
            openers = static_cast<QWidget*>(watched)->window() == opener_;
        } else if (watched->isWindowType()) {
            openers = opener_ && static_cast<QWindow*>(watched) == opener_->windowHandle();
        } else {
            return false;
        }
        auto* m = static_cast<QMouseEvent*>(event);
        const auto button = m->button();
        if (press) {
            if (openers || !keep(m->timestamp()))
                return false;
            keptButtons_ |= button;
            return true;
        }
        if (!(keptButtons_ & button))
            return false;
        keptButtons_ &= ~button;  // the kept press's release goes with it
        if (!keptButtons_ && !life_.isActive())
            over();
        return true;
    }

private:
    static int interval() { return QApplication::doubleClickInterval(); }

    // A press made within the double-click time of the opening press is
    // the second click of a double-click. The time stamps of one device
    // share a clock; without one to compare, the guard's own time counts.
    bool keep(quint64 at) const
    {
        if (pressedAt_ != 0 && at != 0)
            return at < pressedAt_ || at - pressedAt_ <= quint64(interval());
        return clock_.elapsed() <= interval();
    }

    void over()
    {
        qApp->removeEventFilter(this);
        life_.stop();
        deleteLater();
    }

    QPointer<QWidget> opener_;
    quint64 pressedAt_ = 0;
    QElapsedTimer clock_;
    QTimer life_;
    bool shown_ = false;
    Qt::MouseButtons keptButtons_;
};

}  // namespace

void guardOpeningClick(QWidget* opener, quint64 pressedAt)
{
    if (qApp) new OpeningClickGuard(opener, pressedAt);
}

}  // namespace forms
