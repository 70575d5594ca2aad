/*
 * Keeps the number and date conventions of the whole process in one function-local static and
 * supplies the fixed Turkish month and day names. current() hands out a reference to that object
 * and setCurrent() assigns over it, so a reference taken earlier shows the new values. The name
 * lists are built on first use and do not depend on the current settings.
 */
#include "platform/text/AppLocale.h"

namespace text {

namespace {

AppLocale& currentStorage()
{
    static AppLocale locale = AppLocale::mainProgram();
    return locale;
}

}  // namespace

// For "dd.MM.yyyy" the loop passes the two letters "dd" and stops at the first point. An empty
// format, or one of letters alone, ends at the fallback.
QChar AppLocale::dateSeparator() const
{
    for (QChar c : shortDateFormat) {
        if (!c.isLetter()) return c;
    }
    return u'.';
}

AppLocale AppLocale::mainProgram()
{
    return AppLocale{};
}

AppLocale AppLocale::secondProgram()
{
    // Just the four number separators change; date and time formats keep the member defaults.
    AppLocale l;
    l.decimalSeparator = u',';
    l.thousandsSeparator = u'.';
    l.currencyDecimalSeparator = u',';
    l.currencyThousandsSeparator = u'.';
    return l;
}

const AppLocale& AppLocale::current()
{
    return currentStorage();
}

void AppLocale::setCurrent(const AppLocale& locale)
{
    currentStorage() = locale;
}

const QStringList& AppLocale::monthNames()
{
    static const QStringList names = {
        QStringLiteral("Ocak"), QStringLiteral("Şubat"), QStringLiteral("Mart"),
        QStringLiteral("Nisan"), QStringLiteral("Mayıs"), QStringLiteral("Haziran"),
        QStringLiteral("Temmuz"), QStringLiteral("Ağustos"), QStringLiteral("Eylül"),
        QStringLiteral("Ekim"), QStringLiteral("Kasım"), QStringLiteral("Aralık")};
    return names;
}

const QStringList& AppLocale::monthAbbreviations()
{
    static const QStringList names = {
        QStringLiteral("Oca"), QStringLiteral("Şub"), QStringLiteral("Mar"),
        QStringLiteral("Nis"), QStringLiteral("May"), QStringLiteral("Haz"),
        QStringLiteral("Tem"), QStringLiteral("Ağu"), QStringLiteral("Eyl"),
        QStringLiteral("Eki"), QStringLiteral("Kas"), QStringLiteral("Ara")};
    return names;
}

const QStringList& AppLocale::dayNames()
{
    // Sunday comes first, while QDate::dayOfWeek() counts Monday 1 to Sunday 7, so that number
    // taken modulo 7 is the index here.
    static const QStringList names = {
        QStringLiteral("Pazar"), QStringLiteral("Pazartesi"), QStringLiteral("Salı"),
        QStringLiteral("Çarşamba"), QStringLiteral("Perşembe"), QStringLiteral("Cuma"),
        QStringLiteral("Cumartesi")};
    return names;
}

const QStringList& AppLocale::dayAbbreviations()
{
    static const QStringList names = {
        QStringLiteral("Paz"), QStringLiteral("Pzt"), QStringLiteral("Sal"),
        QStringLiteral("Çar"), QStringLiteral("Per"), QStringLiteral("Cum"),
        QStringLiteral("Cmt")};
    return names;
}

}  // namespace text
