#pragma once
// The monthly roll-call book: the month list of the school year, the mark of
// every day slot of a month from a student's two day-strings, the book's
// student rows, the weekday heads and the daily head counts under the list,
// and the name of the deputy head in charge kept in sorumlu.ini.
//
// Reading only: a student without a roll-call row, or with a Null or short
// day-string, gets blank marks (present); a student without a boarding row
// an empty room. Day-strings are read through GunKodu only.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <vector>

namespace db { class Database; }
namespace grid { class Grid; }

namespace documents {

// ---- month list (shared with the meal tickets) ----

// Twelve items in calendar order, January first: "yyyy/<month name>", the
// second year of the school year for January to August, the first for
// September to December ("2027/Ocak" … "2026/Aralık" for 2026-2027).
QStringList OkulYiliAyListesi(const QString& ogretimYili);
// The item of a day's calendar month (January 0 … December 11).
int AyListesiIndeksi(const QDate& bugun);

// ---- marks ----

// First day-string slot of a list item (January 125 … December 94).
int AyinIlkSirasi(int listeIndeksi);
// The mark of one slot from its morning and noon codes (as GunKodu reads
// them): " " when neither holds a code; whole day: the morning's code, else
// the noon's; half days: the morning's code when both hold one, "Y" when one
// of them does.
QString YoklamaIsareti(QStringView sabah, QStringView oglen, bool tamGun);
// The 31 marks of a month, one character each, for day-strings of any length.
QString AylikYoklamaIsaretleri(QStringView sabah, QStringView oglen, int listeIndeksi, bool tamGun);

// ---- the book's rows ----

struct DefterSatiri {
    QString adiSoyadi;  // first name, blank, surname
    QString sinif;
    qint64 no = 0;      // boarding number
    QString oda;        // "" without a boarding row
    QString isaretler;  // 31 marks
};

// Every student of the file (no condition on type, placement or leaving),
// by boarding number, with room and roll-call rows joined. Throws the db
// layer's exception when the file cannot be read.
std::vector<DefterSatiri> DefterOgrencileri(db::Database& v, int listeIndeksi, bool tamGun);

// The screen's grid: 37 columns (tick, name, hidden surname, class, number,
// room, days 1..31) with their headings.
void DefterGridiniHazirla(grid::Grid& g);
// Replaces the rows: every row ticked, then sorted by room, name and number.
void DefterGridiniDoldur(grid::Grid& g, const std::vector<DefterSatiri>& satirlar);

// ---- the printed book ----

// The 31 weekday heads of a list item: from the weekday of the 1st of its
// month in the year its text names, on through the cycle (past the month's
// end too). Empty names for an item whose text holds no year.
QStringList HaftaGunleri(int listeIndeksi, const QString& listeMetni);

// Daily head counts of the printed lines: a blank mark is present, any other
// mark (a half-day "Y", leave, duty, late) absent.
struct GunlukSayilar {
    std::array<int, 31> bulunan{};
    std::array<int, 31> bulunmayan{};
    int satir = 0;
    void ekle(QStringView isaretler);
    int toplam(int gun) const { return bulunan[size_t(gun)] + bulunmayan[size_t(gun)]; }
};
// A count as the footer prints it: empty for 0.
QString SayiMetni(int sayi);

// ---- sorumlu.ini ----

// The name in the program folder's sorumlu.ini (its first line), or
// `varsayilan` when the file is missing, empty or unreadable.
QString SorumluAdiOku(const QString& varsayilan);
// Writes the name as the only line; false when the file cannot be written.
bool SorumluAdiYaz(const QString& ad);
QString SorumluDosyasi();

}  // namespace documents
