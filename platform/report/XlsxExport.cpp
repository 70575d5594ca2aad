#include "platform/report/Exporters.h"
#include "platform/report/PagePainter.h"
#include "platform/sys/FileReplace.h"
#include "platform/sys/HataNedeni.h"
#include "platform/sys/OwnerOnly.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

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

bool isNumber(const QString& s)
{
    static const QRegularExpression re(QStringLiteral("^-?(0|[1-9][0-9]{0,14})(\\.[0-9]+)?$"));
    return re.match(s).hasMatch();
}

struct FormatKey {
    QString family;
    int halfPt;
    int flags;
    int align;
    int borders;
    QRgb fill;
    QRgb fore;
    bool operator<(const FormatKey& o) const
    {
        return std::tie(family, halfPt, flags, align, borders, fill, fore)
            < std::tie(o.family, o.halfPt, o.flags, o.align, o.borders, o.fill, o.fore);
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
    auto formatFor = [&](const page::Text& t) {
        const bool fill = t.back.isValid() && t.back.alpha() != 0;
        FormatKey k{t.font.family, int(std::lround(t.font.pt * 2)),
                    (t.font.bold ? 1 : 0) | (t.font.italic ? 2 : 0) | (t.font.underline ? 4 : 0) | (t.lines.size() > 1 ? 8 : 0),
                    int(t.align),
                    (t.borders.left ? 1 : 0) | (t.borders.top ? 2 : 0) | (t.borders.right ? 4 : 0) | (t.borders.bottom ? 8 : 0),
                    fill ? t.back.rgb() : 0, t.fore.rgb()};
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
        if (t.lines.size() > 1) format_set_text_wrap(f);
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
        QHash<quint64, bool> used;
        auto cellKey = [](quint64 r, quint64 c) { return (r << 20) | c; };
        for (const auto& item : p.items) {
            if (auto t = std::get_if<page::Text>(&item)) {
                const int r = clusterOf(rows, t->box.top());
                const int c = clusterOf(cols, t->box.left());
                heights[size_t(r)] = std::max(heights[size_t(r)], t->box.height());
                const lxw_row_t row = base + lxw_row_t(r);
                if (used.contains(cellKey(row, c))) continue;
                used.insert(cellKey(row, c), true);
                const QString s = t->lines.join(QLatin1Char('\n'));
                lxw_format* f = formatFor(*t);
                // A text that reaches over further column starts becomes merged cells.
                int last = c;
                while (size_t(last + 1) < cols.size() && cols[size_t(last + 1)] + kTolerance < t->box.right()
                       && !used.contains(cellKey(row, last + 1)))
                    ++last;
                if (last > c) {
                    for (int k = c + 1; k <= last; ++k) used.insert(cellKey(row, k), true);
                    worksheet_merge_range(ws, row, lxw_col_t(c), row, lxw_col_t(last), "", f);
                }
                if (isNumber(s))
                    worksheet_write_number(ws, row, lxw_col_t(c), s.toDouble(), f);
                else
                    worksheet_write_string(ws, row, lxw_col_t(c), s.toUtf8().constData(), f);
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
                worksheet_insert_image_buffer_opt(ws, base + lxw_row_t(r), lxw_col_t(c),
                                                  reinterpret_cast<const unsigned char*>(keep.back().constData()),
                                                  size_t(keep.back().size()), &o);
            }
        }
        for (size_t r = 0; r < rows.size(); ++r)
            worksheet_set_row(ws, base + lxw_row_t(r), std::max(1.0, heights[r] / 20.0), nullptr);
        base += lxw_row_t(std::max<size_t>(1, rows.size()));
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
    const QString temp = sys::createOwnerOnlyTempFile(path);
    if (temp.isEmpty())
        return sys::hataNedeni(errno);
    QString err = writeWorkbook(doc, temp);
    if (err.isEmpty())
        err = sys::placeTempFile(temp, path);
    else
        QFile::remove(temp);
    return err;
}

}  // namespace rpt
