#pragma once
// The words a coded column of the student tables stands for.

#include <QString>
#include <QVariant>

namespace core {

// Turns the stored code of a student column into the text to show. The
// column name is compared without regard to case and returned upper-cased in
// the caller's variable. An empty code, and a code outside its column's
// table, give an empty text; a column that holds no codes returns the code
// unchanged. Dates stored as yyyymmdd come back as dd.mm.yyyy. An address
// column (AdresKolonuMu) gives its printed text (AdresMetni): hand it the
// stored text untrimmed.
QString KodAciklamasi(QString& kolon, const QString& kod);

// What a list shows for the stored value of a student column: an address
// read from its stored text untrimmed by the one address reader, any other
// value trimmed and told by KodAciklamasi. Null gives "".
QString AlanMetni(QString& kolon, const QVariant& saklanan);

}  // namespace core
