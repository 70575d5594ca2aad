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

bool ProcessRunner::openPath(const QString& path)
{
    return openUrl(QUrl::fromLocalFile(resolvePath(path)));
}

bool ProcessRunner::openPathOrUrl(const QString& pathOrUrl)
{
    const QString text = pathOrUrl.trimmed();
    if (text.isEmpty())
        return false;
    if (text.startsWith(QLatin1Char('/')) || text.startsWith(QLatin1Char('\\')))
        return openPath(text);
    if (text.contains(QLatin1String("://")) || text.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
        return openUrl(QUrl(text));
    // A relative name is a file of the data root when it is there, else an address.
    const QString root = DataRoot::path();
    if (!root.isEmpty() && QFileInfo::exists(resolvePath(root + QLatin1Char('/') + text)))
        return openPath(root + QLatin1Char('/') + text);
    return openUrl(QUrl::fromUserInput(text));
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

bool QtProcessRunner::openUrl(const QUrl& url)
{
    if (!url.isValid() || url.isEmpty())
        return false;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // The desktop services start xdg-open and call it a success once it has
    // started, also when it then finds no program for the file ("no method
    // available") and ends with a failure: the file never appears and nobody
    // is told. The opener's exit is the verdict. An opener still running when
    // the wait ends is running the viewer it found; it is left to run on, and
    // is not ended with this program.
    auto* opener = new QProcess;
    opener->setProgram(QStringLiteral("xdg-open"));
    opener->setArguments({url.toString(QUrl::FullyEncoded)});
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    QEventLoop loop;
    bool ended = false;
    bool opened = false;
    QString why;
    QObject::connect(opener, &QProcess::finished, &loop, [&](int exitCode, QProcess::ExitStatus status) {
        ended = true;
        opened = status == QProcess::NormalExit && exitCode == 0;
        why = QStringLiteral("xdg-open çıkış kodu %1").arg(exitCode);
        loop.quit();
    });
    QObject::connect(opener, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            ended = true;
            why = opener->errorString();
            opener->deleteLater();
            loop.quit();
        }
    });
    QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    opener->start();
    if (!ended) {
        limit.start(openerWaitMs_);
        loop.exec();
    }
    if (!ended) {
        // The viewer is up. The lambdas above die with this call.
        QObject::disconnect(opener, nullptr, &loop, nullptr);
        return true;
    }
    if (!opened)
        qCWarning(lcProcess) << "Dosya açılamadı:" << url.toString() << why;
    return opened;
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
    Call call{Kind::RunAndWait, program, arguments, workDir, QUrl(), timeoutMs};
    calls.append(call);
    if (onRun)
        onRun(call);
    return runResult;
}

bool RecordingProcessRunner::startDetached(const QString& program, const QStringList& arguments,
                                           const QString& workDir)
{
    calls.append(Call{Kind::StartDetached, program, arguments, workDir, QUrl(), -1});
    return startDetachedResult;
}

bool RecordingProcessRunner::openUrl(const QUrl& url)
{
    calls.append(Call{Kind::OpenUrl, QString(), QStringList(), QString(), url, -1});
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
