#pragma once
// "Liste Al": the design of the selected-fields grid turned into one query
// over the students of the year file, and the result grid filled from it.
// Typed values reach the query as bound parameters; the department name of a
// row comes from that row's own school.

#include "platform/db/Database.h"

#include <QList>
#include <QString>

namespace grid { class Grid; struct SortKey; }

namespace freelist {

// One row of the selected-fields grid.
struct SecilenAlan {
    QString adi;        // "Alan Adı": the caption
    QString tipi;       // "Alan Tipi": the type word
    QString ilk, son;   // "Başlangıç", "Bitiş"
    QString baslik;     // "Başlık": title of the result column
    int tur = 0;        // type code
    double genislik = 0;  // the field's size
    QString alan;       // source column
    bool isaretli = false;  // the row mark: orders the query
};

struct ListeSorgusu {
    QString sql;
    db::Params degerler;
    QString hata;       // a Turkish message naming the field; the query is not run
};

// Columns of the selected-fields grid (vaSpread3); its row mark is the text
// colour of column 1.
inline constexpr int kSecAdi = 1, kSecTipi = 2, kSecIlk = 3, kSecSon = 4, kSecBaslik = 5, kSecTur = 6,
                     kSecGenislik = 7, kSecAlan = 8;
inline constexpr quint32 kIsaretRengi = 9994206;  // red 222, green 127, blue 152
inline constexpr quint32 kDuzRengi = 8;

// The design as the selected-fields grid holds it, row by row.
QList<SecilenAlan> SecilenAlanlar(const grid::Grid& secilen);

// The query of a design: the select list in design order, the conditions of
// the filter values, ORDER BY the last marked field. A number box holding
// something other than a number gives `hata`.
ListeSorgusu SorguKur(const QList<SecilenAlan>& alanlar);

// Runs the design on the year file and fills `sonuc` (one column per field,
// titles in row 0, one row per boarding student). Returns "" or the message
// that says why nothing was listed (the grid is then left empty with its
// titles). Throws db::Error when the database fails.
QString ListeAl(db::Database& yil, const QList<SecilenAlan>& alanlar, grid::Grid& sonuc);

// The sort keys of the three sort lists. Each list is built from the rows
// of the design (its entry i stands for row i, 0 for none); the row chosen
// is the column sorted, whatever its caption. A row the design no longer
// has sorts nothing but keeps its position; `artan` is the direction of
// the key's position.
QList<grid::SortKey> SiralamaAnahtarlari(const grid::Grid& secilen, const QList<int>& secilenSatirlar,
                                         const QList<bool>& artan);

}  // namespace freelist
