/*
 * Turns values into a JSON array literal and builds script calls around it; BetikCagrisi leaves
 * all quoting to BetikArgumanlari.
 */
#include "eregister/web/BetikMetni.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace eregister {

QString BetikArgumanlari(const QVariantList& argumanlar)
{
    QString json = QString::fromUtf8(QJsonDocument(QJsonArray::fromVariantList(argumanlar)).toJson(QJsonDocument::Compact));
    // Replacing in the finished JSON works because these characters can occur only inside its
    // strings, where the escape reads back as the same character.
    json.replace(QChar(0x2028), QStringLiteral("\\u2028"));
    json.replace(QChar(0x2029), QStringLiteral("\\u2029"));
    // "<" only matters inside an HTML script element, but costs nothing here.
    json.replace(u'<', QStringLiteral("\\u003c"));
    return json;
}

QString BetikCagrisi(const QString& nesne, const char* islev, const QVariantList& argumanlar)
{
    // apply spreads the array, so ["a",1] arrives as two separate parameters.
    return nesne + u'.' + QLatin1String(islev) + QStringLiteral(".apply(null, ") + BetikArgumanlari(argumanlar) +
           u')';
}

}  // namespace eregister
