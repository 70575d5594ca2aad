#pragma once
// The register-form selection without windows, shared by the register book
// screen and the registration envelope screen: the grid's columns, the fill
// of every student of the year file with the values the screen's documents
// print, the tick rules, and the text rules of those documents (blood
// groups, coded words, addresses).
//
//   KayitListeGridiniHazirla(g, KayitFormuTuru::KayitZarfi);
//   KayitListesiniAc(v, g, KayitFormuTuru::KayitZarfi);   // every student, by boarding number
//   IsaretIzgarasi isaret(g, KayitIsaretAyarlari());
//   ...                                                   // the user ticks
//   IsaretlilerinKayitlariniDoldur(v, g, KayitFormuTuru::KayitZarfi);  // before a layout prints them
//
// KayitGridiniHazirla and KayitListesiniDoldur make and fill every column of
// every student at once.
//
// The list drives from the student rows: a student without a boarding row
// or whose school row is missing is still listed, with empty school values.
// Schools, departments and fields are found by number (the department and
// the field within the student's school), never by name.

#include "documents/BelgeListesi.h"
#include "platform/db/Database.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

namespace grid { class Grid; }

namespace documents {

enum class KayitFormuTuru { KutukDefteri, KayitZarfi };

// Columns 1 to 8 of both grids.
constexpr int kKayitTik = 1, kKayitKonaklikNo = 2, kKayitOkulNo = 3, kKayitAdi = 4, kKayitSoyadi = 5,
              kKayitSinif = 6, kKayitOda = 7, kKayitYatak = 8;

// How many columns each grid has. The register book's column 41 holds the
// identity card's serial number, which its landscape layout prints under
// " Cüzdan Seri No".
constexpr int kKutukKolonSayisi = 41;
constexpr int kZarfKolonSayisi = 62;
int KayitKolonSayisi(KayitFormuTuru tur);

// The tick grid of both screens: a row click toggles, the tick-all button
// starts at "Tüm Öğrenciler İş&aretli", a header click sorts ascending and
// descending in turn.
IsaretAyarlari KayitIsaretAyarlari();

// Headers, widths and kinds of the screen's grid; no rows.
void KayitGridiniHazirla(grid::Grid& g, KayitFormuTuru tur);
// The same with the eight shown columns only, as the screens open; the
// working columns come with IsaretlilerinKayitlariniDoldur.
void KayitListeGridiniHazirla(grid::Grid& g, KayitFormuTuru tur);

// The texts of columns 2 to the last, one list per student, handed to
// `ekle` in ascending boarding number as they are read.
using KayitSatiri = std::function<void(const QStringList&)>;
void KutukSatirlari(db::Database& v, const KayitSatiri& ekle);
void ZarfSatirlari(db::Database& v, const KayitSatiri& ekle);

// Columns 2 to 8 only, as the screens list them, for every student.
void ListeSatirlari(db::Database& v, const KayitSatiri& ekle);

// Empties the grid and fills it from the year file given. A fill that fails
// shows the common error box once and stops; the rows read so far stay
// (false then). Cancel in the box abandons the command (core::IslemIptal).
bool KayitListesiniDoldur(db::Database& v, grid::Grid& g, KayitFormuTuru tur);
// The same over any reader of the rows.
bool KayitListesiniDoldur(grid::Grid& g, KayitFormuTuru tur, const std::function<void(const KayitSatiri&)>& oku);

// The screens' list: every student with only what the list shows (columns 2
// to 8), the working columns left empty until the student is printed.
bool KayitListesiniAc(db::Database& v, grid::Grid& g, KayitFormuTuru tur);
// Fills the working columns (9 to the last, added to the grid when it has
// only the shown ones) of every ticked row ("1") from its student's whole
// record, as KayitListesiniDoldur fills them; a row whose student is no
// longer in the file keeps them empty. A failure shows the common error box
// once (false then).
bool IsaretlilerinKayitlariniDoldur(db::Database& v, grid::Grid& g, KayitFormuTuru tur);

// The message when "Liste Al" finds no ticked row; true when one is ticked.
inline const QString kSeciliOgrenciYok = QStringLiteral("Seçili öğrenci kaydı bulunamadı. Lütfen öğrenci seçiniz.");
bool SeciliOgrenciVarmi(const grid::Grid& g);

// ---- texts of the documents ------------------------------------------------

// Blood-group code "1".."8" as the register book prints it ("A (Rh+)",
// "AB(Rh+)", "0 (Rh-)"); any other code gives "".
QString KanGrubuMetni(const QString& kod);
// The same without the blank before the bracket ("A(Rh+)"), as the envelope
// and the dormitory card print it.
QString KisaKanGrubuMetni(const QString& kod);
// The words of the stored codes; an empty or unknown code gives "".
QString CinsiyetKelimesi(const QString& kod);   // "E" ERKEK, "K" KIZ
QString MedeniHalKelimesi(const QString& kod);  // "B" BEKAR, "E" EVLİ
QString OgrenciTuruKelimesi(const QString& kod); // "0" PARASIZ YATILI, "1" PARALI YATILI, "2" BURSLU, "3" GÜNDÜZLÜ

// The dormitory card's home address: the address as stored (the form's
// lines or a whole text, core::AdresMetni), "P.K:" and the postal code when
// there is one, then the district and the province, joined with single
// blanks, empty parts left out.
QString EvAdresi(const QString& adres, const QString& postaKodu, const QString& semt, const QString& il);
// A work address with its postal code (" P.K:" and the code when there is
// one) on two lines: the first holds at most `uzunluk` characters and ends
// at a word boundary (a word longer than the line is cut), the second the
// rest.
std::pair<QString, QString> AdresSatirlari(const QString& adres, const QString& postaKodu, int uzunluk = 30);

}  // namespace documents
