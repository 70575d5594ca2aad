/*
 * Builds the controls of a band and finds them again by name, number or position. The design
 * methods each make one control, set its place and pass it to add(), which gives ownership to the
 * section and returns a reference for further setup. Look-ups by name go through an index that is
 * built on the first request and again when the number of controls has changed.
 */
#include "platform/report/Section.h"

#include "platform/report/PagePainter.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QLoggingCategory>

namespace rpt {

Q_LOGGING_CATEGORY(lcReport, "konaklik.report")

bool PictureControl::loadFile(const QString& path)
{
    // Runs before any check, so a failed load also leaves the control cleared.
    clear();
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly))
        return false;
    QByteArray b = f.readAll();
    QBuffer buffer(&b);
    buffer.open(QIODevice::ReadOnly);
    // Only the header is read here: the page keeps the file's bytes and the
    // picture is decoded when the page is drawn, at the size it prints at.
    QImageReader reader(&buffer);  // recognised by content, not by extension
    if (!reader.canRead() || !reader.size().isValid())
        return false;
    // Reached only once the header has given a valid size; an empty or unrecognised file has
    // already returned false.
    bytes = b;
    return true;
}

template <class T> T& Section::add(std::unique_ptr<T> c)
{
    // Taken before the move empties c. It stays valid when the vector grows, because only the
    // pointers move, not the controls.
    T& ref = *c;
    controls_.push_back(std::move(c));
    return ref;
}

TextControl& Section::label(const QString& name, const QRectF& r)
{
    auto c = std::make_unique<TextControl>(ControlKind::Label, name);
    c->rect = r;
    return add(std::move(c));
}

TextControl& Section::field(const QString& name, const QRectF& r)
{
    auto c = std::make_unique<TextControl>(ControlKind::Field, name);
    c->rect = r;
    return add(std::move(c));
}

LineControl& Section::line(const QString& name, const QPointF& a, const QPointF& b)
{
    auto c = std::make_unique<LineControl>(ControlKind::Line, name);
    c->p1 = a;
    c->p2 = b;
    // rect covers both ends whichever way the line is drawn, while p1 and p2 keep its direction:
    // (500,300) to (100,300) spans 100 to 500 across.
    c->rect = QRectF(a, b).normalized();
    return add(std::move(c));
}

ShapeControl& Section::shape(const QString& name, const QRectF& r)
{
    auto c = std::make_unique<ShapeControl>(ControlKind::Shape, name);
    c->rect = r;
    return add(std::move(c));
}

PictureControl& Section::picture(const QString& name, const QRectF& r)
{
    auto c = std::make_unique<PictureControl>(ControlKind::Picture, name);
    c->rect = r;
    return add(std::move(c));
}

RichTextControl& Section::richText(const QString& name, const QRectF& r)
{
    auto c = std::make_unique<RichTextControl>(ControlKind::RichText, name);
    c->rect = r;
    return add(std::move(c));
}

CheckBoxControl& Section::checkBox(const QString& name, const QRectF& r)
{
    auto c = std::make_unique<CheckBoxControl>(ControlKind::CheckBox, name);
    c->rect = r;
    return add(std::move(c));
}

PageBreakControl& Section::pageBreak(const QString& name, double top)
{
    auto c = std::make_unique<PageBreakControl>(ControlKind::PageBreak, name);
    c->rect = QRectF(0, top, 0, 0);
    return add(std::move(c));
}

Control* Section::control(QStringView name) const
{
    // Only the count is compared, so renaming a control does not rebuild the index.
    if (indexed_ != controls_.size()) {
        index_.clear();
        for (size_t i = controls_.size(); i-- > 0;)  // the first of equal names wins
            index_.insert(controls_[i]->name.toLower(), int(i));
        indexed_ = controls_.size();
    }
    auto it = index_.constFind(name.toString().toLower());
    // The indexed control may have been renamed since, so its present name is checked before it is
    // returned. A name that is missing altogether costs a pass over all controls.
    if (it != index_.constEnd() && QStringView(controls_[size_t(*it)]->name).compare(name, Qt::CaseInsensitive) == 0)
        return controls_[size_t(*it)].get();
    // A control renamed at run time: look it up the slow way.
    for (const auto& c : controls_)
        if (QStringView(c->name).compare(name, Qt::CaseInsensitive) == 0)
            return c.get();
    return nullptr;
}

Control* Section::control(QStringView prefix, int number) const
{
    // The number is added without padding: 3 gives "3", not "03".
    return control(prefix.toString() + QString::number(number));
}

Control* Section::at(int index) const
{
    // An index outside the list gives nullptr, so callers may probe past the end.
    if (index < 0 || index >= int(controls_.size()))
        return nullptr;
    return controls_[size_t(index)].get();
}

}  // namespace rpt
