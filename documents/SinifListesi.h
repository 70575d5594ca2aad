#pragma once
// The data work of the student list by classes: the classes found among the
// students, the students of the ticked classes collected class by class into
// the screen's student grid, the tick-all button's rule and the page-break
// rule the layout prints by. No windows.

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace grid { class Grid; }

namespace documents {

// One student of a class (student grid columns 1 to 6).
struct SinifOgrencisi {
    qint64 konaklikNo = 0;
    qint64 okulNo = 0;
    QString adi, soyadi, sinif, okulAdi;
};

// Class grid columns.
constexpr int kSinifTik = 1, kSinifAdi = 2;
// Student grid columns.
constexpr int kOgrKonaklikNo = 1, kOgrOkulNo = 2, kOgrAdi = 3, kOgrSoyadi = 4, kOgrSinif = 5, kOgrOkulAdi = 6;

// Every class among the students once, in Turkish order; students without a
// class give one empty entry (first).
QStringList Siniflar(db::Database& v);

// The students of one class by boarding number, handed to `ekle` as they are
// read. The list drives from the student rows: a student without a boarding
// row or whose school row is missing is still listed (empty school name).
// An empty `sinif` selects the students without a class.
void SinifOgrencileri(db::Database& v, const QString& sinif, const std::function<void(const SinifOgrencisi&)>& ekle);

void SinifGridiniHazirla(grid::Grid& g);
void SiniflariGrideYaz(grid::Grid& g, const QStringList& siniflar);
void OgrenciGridiniHazirla(grid::Grid& g);
void OgrenciSatiriEkle(grid::Grid& g, const SinifOgrencisi& s);

enum class Toplama { SinifSecilmedi, Tamam, Kesildi };

// Empties the student grid and adds the students of every ticked class, in
// the class grid's order. A fill that fails shows the common error box once
// and stops; the rows read so far stay (Kesildi). Cancel in the box abandons
// the command (core::IslemIptal).
Toplama OgrencileriTopla(db::Database& v, const grid::Grid& siniflar, grid::Grid& ogrenciler);
// The same over any fill of one class (SinifOgrencileri's shape).
using SinifDoldurucu =
    std::function<void(const QString& sinif, const std::function<void(const SinifOgrencisi&)>& ekle)>;
Toplama OgrencileriTopla(const grid::Grid& siniflar, grid::Grid& ogrenciler, const SinifDoldurucu& doldur);

// The tick-all button: writes the mark its caption names into every class
// row and returns the caption for the next press. With no class row nothing
// changes.
inline const QString kTumuIsaretsiz = QStringLiteral("Tümü İş&aretsiz");
inline const QString kTumuIsaretli = QStringLiteral("Tümü İş&aretli");
QString TumunuIsaretle(grid::Grid& siniflar, const QString& baslik);

// Rows per page of a class: its first page holds rows 1 to 40, each later
// one 41 rows; a class's row `sira` (from 1) opens a new page when true.
constexpr int kSayfaKirilimi = 41;
inline bool SayfaBasiMi(int sira) { return sira % kSayfaKirilimi == 0; }

}  // namespace documents
