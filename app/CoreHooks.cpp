#include "app/CoreHooks.h"

#include "app/Services.h"
#include "core/Guncelleme.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/ini/IniFile.h"

#include <QFileInfo>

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
    h.yilVeritabanlariniGuncelle = [] {
        // Opening a file of the year upgrades it; only files that exist.
        if (!core::YilKlasoruVarmi(core::oturum().OgretimYili))
            return;
        for (const QString& flag : {QString(), QStringLiteral("A")})
            if (QFileInfo::exists(core::YilDbYolu(flag)))
                core::YilVeritabaniAc(flag);
    };
    h.yilVeritabaniniKapat = [] {
        if (core::YilDbAcik())
            core::VeriDosyalariniKapat(core::kYilVeritabani);
    };
    h.veriDosyalariniKapat = [] { core::CalismaAlaniKapat(); };
    setShortcutFileFactory([] {
        const QString path = core::oturum().ProgramKlasoru + QStringLiteral("/") + shortcutFileName();
        return ShortcutFile{
            [path](const QString& key) { return ini::readValue(path, shortcutSection(), key); },
            [path](const QString& key, const QString& value) {
                ini::writeValue(path, shortcutSection(), key, value);
            }};
    });
}

}  // namespace app
