#pragma once
// What the two absences-between-two-dates screens (dormitory and study hall)
// share: the nine-column list grid, the period check before listing, the
// rows written into the grid, the tick-all button and the bottom buttons.

#include <QString>

#include <array>
#include <functional>

class QPushButton;
class QWidget;
namespace forms {
class DateBox;
class Dialog;
}
namespace grid { class Grid; }

namespace attendance {

// The grid's nine columns with their header texts, no rows.
void TarihlerArasiIzgarasi(grid::Grid& g, const char* const (&basliklar)[9]);

// Both period boxes checked in turn: the first refused one is named in a
// message and takes the focus (false).
bool DonemKutulariGecerli(forms::DateBox* const (&kutular)[2], const QString& ogretimYili, QWidget* sahip);

// Fills the grid with `n` rows, row r (0-based) from `hucreler(r)`.
void TarihlerArasiSatirlari(grid::Grid& g, int n, const std::function<std::array<QString, 9>(int)>& hucreler);

// "Tümü İş&aretli" / "Tümü İş&aretsiz": writes `isaret` into every row's tick,
// then offers the opposite.
void TumunuIsaretle(grid::Grid& g, QString& isaret, QPushButton* dugme);

// "Onay Seç", "&Liste Al" and "Çı&kış" along the bottom; Escape presses the last.
struct AltDugmeler {
    QPushButton* onay;
    QPushButton* liste;
    QPushButton* cikis;
};
AltDugmeler TarihlerArasiAltDugmeleri(forms::Dialog& d);

}  // namespace attendance
