#pragma once
// Home-leave marks in the roll-call day-strings (D_Sabah, D_Oglen).
//
// Pattern of a marked range (the first date is the day of departure, every
// later day, the last one included, is a whole day away):
//
//   whole-day mode         first day  D_Sabah "e"  D_Oglen " "
//                          later      D_Sabah "E"  D_Oglen " "
//   morning-and-noon mode  first day  D_Sabah " "  D_Oglen "e"
//                          later      D_Sabah "e"  D_Oglen "e"
//
// A mark is written only into a half that is blank or already holds "e"/"E":
// another roll-call code (an absence "D", a report "R", ...) is kept, and the
// day is counted in `korunanGun` so the caller can name the student. Clearing
// removes only "e"/"E" halves and leaves every other code where it is.
//
// Days are walked from `ilk` to `son` inclusive (nothing when ilk > son) and
// each selects its slot through core::OkulYiliGunSirasi; callers refuse a
// range that reaches outside the school year first (EvciAraligiHatasi), so a
// date never wraps onto a September slot.
//
//   attendance::GunDizisi sabah(saklanan), oglen(saklananOglen);
//   EvciGunSonucu s = EvciDevamsizlikIsle(sabah, oglen, cuma, pazar, true, tamGun, yil);
//
// The stored rows are changed through attendance::DevamDeposu (EvciIsle):
// the write right of the node, one transaction, only changed rows written.

#include "attendance/GunDizisi.h"
#include "core/KayitBildirimi.h"
#include "core/KayitPlani.h"
#include "platform/sys/Prompter.h"

#include <QDate>
#include <QList>
#include <QString>

class QObject;

namespace db {
class Database;
}

namespace leave {

struct EvciGunSonucu {
    bool degisti = false;  // a character of either string changed
    int korunanGun = 0;    // marked days where another code was kept
};

// Marks (`cikti`) or clears the days ilk..son of one student's two strings.
EvciGunSonucu EvciDevamsizlikIsle(attendance::GunDizisi& sabah, attendance::GunDizisi& oglen, const QDate& ilk,
                                  const QDate& son, bool cikti, bool tamGun, const QString& ogretimYili);

// "" when ilk..son lies inside the school year (or is empty, ilk > son);
// otherwise the message that refuses the marking, naming the dates.
QString EvciAraligiHatasi(const QDate& ilk, const QDate& son, const QString& ogretimYili);

// One student's part of a run.
struct EvciIslemi {
    qint64 no = 0;
    QDate ilk, son;
    bool cikti = false;  // true: mark ilk..son; false: clear home-leave marks there
};

// Whether the marks are stored (also when nothing changed), and what the
// screen tells the clerk with its box (text "": nothing): the range refused,
// the roll-call store's refusal, or the students whose other codes were kept.
struct EvciIsleSonucu : core::KayitBildirimi {
    QList<qint64> korunanlar;      // students whose other codes were kept, in run order
    // After a stored run: what it did, how many students' marks it wrote
    // and cleared, and how many already held what the run would write (all
    // of them: nothing was written, and it says so). For the screen whose
    // run is the clerk's command itself; "" when the run was refused.
    QString ozet;
};

// Applies the run to the rows of `dosya`, guarded by the write right of
// `dugum`, in one transaction. Refused, writing nothing, when a range
// reaches outside the school year (the result's message names it). Students
// without a number above 0 are skipped. The students whose other codes were
// kept are named in the result's one message, as are the roll-call
// store's own refusals (its right, a busy file). Shows nothing itself.
EvciIsleSonucu EvciIsle(db::Database dosya, const QString& dugum, const QList<EvciIslemi>& islemler, bool tamGun,
                        const QString& ogretimYili, const core::DegisiklikSorucu& sor);

// The home-leave list's marking: every student marked for ilk..son.
EvciIsleSonucu EvciIsaretle(db::Database dosya, const QString& dugum, const QList<qint64>& numaralar,
                            const QDate& ilk, const QDate& son, bool tamGun, const QString& ogretimYili,
                            const core::DegisiklikSorucu& sor);

// What a stored run did: `isaretlenen` students' marks written,
// `kaldirilan` students' marks cleared, `ayni` students already so.
QString EvciIsleOzeti(int isaretlenen, int kaldirilan, int ayni);

// The closing message naming students whose other codes were kept.
QString KorunanlarMesaji(const QList<qint64>& korunanlar);

}  // namespace leave
