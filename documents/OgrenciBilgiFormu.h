#pragma once
// The data work of the boarding student information form: the schools with
// the house's capacities and their boarding counts, the students of the
// ticked schools, the texts of the free-boarding right, the title lines of
// BFBaslik.txt and the five notes kept in OgrenciBilgiAltBAslik.sp. No
// windows.

#include "platform/db/Database.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace grid { class Grid; }

namespace documents {

// School grid columns.
namespace bilgiokul {
constexpr int Tik = 1, Adi = 2, KapasiteKiz = 3, KapasiteErkek = 4, YatakKiz = 5, YatakErkek = 6, DpyKiz = 7,
              DpyErkek = 8, No = 9, Il = 10, Ilce = 11, ParaliKiz = 12, ParaliErkek = 13, EPosta = 14, Telefon = 15;
constexpr int KolonSayisi = 15;
}  // namespace bilgiokul

// Student grid columns.
namespace bilgiogr {
constexpr int Tik = 1, AdiSoyadi = 2, BabaAdi = 3, Dogum = 4, Bolumu = 5, Sinifi = 6, Cinsiyeti = 7,
              Aciklama = 8, OkulSatiri = 9;
constexpr int KolonSayisi = 9;
}  // namespace bilgiogr

// The house's physical capacity (the year's settings row; 0 when unset).
struct FizikiKapasite {
    int kiz = 0;
    int erkek = 0;
};
// The current school year's capacities; a missing row, an empty value or a
// settings file that cannot be read gives 0.
FizikiKapasite FizikiKapasiteOku();

// One school with its boarding figures by gender.
struct BilgiOkulu {
    qint64 no = 0;
    QString adi, il, ilce, ePosta, telefon;
    int yatakKiz = 0, yatakErkek = 0;    // every boarding row of the school with that gender
    int dpyKiz = 0, dpyErkek = 0;        // free boarders (type '0')
    int paraliKiz = 0, paraliErkek = 0;  // paying boarders (type '1')
};
// Every school of `Okul` by ascending number, also one without students.
QList<BilgiOkulu> BilgiOkullari(db::Database& v);

// One boarding row of a school.
struct BilgiOgrencisi {
    qint64 konaklikNo = 0;
    QString adi, soyadi, babaAdi, sinif, cinsiyet, hakTipi, dogumYeri, dogumTarihi, bolumAdi, turu;
};
// The boarding rows of a school, one per student (two students with equal
// data stay two), by name, surname, father's name, class, gender, right,
// birthplace, birth date, department and type, then boarding number. The
// department is found by the school and the student's department number.
void BilgiOgrencileri(db::Database& v, qint64 okulNo, const std::function<void(const BilgiOgrencisi&)>& ekle);

// The text of a free-boarding right code ("0", unknown and empty: "").
QString HakTipiMetni(const QString& kod);
// "Erkek" for "E", "Kız" for "K", else "".
QString BilgiCinsiyetMetni(const QString& kod);
// Birthplace, "-", the year of a stored "yyyymmdd" date ("" when invalid).
QString DogumYeriYili(const QString& yer, const QString& tarih);
// A header figure: the trimmed text, empty when it is "0".
QString SifirsizSayi(const QString& s);

void BilgiOkulGridiniHazirla(grid::Grid& g);
void BilgiOkullariniYaz(grid::Grid& g, const QList<BilgiOkulu>& okullar, FizikiKapasite k);
void BilgiOgrenciGridiniHazirla(grid::Grid& g);

// Empties the student grid and adds the students of every ticked school in
// the school grid's order (column 9 naming the school's row), leaving out
// the paying boarders when `paraliGosterme`. Every row starts unticked.
void BilgiOgrencileriniTopla(db::Database& v, const grid::Grid& okullar, grid::Grid& ogrenciler, bool paraliGosterme);

// True when a student row is ticked.
bool IsaretliOgrenciVarmi(const grid::Grid& ogrenciler);

// ---- walking the grids for the print ----
// The next ticked school row after `okulSatiri` that has a ticked student
// row; 0 when none.
int SonrakiOkulSatiri(const grid::Grid& okullar, const grid::Grid& ogrenciler, int okulSatiri);
// The next ticked student row of the school row after `ogrenciSatiri`; 0 when none.
int SonrakiOgrenciSatiri(const grid::Grid& ogrenciler, int okulSatiri, int ogrenciSatiri);

// ---- files in the program folder ----
QString BaslikDosyasi();     // BFBaslik.txt
QString AltBaslikDosyasi();  // OgrenciBilgiAltBAslik.sp
// The two title lines; a missing file or missing lines give "".
QStringList BaslikOku();
// Writes the two lines trimmed; false when the file cannot be written.
bool BaslikKaydet(const QString& baslik1, const QString& baslik2);

constexpr int kAltBaslikSatirSayisi = 5;
// The five notes lines until a stored copy exists.
QStringList VarsayilanAltBaslik();
// The notes grid: one column of five rows holding the default lines.
void AltBaslikGridiniHazirla(grid::Grid& g);
// Loads the stored notes grid; false (grid unchanged) when there is none
// or it cannot be read.
bool AltBaslikOku(grid::Grid& g);
bool AltBaslikKaydet(const grid::Grid& g);
// Rows 1 to 5 of column 1.
QStringList AltBaslikSatirlari(const grid::Grid& g);

}  // namespace documents
