/*
 * Converts VB colour values to QColor and back. Values with the high bit set are looked up in the
 * palette and so follow it; the others are split into bytes. The way back packs channels only, so
 * a system colour that became a QColor returns as plain RGB, not as its index.
 */
#include "platform/grid/VbColor.h"

namespace grid {

namespace {

QColor systemColor(int index, const QPalette& pal)
{
    // Indexes without a case of their own (10, 11, 19 and those above 24) take the window colour.
    switch (index) {
    case 0: return pal.color(QPalette::Button);            // scroll bars
    case 1: return pal.color(QPalette::Dark);              // desktop
    case 2: return pal.color(QPalette::Active, QPalette::Highlight);   // active caption
    case 3: return pal.color(QPalette::Inactive, QPalette::Highlight); // inactive caption
    case 4: return pal.color(QPalette::Window);            // menu bar
    case 5: return pal.color(QPalette::Base);              // window background
    case 6: return pal.color(QPalette::Shadow);            // window frame
    case 7: return pal.color(QPalette::WindowText);        // menu text
    case 8: return pal.color(QPalette::Text);              // window text
    case 9: return pal.color(QPalette::HighlightedText);   // caption text
    case 12: return pal.color(QPalette::Window);           // application workspace
    case 13: return pal.color(QPalette::Highlight);
    case 14: return pal.color(QPalette::HighlightedText);
    case 15: return pal.color(QPalette::Button);           // button face
    case 16: return pal.color(QPalette::Mid);              // button shadow
    case 17: return pal.color(QPalette::Disabled, QPalette::Text);
    case 18: return pal.color(QPalette::ButtonText);
    case 20: return pal.color(QPalette::Light);            // button highlight
    case 21: return pal.color(QPalette::Shadow);           // 3D dark shadow
    case 22: return pal.color(QPalette::Midlight);         // 3D light
    case 23: return pal.color(QPalette::ToolTipText);
    case 24: return pal.color(QPalette::ToolTipBase);
    default: return pal.color(QPalette::Window);
    }
}

}  // namespace

QColor vbToColor(quint32 vb, const QPalette& pal)
{
    // Only the low byte is the index: 0x8000000F gives 15, the button face.
    if (vb & 0x80000000u) return systemColor(int(vb & 0xFF), pal);
    // Red is the lowest byte: 0x96C8FF gives red 255, green 200, blue 150.
    return QColor(int(vb & 0xFF), int((vb >> 8) & 0xFF), int((vb >> 16) & 0xFF));
}

// Alpha is dropped, as the VB value has no place for it.
quint32 colorToVb(const QColor& c) { return vbRgb(c.red(), c.green(), c.blue()); }

}  // namespace grid
