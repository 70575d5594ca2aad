#pragma once
// The e-register tool's small shared routines: its command line, date texts
// and numbers in the Turkish formats it uses (read and written here, the
// system's regional settings are never changed), and the codes of religion
// and blood group. Turkish upper case is core::TurkceBuyukHarf, the INI
// accessor ini::IniOkuYaz and right-aligned padding core::SagaDoldur.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace eregister {

// Pre-school mode from the command line (the arguments without the program
// itself): the arguments joined by blanks, every two blanks made one (one
// pass, left to right), split at blanks; a second word "ANAOKUL" in any case.
bool AnaokuluModuMu(const QStringList& argumanlar);

// A page's date text, day, separator, month, separator, year ("dd.MM.yyyy"),
// as "yyyymmdd": the separator is the third character; missing parts stay
// blank, so the result always has 8 characters (8 blanks for a text of one
// character or none).
QString TarihCevir(const QString& tarih);

// True for a 10-character text whose 3rd and 6th characters are "/", "-" or
// ".", with day 1..31, month 1..12 and year 1900..2040 (the day is not
// checked against the month).
bool TarihDogrumu(const QVariant& deger);

// A date in the tool's short date form "dd.MM.yyyy".
QString TarihMetni(const QDate& tarih);

// The number a text reads as in the Turkish format (decimal comma, "."
// between thousands); 0 when it is not a number.
double SayisalDeger(const QVariant& deger);

// "1" İslam, "2" Hıristiyan, "3" Musevi, "4" any other text, "" for none.
QString DinKodu(const QString& din);
// "1".."8" for "A Rh(+)" .. "0 Rh(-)"; "" for any other text.
QString KanGrubuKodu(const QString& kanGrubu);

}  // namespace eregister
