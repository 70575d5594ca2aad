#pragma once
// How the student form brings a student onto the screen or empties it for a
// new one, without a window: the four navigation commands that step through
// the students in boarding-number order, taking the student the picker
// returned, a new record, the lookup of a typed boarding number, and the
// plain values the attendance year grid takes.
//
// Everything works on the file of the current archive mode (KONAKLIK.MDB, or
// ARSIV.MDB in archive mode) through a handle of its own. The form asks its
// save question before it calls any of these (they drop unsaved edits) and
// copies the record to its widgets afterwards.

#include "students/OgrenciKaydi.h"

#include <QString>
#include <QVariantMap>
#include <optional>

namespace db { class Database; }

namespace students {

// The four navigation commands.
enum class GezinmeModu { Baslangic, Onceki, Sonraki, Bitis };

// A student of OgrenciGenel as the navigation finds him.
struct GezintiHedefi {
    qint64 konaklikNo = 0;
    qint64 okulNo = 0;   // Ogr_Numarasi, 0 for Null
};

// The student a navigation reaches from `konaklikNo` in file `v`: the lowest
// and the highest number for the ends; for the next and the previous one the
// nearest number above or below `konaklikNo`, whether or not a student has
// that number. With `konaklikNo` 0 (an empty box) the next one is the lowest
// and the previous one the highest. Nothing beyond the end of the list.
std::optional<GezintiHedefi> GezintiHedefiBul(db::Database& v, GezinmeModu mod, qint64 konaklikNo);

// How a command that brings a student ended.
enum class GezintiSonucu {
    Gosterildi,      // a student was shown
    ListeSonu,       // nothing beyond the end: the form is cleared, both number boxes kept
    GecersizNumara,  // the boarding-number box is not a whole number: nothing done
    Bos,             // nothing to do (an empty box, a cancelled picker)
    Hata,            // the file could not be read or the show failed: message in `hata`
};

// "Konaklik Numarasına Tamsayı Bir Değer Giriniz ...".
QString TamsayiMesaji();

// The boarding number of the box "txtKonaklik_No": digits only, "" → 0.
// False (and `no` 0) for anything else ("12a", "12.6", "-3").
bool KonaklikNoOku(const OgrenciKaydi& kayit, qint64& no);

// Clearing the form for another student: the record is emptied (both number
// boxes keep their text) and no student is current any more, so the
// commands that act on the shown student refuse until one is shown again.
void FormuTemizle(OgrenciKaydi& kayit, db::Database& v);

// OgrenciGezin: reads the boarding-number box, clears the form, finds the
// student and shows him (both number boxes get his numbers first).
GezintiSonucu OgrenciGezin(OgrenciKaydi& kayit, GezinmeModu mod, QString* hata = nullptr);

// The student the picker returned, when it closed with "Tamam" on a student
// whose school number and boarding number are above 0. A cancel, or a close
// without a choice, gives nothing, whatever an earlier pick left behind.
std::optional<GezintiHedefi> SecilenOgrenci();

// Showing the student the picker returned (SecilenOgrenci): clears the form,
// puts his numbers into both boxes and shows him. Bos when there is none.
GezintiSonucu SecilenOgrenciyiGoster(OgrenciKaydi& kayit, QString* hata = nullptr);

// "Y&eni Kayıt": both number boxes emptied and the form cleared.
void YeniKayit(OgrenciKaydi& kayit, db::Database& v);

// Enter in, or leaving, the boarding-number box: an empty box does nothing,
// a number that is not whole gets TamsayiMesaji, else the form is cleared
// and the student of that number shown (a number without a student leaves
// the cleared form ready for him). With `ayrilirken` (leaving the box) the
// student already current under that number is not shown again, so leaving
// the box untouched never drops edits.
GezintiSonucu KonaklikNoIleGoster(OgrenciKaydi& kayit, bool ayrilirken, QString* hata = nullptr);

// The plain values the attendance year grid "Frm_devamsizform" takes:
// "konaklikNo" (qlonglong), "okulNo" (the school-number box, trimmed), "adi",
// "soyadi" (trimmed). Nothing when the boarding-number box does not hold a
// whole number above 0.
std::optional<QVariantMap> DevamsizGirdileri(const OgrenciKaydi& kayit);

}  // namespace students
