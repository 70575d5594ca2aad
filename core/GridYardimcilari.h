#pragma once
// Reading, writing, searching, sorting and colouring the cells of a grid,
// as every list and entry screen does. Rows and columns count from 1;
// row 0 and column 0 are the headers.

#include <QString>
#include <QVariant>
#include <optional>

namespace grid { class Grid; }

namespace core {

// VB colours of the grids (blue in the high byte).
constexpr quint32 kOdakBaslikRengi = 9881855;     // light orange header with the focus
constexpr quint32 kOdakSecimRengi = 0xC8FFFF;     // light yellow selection
constexpr quint32 kBaslikRengi = 12632256;        // silver header without the focus
constexpr quint32 kDuzenlenenHucreRengi = 12632319;  // light red while editing
constexpr quint32 kDegisenHucreRengi = 65280;     // green after a change

// The cell's text (or with `deger` its value, "0" when empty); `kirp` trims
// the blanks, `virgul` turns "," into ".". The current cell does not move.
QString GetSprText(const grid::Grid& g, int satir, int sutun, bool kirp = false, bool virgul = false,
                   bool deger = false);
// The cell's text; the current cell moves there.
QString HucreMetni(grid::Grid& g, int satir, int sutun);
// Without `tip`: the value's text (Null as ""). With it, Null is 0 and the
// letter picks the setter: 'I' whole number, 'T' text, 'A' as it is, any
// other a real number.
void SetSprText(grid::Grid& g, int satir, int sutun, const QVariant& deger, std::optional<QChar> tip = std::nullopt);
// The text in every cell of rows ilkSatir..sonSatir, columns ilkSutun..sonSutun.
void HucreleriDoldur(grid::Grid& g, int sonSatir, int sonSutun, int ilkSutun, const QString& metin, int ilkSatir = 1);
// With `bicimle` a numeric text ("," read as ".") is written as "0.0"
// (HucreyeParaYaz: "#.00", so 0 is ".00"); other texts with "," turned
// into "."; without `bicimle` the text as it is. The current cell moves there.
void HucreyeSayiYaz(grid::Grid& g, int satir, int sutun, const QString& metin, bool bicimle);
void HucreyeParaYaz(grid::Grid& g, int satir, int sutun, const QString& metin, bool bicimle);
// The number texts of the two writers.
QString SayiBicimi(double deger);  // "0.0"
QString ParaBicimi(double deger);  // "#.00"
// Cell type of a whole column; type 1 (edit) also takes the length.
void SutunTipiAyarla(grid::Grid& g, int sutun, int tip, int uzunluk);

// First row (1..MaxRows, not `atla`) whose trimmed text in the column equals
// the trimmed value exactly; 0 when none.
int SatirBul(const grid::Grid& g, const QString& deger, int sutun, int atla);
// First row from `ilkSatir` whose trimmed text begins with the text, both
// upper-cased the Turkish way; the text is trimmed in the caller's variable.
int SatirAra(const grid::Grid& g, QString& metin, int sutun, int atla, int ilkSatir);
// First row from `ilkSatir` in which a cell of the columns contains the text.
int MetinAra(const grid::Grid& g, QString& metin, int ilkSutun, int atla, int ilkSatir = 1, int sonSutun = -1);
// Type-to-find: the next row below the active one that matches (a letter:
// begins with it; a longer text: contains it), wrapping to the top; the row
// is made active. 0 when none.
int SpreadTusAra(grid::Grid& g, const QString& tus, int sutun, int sonSutun = -1);

// Makes the cell active; optionally opens or closes its editor and sets the
// operation mode (row mode when true).
void HucreyeGit(grid::Grid& g, int satir, int sutun, std::optional<bool> duzenle = std::nullopt,
                std::optional<bool> satirModu = std::nullopt);
// Moves to the next unlocked cell after the active one (later rows from
// column 2); nothing moves when there is none.
void SonrakiAcikHucre(grid::Grid& g);
void SpreadSirala(grid::Grid& g, int sutun, int sira);
void SpreadCokluSirala(grid::Grid& g, const QList<int>& sutunlar);
void HucreRengi(grid::Grid& g, int satir, int sutun, quint32 renk, bool yaziRengi = false);
void SpreadOdakAldi(grid::Grid& g, std::optional<quint32> secimRengi = std::nullopt);
void SpreadOdakKaybetti(grid::Grid& g);
// Mode 1 marks the cell being edited (saving its colour and text in the
// sign-in state); any other mode ends it: green when the text changed
// (unless `renginiGeriVer`), else the saved colour.
void HucreRenklendir(grid::Grid& g, int mod, int satir, int sutun, bool renginiGeriVer = false);

// A key typed into a roll-call day cell: writes the accepted code into the
// active cell and moves (13 Enter, 39 next open cell, 40 down); true when
// the cell was written. A key that is no code is cancelled (set to 0).
bool DevamsizlikTusuKontrol(grid::Grid& g, int& tus, int mod);

}  // namespace core
