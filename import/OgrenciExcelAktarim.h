#pragma once
// The import of boarding students from a workbook: the column map (which
// worksheet column holds which field, and where the data begins), the
// reading of the first worksheet into list rows, and the save that turns each
// complete row into the student's three stored rows.
//
// Widget-free; the screen holds the map and the list in grids and hands the
// rows over. The write right is the screen's to check before it saves.

#include "import/WorkbookReader.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace grid {
class Grid;
}

namespace aktarim {

// ---- the column map ---------------------------------------------------------

// Rows of the map: row 1 the first worksheet row read, rows 2..17 the
// worksheet column (1 = A) of list columns 1..16.
inline constexpr int kHaritaSatirlari = 17;
inline constexpr int kListeKolonlari = 16;

// The map's labels (each begins with a blank) and built-in numbers.
QStringList KolonHaritasiEtiketleri();
QVector<int> VarsayilanKolonHaritasi();

// The map file: Data/OgrenciExcelKolonlari.SS3 in the program's folder, in
// our grid-file format (data only).
QString KolonHaritasiDosyasi();

// Lays the map grid out (two columns, headers, labels locked) with the
// built-in numbers.
void KolonHaritasiHazirla(grid::Grid& g);
// Loads the map file into the grid when there is one; false when it is
// missing or unreadable (the grid then keeps what it held).
bool KolonHaritasiYukle(grid::Grid& g, const QString& dosya = KolonHaritasiDosyasi());
// Saves the grid to the map file (folder made owner-only when new).
bool KolonHaritasiKaydet(const grid::Grid& g, const QString& dosya = KolonHaritasiDosyasi());

// The numbers of a map as one import takes them.
struct KolonNumaralari {
    int baslangicSatiri = 13;
    QVector<int> kolonlar;  // kolonlar[k - 1]: worksheet column of list column k; 0 = not read
    // First name and surname read from one worksheet column (then split).
    bool adSoyadTekKolon() const { return kolonlar.value(3) == kolonlar.value(4); }
};
// From the 17 map texts (read as numbers; a start row or boarding-number
// column of 0 or less becomes 1, any other column of 0 or less is not read).
KolonNumaralari KolonNumaralariOku(const QStringList& haritaMetinleri);
KolonNumaralari KolonNumaralariOku(const grid::Grid& g);

// ---- the list ---------------------------------------------------------------

// The fixed items of the type column; an item's position is the stored
// student type code.
QStringList OgrenciTurleri();
// The gender column's items.
QStringList Cinsiyetler();  // "Kız", "Erkek"

// One list row, as the list's cells hold it.
struct ExcelSatiri {
    int kaynakSatir = 0;      // worksheet row it came from (0: typed in)
    QString konaklikNo, okulNo, kimlikNo, adi, soyadi, sinif;
    QString cinsiyet;         // "Erkek", "Kız"; anything else (the cell as read) is unknown
    QString bina, kat, oda, yatak, dolap, kalYil;
    int turu = 0;             // position in OgrenciTurleri()
    QString evci;             // "1", "0"; anything else (the cell as read) is unknown
    QString okul;             // school name
};

// The list cells of a gender text: "Erkek" or "Kız" when the text says so
// ("E", "Erkek", "K", "Kız" in any case), else the text itself (empty stays
// empty), which no save accepts.
QString CinsiyetOku(const QString& hucre);
// "1" for "Evet", "E", "1"; "0" for "Hayır", "H", "0" and an empty cell
// (any case); else the text itself, which no save accepts.
QString EvciOku(const QString& hucre);
// Type choice: 2 when the text holds "BURS", 1 when it holds "PARALI", else 0.
int TurOku(const QString& hucre);
// A full name split at its last blank: {first names, surname}.
QPair<QString, QString> AdSoyadAyir(const QString& metin, const QString& ayirac = QStringLiteral(" "));

// Reads the first worksheet from the map's start row on: a row whose
// boarding-number cell is empty is passed over, three such rows in a row end
// the data.
QVector<ExcelSatiri> CalismaSayfasiniOku(const WorkbookReader& kitap, const KolonNumaralari& k);

// ---- the save ---------------------------------------------------------------

// Why a row is not complete: the names of its missing or unreadable fields,
// empty when it is complete.
QStringList EksikAlanlar(const ExcelSatiri& s);

struct ExcelRet {
    int satir = 0;        // list row, 1-based
    QString konaklikNo;
    QString mesaj;
};

struct ExcelKayitSonucu {
    QVector<int> kaydedilen;        // list rows stored
    QVector<ExcelRet> eksik;        // incomplete rows, not stored
    // refused (bad boarding number, another person's number, a number the
    // other file of the year holds, place) or failed to store
    QVector<ExcelRet> reddedilen;
    QString hata;                   // the file could not be opened: nothing was written
    bool tamam() const { return eksik.isEmpty() && reddedilen.isEmpty() && hata.isEmpty(); }
    // The box text after a save; empty when every row was stored.
    QString mesaj() const;
};

// Progress of the save: (row, row count), before each row.
using KayitIlerlemesi = std::function<void(int, int)>;

// Stores every complete row on the year file of the current archive mode,
// each student's rows in one transaction. A stored boarding number whose
// general row names another first name or surname refuses the row, and so
// do a boarding number the other file of the year holds (a leaver's, in the
// archive; checked inside the run's write, which holds both files) and a
// boarding number that is not a whole number the Long column holds
// (letters, a sign, 0, too many digits), and a cell the column it is
// written to cannot hold (a text over the column's width in the year file, a
// number over the Long column's): every row not stored is listed, with why.
ExcelKayitSonucu ExcelOgrencileriniKaydet(const QVector<ExcelSatiri>& satirlar,
                                          const KayitIlerlemesi& ilerleme = {});

// The drop-down lists: the stored classes, the school names.
QStringList SinifListesi();
QStringList OkulListesi();

}  // namespace aktarim
