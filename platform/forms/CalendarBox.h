#pragma once
// The day picker of the forms: a month calendar in Turkish (Monday first)
// with Year, Month and Day properties and a click notification.
//
// Setting the date from code notifies nobody; dayChosen is the user's click
// on a day, dateChanged the user moving the selection by keyboard or by the
// month buttons, activated a double click or Enter on a day.

#include <QColor>
#include <QDate>
#include <QWidget>

class QCalendarWidget;

namespace forms {

class CalendarBox : public QWidget {
    Q_OBJECT
public:
    explicit CalendarBox(QWidget* parent = nullptr);

    int year() const { return date().year(); }
    int month() const { return date().month(); }
    int day() const { return date().day(); }
    // A day past the end of the month is brought back to its last day
    // (setting February on the 31st gives the 28th or 29th).
    void setYear(int year);
    void setMonth(int month);
    void setDay(int day);

    QDate date() const;
    void setDate(const QDate& date);
    // "dd.mm.yyyy"; false (and nothing changed) when the text is no valid date.
    bool setFromText(const QString& text);
    // The date as "dd.mm.yyyy".
    QString text() const;

    // The colour of the chosen day (and of the month bar). Screens that hold
    // a VB colour convert it with grid::vbToColor.
    void setSelectedColor(const QColor& colour);
    void refresh();

    QCalendarWidget* calendar() const { return calendar_; }

signals:
    void dayChosen(const QDate& date);
    void dateChanged(const QDate& date);
    void activated(const QDate& date);

private:
    void setDateQuietly(const QDate& date);

    QCalendarWidget* calendar_ = nullptr;
    bool quiet_ = false;
};

}  // namespace forms
