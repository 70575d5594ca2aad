#include "platform/forms/CalendarBox.h"

#include "platform/sys/Clock.h"

#include <QCalendarWidget>
#include <QLocale>
#include <QVBoxLayout>

namespace forms {

namespace {
QDate clamped(int y, int m, int d)
{
    m = qBound(1, m, 12);
    const QDate first(y, m, 1);
    if (!first.isValid())
        return {};
    return QDate(y, m, qBound(1, d, first.daysInMonth()));
}
}  // namespace

CalendarBox::CalendarBox(QWidget* parent) : QWidget(parent), calendar_(new QCalendarWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(calendar_);
    setFocusProxy(calendar_);

    // Turkish month and day names on this control only: the program's number
    // formats stay as they are.
    calendar_->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    calendar_->setFirstDayOfWeek(Qt::Monday);
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar_->setGridVisible(true);
    // A new calendar opens on the program's today, not the wall clock's
    // (screens and tests with a fixed clock agree on it).
    const QDate today = sys::clock().today();
    calendar_->setSelectedDate(today);
    calendar_->setCurrentPage(today.year(), today.month());

    connect(calendar_, &QCalendarWidget::clicked, this, [this](QDate d) {
        if (!quiet_)
            emit dayChosen(d);
    });
    connect(calendar_, &QCalendarWidget::activated, this, [this](QDate d) {
        if (!quiet_)
            emit activated(d);
    });
    connect(calendar_, &QCalendarWidget::selectionChanged, this, [this] {
        if (!quiet_)
            emit dateChanged(calendar_->selectedDate());
    });
    // The month buttons and the month menu turn the page; the chosen day
    // follows to the same day of the new month, as on the forms' calendar.
    connect(calendar_, &QCalendarWidget::currentPageChanged, this, [this](int y, int m) {
        if (quiet_)
            return;
        const QDate sel = calendar_->selectedDate();
        if (sel.year() == y && sel.month() == m)
            return;
        calendar_->setSelectedDate(clamped(y, m, sel.day()));  // emits dateChanged above
    });
}

QDate CalendarBox::date() const { return calendar_->selectedDate(); }

void CalendarBox::setDateQuietly(const QDate& d)
{
    if (!d.isValid())
        return;
    const bool was = quiet_;
    quiet_ = true;
    calendar_->setSelectedDate(d);
    calendar_->setCurrentPage(d.year(), d.month());
    quiet_ = was;
}

void CalendarBox::setDate(const QDate& d) { setDateQuietly(d); }
void CalendarBox::setYear(int y) { setDateQuietly(clamped(y, month(), day())); }
void CalendarBox::setMonth(int m) { setDateQuietly(clamped(year(), m, day())); }
void CalendarBox::setDay(int d) { setDateQuietly(clamped(year(), month(), d)); }

bool CalendarBox::setFromText(const QString& text)
{
    const QDate d = QDate::fromString(text.trimmed(), QStringLiteral("dd.MM.yyyy"));
    if (!d.isValid())
        return false;
    setDateQuietly(d);
    return true;
}

QString CalendarBox::text() const { return date().toString(QStringLiteral("dd.MM.yyyy")); }

void CalendarBox::setSelectedColor(const QColor& c)
{
    QPalette pal = calendar_->palette();
    pal.setColor(QPalette::Active, QPalette::Highlight, c);
    pal.setColor(QPalette::Inactive, QPalette::Highlight, c);
    pal.setColor(QPalette::Active, QPalette::HighlightedText, Qt::white);
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::white);
    calendar_->setPalette(pal);
}

void CalendarBox::refresh() { calendar_->update(); }

}  // namespace forms
