/*
 * Checks starting outside programs, waiting for them, and telling the clerk when a saved file
 * cannot be opened. The tests of the real runner start small shell scripts that leave files
 * behind, and the tests read those files to see what arrived and how far the script came. The
 * others install a recording runner, which starts nothing and keeps each call, including the
 * failure callback, so a test can deliver the opener's verdict at a moment of its choosing. Waits
 * run the event loop, so timers set before a call can look in on it or cancel it.
 */
#include "platform/sys/ProcessRunner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/sys/DataRoot.h"
#include "platform/sys/Prompter.h"
#include "platform/sys/SavedFiles.h"
#include "tests/platform/sys/SysTestHelpers.h"
#include "tests/support/Bekleme.h"

using namespace sys;
using testsupport::ScratchDir;

namespace {

// A stand-in outside program: records its arguments (NUL-separated) and its
// working folder, optionally sleeps, then exits with the given code.
QString writeStub(const ScratchDir& dir, const QString& name, int exitCode = 0, const QString& sleep = "0")
{
    const QString path = dir.file(name);
    // The order matters to readers: the arguments are complete before the .cwd file appears, so
    // whoever sees .cwd can read .args. The NUL after each argument keeps blanks, line ends and
    // empty arguments apart.
    const QString script = QStringLiteral(
                               "#!/bin/sh\n"
                               "sleep %1\n"
                               "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > '%2.args'\n"
                               "pwd > '%2.cwd'\n"
                               "exit %3\n")
                               .arg(sleep, path)
                               .arg(exitCode);
    testsupport::writeBytes(path, script.toUtf8());
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QStringList recordedArgs(const QString& stub)
{
    // Relies on a NUL after every argument, the last one included. The bytes a NUL NUL b NUL give
    // "a", an empty string and "b"; an empty file gives an empty list.
    QByteArray bytes = testsupport::readBytes(stub + ".args");
    QStringList args;
    while (!bytes.isEmpty()) {
        const qsizetype end = bytes.indexOf('\0');
        args.append(QString::fromUtf8(bytes.left(end)));
        bytes = bytes.mid(end + 1);
    }
    return args;
}

bool waitForFile(const QString& path, int ms)
{
    // Polls every 20 ms without running events, which is enough for a file written by another
    // process. The last look after the loop counts a file that came during the final nap.
    QElapsedTimer timer;
    timer.start();
    while (!QFileInfo::exists(path) && timer.elapsed() < ms)
        QThread::msleep(20);
    return QFileInfo::exists(path);
}

}  // namespace

TEST(ProcessRunner, ArgumentsArriveUnchangedWithoutAShell)
{
    ScratchDir dir;
    const QString stub = writeStub(dir, "Devamsizlik", 7);
    // A shell would expand $HOME, `id` and *, split at blanks and act on ; and >. The list must
    // come back item for item, the empty argument included.
    const QStringList args{"düz",      "boşluklu değer", "\"tırnaklı\"", "a;b",   "$HOME", "`id`",
                           "'tek'",    "*",              "",             "x > y", "@OGR_NO@", "®APP_PATH®"};
    QtProcessRunner runner;
    const RunResult result = runner.runAndWait(stub, args, dir.path());
    EXPECT_EQ(result.status, RunResult::Status::Finished);
    EXPECT_EQ(result.exitCode, 7);
    EXPECT_EQ(recordedArgs(stub), args);
    // pwd ends its output with a newline, hence the trimming.
    EXPECT_EQ(QString::fromUtf8(testsupport::readBytes(stub + ".cwd")).trimmed(), dir.path());
    EXPECT_FALSE(runner.isWaiting());
}

TEST(ProcessRunner, WaitKeepsEventsFlowingAndReturnsAfterTheEnd)
{
    ScratchDir dir;
    const QString stub = writeStub(dir, "Uzakyukle", 0, "0.4");
    QtProcessRunner runner;
    bool timerRan = false;
    bool waitingSeen = false;
    // Set before the blocking call: it can fire only if runAndWait runs events itself. At 50 ms
    // the stub is still in its sleep of 400 ms, so isWaiting must be true then.
    QTimer::singleShot(50, [&] {
        timerRan = true;
        waitingSeen = runner.isWaiting();
    });
    QElapsedTimer clock;
    clock.start();
    const RunResult result = runner.runAndWait(stub, {"x"});
    EXPECT_TRUE(result.finished());
    // The bound lies 50 ms below the stub's sleep, to leave room for timer tolerance.
    EXPECT_GE(clock.elapsed(), 350);
    EXPECT_TRUE(QFileInfo::exists(stub + ".args"));  // the program had ended
    EXPECT_TRUE(timerRan);                           // events ran meanwhile
    EXPECT_TRUE(waitingSeen);
}

TEST(ProcessRunner, MissingProgramReturnsAtOnce)
{
    ScratchDir dir;
    testsupport::writeBytes(dir.file("calismaz"), "#!/bin/sh\n");  // not executable
    const QString stub = writeStub(dir, "iyi");
    QtProcessRunner runner;
    struct Row { QString program; QString workDir; };
    // Four ways to fail before any code runs: no such path, a bare name not on PATH, a file
    // without the execute bit, and a good program whose working folder does not exist.
    const Row rows[] = {
        {dir.file("yok.exe"), QString()},
        {"konaklik-olmayan-program", QString()},
        {dir.file("calismaz"), QString()},
        {stub, dir.file("olmayan-klasor")},
    };
    for (const Row& row : rows) {
        QElapsedTimer clock;
        clock.start();
        const RunResult result = runner.runAndWait(row.program, {"a"}, row.workDir);
        EXPECT_EQ(result.status, RunResult::Status::FailedToStart) << row.program.toStdString();
        EXPECT_FALSE(result.started());
        EXPECT_LT(clock.elapsed(), 3000);
    }
    // The stub of the last row must not have run in some other folder instead.
    EXPECT_FALSE(QFileInfo::exists(stub + ".args"));
}

TEST(ProcessRunner, TimeLimitAndCancelEndTheWait)
{
    ScratchDir dir;
    // exec: no child of the script outlives the kill and holds our output open.
    const QString stub = dir.file("uzun");
    testsupport::writeBytes(stub, "#!/bin/sh\nexec sleep 20\n");
    QFile::setPermissions(stub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QtProcessRunner runner;
    QElapsedTimer clock;
    clock.start();
    // The stub would run for 20 seconds, so ending within 5 shows that the limit of 200 ms cut it
    // short.
    EXPECT_EQ(runner.runAndWait(stub, {}, QString(), 200).status, RunResult::Status::TimedOut);
    EXPECT_LT(clock.elapsed(), 5000);

    clock.restart();
    // The cancel comes from a timer on the waiting thread itself, so it too depends on the wait
    // running events. No time limit is passed here, which leaves the cancel as the cause of the
    // early end.
    QTimer::singleShot(150, [&] { runner.cancel(); });
    EXPECT_EQ(runner.runAndWait(stub, {}).status, RunResult::Status::Cancelled);
    EXPECT_LT(clock.elapsed(), 5000);
}

TEST(ProcessRunner, StartDetachedDoesNotWait)
{
    ScratchDir dir;
    const QString stub = writeStub(dir, "update", 0, "0.3");
    QtProcessRunner runner;
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(runner.startDetached(stub, {"KELIME", "39", "3.7.2"}, dir.path()));
    // Below the stub's sleep of 300 ms: the call came back while the program was still running.
    EXPECT_LT(clock.elapsed(), 250);
    // Waits for .cwd rather than .args, because the stub writes it later; once it exists the
    // arguments are complete.
    ASSERT_TRUE(waitForFile(stub + ".cwd", testsupport::kBaskaSurecBeklemesiMs));
    EXPECT_EQ(recordedArgs(stub), (QStringList{"KELIME", "39", "3.7.2"}));
    EXPECT_FALSE(runner.startDetached(dir.file("yok"), {}));
}

TEST(ProcessRunner, RecordingRunnerStandsInForTheRealOne)
{
    RecordingProcessRunner fake;
    // Declared after the fake, so it is destroyed first, while the fake it refers to still exists.
    ScopedProcessRunner scoped(setProcessRunner, fake);
    fake.runResult = {RunResult::Status::Finished, 3};
    int seen = 0;
    fake.onRun = [&](const RecordingProcessRunner::Call& c) { seen = c.arguments.size(); };

    // The path need not exist: the exit code 3 comes from runResult, not from a program.
    EXPECT_EQ(processRunner().runAndWait("/x/Kayitgecir", {"--data-dir", "/d/Sadeli"}, "/d").exitCode, 3);
    EXPECT_TRUE(processRunner().startDetached("/x/update", {"a", "21"}));
    EXPECT_TRUE(processRunner().openUrl(QUrl("https://example.org/")));
    ASSERT_EQ(fake.calls.size(), 3);
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(fake.calls[0].kind, RecordingProcessRunner::Kind::RunAndWait);
    EXPECT_EQ(fake.calls[0].workDir, "/d");
    EXPECT_EQ(fake.calls[1].kind, RecordingProcessRunner::Kind::StartDetached);
    EXPECT_EQ(fake.calls[2].url, QUrl("https://example.org/"));
}

TEST(ProcessRunner, OpenPathOrUrlTellsAddressesFromFiles)
{
    ScratchDir dir;
    systest::makeTree(dir.path(), {"Rapor.PDF"});
    const QString savedRoot = DataRoot::path();
    // RAPOR.pdf without a folder is looked up below the data root, so the root must point at the
    // scratch folder.
    DataRoot::setPath(dir.path());
    RecordingProcessRunner fake;

    fake.openPathOrUrl("https://www.meb.gov.tr/a?b=c d");
    fake.openPathOrUrl("www.example.org");
    fake.openPathOrUrl(dir.path() + "/rapor.pdf");
    fake.openPathOrUrl("RAPOR.pdf");
    fake.openPathOrUrl("mailto:okul@example.org");
    EXPECT_FALSE(fake.openPathOrUrl("   "));
    // Restored before the ASSERT below, which leaves the test on failure and would skip it.
    DataRoot::setPath(savedRoot);

    ASSERT_EQ(fake.calls.size(), 5);
    EXPECT_EQ(fake.calls[0].url.scheme(), "https");
    EXPECT_EQ(fake.calls[1].url, QUrl("http://www.example.org"));
    EXPECT_EQ(fake.calls[2].url, QUrl::fromLocalFile(dir.path() + "/Rapor.PDF"));
    EXPECT_EQ(fake.calls[3].url, QUrl::fromLocalFile(dir.path() + "/Rapor.PDF"));
    EXPECT_EQ(fake.calls[4].url.scheme(), "mailto");
}

// The desktop's opener ends with a failure when no program takes the file
// (xdg-open: "no method available", exit 3): that is no success, however
// long the opener takes to say so (seconds on a busy machine). Nothing
// waits for it: openUrl returns as soon as the opener runs, and its verdict
// comes with its exit. One that ends well, or runs the viewer itself and
// ends with it, opened the file.
TEST(ProcessRunner, OpenUrlJudgesTheOpenerByItsExitWithoutWaitingForIt)
{
    ScratchDir dir;
    const QByteArray savedPath = qgetenv("PATH");
    // Two separate answers: started is what openUrl returns at once, failed is whether the
    // callback comes later. A slow opener that finds no program has both true.
    struct Case {
        const char* name;
        int exitCode;
        const char* sleep;
        bool present;
        bool started;
        bool failed;
    };
    const Case cases[] = {
        {"no program for the kind", 3, "0", true, true, true},
        {"the viewer failed", 4, "0", true, true, true},
        {"handed to the viewer", 0, "0", true, true, false},
        {"runs the viewer itself", 0, "0.5", true, true, false},
        // Longer than the opener was once given: its failure still counts.
        {"a slow opener finds no program", 3, "3.5", true, true, true},
        {"no opener at all", 0, "0", false, false, false},
    };
    for (const Case& c : cases) {
        const QString opener = dir.file("xdg-open");
        // Leftovers of the previous case must go: an old .end file would finish the wait below
        // before the new opener has run.
        QFile::remove(opener);
        QFile::remove(opener + ".args");
        QFile::remove(opener + ".end");
        // The script names /bin/sleep in full because PATH holds only the scratch folder when it
        // is started; printf and the colon are built into the shell.
        if (c.present) {
            // Only this opener on the search path: the machine's own is not found.
            testsupport::writeBytes(opener, QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1.args'\n/bin/sleep %2\n"
                                                           ": > '%1.end'\nexit %3\n")
                                                .arg(opener, QString::fromLatin1(c.sleep))
                                                .arg(c.exitCode)
                                                .toUtf8());
            QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // PATH is narrowed just around openUrl and put back right after it, before any check.
        qputenv("PATH", dir.path().toLocal8Bit());
        QtProcessRunner runner;
        int failures = 0;
        QString why;
        QElapsedTimer t;
        t.start();
        EXPECT_EQ(runner.openUrl(QUrl::fromLocalFile(dir.file("Rapor.pdf")),
                                 [&](const QString& w) {
                                     ++failures;
                                     why = w;
                                 }),
                  c.started)
            << c.name;
        qputenv("PATH", savedPath);
        // The screen is not held while the opener looks for a program.
        EXPECT_LT(t.elapsed(), 1500) << c.name;
        // No verdict may come from inside openUrl. Without an opener the return value alone tells
        // of the failure, and the callback stays silent.
        EXPECT_EQ(failures, 0) << c.name;
        if (!c.present)
            continue;
        // The verdict with the opener's exit (the marker is written just before it).
        QElapsedTimer bis;
        // Events are processed instead of sleeping, so that the callback can be delivered during
        // the wait.
        bis.start();
        while (!QFileInfo::exists(opener + ".end") && bis.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // The marker is written before the script exits, so its exit code may come a little later.
        // The pause also gives an unwanted failure time to show up in the cases that should
        // succeed.
        QElapsedTimer nap;
        nap.start();
        while (nap.elapsed() < 300)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Goes on while the count disagrees with the expectation. With failed true and no callback
        // yet, true == true keeps waiting; with failed false and none, true == false stops at
        // once. The 10 seconds run from the start of the first wait.
        while ((failures == 0) == c.failed && bis.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Exactly one call: a failure reported twice would be wrong as well.
        EXPECT_EQ(failures, c.failed ? 1 : 0) << c.name;
        if (c.failed) {
            EXPECT_EQ(why, QStringLiteral("xdg-open çıkış kodu %1").arg(c.exitCode)) << c.name;
        }
        // The script writes its first argument without a newline, so the bytes can be compared
        // directly with the encoded URL.
        EXPECT_EQ(testsupport::readBytes(opener + ".args"), QUrl::fromLocalFile(dir.file("Rapor.pdf")).toEncoded())
            << c.name;
    }
}

namespace {

// Records the boxes the program shows.
struct Boxes final : Prompter {
    // Filled by message() alone; the other boxes give an empty answer and leave no entry, so the
    // counts below speak of message boxes only.
    QList<MessageRequest> shown;
    int message(const MessageRequest& r) override
    {
        shown << r;
        return vbOK;
    }
    std::optional<QString> input(const InputRequest&) override { return std::nullopt; }
    FileChoice openFile(const FileRequest& r) override { return {QString(), r.filterIndex}; }
    FileChoice saveFile(const FileRequest& r) override { return {QString(), r.filterIndex}; }
    QString folder(const FolderRequest&) override { return {}; }
    PrintChoice print(const PrintRequest&) override { return {}; }
};

}  // namespace

// A saved file no program opens: the clerk is told, in Turkish and naming
// the file, when the opener gives up, also after the screen has gone on; an
// opener that could not start at all is told at once; once a run.
TEST(ProcessRunner, ASavedFileNoProgramOpensIsToldWhenTheOpenerGivesUp)
{
    Boxes boxes;
    ScopedPrompter sp(setPrompter, boxes);
    RecordingProcessRunner fake;
    ScopedProcessRunner sr(setProcessRunner, fake);
    // Whether the clerk was already told is remembered beyond a single call, so the test clears it
    // first and again at the end.
    resetSavedFiles();
    const QString path = QStringLiteral("/tmp/Oda Listesi.pdf");

    EXPECT_TRUE(openSavedFile(path));
    ASSERT_EQ(fake.calls.size(), 1);
    EXPECT_TRUE(boxes.shown.isEmpty());  // nothing known yet
    // The callback is called further down, and calling an empty std::function would throw.
    ASSERT_TRUE(fake.calls[0].failed);
    {
        // The owner dies between the opening and the verdict. The box must still appear, with a
        // null owner instead of a pointer to the deleted object.
        auto* owner = new QObject;
        QPointer<QObject> gone(owner);
        EXPECT_TRUE(openSavedFile(path, owner));
        delete owner;  // the screen closed before the verdict
        fake.calls[1].failed(QStringLiteral("xdg-open çıkış kodu 3"));
    }
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text, noViewerText(path));
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("Oda Listesi.pdf")));
    EXPECT_EQ(boxes.shown[0].owner, nullptr);
    // The first opening fails only now, after the second one has already been reported, and must
    // not add another box.
    fake.calls[0].failed(QStringLiteral("xdg-open çıkış kodu 3"));
    EXPECT_EQ(boxes.shown.size(), 1);  // once a run

    resetSavedFiles();
    // Now the opener cannot be started at all: the box comes during openSavedFile itself, with no
    // callback needed.
    fake.openUrlResult = false;
    EXPECT_FALSE(openSavedFile(path));
    EXPECT_EQ(boxes.shown.size(), 2);
    resetSavedFiles();

    // A document the clerk asked to see: told each time, naming it.
    fake.openUrlResult = true;
    const QString belge = QStringLiteral("/tmp/KULLANIM.PDF");
    // Two failures of the same document give two boxes, without a reset in between: 2 shown before
    // plus 2 make 4.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(openShownFile(belge));
        fake.calls.last().failed(QStringLiteral("xdg-open çıkış kodu 3"));
    }
    ASSERT_EQ(boxes.shown.size(), 4);
    EXPECT_EQ(boxes.shown[3].text, noOpenerText(belge));
    // This text gives the whole path on a line of its own.
    EXPECT_TRUE(boxes.shown[3].text.startsWith(QStringLiteral("Dosya açılamadı:\r\n/tmp/KULLANIM.PDF")));
}
