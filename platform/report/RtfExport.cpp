#include "platform/report/Exporters.h"

#include "platform/text/Cp1254.h"

#include <QBuffer>
#include <QSaveFile>
#include <QTextDocumentFragment>

namespace rpt {

namespace {

class RtfBuilder {
public:
    QByteArray build(const Document& doc)
    {
        QByteArray body;
        for (int i = 0; i < doc.count(); ++i) {
            const page::Page& p = doc.page(i);
            if (i > 0) body += "\\sect";
            body += "\\sectd\\pgwsxn" + n(p.sizeTw.width()) + "\\pghsxn" + n(p.sizeTw.height())
                + "\\marglsxn0\\margrsxn0\\margtsxn0\\margbsxn0";
            if (p.orientation == 2) body += "\\lndscpsxn";
            body += "\n";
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
        QByteArray out = "{\\rtf1\\ansi\\ansicpg1254\\deff0\n{\\fonttbl"
                         "{\\f0\\fswiss\\fcharset162 Arial;}"
                         "{\\f1\\froman\\fcharset162 Times New Roman;}"
                         "{\\f2\\fmodern\\fcharset162 Courier New;}}\n{\\colortbl;";
        for (const QColor& c : colours_)
            out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue"
                + QByteArray::number(c.blue()) + ";";
        out += "}\n\\paperw" + (doc.count() ? n(doc.page(0).sizeTw.width()) : QByteArray("11906")) + "\\paperh"
            + (doc.count() ? n(doc.page(0).sizeTw.height()) : QByteArray("16838"))
            + "\\margl0\\margr0\\margt0\\margb0\n";
        out += body;
        out += "}\n";
        return out;
    }

    static QByteArray escape(const QString& s)
    {
        QByteArray out;
        out.reserve(s.size() + 8);
        for (QChar c : s) {
            const ushort u = c.unicode();
            if (u == '\\' || u == '{' || u == '}') {
                out += '\\';
                out += char(u);
            } else if (u == '\t') {
                out += "\\tab ";
            } else if (u >= 32 && u < 128) {
                out += char(u);
            } else if (u < 32) {
                continue;
            } else if (text::fitsCp1254(QStringView(&c, 1))) {
                const QByteArray b = text::toCp1254(QStringView(&c, 1));
                out += "\\'" + QByteArray::number(uchar(b[0]), 16).rightJustified(2, '0');
            } else {
                out += "\\u" + QByteArray::number(qint16(u)) + "?";
            }
        }
        return out;
    }

private:
    static QByteArray n(double v) { return QByteArray::number(qint64(std::lround(v))); }

    int colour(const QColor& c)
    {
        const QColor k = c.toRgb();
        for (int i = 0; i < colours_.size(); ++i)
            if (colours_[i].rgb() == k.rgb()) return i + 1;
        colours_ << k;
        return int(colours_.size());
    }

    static int fontIndex(const QString& family)
    {
        const QString f = family.toLower();
        if (f.contains(u"times") || f.contains(u"serif")) return f.contains(u"sans") ? 0 : 1;
        if (f.contains(u"courier") || f.contains(u"mono")) return 2;
        return 0;
    }

    QByteArray frame(const QRectF& b)
    {
        return "\\pard\\plain\\pvpg\\phpg\\posx" + n(b.x()) + "\\posy" + n(b.y()) + "\\absw" + n(std::max(1.0, b.width()))
            + "\\absh-" + n(std::max(1.0, b.height())) + "\\nowrap";
    }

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
        if (t.back.isValid() && t.back.alpha() != 0) s += "\\cbpat" + QByteArray::number(colour(t.back)) + "\\shading0";
        s += "\\f" + QByteArray::number(fontIndex(t.font.family)) + "\\fs" + n(t.font.pt * 2);
        if (t.font.bold) s += "\\b";
        if (t.font.italic) s += "\\i";
        if (t.font.underline) s += "\\ul";
        if (t.fore != QColor(Qt::black)) s += "\\cf" + QByteArray::number(colour(t.fore));
        s += " ";
        for (int i = 0; i < t.lines.size(); ++i) {
            if (i) s += "\\line ";
            s += escape(t.lines[i]);
        }
        s += "\\par}\n";
        return s;
    }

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
        QByteArray props = prop("lineWidth", QByteArray::number(qint64(l.width * 635))) + prop("lineColor", rgbProp(l.color));
        const bool flip = (l.b.x() - l.a.x()) * (l.b.y() - l.a.y()) < 0;
        if (flip) props += prop("fFlipV", "1");
        return shape(r, 20, z, props);
    }

    QByteArray rect(const page::Rect& r, int z)
    {
        QByteArray props;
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
        const bool jpeg = data.startsWith("\xFF\xD8");
        if (!jpeg) {
            data.clear();
            QBuffer buf(&data);
            buf.open(QIODevice::WriteOnly);
            im.image.save(&buf, "PNG");
        }
        QByteArray s = "{" + frame(im.box) + "{\\pict" + (jpeg ? "\\jpegblip" : "\\pngblip") + "\\picw"
            + QByteArray::number(im.image.width()) + "\\pich" + QByteArray::number(im.image.height()) + "\\picwgoal"
            + n(im.box.width()) + "\\pichgoal" + n(im.box.height()) + "\n";
        const QByteArray hex = data.toHex();
        for (qsizetype i = 0; i < hex.size(); i += 128) s += hex.mid(i, 128) + "\n";
        s += "}\\par}\n";
        return s;
    }

    QByteArray rich(const page::Rich& r)
    {
        const QString plain = QTextDocumentFragment::fromHtml(r.html).toPlainText();
        QByteArray s = "{" + frame(r.box) + "\\f0\\fs20 ";
        const QStringList paras = plain.split(QLatin1Char('\n'));
        for (int i = 0; i < paras.size(); ++i) {
            if (i) s += "\\line ";
            s += escape(paras[i]);
        }
        return s + "\\par}\n";
    }

    QByteArray check(const page::Check& c)
    {
        QByteArray s = "{" + frame(c.box) + "\\f0\\fs" + n(c.font.pt * 2) + " ";
        s += escape(QString(QChar(c.checked ? 0x2611 : 0x2610)));
        if (!c.caption.isEmpty()) s += " " + escape(c.caption);
        return s + "\\par}\n";
    }

    QList<QColor> colours_;
};

}  // namespace

QByteArray rtfBytes(const Document& doc)
{
    return RtfBuilder().build(doc);
}

QString writeRtf(const Document& doc, const QString& path)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return f.errorString();
    f.write(rtfBytes(doc));
    if (!f.commit())
        return f.errorString();
    return {};
}

}  // namespace rpt
