// Printing through a real print queue: a CUPS queue that prints to PDF
// (CUPS-PDF). scripts/test.sh starts a scheduler of its own with such a queue
// and names its socket in KONAKLIK_CUPS_SERVER. A report layout and a grid
// are printed from the report preview, on a chosen queue and through the
// print dialog's proposal (the default printer). Without a CUPS-PDF queue the
// printing tests skip, and the no-printer test runs (CTest runs it once more
// against a scheduler that does not exist).

#include "platform/forms/WidgetPrompter.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ui/GridPrinting.h"
#include "platform/report/ui/PreviewWindow.h"
#include "platform/report/ui/ReportPrinter.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/DataRoot.h"
#include "platform/sys/ScriptedPrompter.h"

#include "tests/support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <functional>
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

// Waits for a file CUPS-PDF makes that `wanted` accepts (by its path) until
// it is a whole PDF; empty after the time limit.
QString waitForPrintedPdf(const QString& folder, const std::function<bool(const QString&)>& wanted, int ms = 60000)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        for (const QString& name : QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time)) {
            const QString path = QDir(folder).filePath(name);
            if (!testsupport::runTool(QStringLiteral("pdfinfo"), {path}).isEmpty() && wanted(path)) return path;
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
    void printFromPreview(Report& r, int printTool = 2)
    {
        PreviewWindow w(r);
        w.startRun();
        w.show();
        QElapsedTimer t;
        t.start();
        while ((r.isRunning() || r.pages().count() == 0) && t.elapsed() < 20000) QTest::qWait(5);
        ASSERT_FALSE(r.isRunning());
        ASSERT_TRUE(w.toolAction(printTool)->isEnabled());
        w.toolAction(printTool)->trigger();
    }

    // Accepts the print dialog as the user would, with what it proposes.
    struct AcceptPrintDialog {
        bool accepted = false;
        QTimer poll;
        AcceptPrintDialog()
        {
            QObject::connect(&poll, &QTimer::timeout, [this] {
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    auto* dlg = qobject_cast<QPrintDialog*>(w);
                    if (dlg && dlg->isVisible()) {
                        accepted = true;
                        dlg->accept();
                    }
                }
            });
            poll.start(20);
        }
    };

    // The default printer is the PDF queue: accepting the dialog cannot print on paper.
    bool defaultIsPdfQueue() const { return QPrinterInfo::defaultPrinterName() == queue_.printerName(); }

    // The printed file of the list: two A4 pages with its heading and lines.
    void expectPrintedList(const QString& title)
    {
        const QString path =
            waitForPrintedPdf(out_, [&](const QString& f) { return QFileInfo(f).fileName().startsWith(title); });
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
    if (!defaultIsPdfQueue()) GTEST_SKIP() << "the default printer is not the CUPS-PDF queue";
    forms::WidgetPrompter widgets;
    sys::ScopedPrompter use(sys::setPrompter, widgets);
    AcceptPrintDialog user;
    const QString title = uniqueTitle("diyalog");
    Liste r(title);
    printFromPreview(r);
    ASSERT_TRUE(user.accepted);
    expectPrintedList(title);
}

// A grid in the report preview, printed by the preview's print tool through
// the print dialog as it opens: every page, with the grid's title line.
TEST_F(PrintQueue, GridThroughThePreviewsPrintToolAndTheDialog)
{
    if (!defaultIsPdfQueue()) GTEST_SKIP() << "the default printer is not the CUPS-PDF queue";
    grid::Grid g;
    g.setMaxCols(2);
    g.setMaxRows(90);
    g.setHeaderText(1, QStringLiteral("Adi"));
    g.setHeaderText(2, QStringLiteral("Oda"));
    g.setColWidth(-1, 20);
    for (int r = 1; r <= 90; ++r) {
        g.setText(r, 1, QStringLiteral("Ogrenci %1").arg(r));
        g.setText(r, 2, QString::number(100 + r % 7));
    }
    GridPrintSetup setup;
    // The title names this job, so its printed file is told from any other.
    const QString marker = QStringLiteral("IZGARA %1 %2").arg(::getpid()).arg(++jobs_);
    setup.options.header = marker;
    GridPreviewReport report(g, setup, QStringLiteral("Izgara"));
    const int pages = report.pages().count();
    ASSERT_GE(pages, 2);

    forms::WidgetPrompter widgets;
    sys::ScopedPrompter use(sys::setPrompter, widgets);
    AcceptPrintDialog user;
    printFromPreview(report, report.printTool());
    ASSERT_TRUE(user.accepted);

    QString text;
    const QString path = waitForPrintedPdf(out_, [&](const QString& f) {
        text = testsupport::runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), f, QStringLiteral("-")});
        return text.contains(marker);
    });
    ASSERT_FALSE(path.isEmpty()) << "nothing printed in " << out_.toStdString();
    printed_ << path;
    const Printed p = readPdf(path);
    EXPECT_EQ(p.pages, pages);
    EXPECT_TRUE(p.size.contains(QStringLiteral("(A4)"))) << p.size.toStdString();
    EXPECT_TRUE(p.text.contains(QStringLiteral("Ogrenci 90"))) << p.text.toStdString();
    EXPECT_EQ(p.text.count(marker), pages);  // the title on every page
}

// Without any printer the print tool says so, on every print, and then
// offers the print dialog (printing into a file needs no printer).
TEST(NoPrinter, PrintToolSaysThereIsNoPrinter)
{
    testsupport::ScratchDir root;
    sys::DataRoot::setPath(root.path());
    frameHooks() = FrameHooks{};
    installReportUi();
    frameHooks().printerAvailable = [] { return false; };
    sys::ScriptedPrompter prompter;
    sys::ScopedPrompter use(sys::setPrompter, prompter);
    Liste r(QStringLiteral("yazicisiz"));
    PreviewWindow w(r);
    w.startRun();
    QElapsedTimer t;
    t.start();
    while (r.state() != RunState::Done && t.elapsed() < 20000) QTest::qWait(5);
    ASSERT_EQ(r.state(), RunState::Done);
    EXPECT_EQ(prompter.count(), 0) << "the preview says nothing";
    w.toolAction(2)->trigger();
    ASSERT_EQ(prompter.count(), 2);
    EXPECT_EQ(prompter.records().at(0).text, kNoPrinterText);
    EXPECT_EQ(prompter.records().at(0).icon, sys::vbInformation);
    EXPECT_EQ(prompter.records().at(1).kind, sys::ScriptedPrompter::Kind::Print);
    prompter.clear();
    w.toolAction(2)->trigger();
    ASSERT_EQ(prompter.count(), 2) << "the second print is told too";
    EXPECT_EQ(prompter.records().at(0).text, kNoPrinterText);
    EXPECT_EQ(prompter.last().kind, sys::ScriptedPrompter::Kind::Print);
    frameHooks() = FrameHooks{};
}
