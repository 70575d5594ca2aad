#pragma once
// A band of a layout: report/page/group header and footer, or the detail.

#include "platform/report/Controls.h"

#include <QColor>
#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace rpt {

enum class SectionKind { ReportHeader, PageHeader, GroupHeader, Detail, GroupFooter, PageFooter, ReportFooter };
enum class NewPage { None, Before, After, BeforeAfter };
enum class ColumnDirection { DownAcross, AcrossDown };

class Section {
public:
    Section(SectionKind kind, QString name) : kind_(kind), name_(std::move(name)) {}
    SectionKind kind() const { return kind_; }
    const QString& name() const { return name_; }

    double height = 0;
    bool visible = true;  // a hidden section takes no space; its Format still runs
    QColor backColor = Qt::transparent;  // fills print width × height
    NewPage newPage = NewPage::None;
    bool newColumn = false;  // Before
    bool canGrow = false, canShrink = false;
    // Group bands: key field (empty = keyless: header once before the first
    // detail, footer once after the last) and repeat on continuation pages.
    QString groupField;
    bool repeat = false;
    // Group header: the room the rest of its group (details and footer) takes,
    // where the layout knows it before the group starts (set it in fetchData
    // or the header's Format). A group that does not fit in what is left of
    // the page but fits on an empty one starts on the next page instead of
    // being split; a group taller than a page breaks as usual. 0: the header
    // is only kept with its first detail.
    double keepTogether = 0;
    // Group header: how many of its group's first rows (detail heights) it
    // is kept with at least; where they do not fit below it, the group
    // starts on the next page. 1: the header is only kept with one row.
    int keepWithRows = 1;
    // Detail: the room the rows after this one need beside it on its page,
    // set for each record (a heading row over the rows it names). A row that
    // would end its page without them starts the next page instead, where
    // they all fit on an empty one. 0: the row goes wherever it fits.
    double keepWithNext = 0;
    // Detail: columns.
    int columnCount = 1;
    ColumnDirection columnDirection = ColumnDirection::DownAcross;
    double columnSpacing = 0;

    std::function<void(Section&)> onFormat, onBeforePrint, onAfterPrint;

    // Design: controls in the order they are added (= index order).
    TextControl& label(const QString& name, const QRectF& r);
    TextControl& field(const QString& name, const QRectF& r);
    LineControl& line(const QString& name, const QPointF& a, const QPointF& b);
    ShapeControl& shape(const QString& name, const QRectF& r);
    PictureControl& picture(const QString& name, const QRectF& r);
    RichTextControl& richText(const QString& name, const QRectF& r);
    CheckBoxControl& checkBox(const QString& name, const QRectF& r);
    PageBreakControl& pageBreak(const QString& name, double top);

    // Case-insensitive; nullptr when missing.
    Control* control(QStringView name) const;
    // name + number: control(u"fld_", 3) finds "fld_3".
    Control* control(QStringView prefix, int number) const;
    TextControl* text(QStringView name) const { return dynamic_cast<TextControl*>(control(name)); }
    Control* at(int index) const;
    int count() const { return int(controls_.size()); }

    // Height after growth of the instance being placed; valid from Format
    // on (BeforePrint can use it to stretch lines).
    double finalHeight() const { return finalHeight_; }

private:
    friend class Report;
    friend class Runner;
    template <class T> T& add(std::unique_ptr<T> c);
    SectionKind kind_;
    QString name_;
    std::vector<std::unique_ptr<Control>> controls_;
    double finalHeight_ = 0;
    // Name index (layouts look up hundreds of controls per page).
    mutable QHash<QString, int> index_;
    mutable size_t indexed_ = 0;
};

}  // namespace rpt
