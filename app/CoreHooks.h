#pragma once
// Binds the start-up windows to the core: the settings database, the year's
// settings, photo folders, the year files and HDDYOL.INI of the data root.

#include <QString>

namespace app {

void installCoreHooks();

// The write-right check of the node that opened a screen: sets
// YazmaYetkisi and, without the right, tells the user. A key the user has
// no row for counts as no right.
bool DegisiklikYetkisiVarmi(const QString& key);

}  // namespace app
