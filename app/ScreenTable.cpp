#include "app/ScreenRegistry.h"

// Every screen that is built, one line each: screen name → opener. A name
// that is not listed opens the placeholder window.
#include "app/Frm_Kullanici_Sifre.h"

namespace app {

void registerScreens(ScreenRegistry& r)
{
    r.add(QStringLiteral("Frm_Kullanici_Sifre"), ScreenRegistry::modal<Frm_Kullanici_Sifre>());
}

}  // namespace app
