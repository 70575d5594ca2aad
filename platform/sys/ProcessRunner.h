#pragma once
// Starting outside programs and opening files or addresses with the desktop's
// default application. Programs are always started with an argument list,
// never through a shell command line, so blanks, quotes and ";" in an
// argument reach the program as they are.
//
// runAndWait keeps the user-interface thread alive: it waits in a local event
// loop, so windows repaint and menu commands run (nested) while the outside
// program works.

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

#include "platform/sys/Seam.h"

namespace sys {

struct RunResult {
    enum class Status {
        Finished,       // ran and ended on its own (any exit code)
        Crashed,        // ended by a signal
        FailedToStart,  // missing, not executable, or the working folder is missing
        TimedOut,       // killed after the time limit
        Cancelled,      // killed through cancel()
    };
    Status status = Status::FailedToStart;
    int exitCode = -1;

    bool started() const { return status != Status::FailedToStart; }
    bool finished() const { return status == Status::Finished; }
};

class ProcessRunner {
public:
    virtual ~ProcessRunner() = default;

    // Starts `program` with `arguments` in `workDir` ("" = the current
    // folder), standard input closed, and returns when it has ended.
    // `timeoutMs` < 0: no time limit.
    virtual RunResult runAndWait(const QString& program, const QStringList& arguments,
                                 const QString& workDir = QString(), int timeoutMs = -1) = 0;

    // Starts `program` and does not wait for it. False when it could not start.
    virtual bool startDetached(const QString& program, const QStringList& arguments,
                               const QString& workDir = QString()) = 0;

    // Told when the desktop's opener has ended without opening what it was
    // given (no program for the kind of file, or the program failed); the
    // text says why, for the log.
    using OpenFailed = std::function<void(const QString& why)>;

    // Opens an address or a local file with the desktop's default
    // application, without waiting for it. False when it is known at once
    // that nothing opens it (no opener could start); the opener's own
    // verdict comes with its exit, however long it takes (a busy machine),
    // and a failure then calls `failed` (never together with false).
    virtual bool openUrl(const QUrl& url, const OpenFailed& failed = nullptr) = 0;

    // Ends every program runAndWait is waiting for (status Cancelled).
    virtual void cancel() = 0;

    // True while runAndWait is waiting (a click during the wait can ask this
    // before starting the same work a second time).
    virtual bool isWaiting() const = 0;

    // A local file (found case-insensitively) by its path.
    bool openPath(const QString& path, const OpenFailed& failed = nullptr);
    // A path or an address as the user or the data gives it: "https://…",
    // "www.…", "mailto:…", or a file path.
    bool openPathOrUrl(const QString& pathOrUrl, const OpenFailed& failed = nullptr);
};

// The real runner on QProcess and QDesktopServices.
class QtProcessRunner final : public ProcessRunner {
public:
    RunResult runAndWait(const QString& program, const QStringList& arguments,
                         const QString& workDir = QString(), int timeoutMs = -1) override;
    bool startDetached(const QString& program, const QStringList& arguments,
                       const QString& workDir = QString()) override;
    bool openUrl(const QUrl& url, const OpenFailed& failed = nullptr) override;
    void cancel() override;
    bool isWaiting() const override { return !running_.isEmpty(); }

private:
    QList<std::function<void()>> running_;  // one canceller per waiting run
};

// Records every request instead of starting anything; tests read `calls`.
class RecordingProcessRunner final : public ProcessRunner {
public:
    enum class Kind { RunAndWait, StartDetached, OpenUrl };
    struct Call {
        Kind kind;
        QString program;
        QStringList arguments;
        QString workDir;
        QUrl url;
        int timeoutMs = -1;
        OpenFailed failed;  // openUrl's: a test calls it as a late failure
    };

    RunResult runAndWait(const QString& program, const QStringList& arguments,
                         const QString& workDir = QString(), int timeoutMs = -1) override;
    bool startDetached(const QString& program, const QStringList& arguments,
                       const QString& workDir = QString()) override;
    bool openUrl(const QUrl& url, const OpenFailed& failed = nullptr) override;
    void cancel() override { ++cancels; }
    bool isWaiting() const override { return false; }

    QList<Call> calls;
    int cancels = 0;
    // What the fake answers.
    RunResult runResult{RunResult::Status::Finished, 0};
    bool startDetachedResult = true;
    bool openUrlResult = true;
    // Runs inside runAndWait, as the outside program would (e.g. writes a file).
    std::function<void(const Call&)> onRun;
};

ProcessRunner& processRunner();
ProcessRunner* setProcessRunner(ProcessRunner* replacement);
using ScopedProcessRunner = ScopedSeam<ProcessRunner>;

}  // namespace sys
