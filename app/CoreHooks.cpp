/*
 * Fills the shared start-up hooks with lambdas that forward to core functions, and registers a
 * factory for reading and writing shortcuts in an INI file. Installing only stores the callables;
 * databases, folders and files are touched when a hook is called.
 */
#include "app/CoreHooks.h"

#include "app/Services.h"
#include "core/Guncelleme.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/ini/IniFile.h"


namespace app {

void installCoreHooks()
{
    StartupHooks& h = hooks();
    h.ayarVeritabaniniHazirla = [] {
        core::SabitVeritabaniAc();
        core::SabitMdb_YeniAlanEkle(core::SabitDbYolu());
    };
    h.sabitBilgileriOku = [] { core::SabitBilgileriOku(); };
    h.fotografKlasorleriniHazirla = [] { core::FotografKlasorleriniHazirla(); };
    h.resmiBasliklariOku = [] { core::ResmiBasliklariOku(); };
    // The files of an existing installation are brought up to date when the
    // institution is chosen; a year without files gets none here.
    h.yilVeritabanlariniGuncelle = [] {
        // Starts false and is inverted on return, so the hook yields true unless the update set
        // the refusal flag.
        bool reddedildi = false;
        core::YilDosyalariniGuncelle(&reddedildi);
        return !reddedildi;
    };
    h.yilVeritabaniniKapat = [] {
        if (core::YilDbAcik())
            core::VeriDosyalariniKapat(core::kYilVeritabani);
    };
    h.veriDosyalariniKapat = [] { core::CalismaAlaniKapat(); };
    setShortcutFileFactory([] {
        // Built on each factory call, so a later ProgramKlasoru counts; both lambdas keep their
        // own copy.
        const QString path = core::oturum().ProgramKlasoru + QStringLiteral("/") + shortcutFileName();
        return ShortcutFile{
            [path](const QString& key) { return ini::readValue(path, shortcutSection(), key); },
            [path](const QString& key, const QString& value) {
                ini::writeValue(path, shortcutSection(), key, value);
            }};
    });
}

}  // namespace app
