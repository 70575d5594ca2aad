#pragma once
// The photo sheets apart from their window: the three sheet kinds, the
// student rows with their copies, the photo list built from them, the
// miniature preview's cells, the paging and the page grid the layouts print.

#include "core/VeriDosyalari.h"

#include <QHash>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace photos {

enum class SayfaTuru { Onalti, OtuzAlti, AltmisDort };

// What a sheet kind fixes. Pitches and thumbnail sizes are millimetres on the
// miniature preview.
struct SayfaDuzeni {
    int sayfada;  // photos a page
    int satirda;  // photos a row (and rows a page)
    double sutunAraligi, satirAraligi;
    QSizeF kucukResim;
    const char* rapor;  // the layout that prints it
};
const SayfaDuzeni& Duzen(SayfaTuru tur);

// One row of the student grid: number, first name, surname, school number
// and the copies as the cell holds them.
struct BasimSatiri {
    qint64 no = 0;
    QString adi, soyadi, okulNo;
    QString adet = QStringLiteral("0");
};

// Every student of the year file of the session's mode, in ascending
// boarding number, copies 0.
QVector<BasimSatiri> OgrencileriYukle();
// The students whose number, first name and surname equal the boxes that are
// not empty (the number read from its leading digits: "12a" is 12); nothing
// when all three are empty.
std::optional<QVector<BasimSatiri>> OgrenciAra(const QString& no, const QString& adi, const QString& soyadi);

// Sorts by column 1 (number), 2 (first name) or 3 (surname); with
// `sinifBazinda` the copies come first. Equal keys keep their order.
void Sirala(QVector<BasimSatiri>& satirlar, int sutun, bool sinifBazinda);

// The copies a cell holds: its leading digits, "" or text 0.
int Adet(const QString& hucre);

// True when the student's photo file (as the listed folder holds it) exists
// and holds a readable picture.
bool FotografVar(const core::FotografDizini& fotograflar, qint64 no);

// The photo folder of the session's mode, listed once for a whole sheet.
core::FotografDizini FotografKlasoruDizini();
// First name and surname of every student of the year file, by number.
QHash<qint64, QString> OgrenciAdlari();

// The photo list: each row's number as many times as its copies, in grid
// order. A row whose student has no usable photo (`fotografVar` false) gets
// copies "0" and stays out.
template <class Kontrol>
QStringList FotografListesi(QVector<BasimSatiri>& satirlar, Kontrol fotografVar)
{
    QStringList liste;
    for (BasimSatiri& s : satirlar) {
        const int k = Adet(s.adet);
        if (k <= 0) continue;
        if (!fotografVar(s.no)) {
            s.adet = QStringLiteral("0");
            continue;
        }
        for (int i = 0; i < k; ++i) liste.append(QString::number(s.no));
    }
    return liste;
}
inline QStringList FotografListesi(QVector<BasimSatiri>& satirlar, const core::FotografDizini& fotograflar)
{
    return FotografListesi(satirlar, [&fotograflar](qint64 no) { return FotografVar(fotograflar, no); });
}

// Paging of `n` photos at `p` a page; pages count from 1.
int SayfaSayisi(int n, int p);
// The entries (1-based, inclusive) page `sayfa` shows; empty for none.
struct Aralik {
    int ilk = 1, son = 0;
    bool bos() const { return son < ilk; }
};
Aralik SayfaAraligi(int sayfa, int n, int p);
// The page the paging buttons go to from page `sayfa`, or none when they do
// nothing (previous on page 1, next on the last page, last of an empty list).
std::optional<int> OncekiSayfa(int sayfa, int n);
std::optional<int> SonrakiSayfa(int sayfa, int n, int p);
std::optional<int> SonSayfa(int n, int p);

// The top-left corner (mm) of the thumbnail of the i-th photo of a page (0-based).
QPointF KucukResimKonumu(int i, const SayfaDuzeni& d);

// The page grid: one row per printed row, each cell a number written with
// eight digits, the last row's free cells empty.
QVector<QStringList> SayfaIzgarasi(const QStringList& liste, int satirda);

}  // namespace photos
