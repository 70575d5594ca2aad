/*
 * Runs small reports through the preview window, the printing functions and the margin form, and
 * checks the tools, keys, pages, files and messages that result. Liste stands in for a real layout
 * by counting up row numbers, and Env points the data root, the frame hooks and the prompter at
 * test values. As these are shared by the whole process, a test creates its Env before its report
 * and window. A report is either finished at once with run() or started by the window, and then
 * the test must keep the event loop turning with waitFor until the state is Done.
 */
#include "platform/ini/IniFile.h"
#include "platform/report/ReportFrame.h"
#include "platform/report/ReportMargins.h"
#include "platform/report/ui/FrmBosluklar.h"
#include "platform/report/ui/PreviewWidget.h"
#include "platform/report/ui/PreviewWindow.h"
#include "platform/report/ui/ReportPrinter.h"
#include "platform/report/ui/ReportUi.h"
#include "platform/sys/DataRoot.h"
#include "platform/sys/ScriptedPrompter.h"

#include "tests/support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace rpt;

namespace {

// A long list laid out like every layout of the program.
class Liste : public Report {
public:
    // The heights decide the page counts used below. A4 is 16838 high; less two 25 mm margins
    // (about 2835) and the 500 of the header, about 13503 remain, which holds 47 rows of 285.
    explicit Liste(int rows) : Report(QStringLiteral("AR_Liste")), rows_(rows)
    {
        pageHeader().height = 500;
        pageHeader().label(QStringLiteral("Baslik"), {0, 0, 6000, 300}).text = QStringLiteral("LİSTE");
        detail().height = 285;
        detail().field(QStringLiteral("No"), {0, 0, 1000, 285}).dataField = QStringLiteral("No");
    }
    int keys = 0;
    // Windows virtual key code of the last key passed to the layout, 0 before any: 27 is Escape,
    // 34 Page Down, 116 F5.
    int lastKey = 0;

protected:
    // Starts the numbering over, so that a repeated run delivers its rows again instead of finding
    // the list already at its end.
    void dataInitialize() override { i_ = 0; }
    void reportStart() override
    {
        pageSettings().paperSize = PaperA4;
        RaporAraclariniAyarla(*this);
        RaporBosluklariniUygula(*this);
    }
    // eof is written only when a row is delivered, so the caller has to hand it in as true. With
    // rows_ = 3, calls one to three store 1, 2 and 3 and clear it; the fourth leaves it set, which
    // ends the data.
    void fetchData(bool& eof) override
    {
        if (i_ >= rows_) return;
        fields().setValue(QStringLiteral("No"), ++i_);
        eof = false;
    }
    void toolbarClick(Tool& t) override { RaporAracTiklandi(*this, t, QStringLiteral("Liste")); }
    void keyDown(int vk, int) override
    {
        ++keys;
        lastKey = vk;
    }
    // Tool 21 stops the report while it runs and closes the preview afterwards; this gives it the
    // closing text once the data is through. A run that is stopped early shows a different
    // tooltip.
    void reportEnd() override
    {
        toolbar()[21].caption = QStringLiteral("&Kapat");
        toolbar()[21].tooltip = QStringLiteral("Çıkış");
    }
    int rows_, i_ = 0;
};

// The order of the members matters: the prompter must exist before `use` installs it, and, as
// members are destroyed in reverse, `use` ends before the prompter it refers to.
struct Env {
    testsupport::ScratchDir root;
    sys::ScriptedPrompter prompter;
    sys::ScopedPrompter use{sys::setPrompter, prompter};
    Env()
    {
        sys::DataRoot::setPath(root.path());
        // Drops hooks an earlier test may have left, then reports a printer as present, so that
        // the result does not depend on the machine and no missing-printer notice disturbs the
        // message counts.
        frameHooks() = FrameHooks{};
        frameHooks().printerAvailable = [] { return true; };
    }
    ~Env() { frameHooks() = FrameHooks{}; }
};

// Waits by running the event loop, since a report started by a preview advances only there; a
// plain sleep would hold it up until the time limit. The condition is asked once more at the end,
// so one that came true during the last wait still counts.
bool waitFor(const std::function<bool()>& cond, int ms = 20000)
{
    QElapsedTimer t;
    t.start();
    while (!cond() && t.elapsed() < ms) QTest::qWait(5);
    return cond();
}

}  // namespace

TEST(Preview, RunsInSlicesAndShowsThePreparedToolbar)
{
    Env env;
    Liste r(3000);
    PreviewWindow w(r);
    w.startRun();
    w.show();
    EXPECT_TRUE(r.isRunning());  // the run continues in the event loop
    ASSERT_TRUE(waitFor([&] { return r.state() == RunState::Done; }));
    // 3000 rows at 47 a page make 64 pages.
    EXPECT_GT(w.view()->pageCount(), 50);
    // Tools are numbered from 0, so 26 is the last of the 27 counted further down.
    ASSERT_NE(w.toolAction(26), nullptr);
    EXPECT_EQ(w.toolAction(21)->text(), QStringLiteral("&Kapat"));
    EXPECT_EQ(w.toolAction(21)->toolTip(), QStringLiteral("Çıkış"));
    EXPECT_EQ(w.toolAction(22)->text(), QStringLiteral("&Word"));
    EXPECT_FALSE(w.toolAction(19)->isVisible());
    EXPECT_EQ(w.toolAction(2)->toolTip(), QStringLiteral("Yazıcı'ya Gönder"));
    EXPECT_EQ(w.view()->fit(), PreviewWidget::Fit::Width);  // zoom −1
    // Saves a picture of the window for a person to look at, only when the variable names a file;
    // no check depends on it.
    if (!qEnvironmentVariableIsEmpty("KONAKLIK_PREVIEW_PNG")) {
        w.resize(1000, 700);
        QTest::qWait(50);
        w.grab().save(qEnvironmentVariable("KONAKLIK_PREVIEW_PNG"));
    }

    // View, copy and find tools.
    w.toolAction(9)->trigger();
    EXPECT_TRUE(w.view()->multiPage());
    w.toolAction(8)->trigger();
    EXPECT_FALSE(w.view()->multiPage());
    w.toolAction(4)->trigger();
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("LİSTE")));
    // The answer has to be queued first, because the find tool asks for its text while trigger()
    // is still running.
    env.prompter.answerInput(QStringLiteral("150"));
    w.toolAction(6)->trigger();
    EXPECT_EQ(w.view()->currentPage(), 3);  // 47 rows a page: row 150 is on page 4
    w.view()->setCurrentPage(0);

    // Page navigation tools.
    w.toolAction(16)->trigger();
    EXPECT_EQ(w.view()->currentPage(), 1);
    w.toolAction(15)->trigger();
    EXPECT_EQ(w.view()->currentPage(), 0);

    // A restart keeps the toolbar (no tool added twice, 21 stays "&Kapat")
    // and the page shown.
    w.view()->setCurrentPage(5);
    r.restart();
    EXPECT_EQ(r.toolbar().count(), 27);
    ASSERT_TRUE(waitFor([&] { return r.state() == RunState::Done; }));
    // The window's bar is checked besides the report's own list, as actions could be doubled there
    // even while the list stays at 27.
    EXPECT_EQ(w.toolBar()->actions().size(), 27);
    EXPECT_EQ(w.view()->currentPage(), 5);
}

TEST(Preview, StopThenCloseAndEscape)
{
    Env env;
    // Long enough that the run is still going after the 50 ms below, so tool 21 is pressed in its
    // stopping role.
    Liste r(20000);
    PreviewWindow w(r);
    w.startRun();
    w.show();
    QTest::qWait(50);
    ASSERT_TRUE(r.isRunning());
    w.toolAction(21)->trigger();  // "&Durdur"
    EXPECT_EQ(r.state(), RunState::Stopped);
    EXPECT_EQ(r.toolbar()[21].caption, QStringLiteral("&Kapat"));
    // Not the "Çıkış" that Liste sets in reportEnd: a stopped run shows a closing text of its own.
    EXPECT_EQ(w.toolAction(21)->toolTip(), QStringLiteral("Önizlemeden çık"));
    const int pages = r.pages().count();
    EXPECT_GT(pages, 0);
    // Gives a slice still waiting in the event loop the chance to add pages; an unchanged count
    // shows that the run has really ended.
    QTest::qWait(20);
    EXPECT_EQ(r.pages().count(), pages);
    EXPECT_TRUE(w.isVisible());
    w.toolAction(21)->trigger();  // now "&Kapat"
    EXPECT_FALSE(w.isVisible());

    // Escape reaches the layout as VK 27 and closes the preview.
    Liste r2(10);
    PreviewWindow w2(r2);
    w2.startRun();
    w2.show();
    QTest::keyClick(&w2, Qt::Key_Escape);
    EXPECT_EQ(r2.lastKey, 27);
    EXPECT_FALSE(w2.isVisible());
    // ... unless the layout keeps its preview open.
    Liste r3(10);
    r3.escapeCloses = false;
    PreviewWindow w3(r3);
    w3.startRun();
    w3.show();
    QTest::keyClick(&w3, Qt::Key_Escape);
    EXPECT_TRUE(w3.isVisible());
}

TEST(Preview, NoPrinterIsToldOnceForEveryPrintAndOnlyWhenPrinting)
{
    Env env;
    // Has to follow Env, whose constructor sets this hook to true.
    frameHooks().printerAvailable = [] { return false; };
    Liste r(5);
    PreviewWindow w(r);
    w.startRun();
    ASSERT_TRUE(waitFor([&] { return r.state() == RunState::Done; }));
    r.restart();
    ASSERT_TRUE(waitFor([&] { return r.state() == RunState::Done; }));
    EXPECT_EQ(env.prompter.count(), 0) << "a preview needs no printer";
    EXPECT_EQ(r.pages().count(), 1);

    // Each print is told once, as information, before its dialog; the
    // dialog still opens (a file can be chosen); paper chosen anyway prints
    // nothing and is not told a second time in the same print.
    sys::PrintChoice paper;
    paper.accepted = true;
    env.prompter.answerPrint(paper);
    EXPECT_FALSE(printReport(r));
    env.prompter.answerPrint(paper);
    EXPECT_FALSE(printReport(r));
    // Joined into one string, the letters check number and order together. A notice repeated after
    // the dialog would give NPNNPN instead of NPNP.
    QStringList kinds;  // N: the notice, P: the print dialog
    for (const auto& rec : env.prompter.records()) {
        if (rec.text == kNoPrinterText) {
            kinds << QStringLiteral("N");
            EXPECT_EQ(rec.icon, sys::vbInformation);
            EXPECT_EQ(rec.buttons, sys::vbOKOnly);
        } else if (rec.kind == sys::ScriptedPrompter::Kind::Print) {
            kinds << QStringLiteral("P");
        }
    }
    EXPECT_EQ(kinds.join(QString()), QStringLiteral("NPNP"));

    // A print from another preview is told as well.
    Liste r2(3);
    PreviewWindow w2(r2);
    w2.startRun();
    ASSERT_TRUE(waitFor([&] { return r2.state() == RunState::Done; }));
    env.prompter.answerPrint(paper);
    EXPECT_FALSE(printReport(r2));
    int notices = 0;
    for (const auto& rec : env.prompter.records()) notices += rec.text == kNoPrinterText;
    // The records were not cleared in between: two notices come from the prints of r, the third
    // from r2.
    EXPECT_EQ(notices, 3);
}

TEST(Preview, PrintingDrawsEachPageOnItsSize)
{
    Env env;
    Liste a4(3);
    a4.run();
    Liste a5(3);
    a5.pageSettings().paperSize = PaperA5;
    Document doc;
    doc.append(a4.pages().pagePtr(0));
    // A copy, so that giving it A5 measures leaves the A4 page, which the document shares with a4,
    // as it is. 8391 × 11906 twips are 148 × 210 mm.
    auto p5 = std::make_shared<page::Page>(a4.pages().page(0));
    p5->sizeTw = QSizeF(8391, 11906);
    p5->paperSize = PaperA5;
    doc.append(p5);

    testsupport::ScratchDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.file("baski.pdf"));
    PrinterSettings ps;
    ASSERT_TRUE(printDocument(doc, ps, printer));
    // These are the two print qualities the preview's tool 25 switches between: -2 for "NORMAL",
    // -4 for "KOYU".
    EXPECT_EQ(resolutionForQuality(-2), 300);
    EXPECT_EQ(resolutionForQuality(-4), 600);

    // The printer paper set by the layout serves every page (210 × 282 mm).
    QPrinter printer2(QPrinter::HighResolution);
    printer2.setOutputFormat(QPrinter::PdfFormat);
    printer2.setOutputFileName(dir.file("baski2.pdf"));
    PrinterSettings custom;
    custom.setPaperWidth(11907);
    custom.setPaperHeight(15989.4);
    // Prints page 2 alone, which is the A5 page, so a result in the custom size shows that the
    // layout's paper overrides the page's own. 11907 / 20 = 595.35 and 15989.4 / 20 = 799.47
    // points, which pdfinfo rounds to 595 x 799.
    ASSERT_TRUE(printDocument(doc, custom, printer2, 2, 2));

    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (pdfinfo.isEmpty()) GTEST_SKIP() << "pdfinfo missing";
    // With a page range pdfinfo lists the size of each page in it; without one it would name only
    // the first, and the A5 page would not show.
    auto info = [&](const QString& f) {
        QProcess p;
        p.start(pdfinfo, {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("2"), f});
        p.waitForFinished();
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    const QString i1 = info(dir.file("baski.pdf"));
    EXPECT_TRUE(i1.contains(QStringLiteral("(A4)"))) << i1.toStdString();
    EXPECT_TRUE(i1.contains(QStringLiteral("(A5)"))) << i1.toStdString();
    const QString i2 = info(dir.file("baski2.pdf"));
    EXPECT_TRUE(i2.contains(QStringLiteral("Pages:           1"))) << i2.toStdString();
    EXPECT_TRUE(i2.contains(QStringLiteral("595 x 799 pts"))) << i2.toStdString();
}

// A report printed into a file is the owner's alone, as the exports are,
// whatever the umask; a file printed over gets the same.
TEST(Preview, PrintedIntoAFileIsOwnerOnly)
{
    Env env;
    Liste r(3);
    r.run();
    testsupport::ScratchDir dir;
    const QString yeni = dir.file("yeni.pdf"), eski = dir.file("eski.pdf");
    testsupport::writeBytes(eski, "eski");
    // Qt keeps permissions as hex digits for owner, user, group and others. 0x6644 lets group and
    // others read; the 0x6600 expected below leaves them nothing.
    QFile::setPermissions(eski, QFile::Permissions(0x6644));
    // With no bits masked, a new file gets whatever mode its creator asks for, so the tight
    // permissions can only come from the printing code. The mask belongs to the whole process and
    // is put back after the loop, which uses EXPECT rather than ASSERT so that this point is
    // reached even after a failure.
    const mode_t old = ::umask(0);
    for (const QString& f : {yeni, eski}) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(f);
        EXPECT_TRUE(printDocument(r.pages(), PrinterSettings{}, printer));
        EXPECT_TRUE(testsupport::readBytes(f).startsWith("%PDF")) << f.toStdString();
        EXPECT_EQ(int(QFile::permissions(f) & 0x7777), 0x6600) << f.toStdString();
    }
    ::umask(old);
}

TEST(Preview, MarginFormButtons)
{
    Env env;
    Liste r(3);
    r.run();  // stores the own margins (25 mm)
    int restarts = 0;
    QObject::connect(&r, &Report::restarted, [&] { ++restarts; });
    FrmBosluklar form(r);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Sayfa Boşluk Ayarları"));
    EXPECT_EQ(form.txt(0)->text(), QStringLiteral("25"));
    form.txt(0)->setText(QStringLiteral("9.6"));
    // The boxes are not in the order of Margins: txt(2) fills its second value, while txt(0) fills
    // the first, sol. 9.6 rounds to 10 and 10,5 to 11.
    form.txt(2)->setText(QStringLiteral("10,5"));
    form.cmdGoster()->click();
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(RaporBosluklari(), (Margins{10, 11, 25, 25}));  // "10,5": decimal comma, half up
    EXPECT_EQ(r.pageSettings().leftMargin, MmTwip(10));
    form.cmdCikis()->click();  // back to the margins of opening
    EXPECT_EQ(restarts, 2);
    EXPECT_EQ(RaporBosluklari(), (Margins{25, 25, 25, 25}));
    // Letters cannot be typed.
    FrmBosluklar form2(r);
    form2.txt(1)->clear();
    // Sent as single keys, since setText would put the text in without any typing to filter.
    QTest::keyClicks(form2.txt(1), QStringLiteral("1a2"));
    EXPECT_EQ(form2.txt(1)->text(), QStringLiteral("12"));
}

// "&Göster" writes the file at once: a form closed by its close box or by
// Escape asks about margins that are shown or typed but not saved.
TEST(Preview, MarginFormClosedByItsFrameAsksAboutUnsavedMargins)
{
    Env env;
    Liste r(3);
    r.run();  // stores the own margins (25 mm)
    // Reads the file itself, because RaporBosluklari() alone would not show whether a value was
    // written.
    auto stored = [&] { return ini::readValue(marginsFile(), r.name(), u"sol"); };
    ASSERT_EQ(stored(), QStringLiteral("25"));
    struct Case {
        const char* name;
        bool show;       // "&Göster" pressed after typing
        bool escape;     // Escape, else the close box
        int answer;      // 0: no question expected
        bool staysOpen;
        const char* file;
        int margin;      // RaporBosluklari().sol afterwards
    };
    // The cases build on each other through the margins file. The first goes back to 25; the
    // second stays open at 12 and is returned to 25 by the exit button at the loop's end; the
    // third saves 12, which the fourth finds and leaves alone. Another order would need other
    // expected values.
    const Case cases[] = {
        {"shown, No", true, false, sys::vbNo, false, "25", 25},
        {"shown, Cancel", true, true, sys::vbCancel, true, "12", 12},
        {"typed only, Yes", false, true, sys::vbYes, false, "12", 12},
        {"nothing changed", false, false, 0, false, "12", 12},
    };
    QString typed = QStringLiteral("12");
    for (const Case& c : cases) {
        env.prompter.clear();
        FrmBosluklar form(r);
        form.show();
        if (c.answer != 0) {
            form.txt(0)->setText(typed);
            if (c.show) form.cmdGoster()->click();
            // Queued before the form is closed, because the question is asked and answered inside
            // the closing call.
            env.prompter.answerMessage(c.answer);
        }
        if (c.escape) QTest::keyClick(form.txt(1), Qt::Key_Escape);
        else form.close();
        EXPECT_EQ(env.prompter.count(), c.answer != 0 ? 1 : 0) << c.name;
        // last() needs a record; if the question never came, the count above has already reported
        // it.
        if (c.answer != 0 && env.prompter.count() > 0) {
            EXPECT_EQ(env.prompter.last().text, QStringLiteral("Değişiklikler kaydedilsin mi?")) << c.name;
        }
        EXPECT_EQ(form.isVisible(), c.staysOpen) << c.name;
        EXPECT_EQ(stored(), QString::fromUtf8(c.file)) << c.name;
        EXPECT_EQ(RaporBosluklari().sol, c.margin) << c.name;
        if (c.staysOpen) {
            form.cmdCikis()->click();  // "Çı&kış" still undoes what was only shown
            EXPECT_EQ(stored(), QStringLiteral("25")) << c.name;
        }
    }
}

TEST(Preview, SavedDocumentViewer)
{
    Env env;
    Liste r(100);
    r.run();
    testsupport::ScratchDir dir;
    ASSERT_TRUE(r.pages().save(dir.file("USEMAP.RDF")));
    EXPECT_FALSE(showDocument(dir.file("yok.RDF")));
    // A plain Report without a data source: its pages come from the file, so they are there right
    // after startRun and no waiting is needed. Its toolbar has 21 tools, not 27, as the six more
    // seen with Liste come from its own preparation.
    Report viewer(QStringLiteral("USEMAP.RDF"));
    ASSERT_TRUE(Document::load(dir.file("USEMAP.RDF"), viewer.pages()));
    PreviewWindow w(viewer);
    w.startRun();
    EXPECT_EQ(w.view()->pageCount(), r.pages().count());
    EXPECT_EQ(viewer.toolbar().count(), 21);
}

TEST(Preview, KeysReachTheLayoutBeforeTheView)
{
    Env env;
    Liste r(200);
    PreviewWindow w(r);
    w.startRun();
    w.show();
    ASSERT_TRUE(waitFor([&] { return r.state() == RunState::Done; }));
    // The view reacts to Page Down itself. With the focus on it, the checks below show that the
    // layout hears the key and the view still turns the page.
    w.view()->setFocus();
    QTest::keyClick(w.view(), Qt::Key_PageDown);
    EXPECT_EQ(r.lastKey, 34);
    EXPECT_EQ(w.view()->currentPage(), 1);
    QTest::keyClick(w.view(), Qt::Key_F5);
    EXPECT_EQ(r.lastKey, 116);
    QTest::keyClick(w.view(), Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

TEST(Preview, EscapeClosesWhereverTheFocusIs)
{
    Env env;
    // Focus in the page box, the zoom box or the view: Escape reaches the
    // layout as 27 first, then closes the preview.
    for (int where = 0; where < 3; ++where) {
        Liste r(10);
        PreviewWindow w(r);
        w.startRun();
        w.show();
        ASSERT_TRUE(waitFor([&] { return r.state() == RunState::Done; }));
        // The casts give all three branches one type, which the conditional operator needs.
        QWidget* target = where == 0   ? static_cast<QWidget*>(w.findChild<QLineEdit*>())
                          : where == 1 ? static_cast<QWidget*>(w.findChild<QComboBox*>())
                                       : static_cast<QWidget*>(w.view());
        ASSERT_TRUE(target) << where;
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Escape);
        EXPECT_EQ(r.lastKey, 27) << where;
        EXPECT_FALSE(w.isVisible()) << where;
    }
}

TEST(Preview, OneLayoutShownTwiceStartsAtNormalQualityAndTerminatesEachTime)
{
    Env env;
    class Counted : public Liste {
    public:
        using Liste::Liste;
        int terminates = 0;

    protected:
        void terminate() override { ++terminates; }
    };
    auto r = make<Counted>(30);
    QStringList seen;
    auto showOnce = [&](bool pressDark) {
        // showReport does not return until the preview is closed, so the steps of the user are
        // queued beforehand and run inside its event loop. The window is found there as the active
        // modal widget, and closing it lets showReport return.
        QTimer::singleShot(0, [&, pressDark] {
            auto* w = qobject_cast<PreviewWindow*>(QApplication::activeModalWidget());
            ASSERT_TRUE(w);
            waitFor([&] { return r->state() == RunState::Done; });
            seen << r->toolbar()[25].caption + QLatin1Char(' ') + QString::number(r->printer().printQuality) +
                        QLatin1Char(' ') + QString::number(w->view()->pageCount());
            if (pressDark) w->toolAction(25)->trigger();  // "NORMAL" → "KOYU"
            w->close();
        });
        showReport(*r);
    };
    showOnce(true);
    // The dark setting outlasts the closed window; that the second showing nevertheless records -2
    // proves that each showing resets it.
    EXPECT_EQ(r->printer().printQuality, -4);
    EXPECT_EQ(r->terminates, 1);
    showOnce(false);
    EXPECT_EQ(r->terminates, 2);
    EXPECT_EQ(seen, (QStringList{"NORMAL -2 1", "NORMAL -2 1"}));
    EXPECT_EQ(r->toolbar().count(), 27);
    r.reset();
    EXPECT_EQ(r, nullptr);
    EXPECT_EQ(env.prompter.unanswered(), 0);
}

TEST(Preview, WindowFitsTheScreenAndEveryToolStaysReachable)
{
    // The free area of a 1024 × 768 screen with a panel, and of a large one.
    const QRect small(0, 0, 1024, 740), large(0, 0, 1920, 1200);
    for (const QRect& avail : {small, large}) {
        const QRect g = previewGeometry(avail);
        // The geometry leaves out the window's frame, so 4 pixels at the sides and the bottom and
        // 32 at the top must stay free around it. The same allowance gives the 1024 − 8 by 768 −
        // 36 used further down.
        EXPECT_TRUE(avail.contains(g.adjusted(-4, -32, 4, 4))) << avail.width();
        EXPECT_LE(g.height(), 1000);
    }
    EXPECT_EQ(previewGeometry(large).size(), QSize(900, 1000));

    Env env;
    Liste r(10);
    PreviewWindow w(r);
    w.startRun();
    w.resize(1024 - 8, 768 - 36);
    w.show();
    ASSERT_TRUE(waitFor([&] { return r.state() == RunState::Done; }));
    QTest::qWait(20);
    if (!qEnvironmentVariableIsEmpty("KONAKLIK_PREVIEW_PNG"))
        w.grab().save(qEnvironmentVariable("KONAKLIK_PREVIEW_PNG"));
    // Every visible tool lies inside the window.
    for (int i = 0; i < r.toolbar().count(); ++i) {
        QAction* a = w.toolAction(i);
        // Hidden tools such as 19 and separators have no button to reach and are passed over.
        if (!a || !a->isVisible() || a->isSeparator()) continue;
        QWidget* b = w.toolBar()->widgetForAction(a);
        ASSERT_TRUE(b) << i;
        EXPECT_TRUE(b->isVisible()) << "tool " << i << " hidden";
        // A button's position is relative to its parent, so it is converted to the window's
        // coordinates before the comparison.
        const QRect inWindow(b->mapTo(&w, QPoint(0, 0)), b->size());
        EXPECT_TRUE(w.rect().contains(inWindow)) << "tool " << i;
    }
    // Narrower still, the tools that no longer fit move to the overflow menu.
    w.resize(640, 480);
    QTest::qWait(20);
    // Qt gives the overflow button of a QToolBar this object name; the toolbar creates it itself,
    // so it is not among the report's tools.
    auto* more = w.toolBar()->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    ASSERT_TRUE(more);
    EXPECT_TRUE(more->isVisible());
}
