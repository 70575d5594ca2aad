#pragma once
// Bulk payment entry without windows: one kind of the payment amounts kept in
// the students' boarding rows, set for many students at once.
//
//   TopluOdemeIzgarasiKur(g);
//   TopluOdemeListesiniYukle(v, g, cesit);       // every student, by name
//   TutariAktar(g, txtTutar->text());            // into the ticked rows
//   TopluOdemeKaydet(v, g, cesit, dugum, common::SoruKutusu(this), this);
//
// The amount columns are whole numbers in the database, so only whole
// amounts are taken: an amount that is not one is refused, naming the
// student, before anything is written. The grid keeps the amount each row
// was loaded with beside the shown one: edits are told from stored values by
// it, and the save compares with it what is stored now, so that an amount
// another copy stored since the load is asked about, never silently
// replaced, also when a save was refused in between. It keeps the identity
// of each student's boarding row too: a row another copy deletes and makes
// again is another row, never written in the place of the loaded one.

#include "core/KayitPlani.h"
#include "platform/db/Database.h"

#include <QString>
#include <QStringList>
#include <optional>

class QObject;
namespace grid { class Grid; }

namespace payroll {

// A payment kind: the choice list's text and its column of OgrenciKonaklik.
struct OdemeCesidi {
    QString metin;
    QString kolon;
};
// The six kinds, in the order of the choice list.
const QList<OdemeCesidi>& OdemeCesitleri();

// The grid's columns: the tick, the student, the amount of the kind shown and
// (hidden) the amount as loaded and the identity of the boarding row it was
// read from.
enum TopluOdemeKolonu {
    kOdemeSec = 1,
    kOdemeKonaklikNo,
    kOdemeOkulNo,
    kOdemeAdi,
    kOdemeSoyadi,
    kOdemeSinif,
    kOdemeTutar,
    kOdemeYuklenen,
    kOdemeKimlik,
    kOdemeKolonSayisi = kOdemeKimlik,
};

// The largest amount the grid's amount cell takes.
inline constexpr qint64 kEnBuyukTutar = 99999999;

// Columns, headings (the amount's heading is the kind's text) and cell kinds.
void TopluOdemeIzgarasiKur(grid::Grid& g);
// Empties the grid and lists every student with both a general and a
// boarding row, by first name and surname, unticked, with the stored amount
// of the kind. A failing query leaves the grid empty and is thrown.
void TopluOdemeListesiniYukle(db::Database& v, grid::Grid& g, int cesit);

// An amount as typed: digits only (blanks around are ignored), up to
// kEnBuyukTutar; an empty text is 0. Nothing for anything else ("12,5",
// "-3", "on").
std::optional<qint64> TutarOku(const QString& metin);
// The refusal of an amount that is not a whole number in range, naming
// where it was typed.
QString TutarHatasi(const QString& nerede);

// Copies the typed amount into every ticked row. False (nothing copied) when
// the amount is not a whole amount; the number of rows changed otherwise.
std::optional<int> TutariAktar(grid::Grid& g, const QString& tutar);

// Rows whose shown amount differs from the loaded one, ticked or not.
int DegisenSatirSayisi(const grid::Grid& g);
int IsaretsizDegisenSatirSayisi(const grid::Grid& g);

struct OdemeKayitSonucu {
    bool yazildi = false;  // the save went through (maybe with nothing left to write)
    int kaydedilen = 0;    // ticked students whose amount is now stored as typed
    int kayitliKalan = 0;  // amounts another copy changed, kept as stored on "Hayır"
    QStringList silinmis;  // ticked students whose boarding row another copy deleted: passed over
    QString mesaj;         // the save plan's sentence: why nothing was written, or the students passed over
    QString hata;          // Turkish, not yet shown; "" when refused by the right check (shown already)
};
// Saves the ticked rows' changed amounts into the kind's column, all or
// nothing. Checks the write right of `dugum` first (its refusal is shown);
// every ticked amount is checked before anything is written. An amount
// another copy changed since the load is asked about through `sor` ("Hayır"
// keeps the stored one); a student whose boarding row another copy deleted
// is passed over and named, never added back. After a save the saved rows
// show, and count as loaded, what is stored; a save that fails leaves the
// grid as it was, every edit still an edit.
OdemeKayitSonucu TopluOdemeKaydet(db::Database& v, grid::Grid& g, int cesit, const QString& dugum,
                                  const core::DegisiklikSorucu& sor, QObject* sahip = nullptr);
// What the screen says after a save: "<n> öğrencinin <kind> tutarı kaydedildi.",
// then the amounts kept as stored, then the save plan's sentence naming the
// students passed over.
QString KayitBildirimi(const OdemeKayitSonucu& s, int cesit);

}  // namespace payroll
