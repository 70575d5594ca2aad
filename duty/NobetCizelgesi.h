#pragma once
// The monthly chart of duty-teacher hours: the month's staff duties of
// kind 1 (belletmen) and 2 (nöbetçi), one column per teacher (10 belletmen,
// 8 nöbetçi), one row per day, with day, teacher and grand totals.
//
// A teacher's several duties on one day are summed in the cell; every duty
// row counts once (two duties of a teacher at the same time text and hours
// are two duties). Teachers for whom no column is left are named, so that
// the screen can warn before the chart opens.

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace db { class Database; }

namespace duty {

constexpr int kBelletmenSutunSayisi = 10;
constexpr int kNobetciSutunSayisi = 8;
constexpr int kCizelgeSutunSayisi = kBelletmenSutunSayisi + kNobetciSutunSayisi;

// One staff duty of the month, as the chart reads it.
struct CizelgeKaydi {
    QDate tarih;
    QString adi, soyadi;  // empty when the register has no such number
    int tur = 0;          // 1 belletmen, 2 nöbetçi
    int saat = 0;
    qint64 no = 0;
};

// The month's staff duties of kind 1 or 2 whose slot exists, in date, kind,
// slot and register-number order, from KONAKLIK.MDB `v`.
std::vector<CizelgeKaydi> AyinPersonelNobetleri(db::Database& v, const QDate& ilk, const QDate& son);

struct CizelgeSutunu {
    bool dolu = false;
    qint64 no = 0;
    QString ad;  // first letter of the first name, ".", surname
};

struct Cizelge {
    int gunSayisi = 0;
    std::array<CizelgeSutunu, kCizelgeSutunSayisi + 1> sutunlar;  // 1..18
    struct Gun {
        std::array<int, kCizelgeSutunSayisi + 1> saat{};   // summed hours
        std::array<bool, kCizelgeSutunSayisi + 1> var{};   // the cell has a duty
        int toplam = 0;
        QString gunAdi;  // set when a duty of a charted teacher falls on the day
    };
    std::vector<Gun> gunler;  // day d at index d - 1
    std::array<int, kCizelgeSutunSayisi + 1> sutunToplami{};
    int genelToplam = 0;
    // "A.Soyadı" of each teacher left without a column, once each, in order.
    QStringList disaridaKalanBelletmenler, disaridaKalanNobetciler;

    // The column of a register number, 0 when it has none.
    int GorevliSutunu(qint64 no) const;
};

// Builds the chart of a month of `gunSayisi` days from its duties.
Cizelge CizelgeHazirla(const std::vector<CizelgeKaydi>& kayitlar, int gunSayisi);

// The warning naming the teachers left out; "" when every one has a column.
QString DisaridaKalanlarMetni(const Cizelge& c);

// "Pazartesi" … "Pazar", Monday first.
QString CizelgeGunAdi(const QDate& tarih);

}  // namespace duty
