/*
 * Turns loosely typed arguments into text and passes them to the one-call INI helpers, answering a
 * missing argument with an error constant. A separate check tells whether a text can be stored as
 * a single Windows-1254 line of limited length; its empty result means no complaint.
 */
#include "platform/ini/IniOkuYaz.h"

#include "platform/ini/IniFile.h"
#include "platform/text/Cp1254.h"
#include "platform/text/Vb.h"

namespace ini {

namespace {

bool isNullOrEmpty(const QVariant& v)
{
    // A Bool false counts as given, its text being "False".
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
    // The order of the checks decides which error is returned when several arguments are missing.
    if (isNullOrEmpty(mode)) return kModeHatasi;
    if (isNullOrEmpty(section)) return kSecnameHatasi;
    if (isNullOrEmpty(key)) return kKeynameHatasi;
    const QString m = iniValueText(mode).toUpper();
    const QString sec = iniValueText(section);
    const QString k = iniValueText(key);
    if (m == u"WRITE") {
        // The value matters to a write alone, so a read may leave it empty.
        if (isNullOrEmpty(value)) return kKeyValueHatasi;
        writeValue(path, sec, k, iniValueText(value));  // a failed write is not reported
        return {};
    }
    if (m == u"GET") {
        // The default marks a missing key; a text starting with it comes back empty.
        const QString v = readValue(path, sec, k, QStringLiteral("Failed"));
        if (v.startsWith(u"Failed")) return {};
        return v;
    }
    return {};
}

QString IniDegeriHatasi(const QString& deger, const QString& kutuAdi, int enFazla)
{
    const QString kutu = kutuAdi.trimmed();
    if (deger.contains(u'\r') || deger.contains(u'\n') || deger.contains(QChar(0x2028)) || deger.contains(QChar(0x2029)))
        return QStringLiteral("\"%1\" kutusundaki metin birden çok satırdan oluşuyor; burada tek satır saklanabilir. "
                              "Satır sonlarını kaldırınız.")
            .arg(kutu);
    for (qsizetype i = 0; i < deger.size(); ++i) {
        // A surrogate pair is taken as one unit, so the message shows the whole character; the
        // step at the end of the loop skips its second half.
        const qsizetype uzunluk = deger.at(i).isHighSurrogate() && i + 1 < deger.size() ? 2 : 1;
        const QString harf = deger.mid(i, uzunluk);
        if (!text::fitsCp1254(harf))
            return QStringLiteral("\"%1\" kutusundaki \"%2\" karakteri saklanamaz. Bu karakteri kaldırınız.")
                .arg(kutu, harf);
        i += uzunluk - 1;
    }
    // A text of exactly enFazla UTF-16 units passes.
    if (deger.size() > enFazla)
        return QStringLiteral("\"%1\" kutusundaki metin %2 karakter; en çok %3 karakter saklanabilir. Metni kısaltınız.")
            .arg(kutu)
            .arg(deger.size())
            .arg(enFazla);
    return {};
}

}  // namespace ini
