/*
 * Turns a laid-out document into RTF that puts items at fixed places on the page instead of
 * letting text flow. RtfBuilder walks the pages in order: texts, pictures, rich text and check
 * boxes become positioned paragraphs, while lines and rectangles become drawing shapes. One
 * RtfWriter serves the whole build, so the font and colour numbers in the body belong to the same
 * tables as the header. The header is therefore made after the body, though it stands before it in
 * the output.
 */
#include "platform/report/Exporters.h"

#include "platform/report/PagePainter.h"
#include "platform/rtf/RtfWriter.h"
#include "platform/sys/OwnerOnly.h"

#include <QBuffer>
#include <QFont>
#include <QTextDocument>

namespace rpt {

namespace {

class RtfBuilder {
public:
    // fontIndex() and check() rely on this order with fixed numbers 0, 1 and 2; registering the
    // families in another order would set texts in the wrong font.
    RtfBuilder()
    {
        // The three families the layouts use, always at the same numbers.
        writer_.fontIndex(QStringLiteral("Arial"));
        writer_.fontIndex(QStringLiteral("Times New Roman"));
        writer_.fontIndex(QStringLiteral("Courier New"));
    }

    QByteArray build(const Document& doc)
    {
        QByteArray body;
        for (int i = 0; i < doc.count(); ++i) {
            const page::Page& p = doc.page(i);
            // Each page is a section of its own, so it can have its own size and orientation;
            // three pages give two breaks.
            if (i > 0) body += "\\sect";
            body += "\\sectd\\pgwsxn" + n(p.sizeTw.width()) + "\\pghsxn" + n(p.sizeTw.height())
                + "\\marglsxn0\\margrsxn0\\margtsxn0\\margbsxn0";
            if (p.orientation == 2) body += "\\lndscpsxn";
            body += "\n";
            // Counts only lines and rectangles and starts again on each page, so a later shape
            // lies above an earlier one.
            int z = 0;
            for (const page::Item& item : p.items) {
                if (auto t = std::get_if<page::Text>(&item)) body += text(*t);
                else if (auto l = std::get_if<page::Line>(&item)) body += line(*l, ++z);
                else if (auto r = std::get_if<page::Rect>(&item)) body += rect(*r, ++z);
                else if (auto im = std::get_if<page::Image>(&item)) body += image(*im);
                else if (auto rt = std::get_if<page::Rich>(&item)) body += rich(*rt);
                else if (auto c = std::get_if<page::Check>(&item)) body += check(*c);
            }
        }
        // The document-wide paper is the first page's, or A4 in twips when there are no pages; the
        // section settings above give each page its own size.
        const QByteArray paper = "\\paperw" + (doc.count() ? n(doc.page(0).sizeTw.width()) : QByteArray("11906"))
            + "\\paperh" + (doc.count() ? n(doc.page(0).sizeTw.height()) : QByteArray("16838"))
            + "\\margl0\\margr0\\margt0\\margb0\n";
        return writer_.header(paper) + body + "}\n";
    }

private:
    // Rounds to the nearest whole number, halves away from zero: 2.5 becomes 3.
    static QByteArray n(double v) { return QByteArray::number(qint64(std::lround(v))); }
    static QByteArray escape(const QString& s) { return rtf::RtfWriter::escape(s); }

    int colour(const QColor& c) { return writer_.colorIndex(c); }

    static int fontIndex(const QString& family)
    {
        const QString f = family.toLower();
        // A sans family can contain "serif" too, so "MS Sans Serif" gives 0 while "Liberation
        // Serif" gives 1.
        if (f.contains(u"times") || f.contains(u"serif")) return f.contains(u"sans") ? 0 : 1;
        if (f.contains(u"courier") || f.contains(u"mono")) return 2;
        return 0;
    }

    static QByteArray frameProps(const QRectF& b)
    {
        // A negative \absh is an exact height, a positive one only a minimum. The lower bound of 1
        // keeps an empty box from writing 0, which would mean automatic height, and a negative one
        // from writing a second minus sign.
        return "\\pvpg\\phpg\\posx" + n(b.x()) + "\\posy" + n(b.y()) + "\\absw" + n(std::max(1.0, b.width()))
            + "\\absh-" + n(std::max(1.0, b.height())) + "\\nowrap";
    }

    static QByteArray frame(const QRectF& b) { return "\\pard\\plain" + frameProps(b); }

    QByteArray text(const page::Text& t)
    {
        QByteArray s = "{" + frame(t.box);
        if (t.angle == 90) s += "\\frmtxbtlr";
        s += t.align == HAlign::Center ? "\\qc" : t.align == HAlign::Right ? "\\qr" : "\\ql";
        const Borders& b = t.borders;
        const QByteArray brd = "\\brdrs\\brdrw" + n(b.width) + "\\brdrcf" + QByteArray::number(colour(b.color));
        if (b.top) s += "\\brdrt" + brd;
        if (b.left) s += "\\brdrl" + brd;
        if (b.bottom) s += "\\brdrb" + brd;
        if (b.right) s += "\\brdrr" + brd;
        // A transparent colour is still a valid QColor, so the alpha must be tested as well.
        if (t.back.isValid() && t.back.alpha() != 0) s += "\\cbpat" + QByteArray::number(colour(t.back)) + "\\shading0";
        // \fs counts half points: 9.5 pt is written as 19.
        s += "\\f" + QByteArray::number(fontIndex(t.font.family)) + "\\fs" + n(t.font.pt * 2);
        if (t.font.bold) s += "\\b";
        if (t.font.italic) s += "\\i";
        if (t.font.underline) s += "\\ul";
        if (t.fore != QColor(Qt::black)) s += "\\cf" + QByteArray::number(colour(t.fore));
        // This blank ends the last control word. Without it a text such as "15" after \fs20 would
        // be read as \fs2015.
        s += " ";
        for (int i = 0; i < t.lines.size(); ++i) {
            // The lines were broken when the page was laid out; \line keeps them in one paragraph
            // and so in one frame.
            if (i) s += "\\line ";
            s += escape(t.lines[i]);
        }
        s += "\\par}\n";
        return s;
    }

    // The rectangle is in twips from the page's corner. props must be complete {\sp} groups, as
    // prop() makes them, since they go in unchanged.
    QByteArray shape(const QRectF& r, int type, int z, const QByteArray& props)
    {
        return "{\\shp{\\*\\shpinst\\shpleft" + n(r.left()) + "\\shptop" + n(r.top()) + "\\shpright" + n(r.right())
            + "\\shpbottom" + n(r.bottom())
            + "\\shpfhdr0\\shpbxpage\\shpbxignore\\shpbypage\\shpbyignore\\shpwr3\\shpwrk0\\shpfblwtxt0\\shpz"
            + QByteArray::number(z) + "{\\sp{\\sn shapeType}{\\sv " + QByteArray::number(type) + "}}" + props
            + "}}\n";
    }

    static QByteArray prop(const char* name, const QByteArray& v)
    {
        // Nothing is escaped here; the callers pass only fixed names and numbers.
        return QByteArray("{\\sp{\\sn ") + name + "}{\\sv " + v + "}}";
    }

    static QByteArray rgbProp(const QColor& c)
    {
        // shape colours are BGR numbers
        return QByteArray::number(c.red() + (c.green() << 8) + (c.blue() << 16));
    }

    QByteArray line(const page::Line& l, int z)
    {
        const QRectF r = QRectF(l.a, l.b).normalized();
        // Shape widths are in EMU, 635 to the twip, so a 15-twip line is written as 9525.
        QByteArray props = prop("lineWidth", QByteArray::number(qint64(l.width * 635))) + prop("lineColor", rgbProp(l.color));
        // The normalized rectangle no longer tells which diagonal the line follows. From (0,100)
        // to (200,0) the product is 200 × -100, below zero, so the shape is flipped; horizontal
        // and vertical lines give 0 and are not.
        const bool flip = (l.b.x() - l.a.x()) * (l.b.y() - l.a.y()) < 0;
        if (flip) props += prop("fFlipV", "1");
        return shape(r, 20, z, props);
    }

    QByteArray rect(const page::Rect& r, int z)
    {
        QByteArray props;
        // A width of 0 means no outline, and both "off" cases are written out because a shape is
        // outlined and filled by default.
        if (r.width > 0)
            props += prop("lineWidth", QByteArray::number(qint64(r.width * 635))) + prop("lineColor", rgbProp(r.color));
        else
            props += prop("fLine", "0");
        if (r.fill.isValid() && r.fill.alpha() != 0)
            props += prop("fFilled", "1") + prop("fillColor", rgbProp(r.fill));
        else
            props += prop("fFilled", "0");
        return shape(r.box, 1, z, props);
    }

    QByteArray image(const page::Image& im)
    {
        QByteArray data = im.bytes;
        // JPEG bytes are embedded as they are; other formats are re-encoded as PNG. The picture is
        // decoded in both cases, because \picw and \pich need its pixel size while the goal sizes
        // give the printed size in twips.
        const bool jpeg = data.startsWith("\xFF\xD8");
        const QImage picture = pictureOf(im);
        if (!jpeg) {
            data.clear();
            QBuffer buf(&data);
            buf.open(QIODevice::WriteOnly);
            picture.save(&buf, "PNG");
        }
        QByteArray s = "{" + frame(im.box) + "{\\pict" + (jpeg ? "\\jpegblip" : "\\pngblip") + "\\picw"
            + QByteArray::number(picture.width()) + "\\pich" + QByteArray::number(picture.height()) + "\\picwgoal"
            + n(im.box.width()) + "\\pichgoal" + n(im.box.height()) + "\n";
        const QByteArray hex = data.toHex();
        // Splits the hex into rows of 64 bytes: 100 bytes make rows of 128 and 72 digits.
        for (qsizetype i = 0; i < hex.size(); i += 128) s += hex.mid(i, 128) + "\n";
        s += "}\\par}\n";
        return s;
    }

    // Rich text keeps its formatting: each paragraph in the item's frame.
    QByteArray rich(const page::Rich& r)
    {
        QTextDocument doc;
        // Set before the HTML is read, so that text naming no font of its own comes out in Arial
        // 10.
        doc.setDefaultFont(QFont(QStringLiteral("Arial"), 10));
        doc.setHtml(r.html);
        return writer_.body(doc, frameProps(r.box));
    }

    QByteArray check(const page::Check& c)
    {
        QByteArray s = "{" + frame(c.box) + "\\f0\\fs" + n(c.font.pt * 2) + " ";
        // The box is an ordinary character of the text, ticked or empty, not a form field that can
        // be clicked.
        s += escape(QString(QChar(c.checked ? 0x2611 : 0x2610)));
        if (!c.caption.isEmpty()) s += " " + escape(c.caption);
        return s + "\\par}\n";
    }

    rtf::RtfWriter writer_;
};

}  // namespace

QByteArray rtfBytes(const Document& doc)
{
    // A new builder for each call keeps one document's colours and fonts out of the next.
    return RtfBuilder().build(doc);
}

QString writeRtf(const Document& doc, const QString& path)
{
    // The whole export is built in memory before the file is touched; the writer's result string
    // is handed on unchanged.
    return sys::writeOwnerOnlyFile(path, rtfBytes(doc));
}

}  // namespace rpt
