#pragma once
// Answers through a ScriptedPrompter and keeps, for each message box, the
// window it was asked over: the tool's boxes must belong to a window of it,
// so that they open in front of it also where no window manager raises them.

#include "platform/sys/ScriptedPrompter.h"

#include <QPointer>
#include <QWidget>

namespace testsupport {

class SahipliSorular final : public sys::Prompter {
public:
    explicit SahipliSorular(sys::ScriptedPrompter& asil) : asil_(asil) {}

    int message(const sys::MessageRequest& r) override
    {
        if (!qobject_cast<QWidget*>(r.owner)) sahipsizler << r.text;
        return asil_.message(r);
    }
    int errorBox(const sys::ErrorReport& r) override
    {
        if (!qobject_cast<QWidget*>(r.owner)) sahipsizler << r.description;
        return asil_.errorBox(r);
    }
    std::optional<QString> input(const sys::InputRequest& r) override { return asil_.input(r); }
    sys::FileChoice openFile(const sys::FileRequest& r) override { return asil_.openFile(r); }
    sys::FileChoice saveFile(const sys::FileRequest& r) override { return asil_.saveFile(r); }
    QString folder(const sys::FolderRequest& r) override { return asil_.folder(r); }
    sys::PrintChoice print(const sys::PrintRequest& r) override { return asil_.print(r); }

    // The texts of the boxes asked without a window.
    QStringList sahipsizler;

private:
    sys::ScriptedPrompter& asil_;
};

}  // namespace testsupport
