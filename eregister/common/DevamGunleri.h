#pragma once
// The school day-string of OgrenciDevam, shared by the absence fetch and the
// absence send: one character per day slot, 31 slots a month from September
// (slot 1) to August (slot 372), a blank meaning nothing recorded. Strings
// this tool makes hold September to June (310 slots); a day of July or August
// lengthens the string to the whole year's 372 slots when it is written.
//
// Also the kinds of absence both ways (the fetch's kind texts to codes, the
// send's codes to the page's boxes) and the site's wording of a class.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace eregister {

inline constexpr int kOkulGunDizisiUzunlugu = 310;   // September to June
inline constexpr int kTumYilUzunlugu = 372;          // September to August

// The slot of a month and day (the year plays no part): (m - 1) * 31 + day with
// m = 1 for September .. 12 for August.
int devamsiz_index_bul(int ay, int gun);
// The day of a slot as "dd.MM.yyyy", September to December in the school
// year's first year, January to August in its second ("2026-2027"); "" for a
// slot outside 1..372 or an unusable school year. The text may name a day
// that does not exist (31.09.2026); the caller checks it.
QString Devamsiz_Tarih_Bul(int slot, const QString& dersYili);

// The code a kind text is stored as ("TAM GÜN" "D", "YARIM GÜN" "Y",
// "RAPORLU/SEVK" "R", "GEÇ" "G", "İZİNLİ" "İ", "FAALİYET" and "NÖBETÇİ" "F"),
// compared after the Turkish upper case; "" for any other text.
QString DevamsizlikKodu(const QString& tur);

// The character of a day-string at a slot; a blank for a slot beyond its end.
QChar GunKodu(const QString& dizi, int slot);
// The day-string with the code at the slot, every other character kept. A
// string too short for the slot is first padded with blanks to the school
// year's 310 slots, or to 372 for July and August. An empty code or a slot
// outside 1..372 leaves the string as it is.
QString GunKoduYaz(const QString& dizi, int slot, const QString& kod);

// The page's boxes a day's morning and noon codes tick.
struct DevamIsaretleri {
    bool gec = false;
    bool nobet = false;
    bool tamGun = false;
    bool yarimGun = false;
};
// Late when either code is "G"/"g", on duty when either is "N"/"n", a whole
// day when either is "D" or both are "Y"/"y" or both "d", else a half day
// when either is "d" or "Y"/"y". Codes are trimmed first.
DevamIsaretleri GonderimIsaretleri(const QString& sabah, const QString& ogle);

// The section list's wording of a class code, from one table per mode:
// "AS" Anasınıfı in both; "1".."8" n. Sınıf and "I1".."I8" n. Sınıf-İmam Hatip
// on the primary pages; "A3".."A5" Anaokulu n Yaş on the pre-school pages;
// then " / ", the
// section and " Şubesi". "" for a code without "-" or a level the mode's
// pages do not have. Trimmed (the pages' options are compared trimmed).
QString SubeEtiketi(const QString& sinifKodu, bool anaokulu);
// The option of a section list (texts as the page gives them) that carries
// that wording, compared trimmed; "" when none does.
QString SubeSecenegi(const QString& etiket, const QStringList& secenekler);

// The days of an excuse (first day and count) from `bas` to `bit`, both
// included, in order (none when `bas` is after `bit`).
QList<QDate> OzurGunleri(const QDate& ilkGun, int gunSayisi, const QDate& bas, const QDate& bit);

}  // namespace eregister
