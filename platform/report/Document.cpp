/*
 * Gives a report document two outside forms: a readable text dump and a saved zip container that
 * can be loaded again. The dump rounds numbers and shortens picture and rich-text content to
 * hashes, so it serves for comparing and cannot be read back. save writes unrounded values to
 * JSON, tagging items with a kind in "k", and load rebuilds the page items from that tag. The two
 * must therefore agree on kinds, key names and array order, and the small paired helpers between
 * them hold most of that agreement.
 */
#include "platform/report/Document.h"
#include "platform/sys/FileReplace.h"
#include "platform/sys/OwnerOnly.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <zip.h>

#include <cstdio>

namespace rpt {

void Document::insert(int index, page::PagePtr p)
{
    // An index out of range is moved to the nearest end: -1 inserts before the first page, and a
    // value above count() appends.
    index = std::clamp(index, 0, count());
    pages_.insert(pages_.begin() + index, std::move(p));
}

namespace {

QString num(double v)
{
    // 0.1 twip, without a trailing ".0"
    const double r = std::round(v * 10.0) / 10.0;
    // The test is made after rounding, so 12.04 prints as "12" and 12.06 as "12.1". The integer
    // form also turns a tiny negative such as -0.04 into "0" instead of "-0".
    if (r == std::floor(r))
        return QString::number(qint64(r));
    return QString::number(r, 'f', 1);
}

QString rect(const QRectF& r)
{
    return QStringLiteral("[%1,%2,%3,%4]").arg(num(r.x()), num(r.y()), num(r.width()), num(r.height()));
}

QString quoted(QString s)
{
    // The backslash has to be replaced first; done later, it would double the backslashes that the
    // other replacements put in.
    s.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    s.replace(QLatin1Char('"'), QLatin1String("\\\""));
    s.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    s.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    s.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

QString colour(const QColor& c)
{
    // An empty result means there is nothing to paint, and dumpPage leaves out back and fill on
    // that sign. Otherwise the form is #rrggbb, so a partly transparent colour dumps like the
    // opaque one.
    if (!c.isValid() || c.alpha() == 0)
        return QString();
    return c.name();
}

QString fontText(const FontSpec& f)
{
    QString s = quoted(f.family) + QLatin1Char(' ') + num(f.pt);
    if (f.bold) s += QLatin1String(" B");
    if (f.italic) s += QLatin1String(" I");
    if (f.underline) s += QLatin1String(" U");
    return s;
}

QString sha1(const QByteArray& b)
{
    // Twelve hex digits keep the dump line short; save uses the full hash, because there it names
    // the stored file.
    return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Sha1).toHex().left(12));
}

QByteArray imageBytes(const page::Image& im)
{
    // Bytes that came with the picture are used as they are, so a JPEG is not encoded again and
    // its hash stays the same through save and load. Only a picture held as pixels alone is
    // encoded, as PNG.
    if (!im.bytes.isEmpty())
        return im.bytes;
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    im.image.save(&buf, "PNG");
    return out;
}

}  // namespace

QString dumpPage(const page::Page& p, int number, const DumpOptions& opt)
{
    QString out;
    out += QStringLiteral("page %1 size=%2x%3 paper=%4 orient=%5\n")
               .arg(number).arg(num(p.sizeTw.width()), num(p.sizeTw.height())).arg(p.paperSize).arg(p.orientation);
    // One line is written per item, in page order. Attributes such as angle, borders and padding
    // appear only when they are set, which keeps plain items short.
    for (const page::Item& item : p.items) {
        if (auto t = std::get_if<page::Text>(&item)) {
            // Passing the strings to a single arg() call fills the markers in one pass, so a "%2"
            // inside a control name stays as text. Chained calls would replace it.
            out += QStringLiteral("text %1 %2 %3 %4").arg(t->name, rect(t->box), fontText(t->font),
                                                         t->align == HAlign::Left ? QStringLiteral("L")
                                                         : t->align == HAlign::Center ? QStringLiteral("C")
                                                                                      : QStringLiteral("R"));
            if (t->angle) out += QStringLiteral(" angle=%1").arg(t->angle);
            if (t->borders.any()) {
                QString b;
                if (t->borders.left) b += QLatin1Char('L');
                if (t->borders.top) b += QLatin1Char('T');
                if (t->borders.right) b += QLatin1Char('R');
                if (t->borders.bottom) b += QLatin1Char('B');
                out += QStringLiteral(" border=") + b;
            }
            if (t->padLeft > 0 || t->padRight > 0) out += QStringLiteral(" pad=%1,%2").arg(num(t->padLeft), num(t->padRight));
            if (t->fore != QColor(Qt::black)) out += QStringLiteral(" fore=") + colour(t->fore);
            if (!colour(t->back).isEmpty()) out += QStringLiteral(" back=") + colour(t->back);
            // With lines, the wrapping shows: "ab" over "cd" gives lines=2 "ab" "cd". Without, the
            // same item gives "ab cd", so a dump stays equal when only the place of a wrap moves.
            if (opt.withLines) {
                out += QStringLiteral(" lines=%1").arg(t->lines.size());
                for (const QString& l : t->lines) out += QLatin1Char(' ') + quoted(l);
            } else {
                out += QLatin1Char(' ') + quoted(t->lines.join(QLatin1Char(' ')));
            }
        } else if (auto l = std::get_if<page::Line>(&item)) {
            // The colour is not written, so two lines that differ only in colour dump alike.
            out += QStringLiteral("line %1 (%2,%3)-(%4,%5) w=%6").arg(l->name, num(l->a.x()), num(l->a.y()),
                                                                      num(l->b.x()), num(l->b.y()), num(l->width));
        } else if (auto r = std::get_if<page::Rect>(&item)) {
            out += QStringLiteral("rect %1 %2 w=%3").arg(r->name, rect(r->box), num(r->width));
            if (!colour(r->fill).isEmpty()) out += QStringLiteral(" fill=") + colour(r->fill);
        } else if (auto im = std::get_if<page::Image>(&item)) {
            out += QStringLiteral("image %1 %2 sha1=%3 fit=%4").arg(im->name, rect(im->box), sha1(imageBytes(*im)),
                                                                   im->mode == SizeMode::Zoom ? QStringLiteral("zoom")
                                                                   : im->mode == SizeMode::Stretch ? QStringLiteral("stretch")
                                                                                                   : QStringLiteral("clip"));
        } else if (auto rt = std::get_if<page::Rich>(&item)) {
            out += QStringLiteral("rich %1 %2 sha1=%3").arg(rt->name, rect(rt->box), sha1(rt->html.toUtf8()));
        } else if (auto c = std::get_if<page::Check>(&item)) {
            out += QStringLiteral("check %1 %2 %3 %4").arg(c->name, rect(c->box),
                                                          c->checked ? QStringLiteral("on") : QStringLiteral("off"),
                                                          quoted(c->caption));
        }
        out += QLatin1Char('\n');
    }
    return out;
}

QString dump(const Document& doc, const DumpOptions& opt)
{
    QString out = QStringLiteral("pages %1\n").arg(doc.count());
    // Pages are indexed from 0 but numbered from 1 in the dump.
    for (int i = 0; i < doc.count(); ++i)
        out += dumpPage(doc.page(i), i + 1, opt);
    return out;
}

// ---- saved page documents -------------------------------------------------
// A zip container: document.json (version, then the pages with their items)
// and images/<sha1>.png|jpg, each picture stored once.

namespace {

// load accepts exactly this number, so raising it makes every file saved before unreadable to it.
constexpr int kVersion = 1;

// The order is x, y, width, height, as rectOf reads it, and the values are not rounded as they are
// in the dump.
QJsonArray jrect(const QRectF& r) { return {r.x(), r.y(), r.width(), r.height()}; }
QRectF rectOf(const QJsonValue& v)
{
    const QJsonArray a = v.toArray();
    // at() past the end gives an undefined value that converts to 0, so a missing or short array
    // becomes zeros instead of failing.
    return QRectF(a.at(0).toDouble(), a.at(1).toDouble(), a.at(2).toDouble(), a.at(3).toDouble());
}
// The alpha part must be kept: Qt::transparent is stored as #00000000, and without alpha a
// transparent background would come back as opaque black.
QString jcolour(const QColor& c) { return c.name(QColor::HexArgb); }
QColor colourOf(const QJsonValue& v) { return QColor(v.toString()); }

QJsonObject jfont(const FontSpec& f)
{
    return {{"family", f.family}, {"pt", f.pt}, {"b", f.bold}, {"i", f.italic}, {"u", f.underline}};
}
FontSpec fontOf(const QJsonValue& v)
{
    const QJsonObject o = v.toObject();
    // The values are placed by position, so they must follow the order of the fields in FontSpec.
    return {o.value("family").toString(), o.value("pt").toDouble(), o.value("b").toBool(), o.value("i").toBool(),
            o.value("u").toBool()};
}
QJsonObject jborders(const Borders& b)
{
    return {{"l", b.left}, {"t", b.top}, {"r", b.right}, {"b", b.bottom}, {"w", b.width}, {"c", jcolour(b.color)}};
}
Borders bordersOf(const QJsonValue& v)
{
    const QJsonObject o = v.toObject();
    Borders b;
    b.left = o.value("l").toBool();
    b.top = o.value("t").toBool();
    b.right = o.value("r").toBool();
    b.bottom = o.value("b").toBool();
    // A missing width reads as 10, whereas the missing sides above read as not drawn.
    b.width = o.value("w").toDouble(10);
    b.color = colourOf(o.value("c"));
    return b;
}

QByteArray readEntry(zip_t* z, const char* name)
{
    zip_stat_t st;
    if (zip_stat(z, name, 0, &st) != 0) return {};
    zip_file_t* f = zip_fopen(z, name, 0);
    if (!f) return {};
    QByteArray out(qsizetype(st.size), Qt::Uninitialized);
    const zip_int64_t n = zip_fread(f, out.data(), st.size);
    zip_fclose(f);
    // zip_fread returns -1 on an error and a smaller count on a short read; both fail this
    // comparison, so a partly filled buffer is never handed out.
    return n == zip_int64_t(st.size) ? out : QByteArray();
}

}  // namespace

// Gathers the JSON and the pictures in memory first and builds the archive in a temporary file.
// The target is not touched until the archive has been closed successfully, and every failure
// before that removes the temporary file.
bool Document::save(const QString& path) const
{
    QJsonArray pages;
    std::vector<std::pair<QString, QByteArray>> images;  // kept alive until the zip is closed
    QSet<QString> stored;
    for (const auto& pp : pages_) {
        const page::Page& p = *pp;
        QJsonArray items;
        for (const page::Item& item : p.items) {
            QJsonObject o;
            if (auto t = std::get_if<page::Text>(&item)) {
                // Enums are stored as their numbers, align here and mode for images, so reordering
                // HAlign or SizeMode would change the meaning of files already saved.
                o = {{"k", "text"}, {"name", t->name}, {"box", jrect(t->box)}, {"lines", QJsonArray::fromStringList(t->lines)},
                     {"lh", t->lineHeight}, {"font", jfont(t->font)}, {"align", int(t->align)}, {"fore", jcolour(t->fore)},
                     {"back", jcolour(t->back)}, {"borders", jborders(t->borders)}, {"angle", t->angle},
                     {"pad", QJsonArray{t->padLeft, t->padRight}}};
                // The key is left out when there are no values; load reads a missing key as an
                // empty list, so both cases come back the same.
                if (!t->values.isEmpty()) o.insert("values", QJsonArray::fromStringList(t->values));
            } else if (auto l = std::get_if<page::Line>(&item)) {
                o = {{"k", "line"}, {"name", l->name}, {"a", QJsonArray{l->a.x(), l->a.y()}},
                     {"b", QJsonArray{l->b.x(), l->b.y()}}, {"w", l->width}, {"c", jcolour(l->color)}};
            } else if (auto r = std::get_if<page::Rect>(&item)) {
                o = {{"k", "rect"}, {"name", r->name}, {"box", jrect(r->box)}, {"w", r->width}, {"c", jcolour(r->color)},
                     {"fill", jcolour(r->fill)}};
            } else if (auto im = std::get_if<page::Image>(&item)) {
                const QByteArray bytes = imageBytes(*im);
                // FF D8 are the first bytes of a JPEG; everything else gets the png ending. load
                // goes by the stored name alone and does not look at the ending.
                const bool jpeg = bytes.startsWith("\xFF\xD8");
                const QString file = QStringLiteral("images/%1.%2")
                                         .arg(QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex()),
                                              jpeg ? QStringLiteral("jpg") : QStringLiteral("png"));
                // The name is the hash of the content, so equal pictures share it: a logo on 20
                // pages gives 20 items pointing to one stored file.
                if (!stored.contains(file)) {
                    stored.insert(file);
                    images.emplace_back(file, bytes);
                }
                o = {{"k", "image"}, {"name", im->name}, {"box", jrect(im->box)}, {"file", file}, {"mode", int(im->mode)}};
            } else if (auto rt = std::get_if<page::Rich>(&item)) {
                o = {{"k", "rich"}, {"name", rt->name}, {"box", jrect(rt->box)}, {"html", rt->html}};
            } else if (auto c = std::get_if<page::Check>(&item)) {
                o = {{"k", "check"}, {"name", c->name}, {"box", jrect(c->box)}, {"on", c->checked},
                     {"caption", c->caption}, {"font", jfont(c->font)}};
            }
            items.append(o);
        }
        pages.append(QJsonObject{{"w", p.sizeTw.width()}, {"h", p.sizeTw.height()}, {"paper", p.paperSize},
                                 {"orient", p.orientation}, {"items", items}});
    }
    const QByteArray json = QJsonDocument(QJsonObject{{"version", kVersion}, {"pages", pages}}).toJson(QJsonDocument::Compact);

    // Written beside the target under a name no other process uses, owner-only,
    // then renamed over it.
    const QString tmp = sys::createOwnerOnlyTempFile(path);
    if (tmp.isEmpty()) return false;
    int err = 0;
    // The temporary file already exists, so ZIP_TRUNCATE is needed to start a new archive instead
    // of opening what is there.
    zip_t* z = zip_open(QFile::encodeName(tmp).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!z) {
        QFile::remove(tmp);
        return false;
    }
    auto add = [&](const QString& name, const QByteArray& data) {
        // The final 0 leaves the buffer with the caller: libzip neither copies nor frees it and
        // reads it during zip_close. Both json and the entries of images must therefore stay alive
        // and unchanged until then.
        zip_source_t* src = zip_source_buffer(z, data.constData(), zip_uint64_t(data.size()), 0);
        if (!src) return false;
        if (zip_file_add(z, name.toUtf8().constData(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            // zip_file_add takes over the source only when it succeeds, so after a failure it has
            // to be freed here.
            zip_source_free(src);
            return false;
        }
        return true;
    };
    bool ok = add(QStringLiteral("document.json"), json);
    // Once one entry fails, the && keeps the remaining ones from being added.
    for (const auto& [name, data] : images) ok = ok && add(name, data);
    if (!ok) {
        zip_discard(z);
        QFile::remove(tmp);
        return false;
    }
    // The entries are actually written here, so a full disk shows up at this point. A failed
    // zip_close leaves the archive open, which is why it still has to be discarded.
    if (zip_close(z) != 0) {
        zip_discard(z);
        QFile::remove(tmp);
        return false;
    }
    return sys::placeTempFile(tmp, path).isEmpty();
}

// Everything is built in a local document and moved to out only at the end, so a false return
// leaves the caller's document as it was.
bool Document::load(const QString& path, Document& out)
{
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &err);
    if (!z) return false;
    const QJsonDocument jd = QJsonDocument::fromJson(readEntry(z, "document.json"));
    const QJsonObject root = jd.object();
    // This also catches a document.json that is missing or is not valid JSON, because the version
    // then reads as 0.
    if (root.value("version").toInt() != kVersion) {
        zip_close(z);
        return false;
    }
    QHash<QString, QByteArray> images;  // decoded when drawn
    Document doc;
    for (const QJsonValue& pv : root.value("pages").toArray()) {
        const QJsonObject po = pv.toObject();
        auto p = std::make_shared<page::Page>();
        p->sizeTw = QSizeF(po.value("w").toDouble(), po.value("h").toDouble());
        p->paperSize = po.value("paper").toInt();
        p->orientation = po.value("orient").toInt();
        for (const QJsonValue& iv : po.value("items").toArray()) {
            const QJsonObject o = iv.toObject();
            const QString k = o.value("k").toString();
            const QString name = o.value("name").toString();
            // The tags tested here are the ones save writes; an item with any other tag matches no
            // branch and is left out of the page.
            if (k == u"text") {
                page::Text t;
                t.name = name;
                t.box = rectOf(o.value("box"));
                for (const QJsonValue& l : o.value("lines").toArray()) t.lines << l.toString();
                for (const QJsonValue& v : o.value("values").toArray()) t.values << v.toString();
                t.lineHeight = o.value("lh").toDouble();
                t.font = fontOf(o.value("font"));
                t.align = HAlign(o.value("align").toInt());
                t.fore = colourOf(o.value("fore"));
                t.back = colourOf(o.value("back"));
                t.borders = bordersOf(o.value("borders"));
                t.angle = o.value("angle").toInt();
                const QJsonArray pad = o.value("pad").toArray();
                // A missing pad array gives 0 on both sides.
                t.padLeft = pad.at(0).toDouble();
                t.padRight = pad.at(1).toDouble();
                p->items.emplace_back(std::move(t));
            } else if (k == u"line") {
                const QJsonArray a = o.value("a").toArray(), b = o.value("b").toArray();
                // The fields are filled by position here and in the branches below, so a changed
                // field order in these page structs must be followed here too.
                p->items.emplace_back(page::Line{name, QPointF(a.at(0).toDouble(), a.at(1).toDouble()),
                                                 QPointF(b.at(0).toDouble(), b.at(1).toDouble()), o.value("w").toDouble(),
                                                 colourOf(o.value("c"))});
            } else if (k == u"rect") {
                p->items.emplace_back(page::Rect{name, rectOf(o.value("box")), o.value("w").toDouble(),
                                                 colourOf(o.value("c")), colourOf(o.value("fill"))});
            } else if (k == u"image") {
                const QString file = o.value("file").toString();
                // Each picture is read from the zip once, and later items share the same bytes
                // through Qt's implicit sharing. A failed read is remembered as well, as empty
                // bytes, and is not tried again.
                if (!images.contains(file))
                    images.insert(file, readEntry(z, file.toUtf8().constData()));
                // The pixel image stays null and only the bytes are set; imageBytes prefers them,
                // so saving a loaded document writes the same picture data under the same name.
                p->items.emplace_back(page::Image{name, rectOf(o.value("box")), QImage(), images.value(file),
                                                  SizeMode(o.value("mode").toInt())});
            } else if (k == u"rich") {
                p->items.emplace_back(page::Rich{name, rectOf(o.value("box")), o.value("html").toString()});
            } else if (k == u"check") {
                p->items.emplace_back(page::Check{name, rectOf(o.value("box")), o.value("on").toBool(),
                                                  o.value("caption").toString(), fontOf(o.value("font"))});
            }
        }
        doc.append(std::move(p));
    }
    // The archive has to stay open until here, because pictures are read from it while the items
    // are being built.
    zip_close(z);
    doc.commit();
    out = std::move(doc);
    return true;
}

}  // namespace rpt
