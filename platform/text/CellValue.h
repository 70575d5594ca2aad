#pragma once
// What a text shown in a list stands for when it goes into a spreadsheet
// cell: a date ("15.12.2026"), a date with its hour ("15.12.2026 14:05"),
// an hour ("07:30") or a plain number. A spreadsheet then sorts, sums and
// reckons with the value instead of holding a text that looks like one.
// Dates are written as day serials (days since 30.12.1899, the hour as the
// fraction), with the Turkish date form as the cell's number format.

#include <QString>

namespace text {

struct CellValue {
    enum class Kind { Text, Number, Date, DateTime, Time };
    Kind kind = Kind::Text;
    double number = 0;  // the number, or the day serial
    // The cell's number format: "dd.mm.yyyy", "dd.mm.yyyy hh:mm", "hh:mm";
    // empty for a number or a text.
    const char* format() const;
    bool isTime() const { return kind == Kind::Date || kind == Kind::DateTime || kind == Kind::Time; }
};

// The value of a text: a real calendar date or hour in the forms above, a
// number without a leading zero (a school or phone number such as "0344…"
// stays a text), else a text.
CellValue cellValueOf(const QString& shown);

}  // namespace text
