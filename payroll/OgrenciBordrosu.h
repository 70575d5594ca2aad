#pragma once
// The aid payroll's arithmetic, on the screen's grid model (no widgets):
// the columns, the row amounts, the recomputation after an edit or a rate
// change, the page numbers of the ticked rows, and the walk the layout
// prints with its page and running totals and closing sentence.
//
// Money: each amount is rounded half away from zero to two decimals when
// it is computed; totals add those values in whole kuruş over the ticked
// rows only, so a payroll shows one total, the sum of its printed rows.

#include <QList>
#include <QStringList>
#include <QString>

namespace db { class Recordset; }
namespace grid { class Grid; }

namespace payroll {

// Columns of `vaSpread2`.
enum BordroKolonu {
    kSec = 1,
    kKonaklikNo = 2,
    kAdiSoyadi = 3,
    kBrut = 4,
    kDamga = 5,
    kEleGecen = 6,
    kAdi = 7,
    kSoyadi = 8,
    kSayfa = 9,
    kBordroKolonSayisi = 9
};

inline constexpr int kSayfadakiSatir = 26;

// Headers, kinds and ranges of the nine columns; no rows.
void BordroIzgarasiKur(grid::Grid& g);

// One listed student as the query gives it.
struct BordroKaydi {
    QString konaklikNo;
    QString adi;
    QString soyadi;
    QString aldigiYardim;  // aid description; empty: no amounts
    double yardimMiktari = 0;
};

// Stamp duty and net of a gross amount at a rate, each rounded.
struct SatirTutari {
    double brut = 0, damga = 0, net = 0;
};
SatirTutari TutarHesapla(double brut, double oran);

// The listed student of a record of the list query (the student and
// boarding rows joined).
BordroKaydi BordroKaydiOku(db::Recordset& rs);
// The texts of columns 2 to 8 of the row SatirEkle gives the student.
QStringList BordroSatirMetinleri(const BordroKaydi& k, const QString& oranMetni);

// Appends a ticked row for the student. Without an aid description the
// amounts and the sort names stay empty; with an empty rate (also "_.___")
// the stamp-duty cell stays empty and the net is the gross.
void SatirEkle(grid::Grid& g, const BordroKaydi& k, const QString& oranMetni);
// After the user changed a cell: a gross change recomputes stamp duty and
// net at the rate, a stamp-duty change the net; other columns nothing.
void SatirHesapla(grid::Grid& g, int satir, int kolon, const QString& oranMetni);
// A new rate: every listed row with a gross amount is recomputed, so one
// payroll never mixes two rates.
void OranUygula(grid::Grid& g, const QString& oranMetni);
// Column 9 of the k-th ticked row becomes 1 + (k - 1) / 26; unticked rows
// keep theirs.
void SayfalariNumarala(grid::Grid& g);

// ---- What the layout prints ---------------------------------------------------

struct Toplamlar {
    double brut = 0, damga = 0, net = 0;
};

struct BasilanSatir {
    int sira = 0;          // serial over the ticked rows
    QString sayfa;         // column 9: the page group
    QString no, adSoyad;
    QString brut, damga, net;  // money texts; empty where the cell is empty
    Toplamlar sayfaToplami;    // the page group's sums up to and with this row
    Toplamlar genelToplam;     // all rows up to and with this row
};

// The ticked rows in grid order with their running sums.
QList<BasilanSatir> BasilanSatirlar(const grid::Grid& g);

// The closing sentences; `net` is the payroll's total net.
QString BordroCumlesi(const QString& okulAdi, const QString& ay, double net);
QString MutemetCumlesi(const QString& mutemet, const QString& listeTarihi);
QString OnayCumlesi(const QString& listeTarihi);

}  // namespace payroll
