#pragma once
// IniOkuYaz: the one routine through which both programs read and write
// their sectioned INI files.
//
//   IniOkuYaz("GET",   path, section, key)         → the value, or ""
//   IniOkuYaz("WRITE", path, section, key, value)  → "" (write failures are
//                                                     not reported)
//
// Checks, in this order, before anything is touched: an empty or Null mode
// gives "Mode Hatası", an empty section "Secname Hatası", an empty key
// "Keyname Hatası". The mode is compared in upper case; any mode other than
// GET and WRITE gives "" and touches nothing. WRITE with a Null or empty
// value gives "ERROR KeyValue" and writes nothing (so a key cannot be emptied
// here). GET gives "" for a missing file, section or key, for an empty value
// and for a value whose first six characters are "Failed" (the default
// marker of the read); otherwise the value, at most 254 characters.

#include <QString>
#include <QVariant>

namespace ini {

inline const QString kModeHatasi = QStringLiteral("Mode Hatası");
inline const QString kSecnameHatasi = QStringLiteral("Secname Hatası");
inline const QString kKeynameHatasi = QStringLiteral("Keyname Hatası");
inline const QString kKeyValueHatasi = QStringLiteral("ERROR KeyValue");

QString IniOkuYaz(const QVariant& mode, const QString& path, const QVariant& section,
                  const QVariant& key, const QVariant& value = QVariant());

// Why a typed text cannot be stored in an INI value as it stands, as the
// message naming its box by `kutuAdi`: a line break (the value would be cut
// there), more than `enFazla` characters (a read gives back at most
// kReadLimit), or a character Windows-1254 has no byte for (it would come
// back as "?"). Empty when the text can be stored. Every screen that writes
// a typed text to an INI file asks this first and refuses instead of
// storing a different value.
QString IniDegeriHatasi(const QString& deger, const QString& kutuAdi, int enFazla = 254);

// The text a value is written as: texts as they are, numbers and dates as
// VB writes them under the current AppLocale, Yes/No as "True"/"False".
QString iniValueText(const QVariant& value);

}  // namespace ini
