/*
 * Exports small grids with exportXlsx into scratch folders, then opens the result as a zip archive
 * and searches its XML for exact pieces. The checks cover row order, cell types and styles,
 * refused names and paths, and where the bytes land when a folder on the way is swapped for a
 * link. The XML is compared as text, so a new attribute order or number form fails here even if a
 * spreadsheet would show the same cells.
 */
#include "platform/grid/Grid.h"
#include "platform/grid/GridXlsx.h"
#include "tests/platform/sys/SysTestHelpers.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>
#include <zip.h>

using namespace grid;

namespace {

// Gives the unpacked bytes of one entry, or an empty array when the archive does not open or has
// no such entry. The callers' checks fail on an empty array, so a missing workbook cannot pass for
// a good one.
QByteArray readZipEntry(const QString& zipPath, const char* entry)
{
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY, &err);
    if (!z) return {};
    QByteArray out;
    if (zip_file_t* f = zip_fopen(z, entry, 0)) {
        char buf[4096];
        // Signed, because zip_fread gives -1 on an error and 0 at the end; both stop the loop.
        zip_int64_t n;
        while ((n = zip_fread(f, buf, sizeof buf)) > 0) out.append(buf, int(n));
        zip_fclose(f);
    }
    zip_close(z);
    return out;
}

}  // namespace

TEST(GridXlsx, HeaderFirstRowsInSortedOrderNumbersAsNumbers)
{
    testsupport::ScratchDir dir;
    Grid g;
    g.setMaxCols(2);
    g.setMaxRows(3);
    g.setHeaderText(1, "Adı Soyadı");
    g.setHeaderText(2, "Tutar");
    g.setKind(-1, 2, CellKind::Float);
    const char16_t* names[] = {u"Zeynep", u"Çağla", u"Ömer"};
    for (int r = 1; r <= 3; ++r) {
        g.setText(r, 1, QString::fromUtf16(names[r - 1]));
        g.setDouble(r, 2, r * 1000.5);
    }
    // The sort has to move whole rows: Çağla was entered as row 2 with 2 * 1000.5 = 2001 and comes
    // first, so that amount is expected in B2, just under the header.
    g.sortAll({{1, 1}});
    const QString path = dir.file("Serbest_Rapor.xlsx");
    QString err;
    ASSERT_TRUE(exportXlsx(g, path, "Serbest_Rapor", &err)) << err.toStdString();
    EXPECT_FALSE(QFile::exists(path + ".yaziliyor"));

    EXPECT_TRUE(readZipEntry(path, "xl/workbook.xml").contains("name=\"Serbest_Rapor\""));
    const QString strings = QString::fromUtf8(readZipEntry(path, "xl/sharedStrings.xml"));
    const int head = strings.indexOf(QString::fromUtf16(u"Adı Soyadı"));
    const int first = strings.indexOf(QString::fromUtf16(u"Çağla"));
    const int second = strings.indexOf(QString::fromUtf16(u"Ömer"));
    ASSERT_GE(head, 0);
    // A name that is not found gives -1 and fails here too, since head is at least 0.
    EXPECT_LT(head, first);
    EXPECT_LT(first, second);
    const QByteArray sheet = readZipEntry(path, "xl/worksheets/sheet1.xml");
    EXPECT_TRUE(sheet.contains("<c r=\"B2\"><v>2001</v></c>")) << sheet.toStdString();

    EXPECT_FALSE(exportXlsx(g, dir.file("x.xlsx"), "bad/name", &err));
    EXPECT_FALSE(err.isEmpty());
    // The folder "yok" does not exist; the export fails instead of making it.
    EXPECT_FALSE(exportXlsx(g, dir.file("yok/x.xlsx"), "Sayfa", &err));
}

// A folder on the list's way swapped for a link to a folder elsewhere,
// again and again, while the list is exported into it: no file and none of
// its bytes land where the link points.
TEST(GridXlsx, AFolderSwappedForALinkTakesNothingOutside)
{
    Grid g;
    g.setMaxCols(1);
    g.setMaxRows(1);
    g.setHeaderText(1, "Adı Soyadı");
    g.setText(1, 1, "Zeynep");
    testsupport::ScratchDir root, outside;
    const systest::RootScope scope(root.path());
    const QString alt = root.file("Data/Alt"), bag = root.file("Data/bag");
    ASSERT_TRUE(QDir().mkpath(alt));
    ASSERT_EQ(::symlink(QFile::encodeName(outside.path()).constData(), QFile::encodeName(bag).constData()), 0);
    const auto yaz = [&] { exportXlsx(g, alt + "/Liste.xlsx", "Liste", nullptr); };
    const QStringList disarida = systest::outsideAfterSwaps(alt, bag, outside.path(), yaz, 1000, 3000);
    EXPECT_TRUE(disarida.isEmpty()) << disarida.join(u' ').toStdString();
    // Proves that an export did get through; otherwise the test would also pass if nothing were
    // ever written.
    EXPECT_FALSE(readZipEntry(alt + "/Liste.xlsx", "xl/workbook.xml").isEmpty());
}

// Dates and hours a list shows go out as date cells in the Turkish form; a
// text that only looks like one (an impossible day, a number with a leading
// zero) stays as it is shown.
TEST(GridXlsx, DatesAndHoursAsDateCells)
{
    testsupport::ScratchDir dir;
    Grid g;
    g.setMaxCols(1);
    g.setMaxRows(4);
    g.setHeaderText(1, "Tarih");
    const char* texts[] = {"15.12.2026", "07:30", "31.02.2026", "0344"};
    for (int r = 1; r <= 4; ++r) g.setText(r, 1, QString::fromLatin1(texts[r - 1]));
    const QString path = dir.file("Tarihler.xlsx");
    QString err;
    ASSERT_TRUE(exportXlsx(g, path, "Tarihler", &err)) << err.toStdString();
    const QByteArray sheet = readZipEntry(path, "xl/worksheets/sheet1.xml");
    // Days are counted from 30.12.1899: 1 January 2026 is 46023, and 348 days later is 46371.
    EXPECT_TRUE(sheet.contains("<c r=\"A2\" s=\"1\"><v>46371</v></c>")) << sheet.toStdString();
    // An hour is a fraction of the day: 7.5 / 24 = 0.3125.
    EXPECT_TRUE(sheet.contains("<c r=\"A3\" s=\"2\"><v>0.3125</v></c>")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("<c r=\"A4\" t=\"s\">")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("<c r=\"A5\" t=\"s\">")) << sheet.toStdString();
    const QByteArray styles = readZipEntry(path, "xl/styles.xml");
    EXPECT_TRUE(styles.contains("formatCode=\"dd.mm.yyyy\"")) << styles.toStdString();
    EXPECT_TRUE(styles.contains("formatCode=\"hh:mm\"")) << styles.toStdString();
}
