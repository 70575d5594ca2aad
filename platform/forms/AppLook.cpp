#include "platform/forms/AppLook.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

#include "platform/forms/WidgetPrompter.h"
#include "platform/sys/Beeper.h"

namespace forms {

void applyApplicationFont(QApplication& app)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSize(8);
    app.setFont(f);
}

bool installTurkishTranslator(QCoreApplication& app)
{
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_tr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    app.installTranslator(translator);
    return true;
}

void installDesktopBeeper()
{
    static sys::SystemBeeper beeper([] { QApplication::beep(); });
    sys::setBeeper(&beeper);
}

void setupApplicationLook(QApplication& app)
{
    applyApplicationFont(app);
    installTurkishTranslator(app);
    installWidgetPrompter();
    installDesktopBeeper();
}

}  // namespace forms
