#pragma once
// The placement lists of the student form, the five lists
// "Cmb_Oda_Bilgileri(0)" … "(4)": building, floor and room of dormitory
// rooms (kind 'Y') level by level, then the free beds and free lockers of the
// chosen room; and the save's guard against a taken bed or locker or a room
// of the other gender.

#include "platform/db/Database.h"
#include "students/OgrenciKaydi.h"

#include <QString>
#include <QStringList>

namespace students {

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
QStringList BosYatakListele(db::Database& v, const QString& bina, const QString& kat, const QString& oda);
QStringList BosDolapListele(db::Database& v, const QString& bina, const QString& kat, const QString& oda,
                            bool serbestDolap);

// Save guard: "" when the placement in the record may be stored for
// `konaklikNo`; otherwise a Turkish message naming the bed, locker or room.
QString YerlesimKontrol(db::Database& v, const OgrenciKaydi& kayit, qint64 konaklikNo, bool serbestDolap);

}  // namespace students
