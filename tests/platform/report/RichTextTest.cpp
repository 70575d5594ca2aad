/*
 * Checks that rich text read from RTF keeps its size and format on the painted page and in the
 * Word export. A one-record report puts the RTF into a page header box, and its run must come
 * first because both halves of the test read the pages it makes. The first half paints page one to
 * an image and measures pixels; the second searches the exported RTF and reads it back as plain
 * text.
 */
#include "platform/report/Exporters.h"
#include "platform/report/PagePainter.h"
#include "platform/report/Report.h"
#include "platform/rtf/RtfReader.h"

#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace rpt;

namespace {

// A page header holding a rich-text box filled from an RTF file.
class Letter : public Report {
public:
    explicit Letter(const QByteArray& rtf) : Report(QStringLiteral("Letter"))
    {
        pageSettings().paperSize = PaperA4;
        pageHeader().height = 1500;
        ok = pageHeader().richText(QStringLiteral("Metin"), {0, 0, 6000, 1400}).setRtf(rtf);
    }
    bool ok = false;

protected:
    // The first call gives false and the second true, so a run has exactly one record.
    void fetchData(bool& eof) override { eof = rows_++ > 0; }

private:
    int rows_ = 0;
};

// \fs counts half points, so \fs40 is 20 pt; in code page 1254 \'de is Ş, \'fd is ı and \'fe is ş.
const QByteArray kRtf = "{\\rtf1\\ansi\\ansicpg1254{\\fonttbl{\\f0\\fswiss\\fcharset162 Arial;}}"
                        "{\\colortbl;\\red200\\green0\\blue0;}"
                        "\\pard\\qc\\f0\\fs40 {\\b I\\'de\\'fdk}{\\cf1  Kurulu\\'fe}\\par}";

}  // namespace

TEST(RichText, RtfContentPrintsAtItsSizeAndExportsWithItsFormat)
{
    Letter r(kRtf);
    ASSERT_TRUE(r.ok);
    EXPECT_FALSE(Letter("düz metin").ok);
    r.run();
    ASSERT_GE(r.pages().count(), 1);
    const page::Page& p = r.pages().page(0);

    // 20 pt text: the glyphs stand about 200 twips high, not a point-to-pixel
    // fraction of that.
    QImage img(int(p.sizeTw.width() / 15), int(p.sizeTw.height() / 15), QImage::Format_RGB32);
    {
        // The painter must end before the pixels are read, hence the inner block.
        QPainter painter(&img);
        painter.scale(1.0 / 15, 1.0 / 15);
        paintPage(painter, p);
    }
    QRectF box;
    for (const auto& item : p.items)
        if (auto rt = std::get_if<page::Rich>(&item)) box = rt->box;
    ASSERT_FALSE(box.isEmpty());
    int top = -1, bottom = -1, redPixels = 0;
    for (int y = int(box.top() / 15); y < int(box.bottom() / 15); ++y)
        for (int x = int(box.left() / 15); x < int(box.right() / 15); ++x) {
            const QColor c = img.pixelColor(x, y);
            // The red text counts as dark too: (200, 0, 0) has lightness (200 + 0) / 2 = 100.
            if (c.lightness() < 128) {
                if (top < 0) top = y;
                bottom = y;
            }
            // White paper fails on green, black text on red.
            if (c.red() > 150 && c.green() < 80) ++redPixels;
        }
    ASSERT_GE(top, 0);
    EXPECT_GT(bottom - top, 12);  // pixels at 96 dpi
    EXPECT_GT(redPixels, 20);

    // The Word export keeps bold, colour and centring, with the Turkish letters in the code page.
    const QByteArray rtf = rtfBytes(r.pages());
    EXPECT_TRUE(rtf.contains("\\qc")) << rtf.constData();
    EXPECT_TRUE(rtf.contains("\\b I\\'de\\'fdk")) << rtf.constData();
    EXPECT_TRUE(rtf.contains("\\fs40"));
    EXPECT_TRUE(rtf.contains("\\red200\\green0\\blue0"));
    QTextDocument back;
    ASSERT_TRUE(rtf::read(rtf, back));
    EXPECT_TRUE(back.toPlainText().contains(QStringLiteral("IŞık Kuruluş")));
}
