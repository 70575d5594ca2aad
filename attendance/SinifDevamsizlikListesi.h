#pragma once
// The class attendance list: the classes of the year file, the students of
// the ticked classes, and per ticked student the ten kinds of roll-call
// codes over the whole school year with the absences carried over from the
// previous school. Reading only; nothing here writes to any file.
//
// The list always reads the current year's normal file (KONAKLIK.MDB),
// whatever the archive mode. A failing query raises db::DbError; the caller
// reports it and prints nothing.

#include "attendance/ToplamDevamsizlik.h"
#include "platform/db/Database.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace attendance {

// The order of the student list; the class always comes first.
enum class SinifSiralama { Numara, Soyad, Ad };

// One row of the student list.
struct SinifOgrencisi {
    QString adSoyad;   // first name, one blank, surname
    QString sinif;     // the class text
    double no = 0;     // the boarding number (0 when it is not numeric)
    bool operator==(const SinifOgrencisi&) const = default;
};

// The distinct class texts (Null reads as the empty text), in the order the
// file returns them.
QStringList SinifDevamSiniflari(db::Database& v);

// The students whose class text is one of `siniflar` (compared as stored:
// the empty text does not match a Null class), in class order and then by
// the chosen key. The class texts are bound, never spliced.
std::vector<SinifOgrencisi> SinifDevamOgrencileri(db::Database& v, const QStringList& siniflar,
                                                  SinifSiralama siralama);

// The list grid carries 18 columns per student: 4..15 and 17 as the total
// attendance list counts them (carried-over values, the ten kinds, their
// total), 18 the student's row in the student list; 1-3 and 16 stay empty.
constexpr int kSinifListeKolonSayisi = 18;
enum SinifListeSutunu {
    kOncekiOzursuz = 4, kOncekiOzurlu = 5,
    kDevamsiz = 6, kRaporlu = 7, kIzinli = 8, kGec = 9, kNobetci = 10, kCezali = 11,
    kSevkli = 12, kFaaliyet = 13, kMazeret = 14, kToplam = 15, kEvci = 17, kOgrenciSatiri = 18
};

// The lines of the ticked students, counted over the whole school year
// (slots 1..372) of the day-string `gun` reads: `ogrenciSatirlari` are their
// rows in the student list (column 18), `numaralar` their boarding numbers,
// in the same order. A missing general row leaves the carried-over columns
// empty; a missing roll-call row or a Null day-string leaves the counts empty.
QList<QStringList> SinifDevamListesi(db::Database& v, const QList<int>& ogrenciSatirlari,
                                     const QList<qint64>& numaralar, Gun gun, const QString& ogretimYili);

}  // namespace attendance
