#pragma once
// Reading the first worksheet of a workbook the user chose: the trimmed text
// of a cell by row and column, nothing else, and nothing is ever written.
//
// The kind of workbook is told by the file's first bytes, not by its name:
// the old binary workbooks (an OLE2 compound file) go through FreeXL, the
// zipped XML workbooks through our own reader. A cell's text is what the
// value would read as text in the main program: whole numbers without
// decimals, other numbers with "." and at most 15 significant digits, dates
// "dd.MM.yyyy" (with " HH:mm:ss" when they hold a time), booleans
// "True"/"False", error cells empty.

#include <QHash>
#include <QString>

#include <memory>

namespace aktarim {

// The error numbers shown after "HATA:" when a workbook cannot be read.
inline constexpr int kHataDosyaBulunamadi = 53;  // no such file
inline constexpr int kHataKitapAcilamadi = 1004;  // unreadable, damaged, encrypted or not a workbook

class WorkbookReader {
public:
    virtual ~WorkbookReader() = default;

    // Rows and columns count from 1 (column 1 = A). Empty outside the data.
    QString hucre(int satir, int kolon) const;
    // The last row that holds any cell; 0 for an empty sheet.
    int sonSatir() const { return sonSatir_; }

protected:
    void koy(int satir, int kolon, const QString& metin);

private:
    QHash<quint64, QString> hucreler_;
    int sonSatir_ = 0;
};

// Opens the workbook and reads its first worksheet. On failure answers null
// and sets `hataNo` to one of the numbers above; `neden` gets a Turkish
// sentence naming the file where there is more to say than the number (a
// part far too large once unpacked: a student list never is).
std::unique_ptr<WorkbookReader> WorkbookAc(const QString& yol, int* hataNo, QString* neden = nullptr);

// The text of a numeric cell value (also used for FreeXL's numbers).
QString SayiMetni(double deger);
// The text of a date serial of the workbook's date system.
QString TarihSeriMetni(double seri, bool tarih1904);
// Whether a cell number format shows a date or time: the built-in ids
// 14–22 and 45–47, or a format code whose letters outside quotes, escapes
// and brackets include d, m or y.
bool TarihBicimimi(int bicimNo, const QString& bicimKodu);

}  // namespace aktarim
