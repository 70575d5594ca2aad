/*
 * Turns Qt key events into the key codes, shift bits and KeyPress characters that VB-style
 * handlers test. A key code is sought in stages: keypad, keys with fixed codes, the typed
 * character, and last the Qt key itself, for when Ctrl or Alt leaves no usable text. The functions
 * keep no state.
 */
#include "platform/grid/VirtualKeys.h"

#include <QChar>

namespace grid {

namespace {

// Letters and marks by the character they type (case-free).
int vkFromChar(QChar ch)
{
    switch (ch.unicode()) {
    case u'ğ': case u'Ğ': return 219;
    case u'ü': case u'Ü': return 221;
    case u'ş': case u'Ş': return 186;
    case u'i': case u'İ': return 222;  // the dotted i has its own key on Turkish-Q
    case u'ı': case u'I': return 73;
    case u'ö': case u'Ö': return 188;
    case u'ç': case u'Ç': return 190;
    case u'.': case u':': return 191;
    case u',': case u';': return 220;
    case u'*': case u'?': return 223;   // right of 0
    case u'-': case u'_': return 189;   // right of *
    case u'"': case u'é': return 192;   // left of 1
    case u'<': case u'>': return 226;   // left of z
    case u' ': return 32;
    default: break;
    }
    // A lower-case letter gives its capital's code, so 'a' and 'A' are both 65. 0 means no code is
    // known, and vkFromQt() then goes on by the key.
    const ushort u = ch.unicode();
    if (u >= 'a' && u <= 'z') return int(u - 'a' + 'A');
    if (u >= 'A' && u <= 'Z') return int(u);
    if (u >= '0' && u <= '9') return int(u);
    return 0;
}

}  // namespace

int shiftFromQt(Qt::KeyboardModifiers m)
{
    int s = 0;
    if (m & Qt::ShiftModifier) s |= 1;
    if (m & Qt::ControlModifier) s |= 2;
    if (m & Qt::AltModifier) s |= 4;
    return s;
}

int vkFromQt(int key, Qt::KeyboardModifiers mods, QStringView text)
{
    // Keypad 5 gives 101, while the 5 of the main row gives 53. Keypad keys not listed here, such
    // as Enter, fall through to the common codes.
    if (mods & Qt::KeypadModifier) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9) return 96 + (key - Qt::Key_0);
        switch (key) {
        case Qt::Key_Asterisk: return 106;
        case Qt::Key_Plus: return 107;
        case Qt::Key_Minus: return 109;
        case Qt::Key_Period: case Qt::Key_Comma: return 110;
        case Qt::Key_Slash: return 111;
        default: break;
        }
    }
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: case Qt::Key_Backtab: return 9;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: break;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
    // With Ctrl or Alt the text may be empty or a control character: go by the key.
    if (!text.isEmpty() && text.at(0).unicode() >= 32)
        if (const int vk = vkFromChar(text.at(0))) return vk;
    // Qt numbers these keys by their ASCII capitals and digits, so the key is the code: Ctrl+C
    // types character 3, is passed over above and gives 67.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return key;
    switch (key) {
    case Qt::Key_Udiaeresis: return 221;
    case Qt::Key_Odiaeresis: return 188;
    case Qt::Key_Ccedilla: return 190;
    case Qt::Key_Period: return 191;
    case Qt::Key_Comma: return 220;
    default: break;
    }
    // Qt's keys without a character lie above this range and would be cut to a wrong one by QChar.
    if (key < 0x10000) return vkFromChar(QChar(key));
    return 0;
}

QChar keyPressChar(int key, QStringView text)
{
    switch (key) {
    case Qt::Key_Return: case Qt::Key_Enter: return QChar(13);
    case Qt::Key_Backspace: return QChar(8);
    case Qt::Key_Escape: return QChar(27);
    default: break;
    }
    // Control characters and DEL are held back: the 3 typed by Ctrl+C gives QChar().
    if (!text.isEmpty() && text.at(0).unicode() >= 32 && text.at(0).unicode() != 127) return text.at(0);
    return QChar();
}

}  // namespace grid
