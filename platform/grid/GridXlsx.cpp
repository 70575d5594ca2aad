#include "platform/grid/GridXlsx.h"

#include "platform/grid/Grid.h"
#include "platform/sys/FileReplace.h"
#include "platform/sys/HataNedeni.h"
#include "platform/sys/OwnerOnly.h"
#include "platform/text/CellValue.h"


#include <cerrno>
#include <map>
#include <xlsxwriter.h>

namespace grid {

namespace {

bool xlsxFail(QString* error, const QString& text)
{
    if (error) *error = text;
    return false;
}

}  // namespace

bool exportXlsx(const Grid& g, const QString& path, const QString& sheetName, QString* error)
{
    // Written beside the target and renamed over it, so a failed export leaves no half file.
    if (const QString why = sys::replaceRefusal(path); !why.isEmpty())
        return xlsxFail(error, QStringLiteral("Dosya yazılamadı: %1 (%2)").arg(path, why));
    // The library opens the file by a name: the name of the file itself,
    // open in its folder (walked from the data root), so that a folder
    // swapped for a link meanwhile takes none of its bytes elsewhere. The
    // unfinished file goes with `file` on every failure.
    sys::NewFileBeside file(path);
    if (!file.valid())
        return xlsxFail(error, QStringLiteral("Dosya yazılamadı: %1 (%2)").arg(path, sys::hataNedeni(file.error())));
    lxw_workbook* wb = workbook_new(file.openName().constData());
    if (!wb) {
        const int e = errno ? errno : ENOMEM;
        return xlsxFail(error, QStringLiteral("Dosya yazılamadı: %1 (%2)").arg(path, sys::hataNedeni(e)));
    }
    const QByteArray sheet = sheetName.toUtf8();
    if (workbook_validate_sheet_name(wb, sheet.constData()) != LXW_NO_ERROR) {
        workbook_close(wb);
        return xlsxFail(error, QStringLiteral("Geçersiz sayfa adı: %1").arg(sheetName));
    }
    lxw_worksheet* ws = workbook_add_worksheet(wb, sheet.constData());
    // A date or an hour shown in a cell is written as one, in the Turkish
    // date form, so that the spreadsheet sorts and reckons with it.
    std::map<text::CellValue::Kind, lxw_format*> timeFormats;
    auto timeFormat = [&](const text::CellValue& v) {
        lxw_format*& f = timeFormats[v.kind];
        if (!f) {
            f = workbook_add_format(wb);
            format_set_num_format(f, v.format());
        }
        return f;
    };
    for (int r = 0; r <= g.maxRows(); ++r) {
        for (int c = 1; c <= g.maxCols(); ++c) {
            const lxw_row_t row = lxw_row_t(r);
            const lxw_col_t col = lxw_col_t(c - 1);
            const CellKind k = r == 0 ? CellKind::Label : g.kind(r, c);
            if ((k == CellKind::Integer || k == CellKind::Float) && !g.value(r, c).isEmpty()) {
                worksheet_write_number(ws, row, col, g.value(r, c).toDouble(), nullptr);
                continue;
            }
            const QString t = g.text(r, c);
            if (t.isEmpty()) continue;
            if (const text::CellValue v = text::cellValueOf(t); r > 0 && v.isTime()) {
                worksheet_write_number(ws, row, col, v.number, timeFormat(v));
                continue;
            }
            worksheet_write_string(ws, row, col, t.toUtf8().constData(), nullptr);
        }
    }
    // The library names its failures by its own codes ("ZIP_ERRNO"); the
    // system's error number behind them says what went wrong.
    errno = 0;
    const lxw_error rc = workbook_close(wb);
    if (rc != LXW_NO_ERROR) {
        const int e = rc == LXW_ERROR_MEMORY_MALLOC_FAILED ? ENOMEM : errno ? errno : EIO;
        return xlsxFail(error, QStringLiteral("Dosya yazılamadı: %1 (%2)").arg(path, sys::hataNedeni(e)));
    }
    if (const QString why = file.place(); !why.isEmpty()) {
        return xlsxFail(error, QStringLiteral("Dosya yazılamadı: %1 (%2)").arg(path, why));
    }
    return true;
}

}  // namespace grid
