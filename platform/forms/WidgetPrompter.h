#pragma once
// The Prompter of the running program: real message boxes, the input box,
// file, folder and print dialogs, all with Turkish texts. The application
// calls installWidgetPrompter() once at start; from then on sys::prompter()
// (and sys::msgBox, sys::inputBox) show these windows.

#include "platform/sys/Prompter.h"

class QPrinter;
class QWidget;

namespace forms {

class WidgetPrompter final : public sys::Prompter {
public:
    int message(const sys::MessageRequest& request) override;
    std::optional<QString> input(const sys::InputRequest& request) override;
    sys::FileChoice openFile(const sys::FileRequest& request) override;
    sys::FileChoice saveFile(const sys::FileRequest& request) override;
    QString folder(const sys::FolderRequest& request) override;
    sys::PrintChoice print(const sys::PrintRequest& request) override;
    int errorBox(const sys::ErrorReport& report) override;

    // The window a question belongs to: the given owner's window, else the
    // modal window in front, else the active window, else the main window.
    static QWidget* ownerWindow(QObject* owner);
};

// Makes the widget prompter the current one for the rest of the process.
void installWidgetPrompter();

// The input box: prompt, title and proposed text, "Tamam" and "İptal";
// nullopt when cancelled.
std::optional<QString> inputBox(QWidget* owner, const QString& prompt, const QString& title,
                                const QString& defaultText = QString());

// Puts a print choice into a printer: printer name, file, range, copies,
// collation and orientation.
void applyPrintChoice(QPrinter& printer, const sys::PrintChoice& choice);

}  // namespace forms
