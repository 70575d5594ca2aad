#pragma once
// Parts of a printed value put together with a separator between them
// ("Tokat-2009", "HATAY - KIRIKHAN", "01.02.2025 - 123"). A part that is
// missing (empty or blanks only) is left out with its separator, so no
// value ever prints a separator with nothing on one side.

#include <QString>
#include <QStringList>

namespace text {

QString joinPresent(const QStringList& parts, QStringView separator);

}  // namespace text
