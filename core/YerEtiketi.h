#pragma once
// Labels of places and rooms as screens and pages show them.

#include <QString>

namespace core {

// prefix + " / B:" + building + " K:" + floor + " O:" + room; without a prefix only
// "B:… K:… O:…"
QString YerEtiketi(const QString& bina, const QString& kat, const QString& oda, const QString& onEk);

}  // namespace core
