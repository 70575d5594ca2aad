#include "platform/forms/AppLook.h"

#include "platform/forms/AccessKeyFilter.h"
#include "platform/forms/KeyFilters.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

#include "platform/forms/KeyNavigation.h"
#include "platform/forms/WidgetPrompter.h"
#include "platform/sys/Beeper.h"

namespace forms {

void applyApplicationFont(QApplication& app)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSize(8);
    app.setFont(f);
}

namespace {

// Qt 6 asks for the type names of its file lists ("Folder", "File",
// "%1 File", "Drive") under a context that its Turkish catalogue does not
// know yet; the catalogue has them under the context they used to have, the
// file dialog's. This translator looks them up there.
class MovedTextsTranslator : public QTranslator {
public:
    MovedTextsTranslator(const QTranslator* catalogue, QObject* parent) : QTranslator(parent), catalogue_(catalogue) {}

    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override
    {
        if (qstrcmp(context, "QAbstractFileIconProvider") == 0)
            return catalogue_->translate("QFileDialog", sourceText, disambiguation, n);
        return {};
    }
    bool isEmpty() const override { return false; }

private:
    const QTranslator* catalogue_;
};

}  // namespace

bool installTurkishTranslator(QCoreApplication& app)
{
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_tr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    app.installTranslator(translator);
    app.installTranslator(new MovedTextsTranslator(translator, &app));
    return true;
}

void applyScrollBarLook(QApplication& app)
{
    // Qt's own look (Fusion) draws the handle of a scroll bar nearly white on
    // a grey groove, so the grey part under the handle reads as the handle: a
    // list at its top seems scrolled to its end. The handle is drawn grey on a
    // light groove instead, as users know it; sizes stay those of Fusion.
    static const QString look = QStringLiteral(
        "QScrollBar:vertical { background: #f0f0f0; width: 14px; margin: 14px 0 14px 0; }"
        "QScrollBar:horizontal { background: #f0f0f0; height: 14px; margin: 0 14px 0 14px; }"
        "QScrollBar::handle { background: #a8a8a8; border: 1px solid #8c8c8c; border-radius: 3px; }"
        "QScrollBar::handle:hover { background: #969696; }"
        "QScrollBar::handle:vertical { min-height: 20px; }"
        "QScrollBar::handle:horizontal { min-width: 20px; }"
        "QScrollBar::add-page, QScrollBar::sub-page { background: none; }"
        "QScrollBar::add-line:vertical { subcontrol-origin: margin; subcontrol-position: bottom; height: 14px; }"
        "QScrollBar::sub-line:vertical { subcontrol-origin: margin; subcontrol-position: top; height: 14px; }"
        "QScrollBar::add-line:horizontal { subcontrol-origin: margin; subcontrol-position: right; width: 14px; }"
        "QScrollBar::sub-line:horizontal { subcontrol-origin: margin; subcontrol-position: left; width: 14px; }");
    if (!app.styleSheet().contains(look))
        app.setStyleSheet(app.styleSheet() + look);
}

void installDesktopBeeper()
{
    static sys::SystemBeeper beeper([] { QApplication::beep(); });
    sys::setBeeper(&beeper);
}

void setupApplicationLook(QApplication& app)
{
    applyApplicationFont(app);
    applyScrollBarLook(app);
    installTurkishTranslator(app);
    installWidgetPrompter();
    installDesktopBeeper();
    installButtonEnter(app);
    installTurkishAccessKeys(app);
    installKeyboardAfterBoxes(app);
    installLengthLimitWord(app);
}

}  // namespace forms
