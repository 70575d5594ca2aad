#pragma once
// Moving a student between the year file KONAKLIK.MDB and the archive of
// departed students ARSIV.MDB of the same school year, with every row that
// hangs on him and his photo; the school, room, department and field rows
// the archive needs; the six-table delete; and the photo copy between years
// and photo folders.
//
// One move is one transaction over both files (the target attached to the
// source's connection): the reference rows (to the archive only), the six
// tables copied by column name under the new number into the upgraded
// target, the leaving date and reason, and the source rows deleted, all or
// nothing. A student taken back gets his bed (with its room) and locker only
// where the placing conditions allow them now (the room still a dormitory
// of his gender with that bed, nobody on the bed or at the locker:
// rooms/YerlesimKurali), and his study-hall seat only where no student of
// the year file holds it, checked inside that transaction; what he did not
// get back is said in the
// result's message, naming him and what he must be given anew. The photo is
// copied and verified beside its new name before the
// commit, takes that name after it, and only then the old file goes. A
// refused or failed move leaves both files and the photo as they were.
//
// None of these functions asks for the write right: the screen that calls
// them checks the right of its own menu node first.

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace students {

enum class ArsivYonu {
    Arsive,        // KONAKLIK.MDB -> ARSIV.MDB, Fotograf -> FotografArsiv
    ArsivdenGeri,  // ARSIV.MDB -> KONAKLIK.MDB, FotografArsiv -> Fotograf
};

// The direction of the session's archive mode: in archive mode a student
// comes back, otherwise he goes to the archive.
ArsivYonu OturumunArsivYonu();

enum class ArsivDurumu {
    Tasindi,           // moved (a place not given back, a photo that could not take its new name: said in `mesaj`)
    NumaraGecersiz,    // the current or the new boarding number is below 1
    KayitYok,          // the source holds no row of the student (or no boarding row, when asked)
    NumaraHedefteVar,  // the new number is taken in the target's OgrenciKonaklik
    NumaraKaynaktaVar, // a new number other than the current one is another student's in the source
    Hata,              // a file could not be opened, upgraded or written; nothing changed
};

// How one move ended. `mesaj` is Turkish, for a box or the run's list;
// empty for a move that completed without remark.
struct ArsivSonucu {
    bool tasindi = false;
    ArsivDurumu durum = ArsivDurumu::Hata;
    QString mesaj;
};

// One student to move.
struct ArsivIstegi {
    qint64 eskiNo = 0;          // current boarding number, in the source
    qint64 yeniNo = 0;          // boarding number in the target
    QString ayrilmaTarihi;      // A_Ogr_Ayrilma_Tarihi as the masked box holds it ("dd.mm.yyyy" or "__.__.____")
    QString ayrilmaNedeni;      // A_Ogr_Ayrilma_Nedeni (at most 100 characters)
    bool konaklikSatiriGerekli = false;  // refuse (KayitYok) when the boarding row is missing
};

// The two refusals of a number the target already holds, exactly as the
// program words them (they differ in spacing and in "Numarası"/"Numarasi").
QString ArsivdeNumaraVarMesaji();        // sending to the archive
QString NormalArsivdeNumaraVarMesaji();  // taking back into the year file

// A run of moves in one direction for the current institution and school
// year: opens the source, brings the target's schema up to date, attaches
// it, and keeps all this for every move of the run. Rooms, departments and
// fields (and each student's school) are copied into the archive once per
// run: with the first move that needs them, inside that move's
// transaction. The files are detached when the run ends.
class ArsivTasima {
public:
    explicit ArsivTasima(ArsivYonu yon);
    ~ArsivTasima();
    ArsivTasima(const ArsivTasima&) = delete;
    ArsivTasima& operator=(const ArsivTasima&) = delete;

    // False when the files could not be opened or the target upgraded;
    // `hata` then says which file and why, and every move answers Hata.
    bool hazir() const;
    QString hata() const;
    ArsivYonu yon() const;

    ArsivSonucu tasi(const ArsivIstegi& istek);

    // Called after each move's commit, before its photo takes its new name
    // (tests stop a move there, as a kill between the two would).
    void kesinlesinceCagir(std::function<void()> f);

private:
    struct Ic;
    std::unique_ptr<Ic> d;
};

// A move stopped between its commit and its photo's rename leaves the photo
// verified under a hidden temporary name in the target's photo folder, and
// the old one in the source's. For the current institution and year this
// finishes such moves: a temporary photo whose student is stored in the
// target file takes its name, and the source photo goes when it is the same
// photo and no student of its number is in the source file. A temporary
// photo whose move never committed is deleted once it is left over. Photos
// a move of some process is still at work on are left alone. Runs when a run
// of moves starts and when the program opens the year. The notes, one a
// line, for the log.
QStringList YarimKalanFotograflariTamamla();

// OgrenciArsivTasi: one student, in the direction of the session's archive
// mode (or the one given), under a new number, with the leaving date and
// reason written into the boarding row. Taking back, the caller passes the
// blank mask "__.__.____" and an empty reason.
ArsivSonucu OgrenciArsivTasi(qint64 eskiNo, qint64 yeniNo, const QString& ayrilmaTarihi,
                             const QString& ayrilmaNedeni);
ArsivSonucu OgrenciArsivTasi(ArsivYonu yon, const ArsivIstegi& istek);

// OKUL_Add: the school row `aktifOkulno` of KONAKLIK.MDB into ARSIV.MDB of
// the current year (added, or the archive's row of that number
// overwritten; archive-only columns keep their values). A school number 0
// (a student without a school) or a school the year file does not hold
// copies nothing. The archive file is upgraded first.
// ODA_Add: every room, department and field of KONAKLIK.MDB into ARSIV.MDB,
// matched by key; rows only the archive holds are left alone.
// Each runs in one transaction; false with a Turkish message naming the
// file when it could not be done (nothing written then).
bool OKUL_Add(qint64 aktifOkulno, QString* hata = nullptr);
bool ODA_Add(QString* hata = nullptr);

// kayitsil: deletes the rows of the boarding number from the six tables
// (OgrenciKonaklik, OgrenciGenel, OgrenciDevamsizlik, EtutOgrencileri,
// ETUTDEVAM, OgrenciZimmet) and from the home-leave departures
// (EvciIzinleri, where the file has it) of the file of the session's archive
// mode, in one transaction. -1 does nothing. The photo file is not touched. False
// with a Turkish message when the file could not be written (nothing
// deleted then).
bool kayitsil(qint64 konaklikNo, QString* hata = nullptr);

// FotografAktar: copies the photo NNNNNNNN.JPG of `eskiNo` in the photo
// folder of `eskiYil` and `eskiArsiv` ("A": FotografArsiv, else Fotograf)
// to the file of `yeniNo`, `yeniYil`, `yeniArsiv`, replacing it; with
// `fotografSil` the old file is deleted once the copy is verified (it
// exists, has the same size and loads as a picture). Makes the photo
// folders of the new and the current year. Names are found without regard
// to letter case. Nothing happens when there is no old file (true) or when
// old and new name the same file (true). False with a Turkish message
// naming the file when the copy failed; the old file then stays.
bool FotografAktar(qint64 eskiNo, qint64 yeniNo, const QString& eskiYil, const QString& yeniYil,
                   const QString& eskiArsiv, const QString& yeniArsiv, bool fotografSil, QString* hata = nullptr);

// The six tables that hang on a boarding number (OgrenciKonaklik,
// OgrenciGenel, OgrenciDevamsizlik, EtutOgrencileri, ETUTDEVAM,
// OgrenciZimmet), in the order the moves copy and delete them, then the
// home-leave departures (EvciIzinleri, which older files may lack), each with
// the column holding the number.
struct NumaraTablosu {
    QString tablo;
    QString kolon;
};
const std::vector<NumaraTablosu>& OgrenciNumaraTablolari();

// The photo file of a number in the folder of a year and mode, as it lies
// on disk (found without regard to case) or where it would be made.
QString FotografDosyasi(qint64 konaklikNo, const QString& ogretimYili, const QString& arsivBayragi);

}  // namespace students
