#pragma once
// The placement lists of the student form, the five lists
// "Cmb_Oda_Bilgileri(0)" … "(4)": building, floor and room of dormitory
// rooms (kind 'Y') level by level, then the free beds and free lockers of the
// chosen room; and the save's guard against a taken bed or locker or a room
// of the other gender.

#include "platform/db/Database.h"
#include "students/OgrenciKaydi.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <vector>

namespace students {

// The beds and lockers the stored students hold, room by room, read with
// one pass over the boarding rows. A run that checks many students inside
// one write transaction (an import, the quick entry) asks it instead of
// reading a room's rows again for every student, and tells it each student
// it writes. It holds only while that transaction is open: nobody else can
// write meanwhile.
class YerlesimDurumu {
public:
    explicit YerlesimDurumu(db::Database& v);

    struct Sakin {
        qint64 no = 0;
        QString yatak, dolap;
        bool dolapVar = false;  // a locker is stored (not Null, not the text "Null")
        QString adi, soyadi;
    };
    // The students of a room (its texts as the student form holds them), in
    // number order.
    std::vector<Sakin> odadakiler(const QString& bina, const QString& kat, const QString& oda) const;
    // A student written by the run: his place is now this one (a room left
    // empty takes him out of every room).
    void yerlestir(const Sakin& s, const QString& bina, const QString& kat, const QString& oda);

private:
    using Oda = std::array<QString, 3>;
    struct OdaSirasi {
        bool operator()(const Oda& a, const Oda& b) const;
    };
    std::map<Oda, std::map<qint64, Sakin>, OdaSirasi> odalar_;
    QHash<qint64, Oda> ogrencininOdasi_;
};

// Two bed or locker texts name the same place: equal numbers when both read
// as whole numbers ("02" and "2"), otherwise equal texts.
bool AyniYer(const QString& a, const QString& b);

// The record's name of placement list `eleman` (0 building … 4 locker).
inline QString YerListesi(int eleman)
{
    return QStringLiteral("Cmb_Oda_Bilgileri(%1)").arg(eleman);
}

// The year's free-locker setting (SB_SerbestDolapAtama of the settings row of
// the session's school year): one locker may be given to several students.
bool SerbestDolapAtamasi();

// Refills the lists below level `seviye` (0 building … 4 locker) from the
// texts of lists 0, 1 and 2; level 2 also fills beds and lockers.
void BinaKatOdaDoldur(db::Database& v, OgrenciKaydi& kayit, int seviye, bool serbestDolap);
// What a pick in list `eleman` does: selects item `konum` and refills the
// lists below it.
void YerSec(db::Database& v, OgrenciKaydi& kayit, int eleman, int konum, bool serbestDolap);

// The free beds / lockers of a room, ascending, as texts.
// With `durum`, the students are taken from it rather than read.
QStringList BosYatakListele(db::Database& v, const QString& bina, const QString& kat, const QString& oda,
                            const YerlesimDurumu* durum = nullptr);
QStringList BosDolapListele(db::Database& v, const QString& bina, const QString& kat, const QString& oda,
                            bool serbestDolap, const YerlesimDurumu* durum = nullptr);

// Save guard: "" when the placement in the record may be stored for
// `konaklikNo`; otherwise a Turkish message naming the bed, locker or room.
// With `durum`, the other students of the room are taken from it.
QString YerlesimKontrol(db::Database& v, const OgrenciKaydi& kayit, qint64 konaklikNo, bool serbestDolap,
                        const YerlesimDurumu* durum = nullptr);

}  // namespace students
