/*
 * Turns a grid's stored state into one compact JSON object on disk and back. A full save holds
 * layout, styles and contents; a data save holds just the size, texts and combo choices. Loading
 * checks the header and the size first, then builds a separate GridData: from defaults for a full
 * file, from a copy of the grid's present state for a data file. The cell list is filled in last,
 * once rows and columns have their final size. The grid itself changes only at the closing
 * replaceData, so a load that fails leaves it as it was.
 */
#include "platform/grid/GridFile.h"

#include "platform/grid/Grid.h"
#include "platform/grid/GridData.h"
#include "platform/sys/OwnerOnly.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace grid {

namespace {

// loadGrid accepts a file only when both this name and kVersion match exactly. Raising the version
// therefore makes files written before unreadable unless the loader learns to take them too.
const QLatin1String kFormat("konaklik-grid");
constexpr int kVersion = 1;

QJsonObject fontToJson(const FontSpec& f)
{
    return {{"family", f.family}, {"size", f.pointSize}, {"bold", f.bold}, {"italic", f.italic}};
}

FontSpec fontFromJson(const QJsonObject& o)
{
    return {o.value("family").toString(), o.value("size").toDouble(), o.value("bold").toBool(), o.value("italic").toBool()};
}

// Writes just the fields that are set, because unset and false differ in a style layer: "locked":
// false is a setting of its own, while a missing key leaves the matter to the other layers. A
// field added to CellStyle needs a line here and one in styleFromJson, or it is lost on saving.
QJsonObject styleToJson(const CellStyle& s)
{
    QJsonObject o;
    if (s.kind) o["kind"] = int(*s.kind);
    if (s.maxLen) o["maxLen"] = *s.maxLen;
    if (s.digitsOnly) o["digitsOnly"] = *s.digitsOnly;
    if (s.multiLine) o["multiLine"] = *s.multiLine;
    if (s.password) o["password"] = *s.password;
    if (s.locked) o["locked"] = *s.locked;
    if (s.thousands) o["thousands"] = *s.thousands;
    if (s.comboEditable) o["comboEditable"] = *s.comboEditable;
    if (s.min) o["min"] = *s.min;
    if (s.max) o["max"] = *s.max;
    if (s.decimals) o["decimals"] = *s.decimals;
    if (s.items) o["items"] = QJsonArray::fromStringList(*s.items);
    // QJsonValue has no unsigned 32-bit form; a double holds each quint32 exactly, while an int
    // would turn values from 2147483648 up negative.
    if (s.back) o["back"] = double(*s.back);
    if (s.fore) o["fore"] = double(*s.fore);
    if (s.border) o["border"] = double(*s.border);
    if (s.font) o["font"] = fontToJson(*s.font);
    if (s.buttonCaption) o["buttonCaption"] = *s.buttonCaption;
    if (s.align) o["align"] = int(*s.align);
    return o;
}

// The step through qint64 keeps a negative number defined: -1 wraps to 4294967295, whereas casting
// a negative double straight to quint32 is undefined. A missing value reads as 0.
quint32 colour(const QJsonValue& v) { return quint32(qint64(v.toDouble())); }

// Gives a null pointer when the value is no object, which is how a cell, row or column without a
// style of its own is stored. The contains() tests keep absent fields unset instead of setting
// them to 0 or false.
std::shared_ptr<CellStyle> styleFromJson(const QJsonValue& v)
{
    if (!v.isObject()) return {};
    const QJsonObject o = v.toObject();
    auto s = std::make_shared<CellStyle>();
    if (o.contains("kind")) s->kind = CellKind(o["kind"].toInt());
    if (o.contains("maxLen")) s->maxLen = o["maxLen"].toInt();
    if (o.contains("digitsOnly")) s->digitsOnly = o["digitsOnly"].toBool();
    if (o.contains("multiLine")) s->multiLine = o["multiLine"].toBool();
    if (o.contains("password")) s->password = o["password"].toBool();
    if (o.contains("locked")) s->locked = o["locked"].toBool();
    if (o.contains("thousands")) s->thousands = o["thousands"].toBool();
    if (o.contains("comboEditable")) s->comboEditable = o["comboEditable"].toBool();
    if (o.contains("min")) s->min = o["min"].toDouble();
    if (o.contains("max")) s->max = o["max"].toDouble();
    if (o.contains("decimals")) s->decimals = o["decimals"].toInt();
    if (o.contains("items")) {
        QStringList l;
        for (const QJsonValue& x : o["items"].toArray()) l << x.toString();
        s->items = l;
    }
    if (o.contains("back")) s->back = colour(o["back"]);
    if (o.contains("fore")) s->fore = colour(o["fore"]);
    if (o.contains("border")) s->border = colour(o["border"]);
    if (o.contains("font")) s->font = fontFromJson(o["font"].toObject());
    if (o.contains("buttonCaption")) s->buttonCaption = o["buttonCaption"].toString();
    if (o.contains("align")) s->align = Align(o["align"].toInt());
    return s;
}

// Keys left out here match the loader's defaults: no "t" reads as an empty text, no "i" as -1.
// Note and style go in for full saves only.
QJsonObject cellToJson(int r, int c, const CellData& cell, bool full)
{
    QJsonObject o{{"r", r}, {"c", c}};
    if (!cell.text.isEmpty()) o["t"] = cell.text;
    if (cell.comboIndex >= 0) o["i"] = cell.comboIndex;
    if (full) {
        if (!cell.note.isEmpty()) o["n"] = cell.note;
        if (cell.style && !cell.style->isEmpty()) o["s"] = styleToJson(*cell.style);
    }
    return o;
}

// Always returns false, so a caller can set the message and leave in one statement; error may be
// null.
bool fail(QString* error, const QString& text)
{
    if (error) *error = text;
    return false;
}

}  // namespace

bool saveGrid(const Grid& g, const QString& path, FileMode mode, QString* error)
{
    const GridData& d = g.data();
    const bool full = mode == FileMode::Full;
    // The size has to be stored by itself, since blank cells are skipped below and the cell list
    // can't tell how large the grid is.
    QJsonObject root{{"format", kFormat}, {"version", kVersion}, {"mode", full ? "full" : "data"},
                     {"maxRows", d.maxRows()}, {"maxCols", d.maxCols()}};
    QJsonArray cells;
    for (int r = 1; r <= d.maxRows(); ++r) {
        const RowData& row = d.rows[r - 1];
        for (int c = 1; c <= d.maxCols(); ++c) {
            const CellData& cell = row.cells[c - 1];
            // In a full save a cell with no text still counts when it has a note or a non-empty
            // style; a data save ignores both.
            const bool styled = full && ((cell.style && !cell.style->isEmpty()) || !cell.note.isEmpty());
            if (cell.text.isEmpty() && cell.comboIndex < 0 && !styled) continue;
            cells.append(cellToJson(r, c, cell, full));
        }
    }
    root["cells"] = cells;
    if (full) {
        QJsonArray cols;
        // Starts at 0, the row header column, and skips nothing: the loader takes the position in
        // the array as the column number. With maxCols 3 there are 4 entries.
        for (int c = 0; c <= d.maxCols(); ++c) {
            const ColData& col = d.cols[c];
            QJsonObject o{{"w", col.width}, {"hidden", col.hidden}, {"header", col.header.text}, {"upper", col.upperHeader}};
            if (col.style) o["s"] = styleToJson(*col.style);
            if (col.header.style) o["hs"] = styleToJson(*col.header.style);
            cols.append(o);
        }
        root["cols"] = cols;
        QJsonArray rows;
        for (int r = 1; r <= d.maxRows(); ++r) {
            const RowData& row = d.rows[r - 1];
            // Rows with default height and no style are left out, so each entry carries its own
            // row number.
            if (!row.style && row.height < 0) continue;
            QJsonObject o{{"r", r}, {"h", row.height}};
            if (row.style) o["s"] = styleToJson(*row.style);
            rows.append(o);
        }
        root["rows"] = rows;
        QJsonObject rh;
        // JSON keys are strings, so the row number is written as text and turned back into an int
        // on loading.
        for (const auto& [r, t] : d.rowHeaderTexts) rh[QString::number(r)] = t;
        QJsonArray spans;
        for (const HeaderSpan& s : d.spans)
            spans.append(QJsonObject{{"row", s.row}, {"col", s.col}, {"rowSpan", s.rowSpan}, {"colSpan", s.colSpan}, {"text", s.text}});
        root["grid"] = QJsonObject{
            {"style", styleToJson(d.gridStyle)}, {"headerHeight", d.headerHeight}, {"defaultRowHeight", d.defaultRowHeight},
            {"headerRowCount", d.headerRowCount}, {"spans", spans}, {"rowHeaders", rh},
            {"shadow", double(d.shadowColor)}, {"selBack", double(d.selBackColor)}, {"selFore", double(d.selForeColor)},
            {"lockBack", double(d.lockBackColor)}, {"lockFore", double(d.lockForeColor)},
            {"lineColor", double(d.gridLineColor)}, {"gridLines", d.gridLines}, {"font", fontToJson(d.font)},
            {"decimalPoint", QString(d.decimalPoint)}, {"groupSeparator", QString(d.groupSeparator)}, {"toolTip", d.toolTip}};
    }
    // Grid files hold the user's data: written whole and owner-only.
    const QString why = sys::writeOwnerOnlyFile(path, QJsonDocument(root).toJson(QJsonDocument::Compact));
    // An empty string means the write succeeded; otherwise it is the reason shown in the message.
    if (!why.isEmpty()) return fail(error, QStringLiteral("Dosya yazılamadı: %1 (%2)").arg(path, why));
    return true;
}

// The mode stored in the file, not the caller, decides whether the layout is replaced or just the
// contents.
bool loadGrid(Grid& g, const QString& path, QString* error)
{
    QFile f(path);
    if (!f.exists()) return fail(error, QStringLiteral("Dosya bulunamadı: %1").arg(path));
    if (!f.open(QIODevice::ReadOnly)) return fail(error, QStringLiteral("Dosya okunamadı: %1").arg(path));
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &pe);
    const QJsonObject root = doc.object();
    // Valid JSON that is not an object is refused here as well: doc.object() is then empty and the
    // format name does not match.
    if (pe.error != QJsonParseError::NoError || root.value("format").toString() != kFormat
        || root.value("version").toInt() != kVersion)
        return fail(error, QStringLiteral("Dosya biçimi tanınmadı: %1").arg(path));
    // A missing or non-whole count becomes -1 and is refused. The product is taken in 64 bits so
    // that it can't overflow, and max(1, maxCols) keeps the row limit working with no columns.
    // 1000 columns by 5000 rows just passes; 5001 rows do not.
    const int maxRows = root.value("maxRows").toInt(-1), maxCols = root.value("maxCols").toInt(-1);
    // Far beyond any screen's grid: a damaged file must not make us allocate gigabytes.
    if (maxRows < 0 || maxCols < 0 || maxCols > 1000 || qint64(maxRows) * std::max(1, maxCols) > 5000000)
        return fail(error, QStringLiteral("Dosya biçimi tanınmadı: %1").arg(path));
    const bool full = root.value("mode").toString() == QLatin1String("full");

    // The copy shares its style pointers with the live grid. The data branch must therefore not
    // write through them; it touches just texts and combo choices.
    auto nd = std::make_unique<GridData>(full ? GridData() : g.data());
    if (full) {
        // One more than maxCols, for column 0. This also replaces the width 4 that the constructor
        // gave column 0; the file's "w" sets it again.
        nd->cols.assign(size_t(maxCols) + 1, ColData());
        nd->rows.assign(size_t(maxRows), RowData());
        // Cells are indexed without a check elsewhere, so every row must hold exactly maxCols of
        // them.
        for (RowData& row : nd->rows) row.cells.resize(maxCols);
        const QJsonArray cols = root.value("cols").toArray();
        // Bounded by both sizes: a short array leaves the remaining columns at their defaults, and
        // surplus entries are ignored.
        for (int c = 0; c <= maxCols && c < cols.size(); ++c) {
            const QJsonObject o = cols[c].toObject();
            ColData& col = nd->cols[c];
            col.width = o.value("w").toDouble(col.width);
            col.hidden = o.value("hidden").toBool();
            col.header.text = o.value("header").toString();
            col.upperHeader = o.value("upper").toString();
            col.style = styleFromJson(o.value("s"));
            col.header.style = styleFromJson(o.value("hs"));
        }
        for (const QJsonValue& v : root.value("rows").toArray()) {
            const QJsonObject o = v.toObject();
            const int r = o.value("r").toInt();
            // A missing number reads as 0 and is skipped too.
            if (r < 1 || r > maxRows) continue;
            nd->rows[r - 1].height = o.value("h").toDouble(-1);
            nd->rows[r - 1].style = styleFromJson(o.value("s"));
        }
        const QJsonObject gj = root.value("grid").toObject();
        if (auto s = styleFromJson(gj.value("style"))) nd->gridStyle = *s;
        nd->headerHeight = gj.value("headerHeight").toDouble(-1);
        nd->defaultRowHeight = gj.value("defaultRowHeight").toDouble(-1);
        nd->headerRowCount = std::clamp(gj.value("headerRowCount").toInt(1), 1, 2);
        for (const QJsonValue& v : gj.value("spans").toArray()) {
            const QJsonObject o = v.toObject();
            nd->spans.append({o.value("row").toInt(), o.value("col").toInt(), o.value("rowSpan").toInt(1),
                              o.value("colSpan").toInt(1), o.value("text").toString()});
        }
        const QJsonObject rh = gj.value("rowHeaders").toObject();
        for (auto it = rh.begin(); it != rh.end(); ++it) nd->rowHeaderTexts[it.key().toInt()] = it.value().toString();
        nd->shadowColor = colour(gj.value("shadow"));
        nd->selBackColor = colour(gj.value("selBack"));
        nd->selForeColor = colour(gj.value("selFore"));
        nd->lockBackColor = colour(gj.value("lockBack"));
        nd->lockForeColor = colour(gj.value("lockFore"));
        nd->gridLineColor = colour(gj.value("lineColor"));
        nd->gridLines = gj.value("gridLines").toBool(true);
        nd->font = fontFromJson(gj.value("font").toObject());
        // at(0) needs a non-empty string, hence the fallbacks to "." and ",".
        const QString dp = gj.value("decimalPoint").toString(), gs = gj.value("groupSeparator").toString();
        nd->decimalPoint = dp.isEmpty() ? QLatin1Char('.') : dp.at(0);
        nd->groupSeparator = gs.isEmpty() ? QLatin1Char(',') : gs.at(0);
        nd->toolTip = gj.value("toolTip").toString();
    } else {
        // Data into the grid as laid out: grow if the file holds more, clear the rest.
        if (nd->maxCols() < maxCols) {
            // The column list and every row's cells grow together, and before any rows are added.
            // A 10 by 5 grid loading a 12 by 3 file keeps its 5 columns and gets 2 new rows.
            nd->cols.resize(size_t(maxCols) + 1);
            for (RowData& row : nd->rows) row.cells.resize(maxCols);
        }
        if (nd->maxRows() < maxRows) {
            RowData blank;
            // Takes the grid's width, not the file's, which may be smaller.
            blank.cells.resize(nd->maxCols());
            nd->rows.resize(maxRows, blank);
        }
        // The file lists no blank cells, so old contents would otherwise show through wherever it
        // has none. Notes and styles stay.
        for (RowData& row : nd->rows)
            for (CellData& cell : row.cells) {
                cell.text.clear();
                cell.comboIndex = -1;
            }
    }
    for (const QJsonValue& v : root.value("cells").toArray()) {
        const QJsonObject o = v.toObject();
        const int r = o.value("r").toInt(), c = o.value("c").toInt();
        // Checked against the new state's size, so a bad position can't write outside the vectors.
        // If a position occurs twice, the later entry wins.
        if (r < 1 || r > nd->maxRows() || c < 1 || c > nd->maxCols()) continue;
        CellData& cell = nd->rows[r - 1].cells[c - 1];
        cell.text = o.value("t").toString();
        cell.comboIndex = o.value("i").toInt(-1);
        // For a data file the cell keeps the note and style it already had.
        if (full) {
            cell.note = o.value("n").toString();
            cell.style = styleFromJson(o.value("s"));
        }
    }
    // Hands over ownership; nd is empty afterwards.
    g.replaceData(std::move(nd));
    return true;
}

}  // namespace grid
