#pragma once
// What leaves the designer: the print copy of the result grid with its print
// options, the Excel workbook and the comma-separated text file. Both
// exports take the result grid as it stands (its titles first, then the rows
// in their current order, with any column the user added, retitled or
// deleted).

#include "platform/grid/GridPrint.h"

#include <QByteArray>
#include <QString>

namespace grid { class Grid; }

namespace freelist {

// The workbook's one sheet.
inline constexpr QStringView kSayfaAdi = u"Serbest_Rapor";

// Writes the workbook (texts as they stand, no row limit). "" when written,
// else a Turkish message naming the file.
QString XlsxYaz(const grid::Grid& sonuc, const QString& yol);

// One line per row, the titles first: every column's trimmed text in double
// quotes, separated by commas, CR LF at the end; Windows-1254.
QByteArray CsvMetni(const grid::Grid& sonuc);
// Writes CsvMetni to the file (owner-only, whole or not at all). "" when
// written, else a Turkish message naming the file.
QString CsvYaz(const grid::Grid& sonuc, const QString& yol);
// The message after a written text file.
QString CsvTamamMetni(const QString& yol);

// The print copy: as many rows and columns as the result, the cells' texts
// wrapped at words to their columns (rows grown to hold them), the result's
// widths, every column shown, the titles in bold.
void YaziciKopyasiDoldur(const grid::Grid& sonuc, grid::Grid& kopya);

// The print settings of the preview screen, as its boxes hold them.
struct YaziciAyarlari {
    QString sol = QStringLiteral("10"), sag = QStringLiteral("10"), ust = QStringLiteral("10"),
            alt = QStringLiteral("10");  // millimetres
    bool izgara = true, cerceve = true, siraNo = true, baslik = true;
    // The headings typed above and below the list, and the page number
    // ("Sayfa Numarası Eklensin", at the top or at the bottom).
    QString ustBaslik, altBaslik;
    bool sayfaNo = true, sayfaNoUstte = true;
};
// The print options they give (no shadows; a list wider than the page
// repeats its leading columns on every page across).
grid::PrintOptions YaziciSecenekleri(const YaziciAyarlari& a);

}  // namespace freelist
