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

// How a list reads the stored values of one student column, decided once
// for the column: an address column by the one address reader, from the
// stored text untrimmed; any other value trimmed and told by KodAciklamasi.
// Null gives "".
class AlanOkuyucu {
public:
    explicit AlanOkuyucu(const QString& kolon);
    QString operator()(const QVariant& saklanan) const;
    const QString& kolon() const { return kolon_; }  // upper-cased

private:
    QString kolon_;
    bool adres_ = false;
};

}  // namespace core
