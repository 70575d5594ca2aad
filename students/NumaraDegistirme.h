#pragma once
// "Numara, Ad, Soyad Değiştirme" of the student form: gives the loaded
// student a new boarding number, school number, first name and surname in
// every school year of the institution that holds him.
//
// One file a year folder is written: in the current year the file of the
// archive mode, in every other year KONAKLIK.MDB. In it the student is the
// general row of his stored school number and (trimmed) names; where that
// row carries his current boarding number, all six tables that hang on the
// number (boarding, general, attendance, items, study-hall seat and
// absences) and the photo file follow the new number; where he had another
// number that year, only his school number and names change.
//
// Every file that will be written is checked first: a new boarding number
// taken there (and, in the current year, in the other file), a new school
// number or first name with surname held by another student refuse the
// whole change before anything is written. Each file then changes in one
// transaction; a file that fails stops the run, and the message names the
// years changed and those left as they were. Names reach SQL bound.

#include "students/KomutBaglami.h"

#include <QStringList>
#include <QVector>

namespace students {

// The four values of the panel, as its boxes hold them.
struct OgrenciKimligi {
    QString konaklikNo;
    QString okulNo;
    QString adi;
    QString soyadi;
};

// Box limits of the new values.
inline constexpr int kYeniNumaraUzunlugu = 8;
inline constexpr int kYeniAdUzunlugu = 20;

inline constexpr QStringView kMaxKalisYiliMesaji =
    u"Sabit Bilgilerden Maksimum kalınan yılı 0 dan büyük bir değer giriniz!";

// Opening the panel: the write right, the maximum years of stay, the loaded
// student. `eski` comes from the stored general row (what the year files
// hold), `yeni` from the form's boxes. Messages are shown.
struct NumaraPaneliAcilisi {
    bool acildi = false;
    OgrenciKimligi eski;
    OgrenciKimligi yeni;
};
NumaraPaneliAcilisi NumaraPaneliAc(const KomutBaglami& b, const OgrenciKimligi& formdaki);

enum class DegistirmeDurumu {
    Degisti,     // every file holding the student changed
    Reddedildi,  // a value refused before anything was written
    Bulunamadi,  // the loaded student has no general row: nothing written
    Yarim,       // some years changed, then a file failed
};

struct DegistirmeSonucu {
    DegistirmeDurumu durum = DegistirmeDurumu::Reddedildi;
    qint64 yeniNo = 0;
    bool gecerliYilDegisti = false;  // the file the form works on changed
    QStringList degisenYillar;       // "2025-2026" … in folder order
    QStringList degismeyenYillar;    // files that held the student but were not changed
    QString mesaj;                   // Turkish; "" after a change without remark
    // The files in which the student took the new number, for the files kept
    // under his number outside the databases.
    struct NumarasiDegisen {
        QString ogretimYili;
        bool arsiv = false;  // ARSIV.MDB of the year
        qint64 eskiNo = 0, yeniNo = 0;
    };
    QVector<NumarasiDegisen> numarasiDegisenler;
};

// Ogrenci_TumBilgileri_Degistir: the change itself, for the loaded number
// `eskiNo` of the session's year and mode. Asks nothing, shows nothing.
DegistirmeSonucu Ogrenci_TumBilgileri_Degistir(qint64 eskiNo, const OgrenciKimligi& yeni);

// "&Tamam" of the panel: the write right, the loaded student, the change;
// its message is shown.
DegistirmeSonucu NumaraDegistir(const KomutBaglami& b, const OgrenciKimligi& yeni);

}  // namespace students
