#pragma once
// The students the monthly attendance list screen loads into its grid: the
// class and placement lists it filters by, and the grid rows (nine columns,
// the tick first; the placement columns filled only with a page per room).

#include "platform/db/Database.h"

#include <QStringList>
#include <vector>

namespace grid { class Grid; }

namespace attendance {

enum class DefterSirasi { Numara, Soyad, Ad };

struct DefterFiltresi {
    QString bina, kat, oda;  // trimmed; empty: no filter
    QString sinif;           // empty: every class
    qint64 baslangic = 0;    // 0: no bound
    qint64 bitis = 0;
    bool sayfaBasi = false;  // placement order and placement columns
    DefterSirasi sira = DefterSirasi::Numara;
};

// Classes (trimmed, Null as ""), buildings, floors and rooms of every kind.
QStringList DefterSiniflari(db::Database& v);
QStringList DefterBinalari(db::Database& v);
QStringList DefterKatlari(db::Database& v, const QString& bina);
QStringList DefterOdalari(db::Database& v, const QString& bina, const QString& kat);

// The grid's columns, and the rows of the students the filter chooses, all
// ticked.
void DefterGridiniHazirla(grid::Grid& g);
void DefterOgrencileriniYaz(grid::Grid& g, db::Database& v, const DefterFiltresi& f);

}  // namespace attendance
