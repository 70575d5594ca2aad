#pragma once
// Values handed to page scripts: written as a JSON array literal, so that a
// quote, a backslash or a "</script>" in a name stays a value and never
// becomes script text.

#include <QString>
#include <QVariantList>

namespace eregister {

// "[...]" for the values (texts, numbers, booleans), with U+2028 and U+2029
// escaped as well, which older script engines do not take inside a literal.
QString BetikArgumanlari(const QVariantList& argumanlar);

// The call `nesne.islev.apply(null, [...])` of a fixed function name.
QString BetikCagrisi(const QString& nesne, const char* islev, const QVariantList& argumanlar);

}  // namespace eregister
