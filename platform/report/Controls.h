#pragma once
// The controls of a section. Positions are twips relative to the section's
// top-left corner; every property may be changed by the layout's events and
// keeps its value until changed again (also across pages and restarts).

#include "platform/report/Document.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>

class QTextDocument;

namespace rpt {

enum class ControlKind { Label, Field, Line, Shape, Picture, RichText, CheckBox, PageBreak };
enum class SummaryType { None, PageTotal, GroupTotal, GrandTotal };
enum class SummaryRunning { None, Group, All };
enum class SummaryFunc { Sum, Count };

class Control {
public:
    Control(ControlKind kind, QString n) : name(std::move(n)), kind_(kind) {}
    virtual ~Control() = default;
    ControlKind kind() const { return kind_; }

    QString name;
    QRectF rect;  // twips, relative to the section
    bool visible = true;

    double left() const { return rect.x(); }
    double top() const { return rect.y(); }
    double width() const { return rect.width(); }
    double height() const { return rect.height(); }
    void setLeft(double v) { rect.moveLeft(v); }
    void setTop(double v) { rect.moveTop(v); }
    void setWidth(double v) { rect.setWidth(v); }
    void setHeight(double v) { rect.setHeight(v); }

private:
    ControlKind kind_;
};

// Label and Field (text box). A field may be bound to a report field by name
// (`dataField`), show the page number, or total a field as a summary.
class TextControl : public Control {
public:
    using Control::Control;
    QString text;  // the caption of a label, the text of a field
    QString dataField;
    FontSpec font;
    HAlign align = HAlign::Left;
    QColor fore = Qt::black, back = Qt::transparent;
    Borders borders;
    bool wordWrap = true;
    bool canGrow = false, canShrink = false;
    bool pageNumber = false;  // filled with the page number when formatted
    int angle = 0;            // 0 or 90
    SummaryType summaryType = SummaryType::None;
    SummaryRunning summaryRunning = SummaryRunning::None;
    SummaryFunc summaryFunc = SummaryFunc::Sum;
    QString summaryGroup;  // group name for group totals; empty = innermost
    // In a group header with `repeat`: on a page the group goes on to, the
    // text prints with kContinuedMark after it (a period's title over the
    // rest of its rows).
    bool marksContinued = false;
    // In the detail: a column's box (ruled at its sides, its bottom only on
    // the last line of its block). On the last line a page holds, the box is
    // closed at its bottom as well, so a block running over the page leaves
    // no column open at the page's foot.
    bool closesAtPageFoot = false;
};

// What a repeated group title says after itself on a page its group goes on to.
inline const QString kContinuedMark = QStringLiteral(" (devamı)");

class LineControl : public Control {
public:
    using Control::Control;
    QPointF p1, p2;
    double lineWidth = 10;
    QColor color = Qt::black;
};

class ShapeControl : public Control {
public:
    using Control::Control;
    double lineWidth = 10;
    QColor color = Qt::black;
    QColor fill = Qt::transparent;
};

class PictureControl : public Control {
public:
    using Control::Control;
    SizeMode sizeMode = SizeMode::Zoom;
    // A missing or unreadable file leaves the frame empty (false returned).
    bool loadFile(const QString& path);
    void clear() { image = QImage(); bytes.clear(); }
    QImage image;
    QByteArray bytes;
};

// Formatted text: fonts, sizes, bold/italic/underline, colours, alignment.
// The content is kept as Qt's rich-text HTML (what the page model carries);
// RTF files come in through the RTF reader.
class RichTextControl : public Control {
public:
    using Control::Control;
    QString html;
    // False (content unchanged) when the bytes or the file are not RTF.
    bool setRtf(const QByteArray& rtf);
    bool loadRtfFile(const QString& path);
    void setDocument(const QTextDocument& doc);
};

class CheckBoxControl : public Control {
public:
    using Control::Control;
    bool checked = false;
    QString caption;
    FontSpec font;
};

// Forces a page break at its position when its section is placed.
class PageBreakControl : public Control {
public:
    using Control::Control;
    bool enabled = true;
};

}  // namespace rpt
