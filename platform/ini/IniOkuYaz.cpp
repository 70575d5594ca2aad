#include "platform/ini/IniOkuYaz.h"

#include "platform/ini/IniFile.h"
#include "platform/text/Vb.h"

namespace ini {

namespace {

bool isNullOrEmpty(const QVariant& v)
{
    return !v.isValid() || v.isNull() || iniValueText(v).isEmpty();
}

}  // namespace

QString iniValueText(const QVariant& value)
{
    if (!value.isValid() || value.isNull()) return {};
    switch (value.metaType().id()) {
    case QMetaType::QString: return value.toString();
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float: return vb::cstr(value.toDouble());
    case QMetaType::QDate: return vb::cstr(value.toDate());
    case QMetaType::QDateTime: return vb::cstr(value.toDateTime());
    default: return value.toString();
    }
}

QString IniOkuYaz(const QVariant& mode, const QString& path, const QVariant& section,
                  const QVariant& key, const QVariant& value)
{
    if (isNullOrEmpty(mode)) return kModeHatasi;
    if (isNullOrEmpty(section)) return kSecnameHatasi;
    if (isNullOrEmpty(key)) return kKeynameHatasi;
    const QString m = iniValueText(mode).toUpper();
    const QString sec = iniValueText(section);
    const QString k = iniValueText(key);
    if (m == u"WRITE") {
        if (isNullOrEmpty(value)) return kKeyValueHatasi;
        writeValue(path, sec, k, iniValueText(value));  // a failed write is not reported
        return {};
    }
    if (m == u"GET") {
        const QString v = readValue(path, sec, k, QStringLiteral("Failed"));
        if (v.startsWith(u"Failed")) return {};
        return v;
    }
    return {};
}

}  // namespace ini
