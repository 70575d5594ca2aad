#include "platform/forms/KeyFilters.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

namespace forms {

int keyAscii(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    default: break;
    }
    const QString t = event->text();
    if (t.size() != 1 || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return 0;
    const QChar c = t.at(0);
    return c.isPrint() ? c.unicode() : 0;
}

bool KeyAsciiFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (replaying_ || event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const int code = keyAscii(key);
    if (code == 0)
        return false;
    const int result = fn_(code);
    if (result == code)
        return false;
    if (result == 0)
        return true;  // dropped
    // Another character: type that one instead.
    QKeyEvent swapped(QEvent::KeyPress, result == 8 ? int(Qt::Key_Backspace) : 0, key->modifiers(),
                      result == 8 ? QString() : QString(QChar(result)));
    replaying_ = true;
    QCoreApplication::sendEvent(watched, &swapped);
    replaying_ = false;
    return true;
}

KeyAsciiFilter* installKeyAsciiFilter(QWidget* box, KeyAsciiFunction fn)
{
    if (!box)
        return nullptr;
    auto* f = new KeyAsciiFilter(std::move(fn), box);
    box->installEventFilter(f);
    return f;
}

void metniSec(QLineEdit* box)
{
    if (box)
        box->selectAll();
}

namespace {
class SelectOnFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            // After the click that gave the focus has placed the cursor.
            QPointer<QLineEdit> box = qobject_cast<QLineEdit*>(watched);
            QTimer::singleShot(0, this, [box] {
                if (box && box->hasFocus())
                    box->selectAll();
            });
        }
        return false;
    }
};
}  // namespace

void selectAllOnFocus(QLineEdit* box)
{
    if (box)
        box->installEventFilter(new SelectOnFocus(box));
}

LimitedTextEdit::LimitedTextEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int added) { enforce(position, added); });
}

void LimitedTextEdit::setMaxLength(int length)
{
    maxLength_ = qMax(0, length);
    if (maxLength_ > 0 && this->length() > maxLength_)
        enforce(maxLength_, this->length() - maxLength_);
}

int LimitedTextEdit::length() const
{
    // The document counts a closing paragraph mark that is not in the text.
    return int(toPlainText().size());
}

void LimitedTextEdit::enforce(int position, int added)
{
    if (enforcing_ || maxLength_ <= 0)
        return;
    const int excess = length() - maxLength_;
    if (excess <= 0 || added <= 0)
        return;
    // Take back the end of what was just put in.
    const int cut = qMin(excess, added);
    enforcing_ = true;
    QTextCursor c(document());
    c.setPosition(position + added - cut);
    c.setPosition(position + added, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    enforcing_ = false;
}

}  // namespace forms
