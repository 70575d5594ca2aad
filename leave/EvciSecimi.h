#pragma once
// The query side of the home-leave selection panel (EvciSecimPaneli): which
// home-leave students (A_Ogr_Evci = '1') a list shows, and the building,
// floor and room lists of its three boxes.
//
//   EvciSecimi s;  s.bina = "A";  s.alan = AralikAlani::Adi;  s.baslangicDeger = "B";
//   EvciSorgu q;
//   if (QString hata = EvciSorgusu("SELECT A_Ogr_Konaklik_No, Ogr_Adi", s, " ORDER BY Ogr_Adi", q); !hata.isEmpty())
//       ... show hata ...
//   db::Recordset rs = v.query(q.sql, q.params);
//
// Every typed text is bound, never spliced (a quote in a building name
// works). The statement joins OgrenciKonaklik and OgrenciGenel; the caller
// names the columns and the order, and runs it on the archive mode's file.

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace leave {

// Which field the value range of the "Sıralama Türü" frame applies to.
enum class AralikAlani { KonaklikNo, Adi, Soyadi, Sinif };

struct EvciSecimi {
    QString bina, kat, oda;  // the three boxes as they stand; empty: no condition
    // Boarding-number boxes: read by the screens whose query uses them; a
    // number value above 0 bounds the list.
    bool noKutulari = false;
    QString baslangicNo, bitisNo;
    // The range frame, in the screens that have it.
    std::optional<AralikAlani> alan;
    QString baslangicDeger, bitisDeger;
};

struct EvciSorgu {
    QString sql;
    db::Params params;
};

// Builds the list statement: `secilenler` ("SELECT ...") + the join, the
// home-leave condition, the range and place conditions, then `siralama`.
// Returns "" or, for a boarding-number range that is not a whole number, the
// message to show (naming the box); then `q` is untouched.
QString EvciSorgusu(const QString& secilenler, const EvciSecimi& s, const QString& siralama, EvciSorgu& q);

// The one-student statement of the number search.
EvciSorgu EvciNumaraSorgusu(const QString& secilenler, qint64 konaklikNo);

// The three box lists, each value once in the order of GROUP BY; floors and
// rooms of the given building (and floor).
QStringList EvciBinalari(db::Database& v);
QStringList EvciKatlari(db::Database& v, const QString& bina);
QStringList EvciOdalari(db::Database& v, const QString& bina, const QString& kat);

// The ninth character typed into the number box is refused.
inline constexpr int kNumaraUzunlugu = 8;

}  // namespace leave
