#pragma once
// The data tree and the database files: the settings database Startup.mdb
// in the data root, and per institution and school year the year database
// KONAKLIK.MDB and the archive ARSIV.MDB in <root>/<code>/Data/<year>/.
// Missing folders and files are made on opening: the templates Startup.mdx
// and KONAKLIK.mdx are written by the schema code when missing, copied, and
// the copy is upgraded at once. Every opening takes the data's use locks
// (KullanimKilidi.h): it is refused (3356) while another copy's restore or
// roll-over holds them alone.
//
// Two ways to reach a database:
//  - YilVeritabaniAc / SabitVeritabaniAc hand back a handle to exactly the
//    file asked for; the caller owns it (the way new code works);
//  - VeriDosyalariniAc / VeriDosyalariniKapat keep the shared handles YilDb
//    and SabitDb with their open flags, for screens that follow that
//    convention. The flags always tell the truth, and a routine closes only
//    the handles it opened itself.

#include "platform/db/Database.h"
#include "platform/sys/TopluYerlestirme.h"

#include <QHash>
#include <QString>

namespace core {

// Modes of VeriDosyalariniAc / VeriDosyalariniKapat.
constexpr int kYilVeritabani = 1;
constexpr int kSabitVeritabani = 2;
constexpr int kIkisi = 3;

// Shared handles of the sign-in state.
db::Database& YilDb();
bool YilDbAcik();
bool YilDbArsivMi();  // the open year file is ARSIV.MDB
db::Database& SabitDb();
bool SabitDbAcik();

// Opens the database(s) of the mode into the shared handles. Mode 1 always
// (re)opens the year file the flag names: "A" the archive, anything else
// KONAKLIK.MDB. Mode 2 opens the settings database when it is closed. A
// failure shows "Veri Dosyalarınız açılırken hata oluştu!" and leaves the
// flag false.
void VeriDosyalariniAc(int mod, const QString& arsivBayragi = QString());
void VeriDosyalariniKapat(int mod);

// Runs before any database file of the data root is opened (every opening
// below calls it, and the program's start): a restore or a roll-over that a
// stopped run left half placed is completed, or every replaced file is put
// back, and the user is told which; the left-over temporary files of the
// data root go (once a process). A record that fails a check, or whose
// placing can be neither completed nor undone, is acted on only if the
// clerk agrees to set it aside (the question preselects "Hayır", names the
// record, the file and the ".ONCEKI" copies); else, and when the data root
// cannot be written, it throws SysError naming the files: nothing is
// opened on a mix.
void YarimKalanIslemleriTamamla();

// What the program's placing journal may name and the work its notes stand
// for: every placing and every recovery of one goes by these.
sys::PlacingRules YerlestirmeKurallari();

// Paths (existing files found without regard to letter case).
QString SabitDbYolu();
QString StartupSablonYolu();
QString YilSablonYolu();
QString YilDbYolu(const QString& arsivBayragi, const QString& ogretimYili);
QString YilDbYolu(const QString& arsivBayragi = QString());

// A handle to exactly the named file, made (folder, file from the template,
// upgrade) when missing. Throws db::Error / sys::SysError.
db::Database YilVeritabaniAc(const QString& arsivBayragi = QString());
db::Database YilVeritabaniAc(const QString& arsivBayragi, const QString& ogretimYili);
db::Database SabitVeritabaniAc();

// The templates, written by the schema code when missing; returns their path.
QString StartupSablonunuHazirla();
QString YilSablonunuHazirla();

// Upgrades KONAKLIK.MDB (flag "") or ARSIV.MDB (flag "A") of the current
// institution and year when it exists, after closing the shared year handle
// (the archive file before a student is copied into it). A failure is
// reported through the common error box naming the file, which stays as it
// was; false then. Cancel in that box throws IslemIptal. A file this
// program may not open (a later release's layout, no right to reach it) is
// refused instead in a plain box naming it and the cause: false, with
// `reddedildi` set; nothing is to be opened on that year's files then.
bool YilDosyasiniGuncelle(const QString& arsivBayragi, bool* reddedildi = nullptr);
// Both, KONAKLIK.MDB first (after the institution is chosen); a failure of
// the first still lets the second be done, a refusal (said once) does not.
// False when one could not be.
bool YilDosyalariniGuncelle(bool* reddedildi = nullptr);

// True when <root>/<code>/Data/<year> holds the year's KONAKLIK.MDB or ARSIV.MDB.
bool YilKlasoruVarmi(const QString& ogretimYili);

// Copies the settings row of OgretimYili into the sign-in state; a year
// without a row empties the values, so nothing of another year stays.
void SabitBilgileriOku();
// The four official header lines of the year ("" when none).
void ResmiBasliklariOku();

// Makes the photo folders of the institution and year (every missing level)
// and sets FotografKlasoru; false when a folder could not be made.
bool FotografKlasorleriniHazirla();
// The photo file of a student as it lies on disk (found without regard to
// case). With `herUzanti`, the first file named NNNNNNNN.<any extension>,
// "" when none; otherwise <folder>/NNNNNNNN.JPG (the real spelling when a
// file exists). Number 0 gives the folder with a trailing separator.
QString OgrenciFotografYolu(qint64 konaklikNo, bool herUzanti = false);
// The same in the photo folder of the year file named by the flag ("A":
// FotografArsiv, anything else: Fotograf), whatever the session's mode.
QString OgrenciFotografYolu(qint64 konaklikNo, bool herUzanti, const QString& arsivBayragi);
QString OgrenciFotografYolu2(qint64 konaklikNo);

// The photo folder of a year file (the flag as above) listed once: a run
// that looks up many students (a list, the cards, a notification of every
// student) makes one and asks it for each, instead of listing the folder
// for each student. It answers as OgrenciFotografYolu(no, true, flag) did
// when it was made; a photo added or removed since is seen by the next one.
class FotografDizini {
public:
    // Lists nothing: every look-up gives "".
    FotografDizini() = default;
    explicit FotografDizini(const QString& arsivBayragi);
    // The student's photo file: the first in name order of the files named
    // NNNNNNNN.<any extension> (any letter case), "" when none.
    QString yol(qint64 konaklikNo) const;

private:
    QString klasor_;
    QHash<QString, QString> ilkDosyalar_;  // the name before its first ".", case-folded: the file
};

// Closes every database of the program and clears the open flags; the
// copy then holds none of the data's use locks (KullanimKilidi.h) until it
// opens a file again.
void CalismaAlaniKapat();

}  // namespace core
