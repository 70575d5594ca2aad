#pragma once
// The total attendance list: its period, its counting and the grids the two
// layouts print from.
//
//   auto d = DonemAraligi(baslangic, bitis, "2026-2027");   // boxes as typed
//   if (!d.hata.isEmpty()) ... show it, list nothing
//   auto ogrenciler = ToplamVerileriniOku(dosya, numaralar, Gun::Oglen);
//   Sayim s = DevamsizliklariSay(ogrenciler, d.ilk, d.son, "2026-2027");
//   QList<QStringList> detay = DetayTablosunuDoldur(s.liste, s.gunler);
//
// The counting rule of this list (kept apart from the other lists' rules):
// ten kinds, compared case-sensitively; an upper-case letter adds 1, a
// lower-case one 0.5 (lates too). "İ" (U+0130) and "i" are leave; "I", "ı",
// "Y", "y" and every other character add nothing and give no day row. The
// total is the sum of the ten kinds; the absences carried over from the
// previous school are shown but not part of it. Counts print as the
// yearly sheet prints them (DefterSayisi): 3 -> "3", 2.5 -> "2.5", 0 -> "".

#include "platform/db/Database.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace attendance {

// Description of one roll-call code (trimmed first); "" for a blank, "E",
// "e" and every code the list does not describe.
QString DevamKoduAciklamasi(const QString& kod);

// Day, month and year parts of a slot (31 slots a month, 1 September = 1)
// in the school year "yyyy-yyyy": {"01","11","2026"} for 63. Slots that name
// no calendar day (30 February) convert by the same rule; outside 1..372 the
// parts are empty.
struct GunAyYil {
    QString gun, ay, yil;
    QString metin() const { return gun + u'/' + ay + u'/' + yil; }  // "01/11/2026"
};
GunAyYil SiradanGunAyYil(int sira, const QString& ogretimYili);

// ---- Period --------------------------------------------------------------

// The empty period box.
inline const QString kBosTarih = QStringLiteral("__.__.____");

// Check of one period box as the user leaves it: "" when it is empty or a
// real date inside the school year, else the message to show.
struct TarihHatasi {
    QString metin;
    QString baslik;       // "" for the program's title
    bool kritik = false;  // critical icon
    bool bos() const { return metin.isEmpty(); }
};
TarihHatasi DonemKutusunuDenetle(const QString& kutu, const QString& ogretimYili);

// The slots from the two boxes: an empty box gives 1 (start) or 400 (end,
// past every day-string); the bounds come out in ascending order whichever
// box holds the later date. A box that fails its check gives its message and
// no range (never a slot 0).
struct GunAraligiSonucu {
    int ilk = 1, son = 400;
    TarihHatasi hata;
};
GunAraligiSonucu DonemAraligi(const QString& baslangic, const QString& bitis, const QString& ogretimYili);

// The box texts of a month button: `ay` the calendar month 1..12. September
// to December lie in the first year, January to August in the second;
// February ends on the 29th when the second year is divisible by four.
struct AyDonemi {
    QString baslangic, bitis;  // "dd.mm.yyyy"
};
AyDonemi AyinDonemi(int ay, const QString& ogretimYili);

// ---- Counting ------------------------------------------------------------

enum class Gun { Sabah, Oglen };

// What the counting reads of one ticked student.
struct ToplamOgrenci {
    qint64 no = 0;
    double oncekiOzursuz = 0, oncekiOzurlu = 0;  // 0 without an OgrenciGenel row or for Null
    QString dizi;                                // the chosen day-string ("" when none)
};

// Columns of a list row (1-based as printed): 1 room/floor, 2 number, 3 name,
// 4 carried-over unexcused, 5 carried-over excused, 6 D, 7 R, 8 İ, 9 G,
// 10 N, 11 C, 12 S, 13 F, 14 M, 15 total, 16 never filled, 17 E.
constexpr int kListeKolonSayisi = 17;
// A detail row has one column more: 18 is "0" for a student, "1" for a day.
constexpr int kDetayKolonSayisi = 18;

// One counted day: the list row it belongs to (1-based), its date
// "dd/mm/yyyy" and the code's description.
struct SayimGunu {
    int satir = 0;
    QString tarih, aciklama;
};

struct Sayim {
    QList<QStringList> liste;  // list rows; columns 4..15 and 17 filled
    QList<SayimGunu> gunler;
};

// Counts the slots from min(ilk, son) to max(ilk, son) of each student's
// day-string (never before slot 1; past the end of a string nothing). The
// rows of `liste` are kept in order (columns 1-3 as given; a missing row is
// added); row n belongs to ogrenciler[n-1].
Sayim DevamsizliklariSay(const QList<ToplamOgrenci>& ogrenciler, int ilk, int son, const QString& ogretimYili,
                         QList<QStringList> liste = {});

// The detail grid: each list row (column 18 "0") followed by its day rows
// (column 2 date, 3 description, 18 "1").
QList<QStringList> DetayTablosunuDoldur(const QList<QStringList>& liste, const QList<SayimGunu>& gunler);

// Reads, for the numbers in order, the carried-over absences (OgrenciGenel)
// and the chosen day-string (OgrenciDevamsizlik) from `dosya`. Reads only.
// Throws db::DbError when the file cannot be read.
QList<ToplamOgrenci> ToplamVerileriniOku(db::Database& dosya, const QList<qint64>& numaralar, Gun gun);

// Which day-string a run reads: D_Sabah in whole-day mode whatever was
// chosen, else the choice.
inline Gun OkunanGun(bool tamGun, Gun secilen) { return tamGun ? Gun::Sabah : secilen; }

}  // namespace attendance
