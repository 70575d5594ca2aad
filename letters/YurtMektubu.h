#pragma once
// The dormitory absence letters: the scan of the roll-call day-strings
// against the year's four warning bands, the per-day lines and totals of a
// letter, and the letter writer that fills the two work tables the letter
// layout prints.
//
// The scan walks the students in a chosen order and range. New scan: a
// student is listed at the first band that holds his total, unless a date
// is already stored for that level. Old letters ("Eski Mektup "): the
// students with a stored warning date equal to the chosen date, at that
// level, the total counted up to the date.

#include "letters/MektupOrtak.h"
#include "settings/UyariBantlari.h"

#include <QDate>
#include <QString>

#include <array>
#include <vector>

namespace db { class Database; }

namespace letters {

enum class Siralama { Numara, Ad, Soyad, Sinif };

struct TaramaIstegi {
    bool eskiMektup = false;
    QString tarih;          // the warning date box, day.month.year
    Siralama sira = Siralama::Numara;
    QString baslangic;      // range boxes; empty: from the first / to the last
    QString bitis;
    settings::UyariBantlari bantlar;
    bool tamGun = true;
};

// One listed student, the columns of the letters grid.
struct TaramaSatiri {
    qint64 numara = 0;
    qint64 okulNo = 0;
    QString sinif;
    QString adSoyad;
    double toplam = 0;
    int seviye = 0;
    QString eskiUyarilar;   // "1.U: ddmmyyyy2.U: ..."
};

struct TaramaSonucu {
    QString hata;                      // not empty: nothing scanned (the message to show)
    std::vector<TaramaSatiri> satirlar;
    std::array<int, 4> seviyeSayilari{};
    // New scan: the students walked whose total lies in no band although it
    // reaches them (BantlarinDisinda), in walk order.
    std::vector<SinirDisiOgrenci> sinirDisi;
};

inline const QString kTarihHatasi = QStringLiteral("Tarama tarihi formatı hatalı!");
inline const QString kBantYokHatasi =
    QStringLiteral("Bu öğretim yılının uyarı sınırları tanımlanmamış (dört sınır da 0). Tarama yapılmadı; sınırları "
                   "Sabit Bilgiler ekranından giriniz.");

// The absence total of one student's day-strings: "D" 1, "d", "Y", "y" 0.5;
// the noon string only in morning-and-noon mode; `slotSayisi` < 0 counts the
// whole strings, else the slots 1..slotSayisi.
double YurtToplami(const QString& sabah, const QString& oglen, bool tamGun, int slotSayisi = -1);

// The total as the grid shows it: "9", "9.5".
QString ToplamMetni(double toplam);

// The scan over the students of the year file (read in one transaction).
// With `okunan`, the stored rows of the students it lists are remembered
// there, in the same read, for the save of their warning dates.
TaramaSonucu YurtTaramasi(db::Database& yil, const TaramaIstegi& istek, core::YuklenenDegerler* okunan = nullptr);

// ---------------------------------------------------------------------------
// Per-day lines of a letter

inline constexpr int kEnFazlaGunSatiri = 500;

// The nine totals of a letter (header columns 12 to 20): absent, on leave,
// medical report, activity, late, on duty, punished leave, referred, excuse.
using MektupToplamlari = std::array<double, 9>;

// Appends the student's day lines (at most 500; the totals count every
// entry) to the day table; a student without a line gets one empty line
// carrying his number. Returns the totals.
MektupToplamlari GunSatirlariniYaz(MektupTablosu& gunler, qint64 numara, const QString& sabah, const QString& oglen,
                                   bool tamGun, const QString& ogretimYili);

// ---------------------------------------------------------------------------
// The letter writer

struct MektupIstegi {
    bool eskiMektup = false;
    QString tarih;                     // the warning date box
    QString sayi;                      // the number box
    QString metin;                     // the letter text, placeholders unfilled
    std::array<bool, 4> seviyeler{true, true, true, true};  // "1.Uyarı" .. "4.Uyarı"
    QString okulAdi;
    bool tamGun = true;
    QString ogretimYili;
};

// A letters-grid row as the writer reads it.
struct MektupSatiri {
    bool isaretli = false;
    qint64 numara = 0;
    int seviye = 0;
};

struct MektupSonucu {
    int mektupSayisi = 0;
    // Letters printed with something missing: "<number> <name>: <what>".
    QStringList eksikler;
};

// Fills the header and day tables (emptied first) with one letter per
// ticked row of a ticked level whose student is in the file.
MektupSonucu YurtMektuplariniYaz(db::Database& yil, const MektupIstegi& istek, const std::vector<MektupSatiri>& satirlar,
                                 MektupTablosu& baslik, MektupTablosu& gunler);

// The one header row of the list of students due a warning.
void ListeBasliginiYaz(MektupTablosu& baslik, const std::array<QString, 4>& resmiBasliklar, const QString& tarih);

}  // namespace letters
