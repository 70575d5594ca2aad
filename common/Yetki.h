#pragma once
// The write-right checks under the names the shared and subsystem screens
// already call; the one implementation and its texts are in core/Yetki.h.

#include "core/Yetki.h"

namespace common {

inline bool DegisiklikYetkisiVarmi(const QString& dugumKodu, QObject* sahip = nullptr)
{
    return core::DegisiklikYetkisiVarmi(dugumKodu, sahip);
}

inline bool YazmaYetkisiniSor(const QString& dugumKodu, QObject* sahip = nullptr)
{
    return core::YazmaYetkisiniSor(dugumKodu, sahip);
}

}  // namespace common
