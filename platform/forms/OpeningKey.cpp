#include "platform/forms/OpeningKey.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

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
    explicit OpeningClickGuard(QWidget* opener) : opener_(opener ? opener->window() : nullptr)
    {
        clock_.start();
        qApp->installEventFilter(this);
        QTimer::singleShot(QApplication::doubleClickInterval() + 1, this, [this] {
            if (!keptButtons_) deleteLater();
        });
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
        const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
        if ((!press && type != QEvent::MouseButtonRelease) || !watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        const auto button = static_cast<QMouseEvent*>(event)->button();
        if (press) {
            if (w->window() == opener_ || clock_.elapsed() > QApplication::doubleClickInterval())
                return false;
            keptButtons_ |= button;
            return true;
        }
        if (!(keptButtons_ & button))
            return false;
        keptButtons_ &= ~button;   // the kept press's release goes with it
        if (!keptButtons_ && clock_.elapsed() > QApplication::doubleClickInterval())
            over();
        return true;
    }

private:
    void over()
    {
        qApp->removeEventFilter(this);
        deleteLater();
    }

    QPointer<QWidget> opener_;
    QElapsedTimer clock_;
    Qt::MouseButtons keptButtons_;
};

}  // namespace

void guardOpeningClick(QWidget* opener)
{
    if (qApp) new OpeningClickGuard(opener);
}

}  // namespace forms
