#include "platform/report/Document.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QSaveFile>

namespace rpt {

void Document::insert(int index, page::PagePtr p)
{
    index = std::clamp(index, 0, count());
    pages_.insert(pages_.begin() + index, std::move(p));
}

namespace {

QString num(double v)
{
    // 0.1 twip, without a trailing ".0"
    const double r = std::round(v * 10.0) / 10.0;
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
    s.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    s.replace(QLatin1Char('"'), QLatin1String("\\\""));
    s.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    s.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    s.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

QString colour(const QColor& c)
{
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
    return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Sha1).toHex().left(12));
}

QByteArray imageBytes(const page::Image& im)
{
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
    for (const page::Item& item : p.items) {
        if (auto t = std::get_if<page::Text>(&item)) {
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
            if (t->fore != QColor(Qt::black)) out += QStringLiteral(" fore=") + colour(t->fore);
            if (!colour(t->back).isEmpty()) out += QStringLiteral(" back=") + colour(t->back);
            if (opt.withLines) {
                out += QStringLiteral(" lines=%1").arg(t->lines.size());
                for (const QString& l : t->lines) out += QLatin1Char(' ') + quoted(l);
            } else {
                out += QLatin1Char(' ') + quoted(t->lines.join(QLatin1Char(' ')));
            }
        } else if (auto l = std::get_if<page::Line>(&item)) {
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
    for (int i = 0; i < doc.count(); ++i)
        out += dumpPage(doc.page(i), i + 1, opt);
    return out;
}

// ---- saved page documents -------------------------------------------------

namespace {

constexpr quint32 kMagic = 0x4B525044;  // "KRPD"
constexpr quint32 kVersion = 1;

void put(QDataStream& s, const FontSpec& f) { s << f.family << f.pt << f.bold << f.italic << f.underline; }
void get(QDataStream& s, FontSpec& f) { s >> f.family >> f.pt >> f.bold >> f.italic >> f.underline; }
void put(QDataStream& s, const Borders& b) { s << b.left << b.top << b.right << b.bottom << b.width << b.color; }
void get(QDataStream& s, Borders& b) { s >> b.left >> b.top >> b.right >> b.bottom >> b.width >> b.color; }

}  // namespace

bool Document::save(const QString& path) const
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QDataStream s(&f);
    s.setVersion(QDataStream::Qt_6_4);
    s << kMagic << kVersion << quint32(pages_.size());
    for (const auto& pp : pages_) {
        const page::Page& p = *pp;
        s << p.sizeTw << qint32(p.paperSize) << qint32(p.orientation) << quint32(p.items.size());
        for (const page::Item& item : p.items) {
            s << quint8(item.index());
            if (auto t = std::get_if<page::Text>(&item)) {
                s << t->name << t->box << t->lines << t->lineHeight;
                put(s, t->font);
                s << qint32(t->align) << t->fore << t->back;
                put(s, t->borders);
                s << qint32(t->angle);
            } else if (auto l = std::get_if<page::Line>(&item)) {
                s << l->name << l->a << l->b << l->width << l->color;
            } else if (auto r = std::get_if<page::Rect>(&item)) {
                s << r->name << r->box << r->width << r->color << r->fill;
            } else if (auto im = std::get_if<page::Image>(&item)) {
                s << im->name << im->box << imageBytes(*im) << qint32(im->mode);
            } else if (auto rt = std::get_if<page::Rich>(&item)) {
                s << rt->name << rt->box << rt->html;
            } else if (auto c = std::get_if<page::Check>(&item)) {
                s << c->name << c->box << c->checked << c->caption;
                put(s, c->font);
            }
        }
    }
    if (s.status() != QDataStream::Ok)
        return false;
    return f.commit();
}

bool Document::load(const QString& path, Document& out)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QDataStream s(&f);
    s.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0, version = 0, n = 0;
    s >> magic >> version >> n;
    if (magic != kMagic || version != kVersion)
        return false;
    Document doc;
    for (quint32 i = 0; i < n && s.status() == QDataStream::Ok; ++i) {
        auto p = std::make_shared<page::Page>();
        qint32 paper = 0, orient = 0;
        quint32 items = 0;
        s >> p->sizeTw >> paper >> orient >> items;
        p->paperSize = paper;
        p->orientation = orient;
        for (quint32 k = 0; k < items && s.status() == QDataStream::Ok; ++k) {
            quint8 kind = 0;
            s >> kind;
            qint32 v = 0;
            switch (kind) {
            case 0: {
                page::Text t;
                s >> t.name >> t.box >> t.lines >> t.lineHeight;
                get(s, t.font);
                s >> v >> t.fore >> t.back;
                t.align = HAlign(v);
                get(s, t.borders);
                s >> v;
                t.angle = v;
                p->items.emplace_back(std::move(t));
                break;
            }
            case 1: {
                page::Line l;
                s >> l.name >> l.a >> l.b >> l.width >> l.color;
                p->items.emplace_back(std::move(l));
                break;
            }
            case 2: {
                page::Rect r;
                s >> r.name >> r.box >> r.width >> r.color >> r.fill;
                p->items.emplace_back(std::move(r));
                break;
            }
            case 3: {
                page::Image im;
                s >> im.name >> im.box >> im.bytes >> v;
                im.mode = SizeMode(v);
                im.image.loadFromData(im.bytes);
                p->items.emplace_back(std::move(im));
                break;
            }
            case 4: {
                page::Rich r;
                s >> r.name >> r.box >> r.html;
                p->items.emplace_back(std::move(r));
                break;
            }
            case 5: {
                page::Check c;
                s >> c.name >> c.box >> c.checked >> c.caption;
                get(s, c.font);
                p->items.emplace_back(std::move(c));
                break;
            }
            default:
                return false;
            }
        }
        doc.append(std::move(p));
    }
    if (s.status() != QDataStream::Ok)
        return false;
    doc.commit();
    out = std::move(doc);
    return true;
}

}  // namespace rpt
