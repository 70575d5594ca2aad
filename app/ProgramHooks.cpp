/*
 * Installs the core hooks, then stores a callback that finishes interrupted photo moves when
 * called.
 */
#include "app/ProgramHooks.h"

#include "app/CoreHooks.h"
#include "app/Services.h"
#include "students/ArsivTasima.h"

namespace app {

void installProgramHooks()
{
    installCoreHooks();
    hooks().yarimKalanIsleriTamamla = [] { students::YarimKalanFotograflariTamamla(); };
}

}  // namespace app
