#include "platform/report/Exporters.h"
#include "platform/report/PagePainter.h"
#include "platform/sys/FileReplace.h"
#include "platform/sys/HataNedeni.h"
#include "platform/sys/OwnerOnly.h"
#include "platform/text/CellValue.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

namespace rpt {

namespace {

constexpr double kTolerance = 60;  // twips

// Starts of clusters of values: a value more than the tolerance past the
// start of the current cluster opens the next one.
std::vector<double> clusters(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    std::vector<double> out;
    for (double x : v)
        if (out.empty() || x - out.back() > kTolerance) out.push_back(x);
    return out;
}

int clusterOf(const std::vector<double>& starts, double x)
{
    auto it = std::upper_bound(starts.begin(), starts.end(), x + 0.001);
    return std::max(0, int(it - starts.begin()) - 1);
}

struct FormatKey {
    QString family;
    int halfPt;
    int flags;
    int align;
    int borders;
    QRgb fill;
    QRgb fore;
    int value;  // text::CellValue::Kind: the number format of a date or an hour
    bool operator<(const FormatKey& o) const
    {
        return std::tie(family, halfPt, flags, align, borders, fill, fore, value)
            < std::tie(o.family, o.halfPt, o.flags, o.align, o.borders, o.fill, o.fore, o.value);
    }
};

QString writeWorkbook(const Document& doc, const QString& path)
{
    lxw_workbook_options opts{};
    opts.constant_memory = LXW_FALSE;
    lxw_workbook* wb = workbook_new_opt(QFile::encodeName(path).constData(), &opts);
    if (!wb)
        return sys::hataNedeni(errno ? errno : ENOMEM);
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Rapor");

    // Columns: clusters of the left edges of all texts, over the whole document.
    std::vector<double> lefts;
    double maxRight = 0;
    for (int i = 0; i < doc.count(); ++i)
        for (const auto& item : doc.page(i).items)
            if (auto t = std::get_if<page::Text>(&item)) {
                lefts.push_back(t->box.left());
                maxRight = std::max(maxRight, t->box.right());
            } else if (auto im = std::get_if<page::Image>(&item)) {
                lefts.push_back(im->box.left());
            }
    const std::vector<double> cols = clusters(lefts);
    for (size_t c = 0; c < cols.size(); ++c) {
        const double w = (c + 1 < cols.size() ? cols[c + 1] : std::max(maxRight, cols[c] + 600)) - cols[c];
        worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), std::max(1.0, w / 15.0 / 7.0), nullptr);
    }

    std::map<FormatKey, lxw_format*> formats;
    auto formatFor = [&](const page::Text& t, bool wrap, const text::CellValue& v) {
        const bool fill = t.back.isValid() && t.back.alpha() != 0;
        FormatKey k{t.font.family, int(std::lround(t.font.pt * 2)),
                    (t.font.bold ? 1 : 0) | (t.font.italic ? 2 : 0) | (t.font.underline ? 4 : 0) | (wrap ? 8 : 0),
                    int(t.align),
                    (t.borders.left ? 1 : 0) | (t.borders.top ? 2 : 0) | (t.borders.right ? 4 : 0) | (t.borders.bottom ? 8 : 0),
                    fill ? t.back.rgb() : 0, t.fore.rgb(), v.isTime() ? int(v.kind) : 0};
        auto it = formats.find(k);
        if (it != formats.end()) return it->second;
        lxw_format* f = workbook_add_format(wb);
        format_set_font_name(f, t.font.family.toUtf8().constData());
        format_set_font_size(f, t.font.pt);
        if (t.font.bold) format_set_bold(f);
        if (t.font.italic) format_set_italic(f);
        if (t.font.underline) format_set_underline(f, LXW_UNDERLINE_SINGLE);
        format_set_align(f, t.align == HAlign::Center ? LXW_ALIGN_CENTER : t.align == HAlign::Right ? LXW_ALIGN_RIGHT : LXW_ALIGN_LEFT);
        format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
        if (wrap) format_set_text_wrap(f);
        if (v.isTime()) format_set_num_format(f, v.format());
        if (t.borders.left) format_set_left(f, LXW_BORDER_THIN);
        if (t.borders.top) format_set_top(f, LXW_BORDER_THIN);
        if (t.borders.right) format_set_right(f, LXW_BORDER_THIN);
        if (t.borders.bottom) format_set_bottom(f, LXW_BORDER_THIN);
        if (fill) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, t.back.rgb() & 0xFFFFFF);
        }
        if (t.fore != QColor(Qt::black)) format_set_font_color(f, t.fore.rgb() & 0xFFFFFF);
        formats.emplace(k, f);
        return f;
    };

    // One value a cell: a text holding several values joined by its own line
    // breaks (a date and its hour) gives each its own row, under one
    // another as printed; the other texts of that printed row span those
    // rows. Dates and hours become date cells (text::CellValue).
    auto writeValue = [&](lxw_row_t row, lxw_col_t col, const QString& s, const page::Text& t, bool wrap) {
        const text::CellValue v = text::cellValueOf(s);
        lxw_format* f = formatFor(t, wrap, v);
        if (v.kind == text::CellValue::Kind::Text)
            worksheet_write_string(ws, row, col, s.toUtf8().constData(), f);
        else
            worksheet_write_number(ws, row, col, v.number, f);
        return f;
    };
    std::vector<lxw_row_t> breaks;
    std::vector<QByteArray> keep;  // image buffers must live until the workbook closes
    lxw_row_t base = 0;
    for (int pi = 0; pi < doc.count(); ++pi) {
        const page::Page& p = doc.page(pi);
        std::vector<double> tops;
        for (const auto& item : p.items)
            if (auto t = std::get_if<page::Text>(&item)) tops.push_back(t->box.top());
            else if (auto im = std::get_if<page::Image>(&item)) tops.push_back(im->box.top());
        const std::vector<double> rows = clusters(tops);
        std::vector<double> heights(rows.size(), 0);
        std::vector<lxw_row_t> spans(rows.size(), 1);
        for (const auto& item : p.items)
            if (auto t = std::get_if<page::Text>(&item)) {
                const size_t r = size_t(clusterOf(rows, t->box.top()));
                spans[r] = std::max(spans[r], lxw_row_t(std::max<qsizetype>(1, t->values.size())));
            }
        std::vector<lxw_row_t> firsts(rows.size(), base);
        for (size_t r = 1; r < rows.size(); ++r) firsts[r] = firsts[r - 1] + spans[r - 1];
        QHash<quint64, bool> used;
        auto cellKey = [](quint64 r, quint64 c) { return (r << 20) | c; };
        for (const auto& item : p.items) {
            if (auto t = std::get_if<page::Text>(&item)) {
                const int r = clusterOf(rows, t->box.top());
                const int c = clusterOf(cols, t->box.left());
                heights[size_t(r)] = std::max(heights[size_t(r)], t->box.height());
                const lxw_row_t row = firsts[size_t(r)];
                const lxw_row_t span = spans[size_t(r)];
                if (used.contains(cellKey(row, c))) continue;
                // A text that reaches over further column starts becomes merged cells.
                int last = c;
                while (size_t(last + 1) < cols.size() && cols[size_t(last + 1)] + kTolerance < t->box.right()
                       && !used.contains(cellKey(row, last + 1)))
                    ++last;
                for (lxw_row_t k = 0; k < span; ++k)
                    for (int cc = c; cc <= last; ++cc) used.insert(cellKey(row + k, cc), true);
                if (t->values.size() > 1) {
                    for (lxw_row_t k = 0; k < span; ++k) {
                        const QString v = k < lxw_row_t(t->values.size()) ? t->values[qsizetype(k)] : QString();
                        if (last > c)
                            worksheet_merge_range(ws, row + k, lxw_col_t(c), row + k, lxw_col_t(last), "",
                                                  formatFor(*t, false, text::cellValueOf(v)));
                        writeValue(row + k, lxw_col_t(c), v, *t, false);
                    }
                    continue;
                }
                const QString s = t->lines.join(QLatin1Char('\n'));
                const bool wrap = t->lines.size() > 1;
                if (last > c || span > 1)
                    worksheet_merge_range(ws, row, lxw_col_t(c), row + span - 1, lxw_col_t(last), "",
                                          formatFor(*t, wrap, text::cellValueOf(s)));
                writeValue(row, lxw_col_t(c), s, *t, wrap);
            } else if (auto im = std::get_if<page::Image>(&item)) {
                const int r = clusterOf(rows, im->box.top());
                const int c = clusterOf(cols, im->box.left());
                QByteArray data;
                QBuffer buf(&data);
                buf.open(QIODevice::WriteOnly);
                const QImage picture = pictureOf(*im);
                picture.save(&buf, "PNG");
                keep.push_back(data);
                lxw_image_options o{};
                o.x_offset = int32_t((im->box.left() - cols[size_t(c)]) / 15);
                o.y_offset = int32_t((im->box.top() - rows[size_t(r)]) / 15);
                o.x_scale = picture.width() ? im->box.width() / 15.0 / picture.width() : 1;
                o.y_scale = picture.height() ? im->box.height() / 15.0 / picture.height() : 1;
                worksheet_insert_image_buffer_opt(ws, firsts[size_t(r)], lxw_col_t(c),
                                                  reinterpret_cast<const unsigned char*>(keep.back().constData()),
                                                  size_t(keep.back().size()), &o);
            }
        }
        lxw_row_t next = base;
        for (size_t r = 0; r < rows.size(); ++r)
            for (lxw_row_t k = 0; k < spans[r]; ++k, ++next)
                worksheet_set_row(ws, next, std::max(1.0, heights[r] / 20.0 / spans[r]), nullptr);
        base = std::max(base + 1, next);
        if (pi + 1 < doc.count()) breaks.push_back(base);
    }
    if (!breaks.empty()) {
        breaks.push_back(0);
        worksheet_set_h_pagebreaks(ws, breaks.data());
    }
    if (doc.count() > 0) {
        const page::Page& p0 = doc.page(0);
        if (p0.paperSize == 1 || p0.paperSize == 9 || p0.paperSize == 11)
            worksheet_set_paper(ws, uint8_t(p0.paperSize));
        if (p0.orientation == 2) worksheet_set_landscape(ws);
    }
    // The library names its failures by its own codes ("ZIP_ERRNO"); the
    // system's error number behind them says what went wrong.
    errno = 0;
    const lxw_error err = workbook_close(wb);
    if (err != LXW_NO_ERROR)
        return sys::hataNedeni(err == LXW_ERROR_MEMORY_MALLOC_FAILED ? ENOMEM : errno ? errno : EIO);
    return {};
}

}  // namespace

QString writeXlsx(const Document& doc, const QString& path)
{
    // The workbook is made whole in an owner-only file beside the target
    // and only then takes its name, as the PDF and Word files do: a failed
    // export leaves no broken or readable-by-all workbook, and a file being
    // replaced stays as it was until the new one is complete.
    const QFileInfo target(path);
    if (const QString why = sys::replaceRefusal(path); !why.isEmpty()) return why;
    if (target.exists() && !target.isWritable())
        return sys::hataNedeni(EACCES);
    // The library opens the file by a name: the name of the file itself,
    // open in its folder (walked from the data root), so that a folder
    // swapped for a link meanwhile takes none of its bytes elsewhere.
    sys::NewFileBeside file(path);
    if (!file.valid())
        return sys::hataNedeni(file.error());
    if (const QString err = writeWorkbook(doc, QFile::decodeName(file.openName())); !err.isEmpty())
        return err;   // the unfinished file goes with `file`
    return file.place();
}

}  // namespace rpt
