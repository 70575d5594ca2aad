#pragma once
// The meal-and-aid lists: the free-meal list (free boarders), the paid-meal
// list (paying boarders) and the money-aid list (aid receivers of any
// boarding type). The three screens run the same procedures; what tells
// them apart is one table of values: the list condition, the captions, the
// approval section, the printed titles and export names.
//
//   const YemekListesiTanimi& t = YemekListesiTanimiAl(YemekListesi::Parasiz);
//   ListeSorgusu q = BelgeListeSorgusu(t.kosul, secim);
//   ... YemekSatiri(rs, t)  // columns 2.. of a grid row
//
// Every layout of the family prints every grid row in grid order; the tick
// column is kept (and hidden) but read by nothing.

#include "documents/BelgeListesi.h"

#include <QString>
#include <QStringList>

namespace db { class Recordset; }

namespace documents {

enum class YemekListesi { Parasiz, Parali, ParaYardimi };

// The grid columns of the family (9 on the meal screens, 8 on the aid screen).
namespace yemekkolon {
enum : int { Sec = 1, KonaklikNo, OkulNo, Adi, Soyadi, Sinif, Oda, Yatak, Cinsiyet };
}

struct YemekListesiTanimi {
    QString ekran;          // the screen's name
    QString baslik;         // the window caption
    ListeKosulu kosul;      // the list condition
    QString onayBolumu;     // the approval dialog's section
    QString rapor;          // the print layout's name (also its margin section)
    QString raporBasligi;   // the title it prints
    QString disaAktarma;    // its export name
    // The class-and-gender layout; empty on the aid screen, which has none.
    QString cinsiyetRaporu, cinsiyetBasligi, cinsiyetDisaAktarma;
    bool cinsiyetKolonu() const { return !cinsiyetRaporu.isEmpty(); }
};

const YemekListesiTanimi& YemekListesiTanimiAl(YemekListesi liste);

// Texts of grid columns 2 onwards for a row of the list query: number,
// school number, names and class trimmed, room and bed through NZ, and on
// the meal screens the stored gender code, trimmed. Null gives "".
QStringList YemekSatiri(db::Recordset& rs, const YemekListesiTanimi& t);

// The gender word a class-and-gender list prints for a stored code:
// through the shared code mapping, empty for an empty or unknown code.
QString CinsiyetYazisi(const QString& kod);

}  // namespace documents
