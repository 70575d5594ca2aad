#include "platform/sys/ProcessRunner.h"

#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QProcess>
#include <QTimer>

#include "platform/sys/DataRoot.h"
#include "platform/sys/PathResolver.h"

Q_LOGGING_CATEGORY(lcProcess, "konaklik.sys.process")

namespace sys {

bool ProcessRunner::openPath(const QString& path, const OpenFailed& failed)
{
    return openUrl(QUrl::fromLocalFile(resolvePath(path)), failed);
}

bool ProcessRunner::openPathOrUrl(const QString& pathOrUrl, const OpenFailed& failed)
{
    const QString text = pathOrUrl.trimmed();
    if (text.isEmpty())
        return false;
    if (text.startsWith(QLatin1Char('/')) || text.startsWith(QLatin1Char('\\')))
        return openPath(text, failed);
    if (text.contains(QLatin1String("://")) || text.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
        return openUrl(QUrl(text), failed);
    // A relative name is a file of the data root when it is there, else an address.
    const QString root = DataRoot::path();
    if (!root.isEmpty() && QFileInfo::exists(resolvePath(root + QLatin1Char('/') + text)))
        return openPath(root + QLatin1Char('/') + text, failed);
    return openUrl(QUrl::fromUserInput(text), failed);
}

RunResult QtProcessRunner::runAndWait(const QString& program, const QStringList& arguments,
                                      const QString& workDir, int timeoutMs)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (!workDir.isEmpty())
        process.setWorkingDirectory(resolvePath(workDir));
    process.setProcessChannelMode(QProcess::ForwardedChannels);

    QEventLoop loop;
    RunResult result;
    bool done = false;
    bool timedOut = false;
    bool cancelled = false;

    QObject::connect(&process, &QProcess::started, &process, [&process] { process.closeWriteChannel(); });
    QObject::connect(&process, &QProcess::finished, &loop,
                     [&](int exitCode, QProcess::ExitStatus status) {
                         result.exitCode = exitCode;
                         result.status = status == QProcess::NormalExit ? RunResult::Status::Finished
                                                                        : RunResult::Status::Crashed;
                         done = true;
                         loop.quit();
                     });
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            result = RunResult{};
            done = true;
            loop.quit();
        }
    });

    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &process, [&] {
        timedOut = true;
        process.kill();
    });

    running_.append([&] {
        cancelled = true;
        process.kill();
    });
    const qsizetype slot = running_.size() - 1;

    process.start();
    if (!done) {
        if (timeoutMs >= 0)
            timer.start(timeoutMs);
        loop.exec();
    }
    timer.stop();
    // A nested run started during this wait has already taken its canceller
    // off; this run's one is the last in the list again.
    running_.remove(slot);

    if (!done) {
        // The event loop was told to stop from outside (the program is ending):
        // the QProcess destructor ends the outside program.
        result.status = RunResult::Status::Cancelled;
        return result;
    }
    if (!result.started())
        qCWarning(lcProcess) << "Program başlatılamadı:" << program << process.errorString();
    if (result.started() && timedOut)
        result.status = RunResult::Status::TimedOut;
    else if (result.started() && cancelled)
        result.status = RunResult::Status::Cancelled;
    return result;
}

bool QtProcessRunner::startDetached(const QString& program, const QStringList& arguments,
                                    const QString& workDir)
{
    return QProcess::startDetached(program, arguments, workDir.isEmpty() ? QString() : resolvePath(workDir));
}

bool QtProcessRunner::openUrl(const QUrl& url, const OpenFailed& failed)
{
    if (!url.isValid() || url.isEmpty())
        return false;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // The desktop services start xdg-open and call it a success once it has
    // started, also when it then finds no program for the file ("no method
    // available") and ends with a failure: the file never appears and nobody
    // is told. The opener's exit is the verdict, however long it takes: on a
    // busy machine xdg-open may look for a program for seconds. Nothing waits
    // for it (the clerk works on); its end is told when it comes. An opener
    // that runs the viewer itself ends with the viewer; it is not ended with
    // this program.
    auto* opener = new QProcess;
    opener->setProgram(QStringLiteral("xdg-open"));
    opener->setArguments({url.toString(QUrl::FullyEncoded)});
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    const QString shown = url.isLocalFile() ? url.toLocalFile() : url.toString();
    QObject::connect(opener, &QProcess::finished, opener, [opener, failed, shown](int exitCode, QProcess::ExitStatus status) {
        opener->deleteLater();
        if (status == QProcess::NormalExit && exitCode == 0)
            return;
        const QString why = status == QProcess::NormalExit ? QStringLiteral("xdg-open çıkış kodu %1").arg(exitCode)
                                                            : QStringLiteral("xdg-open çöktü");
        qCWarning(lcProcess) << "Dosya açılamadı:" << shown << why;
        if (failed)
            failed(why);
    });
    opener->start();
    // Only the start is waited for (the program found and run), never the verdict.
    if (!opener->waitForStarted(10000) && opener->state() == QProcess::NotRunning) {
        // No opener to start (not installed): known at once.
        qCWarning(lcProcess) << "Dosya açılamadı:" << shown << opener->errorString();
        QObject::disconnect(opener, nullptr, nullptr, nullptr);
        delete opener;
        return false;
    }
    return true;
#else
    return QDesktopServices::openUrl(url);
#endif
}

void QtProcessRunner::cancel()
{
    const auto cancellers = running_;
    for (const auto& cancelRun : cancellers)
        cancelRun();
}

RunResult RecordingProcessRunner::runAndWait(const QString& program, const QStringList& arguments,
                                             const QString& workDir, int timeoutMs)
{
    Call call{Kind::RunAndWait, program, arguments, workDir, QUrl(), timeoutMs, {}};
    calls.append(call);
    if (onRun)
        onRun(call);
    return runResult;
}

bool RecordingProcessRunner::startDetached(const QString& program, const QStringList& arguments,
                                           const QString& workDir)
{
    calls.append(Call{Kind::StartDetached, program, arguments, workDir, QUrl(), -1, {}});
    return startDetachedResult;
}

bool RecordingProcessRunner::openUrl(const QUrl& url, const OpenFailed& failed)
{
    calls.append(Call{Kind::OpenUrl, QString(), QStringList(), QString(), url, -1, failed});
    return openUrlResult;
}

namespace {
QtProcessRunner systemRunner;
ProcessRunner* currentProcessRunner = nullptr;
}  // namespace

ProcessRunner& processRunner()
{
    return currentProcessRunner ? *currentProcessRunner : systemRunner;
}

ProcessRunner* setProcessRunner(ProcessRunner* replacement)
{
    ProcessRunner* previous = currentProcessRunner ? currentProcessRunner : &systemRunner;
    currentProcessRunner = (replacement == &systemRunner) ? nullptr : replacement;
    return previous;
}

}  // namespace sys
