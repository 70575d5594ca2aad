// Konaklik: the boarding-house program. Start: the data root, the shared
// look, the settings database, then the main window, which signs the user in.

#include "app/DbStartupStore.h"
#include "app/Frm_Anaform.h"
#include "app/ScreenRegistry.h"
#include "app/Services.h"
#include "core/Guncelleme.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/db/Database.h"
#include "platform/forms/AppLook.h"
#include "platform/ini/IniFile.h"
#include "platform/sys/DataRoot.h"
#include "platform/sys/Prompter.h"

#include <QApplication>
#include <QDir>

namespace {

void hooksKur()
{
    app::StartupHooks& h = app::hooks();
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
    app::setShortcutFileFactory([] {
        const QString path = core::oturum().ProgramKlasoru + QStringLiteral("/") + app::shortcutFileName();
        return app::ShortcutFile{
            [path](const QString& key) { return ini::readValue(path, app::shortcutSection(), key); },
            [path](const QString& key, const QString& value) {
                ini::writeValue(path, app::shortcutSection(), key, value);
            }};
    });
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Konaklik"));
    QApplication::setApplicationVersion(QStringLiteral(KONAKLIK_VERSION));
    forms::setupApplicationLook(application);

    QString kok;
    try {
        kok = sys::DataRoot::initFromArgs(argc, argv);
    } catch (const std::exception& e) {
        sys::prompter().message({QStringLiteral("Program klasörü hazırlanamadı:\r\n") + QString::fromUtf8(e.what()),
                                 QStringLiteral("Konaklik"), sys::vbCritical, nullptr});
        return 1;
    }
    core::oturum().ProgramKlasoru = QDir::cleanPath(kok);

    hooksKur();
    app::DbStartupStore store([] { return core::SabitVeritabaniAc(); });
    app::setStore(&store);
    app::registerScreens(app::ScreenRegistry::instance());

    app::Frm_Anaform anaform;
    QObject::connect(&application, &QCoreApplication::aboutToQuit, [] { core::CalismaAlaniKapat(); });
    if (!anaform.baslat()) {
        core::CalismaAlaniKapat();
        return 0;
    }
    return application.exec();
}
