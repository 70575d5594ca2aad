#pragma once
// VB colour values (&HBBGGRR, blue in the high byte) <-> QColor. The grid keeps
// the VB value exactly as given; only painting converts. A value with the high
// bit set names a Windows system colour, taken from the palette.

#include <QColor>
#include <QPalette>

namespace grid {

// VB's RGB(r, g, b).
constexpr quint32 vbRgb(int r, int g, int b)
{
    return quint32(r & 0xFF) | (quint32(g & 0xFF) << 8) | (quint32(b & 0xFF) << 16);
}

QColor vbToColor(quint32 vb, const QPalette& pal = QPalette());
quint32 colorToVb(const QColor& c);

// Colours the screens use by name.
namespace vb {
inline constexpr quint32 HeaderFocused = 9881855;    // &H96C8FF
inline constexpr quint32 HeaderNormal = 12632256;    // &HC0C0C0
inline constexpr quint32 SelFocused = 0xC8FFFF;      // light yellow
inline constexpr quint32 SelList = 16768420;         // &HFFDDA4
inline constexpr quint32 Editing = 12632319;         // &HC0C0FF
inline constexpr quint32 EditedGreen = 65280;        // &H00FF00
inline constexpr quint32 White = 0xFFFFFF;
inline constexpr quint32 Black = 0;
inline constexpr quint32 SysWindow = 0x80000005;
inline constexpr quint32 SysWindowText = 0x80000008;
inline constexpr quint32 SysButtonFace = 0x8000000F;
inline constexpr quint32 SysHighlight = 0x8000000D;
inline constexpr quint32 SysHighlightText = 0x8000000E;
}  // namespace vb

}  // namespace grid
