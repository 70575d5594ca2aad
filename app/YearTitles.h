#pragma once
// The working year in the caption of every screen that writes a year's data
// (" - 2026-2027 Öğretim Yılı", and " (Ayrılma Arşivi)" while the departed
// students' file is chosen): a clerk who switched years sees where the
// entries go. Screens that keep what every year shares (users, the program's
// settings) and lists that only read carry no tag.

#include <QString>
#include <QStringList>

class QWidget;

namespace app {

// The screens that write a year's data, by their class names.
const QStringList& yearDataScreens();

// The tag of the current session's year and file.
QString yearTitleTag();

// The tag `window` carries: yearTitleTag() for a year screen, else "".
QString yearTitleTagOf(const QWidget* window);

// Installs yearTitleTagOf as the screens' title tag (forms/TitleTag.h).
void installYearTitles();

}  // namespace app
