/*
 * Turns a QTextDocument into RTF bytes. body() walks the blocks and their fragments, and on the
 * way fontIndex() and colorIndex() enter the fonts and colours they meet into the writer's tables,
 * which header() writes out. The header stands first in the file but depends on the body, so
 * document() builds the body before it asks for the header. Entries are only added, so an index
 * once handed out stays valid for later calls on the same writer.
 */
#include "platform/rtf/RtfWriter.h"

#include "platform/sys/OwnerOnly.h"
#include "platform/text/Cp1254.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <cmath>

namespace rtf {

namespace {

// Document units are pixels at 96 dpi: 15 twips each.
constexpr double kTwipsPerUnit = 15.0;

// RTF takes whole numbers: 10.5 pt times 2 is written as 21, and 48 units times 15 as 720.
QByteArray num(double v) { return QByteArray::number(qint64(std::lround(v))); }

// The class helps a reader that lacks the font to choose a similar one. "mono" is tested before
// "sans", so "DejaVu Sans Mono" gives \fmodern, while "Sans Serif" is kept out of \froman.
QByteArray familyClass(const QString& family)
{
    const QString f = family.toLower();
    if (f.contains(u"courier") || f.contains(u"mono")) return "\\fmodern";
    if ((f.contains(u"times") || f.contains(u"serif")) && !f.contains(u"sans")) return "\\froman";
    return "\\fswiss";
}

QString familyOf(const QTextCharFormat& f, const QFont& fallback)
{
    const QStringList families = f.fontFamilies().toStringList();
    return families.isEmpty() || families.first().isEmpty() ? fallback.family() : families.first();
}

// A font sized in pixels reports no positive point size, so its pixels are converted: 16 px is 16
// * 72 / 96 = 12 pt.
double pointsOf(const QTextCharFormat& f, const QFont& fallback)
{
    if (f.hasProperty(QTextFormat::FontPointSize) && f.fontPointSize() > 0) return f.fontPointSize();
    if (fallback.pointSizeF() > 0) return fallback.pointSizeF();
    if (fallback.pixelSize() > 0) return fallback.pixelSize() * 72.0 / 96.0;
    return 12;
}

QByteArray alignment(Qt::Alignment a)
{
    if (a & Qt::AlignJustify) return "\\qj";
    if (a & Qt::AlignHCenter) return "\\qc";
    if (a & (Qt::AlignRight | Qt::AlignTrailing)) return "\\qr";
    return "\\ql";
}

}  // namespace

int RtfWriter::fontIndex(const QString& family)
{
    for (int i = 0; i < fonts_.size(); ++i)
        if (fonts_[i].family.compare(family, Qt::CaseInsensitive) == 0) return i;
    fonts_.append(Font{family});
    return int(fonts_.size()) - 1;
}

// Compares red, green and blue alone, the parts that header() writes. The position is raised by
// one because header() opens the table with an empty entry.
int RtfWriter::colorIndex(const QColor& color)
{
    const QColor c = color.toRgb();
    for (int i = 0; i < colors_.size(); ++i)
        if (colors_[i].rgb() == c.rgb()) return i + 1;
    colors_.append(c);
    return int(colors_.size());
}

QByteArray RtfWriter::escape(QStringView s)
{
    QByteArray out;
    out.reserve(s.size() + 8);
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u == '\t') {
            // The blank ends the control word and is not shown; without it, letters that follow
            // would join the word.
            out += "\\tab ";
        } else if (u == QChar::LineSeparator) {
            out += "\\line ";
        } else if (u == QChar::Nbsp) {
            out += "\\~";
        } else if (u >= 32 && u < 128) {
            out += char(u);
        } else if (u < 32 || u == QChar::ObjectReplacementCharacter) {
            // QTextDocument marks an inline picture with the object replacement character, so a
            // picture leaves nothing in the text.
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

QByteArray RtfWriter::body(const QTextDocument& doc, const QByteArray& paraPrefix)
{
    const QFont base = doc.defaultFont();
    QByteArray out;
    // What a format does not set itself comes from the document's default font.
    auto charProps = [&](const QTextCharFormat& f) {
        QByteArray s = "\\f" + QByteArray::number(fontIndex(familyOf(f, base))) + "\\fs" + num(pointsOf(f, base) * 2);
        // Weights above Medium count as bold, so DemiBold is written as \b.
        const bool bold = f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() > QFont::Medium : base.bold();
        const bool italic = f.hasProperty(QTextFormat::FontItalic) ? f.fontItalic() : base.italic();
        const bool underline = f.hasProperty(QTextFormat::TextUnderlineStyle) || f.hasProperty(QTextFormat::FontUnderline)
            ? f.fontUnderline()
            : base.underline();
        if (bold) s += "\\b";
        if (italic) s += "\\i";
        if (underline) s += "\\ul";
        if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
            s += "\\cf" + QByteArray::number(colorIndex(f.foreground().color()));
        return s;
    };
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat bf = block.blockFormat();
        out += "{\\pard" + paraPrefix + alignment(bf.alignment());
        // Zero values can be left out, since \pard has just reset the paragraph properties.
        if (bf.leftMargin() != 0) out += "\\li" + num(bf.leftMargin() * kTwipsPerUnit);
        if (bf.rightMargin() != 0) out += "\\ri" + num(bf.rightMargin() * kTwipsPerUnit);
        if (bf.textIndent() != 0) out += "\\fi" + num(bf.textIndent() * kTwipsPerUnit);
        if (bf.topMargin() != 0) out += "\\sb" + num(bf.topMargin() * kTwipsPerUnit);
        if (bf.bottomMargin() != 0) out += "\\sa" + num(bf.bottomMargin() * kTwipsPerUnit);
        for (const QTextOption::Tab& tab : bf.tabPositions()) out += "\\tx" + num(tab.position * kTwipsPerUnit);
        // The paragraph's own character format sizes an empty paragraph.
        out += "\\plain" + charProps(block.charFormat()) + " ";
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.isValid()) continue;
            // Each fragment has its own group, so its properties end at the brace and do not run
            // into the next fragment.
            out += "{" + charProps(frag.charFormat()) + " " + escape(frag.text()) + "}";
        }
        // \par stands inside the group because RtfReader applies the paragraph properties in force
        // at \par, and the closing brace would already have dropped them.
        out += "\\par}\n";
    }
    return out;
}

// Leaves the outer group open; the caller adds the closing brace after the body, as document()
// does.
QByteArray RtfWriter::header(const QByteArray& extra) const
{
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1254\\deff0\n{\\fonttbl";
    for (int i = 0; i < fonts_.size(); ++i)
        out += "{\\f" + QByteArray::number(i) + familyClass(fonts_[i].family) + "\\fcharset162 "
            + escape(fonts_[i].family) + ";}";
    out += "}\n{\\colortbl;";
    for (const QColor& c : colors_)
        out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue"
            + QByteArray::number(c.blue()) + ";";
    out += "}\n";
    return out + extra;
}

QByteArray RtfWriter::document(const QTextDocument& doc)
{
    fontIndex(doc.defaultFont().family());  // \deff0: the document's own font
    const QByteArray b = body(doc);
    return header("\\uc1\n") + b + "}\n";
}

QByteArray write(const QTextDocument& doc)
{
    return RtfWriter().document(doc);
}

QString writeFile(const QTextDocument& doc, const QString& path)
{
    return sys::writeOwnerOnlyFile(path, write(doc));
}

}  // namespace rtf
