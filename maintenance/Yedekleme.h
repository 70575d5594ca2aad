#pragma once
// Backing up the year's databases into zip archives and putting them back.
//
// An archive holds the *.MDB files of one institution's year folder at its
// root: KONAKLIK.MDB, ARSIV.MDB and a copy of the settings database
// STARTUP.MDB made there just before packing. Its name carries the slot and
// the school year: "KON" + slot (1-9) + "yyyy-yyyy" + ".ZIP"; the restore
// takes the year from the name and refuses a name that does not follow it.
//
// The restore never writes into the data before everything is ready: only
// the expected entries are unpacked, into a working folder of the restore's
// own; every file to be replaced is kept beside itself as a copy; the new
// files are copied beside their targets under temporary names and renamed
// into place at the end, as one step that a kill or a power cut cannot cut
// in two (TopluYerlestirme.h). One restore of an institution runs at a time,
// and no backup of it meanwhile: a backup would pack half-replaced files.
// Nothing is replaced while another copy of the program has the files open.
// Backups may run side by side; each works in a folder of its own.
//
// Removable media: a folder (a mount point) set in linux.conf, group
// [yedek], key tasinabilir. The volumes go into a folder of their own on it;
// nothing else there is touched. Unset, the screens hide the media options.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "platform/sys/ByteLock.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/GeciciDosyalar.h"
#include "platform/sys/ZipArsiv.h"

namespace maintenance {

// --- names and folders ---------------------------------------------------

QString YedekArsivAdi(int slot, const QString& ogretimYili);

struct ArsivAdi {
    int slot = 0;
    QString ogretimYili;
    bool arj = false;
};
// KON[1-9]yyyy-yyyy.ZIP (or .ARJ for the old archives), letter case ignored,
// second year = first + 1; nullopt otherwise.
std::optional<ArsivAdi> ArsivAdiniCoz(const QString& dosyaAdi);

// The slot chosen for a day: Monday 1 … Sunday 7.
int GununSlotu(const QDate& gun);

// <institution data folder>/YEDEK, made (0700) when missing; "" when it
// could not be made.
QString VarsayilanYedekKlasoru();

// The removable-media mount from <data root>/linux.conf; "" when unset.
QString TasinabilirKlasor(const QString& ayarDosyasi = QString());
// The folder of our own on that mount that holds the volumes.
QString TasinabilirYedekKlasoru(const QString& baglanti);

// The signed-in user's password, checked against its stored hash.
bool KullaniciSifresiDogru(const QString& sifre);

// "Diskteki Boş Yer : 1.234.567 byte." (the true 64-bit value; -1 on failure).
QString BosYerMetni(const QString& klasor);

// --- listing ---------------------------------------------------------------

struct YedekSatiri {
    QString ad;
    QString yol;
    qint64 boyut = 0;
    QDateTime tarih;
};
// Archives and volumes of a folder ("*.arj;*.zip;*.1;*.#"), newest first.
QList<YedekSatiri> YedekleriListele(const QString& klasor);
// "###,###,###" with the Turkish thousands separator; "" for 0.
QString BoyutMetni(qint64 boyut);
QString TarihMetni(const QDateTime& t);  // "dd.MM.yyyy HH:mm:ss"

// --- backup ----------------------------------------------------------------

struct Sonuc {
    bool ok = false;
    bool iptal = false;
    QString mesaj;  // Turkish; for a failure what went wrong, naming the file
    QStringList dosyalar;
    bool suruyor = false;  // refused before anything was done: other work runs
};

// Renames a backup in its folder (the name cell of the backup grid). The new
// name is trimmed; the same name does nothing. Refused, with the message the
// user sees: a name that is not a plain file name (a folder part would move
// the archive elsewhere), a name another file of the folder already has
// (letter case ignored, as files are found here), a rename the file system
// refuses.
Sonuc YedekAdiniDegistir(const QString& klasor, const QString& eskiAd, const QString& yeniAd);

struct YedekIstegi {
    int slot = 1;
    QString hedefKlasor;      // hard-disk target (ignored for removable media)
    QString tasinabilir;      // removable mount; non-empty: volumes go there
    QString arsivParolasi;    // optional
    qint64 parcaBoyu = sys::kZipVolumeSize;
};

// The backup that a backup of the request's slot and the current school
// year would replace: the archive in the target folder or, for removable
// media, its first volume there; "" when there is none.
QString VarOlanYedek(const YedekIstegi& istek);
// The question asked before that backup is replaced (Yes replaces it).
QString YedekDegistirmeSorusu(const QString& varOlan);

// Asked before volume n of `toplam` is written; false cancels.
using ParcaSor = std::function<bool(int n, int toplam)>;

// Closes the shared database handles, appends the log line to YEDEK_AL.LOG,
// copies the settings database into the year folder and packs the year
// folder. For removable media the archive is made in the backup's own
// working folder and its volumes written, one per question, named
// archive.n (the last with ".#" appended). Refused, with nothing done, while
// a restore of the institution runs (`suruyor`). `dosyalar`: the archive or
// the volumes written.
Sonuc YedekAl(const YedekIstegi& istek, const sys::ZipProgress& ilerleme = {}, const ParcaSor& parcaSor = {});

// --- one backup or restore at work -------------------------------------------

enum class YedekIsi { Yedekleme, GeriYukleme };

// One backup or restore at work. It holds the institution's lock for as
// long as it lives: a restore alone, backups side by side (another window,
// another copy of the program, another computer on the same data root is
// refused meanwhile). And it has a working folder of its own (owner-only,
// under YEDEK) for the joined volumes and the unpacked databases of a
// restore, or the archive and its volumes of a backup to removable media;
// the folder goes with the last holder. Working folders that stopped ones
// left go when one starts while no other is at work.
class YedekCalismasi {
public:
    // nullptr and `mesaj` when the work may not start now (the message
    // names the work that runs) or the folder cannot be made.
    // `suruyor` tells the first from the second.
    static std::shared_ptr<YedekCalismasi> Baslat(YedekIsi is, QString* mesaj, bool* suruyor = nullptr);
    ~YedekCalismasi();
    YedekCalismasi(const YedekCalismasi&) = delete;
    YedekCalismasi& operator=(const YedekCalismasi&) = delete;

    const QString& klasor() const { return klasor_; }
    // Where a restore unpacks the databases (made when missing).
    QString acilanKlasor() const;
    // The same folder opened without following a link at any level below
    // YEDEK (invalid when it cannot be made or is no plain folder): what is
    // unpacked into it is written and looked at through this descriptor.
    sys::Fd acilanKlasoruAc() const;
    // The unpacked copies go (they hold the users' password hashes too).
    void acilanlariSil() const;

private:
    YedekCalismasi() = default;
    sys::Fd yedek_;               // YEDEK, opened once without following a link
    sys::ByteLock kilit_;
    QString klasor_;
    sys::FileHold klasorTutma_;   // the folder's hold, seen from every computer
};

// What `istenen` is told while `suren` runs (another window, another copy).
QString YedekIsiSuruyorMesaji(YedekIsi suren, YedekIsi istenen);

// --- restore ---------------------------------------------------------------

// The databases an archive may give back; anything else in it stays packed.
const QStringList& BeklenenDosyalar();

struct GeriYuklemePlani {
    QString arsivYolu;  // the archive to unpack (a joined one in the work folder)
    QString arsivAdi;   // its name as the backup wrote it
    ArsivAdi ad;
    QStringList dosyalar;  // expected entries found in it (zip); empty for ARJ
    std::shared_ptr<YedekCalismasi> calisma;  // the restore's lock and working folder
};

// Checks the chosen file: its name, and that it can be read, and starts the
// restore (its lock and working folder; refused while another restore or a
// backup of the institution runs). A volume (".1", ".n.#") is joined from the volumes
// beside it into the working folder first, with `parcaSor` asked before
// each. `mesaj` tells why not.
std::optional<GeriYuklemePlani> GeriYuklemeHazirla(const QString& secilenYol, QString* mesaj,
                                                   const ParcaSor& parcaSor = {});

// The question asked before anything is replaced, naming archive, year and files.
QString GeriYuklemeSorusu(const GeriYuklemePlani& plan);

// Appends the log line to YEDEK_AC.LOG, then unpacks the expected entries
// into the plan's working folder (zip by libzip, ARJ by the arj program).
// `dosyalar`: the file names now unpacked there.
Sonuc GeriYuklemeAc(const GeriYuklemePlani& plan, const QString& arsivParolasi = QString());

// Where an unpacked file goes: STARTUP.MDB to the data root, the others into
// the year folder of `ogretimYili`.
QString GeriYuklemeHedefi(const QString& dosyaAdi, const QString& ogretimYili);

// "" when the unpacked file `yol` is a database of ours: SQLite finds it
// sound and it holds every table of its template (the settings template for
// STARTUP.MDB, the year template for the others); else the refusal, naming
// the file.
QString GeriYuklenecekDosyayiDenetle(const QString& yol, const QString& dosyaAdi);

// The year files (KONAKLIK.MDB, ARSIV.MDB) that the year `ogretimYili` has
// and the databases of a backup (`dosyalar`) lack: restored alone, the
// backup's files would be used with the year's other, newer file.
QStringList YedekteEksikYilDosyalari(const QStringList& dosyalar, const QString& ogretimYili);
// The question asked before such a backup is restored, naming the files.
QString EksikYilDosyasiSorusu(const QString& arsivAdi, const QStringList& eksikler);

// Puts the chosen unpacked files (names in the working folder) into place:
// refuses the lot when one of them is no database of ours, or while another
// copy of the program has the institution's files open (or, for
// STARTUP.MDB, any file of the data root), naming its computer and user
// (nothing is changed then); holds them alone to the end (KullanimKilidi.h),
// closes every shared handle, keeps each current file as
// "<name>.<yyyyMMdd-HHmmss>.ONCEKI" beside it, copies under temporary names
// and renames them all as one step: every file is the restored one, or,
// when a rename fails, every file is as it was. The unpacked copies go
// however it ends.
Sonuc GeriYuklemeYerlestir(const YedekCalismasi& calisma, const QStringList& dosyalar,
                           const QString& ogretimYili);
// The same for a plan: its working folder and its year.
Sonuc GeriYuklemeYerlestir(const GeriYuklemePlani& plan, const QStringList& dosyalar);

}  // namespace maintenance
