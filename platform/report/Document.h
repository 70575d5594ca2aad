#pragma once
// The page model: what a report run produces. Every output (preview, printer,
// PDF, Word, Excel, the text dump) reads these pages and nothing else, so what
// the user sees is what is printed and exported.
//
// All geometry is in absolute page twips (1440 per inch).

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>
#include <variant>
#include <vector>

namespace rpt {

struct FontSpec {
    QString family = QStringLiteral("Arial");
    double pt = 10;
    bool bold = false, italic = false, underline = false;
    bool operator==(const FontSpec&) const = default;
};

struct Borders {
    bool left = false, top = false, right = false, bottom = false;
    double width = 10;  // twips
    QColor color = Qt::black;
    bool any() const { return left || top || right || bottom; }
    void setAll(bool on) { left = top = right = bottom = on; }
};

enum class HAlign { Left, Center, Right };
enum class SizeMode { Clip, Stretch, Zoom };

namespace page {

// Text with its lines already broken by the measurer; renderers draw these
// lines and never wrap again.
struct Text {
    QString name;          // source control, for find and dumps
    QRectF box;
    QStringList lines;
    // The values the text joined by line breaks of its own (a date and its
    // hour, a building and its floor), when there are several; a
    // spreadsheet gives each its own cell. Empty otherwise.
    QStringList values;
    double lineHeight = 0;  // twips per line
    FontSpec font;          // the layout's font name (renderers map it)
    HAlign align = HAlign::Left;
    QColor fore = Qt::black, back = Qt::transparent;
    Borders borders;
    int angle = 0;  // 0 or 90 (anticlockwise, bottom to top)
    // Room kept between the text and a border or line at the box's left and
    // right edge; the lines were broken for the width inside it. The box (and
    // its clip) is the whole box.
    double padLeft = 0, padRight = 0;
    // What the box could not hold: lines left out for lack of height, a word
    // broken between its letters for lack of width. Not printed; for checks.
    bool cut = false, split = false;
    // A line cut after its last letter that fits, for lack of width (the
    // last resort for a value longer than a box that cannot grow, at its
    // smallest size). Not printed; for checks.
    bool narrowed = false;
    // The layout's size, where the text was set smaller than it so as to show
    // whole (the last resort for a value longer than its box); 0 where it
    // prints at the layout's size. Not printed; for checks.
    double smallerThan = 0;
};

struct Line {
    QString name;
    QPointF a, b;
    double width = 10;
    QColor color = Qt::black;
};

struct Rect {
    QString name;
    QRectF box;
    double width = 10;  // 0 = no outline
    QColor color = Qt::black;
    QColor fill = Qt::transparent;
};

struct Image {
    QString name;
    QRectF box;
    QImage image;
    QByteArray bytes;  // original file bytes (JPEG passes through unchanged)
    SizeMode mode = SizeMode::Zoom;
};

struct Rich {
    QString name;
    QRectF box;
    QString html;
};

struct Check {
    QString name;
    QRectF box;
    bool checked = false;
    QString caption;
    FontSpec font;
};

using Item = std::variant<Text, Line, Rect, Image, Rich, Check>;

struct Page {
    QSizeF sizeTw;
    int paperSize = 9;
    int orientation = 1;
    std::vector<Item> items;
    // Drawn where the user's own margins put it (not centred across). Not
    // printed; for checks.
    bool userMargins = false;
    // The layout's groups of rows (a keyed group: a student and his lines)
    // as they fell on this page, numbered in the order the groups started:
    // the group of the page's first detail line (0: none), and the groups
    // whose header the page shows (where the group starts, or repeated). Not
    // printed; for checks: a page that begins with lines of a group it does
    // not name is misread.
    int firstRowGroup = 0;
    QString firstRowHeader;  // that group's header band
    std::vector<int> groupsShown;
    // The groups whose header starts them on this page (not repeated), and
    // the group of the page's last detail line with the number of its lines
    // here: a group's heading at a page's foot with fewer than two of its
    // lines, the rest going on overleaf, is read apart from its lines.
    std::vector<int> groupsStarted;
    int lastRowGroup = 0;
    int lastRowGroupRows = 0;
    QString lastRowHeader;
};

using PagePtr = std::shared_ptr<const Page>;

}  // namespace page

// The pages of one run, or pages put together from several runs. Pages are
// shared, so inserting the pages of one report into another copies nothing.
class Document {
public:
    int count() const { return int(pages_.size()); }
    const page::Page& page(int i) const { return *pages_.at(size_t(i)); }
    page::PagePtr pagePtr(int i) const { return pages_.at(size_t(i)); }
    void append(page::PagePtr p) { pages_.push_back(std::move(p)); }
    void insert(int index, page::PagePtr p);
    void clear() { pages_.clear(); committed_ = false; }
    // Marks a document assembled from outside as complete: a report whose
    // pages were committed shows them instead of producing its own.
    void commit() { committed_ = true; }
    bool committed() const { return committed_; }

    // The document's name as its reader knows it, in Turkish: the preview's
    // title and the PDF's (a run sets it from its layout's caption).
    QString title;

    // Saved page documents (a zip of document.json and the pictures); false on failure.
    bool save(const QString& path) const;
    static bool load(const QString& path, Document& out);

private:
    std::vector<page::PagePtr> pages_;
    bool committed_ = false;
};

struct DumpOptions {
    bool withLines = true;  // false: text items show their joined text only
};

// Deterministic UTF-8 text, one line per item; the golden files of the tests.
QString dump(const Document& doc, const DumpOptions& opt = {});
QString dumpPage(const page::Page& p, int number, const DumpOptions& opt = {});

}  // namespace rpt
