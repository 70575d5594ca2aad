/*
 * Turns a mask of # 9 ? A a & C places into a Qt input mask and gives back the box's text with the
 * prompt in its empty places. setVbMask stores the mask and prompt that the reading and writing
 * methods depend on; with an empty mask the box works as a plain line edit. Qt's text changes pass
 * through announceChange, which emits vbTextChanged when the shown text differs from the last one.
 */
#include "platform/forms/MaskedEdit.h"

#include "platform/text/Vb.h"

namespace forms {

namespace {

bool isPlaceholder(QChar c)
{
    switch (c.unicode()) {
    case '#':
    case '9':
    case '?':
    case 'A':
    case 'a':
    case '&':
    case 'C': return true;
    default: return false;
    }
}

// Characters with a meaning in a Qt input mask; as literals they are escaped.
bool isQtMaskMeta(QChar c)
{
    return QStringLiteral("AaNnXx90Dd#HhBb><!;[]{}\\").contains(c);
}

}  // namespace

MaskedEdit::MaskedEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &MaskedEdit::announceChange);
}

MaskedEdit::MaskedEdit(const QString& vbMask, QWidget* parent, QChar prompt) : MaskedEdit(parent)
{
    setVbMask(vbMask, prompt);
}

void MaskedEdit::announceChange()
{
    const QString shown = vbText();
    if (shown == lastShown_)
        return;
    // Stored before the signal, so a slot that edits the box again is compared with this text.
    lastShown_ = shown;
    emit vbTextChanged(shown);
}

// With prompt _ the mask ##.##.#### becomes 00.00.0000;_ while a literal N becomes \N, since Qt
// would read it as a place.
QString MaskedEdit::qtInputMask(const QString& vbMask, QChar prompt)
{
    if (vbMask.isEmpty())
        return {};
    QString out;
    for (int i = 0; i < vbMask.size(); ++i) {
        const QChar c = vbMask.at(i);
        // A backslash at the very end has nothing to escape and falls through to the default case
        // as a literal.
        if (c == QLatin1Char('\\') && i + 1 < vbMask.size()) {
            const QChar lit = vbMask.at(++i);
            if (isQtMaskMeta(lit))
                out += QLatin1Char('\\');
            out += lit;
            continue;
        }
        switch (c.unicode()) {
        // Optional places throughout: a part-filled box is still a box the
        // user may leave, as on the forms.
        case '#':
        case '9': out += QLatin1Char('0'); break;
        case '?': out += QLatin1Char('a'); break;
        case 'A':
        case 'a': out += QLatin1Char('n'); break;
        case '&':
        case 'C': out += QLatin1Char('x'); break;
        case '>':
        case '<': out += c; break;
        default:
            if (isQtMaskMeta(c))
                out += QLatin1Char('\\');
            out += c;
        }
    }
    return out + QLatin1Char(';') + prompt;
}

QString MaskedEdit::emptyTextOf(const QString& vbMask, QChar prompt)
{
    QString out;
    for (int i = 0; i < vbMask.size(); ++i) {
        const QChar c = vbMask.at(i);
        if (c == QLatin1Char('\\') && i + 1 < vbMask.size())
            out += vbMask.at(++i);
        else if (c == QLatin1Char('>') || c == QLatin1Char('<'))
            continue;
        else
            out += isPlaceholder(c) ? prompt : c;
    }
    return out;
}

void MaskedEdit::setVbMask(const QString& vbMask, QChar prompt)
{
    // Both fields are set before setInputMask: a text change inside it runs announceChange, which
    // reads them.
    vbMask_ = vbMask;
    prompt_ = prompt;
    setInputMask(qtInputMask(vbMask, prompt));
    // The shown text the box starts from; a change is measured against it.
    lastShown_ = vbText();
}

QString MaskedEdit::vbText() const
{
    // Under a mask text() leaves out the blanks; displayText() keeps them as prompt characters, so
    // positions match the mask.
    return vbMask_.isEmpty() ? text() : displayText();
}

QString MaskedEdit::value() const
{
    return vbMask_.isEmpty() ? text() : vb::maskedValue(vbText(), prompt_);
}

void MaskedEdit::setVbText(const QString& value)
{
    if (vbMask_.isEmpty()) {
        setText(value);
        return;
    }
    // A prompt character marks an empty place: hand it over as a blank.
    QString t = value;
    t.replace(prompt_, QLatin1Char(' '));
    setText(t);
}

QString MaskedEdit::emptyText() const
{
    return vbMask_.isEmpty() ? QString() : emptyTextOf(vbMask_, prompt_);
}

DateBox::DateBox(QWidget* parent) : MaskedEdit(QStringLiteral("##.##.####"), parent) {}

}  // namespace forms
