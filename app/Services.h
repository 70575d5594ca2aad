#pragma once
// What the start-up windows need from the layers below, gathered in one
// place: the settings-database store and the routines of the core that
// open, upgrade and read the data files. The program fills these at start;
// tests fill them with fakes. An unset routine is skipped.

#include "app/StartupStore.h"

#include <functional>

namespace app {

struct StartupHooks {
    std::function<void()> ayarVeritabaniniHazirla;   // open Startup.mdb (from its template) and upgrade it
    std::function<void()> sabitBilgileriOku;         // the year's settings row into the sign-in state
    std::function<void()> fotografKlasorleriniHazirla;
    std::function<void()> resmiBasliklariOku;
    // Upgrade the chosen year's files when they exist; false when one of
    // them is refused (a later release's layout, no right to it), told once:
    // nothing is opened on that year then.
    std::function<bool()> yilVeritabanlariniGuncelle;
    std::function<void()> yarimKalanIsleriTamamla;   // finish the photo moves a stopped run left
    std::function<void()> yilVeritabaniniKapat;      // when open
    std::function<void()> veriDosyalariniKapat;      // every file, before the program ends
};

StartupHooks& hooks();
inline void run(const std::function<void()>& f)
{
    if (f)
        f();
}
// The year's files made ready for work (an unset hook: nothing to refuse);
// false when the year may not be opened.
inline bool yilDosyalariHazir()
{
    return !hooks().yilVeritabanlariniGuncelle || hooks().yilVeritabanlariniGuncelle();
}

// The settings-database store of the process (a memory store until set).
StartupStore& store();
void setStore(StartupStore* store);

// Name of the built-in service user that Ctrl+B types in the sign-in window
// ("tavus" unless configured). It has no rights of its own.
QString serviceUserName();
void setServiceUserName(const QString& name);

}  // namespace app

#include "app/Shortcuts.h"

namespace app {
// The shortcut file of the data root (section KISAYOL of HDDYOL.INI).
ShortcutFile shortcutFile();
void setShortcutFileFactory(std::function<ShortcutFile()> factory);
}  // namespace app
