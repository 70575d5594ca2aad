#pragma once
// A tag some windows carry after their own caption, such as the working year
// on the screens that write a year's data: a clerk who switched years sees in
// the caption which year the entries go into. The program says once which
// window gets which tag; every screen (forms::Dialog) asks when it is first
// shown and keeps the tag when it changes its caption later.

#include <QString>
#include <functional>

class QWidget;

namespace forms {

// The tag of a window ("" none), e.g. " - 2026-2027 Öğretim Yılı".
using TitleTagProvider = std::function<QString(const QWidget* window)>;

// Installs the provider (an empty function removes it); returns the one before.
TitleTagProvider setTitleTagProvider(TitleTagProvider provider);

// Puts the window's tag after its caption unless the caption already ends
// with it.
void applyTitleTag(QWidget* window);

}  // namespace forms
