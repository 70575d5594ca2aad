#pragma once
// Storing one boarding student and reading him back: the boarding row
// (OgrenciKonaklik), the general row (OgrenciGenel) with the photo file, the
// first attendance row (OgrenciDevamsizlik), and the items handed out.
//
// Everything works on the file of the current archive mode of the session
// (KONAKLIK.MDB, or ARSIV.MDB in archive mode) through a handle of its own.
// A save is one transaction: all three rows or none. The photo is written
// after the rows are committed.

#include "core/KayitBildirimi.h"
#include "core/KayitPlani.h"
#include "platform/db/Database.h"
#include "students/OgrenciKaydi.h"

#include <QString>
#include <QStringList>
#include <QVector>

class QAbstractItemModel;

namespace students {

// How a save ended: what to tell (refused, or saved with a remark such as a
// photo that could not be written; the screen shows it with common::Bildir),
// and the box an entry check refused, for the caret. A number already
// stored (here, in the other file of the year, or by another copy
// meanwhile) is told as KayitTuru::Eklenmis: the caret goes to the boarding
// number box.
struct OgrenciKayitSonucu {
    core::KayitBildirimi bildirim;
    QString kutu;              // the control an entry check refused; "" otherwise
    bool yeniOgrenci = false;  // the boarding row was added
};

// OgrenciKaydet: stores the three rows of the student whose boarding number
// is in "txtKonaklik_No". The guards (number in either file of the year, a
// number reading 0, a taken bed or locker, a room of the other gender, a
// value that does not parse) refuse with a message and write nothing.
// The record is left as it was, except the home-leave default days and, on
// success, the shown copy (which becomes what was stored), the picked
// number of the session (the student on the form is now this number), the
// stored rows (read again inside the save) and the new-photo mark once the
// photo is written. A field the save would write whose stored value another
// copy changed since the show is asked about first ("Hayır" keeps the stored
// value and writes the rest); the form shows the student again afterwards.
// The comparison and the question hold no lock: the rows are written in one
// short transaction afterwards, only while they are as compared. A shown
// student another copy deleted or moved to the archive meanwhile is never
// written back, and a new student whose number another copy stored
// meanwhile is never written over: the save is refused with a message that
// says so, and nothing is written; nor is one deleted and registered again
// under the number (another student: the form keeps each row's identity
// from the show, and from each save). `sor` asks the question (the screen's box).
// A photo that could not be written after the rows were stored leaves the
// mark set and says so in the notice.
OgrenciKayitSonucu OgrenciKaydet(OgrenciKaydi& kayit, const core::DegisiklikSorucu& sor = {});

// Adds the student's attendance row with two blank day-strings (372 blanks
// each) when he has none; an existing row is left as it is.
void DevamsizlikSatiriEkle(db::Database& v, qint64 konaklikNo);

// The three shows, always called together and in this order by the form.
// OgrenciGenelGoster answers false when the number has no general row (it
// then sets SecilenKonaklikNo and the department and field numbers to 0).
// A show that failed sets `gosterimHatali` and answers its message in `hata`.
bool OgrenciGenelGoster(OgrenciKaydi& kayit, qint64 konaklikNo, QString* hata = nullptr);
bool OgrenciKonaklikGoster(OgrenciKaydi& kayit, qint64 konaklikNo, QString* hata = nullptr);

// One row of the items grid: the six columns "Malzeme Adı", "Malzeme
// Miktarı", "Aldığı Tarih", "Teslim Tarihi", "Teslim Eden Görevli",
// "Açıklama". No item gives one empty row.
using ZimmetSatiri = QStringList;
QVector<ZimmetSatiri> ZimmetListesiGoster(qint64 konaklikNo);
QStringList ZimmetBasliklari();

// All three shows in order, keeping a copy of the controls for the save.
// False when a show failed (`gosterimHatali` is then set).
bool OgrenciGoster(OgrenciKaydi& kayit, qint64 konaklikNo, QString* hata = nullptr);

// The refusal of a new student whose boarding number already names a
// general row of the file the save works on.
QString NumaraKullaniliyorMesaji();

// Said after the sentence of a shown student deleted meanwhile, when the
// number holds another student registered under it since: the save wrote
// nothing onto him.
QString BaskaOgrenciKayitliMesaji();

// The list search: the first item equal to `metin` (exact, case counts);
// `konum` gets its index, or the item count when none is equal.
bool comboara(const QStringList& ogeler, const QString& metin, int& konum);

}  // namespace students
