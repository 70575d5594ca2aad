#pragma once
// How the student form steps through its students and what it takes from
// the picker and hands to the attendance grid, without a window: the four
// navigation commands in boarding-number order, the student the picker
// returned, and the plain values the attendance year grid takes.
//
// The navigation reads the file of the current archive mode (KONAKLIK.MDB,
// or ARSIV.MDB in archive mode) through a handle of its own. The form asks
// its save question, clears itself and shows the student these name.

#include "students/OgrenciKaydi.h"

#include <QString>
#include <QVariantMap>
#include <optional>

namespace db { class Database; }

namespace students {

// "Konaklik Numarasına Tamsayı Bir Değer Giriniz ...": the boarding-number box
// holds something other than digits.
QString KonaklikTamsayiMesaji();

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

// What a navigation command does with the text of the boarding-number box.
struct GezintiKarari {
    bool gecerliNumara = true;             // false: the box is not a whole number; nothing is done
    std::optional<GezintiHedefi> hedef;   // nothing: past the end (the form stays cleared)
};
// The same on the archive mode's file; the box takes digits only ("12.6",
// "12a", "-3" are no number), an empty box reads 0. A failure of the file
// throws (db::Error, sys::SysError).
GezintiKarari GezintiKarariVer(GezinmeModu mod, const QString& konaklikKutusu);

// The student the picker returned, when it closed with "Tamam" on a student
// whose school number and boarding number are above 0. A cancel, or a close
// without a choice, gives nothing, whatever an earlier pick left behind.
std::optional<GezintiHedefi> SecilenOgrenci();

// The plain values the attendance year grid "Frm_devamsizform" takes:
// "konaklikNo" (qlonglong), "okulNo" (the school-number box, trimmed), "adi",
// "soyadi" (trimmed). Nothing when the boarding-number box does not hold a
// whole number above 0.
std::optional<QVariantMap> DevamsizGirdileri(const OgrenciKaydi& kayit);

}  // namespace students
