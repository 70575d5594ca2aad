#include "platform/forms/KeyFilters.h"

#include "platform/forms/AppFilter.h"
#include "platform/forms/KeyNavigation.h"
#include "platform/sys/Beeper.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QMimeData>
#include <QToolTip>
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

namespace {

// The key handling of one field: its navigation, then its filters.
class FieldKeys : public QObject {
public:
    // The chain of `field`, made and put on the field at first use.
    static FieldKeys* of(QWidget* field)
    {
        for (QObject* child : field->children())
            if (auto* keys = dynamic_cast<FieldKeys*>(child))
                return keys;
        auto* keys = new FieldKeys(field);
        field->installEventFilter(keys);
        return keys;
    }
    bool navigation = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
    bool replaying_ = false;
};

// A key the field does not take goes on to the form around it, as a key the
// field ignored would.
void passToForm(QWidget* field, const QKeyEvent* key)
{
    QWidget* parent = field->isWindow() ? nullptr : field->parentWidget();
    if (!parent)
        return;
    QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text(), key->isAutoRepeat(), ushort(key->count()));
    QCoreApplication::sendEvent(parent, &copy);
}

bool FieldKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (replaying_ || event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto* field = static_cast<QWidget*>(watched);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return false;  // the form's focus move, never a filter's
    // The navigation only queues a focus move; it never takes the key.
    if (navigation)
        tusIleIlerle(field, key->key(), key->modifiers());
    const int code = keyAscii(key);
    if (code == 0)
        return false;
    int result = code;
    for (QObject* child : field->children()) {
        if (auto* filter = qobject_cast<KeyAsciiFilter*>(child)) {
            result = filter->apply(result);
            if (result == 0)
                break;
        }
    }
    if (result == code)
        return false;
    if (result != 0) {
        // Another character: type that one instead.
        QKeyEvent swapped(QEvent::KeyPress, result == 8 ? int(Qt::Key_Backspace) : 0, key->modifiers(),
                          result == 8 ? QString() : QString(QChar(result)));
        replaying_ = true;
        QCoreApplication::sendEvent(field, &swapped);
        replaying_ = false;
    }
    if (code == 13 || code == 27)
        passToForm(field, key);  // the box does not get it; the form still does
    return true;
}

}  // namespace

KeyAsciiFilter* installKeyAsciiFilter(QWidget* box, KeyAsciiFunction fn)
{
    if (!box)
        return nullptr;
    FieldKeys::of(box);
    return new KeyAsciiFilter(std::move(fn), box);
}

void setFieldNavigation(QWidget* field, bool on)
{
    if (field)
        FieldKeys::of(field)->navigation = on;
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

QString tooLongText(int maxLength)
{
    return QStringLiteral("Bu alana en çok %1 karakter yazılabilir.").arg(maxLength);
}

void sayTooLong(QWidget* box, int maxLength)
{
    if (!box)
        return;
    sys::beep();
    QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), tooLongText(maxLength), box);
}

namespace {

// What a key or a paste puts into a box, or nothing.
QString typedBy(const QKeyEvent* key)
{
    if (key->matches(QKeySequence::Paste)) {
        const QClipboard* clipboard = QGuiApplication::clipboard();
        return clipboard ? clipboard->text() : QString();
    }
    // Ctrl or Alt alone make a command, not a character (AltGr, both, types one).
    const auto mods = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (mods == Qt::ControlModifier || mods == Qt::AltModifier)
        return {};
    const QString t = key->text();
    return !t.isEmpty() && t.at(0).isPrint() ? t : QString();
}

class LengthLimitWord : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* box = qobject_cast<QLineEdit*>(watched);
        // 32767 is the toolkit's "no limit".
        if (!box || box->isReadOnly() || box->maxLength() >= 32767)
            return false;
        QString added = typedBy(static_cast<QKeyEvent*>(event));
        // A line box takes the first line of a paste.
        added = added.section(QLatin1Char('\n'), 0, 0).remove(QLatin1Char('\r'));
        if (added.isEmpty())
            return false;
        // What a mask or a validator refuses is theirs to refuse.
        if (!box->inputMask().isEmpty())
            return false;
        const qsizetype kept = box->text().size() - box->selectedText().size();
        if (kept + added.size() <= box->maxLength())
            return false;
        sayTooLong(box, box->maxLength());
        return true;
    }
};

}  // namespace

void installLengthLimitWord(QCoreApplication& app) { installOnce<LengthLimitWord>(app); }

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

bool LimitedTextEdit::fits(qsizetype added) const
{
    return maxLength_ <= 0 || length() - textCursor().selectedText().size() + added <= maxLength_;
}

void LimitedTextEdit::keyPressEvent(QKeyEvent* event)
{
    const QString added = typedBy(event);
    if (!added.isEmpty() && !isReadOnly() && !event->matches(QKeySequence::Paste) && !fits(added.size())) {
        sayTooLong(this, maxLength_);
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void LimitedTextEdit::insertFromMimeData(const QMimeData* source)
{
    if (source && source->hasText() && !fits(source->text().size())) {
        sayTooLong(this, maxLength_);
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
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
