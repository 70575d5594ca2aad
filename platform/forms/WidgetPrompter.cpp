/*
 * Asks the user through Qt dialogs on behalf of code that knows only the sys request and answer
 * types. Each question finds a window to stand over, switches an hourglass to an arrow, runs its
 * dialog modally and turns the outcome into a plain value. File dialogs share one routine, and
 * print settings go through a QPrinter on the way in and back out. installWidgetPrompter() must
 * run before sys can reach this prompter.
 */
#include "platform/forms/WidgetPrompter.h"

#include <QApplication>
#include <QCursor>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QLocale>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/forms/Dialog.h"
#include "platform/forms/ErrorBox.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/OpeningScreen.h"
#include "platform/forms/Placement.h"
#include "platform/sys/SavedFiles.h"

namespace forms {

namespace {

// While a question is up the pointer is an arrow, even when the work behind
// it had set the hourglass; the hourglass comes back afterwards.
class ArrowWhileAsking {
public:
    // Qt keeps override cursors on a stack. The arrow is pushed only over an existing override,
    // and pushed_ remembers that, so the destructor never pops a cursor this object did not add.
    ArrowWhileAsking() : pushed_(QGuiApplication::overrideCursor() != nullptr)
    {
        if (pushed_)
            QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    }
    ~ArrowWhileAsking()
    {
        // The stack is checked again because the work may have cleared its own cursor while the
        // question was up.
        if (pushed_ && QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }

private:
    bool pushed_;
};

// The file lists of the dialogs show dates and sizes the way the system's
// locale writes them, which is English on a machine set to English or to
// "C"; the program shows them in Turkish, whatever the machine's setting.
class TurkishFileColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // Replaces the display text of the size and date columns only. Other roles pass through
    // unchanged, as do folder sizes, which fall to the base class.
    QVariant data(const QModelIndex& index, int role) const override
    {
        const int column = index.column();
        if (role == Qt::DisplayRole && (column == kSize || column == kModified)) {
            if (auto* files = qobject_cast<const QFileSystemModel*>(sourceModel())) {
                const QModelIndex source = mapToSource(index);
                const QLocale tr(QLocale::Turkish, QLocale::Turkey);
                if (column == kModified)
                    return tr.toString(files->lastModified(source), QStringLiteral("dd.MM.yyyy HH:mm"));
                // Units count in steps of 1024 with two decimals, so 1536 bytes reads as 1,50 of
                // the kilobyte unit.
                if (!files->isDir(source))
                    return tr.formattedDataSize(files->size(source), 2, QLocale::DataSizeTraditionalFormat);
            }
        }
        return QIdentityProxyModel::data(index, role);
    }

private:
    // The columns of QFileSystemModel: name, size, type, date modified.
    static constexpr int kSize = 1;
    static constexpr int kModified = 3;
};

void setTurkishTexts(QFileDialog& dlg, bool save)
{
    // The dialog is the proxy's parent and deletes it. The proxy works only with Qt's own dialog,
    // so callers set DontUseNativeDialog before this.
    dlg.setProxyModel(new TurkishFileColumns(&dlg));
    dlg.setLabelText(QFileDialog::LookIn, QStringLiteral("Konum:"));
    dlg.setLabelText(QFileDialog::FileName, QStringLiteral("Dosya adı:"));
    dlg.setLabelText(QFileDialog::FileType, QStringLiteral("Dosya türü:"));
    dlg.setLabelText(QFileDialog::Accept, save ? QStringLiteral("Kaydet") : QStringLiteral("Aç"));
    dlg.setLabelText(QFileDialog::Reject, QStringLiteral("İptal"));
}

sys::FileChoice runFileDialog(const sys::FileRequest& r, bool save)
{
    ArrowWhileAsking arrow;
    // A save without a folder of its own opens where the user saves, not in
    // the program's working folder.
    const bool ownFolder = !r.folder.isEmpty() || QFileInfo(r.fileName).isAbsolute();
    QFileDialog dlg(WidgetPrompter::ownerWindow(r.owner), r.title, save && !ownFolder ? sys::saveFolder() : r.folder);
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save && !r.confirmOverwrite)
        dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (save && !r.defaultSuffix.isEmpty())
        dlg.setDefaultSuffix(r.defaultSuffix);
    setTurkishTexts(dlg, save);
    if (!r.filters.isEmpty()) {
        dlg.setNameFilters(r.filters);
        // The index counts from 0 and is bounded to the list: with three filters, 5 selects the
        // last and -1 the first.
        dlg.selectNameFilter(r.filters.value(qBound(0, r.filterIndex, int(r.filters.size()) - 1)));
    }
    if (!r.fileName.isEmpty())
        dlg.selectFile(r.fileName);
    // A cancelled dialog is told by an empty path; the filter index goes back as it came.
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {QString(), r.filterIndex};
    const int used = int(r.filters.indexOf(dlg.selectedNameFilter()));
    // Reached only after a confirmed choice, so a cancelled save notes no folder.
    if (save)
        sys::noteSaveFolder(dlg.selectedFiles().constFirst());
    // A filter not found in the request's list, or an empty list, gives back the requested index
    // instead of -1.
    return {dlg.selectedFiles().constFirst(), used < 0 ? r.filterIndex : used};
}

}  // namespace

// Takes the first window found, from the most specific to the most general: the named owner's
// window, the opening screen, the modal dialog, the active window, the main window. The modal
// dialog comes before the active window so that a new box stands over the dialog already holding
// the input. The result is null when none of them exists.
QWidget* WidgetPrompter::ownerWindow(QObject* owner)
{
    if (auto* w = qobject_cast<QWidget*>(owner))
        return w->window();
    // A box raised while a screen opens, without naming it, stands over it.
    if (Dialog* opening = openingScreen())
        return opening;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return mainWindow();
}

int WidgetPrompter::message(const sys::MessageRequest& request)
{
    // Declared before the box and so destroyed after it: the hourglass returns once the box is
    // gone.
    ArrowWhileAsking arrow;
    MessageBox box(request, ownerWindow(request.owner));
    return box.ask();
}

int WidgetPrompter::errorBox(const sys::ErrorReport& report)
{
    ArrowWhileAsking arrow;
    ErrorBox box(report, ownerWindow(report.owner));
    return box.ask();
}

std::optional<QString> inputBox(QWidget* owner, const QString& prompt, const QString& title,
                                const QString& defaultText)
{
    ArrowWhileAsking arrow;
    QInputDialog dlg(owner);
    dlg.setInputMode(QInputDialog::TextInput);
    dlg.setWindowTitle(title);
    dlg.setLabelText(prompt);
    dlg.setTextValue(defaultText);
    dlg.setOkButtonText(QStringLiteral("Tamam"));
    dlg.setCancelButtonText(QStringLiteral("İptal"));
    // Cancel gives no value, while OK on an empty field gives an empty string; callers can tell
    // the two apart.
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.textValue();
}

std::optional<QString> WidgetPrompter::input(const sys::InputRequest& request)
{
    return inputBox(ownerWindow(request.owner), request.prompt, request.title, request.defaultText);
}

sys::FileChoice WidgetPrompter::openFile(const sys::FileRequest& request) { return runFileDialog(request, false); }
sys::FileChoice WidgetPrompter::saveFile(const sys::FileRequest& request) { return runFileDialog(request, true); }

QString WidgetPrompter::folder(const sys::FolderRequest& request)
{
    ArrowWhileAsking arrow;
    QFileDialog dlg(ownerWindow(request.owner), request.title, request.folder);
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    dlg.setOption(QFileDialog::ShowDirsOnly, true);
    dlg.setFileMode(QFileDialog::Directory);
    setTurkishTexts(dlg, false);
    // These two must follow setTurkishTexts(), which gives the same labels their wording for
    // files.
    dlg.setLabelText(QFileDialog::Accept, QStringLiteral("Seç"));
    dlg.setLabelText(QFileDialog::FileName, QStringLiteral("Klasör:"));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return {};
    return dlg.selectedFiles().constFirst();
}

// Carries a choice over to the printer. An output file takes precedence: the printer name is then
// ignored and a PDF is written. An empty printer name leaves the printer's own selection.
void applyPrintChoice(QPrinter& printer, const sys::PrintChoice& c)
{
    if (!c.outputFile.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(c.outputFile);
    } else {
        printer.setOutputFormat(QPrinter::NativeFormat);
        if (!c.printerName.isEmpty())
            printer.setPrinterName(c.printerName);
    }
    // A range counts only when it starts at 1 or later and does not run backwards: 3 to 5 prints
    // those pages, while 0 to 5 or 5 to 3 prints everything.
    if (c.fromPage > 0 && c.toPage >= c.fromPage) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(c.fromPage, c.toPage);
    } else {
        printer.setPrintRange(QPrinter::AllPages);
    }
    printer.setCopyCount(qMax(1, c.copies));
    printer.setCollateCopies(c.collate);
    printer.setPageOrientation(c.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

sys::PrintChoice WidgetPrompter::print(const sys::PrintRequest& r)
{
    ArrowWhileAsking arrow;
    QPrinter printer(QPrinter::HighResolution);
    sys::PrintChoice proposed;
    proposed.printerName = r.printerName;
    proposed.fromPage = r.fromPage;
    proposed.toPage = r.toPage;
    proposed.copies = r.copies;
    proposed.landscape = r.landscape;
    // The proposal is set on the printer first because both dialogs below start from the printer's
    // settings and write the user's changes back to it.
    applyPrintChoice(printer, proposed);

    if (r.setupOnly) {
        QPageSetupDialog setup(&printer, ownerWindow(r.owner));
        if (!r.title.isEmpty())
            setup.setWindowTitle(r.title);
        // A fresh choice, not the proposal: after a cancel the caller gets nothing of what was
        // proposed.
        sys::PrintChoice c;
        if (setup.exec() != QDialog::Accepted)
            return c;
        c.accepted = true;
        c.printerName = printer.printerName();
        // The paper size does not turn with the orientation: A4 in landscape still gives 210 x
        // 297, with landscape set.
        c.paperMm = printer.pageLayout().pageSize().size(QPageSize::Millimeter);
        c.landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
        return c;
    }
    QPrintDialog dlg(&printer, ownerWindow(r.owner));
    if (!r.title.isEmpty())
        dlg.setWindowTitle(r.title);
    // Keeps the limits in order and at 1 or above: 0 and 0 become 1 to 1, and 3 and 2 become 3 to
    // 3.
    dlg.setMinMax(qMax(1, r.minPage), qMax(qMax(1, r.minPage), r.maxPage));
    dlg.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintToFile
                   | QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize);
    sys::PrintChoice c;
    if (dlg.exec() != QDialog::Accepted)
        return c;
    c.accepted = true;
    c.printerName = printer.printerName();
    // The file name is filled in only for PDF output, since applyPrintChoice() reads any name
    // there as a wish to print to a file.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        c.outputFile = printer.outputFileName();
    if (printer.printRange() == QPrinter::PageRange) {
        c.fromPage = printer.fromPage();
        c.toPage = printer.toPage();
    }
    c.copies = printer.copyCount();
    c.collate = printer.collateCopies();
    c.landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
    return c;
}

void installWidgetPrompter()
{
    // Static, because sys is handed a bare pointer that has to stay valid after this function
    // returns; a second call passes the same object.
    static WidgetPrompter prompter;
    sys::setPrompter(&prompter);
}

}  // namespace forms
