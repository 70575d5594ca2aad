#pragma once
// The dwelling residents' notification for the gendarmerie ("JANDARMAYA
// VERİLİCEK", frmjandarma): the dwelling's address file JANDARMA.INI, the
// building list, the student grid of one building (52 columns), its
// department look-up and the page composition of six students a page.
//
// The students come from the normal year file (KONAKLIK.MDB), read from
// OgrenciKonaklik outwards so that a boarding student whose school row is
// missing still lists (with an empty school name). Only the building is
// compared, exactly and after trimming; nothing typed reaches the SQL text.

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

namespace grid { class Grid; }

namespace documents {

namespace jandarma {
// Columns of the student grid `vaSpread2` (1 tick, 2..8 shown with
// captions, 9..29 hidden, 30..52 shown with the grid's own headings).
enum Kolon : int {
    Sec = 1, KonaklikNo = 2, OkulNo = 3, Adi = 4, Soyadi = 5, Sinif = 6, OdaNo = 7, YatakNo = 8,
    OkulAdi = 9, SinifMetni = 10, NumaraMetni = 11, KayitTarihi = 12, Adi2 = 13, Soyadi2 = 14, BabaAdi = 15,
    AnneAdi = 16, DogumYeri = 17, DogumTarihi = 18, MedeniHali = 19, Cinsiyet = 21, NufusIli = 22,
    NufusIlcesi = 23, NufusMahalleKoy = 24, Cilt = 26, AileSiraNo = 27, SiraNo = 28, CuzdanSeriNo = 29,
    VerilisNedeni = 30, KayitNo = 31, VerisTarihi = 32, Veli = 34, VeliYakinlik = 35, VeliIsAdresi = 36,
    VeliEvAdresi = 37, EvciAdresi = 38, VeliEvTelefon = 39, VeliIsTelefon = 40, EvciTelefon = 41,
    NakilOkul = 42, NakilTarihi = 43, NakilSayi = 44, NakilBelge = 45, MernisNo = 46, Bolum = 47, Uyruk = 49,
    KolonSayisi = 52
};
constexpr int kSayfaBasina = 6;     // students a page
constexpr int kAdresSatiri = 8;     // lines of JANDARMA.INI
}  // namespace jandarma

// <program folder>/JANDARMA.INI.
QString JandarmaIniYolu();
// The eight address lines as stored (unchanged, missing lines empty); a
// missing file is first made from `simdiki` (the boxes' texts at opening).
QStringList JandarmaAdresiniOku(const QStringList& simdiki = {});
// Rewrites the file with the eight lines, owner-only; false (nothing
// changed) when it cannot be written.
bool JandarmaAdresiniYaz(const QStringList& satirlar);

// Every building that has rooms, trimmed, non-empty, in building order.
QStringList JandarmaBinalari(db::Database& v);

// Columns, captions, widths and hidden columns of the student grid.
void JandarmaGridiniHazirla(grid::Grid& g);
// Refills the grid with the boarding students of building `bina` (trimmed
// texts compared exactly), in boarding-number order, every row unticked.
void JandarmaOgrencileriniDoldur(db::Database& v, grid::Grid& g, const QString& bina);
// The department name of a school's department number ("" when none).
QString BolumAdiGetir(db::Database& v, qint64 okulNo, qint64 bolumNo);

// The page grid: one row per page, the boarding numbers of the ticked rows
// (column 1 "1") in the student grid's order, six a row. Returns the pages.
int SayfalariHazirla(const grid::Grid& ogrenciler, grid::Grid& sayfalar);

}  // namespace documents
