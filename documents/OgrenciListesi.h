#pragma once
// The student lists by boarding type and by gender without windows: their
// queries, their grids and the selection frame both share (the tick rules,
// the print check, the approval list's name).
//
// Both lists drive from the student rows: a student whose school row is
// missing is listed with an empty school name, and a department is found by
// the student's school number and department number.

#include "documents/BelgeListesi.h"
#include "platform/db/Database.h"

#include <QList>
#include <QString>

namespace grid { class Grid; }

namespace documents {

// The grid SprOgrenciList of the list by boarding type.
namespace ogrenciliste {
constexpr int Secim = 1, KonaklikNo = 2, AdiSoyadi = 3, OkulNo = 4, OkulAdi = 5, Sinifi = 6, Bolumu = 7, YatakNo = 8,
              OdaNo = 9, YatiliDurumu = 10, VeliAdresi = 11, Cinsiyet = 12, KolonSayisi = 12;
}
// The grid SprOgrenciList of the list by gender.
namespace cinsiyetliste {
constexpr int Secim = 1, OkulNo = 2, AdiSoyadi = 3, Cinsiyet = 4, BinaNo = 5, KatNo = 6, OdaNo = 7, YatakNo = 8,
              KonaklikNo = 9, VeliAdresi = 10, KolonSayisi = 10;
}

// The approval blocks both lists print (three, stored under one name).
inline const QString kOgrenciListesiOnayi = QStringLiteral("OGRENCI LISTESI");

// The selection frame's tick rules: the first press of "Tüm Öğrenciler
// İş&aretli" ticks every row, the next one writes "0"; an empty grid keeps
// the caption; a row click toggles; a header click sorts ascending, then
// descending, in turn over all columns.
IsaretAyarlari OgrenciListesiIsaretAyarlari();

// "Liste Al"'s check: no rows (nothing happens), rows without a tick (the
// warning of kSeciliKayitYok), or some row ticked.
enum class SeciliKayit { BosIzgara, IsaretYok, Var };
SeciliKayit SeciliKayitVarmi(const grid::Grid& g);
inline const QString kSeciliKayitYok =
    QStringLiteral("Seçili kayıt bulunamadı. Lütfen listelenecek kayıt/ları seçiniz.");

// "ERKEK" for "E", "KADIN" for "K", otherwise empty: these two lists'
// own gender words.
QString ListeCinsiyetYazisi(const QString& kod);

// ---- the list by boarding type ----

void OgrenciListesiGridiniHazirla(grid::Grid& g);
// Every boarding student, paying ('1') and/or free ('0') boarders, or with
// neither box every student whatever the type; in the order of bed number,
// first name, surname, class and school number (Turkish text order).
// Column 10 holds the type's word from the student code mapping.
void OgrenciListesiniDoldur(db::Database& v, grid::Grid& g, bool parali, bool parasiz);

// ---- the list by gender ----

void CinsiyetListesiGridiniHazirla(grid::Grid& g);
// The students of one gender ("E" or "K"; any other text lists nobody) of
// every type, by school number, then name and surname.
void CinsiyetListesiniDoldur(db::Database& v, grid::Grid& g, const QString& cinsiyet);

}  // namespace documents
