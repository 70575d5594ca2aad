#pragma once
// The data side of the two monthly duty views ("Öğretmen Nöbet", "Öğrenci
// Nöbet"): the month of a date, the eight-column grid Spread2 and its load,
// and the weekday names of the two printed lists.
//
// The views only read, always from KONAKLIK.MDB of the year whatever the
// archive mode; the names of students moved to the archive are then missing
// (an empty name cell).

#include "platform/db/Database.h"

#include <QDate>
#include <QString>

namespace grid { class Grid; }

namespace duty {

// Columns of Spread2.
namespace aylik {
enum Sutun { Tarih = 1, NobetTuru, Zaman, NobetciNo, NobetciAdi, GorevliTuru, SaatGizli, Saat, SutunSayisi = Saat };
}

// The suffix of a belletmen's name in the teacher view.
inline const QString kBelletmenEki = QStringLiteral("  (--BELLETMEN--)");

// Headings, kinds and widths of Spread2; `adGenisligi`: column 5 (24.87 in
// the teacher view, 21.12 in the student view).
void AylikGridiHazirla(grid::Grid& g, double adGenisligi);

// What a load shows: the kind choice's text ("Görevli": staff duties,
// "Öğrenci": student duties), also written into column 2, and whether a
// belletmen's name gets its suffix (the teacher view).
struct AylikSecim {
    QString turMetni;
    bool belletmenEki = false;
};

// Loads the duties of the calendar month of `kutuTarihi` ("dd.mm.yyyy") into
// the grid, in date order (the roster's month list). A box without a valid
// date gives an empty grid. Returns the number of rows.
int AylikNobetleriYukle(db::Database& v, grid::Grid& g, const QString& kutuTarihi, const AylikSecim& secim);

// "Pazartesi" … "Pazar" of a display-form date, Monday first; "" for no date.
QString HaftaGunu(const QString& tarih);

}  // namespace duty
