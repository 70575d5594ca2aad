#pragma once
// A Prompter for tests: answers come from lists the test fills beforehand,
// and every question is recorded (kind, title, text, icon, buttons, default
// button, ...) so that the test can check what the user would have seen.
//
//   sys::ScriptedPrompter p;
//   sys::ScopedPrompter use(sys::setPrompter, p);
//   p.answerMessage(sys::vbNo);
//   ... code under test ...
//   EXPECT_EQ(p.last().title, "Uyarı");
//
// A question with no prepared answer gets the answer of Enter pressed at once:
// the default button of a message box, cancel for every dialog. unanswered()
// counts them, so a test can insist that every question was expected.

#include <QList>
#include <deque>

#include "platform/sys/DropQuestion.h"
#include "platform/sys/Prompter.h"

namespace sys {

class ScriptedPrompter final : public Prompter {
public:
    enum class Kind { Message, Input, OpenFile, SaveFile, Folder, Print, ErrorBox };

    struct Record {
        Kind kind = Kind::Message;
        QString title;
        QString text;            // message text, input prompt, error box text
        int style = 0;           // message boxes: the whole style value
        int buttons = 0;         // vbOKOnly ... vbRetryCancel
        int icon = 0;            // 0, vbCritical, vbQuestion, vbExclamation, vbInformation
        int defaultButton = 1;   // 1-based: the button the box preselects (see preselectedAnswer)
        QString defaultText;     // input box
        FileRequest file;        // file dialogs
        FolderRequest folder;
        PrintRequest printJob;
        ErrorReport error;
        int answer = 0;          // message boxes and the error box: the answer given
    };

    // --- Preparing answers (each list is used first in, first out).
    void answerMessage(int answer) { messages_.push_back(answer); }
    void answerInput(const std::optional<QString>& text) { inputs_.push_back({!text.has_value(), text.value_or(QString())}); }
    void answerOpenFile(const QString& path, int filterIndex = -1) { opens_.push_back({path, filterIndex}); }
    void answerSaveFile(const QString& path, int filterIndex = -1) { saves_.push_back({path, filterIndex}); }
    void answerFolder(const QString& path) { folders_.push_back(path); }
    void answerPrint(const PrintChoice& choice) { prints_.push_back(choice); }
    // The error box shares the message answers (vbOK or vbCancel).

    // --- What was asked.
    const QList<Record>& records() const { return records_; }
    int count() const { return int(records_.size()); }
    const Record& last() const { return records_.last(); }
    int unanswered() const { return unanswered_; }
    // Prepared answers not used yet.
    int pending() const
    {
        return int(messages_.size() + inputs_.size() + opens_.size() + saves_.size() + folders_.size()
                   + prints_.size());
    }
    void clear()
    {
        records_.clear();
        messages_.clear();
        inputs_.clear();
        opens_.clear();
        saves_.clear();
        folders_.clear();
        prints_.clear();
        unanswered_ = 0;
    }

    // --- Prompter.
    int message(const MessageRequest& r) override
    {
        Record rec = messageRecord(Kind::Message, r.title, r.text, r.style);
        rec.answer = nextMessage(preselectedAnswer(r.text, r.style));
        records_.append(rec);
        return rec.answer;
    }

    int errorBox(const ErrorReport& report) override
    {
        Record rec = messageRecord(Kind::ErrorBox, errorBoxTitle(),
                                   errorBoxText(report.program, report.routine, report.number,
                                                report.description),
                                   errorBoxStyle);
        rec.error = report;
        rec.answer = nextMessage(defaultAnswer(errorBoxStyle));
        records_.append(rec);
        return rec.answer;
    }

    std::optional<QString> input(const InputRequest& r) override
    {
        Record rec;
        rec.kind = Kind::Input;
        rec.title = r.title;
        rec.text = r.prompt;
        rec.defaultText = r.defaultText;
        records_.append(rec);
        if (inputs_.empty()) {
            ++unanswered_;
            return std::nullopt;
        }
        const InputAnswer a = inputs_.front();
        inputs_.pop_front();
        if (a.cancelled)
            return std::nullopt;
        return a.text;
    }

    FileChoice openFile(const FileRequest& r) override { return fileAnswer(Kind::OpenFile, r, opens_); }
    FileChoice saveFile(const FileRequest& r) override { return fileAnswer(Kind::SaveFile, r, saves_); }

    QString folder(const FolderRequest& r) override
    {
        Record rec;
        rec.kind = Kind::Folder;
        rec.title = r.title;
        rec.folder = r;
        records_.append(rec);
        if (folders_.empty()) {
            ++unanswered_;
            return {};
        }
        QString a = folders_.front();
        folders_.pop_front();
        return a;
    }

    PrintChoice print(const PrintRequest& r) override
    {
        Record rec;
        rec.kind = Kind::Print;
        rec.title = r.title;
        rec.printJob = r;
        records_.append(rec);
        if (prints_.empty()) {
            ++unanswered_;
            return {};
        }
        PrintChoice a = prints_.front();
        prints_.pop_front();
        return a;
    }

private:
    static Record messageRecord(Kind kind, const QString& title, const QString& text, int style)
    {
        Record rec;
        rec.kind = kind;
        rec.title = title;
        rec.text = text;
        rec.style = style;
        rec.buttons = styleButtons(style);
        rec.icon = styleIcon(style);
        const int enter = preselectedAnswer(text, style);
        rec.defaultButton = enter == defaultAnswer(style) ? styleDefaultButton(style)
                                                          : int(buttonAnswers(rec.buttons).indexOf(enter)) + 1;
        return rec;
    }

    // The prepared answer, else `enter`: what Enter pressed at once gives.
    int nextMessage(int enter)
    {
        if (messages_.empty()) {
            ++unanswered_;
            return enter;
        }
        int a = messages_.front();
        messages_.pop_front();
        return a;
    }

    FileChoice fileAnswer(Kind kind, const FileRequest& r, std::deque<FileChoice>& list)
    {
        Record rec;
        rec.kind = kind;
        rec.title = r.title;
        rec.file = r;
        records_.append(rec);
        if (list.empty()) {
            ++unanswered_;
            return {QString(), r.filterIndex};
        }
        FileChoice a = list.front();
        list.pop_front();
        if (a.filterIndex < 0)
            a.filterIndex = r.filterIndex;
        return a;
    }

    // An input answer kept as a flag and a text rather than an optional, which
    // GCC 12 wrongly warns about when copied out of the list.
    struct InputAnswer {
        bool cancelled = false;
        QString text;
    };

    QList<Record> records_;
    std::deque<int> messages_;
    std::deque<InputAnswer> inputs_;
    std::deque<FileChoice> opens_;
    std::deque<FileChoice> saves_;
    std::deque<QString> folders_;
    std::deque<PrintChoice> prints_;
    int unanswered_ = 0;
};

}  // namespace sys
