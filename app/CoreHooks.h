#pragma once
// Binds the start-up windows to the core: the settings database, the year's
// settings, photo folders, the year files and HDDYOL.INI of the data root.

#include "core/Yetki.h"

#include <QString>

namespace app {

void installCoreHooks();

// The write-right check lives in core (core/Yetki.h); this name stays for
// older callers only.
inline bool DegisiklikYetkisiVarmi(const QString& key) { return core::DegisiklikYetkisiVarmi(key); }

}  // namespace app
