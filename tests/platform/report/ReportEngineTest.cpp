#include "platform/report/PageCheck.h"
#include "platform/report/PagePainter.h"
#include "platform/report/Report.h"
#include "platform/report/TextMeasurer.h"

#include "Golden.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <map>

using namespace rpt;

namespace {

// A layout that logs every event, fed from a list of (group key, value) rows.
class TraceReport : public Report {
public:
    struct Row {
        QString key;
        int value;
    };
    explicit TraceReport(std::vector<Row> rows) : Report(QStringLiteral("TraceReport")), rows_(std::move(rows))
    {
        pageSettings().paperSize = PaperA4;
        pageHeader().height = 500;
        pageHeader().label(QStringLiteral("Title"), {0, 0, 4000, 300}).text = QStringLiteral("Başlık");
        auto [gh, gf] = addGroup(QStringLiteral("GH"), QStringLiteral("Key"));
        gh.height = 300;
        gh.field(QStringLiteral("GKey"), {0, 0, 3000, 300}).dataField = QStringLiteral("Key");
        gf.height = 300;
        gf.field(QStringLiteral("GTotal"), {0, 0, 3000, 300});
        detail().height = 300;
        detail().field(QStringLiteral("Val"), {0, 0, 2000, 300}).dataField = QStringLiteral("Value");
        pageFooter().height = 300;
        pageFooter().field(QStringLiteral("PageNo"), {0, 0, 1000, 300}).pageNumber = true;
        for (Section* s : {&pageHeader(), &gh, &detail(), &gf, &pageFooter()}) {
            const QString n = s->name();
            s->onFormat = [this, n](Section&) { log << n + QStringLiteral(".Format"); };
            s->onBeforePrint = [this, n](Section&) { log << n + QStringLiteral(".BeforePrint"); };
            s->onAfterPrint = [this, n](Section&) { log << n + QStringLiteral(".AfterPrint"); };
        }
    }
    QStringList log;
    std::vector<Row> rows_;
    size_t next_ = 0;
    int groupSum = 0;

protected:
    void initialize() override { log << QStringLiteral("Initialize"); }
    void dataInitialize() override
    {
        log << QStringLiteral("DataInitialize");
        fields().add(QStringLiteral("Key"));
        fields().add(QStringLiteral("Value"));
        next_ = 0;
        groupSum = 0;
    }
    void reportStart() override { log << QStringLiteral("ReportStart"); }
    void fetchData(bool& eof) override
    {
        if (next_ >= rows_.size()) {
            log << QStringLiteral("FetchData eof");
            text(u"GTotal")->text = QString::number(groupSum);
            return;
        }
        const Row& r = rows_[next_++];
        // Totals of the group that ends are set in the fetch that brings the new key.
        if (next_ > 1 && r.key != rows_[next_ - 2].key) {
            text(u"GTotal")->text = QString::number(groupSum);
            groupSum = 0;
        }
        groupSum += r.value;
        fields()[QStringLiteral("Key")].value = r.key;
        fields()[QStringLiteral("Value")].value = r.value;
        log << QStringLiteral("FetchData %1").arg(r.key);
        eof = false;
    }
    void noData() override { log << QStringLiteral("NoData"); }
    void pageStart() override { log << QStringLiteral("PageStart %1").arg(pageNumber()); }
    void pageEnd() override { log << QStringLiteral("PageEnd %1").arg(pageNumber()); }
    void reportEnd() override { log << QStringLiteral("ReportEnd"); }
};

// A plain list: n rows of three fields, a group every `groupEvery` rows.
class ListReport : public Report {
public:
    ListReport(int n, int groupEvery, double detailHeight = 285)
        : Report(QStringLiteral("ListReport")), n_(n), every_(groupEvery)
    {
        pageSettings().paperSize = PaperA4;
        pageHeader().height = 600;
        pageHeader().label(QStringLiteral("Title"), {0, 0, 9000, 330}).font = {QStringLiteral("Arial"), 12, true};
        text(u"Title")->text = QStringLiteral("ÖĞRENCİ LİSTESİ");
        auto [gh, gf] = addGroup(QStringLiteral("Grup"), QStringLiteral("Grup"));
        gh.height = 300;
        gh.backColor = QColor(224, 224, 224);
        gh.field(QStringLiteral("GrupAdi"), {0, 0, 4000, 300}).dataField = QStringLiteral("Grup");
        gf.height = 0;
        detail().height = detailHeight;
        detail().field(QStringLiteral("No"), {0, 0, 1000, 285}).dataField = QStringLiteral("No");
        detail().field(QStringLiteral("Adi"), {1000, 0, 4000, 285}).dataField = QStringLiteral("Adi");
        detail().field(QStringLiteral("Oda"), {5000, 0, 2000, 285}).dataField = QStringLiteral("Oda");
        pageFooter().height = 400;
        pageFooter().field(QStringLiteral("Sayfa"), {8000, 0, 1000, 285}).pageNumber = true;
    }
    int fetched = 0;

protected:
    void dataInitialize() override { i_ = 0; fetched = 0; }
    void fetchData(bool& eof) override
    {
        if (i_ >= n_) return;
        fields().setValue(QStringLiteral("No"), i_ + 1);
        fields().setValue(QStringLiteral("Adi"), QStringLiteral("Öğrenci %1").arg(i_ + 1));
        fields().setValue(QStringLiteral("Oda"), QStringLiteral("Oda %1").arg(i_ / 4 + 1));
        fields().setValue(QStringLiteral("Grup"), QStringLiteral("Grup %1").arg(i_ / every_ + 1));
        ++i_;
        ++fetched;
        eof = false;
    }

private:
    int n_, every_, i_ = 0;
};

int countItems(const page::Page& p, const QString& name)
{
    int n = 0;
    for (const auto& item : p.items)
        std::visit([&](const auto& it) { n += it.name == name; }, item);
    return n;
}

const page::Text* findText(const page::Page& p, const QString& name, int nth = 0)
{
    for (const auto& item : p.items)
        if (auto t = std::get_if<page::Text>(&item); t && t->name == name && nth-- == 0) return t;
    return nullptr;
}

}  // namespace

TEST(ReportEngine, EventTraceFollowsTheRunOrder)
{
    // 0, 1 and 3 records (with a group change), then a restart of the 3.
    QString all;
    for (auto rows : {std::vector<TraceReport::Row>{}, std::vector<TraceReport::Row>{{"A", 1}},
                      std::vector<TraceReport::Row>{{"A", 1}, {"A", 2}, {"B", 5}}}) {
        auto r = make<TraceReport>(rows);
        r->run();
        all += QStringLiteral("== %1 rows, %2 pages\n").arg(rows.size()).arg(r->pages().count());
        all += r->log.join(QLatin1Char('\n')) + QLatin1Char('\n');
        if (rows.size() == 3) {
            r->log.clear();
            r->restart();
            all += QStringLiteral("== restart, %1 pages\n").arg(r->pages().count());
            all += r->log.join(QLatin1Char('\n')) + QLatin1Char('\n');
            all += dump(r->pages());
        }
    }
    const QString diff = goldens::check(QStringLiteral("event_trace.txt"), all);
    EXPECT_TRUE(diff.isEmpty()) << diff.toStdString();
}

TEST(ReportEngine, FetchComesBeforeThePageStartOfItsPage)
{
    auto r = make<TraceReport>(std::vector<TraceReport::Row>{{"A", 1}});
    r->run();
    const int fetch = int(r->log.indexOf(QStringLiteral("FetchData A")));
    const int ps = int(r->log.indexOf(QStringLiteral("PageStart 1")));
    const int ghFormat = int(r->log.indexOf(QStringLiteral("GH.Format")));
    ASSERT_GE(fetch, 0);
    EXPECT_LT(fetch, ps);
    EXPECT_LT(ghFormat, ps);
    EXPECT_EQ(r->log.count(QStringLiteral("FetchData A")), 1);  // one pass
}

TEST(ReportEngine, GroupFooterShowsTotalsSetInTheFetchOfTheNextKey)
{
    auto r = make<TraceReport>(std::vector<TraceReport::Row>{{"A", 1}, {"A", 2}, {"B", 5}, {"B", 6}});
    r->run();
    ASSERT_EQ(r->pages().count(), 1);
    const auto& p = r->pages().page(0);
    EXPECT_EQ(findText(p, "GTotal", 0)->lines, QStringList{"3"});
    EXPECT_EQ(findText(p, "GTotal", 1)->lines, QStringList{"11"});  // set by the EOF call
    EXPECT_EQ(countItems(p, "Val"), 4);
    EXPECT_EQ(countItems(p, "GKey"), 2);
}

TEST(ReportEngine, EmptyReportPolicy)
{
    struct Case {
        EmptyReport policy;
        int rows;
        int pages;
        bool noData;
    };
    const Case cases[] = {{EmptyReport::PageSections, 0, 1, true},
                          {EmptyReport::NoPages, 0, 0, true},
                          {EmptyReport::PageSections, 1, 1, false},
                          {EmptyReport::NoPages, 1, 1, false}};
    for (const Case& c : cases) {
        std::vector<TraceReport::Row> rows;
        for (int i = 0; i < c.rows; ++i) rows.push_back({"A", i});
        auto r = make<TraceReport>(rows);
        r->emptyReport = c.policy;
        r->run();
        EXPECT_EQ(r->pages().count(), c.pages) << int(c.policy) << " " << c.rows;
        EXPECT_EQ(r->log.contains(QStringLiteral("NoData")), c.noData);
        EXPECT_TRUE(r->log.contains(QStringLiteral("ReportEnd")));
        if (c.pages == 1 && c.rows == 0) {
            EXPECT_EQ(countItems(r->pages().page(0), "Title"), 1);
            EXPECT_EQ(countItems(r->pages().page(0), "Val"), 0);
        }
    }
}

TEST(ReportEngine, EofCallFillsThePageHeaderOfASingleForm)
{
    // A form whose whole content is set in the EOF call and printed by the page header.
    class Form : public Report {
    public:
        Form() : Report(QStringLiteral("Form"))
        {
            pageHeader().height = 1000;
            pageHeader().field(QStringLiteral("Ad"), {0, 0, 3000, 300});
        }

    protected:
        void fetchData(bool&) override { text(u"Ad")->text = QStringLiteral("Ayşe Yılmaz"); }
    };
    auto r = make<Form>();
    r->run();
    ASSERT_EQ(r->pages().count(), 1);
    EXPECT_EQ(findText(r->pages().page(0), "Ad")->lines, QStringList{"Ayşe Yılmaz"});
}

TEST(ReportEngine, Pagination)
{
    // A4 1440 margins: body 13958 - header 600 - footer 400 = 12958.
    // Detail 1000 → groups of 100 rows (one header 300 on each first page).
    struct Case {
        int rows;
        double detail;
        std::vector<int> perPage;
    };
    const Case cases[] = {
        {12, 1000, {12}},             // 300 + 12 × 1000 = 12300
        {13, 1000, {12, 1}},          // the 13th does not fit
        {40, 1000, {12, 12, 12, 4}},  // 12958 / 1000: 12 on every page
        {0, 1000, {}},
    };
    for (const Case& c : cases) {
        auto r = make<ListReport>(c.rows, 1000, c.detail);
        r->run();
        std::vector<int> got;
        for (int i = 0; i < r->pages().count(); ++i) got.push_back(countItems(r->pages().page(i), "No"));
        if (c.rows == 0) got.erase(std::remove(got.begin(), got.end(), 0), got.end());
        EXPECT_EQ(got, c.perPage) << c.rows;
        EXPECT_EQ(r->fetched, c.rows);
    }
}

TEST(ReportEngine, PageNumbersAndGroupNewPage)
{
    auto r = make<ListReport>(10, 3);
    r->groupHeader(QStringLiteral("Grup"))->newPage = NewPage::Before;
    r->run();
    ASSERT_EQ(r->pages().count(), 4);  // 3 + 3 + 3 + 1, no blank first page
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(findText(r->pages().page(i), "Sayfa")->lines, QStringList{QString::number(i + 1)});
        EXPECT_EQ(countItems(r->pages().page(i), "GrupAdi"), 1);
    }
}

TEST(ReportEngine, NewPageBeforeOrAfterMakesNoBlankPage)
{
    for (NewPage np : {NewPage::Before, NewPage::After, NewPage::BeforeAfter}) {
        auto r = make<ListReport>(3, 100);
        r->groupHeader(QStringLiteral("Grup"))->visible = false;
        r->detail().newPage = np;
        r->run();
        EXPECT_EQ(r->pages().count(), 3) << int(np);
    }
}

TEST(ReportEngine, SummariesCountRowsWhereTheyArePlaced)
{
    // Page total vs running total across a page break: 13 rows, 12 on page 1.
    auto make2 = [](SummaryType type, SummaryRunning running) {
        auto r = make<ListReport>(13, 1000, 1000);
        auto& s = r->pageFooter().field(QStringLiteral("Toplam"), {0, 0, 2000, 285});
        s.dataField = QStringLiteral("No");
        s.summaryType = type;
        s.summaryRunning = running;
        r->run();
        return r;
    };
    auto pageTotal = make2(SummaryType::PageTotal, SummaryRunning::None);
    ASSERT_EQ(pageTotal->pages().count(), 2);
    EXPECT_EQ(findText(pageTotal->pages().page(0), "Toplam")->lines, QStringList{"78"});  // 1..12
    EXPECT_EQ(findText(pageTotal->pages().page(1), "Toplam")->lines, QStringList{"13"});
    auto running = make2(SummaryType::PageTotal, SummaryRunning::All);
    EXPECT_EQ(findText(running->pages().page(0), "Toplam")->lines, QStringList{"78"});
    EXPECT_EQ(findText(running->pages().page(1), "Toplam")->lines, QStringList{"91"});
}

TEST(ReportEngine, AfterPrintCountsOnlyTheRowsOfThePage)
{
    // Layout-kept page totals: added in Detail AfterPrint, reset in PageEnd.
    class Slip : public ListReport {
    public:
        Slip() : ListReport(13, 1000, 1000)
        {
            pageFooter().field(QStringLiteral("Say"), {0, 0, 2000, 285});
            detail().onAfterPrint = [this](Section&) { ++n; text(u"Say")->text = QString::number(n); };
        }
        int n = 0;

    protected:
        void pageEnd() override { n = 0; }
    };
    auto r = make<Slip>();
    r->run();
    EXPECT_EQ(findText(r->pages().page(0), "Say")->lines, QStringList{"12"});
    EXPECT_EQ(findText(r->pages().page(1), "Say")->lines, QStringList{"1"});
}

TEST(ReportEngine, Columns)
{
    struct Case {
        ColumnDirection dir;
        int cols;
        int rows;
        double detail;
        bool newColumnEvery5;
        QString expect;  // per item: page:column:row-index
    };
    auto run = [](ColumnDirection dir, int cols, int rows, double h, int newColEvery) {
        auto r = make<ListReport>(rows, 1000, h);
        r->detail().columnCount = cols;
        r->detail().columnDirection = dir;
        r->pageSettings().leftMargin = r->pageSettings().rightMargin = 1000;  // print width 9906
        // Measured where the margins put the columns, not centred across.
        r->pageSettings().userMargins = true;
        if (newColEvery > 0)
            r->detail().onFormat = [r = r.get(), newColEvery](Section& s) {
                s.newColumn = r->fields().value(QStringLiteral("No")).toInt() % newColEvery == 1;
            };
        r->run();
        QStringList out;
        for (int i = 0; i < r->pages().count(); ++i)
            for (const auto& item : r->pages().page(i).items)
                if (auto t = std::get_if<page::Text>(&item); t && t->name == "No")
                    out << QStringLiteral("%1:%2:%3").arg(i + 1).arg(t->box.x()).arg(t->box.y());
        return out;
    };
    // Across then down: 5 cards, 2 columns → rows of 2.
    EXPECT_EQ(run(ColumnDirection::AcrossDown, 2, 5, 3000, 0),
              (QStringList{"1:1000:2340", "1:5953:2340", "1:1000:5340", "1:5953:5340", "1:1000:8340"}));
    // Down then across: 12958-300 = 12658 → 4 of 3000 per column, 8 per page.
    const QStringList down = run(ColumnDirection::DownAcross, 2, 10, 3000, 0);
    ASSERT_EQ(down.size(), 10);
    EXPECT_EQ(down[3], "1:1000:11340");
    EXPECT_EQ(down[4], "1:5953:2340");
    EXPECT_EQ(down[8], "2:1000:2040");
    // NewColumn at rows 1, 6, 11 with small rows.
    const QStringList nc = run(ColumnDirection::DownAcross, 3, 12, 285, 5);
    EXPECT_EQ(nc[5].section(':', 1, 1), "4302");  // row 6 in column 2 ((9906)/3 = 3302)
    EXPECT_EQ(nc[10].section(':', 1, 1), "7604");
}

TEST(ReportEngine, TextRules)
{
    const FontSpec arial{QStringLiteral("Arial"), 10};
    const FontSpec small{QStringLiteral("Arial"), 8};
    // Narrow heading labels: blanks break, a wider word breaks between characters.
    EXPECT_EQ(TextMeasurer::breakLines(small, QStringLiteral("İ Z İ NL İ"), 150).join('|'), QStringLiteral("İ|Z|İ|N|L|İ"));
    EXPECT_EQ(TextMeasurer::breakLines(arial, QStringLiteral("a\rb\r\nc\nd"), 5000),
              (QStringList{"a", "b", "c", "d"}));
    const QStringList wrapped = TextMeasurer::breakLines(arial, QStringLiteral("çok uzun bir satır burada"), 1200);
    EXPECT_GE(wrapped.size(), 2);
    EXPECT_EQ(wrapped.join(' '), QStringLiteral("çok uzun bir satır burada"));
    for (const QString& l : wrapped) EXPECT_LE(TextMeasurer::width(arial, l), 1200.01) << l.toStdString();
    // A word wider than the box breaks between characters.
    EXPECT_GT(TextMeasurer::breakLines(arial, QStringLiteral("ABCDEFGHIJKLMNOP"), 600).size(), 1);
    // TAB goes to the next 720-twip stop.
    EXPECT_NEAR(TextMeasurer::width(arial, QStringLiteral("\tx")),
                720 + TextMeasurer::width(arial, QStringLiteral("x")), 0.01);
    EXPECT_EQ(mapFontFamily(QStringLiteral("Times New Roman")), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(mapFontFamily(QStringLiteral("Courier New")), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(mapFontFamily(QStringLiteral("MS Sans Serif")), QStringLiteral("Liberation Sans"));
    // Every family a layout maps to is installed (else pages are laid out with a substitute).
    EXPECT_EQ(missingReportFonts(), QStringList());
    EXPECT_EQ(reportFontsNotice({}), QString());
    const QString notice = reportFontsNotice({QStringLiteral("Liberation Serif"), QStringLiteral("Liberation Mono")});
    EXPECT_TRUE(notice.startsWith(QStringLiteral("Raporların yazı tipi bulunamadı: Liberation Serif, Liberation Mono.")))
        << notice.toStdString();
}

// Sizes a quarter point apart build different fonts: each measures as its own
// font does, whichever of them was measured first (the neighbours of each
// size are asked for first, in both orders, so a table keyed coarser than
// the font gives one of them the other's metrics).
TEST(ReportEngine, MetricsFollowTheExactSize)
{
    const QString s = QStringLiteral("Elektrik-Elektronik Teknolojisi ALANI");
    const struct {
        double first, then;
        bool bold;
    } rows[] = {{8.25, 8.5, false}, {9.5, 9.25, false}, {7.75, 8, true}, {10.25, 10.5, true}};
    for (const auto& r : rows) {
        for (double pt : {r.first, r.then}) {
            FontSpec f{QStringLiteral("Arial"), pt};
            f.bold = r.bold;
            const QFontMetricsF fm(qfontFor(f));
            EXPECT_NEAR(TextMeasurer::width(f, s), fm.horizontalAdvance(s), 0.01) << pt;
            EXPECT_NEAR(TextMeasurer::lineHeight(f), fm.height(), 0.01) << pt;
            EXPECT_NEAR(TextMeasurer::ascent(f), fm.ascent(), 0.01) << pt;
        }
        FontSpec a{QStringLiteral("Arial"), r.first}, b{QStringLiteral("Arial"), r.then};
        a.bold = b.bold = r.bold;
        EXPECT_FALSE(fontKey(a) == fontKey(b)) << r.first;
    }
    // A size that builds the same font shares its key.
    EXPECT_EQ(fontKey(FontSpec{QStringLiteral("Arial"), 8.5}), fontKey(FontSpec{QStringLiteral("Arial"), 8.501}));
}

TEST(ReportEngine, CanGrowRotatedAndControlsBelowTheSection)
{
    class Grow : public Report {
    public:
        Grow() : Report(QStringLiteral("Grow"))
        {
            detail().height = 300;
            auto& names = detail().field(QStringLiteral("Names"), {0, 0, 3000, 285});
            names.canGrow = true;
            detail().line(QStringLiteral("Alt"), {0, 285}, {5000, 285});
            detail().label(QStringLiteral("Gun"), {4000, 0, 285, 1200}).angle = 90;
            detail().label(QStringLiteral("Stray"), {0, 300, 1000, 285}).text = QStringLiteral("x");
            detail().onBeforePrint = [](Section& s) {
                auto* l = static_cast<LineControl*>(s.control(u"Alt"));
                l->p1.setY(s.finalHeight());
                l->p2.setY(s.finalHeight());
            };
        }

    protected:
        void fetchData(bool& eof) override
        {
            if (n_++ >= 2) return;
            text(u"Names")->text = QStringLiteral("Ali\rVeli\rSelami");
            text(u"Gun")->text = QStringLiteral("Pazartesi");
            eof = false;
        }
        int n_ = 0;
    };
    auto r = make<Grow>();
    r->run();
    const auto& p = r->pages().page(0);
    const auto* names = findText(p, "Names");
    ASSERT_TRUE(names);
    EXPECT_EQ(names->lines.size(), 3);
    const double lh = TextMeasurer::lineHeight(FontSpec{});
    EXPECT_NEAR(names->box.height(), 3 * lh, 0.01);
    // The second row starts below the grown first one.
    EXPECT_NEAR(findText(p, "Names", 1)->box.y() - names->box.y(), 3 * lh, 0.01);
    const auto* alt = std::get_if<page::Line>(&p.items[1]);
    ASSERT_TRUE(alt);
    EXPECT_NEAR(alt->a.y() - names->box.y(), 3 * lh, 0.01);
    EXPECT_EQ(findText(p, "Gun")->angle, 90);
    EXPECT_EQ(findText(p, "Gun")->lines, QStringList{"Pazartesi"});
    EXPECT_EQ(countItems(p, "Stray"), 0);
}

TEST(ReportEngine, StopKeepsPagesAndRaisesNoMoreEvents)
{
    auto r = make<TraceReport>(std::vector<TraceReport::Row>(200, {"A", 1}));
    r->begin();
    for (int i = 0; i < 60; ++i) r->step();
    r->stop();
    EXPECT_EQ(r->state(), RunState::Stopped);
    EXPECT_GE(r->pages().count(), 1);
    EXPECT_FALSE(r->log.contains(QStringLiteral("ReportEnd")));
    const int before = int(r->log.size());
    EXPECT_FALSE(r->step());
    EXPECT_EQ(r->log.size(), before);
}

TEST(ReportEngine, FailureInAnEventStopsTheRunAndKeepsPages)
{
    class Bad : public ListReport {
    public:
        Bad() : ListReport(100, 1000) {}

    protected:
        void pageEnd() override
        {
            if (pageNumber() == 1) throw std::runtime_error("bozuk");
        }
    };
    auto r = make<Bad>();
    QString msg;
    QObject::connect(r.get(), &Report::failed, [&](const QString& m) { msg = m; });
    r->run();
    EXPECT_EQ(r->state(), RunState::Stopped);
    EXPECT_EQ(msg, QStringLiteral("bozuk"));
    EXPECT_EQ(r->pages().count(), 1);
}

TEST(ReportEngine, BoundSourcesFillFieldsByColumnName)
{
    class Rows : public RowSource {
    public:
        int rowCount() const override { return 3; }
        int columnCount() const override { return 2; }
        QString columnName(int c) const override { return c ? QStringLiteral("ADI") : QStringLiteral("no"); }
        QVariant value(int r, int c) const override { return c ? QVariant(QStringLiteral("Ad%1").arg(r)) : QVariant(r * 1.0); }
    } rows;
    auto r = make<Report>(QStringLiteral("Bound"));
    r->detail().height = 300;
    r->detail().field(QStringLiteral("F1"), {0, 0, 1000, 300}).dataField = QStringLiteral("No");
    r->detail().field(QStringLiteral("F2"), {1000, 0, 1000, 300}).dataField = QStringLiteral("adi");
    r->setSource(std::make_unique<RowSourceData>(rows));
    r->run();
    r->run();  // a second run starts again from the first row
    const auto& p = r->pages().page(0);
    EXPECT_EQ(findText(p, "F1", 2)->lines, QStringList{"2"});
    EXPECT_EQ(findText(p, "F2", 0)->lines, QStringList{"Ad0"});
    EXPECT_EQ(countItems(p, "F1"), 3);

    auto q = make<Report>(QStringLiteral("Query"));
    q->detail().height = 300;
    q->detail().field(QStringLiteral("F"), {0, 0, 1000, 300}).dataField = QStringLiteral("x");
    q->setSource(std::make_unique<QueryData>([](int i, QVariantMap& row) {
        if (i >= 4) return false;
        row.insert(QStringLiteral("X"), i * 10);
        return true;
    }));
    q->run();
    EXPECT_EQ(countItems(q->pages().page(0), "F"), 4);
    EXPECT_EQ(findText(q->pages().page(0), "F", 3)->lines, QStringList{"30"});
}

TEST(ReportEngine, CombinedDocumentKeepsPageSizesAndSurvivesSaveLoad)
{
    auto a4 = make<ListReport>(3, 100);
    a4->run();
    auto a5 = make<ListReport>(3, 100);
    a5->pageSettings().paperSize = PaperA5;
    a5->pageSettings().leftMargin = a5->pageSettings().rightMargin = 500;
    a5->run();
    auto combined = make<Report>(QStringLiteral("Birlesik"));
    combined->pages().insert(0, a4->pages().pagePtr(0));
    combined->pages().insert(1, a5->pages().pagePtr(0));
    combined->pages().commit();
    combined->run();  // shows the committed pages, makes none
    ASSERT_EQ(combined->pages().count(), 2);
    EXPECT_EQ(combined->pages().page(1).sizeTw, QSizeF(8391, 11906));
    EXPECT_EQ(combined->pages().page(0).paperSize, 9);

    testsupport::ScratchDir dir;
    ASSERT_TRUE(combined->pages().save(dir.file("USEMAP.RDF")));
    Document loaded;
    ASSERT_TRUE(Document::load(dir.file("USEMAP.RDF"), loaded));
    EXPECT_EQ(dump(loaded), dump(combined->pages()));
    EXPECT_FALSE(Document::load(dir.file("yok.RDF"), loaded));
}

TEST(ReportEngine, PaperSizesAndOrientation)
{
    struct Case {
        int code;
        int orient;
        QSizeF size;
    };
    const Case cases[] = {{1, 1, {12240, 15840}}, {9, 2, {16838, 11906}}, {11, 1, {8391, 11906}}, {9, -1, {11906, 16838}}};
    for (const Case& c : cases) {
        PageSettings ps;
        ps.paperSize = c.code;
        ps.orientation = c.orient;
        EXPECT_EQ(ps.paperSizeTw(), c.size) << c.code;
    }
    PageSettings custom;
    custom.orientation = Landscape;
    custom.setPaperWidth(20241.9);
    custom.setPaperHeight(15840);
    EXPECT_EQ(custom.paperSize, PaperCustom);
    EXPECT_EQ(custom.paperSizeTw(), QSizeF(20241.9, 15840));  // used as given
}

TEST(ReportEngine, ListDumpGolden)
{
    auto r = make<ListReport>(45, 20);
    r->run();
    const QString diff = goldens::check(QStringLiteral("list_45.txt"), dump(r->pages()));
    EXPECT_TRUE(diff.isEmpty()) << diff.toStdString();
}

TEST(ReportEngine, KeylessGroupsRepeatAndPageCount)
{
    // A keyless band prints its header once before the first detail and its
    // footer once after the last; a repeated header comes back on every page.
    auto r = make<ListReport>(30, 1000, 1000);
    auto [kh, kf] = r->addGroup(QStringLiteral("Hepsi"));
    kh.height = 300;
    kh.label(QStringLiteral("Ust"), {0, 0, 2000, 300}).text = QStringLiteral("Üst");
    kf.height = 300;
    kf.label(QStringLiteral("Toplam"), {0, 0, 2000, 300}).text = QStringLiteral("TOPLAM");
    r->groupHeader(QStringLiteral("Grup"))->repeat = true;
    r->pageFooter().field(QStringLiteral("Kac"), {0, 0, 3000, 285}).text = QStringLiteral("Sayfa {PageCount}");
    r->run();
    const int n = r->pages().count();
    ASSERT_GE(n, 3);
    int ust = 0, toplam = 0, grup = 0;
    for (int i = 0; i < n; ++i) {
        ust += countItems(r->pages().page(i), "Ust");
        toplam += countItems(r->pages().page(i), "Toplam");
        grup += countItems(r->pages().page(i), "GrupAdi");
        EXPECT_EQ(findText(r->pages().page(i), "Kac")->lines, QStringList{QStringLiteral("Sayfa %1").arg(n)});
    }
    EXPECT_EQ(ust, 1);
    EXPECT_EQ(toplam, 1);
    EXPECT_EQ(grup, n);  // one group, repeated on each continuation page
    EXPECT_EQ(countItems(r->pages().page(n - 1), "Toplam"), 1);
}

TEST(ReportEngine, GroupHeaderIsNotLeftAloneAtThePageBottom)
{
    // Two groups of 6 fill page 1 to 12600 of 12958 twips: the third group's
    // header (300) would fit, its first row (1000) would not.
    auto r = make<ListReport>(14, 6, 1000);
    r->detail().height = 1000;
    r->run();
    ASSERT_EQ(r->pages().count(), 2);
    const auto& p1 = r->pages().page(0);
    const auto& p2 = r->pages().page(1);
    EXPECT_EQ(countItems(p1, "GrupAdi"), 2);
    EXPECT_EQ(countItems(p1, "No"), 12);
    EXPECT_EQ(countItems(p2, "GrupAdi"), 1);
    EXPECT_EQ(countItems(p2, "No"), 2);
}

TEST(ReportEngine, AGroupKeptTogetherStartsOnTheNextPageWhenItFitsThere)
{
    // Groups of 5 rows of 1000 under a header of 300: page 1 (12958 twips of
    // body) holds two whole groups and the third one's header with two rows.
    // A page that goes on with a split group's rows without its header is
    // misread: the page check says so, unless the header repeats there.
    struct Durum {
        double keep;
        bool repeat;
        int gruplar1, satirlar1;  // group headers and rows on page 1
        bool adsiz;               // page 2 begins with rows of a group it does not name
    };
    const Durum durumlar[] = {
        {0, false, 3, 12, true},       // not asked: the group is split
        {5000, false, 2, 10, false},   // kept whole on page 2
        {2000, false, 3, 12, true},    // what is asked for fits: as before
        {20000, false, 3, 12, true},   // taller than any page: breaks as usual
        {0, true, 3, 12, false},       // split, its header repeated on page 2
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(QStringLiteral("keep %1 repeat %2").arg(d.keep).arg(d.repeat).toStdString());
        auto r = make<ListReport>(16, 5, 1000);
        r->groupHeader(QStringLiteral("Grup"))->keepTogether = d.keep;
        r->groupHeader(QStringLiteral("Grup"))->repeat = d.repeat;
        r->run();
        const std::vector<PageFault> f = pageFaults(r->pages());
        const bool adsiz = std::any_of(f.begin(), f.end(), [](const PageFault& x) {
            return x.kind == PageFaultKind::Ungrouped && x.page == 2;
        });
        EXPECT_EQ(adsiz, d.adsiz);
        ASSERT_GE(r->pages().count(), 2);
        const auto& p1 = r->pages().page(0);
        EXPECT_EQ(countItems(p1, "GrupAdi"), d.gruplar1);
        EXPECT_EQ(countItems(p1, "No"), d.satirlar1);
        if (d.repeat) {
            EXPECT_EQ(countItems(r->pages().page(1), "GrupAdi"), 2);  // the third again, the fourth
        }
        int satirlar = 0;
        for (int i = 0; i < r->pages().count(); ++i) satirlar += countItems(r->pages().page(i), "No");
        EXPECT_EQ(satirlar, 16);
    }
}

// A heading row (a detail row that names the rows below it) is kept with
// the rows it asks room for: it never ends a page alone, unless they could
// not fit on an empty page either.
TEST(ReportEngine, AHeadingRowIsNotLeftAloneAtThePagesFoot)
{
    auto duz = make<ListReport>(40, 100, 1000);
    duz->run();
    const int ilk = countItems(duz->pages().page(0), "No");
    ASSERT_LT(ilk, 40);
    struct Durum {
        std::map<int, double> tut;  // row number → room kept for the rows after it
        int satirlar1;              // rows on page 1
    };
    const std::vector<Durum> durumlar = {
        {{{ilk, 1000}}, ilk - 1},                    // the page's last row leads the next
        {{{ilk - 1, 2000}, {ilk, 1000}}, ilk - 2},   // two headings over one row
        {{{ilk - 1, 1000}}, ilk},                    // its row fits below it
        {{{ilk, 1e6}}, ilk},                         // more than a page: it goes where it fits
    };
    for (const Durum& d : durumlar) {
        auto r = make<ListReport>(40, 100, 1000);
        ListReport* rp = r.get();
        r->detail().onFormat = [rp, &d](Section& s) {
            const auto it = d.tut.find(rp->fields().value(QStringLiteral("No")).toInt());
            s.keepWithNext = it == d.tut.end() ? 0 : it->second;
        };
        r->run();
        EXPECT_EQ(countItems(r->pages().page(0), "No"), d.satirlar1) << d.tut.begin()->first;
    }
}

// A group's heading keeps at least two of its rows below it, else it starts
// the next page; on a page its group goes on to it is repeated, its title
// marked as going on. Tried at row heights that put a heading at every
// distance from the page's foot.
TEST(ReportEngine, AGroupHeadingKeepsTwoRowsAndIsRepeatedAsGoingOn)
{
    int yalniz = 0;  // runs with a heading left with one row, when not asked
    for (double h = 900; h <= 1400; h += 50) {
        for (const int tut : {1, 2}) {
            SCOPED_TRACE(QStringLiteral("rows of %1, kept with %2").arg(h).arg(tut).toStdString());
            auto r = make<ListReport>(30, 7, h);
            Section& gh = *r->groupHeader(QStringLiteral("Grup"));
            gh.repeat = true;
            gh.keepWithRows = tut;
            r->text(u"GrupAdi")->marksContinued = true;
            r->run();
            const Document& d = r->pages();
            const std::vector<PageFault> f = pageFaults(d);
            const bool tekSatir = std::any_of(f.begin(), f.end(), [](const PageFault& x) {
                return x.kind == PageFaultKind::HeadAlone;
            });
            if (tut == 2) {
                EXPECT_FALSE(tekSatir);
            }
            yalniz += tekSatir;
            EXPECT_FALSE(std::any_of(f.begin(), f.end(), [](const PageFault& x) {
                return x.kind == PageFaultKind::Ungrouped;
            }));
            int satir = 0;
            for (int i = 0; i < d.count(); ++i) {
                const page::Text* ilkBaslik = findText(d.page(i), QStringLiteral("GrupAdi"));
                ASSERT_NE(ilkBaslik, nullptr);
                // A group begun on an earlier page is named first, as going on.
                const bool devam = satir % 7 != 0;
                const QString grup = QStringLiteral("Grup %1").arg(satir / 7 + 1);
                EXPECT_EQ(ilkBaslik->lines.join(u' '), devam ? grup + kContinuedMark : grup) << "page " << i + 1;
                satir += countItems(d.page(i), QStringLiteral("No"));
            }
            EXPECT_EQ(satir, 30);
        }
    }
    EXPECT_GT(yalniz, 0) << "no height left a heading with one row: the table tries nothing";
}

// Rows that grow past their designed height (a long name on two or three
// lines): a heading still keeps the real rows it asks for, also where its
// first row names the group (its header prints nothing there), and the
// page's count of rows in its foot counts the rows the page shows.
TEST(ReportEngine, AHeadingKeepsItsRealRowsWhereRowsGrow)
{
    for (double h = 300; h <= 700; h += 20) {
        for (const bool basliksiz : {false, true}) {
            SCOPED_TRACE(QStringLiteral("rows of %1%2").arg(h).arg(basliksiz ? ", named by their first" : "")
                             .toStdString());
            auto r = make<ListReport>(40, 5, h);
            ListReport* rp = r.get();
            Section& gh = *r->groupHeader(QStringLiteral("Grup"));
            gh.keepWithRows = 2;
            if (basliksiz) gh.onFormat = [](Section& s) { s.visible = false; };
            TextControl& adi = *r->text(u"Adi");
            adi.canGrow = true;
            adi.wordWrap = true;
            // Every other row takes four lines: taller than designed.
            r->detail().onFormat = [rp](Section&) {
                const int no = rp->fields().value(QStringLiteral("No")).toInt();
                rp->text(u"Adi")->text = no % 2 ? QStringLiteral("Ali") : QStringLiteral("Ali\nVeli\nHasan\nAyşe");
            };
            TextControl& adet = r->pageFooter().field(QStringLiteral("Adet"), {0, 0, 1000, 285});
            adet.dataField = QStringLiteral("No");
            adet.summaryType = SummaryType::PageTotal;
            adet.summaryFunc = SummaryFunc::Count;
            r->run();
            const Document& d = r->pages();
            ASSERT_GE(d.count(), 2);
            for (const PageFault& f : pageFaults(d))
                EXPECT_NE(f.kind, PageFaultKind::HeadAlone) << "page " << f.page << ": " << qPrintable(f.detail);
            int satir = 0;
            for (int i = 0; i < d.count(); ++i) {
                const int burada = countItems(d.page(i), QStringLiteral("No"));
                satir += burada;
                const page::Text* a = findText(d.page(i), QStringLiteral("Adet"));
                ASSERT_NE(a, nullptr);
                EXPECT_EQ(a->lines.join(QString()), QString::number(burada)) << "page " << i + 1;
                // The rows stand in order, one under the other.
                double alt = 0;
                for (int k = 0;; ++k) {
                    const page::Text* no = findText(d.page(i), QStringLiteral("No"), k);
                    if (!no) break;
                    EXPECT_GE(no->box.top(), alt - 0.5) << "page " << i + 1;
                    alt = no->box.top() + 285;
                }
            }
            EXPECT_EQ(satir, 40);
        }
    }
}

// A block of rows ruled at its sides, its bottom ruled on its last row only:
// the page's last row closes the columns where the block goes on overleaf.
TEST(ReportEngine, ColumnsRunningOverThePageAreClosedAtItsFoot)
{
    for (const bool kapat : {false, true}) {
        auto r = make<ListReport>(60, 100, 285);
        Section& gh = *r->groupHeader(QStringLiteral("Grup"));
        gh.repeat = true;
        r->text(u"GrupAdi")->borders.setAll(true);
        Section& gf = *r->groupFooter(QStringLiteral("Grup"));
        gf.height = 100;
        gf.line(QStringLiteral("Kapanis"), {0, 0}, {7000, 0});
        TextControl& no = *r->text(u"No");
        no.borders.left = no.borders.right = true;
        no.closesAtPageFoot = kapat;
        r->run();
        ASSERT_GE(r->pages().count(), 2);
        const std::vector<PageFault> f = pageFaults(r->pages());
        const bool acik = std::any_of(f.begin(), f.end(), [](const PageFault& x) {
            return x.kind == PageFaultKind::OpenFrame && x.control == QStringLiteral("No");
        });
        EXPECT_EQ(acik, !kapat) << (f.empty() ? "" : qPrintable(f.front().detail));
    }
}

TEST(ReportEngine, HiddenSectionsStillFormat)
{
    auto r = make<ListReport>(3, 100);
    int formats = 0;
    r->detail().onFormat = [&](Section& s) {
        ++formats;
        s.visible = r->fields().value(QStringLiteral("No")).toInt() != 2;
    };
    r->run();
    EXPECT_EQ(formats, 3);
    EXPECT_EQ(countItems(r->pages().page(0), "No"), 2);
    EXPECT_EQ(r->control(u"yok"), nullptr);
    EXPECT_EQ(r->control(u"adi"), r->detail().at(1));
    EXPECT_EQ(r->detail().control(u"No"), r->detail().at(0));
}

TEST(ReportEngine, MonthlyListGeometryHolds18RowsPerPage)
{
    // A4 landscape, margins 750/750/900/0, header 2520, row 255, footer 3225.
    class Monthly : public Report {
    public:
        Monthly(int rows, int perRoom) : Report(QStringLiteral("Ar_Devamsızlık_Defteri")), rows_(rows), perRoom_(perRoom)
        {
            pageHeader().height = 2520;
            auto [gh, gf] = addGroup(QStringLiteral("GroupHeader2"), QStringLiteral("BinaKatOda"));
            gh.newPage = NewPage::Before;
            detail().height = 255;
            detail().field(QStringLiteral("Field52"), {0, 0, 480, 255});
            pageFooter().height = 3225;
            auto& total = pageFooter().field(QStringLiteral("Field114"), {3263, 0, 350, 283});
            total.dataField = QStringLiteral("AltToplamlar_1_1");
            total.summaryType = SummaryType::PageTotal;
        }
        bool perPage = true;

    protected:
        void initialize() override
        {
            fields().add(QStringLiteral("BinaKatOda"));
            fields().add(QStringLiteral("AltToplamlar_1_1"));
        }
        void reportStart() override
        {
            pageSettings().paperSize = PaperA4;
            pageSettings().topMargin = pageSettings().bottomMargin = 750;
            pageSettings().leftMargin = 900;
            pageSettings().rightMargin = 0;
            pageSettings().orientation = Landscape;
            auto* t = find<TextControl>(u"Field114");
            t->summaryRunning = perPage ? SummaryRunning::None : SummaryRunning::All;
            n_ = 0;
        }
        void fetchData(bool& eof) override
        {
            if (n_ >= rows_) return;
            ++n_;
            text(u"Field52")->text = QString::number(n_);
            if (perRoom_) fields()[QStringLiteral("BinaKatOda")].value = QStringLiteral("Oda %1").arg((n_ - 1) / perRoom_);
            fields()[QStringLiteral("AltToplamlar_1_1")].value = 1;
            eof = false;
        }
        int rows_, perRoom_, n_ = 0;
    };
    auto perPage = [](Report& r) {
        std::vector<int> v;
        for (int i = 0; i < r.pages().count(); ++i) v.push_back(countItems(r.pages().page(i), "Field52"));
        return v;
    };
    auto totals = [](Report& r) {
        QStringList v;
        for (int i = 0; i < r.pages().count(); ++i) v << findText(r.pages().page(i), "Field114")->lines.join("");
        return v;
    };
    auto a = make<Monthly>(40, 0);
    a->perPage = false;
    a->run();
    EXPECT_EQ(perPage(*a), (std::vector<int>{18, 18, 4}));
    EXPECT_EQ(totals(*a), (QStringList{"18", "36", "40"}));  // running
    auto b = make<Monthly>(5, 3);  // rooms of 3 and 2 → 2 pages, page totals
    b->run();
    EXPECT_EQ(perPage(*b), (std::vector<int>{3, 2}));
    EXPECT_EQ(totals(*b), (QStringList{"3", "2"}));
}

TEST(ReportEngine, SectionTallerThanThePageIsPlacedOnceAndClipped)
{
    auto r = make<ListReport>(2, 1000, 20000);  // a bulk form taller than the page
    r->detail().field(QStringLiteral("Alt"), {0, 15000, 2000, 285}).text = QStringLiteral("alt");
    r->run();
    ASSERT_EQ(r->pages().count(), 2);  // one per record, no endless loop
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(countItems(r->pages().page(i), "No"), 1);
        EXPECT_EQ(countItems(r->pages().page(i), "Alt"), 0);  // below the page footer's top
        EXPECT_EQ(countItems(r->pages().page(i), "Sayfa"), 1);
    }
}

TEST(ReportEngine, BoundValueIsReadableInFormatAndATextSetThereWins)
{
    auto r = make<ListReport>(3, 100);
    QStringList seenInFormat, seenBeforePrint;
    r->detail().onFormat = [&](Section& s) {
        TextControl* no = s.text(u"No");
        seenInFormat << no->text;
        if (no->text == u"2") no->text = QStringLiteral("iki");
    };
    r->detail().onBeforePrint = [&](Section& s) { seenBeforePrint << s.text(u"No")->text; };
    r->run();
    EXPECT_EQ(seenInFormat, (QStringList{"1", "2", "3"}));
    EXPECT_EQ(seenBeforePrint, (QStringList{"1", "iki", "3"}));
    const auto& p = r->pages().page(0);
    EXPECT_EQ(findText(p, "No", 0)->lines, QStringList{"1"});
    EXPECT_EQ(findText(p, "No", 1)->lines, QStringList{"iki"});
    EXPECT_EQ(findText(p, "No", 2)->lines, QStringList{"3"});  // the next record binds again
    EXPECT_EQ(findText(p, "GrupAdi")->lines, QStringList{"Grup 1"});
}

TEST(ReportEngine, TerminateOncePerRunAlsoWhenOnlyRunUnseen)
{
    class Closing : public ListReport {
    public:
        Closing(int* terminates) : ListReport(3, 100), terminates_(terminates) {}

    protected:
        void terminate() override { ++*terminates_; }
        int* terminates_;
    };
    int terminates = 0;
    auto r = make<Closing>(&terminates);
    r.reset();
    EXPECT_EQ(terminates, 0);  // never run: nothing to end

    r = make<Closing>(&terminates);
    r->run();
    r->run();
    EXPECT_EQ(terminates, 0);
    r.reset();  // run unseen, then destroyed
    EXPECT_EQ(terminates, 1);

    r = make<Closing>(&terminates);
    r->run();
    r->unload();  // the showing ended
    r->unload();
    EXPECT_EQ(terminates, 2);
    r->run();  // the same object again
    EXPECT_EQ(r->pages().count(), 1);
    r.reset();
    EXPECT_EQ(terminates, 3);
}

TEST(ReportEngine, GroupHeaderThatOpensAPagePrintsOnce)
{
    for (const bool repeat : {false, true}) {
        auto r = make<ListReport>(6, 2);  // three groups of two rows
        Section* gh = r->groupHeader(QStringLiteral("Grup"));
        gh->newPage = NewPage::Before;
        gh->repeat = repeat;
        r->run();
        ASSERT_EQ(r->pages().count(), 3) << repeat;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(countItems(r->pages().page(i), "GrupAdi"), 1) << repeat << " page " << i + 1;
            EXPECT_EQ(findText(r->pages().page(i), "GrupAdi")->lines, QStringList{QStringLiteral("Grup %1").arg(i + 1)});
        }
    }
}

TEST(ReportEngine, PageFooterChangedOrGrownKeepsTheBodyAboveIt)
{
    // A4: 16838 high, margins 1440: the page ends at 15398.
    const double pageEnd = 16838 - 1440;
    auto lowestBody = [](const page::Page& p) {
        double y = 0;
        for (const auto& item : p.items)
            if (auto t = std::get_if<page::Text>(&item); t && t->name == u"No") y = std::max(y, t->box.bottom());
        return y;
    };
    struct Case {
        const char* what;
        std::function<void(ListReport&)> set;
    };
    const Case cases[] = {
        {"height set while running", [](ListReport& r) {
             r.detail().onFormat = [&r](Section&) { r.pageFooter().height = 3000; };
         }},
        {"growing field", [](ListReport& r) {
             auto& f = r.pageFooter().field(QStringLiteral("Imza"), {0, 300, 6000, 100});
             f.canGrow = true;
             f.text = QStringLiteral("Müdür\rMüdür Yardımcısı\rBelletmen\rNöbetçi\rÖğretmen\rOkul Müdürü");
         }},
    };
    for (const Case& c : cases) {
        auto r = make<ListReport>(120, 1000);
        c.set(*r);
        r->run();
        ASSERT_GE(r->pages().count(), 2) << c.what;
        for (int i = 0; i < r->pages().count(); ++i) {
            const auto& p = r->pages().page(i);
            const page::Text* sayfa = findText(p, "Sayfa");
            ASSERT_TRUE(sayfa) << c.what;
            const double footerTop = sayfa->box.top();  // the page number sits at the footer's top
            EXPECT_LE(lowestBody(p), footerTop + 0.01) << c.what << " page " << i + 1;
            for (const auto& item : p.items) {
                if (auto t = std::get_if<page::Text>(&item)) {
                    EXPECT_LE(t->box.bottom(), pageEnd + 0.01) << c.what;
                }
            }
        }
    }
}

TEST(ReportEngine, CanShrinkKeepsTheFixedControls)
{
    auto r = make<ListReport>(2, 1000, 1000);
    Section& d = r->detail();
    d.canShrink = true;
    for (const char16_t* n : {u"No", u"Adi", u"Oda"}) d.text(n)->canShrink = true;
    d.label(QStringLiteral("Sabit"), {0, 500, 2000, 285}).text = QStringLiteral("İmza:");
    r->run();
    const auto& p = r->pages().page(0);
    // The fixed label ends at 785: the section keeps it, the next row comes after.
    EXPECT_NEAR(findText(p, "No", 1)->box.top() - findText(p, "No", 0)->box.top(), 785, 0.01);
    EXPECT_LE(findText(p, "Sabit", 0)->box.bottom(), findText(p, "No", 1)->box.top() + 0.01);
    // With nothing fixed below, the section still shrinks to its text.
    auto s = make<ListReport>(2, 1000, 1000);
    s->detail().canShrink = true;
    s->detail().text(u"No")->canShrink = true;
    s->run();
    const auto& q = s->pages().page(0);
    EXPECT_NEAR(findText(q, "No", 1)->box.top() - findText(q, "No", 0)->box.top(), 285, 0.01);
}

TEST(ReportEngine, LabelLinesBrokenInTheLayoutStayWhole)
{
    const FontSpec small{QStringLiteral("Arial"), 8};
    const QString caption = QStringLiteral("İ Z İ\r\nNL\r\nİ");
    ASSERT_GT(TextMeasurer::width(small, QStringLiteral("İ Z İ")), 210);  // wider than the box
    auto r = make<ListReport>(1, 1000);
    auto& heading = r->pageHeader().label(QStringLiteral("Izinli"), {9200, 0, 210, 1200});
    heading.font = small;
    heading.text = caption;
    auto& wrapped = r->pageHeader().field(QStringLiteral("Alan"), {9500, 0, 210, 1200});
    wrapped.font = small;
    wrapped.text = caption;
    r->run();
    const auto& p = r->pages().page(0);
    EXPECT_EQ(findText(p, "Izinli")->lines, (QStringList{"İ Z İ", "NL", "İ"}));
    // A field's text follows the general wrapping rule.
    EXPECT_GT(findText(p, "Alan")->lines.size(), 3);
}

TEST(ReportEngine, TextKeepsAnInsetFromBordersAndLines)
{
    auto r = make<ListReport>(1, 1000);
    Section& d = r->detail();
    d.text(u"No")->borders.setAll(true);     // own border all round
    d.text(u"Adi")->borders.right = true;    // starts at No's right border
    d.line(QStringLiteral("Cizgi"), {7000, 0}, {7000, 285});
    d.field(QStringLiteral("Sag"), {7000, 0, 1000, 285}).text = QStringLiteral("x");
    d.field(QStringLiteral("Uzak"), {8500, 0, 1000, 285}).text = QStringLiteral("y");
    r->run();
    const auto& p = r->pages().page(0);
    const struct {
        const char* name;
        double left, right;
    } want[] = {{"No", 30, 30}, {"Adi", 30, 30}, {"Oda", 30, 30}, {"Sag", 30, 0}, {"Uzak", 0, 0}};
    for (const auto& w : want) {
        const page::Text* t = findText(p, w.name);
        ASSERT_TRUE(t) << w.name;
        EXPECT_EQ(t->padLeft, w.left) << w.name;
        EXPECT_EQ(t->padRight, w.right) << w.name;
    }
    // The box, and so the clip, stays the control's.
    EXPECT_EQ(findText(p, "No")->box, QRectF(1440, 1440 + 600 + 300, 1000, 285));
}

namespace {

// Where the painter puts a text's first ink across its lines: the page with
// that text alone, borderless, painted at two pixels a twip; the distance
// from the box's top (a turned text: its left side) to the first inked row.
double paintedInkDrop(const page::Page& page, const page::Text& t)
{
    constexpr double k = 2, edge = 40;
    page::Page alone;
    alone.sizeTw = page.sizeTw;
    page::Text bare = t;
    bare.borders = {};
    alone.items.emplace_back(bare);
    QImage img(int((t.box.width() + 2 * edge) * k), int((t.box.height() + 2 * edge) * k), QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.scale(k, k);
        p.translate(edge - t.box.left(), edge - t.box.top());
        PaintOptions o;
        o.background = false;
        paintPage(p, alone, o);
    }
    const bool turned = t.angle == 90;
    const int outer = turned ? img.width() : img.height(), inner = turned ? img.height() : img.width();
    for (int a = 0; a < outer; ++a)
        for (int b = 0; b < inner; ++b)
            if (qGray(turned ? img.pixel(a, b) : img.pixel(b, a)) < 250) return a / k - edge;
    return -1;
}

}  // namespace

// The dots and marks of capitals (İ Ö Ü Ğ) rise nearly to the font's ascent,
// where the line over a box runs. In a box with room below its last line the
// lines move down so that the marks keep clear of the line; the painter puts
// them where the page check looks for them; a box with no room to spare
// keeps its text as it was: nothing that fitted is set smaller or cut.
TEST(ReportEngine, MarksOfCapitalsKeepClearOfTheLineAbove)
{
    const FontSpec bold{QStringLiteral("Arial"), 8, true}, plain{QStringLiteral("Arial"), 8};
    const double lh = TextMeasurer::lineHeight(bold), ascent = TextMeasurer::ascent(bold);
    const double drop = TextMeasurer::firstBaseline(bold, 1, 0, 1000) - ascent;  // what a box with room gets
    ASSERT_GT(drop, 0);
    const struct {
        const char* name;
        FontSpec font;
        QRectF box;  // in the detail section
        int angle;
        const char* text;
        double moved;  // how far the first line moves down
        bool clear;    // the marks keep clear of the line above
        bool roomy;    // and as far as the page check asks (kTextClearTw)
    } cases[] = {
        {"Genis", bold, {0, 500, 3000, 300}, 0, "DOĞUM YERİ", drop, true, true},
        {"TamSigan", bold, {3500, 500, 3000, std::ceil(lh + 2 * drop)}, 0, "ÖĞRENCİ ŞUBESİ", drop, true, true},
        // Half the room it would want: the marks move down half as far,
        // clear of the line but nearer it than a layout may print them.
        {"Yarim", bold, {7000, 500, 3000, std::ceil(lh + drop)}, 0, "ĞÜÖ", -1, true, false},
        {"Sigmayan", bold, {0, 1000, 3000, std::floor(ascent + 2)}, 0, "DOĞUM YERİ", 0, false, false},
        {"Donuk", bold, {3500, 1000, 300, 1500}, 90, "ÖĞRETMEN", drop, true, true},
        {"IkiSatir", bold, {4000, 1000, 2000, 2 * lh + std::ceil(2 * drop)}, 0, "İZİNLİ\rÖĞRENCİ", drop, true, true},
        {"Deger", plain, {7000, 1000, 2000, 285}, 0, "Cem İnce", -1, true, true},
    };
    auto r = make<ListReport>(1, 1000, 3000);
    for (const auto& c : cases) {
        auto& l = r->detail().label(QString::fromLatin1(c.name), c.box);
        l.font = c.font;
        l.angle = c.angle;
        l.borders.setAll(true);
        l.text = QString::fromUtf8(c.text);
    }
    r->run();
    const auto& p = r->pages().page(0);
    const std::vector<PageFault> faults = pageFaults(r->pages());
    for (const auto& c : cases) {
        const page::Text* t = findText(p, QString::fromLatin1(c.name));
        ASSERT_TRUE(t) << c.name;
        // Laid out as before: its size, its lines, nothing cut.
        EXPECT_EQ(t->font.pt, c.font.pt) << c.name;
        EXPECT_EQ(t->lines, QString::fromUtf8(c.text).split(u'\r')) << c.name;
        EXPECT_FALSE(t->cut || t->split || t->narrowed) << c.name;
        const double high = c.angle == 90 ? t->box.width() : t->box.height();
        const double first = TextMeasurer::firstBaseline(t->font, t->lines.size(), t->lineHeight, high);
        const double asc = TextMeasurer::ascent(t->font);
        if (c.moved >= 0) {
            EXPECT_NEAR(first - asc, c.moved, 0.01) << c.name;
        } else {
            EXPECT_GT(first, asc) << c.name;
        }
        // Never below the box: a moved last line's descenders stay inside it.
        if (first > asc) {
            EXPECT_LE(first + (t->lines.size() - 1) * t->lineHeight + TextMeasurer::lineHeight(t->font) - asc,
                      high + 1) << c.name;
        }
        const bool touched = std::any_of(faults.begin(), faults.end(), [&](const PageFault& f) {
            return f.kind == PageFaultKind::InkOnLine && f.control == t->name;
        });
        EXPECT_EQ(!touched, c.clear) << c.name;
        const bool near = std::any_of(faults.begin(), faults.end(), [&](const PageFault& f) {
            return f.kind == PageFaultKind::NearLine && f.control == t->name;
        });
        EXPECT_EQ(near, c.clear && !c.roomy) << c.name;
        // The painter puts the first ink where the check finds it: clear of
        // the box's top line (half its width and a printer's dot) exactly
        // when the check says so.
        const double ink = paintedInkDrop(p, *t);
        ASSERT_GE(ink, 0) << c.name;
        EXPECT_EQ(ink >= t->borders.width / 2 + 2.4, c.clear) << c.name << " " << ink;
    }
    // Nothing else of the page is faulted.
    for (const PageFault& f : faults)
        if (f.control != QStringLiteral("Sigmayan") && f.control != QStringLiteral("Yarim"))
            ADD_FAILURE() << qPrintable(f.control + ": " + f.detail);
}
