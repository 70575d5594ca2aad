#include "platform/grid/VbColor.h"
#include "platform/report/Exporters.h"
#include "platform/report/PageCheck.h"
#include "platform/report/ui/GridPrinting.h"
#include "platform/report/ui/PreviewWidget.h"
#include "platform/report/ui/PreviewWindow.h"
#include "platform/sys/ScriptedPrompter.h"

#include "tests/support/TestSupport.h"

#include <QAction>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

using namespace rpt;

namespace {

// A list of 120 students, the shape the free list designer prints.
struct IzgaraListesi {
    grid::Grid g;
    GridPrintSetup setup;
    IzgaraListesi()
    {
        g.setMaxCols(3);
        g.setMaxRows(120);
        g.setHeaderText(1, QStringLiteral("Adı"));
        g.setHeaderText(2, QStringLiteral("Soyadı"));
        g.setHeaderText(3, QStringLiteral("Oda"));
        g.setColWidth(-1, 20);
        g.setShadowColor(grid::vbRgb(0, 200, 0));
        for (int r = 1; r <= 120; ++r) {
            g.setText(r, 1, QStringLiteral("Öğrenci %1").arg(r));
            g.setText(r, 2, QStringLiteral("IŞIK"));
            g.setText(r, 3, QString::number(100 + r % 7));
        }
        setup.options.marginLeft = setup.options.marginRight = grid::marginMmToTwips(QStringLiteral("10"));
        setup.options.marginTop = setup.options.marginBottom = grid::marginMmToTwips(QStringLiteral("10"));
        setup.options.header = QStringLiteral("ÇOK AMAÇLI LİSTE");
        setup.options.footer = QStringLiteral("Konaklık Müdürlüğü");
        setup.options.pageNumbers = true;
        setup.options.shadows = false;
    }
};

QStringList pageTexts(const page::Page& p)
{
    QStringList out;
    for (const auto& item : p.items)
        if (auto t = std::get_if<page::Text>(&item)) out << t->lines.join(QLatin1Char(' '));
    return out;
}

bool hasFill(const page::Page& p, const QColor& c)
{
    for (const auto& item : p.items)
        if (auto r = std::get_if<page::Rect>(&item); r && r->fill == c) return true;
    return false;
}

}  // namespace

TEST(GridPrinting, PagesCarryTitlesAndPageNumbers)
{
    IzgaraListesi l;
    const Document doc = gridDocument(l.g, l.setup);
    const int n = grid::pageCount(l.g, l.setup.units, l.setup.pageTw(), l.setup.options);
    ASSERT_GE(n, 2);
    ASSERT_EQ(doc.count(), n);
    QStringList rows;
    for (int i = 0; i < n; ++i) {
        const QStringList texts = pageTexts(doc.page(i));
        EXPECT_TRUE(texts.contains(QStringLiteral("ÇOK AMAÇLI LİSTE"))) << i;
        EXPECT_TRUE(texts.contains(QStringLiteral("Konaklık Müdürlüğü"))) << i;
        EXPECT_TRUE(texts.contains(QStringLiteral("Sayfa %1 / %2").arg(i + 1).arg(n))) << i;
        EXPECT_TRUE(texts.contains(QStringLiteral("Adı"))) << i;  // column headings on every page
        EXPECT_FALSE(hasFill(doc.page(i), QColor(0, 200, 0))) << i;  // shadows off
        for (const QString& t : texts)
            if (t.startsWith(QStringLiteral("Öğrenci "))) rows << t;
        EXPECT_EQ(doc.page(i).sizeTw, QSizeF(11906, 16838));
    }
    ASSERT_EQ(rows.size(), 120);  // every row once, in order, down the pages
    EXPECT_EQ(rows.first(), QStringLiteral("Öğrenci 1"));
    EXPECT_EQ(rows.last(), QStringLiteral("Öğrenci 120"));
    // A list of three pages and more reads as a printed page should on
    // every page.
    EXPECT_GE(n, 3);
    for (const PageFault& f : pageFaults(doc))
        ADD_FAILURE() << f.page << ' ' << qPrintable(f.control) << ' ' << qPrintable(f.detail);

    // Titles take room from the grid: without them the same rows need fewer
    // or as many pages; the number at the bottom keeps the top title alone.
    GridPrintSetup plain = l.setup;
    plain.options.header.clear();
    plain.options.footer.clear();
    plain.options.pageNumbers = false;
    plain.options.shadows = true;
    const Document bare = gridDocument(l.g, plain);
    EXPECT_LE(bare.count(), n);
    EXPECT_TRUE(hasFill(bare.page(0), QColor(0, 200, 0)));
    EXPECT_FALSE(pageTexts(bare.page(0)).contains(QStringLiteral("Sayfa 1 / %1").arg(bare.count())));
    GridPrintSetup bottom = l.setup;
    bottom.options.pageNumberAtTop = false;
    const Document atBottom = gridDocument(l.g, bottom);
    const page::Page& p0 = atBottom.page(0);
    double titleY = -1, numberY = -1;
    for (const auto& item : p0.items)
        if (auto t = std::get_if<page::Text>(&item)) {
            if (t->lines.join(QString()) == QStringLiteral("ÇOK AMAÇLI LİSTE")) titleY = t->box.top();
            if (t->lines.join(QString()).startsWith(QStringLiteral("Sayfa 1 /"))) numberY = t->box.top();
        }
    EXPECT_GT(titleY, 0);
    EXPECT_GT(numberY, 16838 / 2);  // at the foot of the page
}

TEST(GridPrinting, MarginsTypedBelowFiveMillimetresKeepOffThePaperEdge)
{
    // The user may type 0 mm into every margin box of the list's print
    // settings: no title, row or page number may then reach the strip the
    // printer cannot print, and every row still prints once.
    IzgaraListesi l;
    for (double* m : {&l.setup.options.marginLeft, &l.setup.options.marginTop, &l.setup.options.marginRight,
                      &l.setup.options.marginBottom})
        *m = grid::marginMmToTwips(QStringLiteral("0"));
    l.setup.options.pageNumberAtTop = false;
    const Document doc = gridDocument(l.g, l.setup);
    ASSERT_GE(doc.count(), 2);
    for (const PageFault& f : pageFaults(doc))
        ADD_FAILURE() << f.page << ' ' << qPrintable(f.control) << ' ' << qPrintable(f.detail);
    int rows = 0;
    for (int i = 0; i < doc.count(); ++i)
        for (const QString& t : pageTexts(doc.page(i))) rows += t.startsWith(QStringLiteral("Öğrenci "));
    EXPECT_EQ(rows, 120);
}

TEST(GridPrinting, AHeadingLongerThanThePageWrapsBesideThePageNumber)
{
    // A user's heading and foot line longer than the page's width: they
    // break between words into lines of their own, between the margins and
    // clear of the page number, and the grid starts below them.
    const QString uzun = QStringLiteral("ŞEHİT ÖĞRETMEN PANSİYONU 2026-2027 EĞİTİM ÖĞRETİM YILI BİRİNCİ DÖNEM "
                                        "ÖĞRENCİ LİSTESİ ODA VE YATAK NUMARALARI İLE VELİ TELEFONLARI");
    for (const bool ustte : {true, false}) {
        IzgaraListesi l;
        l.setup.options.header = uzun;
        l.setup.options.footer = uzun;
        l.setup.options.pageNumberAtTop = ustte;
        const Document doc = gridDocument(l.g, l.setup);
        ASSERT_GE(doc.count(), 2);
        // KONAKLIK_LAYOUT_PDF=<folder> keeps the pages to be looked at.
        if (const QString pdf = qEnvironmentVariable("KONAKLIK_LAYOUT_PDF"); !pdf.isEmpty())
            writePdf(doc, pdf + (ustte ? QStringLiteral("/UzunBaslik_ustte.pdf") : QStringLiteral("/UzunBaslik_altta.pdf")));
        for (const PageFault& f : pageFaults(doc))
            ADD_FAILURE() << ustte << ' ' << f.page << ' ' << qPrintable(f.control) << ' ' << qPrintable(f.detail);
        int rows = 0;
        for (int i = 0; i < doc.count(); ++i)
            for (const QString& t : pageTexts(doc.page(i))) rows += t.startsWith(QStringLiteral("Öğrenci "));
        EXPECT_EQ(rows, 120) << ustte;
    }
}

TEST(GridPrinting, AColumnWiderThanThePaperEndsAtTheRightMargin)
{
    // A long text field of a free list (255 characters: a column 107
    // characters wide) beside the row numbers: wider than A4 between 10 mm
    // margins. It prints on its own pages, cut at the right margin.
    grid::Grid g;
    g.setMaxCols(2);
    g.setMaxRows(3);
    g.setColWidth(1, 10);
    g.setColWidth(2, 107);
    for (int r = 1; r <= 3; ++r) {
        g.setText(r, 1, QString::number(r));
        g.setText(r, 2, QStringLiteral("Futbol, satranç, halk oyunları"));
    }
    GridPrintSetup setup;
    setup.options.marginLeft = setup.options.marginRight = grid::marginMmToTwips(QStringLiteral("10"));
    setup.options.marginTop = setup.options.marginBottom = grid::marginMmToTwips(QStringLiteral("10"));
    const Document doc = gridDocument(g, setup);
    ASSERT_EQ(doc.count(), 2);
    for (const PageFault& f : pageFaults(doc))
        if (f.kind == PageFaultKind::NearEdge) ADD_FAILURE() << f.page << ' ' << qPrintable(f.detail);
    EXPECT_LE(drawnExtent(doc.page(1)).right(), 11906 - setup.options.marginRight + 15);
    EXPECT_TRUE(pageTexts(doc.page(1)).contains(QStringLiteral("Futbol, satranç, halk oyunları")));
}

TEST(GridPrinting, PrintDialogRangeCopiesAndQuietCancel)
{
    testsupport::ScratchDir dir;
    sys::ScriptedPrompter prompter;
    sys::ScopedPrompter use{sys::setPrompter, prompter};
    IzgaraListesi l;
    const int n = gridDocument(l.g, l.setup).count();

    prompter.answerPrint({});  // Cancel
    EXPECT_FALSE(printGrid(l.g, l.setup));
    ASSERT_EQ(prompter.count(), 1);  // no message after Cancel
    EXPECT_EQ(prompter.last().kind, sys::ScriptedPrompter::Kind::Print);
    EXPECT_EQ(prompter.last().printJob.title, QStringLiteral("Yazıcı Ayarları"));
    EXPECT_EQ(prompter.last().printJob.maxPage, n);
    EXPECT_EQ(prompter.last().printJob.toPage, n);
    EXPECT_EQ(prompter.last().printJob.copies, 1);

    sys::PrintChoice c;
    c.accepted = true;
    c.outputFile = dir.file(QStringLiteral("liste.pdf"));
    c.fromPage = 2;
    c.toPage = 2;
    c.copies = 3;
    prompter.answerPrint(c);
    ASSERT_TRUE(printGrid(l.g, l.setup));
    EXPECT_EQ(l.setup.copies, 3);  // kept for the next dialog
    const QString info = testsupport::runTool(QStringLiteral("pdfinfo"), {c.outputFile});
    if (info.isEmpty()) GTEST_SKIP() << "pdfinfo missing";
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\b")))) << info.toStdString();
    const QString text = testsupport::runTool(QStringLiteral("pdftotext"), {c.outputFile, QStringLiteral("-")});
    EXPECT_EQ(text.count(QStringLiteral("Sayfa 2 / %1").arg(n)), 3) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("ÇOK AMAÇLI LİSTE")), 3);
    EXPECT_FALSE(text.contains(QStringLiteral("Sayfa 1 /")));

    prompter.answerPrint(c);
    printGrid(l.g, l.setup);
    EXPECT_EQ(prompter.last().printJob.copies, 3);
}

TEST(GridPrinting, PreviewShowsTheGridPagesAndFollowsThePrinterSetUp)
{
    sys::ScriptedPrompter prompter;
    sys::ScopedPrompter use{sys::setPrompter, prompter};
    IzgaraListesi l;
    GridPreviewReport report(l.g, l.setup, QStringLiteral("Serbest IzgaraListesi Önizleme"));
    PreviewWindow w(report);
    w.startRun();
    w.show();
    const int portrait = report.pages().count();
    EXPECT_EQ(w.view()->pageCount(), portrait);
    EXPECT_FALSE(w.toolAction(2)->isVisible());  // the engine's print gives way to the grid's
    EXPECT_EQ(w.toolAction(report.printTool())->text(), QStringLiteral("&Yazdır"));
    if (!qEnvironmentVariableIsEmpty("KONAKLIK_PREVIEW_PNG")) {
        w.resize(1000, 760);
        w.view()->setFit(PreviewWidget::Fit::Page);
        QTest::qWait(50);
        w.grab().save(qEnvironmentVariable("KONAKLIK_PREVIEW_PNG"));
    }

    prompter.answerPrint({});  // Cancel: nothing changes
    w.toolAction(report.setupTool())->trigger();
    EXPECT_EQ(prompter.last().printJob.title, QStringLiteral("Yazıcı Ayarları"));
    EXPECT_TRUE(prompter.last().printJob.setupOnly);
    EXPECT_EQ(w.view()->pageCount(), portrait);

    sys::PrintChoice landscape;
    landscape.accepted = true;
    landscape.paperMm = QSizeF(210, 297);
    landscape.landscape = true;
    prompter.answerPrint(landscape);
    w.toolAction(report.setupTool())->trigger();
    QTest::qWait(20);
    EXPECT_TRUE(l.setup.landscape);
    EXPECT_GT(w.view()->pageCount(), portrait);  // fewer rows fit a landscape page
    EXPECT_GT(report.pages().page(0).sizeTw.width(), report.pages().page(0).sizeTw.height());
    EXPECT_EQ(prompter.count(), 2);
}

TEST(GridPrinting, AHeadingNarrowerThanItsWordsIsSetSmallerNeverCut)
{
    // Column widths in characters, as the free list designer gives them.
    struct Durum {
        const char* ad;
        double genislik;
        QString baslik;
    };
    const Durum durumlar[] = {
        {"fits on one line", 30, QStringLiteral("Konaklık Numarası")},
        {"breaks between its words", 12, QStringLiteral("Konaklık Numarası")},
        {"a word wider than the column", 5, QStringLiteral("Konaklık Numarası")},
    };
    for (const Durum& d : durumlar) {
        IzgaraListesi l;
        l.g.setMaxRows(3);
        l.g.setHeaderText(3, d.baslik);
        l.g.setColWidth(3, d.genislik);
        const Document doc = gridDocument(l.g, l.setup);
        ASSERT_EQ(doc.count(), 1) << d.ad;
        // Every word of the heading prints whole.
        const QString metin = pageTexts(doc.page(0)).join(QLatin1Char(' '));
        for (const QString& kelime : d.baslik.split(QLatin1Char(' ')))
            EXPECT_TRUE(metin.split(QLatin1Char(' ')).contains(kelime)) << d.ad << ": " << qPrintable(metin);
        for (const PageFault& f : pageFaults(doc))
            ADD_FAILURE() << d.ad << ": " << qPrintable(f.control + ' ' + pageFaultKindName(f.kind) + ": " + f.detail);
    }
}
