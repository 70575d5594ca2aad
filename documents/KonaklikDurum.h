#pragma once
// The data rules of the boarding status list (Lst_Konaklik_Durum) and its
// printout: the seven statuses with their conditions and printed texts, the
// student query of the screen's selection, and the class list.
//
//   DurumSecimi s;  s.durum = KonaklikDurumu::Burslu;  s.sinif = "9-A";
//   const QList<DurumSatiri> rows = DurumOgrencileri(v, s);
//
// Every typed or picked text is bound, never spliced (a quote in a class or
// place name works). The rows come in room order (rooms compare as text),
// then by boarding number.

#include "platform/db/Database.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace grid { class Grid; }

namespace documents {

// Grid `spread`: one row per listed student.
namespace konaklikdurum {
enum Kolon : int { KonaklikNo = 1, Adi = 2, Soyadi = 3, Dershane = 4, EvciAdresi2 = 5, Sinif = 6, KolonSayisi = 6 };
}

// The seven statuses, in the order the options stand on the screen.
enum class KonaklikDurumu { Parali, Parasiz, Burslu, Servis, Daimi, Pazar, Ptesi };
inline constexpr int kDurumSayisi = 7;

struct DurumTanimi {
    QString secenek;  // the option's control name
    QString baslik;   // the option's caption
    QString kolon;    // the column the status condition tests
    QString deger;    // the stored value it asks for
    QString yazi;     // what the status column of the printout reads
};
const DurumTanimi& DurumTanimiAl(KonaklikDurumu d);

// The first entry of the class list: no class condition.
inline const QString kTumSiniflar = QStringLiteral("<Tümü>");

struct DurumSecimi {
    KonaklikDurumu durum = KonaklikDurumu::Parali;
    QString bina, kat, oda;           // the place lists' texts; empty (after trimming): no condition
    QString baslangicNo, bitisNo;     // the number boxes; a value that is no number, or 0, sets no bound
    std::optional<QString> sinif;     // none: "<Tümü>"; else the class exactly as listed
};

struct DurumSatiri {
    QString konaklikNo, adi, soyadi, sinif;
    bool operator==(const DurumSatiri&) const = default;
};

struct DurumSorgu {
    QString sql;
    db::Params params;
};
DurumSorgu DurumSorgusu(const DurumSecimi& s);

// The students of the selection, read from `v` (the caller names the file).
QList<DurumSatiri> DurumOgrencileri(db::Database& v, const DurumSecimi& s);

// The class list: "<Tümü>", then every stored class once, in Turkish order
// (a student without a class gives one empty entry).
QStringList DurumSiniflari(db::Database& v);

// Writes the rows into the grid (emptied first; no row for no student).
void DurumGridiniDoldur(grid::Grid& g, const QList<DurumSatiri>& satirlar);

}  // namespace documents
