#pragma once
// The placement lists of the student form, the five lists
// "Cmb_Oda_Bilgileri(0)" … "(4)": building, floor and room of dormitory
// rooms (kind 'Y') level by level, then the free beds and free lockers of the
// chosen room; and the form's side of the placing conditions
// (rooms/YerlesimKurali): the record's place, gender and stored place.

#include "platform/db/Database.h"
#include "rooms/YerlesimKurali.h"
#include "students/OgrenciKaydi.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace students {

// The run's record of the students' beds and lockers, the bed and locker
// comparison and the free-locker setting live with the placing conditions.
using rooms::AyniYer;
using rooms::SerbestDolapAtamasi;
using rooms::YerlesimDurumu;

// The record's name of placement list `eleman` (0 building … 4 locker).
inline QString YerListesi(int eleman)
{
    return QStringLiteral("Cmb_Oda_Bilgileri(%1)").arg(eleman);
}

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
// `konaklikNo`; otherwise a Turkish message naming the room, bed or locker
// and why (the placing conditions, rooms::YerlesimiDenetle, with the
// record's gender and the student's stored place). With `durum`, the other
// students of the room are taken from it.
QString YerlesimKontrol(db::Database& v, const OgrenciKaydi& kayit, qint64 konaklikNo, bool serbestDolap,
                        const YerlesimDurumu* durum = nullptr);

// The placement the record holds (lists 0 … 4), and the gender it gives
// ("E", "K"; without a choice the stored gender `kayitliCinsiyet`).
rooms::IstenenYer KayittakiYer(const OgrenciKaydi& kayit);
QString KayittakiCinsiyet(const OgrenciKaydi& kayit, const QString& kayitliCinsiyet);
// The student's stored place and gender in `v` (empty when not stored).
rooms::IstenenYer KayitliYer(db::Database& v, qint64 konaklikNo, QString* cinsiyet = nullptr);

}  // namespace students
