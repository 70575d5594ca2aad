#pragma once
// The daily roll-call slip: for one day and one roll-call, one line per class
// or per room with the head count of boarders, how many are away by reason
// and how many are present. Every student counts as one head whatever the
// code's case: the slip counts heads, not days.
//
// Counting only reads. A student without a roll-call row, or with a Null
// day-string, is counted as present (a missing row reads as blanks).

#include "platform/db/Database.h"

#include <QString>
#include <vector>

namespace grid { class Grid; }

namespace attendance {

// What the slip is counted for.
struct FisSecimi {
    bool sinifaGore = true;  // one line per class; false: per room
    bool tamGun = false;     // whole-day mode: D_Sabah whatever the roll-call
    int girisTuru = 1;       // 1 morning (D_Sabah), 2 noon (D_Oglen)
    int sira = 0;            // slot of the day, 1..372
};

struct FisSatiri {
    QString grup;      // the class, or "building - floor - room"
    int mevcut = 0;    // "Yat. Mev."
    int ozursuz = 0;   // D d
    int izinli = 0;    // İ i E e
    int raporlu = 0;   // R r
    int gorevli = 0;   // F f
    int nobetci = 0;   // N n
    int bulunmayan() const { return ozursuz + izinli + raporlu + gorevli + nobetci; }
    int bulunan() const { return mevcut - bulunmayan(); }
    bool operator==(const FisSatiri&) const = default;
};

// The heading of the first column for a grouping.
QString FisGrupBasligi(bool sinifaGore);

// Adds one student's code at the day's slot (as GunKodu reads it) to a line:
// any other code, and "" (nothing recorded), count the student as present.
void FisKoduSay(FisSatiri& satir, QStringView kod);

// Counts the slip on the year file `v` (the file of the archive mode).
// Class mode: every student with a general and a boarding row, by class,
// whatever his type. Room mode: every student placed in a room of Oda, by
// building, floor and room. Lines follow the order of their key.
std::vector<FisSatiri> YoklamaSay(db::Database& v, const FisSecimi& secim);

// The screen's grid: nine columns, the headings of the grouping, no rows.
void FisGridiniHazirla(grid::Grid& g, bool sinifaGore);
// Appends the lines; zero counts stay empty, except the present count.
void FisSatirlariniYaz(grid::Grid& g, const std::vector<FisSatiri>& satirlar);

}  // namespace attendance
