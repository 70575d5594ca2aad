#pragma once
// Windows virtual-key codes from Qt keys, as the screens' key handlers test
// them. Letters follow the Turkish-Q layout: ğ 219, ü 221, ş 186, i 222,
// ö 188, ç 190, "." 191, "," 220, "*" 223, "-" 189, '"' 192, "<" 226; ı lies
// on the I key (73).

#include <QStringView>
#include <Qt>

namespace grid {

int vkFromQt(int qtKey, Qt::KeyboardModifiers mods, QStringView text);
// VB shift bits (1 Shift, 2 Ctrl, 4 Alt).
int shiftFromQt(Qt::KeyboardModifiers mods);
// The character a key event hands to KeyPress: the typed text, or Enter 13,
// Backspace 8, Escape 27; QChar() for keys without one.
QChar keyPressChar(int qtKey, QStringView text);

}  // namespace grid
