#pragma once
// Items handed out to boarding students and taken back: the lists of the
// items screen, its save and its two deletes, without widgets.
//
// Every item operation reads and writes the normal year file KONAKLIK.MDB,
// the file its student list comes from, whatever the archive mode.
//
// A hand-over is (student, handed-out date). The save checks everything it
// will write before it writes anything: the staff member must be on the
// staff list, both dates real, the quantities whole numbers, every ticked item
// named. Each student's hand-over is then written in one short transaction:
// one row per ticked item name on that date, a stored one changed in place.
// The other rows of that hand-over stay unless the caller has confirmed
// their removal (see ZimmetIsaretsizKalanlar). Item names reach SQL bound, so
// a name with an apostrophe is stored like any other.

#include "core/KayitPlani.h"
#include "platform/db/Value.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

class QObject;
namespace db { class Database; }

namespace students {

// The menu node whose write right guards the save and both deletes.
inline constexpr QStringView kZimmetDugumu = u"G5";
// The masked date box when nothing is typed.
inline constexpr QStringView kBosTarihMaskesi = u"__.__.____";

// Opens the file the items screens work on.
db::Database ZimmetDosyasiniAc();

// A row of the student grid: boarding number, first name, surname, school
// number (trimmed texts) and whether the student holds any item row.
struct ZimmetOgrencisi {
    QString konaklikNo, adi, soyadi, okulNo;
    bool zimmetVar = false;
};
}  // namespace students
// Moved as bytes when the list grows (its members are).
Q_DECLARE_TYPEINFO(students::ZimmetOgrencisi, Q_RELOCATABLE_TYPE);
namespace students {
// Students of the boarding-number range, by boarding number. An empty, zero
// or non-numeric bound sets no limit.
QVector<ZimmetOgrencisi> ZimmetOgrencileriniOku(db::Database& v, const QString& baslangic, const QString& bitis);

// The item names used so far (one per distinct stored name, in name order).
QStringList MalzemeAdlariniOku(db::Database& v);

struct GorevliSatiri {
    qint64 sicilNo = 0;
    QString adSoyad;  // trimmed first name, a blank, trimmed surname
};
QVector<GorevliSatiri> GorevlileriOku(db::Database& v);
// The staff member of the number ("first name surname"); none when unknown.
std::optional<QString> GorevliAdi(db::Database& v, qint64 sicilNo);

// A ticked row of the item grid, as typed.
struct ZimmetMalzemesi {
    QString adi;
    QString miktar;
};

// What the save takes from the screen.
struct ZimmetGirisi {
    QString teslimEdenNo;   // staff registry number box
    QString aciklama;       // note box
    QString aldigiTarih;    // masked " Aldığı Tarih"
    QString teslimTarihi;   // masked " Teslim Tarihi" (empty when untouched)
    QStringList ogrenciler; // boarding numbers of the ticked students
    QVector<ZimmetMalzemesi> malzemeler;  // ticked item rows
};

// Where the focus goes after a refusal.
enum class ZimmetAlani { Yok, TeslimEden, AldigiTarih, TeslimTarihi, Ogrenciler, Malzemeler };

struct ZimmetRed {
    QString mesaj;
    QString baslik;  // empty: the program's title
    int simge = 0;   // message box icon style
    ZimmetAlani alan = ZimmetAlani::Yok;
};

// The checks of the save after the write right, in the order the screen
// shows them; none when everything may be written. Reads the staff list.
std::optional<ZimmetRed> ZimmetGirisiniDenetle(db::Database& v, const ZimmetGirisi& g);

// A row of a hand-over being saved whose item name is not ticked this time,
// as the removal question shows it and as it was read for that question.
struct ZimmetKalanSatiri {
    QString metin;      // "boarding number: item name"
    // The row itself, as read: its number in the file and every value, which
    // the save compares before it removes the row.
    qint64 satirNo = 0;
    QHash<QString, db::Value> kayitli;
};
// Rows of the hand-overs being saved whose item name is not ticked this
// time, each read once with its values. Removing them needs the user's own
// confirmation; the save removes exactly these rows (see ZimmetKaydet).
QVector<ZimmetKalanSatiri> ZimmetIsaretsizKalanlar(db::Database& v, const ZimmetGirisi& g);

struct ZimmetKayitSonucu {
    bool tamam = false;          // every ticked student was written
    QStringList yazilanlar;      // boarding numbers written, in order
    QString hata;                // Turkish, when a student could not be written
};
// The save after a passed check (the caller has checked the right and the
// input), through the one save of loaded records for each student: a row
// of a ticked name is added; one stored already under the student, date
// and name (by another copy meanwhile, or an earlier save) gets the values
// this save changes only after `sor` ("Kayıt Değişmiş", "Hayır" or no asker
// keeps them; a blank value is filled unasked). `silinecekler`: the rows of
// ZimmetIsaretsizKalanlar the clerk agreed to remove; exactly those rows go,
// each only while it holds every value read for the question: one another
// copy changed since is asked about first ("Hayır", or no asker, keeps it),
// one it deleted stays gone, one it added (a row the question did not show,
// even of the same name) stays.
// A failing student stops the run; those before stay saved; a busy file is
// said in the one sentence of a busy save, rows that kept changing while the
// save compared them in the save's own sentence after the student's.
ZimmetKayitSonucu ZimmetKaydet(db::Database& v, const ZimmetGirisi& g, const QVector<ZimmetKalanSatiri>& silinecekler,
                               const core::DegisiklikSorucu& sor = {});


// A line of the per-student list.
struct ZimmetListeSatiri {
    QString malzemeAdi;   // as stored
    QString miktar;
    QString aldigiTarih;  // dd.MM.yyyy, empty when no date
    QString teslimTarihi;
    QString teslimEden;   // staff name, empty when the number is not on the list
    QString aciklama;     // as stored; empty when only the blank was stored
    db::Value aldigiDeger; // the stored handed-out date (Null when none)
    // The row itself, as read: the table has no key, so a line is its stored
    // row (its number in the file and every value), which a delete compares.
    qint64 satirNo = 0;
    QHash<QString, db::Value> kayitli;
};
QVector<ZimmetListeSatiri> OgrenciZimmetleriniOku(db::Database& v, qint64 konaklikNo);

struct ZimmetSilmeSonucu {
    qint64 silinen = 0;   // lines of the delete no longer stored
    int kalan = 0;        // lines another copy changed, kept on "Hayır"
    QString hata;         // Turkish, when nothing was deleted for a reason to tell
};
// Removes exactly the rows of the lines as they were read, in one short
// transaction, each only while it is as read: a line another copy changed
// since is asked about through `sor` with no transaction open ("Hayır", or
// no asker, keeps it); a row another copy added is never removed.
ZimmetSilmeSonucu OgrenciZimmetleriniSil(db::Database& v, qint64 konaklikNo, const QVector<ZimmetListeSatiri>& satirlar,
                                         const core::DegisiklikSorucu& sor = {});

// The rows of the item names, of every student and date (the names compare
// as the file compares them): what the removal of names confirms.
QVector<ZimmetListeSatiri> MalzemeSatirlariniOku(db::Database& v, const QStringList& adlar);
// Removes exactly the rows read, as OgrenciZimmetleriniSil does, whoever
// they belong to. Throws on a database failure.
ZimmetSilmeSonucu ZimmetSatirlariniSil(db::Database& v, const QVector<ZimmetListeSatiri>& satirlar,
                                       const core::DegisiklikSorucu& sor = {});

}  // namespace students
