/*
 * Measures what a caption needs in its control's own font and stretches the control when it is too
 * small. growToText() asks textNeed() for the size, then offers rectangles in a preferred order
 * until roomFor() accepts one; if none is accepted, the control stays as it was. Geometry changes
 * while the loop runs, so room taken by one control is gone for those after it.
 */
#include "platform/forms/TextFit.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <vector>

namespace forms {

namespace {

// A frame or an empty label: controls may lie on it.
bool backdrop(const QWidget* w)
{
    if (qobject_cast<const QGroupBox*>(w))
        return true;
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return l->text().trimmed().isEmpty();
    const QByteArray cls(w->metaObject()->className());
    // Compares the exact class name, because a qobject_cast to QFrame or QWidget would also match
    // their subclasses, such as input fields.
    return cls == "QFrame" || cls == "QWidget";
}

bool shownWithParent(const QWidget* w)
{
    // Before its parent is shown a child counts as hidden too, so isHidden() alone would drop
    // every control of a new window. The attribute tells a deliberate hide() from that state.
    return !w->isWindow() && !(w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide));
}

// True when `w` may take `r` in its parent: inside the parent and over no
// sibling it does not already touch (frames that hold it apart).
bool roomFor(const QWidget* w, const QRect& r)
{
    const QWidget* parent = w->parentWidget();
    if (!parent || !parent->rect().contains(r))
        return false;
    for (const QObject* o : parent->children()) {
        const auto* s = qobject_cast<const QWidget*>(o);
        if (!s || s == w || !shownWithParent(s))
            continue;
        const QRect g = s->geometry();
        // Compares the overlap of today with the one that r would bring. An overlap of one pixel
        // is allowed, so controls may share a border line, and a sibling already overlapped by
        // more in both directions does not block.
        const QRect now = g & w->geometry(), then = g & r;
        if (then.width() <= 1 || then.height() <= 1)
            continue;
        if (now.width() > 1 && now.height() > 1)
            continue;
        // A frame or empty label lets r pass only when it holds r whole; r may not cross its edge.
        if (backdrop(s) && g.contains(r))
            continue;
        return false;
    }
    return true;
}

enum class Side { Right, Left, Both };

// Tries the sides in the given order and takes the first that has room. The whole amount goes into
// one try; it is never shared out over several. For Both, an odd amount puts the extra pixel on
// the right: 7 becomes 3 left and 4 right.
bool growAcross(QWidget* w, int by, std::initializer_list<Side> order)
{
    const QRect g = w->geometry();
    for (Side s : order) {
        QRect r = g;
        if (s == Side::Right)
            r.setRight(g.right() + by);
        else if (s == Side::Left)
            r.setLeft(g.left() - by);
        else
            r.adjust(-by / 2, 0, by - by / 2, 0);
        if (roomFor(w, r)) {
            w->setGeometry(r);
            return true;
        }
    }
    return false;
}

bool growDown(QWidget* w, int by)
{
    const QRect g = w->geometry();
    // Both ways first, which keeps the text's middle in place, then down, then up.
    for (const QRect& r : {g.adjusted(0, -by / 2, 0, by - by / 2), g.adjusted(0, 0, 0, by), g.adjusted(0, -by, 0, 0)})
        if (roomFor(w, r)) {
            w->setGeometry(r);
            return true;
        }
    return false;
}

}  // namespace

QSize textNeed(const QWidget* control)
{
    if (const auto* l = qobject_cast<const QLabel*>(control)) {
        // A label treats "&" as an access-key mark only when it has a buddy; otherwise the sign is
        // drawn and must be measured.
        const QString t = l->buddy() ? withoutMnemonic(l->text()) : l->text();
        if (t.trimmed().isEmpty() || l->textFormat() == Qt::RichText
            || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(t)))
            return {};
        const int frameW = l->width() - l->contentsRect().width() + 2 * l->margin() + std::max(0, l->indent());
        const int frameH = l->height() - l->contentsRect().height() + 2 * l->margin();
        const QFontMetrics fm(l->font());
        if (l->wordWrap())
            return QSize(l->width(), l->heightForWidth(l->width()));
        const QRect br = fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, t);
        const QRect ink = fm.tightBoundingRect(QString(t).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        // Down: the lines, of which the first and the last count with their ink.
        const int down = br.height() - fm.height() + ink.height();
        // For one line the height needed is just the ink. With lines of 16 pixels and ink of 11,
        // two lines need 32 - 16 + 11 = 27, so a label slightly lower than its full line height is
        // left alone.
        return QSize(br.width() + frameW + 1, down + frameH);
    }
    const auto* b = qobject_cast<const QAbstractButton*>(control);
    if (!b)
        return {};
    const QString t = withoutMnemonic(b->text());
    if (t.trimmed().isEmpty())
        return {};
    const QFontMetrics fm(b->font());
    int text = 0;  // a caption on several lines needs its widest line
    for (const QString& satir : t.split(QLatin1Char('\n')))
        text = std::max(text, fm.horizontalAdvance(satir));
    if (qobject_cast<const QPushButton*>(b)) {
        int w = text + 10;
        if (!b->icon().isNull())
            w += b->iconSize().width() + 4;
        // A height of 0 means no demand, so growToText() never makes a button taller.
        return QSize(w, 0);
    }
    if (qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b)) {
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        o.rect = b->rect();
        const bool check = qobject_cast<const QCheckBox*>(b);
        const QRect contents = b->style()->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &o, b);
        // What the style keeps for the indicator is the width less the contents. With a width of
        // 100, contents of 80 and text of 95, the need is 100 - 80 + 95 + 2 = 117.
        return QSize(b->width() - contents.width() + text + 2, 0);
    }
    return {};
}

void growToText(QWidget* root)
{
    if (!root)
        return;
    QList<QWidget*> all = root->findChildren<QWidget*>();
    for (QWidget* w : all) {
        // Children of a parent with a layout are skipped, since the layout would set their
        // geometry again.
        if (w->isWindow() || !w->parentWidget() || w->parentWidget()->layout())
            continue;
        const QSize need = textNeed(w);
        if (need.width() <= 0 && need.height() <= 0)
            continue;
        if (need.width() > w->width()) {
            const int by = need.width() - w->width();
            Qt::Alignment a = Qt::AlignLeft;
            if (const auto* l = qobject_cast<QLabel*>(w))
                a = l->alignment();
            else if (qobject_cast<QPushButton*>(w))
                a = Qt::AlignHCenter;
            if (a & Qt::AlignRight)
                growAcross(w, by, {Side::Left, Side::Both, Side::Right});
            else if (a & Qt::AlignHCenter)
                growAcross(w, by, {Side::Both, Side::Right, Side::Left});
            else
                growAcross(w, by, {Side::Right, Side::Both, Side::Left});
        }
        if (need.height() > w->height())
            growDown(w, need.height() - w->height());
    }
}

QString withoutMnemonic(QString t)
{
    // Doubled marks are set aside under a private-use character first; otherwise the removal of
    // single marks would take them too. "A&&B &C" becomes "A&B C".
    t.replace(QLatin1String("&&"), QChar(0xE000));
    t.remove(QLatin1Char('&'));
    t.replace(QChar(0xE000), QLatin1Char('&'));
    return t;
}

}  // namespace forms
