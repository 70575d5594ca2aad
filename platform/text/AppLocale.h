#pragma once
// The number and date conventions of the running program.
//
// The program never reads the user's system locale for data: each process
// holds one AppLocale. The main program writes and reads numbers with a
// decimal point and a thousands comma; the e-register tool the other way
// round. Both use the short date "dd.MM.yyyy" and the Turkish month and day
// names below.

#include <QChar>
#include <QString>
#include <QStringList>

namespace text {

struct AppLocale {
    QChar decimalSeparator = u'.';
    QChar thousandsSeparator = u',';
    QChar currencyDecimalSeparator = u'.';
    QChar currencyThousandsSeparator = u',';
    QString shortDateFormat = QStringLiteral("dd.MM.yyyy");
    QString longTimeFormat = QStringLiteral("HH:mm:ss");
    QChar timeSeparator = u':';
    QString amDesignator = QStringLiteral("ÖÖ");
    QString pmDesignator = QStringLiteral("ÖS");

    // The separator between day, month and year: the first character of the
    // short date format that is not a letter ("." for "dd.MM.yyyy").
    QChar dateSeparator() const;

    // Main program: "." decimal, "," thousands (for numbers and money).
    static AppLocale mainProgram();
    // E-register tool: "," decimal, "." thousands.
    static AppLocale secondProgram();

    // The process-wide settings; the main program's until set otherwise.
    static const AppLocale& current();
    static void setCurrent(const AppLocale& locale);

    // Month names, index 0 = January ("Ocak" … "Aralık").
    static const QStringList& monthNames();
    // Three-letter month names ("Oca" … "Ara").
    static const QStringList& monthAbbreviations();
    // Weekday names, index 0 = Sunday ("Pazar" … "Cumartesi").
    static const QStringList& dayNames();
    // Short weekday names, index 0 = Sunday ("Paz", "Pzt", …).
    static const QStringList& dayAbbreviations();
};

}  // namespace text
