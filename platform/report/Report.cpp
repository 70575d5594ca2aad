#include "platform/report/Report.h"

#include "platform/report/GrowingRow.h"

#include "platform/report/PageSteps.h"
#include "platform/report/PagePainter.h"
#include "platform/report/TextMeasurer.h"

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLoggingCategory>

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

namespace rpt {

Q_DECLARE_LOGGING_CATEGORY(lcReport)

struct Report::Group {
    QString name;
    std::unique_ptr<Section> header, footer;
    QString lastKey;
    bool open = false;
    // The group's number on the pages (keyed groups, in the order they
    // start), and whether its first line is still to be placed where its
    // header printed nothing.
    int serial = 0;
    bool namedByFirstRow = false;
};

QString cstr(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return QString();
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15)
            return QString::number(qint64(d));
        return QString::number(d, 'g', 15);
    }
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    default:
        return v.toString();
    }
}

// ---------------------------------------------------------------------------
// The run: one pass over the data, placing section instances onto pages.

// Labels and fields, and only they, are text controls: their kind says so
// without a dynamic cast on every control of every section instance.
static TextControl* asText(Control* c)
{
    const ControlKind k = c->kind();
    return k == ControlKind::Label || k == ControlKind::Field ? static_cast<TextControl*>(c) : nullptr;
}

class Runner {
public:
    explicit Runner(Report& r) : r_(r) {}
    friend QStringList linesInBox(const TextControl& t, const Section& s);

    RunState state = RunState::Idle;
    int pageNumber = 0;
    QString error;

    void begin();
    bool step();
    void stop();

private:
    // How far the run's pages are moved across (judged on its first page).
    std::optional<double> acrossShift_;
    struct Acc {
        double page = 0, group = 0, report = 0;
    };

    struct Insets {
        double left = 0, right = 0;
    };
    // Vertical strokes of a section (borders, lines, frame sides), sorted by x.
    struct Edge {
        double x, y1, y2;
        const Control* owner;
        bool operator<(const Edge& o) const { return x < o.x; }
    };

    void freezeGeometry();
    void format(Section& s);
    double grow(Section& s);
    double measure(Section& s, bool keep) const;
    double bodyBottom() const;
    double footerNeed() const;
    static std::vector<Edge> edgesOf(const Section& s);
    static Insets insetsOf(const TextControl& t, const std::vector<Edge>& edges);
    static QStringList linesOf(const TextControl& t, const QString& txt, double height, const Insets& in,
                               const FontSpec& font);
    static FontSpec fittedFont(const TextControl& t, const QString& txt, double height, const Insets& in,
                               bool* whole = nullptr, QStringList* lines = nullptr);
    static bool cutToRoom(QStringList& lines, const FontSpec& font, double room);
    void openPage();
    void closePage();
    void commitPage();
    bool placeFullWidth(Section& s, double extraKeep = 0, double groupKeep = 0);
    void noteRow();
    void placeDetail();
    void capture(Section& s, double x0, double y0, double width, double height);
    void handleGroups();
    void closeGroups(size_t downTo);
    void finish();
    void resolvePageCount();
    void countDetail();
    void clipAtBodyBottom(size_t from);
    QString summaryText(const TextControl& t) const;
    bool fits(double y, double h) const { return y + h <= bodyBottom() + 0.01; }

    Report& r_;
    // frozen geometry
    QSizeF paper_;
    double left_ = 0, top_ = 0, right_ = 0, bottom_ = 0, printW_ = 0, pageBottom_ = 0;
    // page state
    std::shared_ptr<page::Page> page_;
    bool pageOpen_ = false, fresh_ = true, pageFull_ = false, detailOnPage_ = false;
    double y_ = 0, freshTop_ = 0;
    // detail columns
    bool inColumns_ = false;
    int col_ = 0;
    double colTop_ = 0, colY_ = 0, rowH_ = 0, colMaxY_ = 0;
    int records_ = 0;
    int groupSerial_ = 0;
    bool rowOnPage_ = false;  // a detail line is on the page (any column)
    std::vector<std::pair<TextControl*, Acc>> sums_;
    mutable QHash<const TextControl*, double> grown_;
    bool hasPageCount_ = false;
    size_t lastItems_ = 0;  // items of the page committed last
    // The items of the page's last detail line, for the columns it closes
    // at the page's foot.
    size_t lastDetailFrom_ = 0, lastDetailTo_ = 0;
    void closeColumnsAtFoot();

    // Where the groups that started last began on their page, until they
    // hold the rows their headers keep: a row that then does not fit (a
    // grown row taller than designed) takes the start of its groups with it
    // onto the next page, so that a heading never keeps fewer real rows than
    // it asks for.
    struct GroupStart {
        bool armed = false;  // groups started; their first band not yet placed
        bool taken = false;  // where they began is known
        int need = 0;        // rows the headers keep
        int rows = 0;        // their rows placed so far
        int page = 0;
        size_t items = 0;    // the page's items before the start
        double y = 0;
        std::vector<int> serials;  // the groups started (kept from repeating over their own start)
        size_t shown = 0, started = 0;  // the page's group lists before the start
        int lastRowGroup = 0, lastRowGroupRows = 0;
        QString lastRowHeader;
        bool rowOnPage = false, detailOnPage = false;
        size_t lastDetailFrom = 0, lastDetailTo = 0;
        std::vector<double> pageSums;
    } start_;
    void noteGroupStart();
    bool carryGroupStart(double rowHeight);
};

void Runner::begin()
{
    Report& r = r_;
    if (!r.pages_.committed())
        r.pages_.clear();
    pageNumber = 0;
    acrossShift_.reset();
    records_ = 0;
    groupSerial_ = 0;
    page_.reset();
    pageOpen_ = false;
    pageFull_ = false;
    inColumns_ = false;
    start_ = GroupStart{};
    hasPageCount_ = false;
    error.clear();
    for (auto& g : r.groups_) {
        g->open = false;
        g->lastKey.clear();
        g->serial = 0;
        g->namedByFirstRow = false;
    }
    r.fields_.clearValues();
    state = RunState::Running;

    r.dataInitialize();
    r.reportStart();
    freezeGeometry();
    if (!r.pages_.committed() || r.pages_.title.isEmpty())
        r.pages_.title = r.caption;

    // Summaries: every summary control of every section.
    sums_.clear();
    auto scan = [&](Section& s) {
        for (auto& c : s.controls_)
            if (auto* t = asText(c.get()); t && t->summaryType != SummaryType::None)
                sums_.push_back({t, Acc{}});
    };
    scan(*r.reportHeader_);
    scan(*r.pageHeader_);
    for (auto& g : r.groups_) scan(*g->header);
    scan(*r.detail_);
    for (auto& g : r.groups_) scan(*g->footer);
    scan(*r.pageFooter_);
    scan(*r.reportFooter_);

    if (r.source_)
        r.source_->rewind();

    if (r.pages_.committed()) {
        // Pages put together from outside: the layout's settings and toolbar
        // set-up run, but it produces no pages of its own.
        r.reportEnd();
        state = RunState::Done;
    }
}

void Runner::freezeGeometry()
{
    const PageSettings& ps = r_.pageSettings_;
    paper_ = ps.paperSizeTw();
    if (!paper_.isValid() || paper_.isEmpty())
        paper_ = PageSettings::codeSizeTw(PaperA4);
    auto clampMargin = [](double m, double span) { return std::clamp(m, 0.0, span / 2); };
    left_ = clampMargin(ps.leftMargin, paper_.width());
    right_ = clampMargin(ps.rightMargin, paper_.width());
    top_ = clampMargin(ps.topMargin, paper_.height());
    bottom_ = clampMargin(ps.bottomMargin, paper_.height());
    printW_ = r_.printWidth > 0 ? r_.printWidth : paper_.width() - left_ - right_;
    if (left_ + printW_ > paper_.width() + 0.5)
        qCDebug(lcReport) << r_.name() << "print width and margins exceed the paper; drawn unscaled and clipped";
    pageBottom_ = paper_.height() - bottom_;
}

// The room the page footer takes at the bottom of the page: its height as it
// stands now (layouts change it at run time) or, when its fields grow, the
// height they need. The body ends above it.
double Runner::footerNeed() const
{
    Section& pf = *r_.pageFooter_;
    double h = std::max(0.0, pf.height);
    if (pf.visible)
        for (auto& c : pf.controls_)
            if (auto* t = asText(c.get()); t && t->visible && t->canGrow) {
                h = std::max(h, measure(pf, false));
                break;
            }
    return h;
}

double Runner::bodyBottom() const { return pageBottom_ - footerNeed(); }

void Runner::format(Section& s)
{
    // Bound controls take their field's value now, so Format and BeforePrint
    // read it, and a text they set prints in its place.
    for (auto& c : s.controls_)
        if (auto* t = asText(c.get());
            t && !t->dataField.isEmpty() && t->summaryType == SummaryType::None && !t->pageNumber)
            t->text = cstr(r_.fields_.value(t->dataField));
    if (s.onFormat)
        s.onFormat(s);
}

double Runner::grow(Section& s) { return measure(s, true); }

// The height of a section instance: growing fields reach down as far as their
// text needs; a shrinking section ends below its lowest control, fixed ones
// included. With `keep` the grown heights are kept for the capture.
double Runner::measure(Section& s, bool keep) const
{
    double h = s.height;
    double lowestText = 0, lowestFixed = 0;
    bool any = false;
    std::vector<Edge> edges;
    bool edgesMade = false;
    for (auto& c : s.controls_) {
        auto* t = asText(c.get());
        if (t && keep && !grown_.isEmpty()) grown_.remove(t);
        if (!c->visible || (c->top() >= s.height && s.height > 0))
            continue;
        if (!t || !(t->canGrow || t->canShrink)) {
            if (c->kind() == ControlKind::Line) {
                auto* l = static_cast<LineControl*>(c.get());
                lowestFixed = std::max(lowestFixed, std::min(s.height, std::max(l->p1.y(), l->p2.y())));
            } else if (c->kind() != ControlKind::PageBreak) {
                lowestFixed = std::max(lowestFixed, std::min(s.height, c->rect.bottom()));
            }
            continue;
        }
        if (!edgesMade) {
            edges = edgesOf(s);
            edgesMade = true;
        }
        const QString& txt = t->text;
        const Insets in = insetsOf(*t, edges);
        const FontSpec font = fittedFont(*t, txt, t->height(), in);
        const QStringList lines = linesOf(*t, txt, t->height(), in, font);
        const double need = (txt.isEmpty() ? 0 : lines.size()) * TextMeasurer::lineHeight(font);
        double hh = t->height();
        if (t->canGrow && need > hh) hh = need;
        if (t->canShrink && need < hh) hh = need;
        if (keep) grown_.insert(t, hh);
        lowestText = std::max(lowestText, t->top() + hh);
        any = true;
    }
    if (any && lowestText > h)
        h = lowestText;
    if (s.canShrink && any) {
        const double lowest = std::max(lowestText, lowestFixed);
        if (lowest < h) h = lowest;
    }
    if (keep) s.finalHeight_ = h;
    return h;
}

std::vector<Runner::Edge> Runner::edgesOf(const Section& s)
{
    std::vector<Edge> out;
    for (auto& cp : s.controls_) {
        const Control& c = *cp;
        if (!c.visible) continue;
        const double y1 = c.top(), y2 = c.rect.bottom();
        switch (c.kind()) {
        case ControlKind::Label:
        case ControlKind::Field: {
            auto& t = static_cast<const TextControl&>(c);
            if (t.borders.left) out.push_back({c.left(), y1, y2, &c});
            if (t.borders.right) out.push_back({c.rect.right(), y1, y2, &c});
            break;
        }
        case ControlKind::Line: {
            auto& l = static_cast<const LineControl&>(c);
            if (std::fabs(l.p1.x() - l.p2.x()) < 1)
                out.push_back({l.p1.x(), std::min(l.p1.y(), l.p2.y()), std::max(l.p1.y(), l.p2.y()), &c});
            break;
        }
        case ControlKind::Shape:
            if (static_cast<const ShapeControl&>(c).lineWidth > 0) {
                out.push_back({c.left(), y1, y2, &c});
                out.push_back({c.rect.right(), y1, y2, &c});
            }
            break;
        default: break;
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Text keeps about 1.5 points from a border of its own box and from a stroke
// that runs along its left or right edge (the neighbouring cell's border, a
// grid line), so no letter is drawn over by a line.
Runner::Insets Runner::insetsOf(const TextControl& t, const std::vector<Edge>& edges)
{
    constexpr double kInset = 30;  // 1.5 pt
    constexpr double kNear = 20;   // a stroke this close runs along the edge
    constexpr double kReach = 80;  // a neighbour's border this far inside the box counts too
    Insets in;
    if (t.angle == 90) {
        // A turned text runs from the box's bottom to its top.
        if (t.borders.bottom) in.left = kInset;
        if (t.borders.top) in.right = kInset;
        if (in.left + in.right > t.height() / 2) in = Insets{};
        return in;
    }
    if (t.angle != 0) return in;
    // The inset counts from the stroke nearest the box's inside, also where a
    // neighbour's border lies a little inside the box.
    auto along = [&](double x, bool fromLeft) {
        double inside = -1e9;  // no stroke
        auto it = std::lower_bound(edges.begin(), edges.end(), Edge{x - kReach, 0, 0, nullptr});
        for (; it != edges.end() && it->x <= x + kReach; ++it)
            if (it->owner != &t && it->y1 < t.rect.bottom() - 1 && it->y2 > t.top() + 1) {
                const double in = fromLeft ? it->x - x : x - it->x;
                if (in >= -kNear) inside = std::max(inside, in);
            }
        return inside;
    };
    const double l = along(t.left(), true), r = along(t.rect.right(), false);
    if (t.borders.left || l >= -kNear) in.left = kInset + std::max(0.0, l);
    if (t.borders.right || r >= -kNear) in.right = kInset + std::max(0.0, r);
    if (in.left + in.right > t.width() / 2) in = Insets{};  // too narrow to spare it
    return in;
}

QStringList linesInBox(const TextControl& t, const Section& s)
{
    return Runner::linesOf(t, t.text, t.height(), Runner::insetsOf(t, Runner::edgesOf(s)), t.font);
}

// True when the lines broke a word of the text between its letters (the
// word was wider than the box).
static int wordCount(QStringView s)
{
    int n = 0;
    bool inWord = false;
    for (QChar c : s) {
        const bool blank = c.isSpace();
        if (!blank && !inWord) ++n;
        inWord = !blank;
    }
    return n;
}

static bool brokeAWord(const QString& text, const QStringList& lines)
{
    if (lines.size() < 2) return false;
    int printed = 0;
    for (const QString& l : lines) printed += wordCount(l);
    return printed != wordCount(text);
}

// A label whose text carries its own line breaks keeps each line whole: a
// heading broken by hand is never wrapped again. Other text wraps as usual.
QStringList Runner::linesOf(const TextControl& t, const QString& txt, double height, const Insets& in,
                            const FontSpec& font)
{
    const double boxW = (t.angle == 90 ? height : t.width()) - in.left - in.right;
    const bool ownBreaks = t.kind() == ControlKind::Label &&
                           (txt.contains(QLatin1Char('\n')) || txt.contains(QLatin1Char('\r')));
    return TextMeasurer::breakLines(font, txt, boxW, t.wordWrap && !ownBreaks);
}

// The layouts' boxes were sized for the fonts of another platform; ours run a
// little wider. A text that would not show whole in a box that cannot grow
// (a line wider than the box, a word broken between letters, lines left out,
// letters cut at the box's bottom)
// is set up to 15 % smaller, in half points, when that makes it fit. Letters
// stacked one per line on purpose stay as they are.
// With `lines`, the lines of the text in the font returned (as linesOf
// breaks them), so that they need not be broken a second time.
FontSpec Runner::fittedFont(const TextControl& t, const QString& txt, double height, const Insets& in, bool* whole,
                            QStringList* lines)
{
    if (whole) *whole = true;
    if (txt.isEmpty() || t.canGrow) {
        if (lines) *lines = linesOf(t, txt, height, in, t.font);
        return t.font;
    }
    const double room = (t.angle == 90 ? height : t.width()) - in.left - in.right;
    const double tall = t.angle == 90 ? t.width() : height;
    // Wrapped lines fit the width by their making, all but a single letter
    // wider than the box: only those, and unwrapped lines, are measured.
    const bool wraps = t.wordWrap && !(t.kind() == ControlKind::Label &&
                                       (txt.contains(QLatin1Char('\n')) || txt.contains(QLatin1Char('\r'))));
    QStringList first;  // the lines in the layout's font
    auto fits = [&](const FontSpec& f, bool& stacked, QStringList& lines) {
        lines = linesOf(t, txt, height, in, f);
        stacked = lines.size() > 1;
        // Read only: the lines are shared with the measurer's store, and
        // a list walked as changeable would be copied for every text.
        for (const QString& l : std::as_const(lines)) {
            if (l.trimmed().size() > 1) stacked = false;
            if ((!wraps || l.size() <= 1) && TextMeasurer::width(f, l) > room + 0.01) return false;
        }
        const double need = TextMeasurer::heightNeeded(f, lines.size());
        return need <= tall + 0.5 && !brokeAWord(txt, lines);
    };
    bool stacked = false;
    if (fits(t.font, stacked, first) || stacked) {
        if (lines) *lines = std::move(first);
        return t.font;
    }
    FontSpec f = t.font;
    QStringList smaller;
    for (f.pt = std::floor(t.font.pt * 2 - 1) / 2; f.pt >= t.font.pt * 0.85 - 0.01; f.pt -= 0.5)
        if (fits(f, stacked, smaller)) {
            if (lines) *lines = std::move(smaller);
            return f;
        }
    if (whole) *whole = false;
    if (lines) *lines = std::move(first);
    return t.font;
}

// The last resort for a value longer than a box that cannot grow, at the
// smallest size allowed: each line too wide is cut after the last letter
// that fits, so nothing of it lies outside the box (where a clip would hide
// it on paper but a copy from the PDF would still find it). True when a
// line was cut.
bool Runner::cutToRoom(QStringList& lines, const FontSpec& font, double room)
{
    bool cut = false;
    for (QString& l : lines) {
        if (TextMeasurer::width(font, l) <= room + 0.5) continue;
        qsizetype lo = 0, hi = l.size();  // lo letters fit, hi do not
        while (hi - lo > 1) {
            const qsizetype mid = (lo + hi) / 2;
            (TextMeasurer::width(font, l.left(mid)) <= room + 0.5 ? lo : hi) = mid;
        }
        // Not in the middle of a letter and its accent.
        while (lo > 0 && l[lo].isMark()) --lo;
        l.truncate(lo);
        cut = true;
    }
    return cut;
}

namespace {

// While a group header repeats on a page its group goes on to, its texts
// marked so say that the group continues.
class ContinuedTitles {
public:
    explicit ContinuedTitles(Section& s)
    {
        for (int i = 0; i < s.count(); ++i)
            if (auto* t = dynamic_cast<TextControl*>(s.at(i)); t && t->marksContinued && !t->text.isEmpty()) {
                marked_.emplace_back(t, t->text);
                t->text += kContinuedMark;
            }
    }
    ~ContinuedTitles()
    {
        for (auto& [t, text] : marked_) t->text = text;
    }
    ContinuedTitles(const ContinuedTitles&) = delete;
    ContinuedTitles& operator=(const ContinuedTitles&) = delete;

private:
    std::vector<std::pair<TextControl*, QString>> marked_;
};

}  // namespace

void Runner::openPage()
{
    Report& r = r_;
    auto p = std::make_shared<page::Page>();
    // Room for as many items as the last page held, and a few more: pages
    // of a run are alike, and the items are not moved again and again as
    // the page fills or its joined lines are added (a page with a group
    // header more than the last would move every item it holds).
    p->items.reserve(lastItems_ ? lastItems_ + lastItems_ / 8 + 16 : 0);
    p->sizeTw = paper_;
    p->paperSize = r.pageSettings_.paperSize;
    p->orientation = r.pageSettings_.orientation == Landscape ? 2 : 1;
    p->userMargins = r.pageSettings_.userMargins;
    page_ = p;
    pageOpen_ = true;
    pageFull_ = false;
    fresh_ = true;
    inColumns_ = false;
    y_ = top_;
    ++pageNumber;
    for (auto& s : sums_) s.second.page = 0;
    r.pageStart();

    auto placeTop = [&](Section& s) {
        if (!s.visible) return;
        const double h = grow(s);
        if (s.onBeforePrint) s.onBeforePrint(s);
        capture(s, left_, y_, printW_, h);
        if (s.onAfterPrint) s.onAfterPrint(s);
        y_ += h;
    };
    if (pageNumber == 1) {
        format(*r.reportHeader_);
        placeTop(*r.reportHeader_);
    }
    format(*r.pageHeader_);
    placeTop(*r.pageHeader_);
    for (auto& g : r.groups_)
        if (g->open && g->header->repeat && pageNumber > 1 &&
            std::find(start_.serials.begin(), start_.serials.end(), g->serial) == start_.serials.end()) {
            format(*g->header);
            const ContinuedTitles continued(*g->header);
            placeTop(*g->header);
            if (g->serial && g->header->visible) page_->groupsShown.push_back(g->serial);
        }
    freshTop_ = y_;
    detailOnPage_ = false;
    rowOnPage_ = false;
    lastDetailFrom_ = lastDetailTo_ = 0;
}

void Runner::closeColumnsAtFoot()
{
    for (size_t i = lastDetailFrom_; i < lastDetailTo_ && i < page_->items.size(); ++i)
        if (auto* t = std::get_if<page::Text>(&page_->items[i]))
            if (const TextControl* c = r_.detail_->text(t->name); c && c->closesAtPageFoot) t->borders.bottom = true;
}

void Runner::closePage()
{
    if (!pageOpen_)
        return;
    Report& r = r_;
    closeColumnsAtFoot();
    Section& pf = *r.pageFooter_;
    format(pf);
    if (pf.visible) {
        const double h = grow(pf);
        if (pf.onBeforePrint) pf.onBeforePrint(pf);
        // Inside the page whatever its height came to.
        capture(pf, left_, pageBottom_ - std::max(std::max(0.0, pf.height), h), printW_, h);
        if (pf.onAfterPrint) pf.onAfterPrint(pf);
    }
    r.pageEnd();
    commitPage();
}

void Runner::commitPage()
{
    if (!pageOpen_)
        return;
    pageOpen_ = false;
    shareBorders(*page_);
    joinStrokes(*page_);
    // Printers cannot print the outermost 5 mm of the paper.
    keepOffEdges(*page_, r_.pageSettings_.userMargins ? Across::AsPlaced : Across::CentredWhenLopsided, &acrossShift_);
    lastItems_ = page_->items.size();
    r_.pages_.append(page_);
    page_.reset();
    Q_EMIT r_.pageAdded(r_.pages_.count());
}

// A section taller than an empty page's body: what lies below the top of the
// page footer is left out, so nothing overprints the footer.
void Runner::clipAtBodyBottom(size_t from)
{
    auto& items = page_->items;
    const double bottom = bodyBottom();
    std::vector<page::Item> kept(items.begin(), items.begin() + std::ptrdiff_t(from));
    for (size_t i = from; i < items.size(); ++i) {
        double top = 0;
        std::visit([&](auto& it) {
            using T = std::decay_t<decltype(it)>;
            if constexpr (std::is_same_v<T, page::Line>) top = std::min(it.a.y(), it.b.y());
            else top = it.box.top();
        }, items[i]);
        if (top >= bottom) continue;
        if (auto* t = std::get_if<page::Text>(&items[i]); t && t->box.bottom() > bottom) {
            t->box.setBottom(bottom);
            const int fit = std::max(1, int(std::floor(t->box.height() / std::max(1.0, t->lineHeight) + 0.01)));
            if (t->lines.size() > fit) t->lines = t->lines.mid(0, fit);
        } else if (auto* r = std::get_if<page::Rect>(&items[i]); r && r->box.bottom() > bottom) {
            r->box.setBottom(bottom);
        }
        kept.push_back(std::move(items[i]));
    }
    items = std::move(kept);
}

void Runner::countDetail()
{
    for (auto& [t, acc] : sums_) {
        double v = 1;
        if (t->summaryFunc == SummaryFunc::Sum) {
            bool ok = false;
            v = r_.fields_.value(t->dataField).toString().trimmed().toDouble(&ok);
            if (!ok) v = 0;  // an empty value counts as 0
        }
        acc.page += v;
        acc.group += v;
        acc.report += v;
    }
}

QString Runner::summaryText(const TextControl& t) const
{
    for (const auto& [c, acc] : sums_) {
        if (c != &t) continue;
        double v = 0;
        if (t.summaryRunning == SummaryRunning::All) v = acc.report;
        else if (t.summaryRunning == SummaryRunning::Group) v = acc.group;
        else if (t.summaryType == SummaryType::PageTotal) v = acc.page;
        else if (t.summaryType == SummaryType::GroupTotal) v = acc.group;
        else v = acc.report;
        return cstr(QVariant(v));
    }
    return QString();
}

// A label's caption as printed: the access-key marker of a caption shared
// with a screen ("&Belirlenen Hatalar") is not printed; "&&" prints one "&",
// and an "&" before a blank or a sign is text ("Ali & Veli").
static QString withoutAccessKey(const QString& caption)
{
    if (!caption.contains(u'&')) return caption;
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) {
            if (caption[i + 1] == u'&') {
                out += u'&';
                ++i;
                continue;
            }
            if (caption[i + 1].isLetterOrNumber()) continue;
        }
        out += caption[i];
    }
    return out;
}

// The values a text joins by line breaks of its own (CR LF, LF or CR), in
// order, empty ones kept; none for a text without a break. One pass over the
// text: most texts have no break, and each printed text is asked.
static QStringList valuesOf(const QString& txt)
{
    QStringList out;
    qsizetype from = 0;
    const qsizetype n = txt.size();
    const QChar* d = txt.constData();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = d[i].unicode();
        if (c != u'\n' && c != u'\r') continue;
        out.append(txt.mid(from, i - from));
        if (c == u'\r' && i + 1 < n && d[i + 1] == u'\n') ++i;
        from = i + 1;
    }
    if (!out.isEmpty()) out.append(txt.mid(from));
    return out;
}

void Runner::capture(Section& s, double x0, double y0, double width, double height)
{
    page::Page& p = *page_;
    if (s.backColor.isValid() && s.backColor.alpha() != 0 && height > 0) {
        page::Rect bg;
        bg.name = s.name();
        bg.box = QRectF(x0, y0, width, height);
        bg.width = 0;
        bg.fill = s.backColor;
        p.items.emplace_back(std::move(bg));
    }
    bool breakAfter = false;
    std::vector<Edge> edges;
    bool edgesMade = false;
    for (auto& cp : s.controls_) {
        Control& c = *cp;
        if (!c.visible)
            continue;
        // A control that lies at or below its section's lower edge is not drawn.
        if (c.kind() != ControlKind::Line && c.top() >= s.height && !(s.height == 0 && c.top() < height))
            continue;
        const QPointF o(x0, y0);
        switch (c.kind()) {
        case ControlKind::Label:
        case ControlKind::Field: {
            auto& t = static_cast<TextControl&>(c);
            QString txt;
            if (t.summaryType != SummaryType::None) txt = summaryText(t);
            else if (t.pageNumber) txt = QString::number(pageNumber);
            else if (t.kind() == ControlKind::Label) txt = withoutAccessKey(t.text);
            else txt = t.text;
            if (txt.contains(u"{PageCount}")) hasPageCount_ = true;
            // Made in place on the page rather than moved onto it.
            page::Text& item = std::get<page::Text>(p.items.emplace_back(std::in_place_type<page::Text>));
            item.name = t.name;
            const double h = grown_.isEmpty() ? t.height() : grown_.value(&t, t.height());
            item.box = QRectF(o + t.rect.topLeft(), QSizeF(t.width(), h));
            item.font = t.font;
            item.align = t.align;
            item.fore = t.fore;
            item.back = t.back;
            item.borders = t.borders;
            item.angle = t.angle == 90 ? 90 : 0;
            item.lineHeight = TextMeasurer::lineHeight(t.font);
            const double boxH = item.angle ? t.width() : h;
            if (!txt.isEmpty()) {
                if (!edgesMade) {
                    edges = edgesOf(s);
                    edgesMade = true;
                }
                const Insets in = insetsOf(t, edges);
                item.padLeft = in.left;
                item.padRight = in.right;
                bool whole = true;
                item.font = fittedFont(t, txt, h, in, &whole, &item.lines);
                if (item.font.pt < t.font.pt) item.smallerThan = t.font.pt;
                item.lineHeight = TextMeasurer::lineHeight(item.font);
                item.values = valuesOf(txt);
                const bool ownBreaks = t.kind() == ControlKind::Label && !item.values.isEmpty();
                if (!whole && !ownBreaks) {
                    // At the smallest size allowed, cut (a heading broken by
                    // hand stays whole: its layout is mended instead).
                    FontSpec least = t.font;
                    least.pt = std::ceil(t.font.pt * 0.85 * 2 - 0.02) / 2;
                    const QStringList shrunk = linesOf(t, txt, h, in, least);
                    QStringList cutLines = shrunk;
                    const double room = (t.angle == 90 ? h : t.width()) - in.left - in.right;
                    if (cutToRoom(cutLines, least, room)) {
                        item.font = least;
                        item.smallerThan = least.pt < t.font.pt ? t.font.pt : 0;
                        item.lineHeight = TextMeasurer::lineHeight(least);
                        item.lines = cutLines;
                        item.narrowed = true;
                    }
                }
                item.split = brokeAWord(txt, item.lines);
                const int fit = TextMeasurer::linesThatFit(item.font, boxH);
                if (item.lines.size() > fit) {
                    item.lines = item.lines.mid(0, fit);
                    item.cut = true;
                }
            }
            if (item.lines.isEmpty() && !item.borders.any() && (!item.back.isValid() || item.back.alpha() == 0))
                p.items.pop_back();  // nothing to see
            break;
        }
        case ControlKind::Line: {
            auto& l = static_cast<LineControl&>(c);
            page::Line item{l.name, o + l.p1, o + l.p2, l.lineWidth, l.color};
            p.items.emplace_back(std::move(item));
            break;
        }
        case ControlKind::Shape: {
            auto& sh = static_cast<ShapeControl&>(c);
            page::Rect item{sh.name, sh.rect.translated(o), sh.lineWidth, sh.color, sh.fill};
            p.items.emplace_back(std::move(item));
            break;
        }
        case ControlKind::Picture: {
            auto& pic = static_cast<PictureControl&>(c);
            if (pic.image.isNull() && pic.bytes.isEmpty()) break;
            // The page keeps a picture made in memory at its printed size, and
            // a loaded file as its bytes: a sheet of photos stays small.
            const QRectF box = pic.rect.translated(o);
            page::Image item{pic.name, box, pic.image.isNull() ? QImage() : printedImage(pic.image, box, pic.sizeMode),
                             pic.bytes, pic.sizeMode};
            p.items.emplace_back(std::move(item));
            break;
        }
        case ControlKind::RichText: {
            auto& rt = static_cast<RichTextControl&>(c);
            page::Rich item{rt.name, rt.rect.translated(o), rt.html};
            p.items.emplace_back(std::move(item));
            break;
        }
        case ControlKind::CheckBox: {
            auto& cb = static_cast<CheckBoxControl&>(c);
            page::Check item{cb.name, cb.rect.translated(o), cb.checked, cb.caption, cb.font};
            p.items.emplace_back(std::move(item));
            break;
        }
        case ControlKind::PageBreak:
            if (static_cast<PageBreakControl&>(c).enabled) breakAfter = true;
            break;
        }
    }
    if (breakAfter)
        pageFull_ = true;
}

// A full-width section: group bands and the report footer.
bool Runner::placeFullWidth(Section& s, double extraKeep, double groupKeep)
{
    if (!s.visible)
        return false;
    const double h = grow(s);
    const bool before = s.newPage == NewPage::Before || s.newPage == NewPage::BeforeAfter;
    // An empty band of height 0 needs no room: it never opens a page of its
    // own (no blank last page after a detail that ends its page).
    const bool empty = h <= 0 && s.count() == 0;
    if (pageFull_ && pageOpen_ && !empty)
        closePage();
    if (before && pageOpen_ && !fresh_)
        closePage();
    if (!pageOpen_ && empty && !before) {
        if (s.onBeforePrint) s.onBeforePrint(s);
        if (s.onAfterPrint) s.onAfterPrint(s);
        return false;
    }
    if (!pageOpen_)
        openPage();
    if (inColumns_) {
        y_ = std::max(y_, colMaxY_);
        inColumns_ = false;
    }
    // A group that fits on an empty page is not split over two.
    if (groupKeep > extraKeep && h + groupKeep <= bodyBottom() - freshTop_ + 0.01)
        extraKeep = groupKeep;
    if (!fits(y_, h + extraKeep) && !fresh_) {
        closePage();
        openPage();
    }
    const bool tooTall = !fits(y_, h);
    if (tooTall)
        qCDebug(lcReport) << r_.name() << s.name() << "taller than the page body; clipped";
    if (s.kind() == SectionKind::GroupHeader) noteGroupStart();
    if (s.onBeforePrint) s.onBeforePrint(s);
    const size_t first = page_->items.size();
    capture(s, left_, y_, printW_, h);
    if (tooTall) clipAtBodyBottom(first);
    if (s.onAfterPrint) s.onAfterPrint(s);
    y_ = tooTall ? bodyBottom() : y_ + h;
    if (!empty) fresh_ = false;
    if (s.newPage == NewPage::After || s.newPage == NewPage::BeforeAfter)
        pageFull_ = true;
    return h > 0;
}

// Where the groups just started begin: before the first band of theirs that
// the page shows (a header, or their first row where the headers print
// nothing). A band their headers carried onto a new page starts them there.
void Runner::noteGroupStart()
{
    if (!start_.armed || (start_.taken && start_.page == pageNumber) || !pageOpen_) return;
    GroupStart& g = start_;
    g.taken = true;
    g.rows = 0;
    g.page = pageNumber;
    g.items = page_->items.size();
    g.y = y_;
    g.shown = page_->groupsShown.size();
    g.started = page_->groupsStarted.size();
    g.lastRowGroup = page_->lastRowGroup;
    g.lastRowGroupRows = page_->lastRowGroupRows;
    g.lastRowHeader = page_->lastRowHeader;
    g.rowOnPage = rowOnPage_;
    g.detailOnPage = detailOnPage_;
    g.lastDetailFrom = lastDetailFrom_;
    g.lastDetailTo = lastDetailTo_;
    g.pageSums.clear();
    for (const auto& s : sums_) g.pageSums.push_back(s.second.page);
}

// A row of groups that started on this page with fewer of their rows than
// their headers keep does not fit below them: the start of the groups (their
// headers and the rows placed so far) goes on to the next page with it,
// where all of it fits on an empty page. The bands keep what they printed;
// the page they leave is closed as it stood before they began. False when
// nothing was carried.
bool Runner::carryGroupStart(double rowHeight)
{
    GroupStart& g = start_;
    if (!g.taken || g.page != pageNumber || g.rows >= g.need) return false;
    const double span = y_ - g.y;
    if (g.y <= freshTop_ + 0.5 || span + rowHeight > bodyBottom() - freshTop_ + 0.01) return false;
    auto& items = page_->items;
    std::vector<page::Item> moved(std::make_move_iterator(items.begin() + std::ptrdiff_t(g.items)),
                                  std::make_move_iterator(items.end()));
    items.erase(items.begin() + std::ptrdiff_t(g.items), items.end());
    const std::vector<int> shown(page_->groupsShown.begin() + std::ptrdiff_t(g.shown), page_->groupsShown.end());
    const std::vector<int> started(page_->groupsStarted.begin() + std::ptrdiff_t(g.started),
                                   page_->groupsStarted.end());
    page_->groupsShown.resize(g.shown);
    page_->groupsStarted.resize(g.started);
    const int rowGroup = page_->lastRowGroup;
    const QString rowHeader = page_->lastRowHeader;
    const bool rowsMoved = g.rows > 0;
    if (rowsMoved) {
        page_->lastRowGroup = g.lastRowGroup;
        page_->lastRowGroupRows = g.lastRowGroupRows;
        page_->lastRowHeader = g.lastRowHeader;
        if (!g.rowOnPage) {
            page_->firstRowGroup = 0;
            page_->firstRowHeader.clear();
        }
    }
    const size_t lastFrom = lastDetailFrom_ - std::min(lastDetailFrom_, g.items);
    const size_t lastTo = lastDetailTo_ - std::min(lastDetailTo_, g.items);
    rowOnPage_ = g.rowOnPage;
    detailOnPage_ = g.detailOnPage;
    lastDetailFrom_ = g.lastDetailFrom;
    lastDetailTo_ = g.lastDetailTo;
    std::vector<double> movedSums;
    for (size_t i = 0; i < sums_.size(); ++i) {
        const double before = i < g.pageSums.size() ? g.pageSums[i] : 0;
        movedSums.push_back(sums_[i].second.page - before);
        sums_[i].second.page = before;
    }
    y_ = g.y;
    closePage();
    openPage();  // the groups carried are not repeated over their own start
    const size_t base = page_->items.size();
    page_->items.insert(page_->items.end(), std::make_move_iterator(moved.begin()),
                        std::make_move_iterator(moved.end()));
    moveItems(page_->items, base, QPointF(0, y_ - g.y));
    page_->groupsShown.insert(page_->groupsShown.end(), shown.begin(), shown.end());
    page_->groupsStarted.insert(page_->groupsStarted.end(), started.begin(), started.end());
    for (size_t i = 0; i < sums_.size() && i < movedSums.size(); ++i) sums_[i].second.page += movedSums[i];
    if (rowsMoved) {
        if (!rowOnPage_) {
            rowOnPage_ = true;
            page_->firstRowGroup = rowGroup;
            page_->firstRowHeader = rowHeader;
        }
        page_->lastRowGroup = rowGroup;
        page_->lastRowGroupRows = g.rows;
        page_->lastRowHeader = rowHeader;
        detailOnPage_ = true;
        lastDetailFrom_ = base + lastFrom;
        lastDetailTo_ = base + lastTo;
    }
    y_ += span;
    fresh_ = false;
    g.page = pageNumber;
    g.items = base;
    g.y = y_ - span;
    return true;
}

// The page's first detail line: which group it belongs to, and the group
// named by its first line where its header printed nothing.
void Runner::noteRow()
{
    const Report::Group* inner = nullptr;
    for (auto& g : r_.groups_)
        if (g->open && g->serial) inner = g.get();
    if (!rowOnPage_) {
        rowOnPage_ = true;
        if (inner) {
            page_->firstRowGroup = inner->serial;
            page_->firstRowHeader = inner->header->name();
        }
    }
    if (inner && inner->serial == page_->lastRowGroup) {
        ++page_->lastRowGroupRows;
    } else {
        page_->lastRowGroup = inner ? inner->serial : 0;
        page_->lastRowGroupRows = 1;
        page_->lastRowHeader = inner ? inner->header->name() : QString();
    }
    for (auto& g : r_.groups_)
        if (g->open && g->namedByFirstRow) {
            // Its first line is its heading: the group starts here.
            g->namedByFirstRow = false;
            page_->groupsShown.push_back(g->serial);
            page_->groupsStarted.push_back(g->serial);
        }
}

void Runner::placeDetail()
{
    Section& d = *r_.detail_;
    format(d);
    if (!d.visible)
        return;
    const double h = grow(d);
    if (pageFull_ && pageOpen_)
        closePage();
    if ((d.newPage == NewPage::Before || d.newPage == NewPage::BeforeAfter) && pageOpen_ && !fresh_)
        closePage();
    if (!pageOpen_)
        openPage();

    const int n = std::max(1, d.columnCount);
    if (n == 1) {
        // A detail taller than any page body stays below the group header that
        // introduces it (it is clipped wherever it goes).
        const bool neverFits = h > bodyBottom() - freshTop_ + 0.01;
        // A heading row is not left alone at the page's foot.
        const double keep = d.keepWithNext > 0 && h + d.keepWithNext <= bodyBottom() - freshTop_ + 0.01
                                ? d.keepWithNext
                                : 0;
        if (!fits(y_, h + keep) && !fresh_ && !(neverFits && !detailOnPage_) && !carryGroupStart(h)) {
            closePage();
            openPage();
        }
        noteGroupStart();
        const bool tooTall = !fits(y_, h);
        if (tooTall)
            qCDebug(lcReport) << r_.name() << "detail taller than the page body; clipped";
        noteRow();
        if (d.onBeforePrint) d.onBeforePrint(d);
        countDetail();
        const size_t before = page_->items.size();
        capture(d, left_, y_, printW_, h);
        if (tooTall) clipAtBodyBottom(before);
        lastDetailFrom_ = before;
        lastDetailTo_ = page_->items.size();
        detailOnPage_ = true;
        if (start_.taken && ++start_.rows >= start_.need) start_ = GroupStart{};
        if (d.onAfterPrint) d.onAfterPrint(d);
        y_ = tooTall ? bodyBottom() : y_ + h;
    } else {
        start_ = GroupStart{};  // rows in columns are not carried over
        const double colW = (printW_ - d.columnSpacing * (n - 1)) / n;
        auto startColumns = [&] {
            inColumns_ = true;
            col_ = 0;
            colTop_ = y_;
            colY_ = y_;
            rowH_ = 0;
            colMaxY_ = y_;
        };
        auto newPage = [&] {
            closePage();
            openPage();
            startColumns();
        };
        if (!inColumns_)
            startColumns();
        if (d.columnDirection == ColumnDirection::DownAcross) {
            auto nextColumn = [&] {
                if (++col_ >= n) newPage();
                else colY_ = colTop_;
            };
            if (d.newColumn && colY_ > colTop_)
                nextColumn();
            if (!fits(colY_, h) && colY_ > colTop_)
                nextColumn();
            noteRow();
            if (d.onBeforePrint) d.onBeforePrint(d);
            countDetail();
            capture(d, left_ + col_ * (colW + d.columnSpacing), colY_, colW, h);
            if (d.onAfterPrint) d.onAfterPrint(d);
            colY_ += h;
            colMaxY_ = std::max(colMaxY_, colY_);
        } else {
            auto nextRow = [&] {
                colY_ += rowH_;
                rowH_ = 0;
                col_ = 0;
            };
            if (d.newColumn && col_ > 0)
                nextRow();
            if (col_ >= n)
                nextRow();
            if (!fits(colY_, h) && colY_ > colTop_)
                newPage();
            noteRow();
            if (d.onBeforePrint) d.onBeforePrint(d);
            countDetail();
            capture(d, left_ + col_ * (colW + d.columnSpacing), colY_, colW, h);
            if (d.onAfterPrint) d.onAfterPrint(d);
            rowH_ = std::max(rowH_, h);
            ++col_;
            colMaxY_ = std::max(colMaxY_, colY_ + rowH_);
        }
        y_ = std::max(y_, colMaxY_);
    }
    fresh_ = false;
    if (d.newPage == NewPage::After || d.newPage == NewPage::BeforeAfter)
        pageFull_ = true;
}

void Runner::closeGroups(size_t downTo)
{
    auto& gs = r_.groups_;
    for (size_t i = gs.size(); i-- > downTo;) {
        if (!gs[i]->open) continue;
        format(*gs[i]->footer);
        placeFullWidth(*gs[i]->footer);
        gs[i]->open = false;
    }
}

void Runner::handleGroups()
{
    auto& gs = r_.groups_;
    size_t changed = gs.size();
    for (size_t i = 0; i < gs.size(); ++i) {
        const QString key = gs[i]->header->groupField.isEmpty()
                                ? QString()
                                : cstr(r_.fields_.value(gs[i]->header->groupField));
        if (!gs[i]->open || key != gs[i]->lastKey) {
            changed = i;
            break;
        }
    }
    if (changed == gs.size())
        return;
    closeGroups(changed);
    start_ = GroupStart{};
    start_.armed = true;
    for (size_t i = changed; i < gs.size(); ++i) {
        auto& g = *gs[i];
        g.lastKey = g.header->groupField.isEmpty() ? QString() : cstr(r_.fields_.value(g.header->groupField));
        for (auto& [t, acc] : sums_)
            if (t->summaryGroup.isEmpty() || t->summaryGroup.compare(g.name, Qt::CaseInsensitive) == 0)
                acc.group = 0;
        format(*g.header);
        // A group header is never left alone at the bottom of a page: it
        // keeps the rows it asks for below it.
        const double keep = r_.detail_->visible ? std::max(1, g.header->keepWithRows) * r_.detail_->height : 0;
        // Open only once placed: a page this header opens does not repeat it.
        const bool shown = placeFullWidth(*g.header, keep, g.header->keepTogether);
        g.open = true;
        g.serial = g.header->groupField.isEmpty() ? 0 : ++groupSerial_;
        if (r_.detail_->visible) {
            start_.need = std::max(start_.need, std::max(1, g.header->keepWithRows));
            start_.serials.push_back(g.serial);
        }
        g.namedByFirstRow = false;
        if (g.serial) {
            if (shown && pageOpen_) {
                page_->groupsShown.push_back(g.serial);
                page_->groupsStarted.push_back(g.serial);
            } else {
                g.namedByFirstRow = true;  // its first line names it
            }
        }
    }
}

void Runner::finish()
{
    Report& r = r_;
    if (records_ == 0) {
        r.noData();
        if (r.emptyReport == EmptyReport::PageSections) {
            if (!pageOpen_) openPage();
            for (auto& g : r.groups_)
                if (g->header->groupField.isEmpty()) {
                    format(*g->header);
                    placeFullWidth(*g->header);
                }
            for (size_t i = r.groups_.size(); i-- > 0;)
                if (r.groups_[i]->header->groupField.isEmpty()) {
                    format(*r.groups_[i]->footer);
                    placeFullWidth(*r.groups_[i]->footer);
                }
            format(*r.reportFooter_);
            placeFullWidth(*r.reportFooter_);
            closePage();
        }
    } else {
        closeGroups(0);
        format(*r.reportFooter_);
        placeFullWidth(*r.reportFooter_);
        closePage();
    }
    if (hasPageCount_)
        resolvePageCount();
    state = RunState::Done;
    r.reportEnd();
}

void Runner::resolvePageCount()
{
    Document& doc = r_.pages_;
    const QString total = QString::number(doc.count());
    Document out;
    for (int i = 0; i < doc.count(); ++i) {
        auto p = std::make_shared<page::Page>(doc.page(i));
        for (auto& item : p->items)
            if (auto* t = std::get_if<page::Text>(&item))
                for (QString& l : t->lines) l.replace(QStringLiteral("{PageCount}"), total);
        out.append(p);
    }
    doc = std::move(out);
}

bool Runner::step()
{
    if (state != RunState::Running)
        return false;
    Report& r = r_;
    bool eof = true;
    if (r.source_)
        eof = !r.source_->next(r.fields_);
    else
        r.fetchData(eof);
    if (state != RunState::Running)  // stopped from inside the event
        return false;
    if (eof) {
        finish();
        return false;
    }
    ++records_;
    handleGroups();
    placeDetail();
    return state == RunState::Running;
}

void Runner::stop()
{
    if (state != RunState::Running)
        return;
    state = RunState::Stopped;
    // The page under construction is kept as it is; no further events.
    commitPage();
}

// ---------------------------------------------------------------------------

Report::Report(QString name, QObject* parent)
    : QObject(parent),
      name_(std::move(name)),
      reportHeader_(std::make_unique<Section>(SectionKind::ReportHeader, QStringLiteral("ReportHeader"))),
      pageHeader_(std::make_unique<Section>(SectionKind::PageHeader, QStringLiteral("PageHeader"))),
      detail_(std::make_unique<Section>(SectionKind::Detail, QStringLiteral("Detail"))),
      pageFooter_(std::make_unique<Section>(SectionKind::PageFooter, QStringLiteral("PageFooter"))),
      reportFooter_(std::make_unique<Section>(SectionKind::ReportFooter, QStringLiteral("ReportFooter"))),
      runner_(std::make_unique<Runner>(*this))
{
}

Report::~Report() = default;

int Report::pageNumber() const { return runner_->pageNumber; }
RunState Report::state() const { return runner_->state; }
QString Report::lastError() const { return runner_->error; }

std::pair<Section&, Section&> Report::addGroup(const QString& name, const QString& field)
{
    auto g = std::make_unique<Group>();
    g->name = name;
    g->header = std::make_unique<Section>(SectionKind::GroupHeader, name);
    g->footer = std::make_unique<Section>(SectionKind::GroupFooter, name + QStringLiteral("Footer"));
    g->header->groupField = field;
    groups_.push_back(std::move(g));
    return {*groups_.back()->header, *groups_.back()->footer};
}

Section* Report::groupHeader(const QString& name) const
{
    for (auto& g : groups_)
        if (g->name.compare(name, Qt::CaseInsensitive) == 0) return g->header.get();
    return nullptr;
}

Section* Report::groupFooter(const QString& name) const
{
    for (auto& g : groups_)
        if (g->name.compare(name, Qt::CaseInsensitive) == 0) return g->footer.get();
    return nullptr;
}

int Report::groupCount() const { return int(groups_.size()); }

Control* Report::control(QStringView name) const
{
    std::vector<Section*> all{reportHeader_.get(), pageHeader_.get()};
    for (auto& g : groups_) all.push_back(g->header.get());
    all.push_back(detail_.get());
    for (auto& g : groups_) all.push_back(g->footer.get());
    all.push_back(pageFooter_.get());
    all.push_back(reportFooter_.get());
    for (Section* s : all)
        if (Control* c = s->control(name)) return c;
    qCDebug(lcReport) << name_ << "no control named" << name;
    return nullptr;
}

Control* Report::control(QStringView prefix, int number) const
{
    return control(prefix.toString() + QString::number(number));
}

void Report::setSource(std::unique_ptr<DataSource> source) { source_ = std::move(source); }

namespace {
template <class F> bool guarded(Runner& run, Report& r, F&& f)
{
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        run.error = QString::fromUtf8(e.what());
    } catch (...) {
        run.error = QStringLiteral("Bilinmeyen hata");
    }
    // A failure inside a layout event stops the run like Stop does.
    run.stop();
    Q_EMIT r.failed(run.error);
    Q_EMIT r.runFinished();
    return false;
}
}  // namespace

void Report::begin()
{
    terminatePending_ = true;
    guarded(*runner_, *this, [&] { runner_->begin(); });
    if (runner_->state == RunState::Done)
        Q_EMIT runFinished();
}

bool Report::step()
{
    bool more = false;
    if (!guarded(*runner_, *this, [&] { more = runner_->step(); }))
        return false;
    if (!more && runner_->state == RunState::Done)
        Q_EMIT runFinished();
    return more;
}

bool Report::runSlice(int ms)
{
    QElapsedTimer t;
    t.start();
    while (isRunning()) {
        if (!step()) return false;
        if (t.elapsed() >= ms) return isRunning();
    }
    return false;
}

void Report::run()
{
    begin();
    while (isRunning() && step()) {
    }
}

void Report::stop()
{
    if (!isRunning())
        return;
    runner_->stop();
    Q_EMIT runFinished();
}

void Report::restart()
{
    if (isRunning())
        runner_->stop();
    begin();
    Q_EMIT restarted();
    if (!driven_)
        while (isRunning() && step()) {
        }
}

void Report::clickTool(int index)
{
    if (Tool* t = toolbar_.tool(index))
        toolbarClick(*t);
}

void Report::unload()
{
    stop();
    raiseTerminate();
    Q_EMIT unloadRequested();
}

void Report::raiseTerminate()
{
    if (!terminatePending_)
        return;
    terminatePending_ = false;
    try {
        terminate();
    } catch (const std::exception& e) {
        // Reached from destructors too: a failure is logged, never thrown on.
        qCWarning(lcReport) << name_ << "terminate failed:" << e.what();
    } catch (...) {
        qCWarning(lcReport) << name_ << "terminate failed";
    }
}

}  // namespace rpt
