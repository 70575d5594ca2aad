#pragma once
// The students the three message screens list, and the texts they send.
//
// Filters as the screens' boxes hold them: a number box counts only when it
// reads as a number above 0, a class box only when it is not blank; every
// value reaches the query bound (a quote in a class is just a character).
// Students come in boarding-number order.
//
// Absence totals (whole school year, as stored; the carried-in counts of the
// student record are not part of them): "D" unexcused; "R", "İ" or "I", "N",
// "C", "S", "F", "M" excused; upper case a whole day, lower case half a day;
// late, home-leave and every other code count for neither. Whole-day mode
// counts the morning string alone, half-day mode both strings.

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace sms {

struct OgrenciFiltresi {
    QString ilkOgrenciNo, sonOgrenciNo;    // txt(0), txt(1)
    QString ilkKonaklikNo, sonKonaklikNo;  // txt(2), txt(3)
    QString ilkSinif, sonSinif;            // CmbSinif(0), CmbSinif(1)
};

struct VodOgrencisi {
    qint64 konaklikNo = 0;
    qint64 ogrenciNo = 0;
    QString adi, soyadi, sinif;
    QString veliGsm, ogrenciGsm;
    QString dogumTarihi;   // as stored, "yyyymmdd"
    double ozurlu = 0;     // absence list: excused total; home-leave list: the flag
    double ozursuz = 0;
};

// "" and then every class of the year file, in the file's order.
QStringList SinifListesi(db::Database& yil);

// The filter's students.
QVector<VodOgrencisi> FiltreliOgrenciler(db::Database& yil, const OgrenciFiltresi& f);

// Birthday list: the filter's students born on that day and month of any
// year (the stored date's characters 7-8 and 5-6). The day and month are
// taken as the boxes hold them: text that is no number finds nobody.
QVector<VodOgrencisi> DogumGunuOgrencileri(db::Database& yil, const OgrenciFiltresi& f, const QString& gun,
                                           const QString& ay);

struct VodDevamsizlik {
    double ozurlu = 0;
    double ozursuz = 0;
};
VodDevamsizlik DevamsizlikSay(const QString& sabah, const QString& oglen, bool tamGun);
// 1 when the day index holds "E" or "e": the morning string in whole-day
// mode, either string in half-day mode (the first day of a leave is marked
// at noon only).
int EvciDurumu(const QString& sabah, const QString& oglen, bool tamGun, int gunSirasi);

// Absence list: students with a counted absence (ozurlu/ozursuz the totals),
// or with `evci` the students on home leave at the day index (ozurlu 1,
// ozursuz 0). A student without a roll-call row is not listed.
QVector<VodOgrencisi> DevamsizlikOgrencileri(db::Database& yil, const OgrenciFiltresi& f, bool evci, int gunSirasi,
                                             bool tamGun);

// A total as the grid shows it and the message carries it: "3", "1.5", "0".
QString ToplamYazisi(double deger);

// "Öğrencimiz, <Adı Soyadı'nın> Toplam, 2 gun OZURLU   1.5 gun OZURSUZ  Devamsızlığı vardır."
// or with `evci`: "Öğrencimiz, <Adı Soyadı>  <tarih> tarihi itibariye EVCİ izni alarak konaklığımızdan ayrılmıştır."
QString DevamsizlikMetni(const QString& adi, const QString& soyadi, bool evci, const QString& tarih,
                         const QString& ozurlu, const QString& ozursuz);

// "Öğrencimiz, <Adı Soyadı'nın> <şablon>"
QString DogumGunuMetni(const QString& adi, const QString& soyadi, const QString& sablon);
inline constexpr QStringView kDogumGunuTasarimMetni = u"Doğum gününü kutlar mutluluklar dileriz.";
// [DogumGunu] Metin of SMSKN.ini in the data root ("" when none).
QString DogumGunuSablonuOku();
// Stores the template as one line (CR LF to a blank); an empty one is not stored.
void DogumGunuSablonuYaz(const QString& sablon);
QString DogumGunuDosyasi();

}  // namespace sms
