// Printing through a real print queue: a CUPS queue that prints to PDF
// (CUPS-PDF). scripts/test.sh starts a scheduler of its own with such a queue
// and names its socket in KONAKLIK_CUPS_SERVER; without a CUPS-PDF queue the
// printing tests skip, and the no-printer test runs (CTest runs it once more
// against a scheduler that does not exist).

#include "platform/forms/WidgetPrompter.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ui/PreviewWindow.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/DataRoot.h"
#include "platform/sys/ScriptedPrompter.h"

#include "tests/support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

using namespace rpt;

namespace {

// The scheduler is chosen before anything asks CUPS (libcups reads the
// variable once).
const bool kServerChosen = [] {
    const QByteArray server = qgetenv("KONAKLIK_CUPS_SERVER");
    if (!server.isEmpty()) qputenv("CUPS_SERVER", server);
    return true;
}();

// A queue was promised (scripts/test.sh started one): missing it fails.
bool queuePromised() { return !qEnvironmentVariableIsEmpty("KONAKLIK_CUPS_SERVER") && kServerChosen; }

// The CUPS-PDF queue, if there is one.
QPrinterInfo pdfQueue()
{
    for (const QPrinterInfo& p : QPrinterInfo::availablePrinters())
        if (p.makeAndModel().contains(QStringLiteral("CUPS-PDF"), Qt::CaseInsensitive)) return p;
    return {};
}

// Where CUPS-PDF writes this user's files: "Out" of its configuration, with
// ${HOME} the user's home folder.
QString pdfOutFolder()
{
    QString out = QStringLiteral("${HOME}/PDF");
    QFile conf(QStringLiteral("/etc/cups/cups-pdf.conf"));
    if (conf.open(QIODevice::ReadOnly)) {
        static const QRegularExpression line(QStringLiteral("^\\s*Out\\s+(\\S.*?)\\s*$"));
        for (const QByteArray& l : conf.readAll().split('\n')) {
            const auto m = line.match(QString::fromUtf8(l));
            if (m.hasMatch()) out = m.captured(1);
        }
    }
    const passwd* pw = ::getpwuid(::geteuid());
    return out.replace(QStringLiteral("${HOME}"), pw ? QString::fromLocal8Bit(pw->pw_dir) : QDir::homePath());
}

// Waits for the file CUPS-PDF makes for a job (named after the job's title)
// until it is a whole PDF; empty after the time limit.
QString waitForPrintedPdf(const QString& folder, const QString& title, int ms = 60000)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        const QStringList found =
            QDir(folder).entryList({title + QStringLiteral("*.pdf")}, QDir::Files, QDir::Time);
        if (!found.isEmpty()) {
            const QString path = QDir(folder).filePath(found.first());
            if (!testsupport::runTool(QStringLiteral("pdfinfo"), {path}).isEmpty()) return path;
        }
        QTest::qWait(100);
    }
    return {};
}

struct Printed {
    int pages = 0;
    QString size;  // pdfinfo's "Page size" of page 1
    QString text;
};

Printed readPdf(const QString& path)
{
    Printed p;
    const QString info = testsupport::runTool(QStringLiteral("pdfinfo"), {path});
    const auto pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    p.pages = pages.hasMatch() ? pages.captured(1).toInt() : 0;
    const auto size = QRegularExpression(QStringLiteral("Page size:\\s+([^\\n]+)")).match(info);
    p.size = size.hasMatch() ? size.captured(1).trimmed() : QString();
    p.text = testsupport::runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    return p;
}

// A two-page list on A4: a heading and numbered lines. Plain ASCII: the
// print queue's conversion to PostScript and back keeps only those letters
// readable by pdftotext (the PDF export's own test reads the Turkish ones).
class Liste : public Report {
public:
    explicit Liste(const QString& title) : Report(QStringLiteral("AR_YaziciDenemesi"))
    {
        caption = title;
        pageSettings().paperSize = PaperA4;
        pageHeader().height = 600;
        pageHeader().label(QStringLiteral("Baslik"), {0, 0, 9000, 400}).text = QStringLiteral("YAZICI DENEMESI");
        detail().height = 285;
        detail().field(QStringLiteral("Satir"), {0, 0, 6000, 285}).dataField = QStringLiteral("Satir");
    }

protected:
    void dataInitialize() override { i_ = 0; }
    void fetchData(bool& eof) override
    {
        if (i_ >= 60) return;
        ++i_;
        fields().setValue(QStringLiteral("Satir"), QStringLiteral("Satir %1 Ayse Kaya").arg(i_));
        eof = false;
    }
    int i_ = 0;
};

class PrintQueue : public ::testing::Test {
protected:
    void SetUp() override
    {
        sys::DataRoot::setPath(root_.path());
        frameHooks() = FrameHooks{};
        installReportUi();
        queue_ = pdfQueue();
        if (queue_.isNull()) {
            if (queuePromised()) FAIL() << "scripts/test.sh started a print queue, but no CUPS-PDF queue answers";
            GTEST_SKIP() << "no CUPS-PDF print queue (scripts/test.sh starts one)";
        }
        if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) GTEST_SKIP() << "pdfinfo missing";
        out_ = pdfOutFolder();
    }
    void TearDown() override
    {
        for (const QString& f : printed_) QFile::remove(f);
        frameHooks() = FrameHooks{};
    }

    // A job title no other job has: CUPS-PDF names its file after it.
    QString uniqueTitle(const char* what)
    {
        return QStringLiteral("konaklik_%1_%2_%3").arg(QString::fromLatin1(what)).arg(::getpid()).arg(++jobs_);
    }

    // Runs the layout in its preview and presses the print tool.
    void printFromPreview(Report& r)
    {
        PreviewWindow w(r);
        w.startRun();
        w.show();
        QElapsedTimer t;
        t.start();
        while (r.state() != RunState::Done && t.elapsed() < 20000) QTest::qWait(5);
        ASSERT_EQ(r.state(), RunState::Done);
        ASSERT_TRUE(w.toolAction(2)->isEnabled());
        w.toolAction(2)->trigger();
    }

    // The printed file of the list: two A4 pages with its heading and lines.
    void expectPrintedList(const QString& title)
    {
        const QString path = waitForPrintedPdf(out_, title);
        ASSERT_FALSE(path.isEmpty()) << "nothing printed in " << out_.toStdString();
        printed_ << path;
        const Printed p = readPdf(path);
        EXPECT_EQ(p.pages, 2);
        EXPECT_TRUE(p.size.contains(QStringLiteral("(A4)"))) << p.size.toStdString();
        for (const QString& line : {QStringLiteral("YAZICI DENEMESI"), QStringLiteral("Satir 1 Ayse Kaya"),
                                    QStringLiteral("Satir 60 Ayse Kaya")})
            EXPECT_TRUE(p.text.contains(line)) << line.toStdString() << " not in:\n" << p.text.toStdString();
    }

    testsupport::ScratchDir root_;
    QPrinterInfo queue_;
    QString out_;
    QStringList printed_;
    int jobs_ = 0;
};

}  // namespace

TEST_F(PrintQueue, ReportThroughThePrintToolOnTheChosenQueue)
{
    sys::ScriptedPrompter prompter;
    sys::ScopedPrompter use(sys::setPrompter, prompter);
    sys::PrintChoice choice;
    choice.accepted = true;
    choice.printerName = queue_.printerName();
    prompter.answerPrint(choice);
    const QString title = uniqueTitle("rapor");
    Liste r(title);
    printFromPreview(r);
    ASSERT_EQ(prompter.count(), 1);
    EXPECT_EQ(prompter.last().kind, sys::ScriptedPrompter::Kind::Print);
    EXPECT_EQ(prompter.last().printJob.maxPage, 2);
    expectPrintedList(title);
}

TEST_F(PrintQueue, ReportThroughThePrintDialogsDefaultChoice)
{
    if (QPrinterInfo::defaultPrinterName() != queue_.printerName())
        GTEST_SKIP() << "the default printer is not the CUPS-PDF queue: accepting the dialog would print on paper";
    forms::WidgetPrompter widgets;
    sys::ScopedPrompter use(sys::setPrompter, widgets);
    // The user accepts the print dialog as it opens.
    bool accepted = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dlg = qobject_cast<QPrintDialog*>(w);
            if (dlg && dlg->isVisible()) {
                accepted = true;
                dlg->accept();
            }
        }
    });
    poll.start(20);
    const QString title = uniqueTitle("diyalog");
    Liste r(title);
    printFromPreview(r);
    poll.stop();
    ASSERT_TRUE(accepted);
    expectPrintedList(title);
}

// Without any printer the print tool says so and asks nothing else.
TEST(NoPrinter, PrintToolSaysThereIsNoPrinter)
{
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer exists here";
    testsupport::ScratchDir root;
    sys::DataRoot::setPath(root.path());
    frameHooks() = FrameHooks{};
    installReportUi();
    sys::ScriptedPrompter prompter;
    sys::ScopedPrompter use(sys::setPrompter, prompter);
    Liste r(QStringLiteral("yazicisiz"));
    PreviewWindow w(r);
    w.startRun();
    QElapsedTimer t;
    t.start();
    while (r.state() != RunState::Done && t.elapsed() < 20000) QTest::qWait(5);
    ASSERT_EQ(r.state(), RunState::Done);
    prompter.clear();
    w.toolAction(2)->trigger();
    ASSERT_EQ(prompter.count(), 1);
    EXPECT_EQ(prompter.last().text, kNoPrinterText);
    EXPECT_EQ(prompter.last().kind, sys::ScriptedPrompter::Kind::Message);
    frameHooks() = FrameHooks{};
}
