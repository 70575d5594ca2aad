#pragma once
// The write-right check a screen makes before it saves or deletes.
//
// The rights are the sets the sign-in loaded into the session (node key ->
// "1" granted / "0" refused). A key the user has no row for (a node added
// after the user's rows were stored) counts as no right rather than failing.
// Screens of every layer call these, so they live here and not with the
// windows of the start-up.

#include <QHash>
#include <QString>
#include <QStringView>

class QObject;

namespace core {

// The refusal of DegisiklikYetkisiVarmi (information icon, the program's title).
inline constexpr QStringView kDegisiklikYetkisiYokMetni =
    u"Programda değişiklik yapma yetkiniz yok!\r\nSistem yetkilisiyle görüşünüz.";
// The refusal of a save or delete that had no check of its own before
// (YazmaYetkisiniSor; OK button, no icon).
inline constexpr QStringView kKayitYetkisiYokMetni =
    u"Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz";
inline constexpr QStringView kKayitYetkisiYokBasligi = u"Uyarı";

// True when the set holds "1" under the key (surrounding blanks of the key
// ignored); a missing key is no right.
bool YetkiVar(const QHash<QString, QString>& yetkiler, const QString& dugumKodu);

// True when the signed-in user holds the write right of the node. Says nothing.
bool YazmaHakkiVar(const QString& dugumKodu);

// Sets YazmaYetkisi to the user's write right of the node and returns it.
// Without the right it sets the pointer back to normal and shows
// kDegisiklikYetkisiYokMetni; the caller then stops.
bool DegisiklikYetkisiVarmi(const QString& dugumKodu, QObject* sahip = nullptr);

// The same right without touching YazmaYetkisi; without it shows
// kKayitYetkisiYokMetni titled kKayitYetkisiYokBasligi and returns false.
bool YazmaYetkisiniSor(const QString& dugumKodu, QObject* sahip = nullptr);

}  // namespace core
