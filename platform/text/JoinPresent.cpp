/*
 * Joins the non-blank parts; each is tested trimmed but appended with its own blanks.
 */
#include "platform/text/JoinPresent.h"

namespace text {

QString joinPresent(const QStringList& parts, QStringView separator)
{
    QString out;
    for (const QString& p : parts) {
        if (p.trimmed().isEmpty()) continue;
        if (!out.isEmpty()) out += separator;
        out += p;
    }
    return out;
}

}  // namespace text
