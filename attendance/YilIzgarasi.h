#pragma once
// The year grid of one student: 12 month rows (September first) by 31 day
// columns, column 1 holding the month names. Cell (r, d + 1) shows slot
// (r - 1) x 31 + d of a day-string. What lives here works on the grid model
// alone, so the two year-grid screens and their tests share it: the layout,
// the school calendar's marks, filling and reading the cells, the yearly
// form's own key filter, its wrap-around moves and its right-click codes.

#include <QChar>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace grid { class Grid; }

namespace attendance {

inline constexpr int kYilAySayisi = 12;
inline constexpr int kYilSutunSayisi = 32;  // the month column and 31 days

// Cell colours of the year grids (VB values, blue in the high byte).
inline constexpr quint32 kKilitRengi = 0xC8FFFF;     // RGB(255,255,200): weekends and locked cells
inline constexpr quint32 kTatilRengi = 0x00FFFF;     // yellow: a holiday of the school calendar
inline constexpr quint32 kBeyaz = 0xFFFFFF;
inline constexpr quint32 kSiyah = 0x000000;

// "Eylül" .. "Ağustos", row 1 to 12.
const QStringList& YilAyAdlari();

// Month and day column of a slot (1..372), and the slot of a cell; 0 for a
// cell that is not a day cell.
int HucreSirasi(int satir, int sutun);

struct YilIzgarasiOlculeri {
    double ayGenisligi = 6;     // the month column
    double gunGenisligi = 2;    // each day column
    double baslikYuksekligi = 12;
    double satirYuksekligi = 0;  // 0: the grid's own
    double baslikPuntosu = 7;    // Arial, the day numbers
};

// 12 x 32 layout: headers "Aylar" and 1..31, the month names, column 1
// locked, one-character text day cells, locked cells drawn in kKilitRengi.
// Weekend and month-end marks are the caller's next step.
void YilIzgarasiKur(grid::Grid& g, const YilIzgarasiOlculeri& o);

// The calendar marks of the year-grid entry screen: every day cell is first
// emptied, unlocked, white on black; then "C", "P", "T", "Y", "I" and "S"
// paint the cell yellow and "X" locks it; any other character leaves it.
void TakvimIsaretle(grid::Grid& g, const QString& takvimTatil);

// Empties every day cell whose text is not "X"; colours and locks stay.
void HucreleriTemizle(grid::Grid& g);

// Fills the day cells from a day-string (a slot past its end is blank);
// with `xKoru` a cell holding "X" keeps it.
void IzgarayaYaz(grid::Grid& g, const QString& gunDizisi, bool xKoru);

// Writes the day cells into slots 1..372 of the working copy: the cell's
// first character, a blank for an empty cell. The copy keeps its length.
void IzgaradanOku(const grid::Grid& g, QString& tampon);

// The texts of the day cells, as the grid counting takes them.
QStringList GunHucreleri(const grid::Grid& g);

// The yearly form's own key filter: the character to store, or nothing for
// a key it refuses. Blank and Backspace store a blank, "." is stored as it
// is; in morning-and-noon mode every letter is lower-cased and "İ" and "I"
// both become "i".
std::optional<QChar> FormTusKodu(QChar tus, bool tamGun);

// The next ("+": true) or previous unlocked day cell after the active one,
// wrapping from 31 August to 1 September and back; it becomes the active
// cell. False when the grid has none.
bool SpreadYonel(grid::Grid& g, bool ileri);

// The right-click menu of the yearly form, in its order.
struct MenuKodu {
    QString ad;      // the item's name
    QString baslik;  // its caption
    QChar kod;       // the code it writes, as it stands in either mode
};
const std::vector<MenuKodu>& DevamsizMenusu();

// Writes a menu code into the active day cell unless it is locked; true when
// written. The counts are the caller's business.
bool DevamsizYaz(grid::Grid& g, QChar kod);

}  // namespace attendance
