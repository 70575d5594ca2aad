// Konaklik: the boarding-house program. Start: the data root, the shared
// look, the settings database, then the main window, which signs the user in.

#include "app/CoreHooks.h"
#include "app/DbStartupStore.h"
#include "app/Frm_Anaform.h"
#include "app/ScreenRegistry.h"
#include "app/Services.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/forms/AppLook.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/DataRoot.h"
#include "platform/sys/Prompter.h"

#include <QApplication>
#include <QDir>


int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Konaklik"));
    QApplication::setApplicationVersion(QStringLiteral(KONAKLIK_VERSION));
    forms::setupApplicationLook(application);
    rpt::installReportUi();
    rpt::checkReportFonts();

    QString kok;
    try {
        kok = sys::DataRoot::initFromArgs(argc, argv);
    } catch (const std::exception& e) {
        sys::prompter().message({QStringLiteral("Program klasörü hazırlanamadı:\r\n") + QString::fromUtf8(e.what()),
                                 QStringLiteral("Konaklik"), sys::vbCritical, nullptr});
        return 1;
    }
    core::oturum().ProgramKlasoru = QDir::cleanPath(kok);

    app::installCoreHooks();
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
