#pragma once
// The data rules of the student room information list
// (frmogrenciodabilgileri) and its placement plan: the gender list, the
// student query of the four lists, the grid's columns, the heading's gender
// word and the page groups.
//
// Every list text is bound, never spliced. The rows come by building, floor,
// room (compared as text), then boarding number.

#include "platform/db/Database.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace grid { class Grid; }

namespace documents {

// Grid `vaSpread2`: one row per listed student.
namespace odabilgileri {
enum Kolon : int {
    Sec = 1, KonaklikNo = 2, OkulNo = 3, Adi = 4, Soyadi = 5, Bina = 6, Kat = 7, Oda = 8, YatakNo = 9, EtutNo = 10,
    DolapNo = 11, Sinif = 12, KolonSayisi = 12
};
}

struct OdaSecimi {
    QString cinsiyet, bina, kat, oda;  // the lists' texts; empty (after trimming): no condition
};

struct OdaSatiri {
    QString konaklikNo, okulNo, adi, soyadi, bina, kat, oda, yatak, dolap, sinif;
    bool operator==(const OdaSatiri&) const = default;
};

// The students of the selection, read from `v` (the caller names the file).
QList<OdaSatiri> OdaOgrencileri(db::Database& v, const OdaSecimi& s);
// Writes the rows into the grid (emptied first), the tick "1" on each.
void OdaGridiniDoldur(grid::Grid& g, const QList<OdaSatiri>& satirlar);

// The gender list: every stored gender code once (an empty entry first when
// some student has none).
QStringList OdaCinsiyetleri(db::Database& v);

// The heading's gender word for the gender a load was restricted to: the
// code's word ("ERKEK", "KIZ"), empty for no restriction or an unknown code.
QString OdaCinsiyetYazisi(const QString& yuklenenCinsiyet);

// The group key of a grid row: its building and floor (with `odaBasina`,
// building, floor and room) texts, trimmed; a floor or room number is only
// one place together with its building.
QString OdaGrupAnahtari(const grid::Grid& g, int satir, bool odaBasina);
// The page groups of the plan: runs of equal group keys in grid order; each
// entry is the grid rows of one group.
QList<QList<int>> OdaGruplari(const grid::Grid& g, bool odaBasina);

}  // namespace documents
