#pragma once
// The program's locks, and the one order they are taken in.
//
// Four kinds of lock file guard the data; each is a set of advisory byte
// locks (platform/sys/ByteLock.h) that end with their holder however it
// ends, and whether a holder lives is told by its lock alone:
//
//  1. The restore lock, "<institution>/YEDEK/GERIYUKLEME.KILIT"
//     (YedekCalismasi, Yedekleme.h): a restore holds it alone, backups
//     share it. Taken first, when the restore starts (before its archive
//     is unpacked).
//  2. The use locks, "KULLANIM.KILIT" in the data root and in the
//     institution's data folder (core/KullanimKilidi.h), the data root's
//     first: every copy that has data files open holds both shared; a
//     restore or a roll-over holds the ones of what it replaces alone.
//  3. The placing lock, "YERLESTIRME.KILIT" in the data root
//     (platform/sys/TopluYerlestirme.h): held while files take their new
//     names, and while a placing a stopped run left is finished or undone;
//     with it, the lock on the placing's journal itself, so that the lock
//     file deleted from outside lets no other copy take the placing for a
//     stopped one (taken right after it, never waited for).
//  4. The file locks, "<data file>.lck" (platform/db): every open handle of
//     a database holds its file's, shared (exclusively for an exclusive
//     open). Taken and dropped many times while 1–3 are held.
//
// Every wait is bounded. A work waits for a lock only while it holds none
// that comes later in this list, with two exceptions that wait for no one
// for long: the recovery of a stopped placing at a data file's opening
// takes the placing lock before the use locks, but only tries it once; and
// a copy with a file lock opening another file waits for a use lock only
// while its holder is just taking or dropping it (a moment, never a work).
// So no two copies wait on each other.
//
// A restore and a roll-over take 2–4 through GeriYuklemeOturumu below (a
// restore holds 1 before it, through its YedekCalismasi).

#include "core/KullanimKilidi.h"
#include "platform/sys/TopluYerlestirme.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace maintenance {

// The session of a work that puts other files under the data's names (a
// restore, the year roll-over). It holds the use locks alone for as long
// as it lives; closes the program's own connections to the files to be
// replaced; and places the files under the placing lock.
class GeriYuklemeOturumu {
public:
    // Takes the use locks alone: the data root's with `kokDahil` (the
    // settings database is replaced), and the institution's. A restore
    // holds its own lock (1, its YedekCalismasi) already. nullptr, and in
    // `mesaj` the refusal naming every other copy that has the files open
    // (never this one), when the work may not run.
    static std::unique_ptr<GeriYuklemeOturumu> Baslat(bool kokDahil, const QString& isAdi, QString* mesaj);
    ~GeriYuklemeOturumu();
    GeriYuklemeOturumu(const GeriYuklemeOturumu&) = delete;
    GeriYuklemeOturumu& operator=(const GeriYuklemeOturumu&) = delete;

    // Closes this program's connections to `hedefler`, a journal a stopped
    // write left being rolled back into its file first (by opening it), so
    // that a copy is a whole database and no new file meets the journal of
    // the one it replaces. False, with the file's name in `sorunlu`, when
    // a transaction of this program is still open on one.
    bool DosyalariKapat(const QStringList& hedefler, QString* sorunlu);

    // The steps as one placing, under the placing lock. Where inode numbers
    // change at a reopen, every incoming file gets a generation of its own
    // first (platform/sys/FileIdentity.h), so that no copy of the program
    // takes it for the file it replaces. Before it starts, before each
    // file takes its name, after the last one and before the note's work,
    // the use locks must still be held alone (core::YalnizKullanim::kayip);
    // else nothing more is placed and what was is put back, and
    // KilitKaybi() says why. Meanwhile no copy opens the files
    // (sys::placingAtWork), whatever became of the lock files.
    sys::PlacingReport Yerlestir(const QList<sys::PlacingStep>& adimlar, const QJsonObject& not_ = {},
                                 const std::function<void(int)>& adimda = {});

    // "" while the use locks are held alone; else the message that the work
    // stopped for it (as it is now, or as the last placing found it).
    QString KilitKaybi() const;

private:
    explicit GeriYuklemeOturumu(const QString& isAdi) : isAdi_(isAdi) {}
    std::unique_ptr<core::YalnizKullanim> yalniz_;
    QString isAdi_;
    QString kayip_;
};

}  // namespace maintenance
