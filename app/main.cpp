// Konaklik: the boarding-house program. Start: the data root, the shared
// look, the settings database, then the main window, which signs the user in.

#include "app/DbStartupStore.h"
#include "app/Frm_Anaform.h"
#include "app/YearTitles.h"
#include "app/LastResort.h"
#include "app/ProgramHooks.h"
#include "app/ScreenRegistry.h"
#include "app/Services.h"
#include "core/Hata.h"
#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/forms/AppLook.h"
#include "platform/forms/Dialog.h"

#include <QPushButton>
#include "platform/forms/GuardedApplication.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/DataRoot.h"
#include "platform/sys/Prompter.h"
#include "platform/sys/SysError.h"
#include "platform/sys/Version.h"

#include <QDir>
#include <QIcon>
#include <exception>

namespace {

void veriDosyalariniKapat()
{
    try {
        core::CalismaAlaniKapat();
    } catch (...) {
    }
}

// The databases are closed however the program leaves main: a return, an
// exception, or the end that a failure outside every handler brings.
struct VeriDosyalariKapanir {
    VeriDosyalariKapanir()
    {
        std::set_terminate([] {
            veriDosyalariniKapat();
            std::abort();
        });
    }
    ~VeriDosyalariKapanir() { veriDosyalariniKapat(); }
};

}  // namespace

int main(int argc, char** argv)
{
    forms::GuardedApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(sys::kExecutableName));
    QApplication::setApplicationVersion(QStringLiteral(KONAKLIK_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/konaklik/Konaklik.svg")));
    forms::setupApplicationLook(application);
    app::installLastResortHandler(application);
    rpt::installReportUi();
    rpt::checkReportFonts();

    QString kok;
    try {
        kok = sys::DataRoot::initFromArgs(argc, argv);
    } catch (const std::exception& e) {
        sys::prompter().message({QStringLiteral("Program klasörü hazırlanamadı:\r\n") + QString::fromUtf8(e.what()),
                                 sys::programTitle(), sys::vbCritical, nullptr});
        return 1;
    }
    core::oturum().ProgramKlasoru = QDir::cleanPath(kok);
    // Before any database is opened: a restore stopped half way is finished
    // or undone, never left as a mix of old and new files.
    try {
        core::YarimKalanIslemleriTamamla();
    } catch (const sys::SysError& e) {
        sys::prompter().message({e.text(), sys::programTitle(), sys::vbCritical, nullptr});
        return 1;
    }

    const VeriDosyalariKapanir kapanis;
    app::installProgramHooks();
    app::DbStartupStore store([] { return core::SabitVeritabaniAc(); });
    app::setStore(&store);
    app::registerScreens(app::ScreenRegistry::instance());
    app::installYearTitles();

    app::Frm_Anaform anaform;
    // Logging out with screens open asks their questions first.
    forms::installSessionEndQuestion(application);
    QObject::connect(&application, &QCoreApplication::aboutToQuit, [] { veriDosyalariniKapat(); });
    // The start runs outside the event loop, so the guard of the handlers
    // does not cover it: a failure there is shown and ends the program.
    bool basladi = false;
    if (!core::KomutCalistir(QStringLiteral("Frm_Anaform:Form_Load"), [&] { basladi = anaform.baslat(); }) || !basladi)
        return 0;
    return application.exec();
}
