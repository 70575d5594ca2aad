#pragma once
// The write-right check every writing command makes before it writes.
//
// The rights are those the sign-in loaded (YazmaYetkileri, "1" per node key);
// a key the user has no row for is no right. The check is made on the node
// of the screen that writes, on every path to the write.

#include <QString>

class QObject;

namespace common {

// True when the signed-in user holds the write right of the node.
bool YazmaHakkiVar(const QString& dugumKodu);

// The check of the screens whose own rules name it: sets YazmaYetkisi and,
// without the right, shows "Programda değişiklik yapma yetkiniz yok!" /
// "Sistem yetkilisiyle görüşünüz." with the program's title.
bool DegisiklikYetkisiVarmi(const QString& dugumKodu, QObject* sahip = nullptr);

// The check added where a screen wrote without one: without the right shows
// "Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz"
// (title "Uyarı") and returns false.
bool YazmaYetkisiniSor(const QString& dugumKodu, QObject* sahip = nullptr);

}  // namespace common
