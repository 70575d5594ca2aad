#pragma once
// What the total attendance list screen does without a window: the students
// it offers (those with a roll-call code in the period), the one student of
// the number search, and the grids it hands to the counting and the layouts.
//
//   rooms::ListeFiltresi f;  f.oda = "12";
//   auto satirlar = ToplamOgrencileriniYukle(dosya, f, ilk, son, Gun::Sabah);
//   SecimGridineYaz(secim, satirlar);
//   QList<QStringList> liste = ListeSatirlari(secim);   // the ticked rows
//
// Everything here only reads the file it is given.

#include "attendance/ToplamDevamsizlik.h"
#include "rooms/OdaListesi.h"

#include <optional>

namespace grid { class Grid; }

namespace attendance {

// A row of the selection grid (columns 2..8; 7 is never written).
struct ToplamSecimSatiri {
    qint64 konaklikNo = 0;
    QString okulNo, adi, soyadi;
    QString odaKat;  // the room when a room is chosen, else the floor
    QString sinif;
};

// The placed students of the filter (building, floor, room, number range) by
// boarding number, each only when its chosen day-string holds some
// character other than a blank in the slots min(ilk, son)..max(ilk, son)
// (never before slot 1). Students without a roll-call row, or whose string is
// Null, are left out. Throws db::DbError when the file cannot be read.
QList<ToplamSecimSatiri> ToplamOgrencileriniYukle(db::Database& dosya, const rooms::ListeFiltresi& filtre, int ilk,
                                                  int son, Gun gun);

// The student of a boarding number (OgrenciGenel alone: no placement or
// period asked), or nothing.
std::optional<ToplamSecimSatiri> ToplamNumaraIleBul(db::Database& dosya, qint64 konaklikNo);

// The selection grid: 8 columns, its headings and widths, no rows.
void SecimGridiniHazirla(grid::Grid& g);
// Replaces the rows with `satirlar`, all ticked.
void SecimGridineYaz(grid::Grid& g, const QList<ToplamSecimSatiri>& satirlar);

// List rows of the ticked selection rows, in order: 1 the room or floor,
// 2 the boarding number, 3 first name and surname.
QList<QStringList> ListeSatirlari(const grid::Grid& secim);
// Boarding numbers of the ticked rows, in order.
QList<qint64> IsaretliNumaralar(const grid::Grid& secim);

// Writes `satirlar` into `g` (rows replaced, `kolonSayisi` columns).
void TabloyuGrideYaz(grid::Grid& g, const QList<QStringList>& satirlar, int kolonSayisi);

}  // namespace attendance
