#pragma once
// The data rules of the home-leave list screen (Lst_evci_listesi) and its two
// printouts: the grid's columns, the default leave period, the printed rows,
// the title and footer of the list by option, and the cover table of class
// runs that the cover list prints one sheet per row of.
//
// Grid `spread`, 12 columns (kolon numbers below); the tick column holds "1"
// for a ticked row, anything else is unticked.

#include <QDate>
#include <QList>
#include <QString>

namespace grid { class Grid; }

namespace leave {

namespace evciliste {
enum Kolon : int {
    Sec = 1, KonaklikNo = 2, AdiSoyadi = 3, OdaYatak = 4, Adres = 5, Adres2 = 6, Akrabalik = 7, Telefon = 8,
    Sinif = 9, Adres3 = 10, CepTelefonu = 11, Bos = 12, KolonSayisi = 12
};
}

// The first day of the default leave period: the Friday on or after today,
// the next week's Friday on a Saturday. The period ends two days later.
QDate EvciListesiIzinBaslangici(const QDate& bugun);
inline constexpr int kEvciIzinGunu = 2;
inline const QString kEvciBaslamaSaati = QStringLiteral("17:00");
inline const QString kEvciBitisSaati = QStringLiteral("17:30");

// The printed rows: those whose tick reads exactly "1", in grid order.
QList<int> EvciListesiSatirlari(const grid::Grid& g);

// The list's title and the caption of its count, by the list option
// (`kalanlar`: "Evci Çıkmayanları Listele", the students who stay).
QString EvciListesiBasligi(bool kalanlar);
QString EvciListesiToplamYazisi(bool kalanlar);

// One row of the cover table: a run of equal classes in the grid's present
// order, with the number of its ticked and of its other rows.
struct KapakSatiri {
    QString sinif;
    qint64 evci = 0;
    qint64 kalan = 0;
    bool operator==(const KapakSatiri&) const = default;
};
// KapakListesiHazirla: the runs follow the grid's order, so a grid sorted on
// another column can give one class several rows.
QList<KapakSatiri> KapakListesiHazirla(const grid::Grid& g);

// A count of the cover sheet: empty for 0.
QString KapakSayisi(qint64 n);

}  // namespace leave
