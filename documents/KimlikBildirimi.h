#pragma once
// The identity notification of residents ("Barınanlara Ait Kimlik Bildirme
// Belgesi") without windows: the three form grids and the bulk grid as the
// screen lays them out, what the year file puts into them, the address lines
// of X.INI and the saved grids under KimlikBelgeleri/<school year>/ of the
// data root (our own grid format, owner-only).
//
// Everything reads the normal year file KONAKLIK.MDB, whatever the archive
// mode, and the photos come from that file's photo folder.

#include <QString>
#include <QStringList>

#include <optional>

namespace db { class Database; }
namespace grid { class Grid; }

namespace documents {

// Sizes of the grids (columns x rows; the bulk grid grows by rows).
inline constexpr int kKimlikKolon = 4;
inline constexpr int kBinaSatir = 9;
inline constexpr int kBarinanSatir = 15;
inline constexpr int kTeslimSatir = 4;
inline constexpr int kTopluKolon = 19;
inline constexpr int kTurSayisi = 7;

// Captions of the seven kinds of use, by option index (the kind 2 caption is
// the screen's own spelling).
QStringList KullanimTurleri();
// Labels of the eight address lines as the building grid shows them.
QStringList AdresEtiketleri();

// The grids with their labels, entry lengths, filled and check cells.
void BinaIzgarasiniKur(grid::Grid& g);
void BarinanIzgarasiniKur(grid::Grid& g);
void TeslimAlanIzgarasiniKur(grid::Grid& g);
void TopluIzgarasiniKur(grid::Grid& g);  // 19 columns, no rows

// A stored date text (yyyymmdd) as day.month.year, cut by position without
// any check: the last two characters, the two from position 5, the first
// four. No date stored (blanks only) gives "", never a date's separators.
QString KesikTarih(const QString& saklanan);
// The birth line: the place, a blank, the stored date cut as above.
QString DogumSatiri(const QString& yer, const QString& saklananTarih);
// Every pair of blanks deleted, scanning from the left (three leave one).
QString CiftBosluklariSil(QString metin);

// The school's name of a school number ("" when there is none).
QString OkulAdiGetir(db::Database& v, const QString& okulNo);

// Items of the student list: every student of the year file, by first
// name, then surname; the caption "<no> - <first name> <surname>" is shown,
// the number is what an item stands for.
struct OgrenciSecenegi {
    qint64 no = 0;
    QString metin;
    bool operator==(const OgrenciSecenegi&) const = default;
};
QList<OgrenciSecenegi> OgrenciListesi(db::Database& v);

// Writes the student's values into the resident grid. False when the
// student has no boarding row (no cell is written then).
bool BarinanBilgileriniDoldur(db::Database& v, qint64 no, grid::Grid& barinan);
// Empties the cells the year file fills, as a student without a boarding
// row shows (typed cells stay).
void DoldurulanHucreleriTemizle(grid::Grid& barinan);
// Empties every entry and filled cell of the resident grid.
void BarinanHucreleriniTemizle(grid::Grid& barinan);
// The leaving part repeats the name, father's name and birth line.
void AyrilmaKisminiKopyala(grid::Grid& barinan);
// Sets the entry lengths the screen sets at every student choice.
void BarinanUzunluklariniAyarla(grid::Grid& barinan);
// One row per boarding student, by first name, then surname; the row count.
int TopluListeyiDoldur(db::Database& v, grid::Grid& toplu);

// The building grid's check cells of the kinds: "1" in kind `tur`'s row.
void TuruIsaretle(grid::Grid& bina, int tur);
// The kind whose check cell holds "1" (the last such row), or nullopt.
std::optional<int> IsaretliTur(const grid::Grid& bina);

// X.INI in the data root: the eight address lines.
QString AdresDosyasi();
// The eight lines (a missing file is first written with eight empty lines;
// missing lines read as empty).
QStringList AdresleriOku();
bool AdresleriYaz(const QStringList& satirlar);

// <data root>/KimlikBelgeleri, and its folder of a school year.
QString KimlikKlasoru();
QString KimlikYilKlasoru(const QString& ogretimYili);
QString BinaDosyasi(const QString& ogretimYili);        // sp_bina.sp
QString TeslimAlanDosyasi(const QString& ogretimYili);  // sp_teslimalan.sp
QString BarinanDosyasi(const QString& ogretimYili, qint64 no);  // <no>.sp

// Writes a grid whole, owner-only, replacing the file. The folder must exist.
bool IzgaraDosyasiYaz(const grid::Grid& g, const QString& yol, QString* hata = nullptr);
// Loads a grid from its file when the file exists; false leaves it as it was.
bool IzgaraDosyasiOku(grid::Grid& g, const QString& yol);

// Where a student's resident grid file lies: the year file's students under
// the year's folder, the departed students of the year's archive in its
// "Arsiv" folder (so that a number the year file gives again never finds
// the grid of an archived student).
struct KimlikBelgesiYeri {
    QString ogretimYili;
    qint64 no = 0;
    bool arsiv = false;
};
QString BarinanDosyasi(const KimlikBelgesiYeri& yer);

// Deletes the resident grid file of a student (what the student delete
// calls, so that personal data goes with its student). True when no file is
// left; `hata` names the file otherwise.
bool KimlikBelgesiniSil(const KimlikBelgesiYeri& yer, QString* hata = nullptr);
bool KimlikBelgesiniSil(const QString& ogretimYili, qint64 no, QString* hata = nullptr);

// Moves the resident grid file with its student: a new boarding number, a
// move to or from the archive. A file left under the new place by a student
// who had that number before is replaced; the file stays owner-only. True
// when there is nothing to move or it moved; otherwise `hata` names the
// file and it stays where it was.
bool KimlikBelgesiniTasi(const KimlikBelgesiYeri& eski, const KimlikBelgesiYeri& yeni, QString* hata = nullptr);

}  // namespace documents
