#pragma once
// Carrying single students into the next school year, for those the year
// roll-over leaves behind at the maximum stay: the student's boarding row,
// general row and every item row are copied unchanged (years stayed
// included) into the next year's existing KONAKLIK.MDB, column by name,
// after that file has been brought up to date, in one transaction. A
// student the next year already holds under that number is replaced only
// after the user said so.
//
// None of these functions asks for the write right: the screen checks it.

#include <QString>
#include <optional>
#include <vector>

namespace maintenance {

// One student as the boxes (and the picker's columns) show him.
struct TekOgrenci {
    qint64 konaklikNo = 0;
    QString adi;
    QString soyadi;
    QString okulNo;
    QString bina;
    QString kat;
    QString oda;
    int kaldigiYil = 0;
};

// OgrenciGetir: the student of the current year with a boarding and a
// general row; nothing when there is none. Throws when the file cannot be read.
std::optional<TekOgrenci> TekOgrenciGetir(qint64 konaklikNo);
// OgrenciF10Getir: every such student, by boarding number.
std::vector<TekOgrenci> TekOgrenciListesi();

QString OdaYokMesaji();
QString OkulYokMesaji();
// The question before a student the next year holds is replaced.
QString HedefteVarSorusu(qint64 konaklikNo, const QString& hedefYil, const QString& adSoyad);

enum class TekAktarimDurumu {
    Bekliyor,     // empty number box: nothing done, nothing said
    YilYanlis,    // the year box is not the next year: the focus goes there, nothing said
    Bulunamadi,   // no such student in the current year: nothing said
    OdaYok,       // the next year has no beds (or no file)
    OkulYok,      // the next year has no school
    HedefteVar,   // the next year holds the number and replacing was not confirmed
    Hata,         // not copied (message says why); the next year is as it was
    Aktarildi,    // copied (a photo note may be in `mesaj`)
};

struct TekAktarimSonucu {
    TekAktarimDurumu durum = TekAktarimDurumu::Hata;
    QString mesaj;
    QString hedefteki;  // HedefteVar: the name the next year holds under the number
};

// "&Aktar" with box 0 (boarding number) and box 8 (the year). With
// `uzerineYaz` false a student already in the next year stops it with
// HedefteVar; the screen asks and calls again with true.
TekAktarimSonucu TekOgrenciAktar(const QString& konaklikNo, const QString& hedefYil, bool uzerineYaz);

}  // namespace maintenance
