#pragma once
// Several files replaced as one step. Each new file is made whole beside
// its target first (and a copy of the target kept beside it); then they all
// take their targets' names. Renames happen one after the other, so a kill
// or a power cut between two of them would leave some targets new and the
// others old. A journal naming every file (and the identity of each: its
// inode, its size and the SHA-256 of its content) is put on the disk before
// the first rename and removed after the last: whoever finds it later
// completes the placing while every new file is there, or else puts every
// replaced file back from its copy — never a mix.
//
// A journal is read as outside input (YerlestirmeKaydi.h holds its format
// and the checks of its names). It is acted on only when it passes them and
// every file and folder it names is, by lstat, a plain file or folder
// (never a symlink); otherwise nothing is touched. A target is replaced
// only while it holds what the journal says it replaces (by content, for a
// journal read back), so that the kept copy always holds what was there.
//
// A placing may carry a note: work that belongs to it and is done, under
// the same lock, once every target has its new content and before the
// journal goes (the run that finishes a stopped placing does it too).
//
// The journal and the lock that lets one placing at a time run live in one
// folder (the data root): "YERLESTIRME.KAYIT" and "YERLESTIRME.KILIT".
//
// Who is at work is told by locks alone, never by whether a file is there:
// the lock file can be deleted from outside (a user on a shared folder, a
// sync tool, a clean-up) while a placing holds it, and another copy would
// then make it anew, lock it and believe no placing runs. So:
//  - whoever acts on a journal (the placing that writes it, a run that
//    finishes or undoes it) holds, besides the lock file's lock, an
//    exclusive lock on the journal file itself, taken before the journal
//    has its name and held until it is gone;
//  - a journal whose lock another holds is a placing at work, whatever the
//    lock file says: it is neither finished nor undone, set aside or
//    written over, and no file is opened meanwhile (placingAtWork);
//  - a journal whose lock nobody holds was left by a run that ended (locks
//    end with their holder, a killed one too) and is finished or undone;
//  - the placing looks, before each rename, after the last and before the
//    note's work, whether the lock file and the journal at their names are
//    still the very files it holds (device and inode against those of its
//    open handles). When one is not, another copy may have got in: the
//    placing stops, puts back what it placed and says so (lockLost), never
//    reporting success.
// A folder without file locks takes no placing at all (noLocks).

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "platform/sys/YerlestirmeDosyalari.h"
#include "platform/sys/YerlestirmeKaydi.h"

namespace sys {

struct PlacingReport {
    bool completed = false;  // every target has its new content
    bool restored = false;   // every target has its old content again
    bool started = false;    // the journal was written (else nothing was touched)
    bool refused = false;    // the journal fails a check: nothing was touched
    bool noAccess = false;   // the lock or the files could not be written (a read-only folder): nothing was touched
    bool noLocks = false;    // and that because the folder takes no file locks (noAccess is set too)
    bool lockLost = false;   // the lock file or the journal was deleted or replaced meanwhile: the placing stopped
    QStringList targets;     // the targets of the placing (as far as the journal could be read)
    QJsonObject note;        // the note of the placing
    // Why the placing failed: the target whose rename failed (every target
    // was put back then), a file that could be neither placed nor put back
    // (the journal stays for the next run), the file that fails a check, or
    // a placing that could not start; with lockLost, the lock file or the
    // journal that was no longer the placing's, when every target was put
    // back. "" when completed.
    QString problem;
    QString afterProblem;    // why the note's work failed
    bool ok() const { return completed; }
};

// Places the steps as one (see above), with `note` when it is not empty.
// Waits a few seconds for a placing of another process to end; first
// finishes one a stopped run left. `onStep` (may be empty) is called as the
// hook below is; an exception from it fails the placing at that point (it
// is put back) and is not passed on.
PlacingReport placeAllOrNone(const QString& journalFolder, const QList<PlacingStep>& steps, const PlacingRules& rules,
                             const QJsonObject& note = {}, const std::function<void(int)>& onStep = {});

// What the user is told (with what happened to the files) when a placing
// stopped because `file`, its lock file or its journal, was deleted or
// replaced from outside.
QString placingLockLostText(const QString& file);

// True when `journalFolder` holds a journal: a placing at work or one that
// was stopped. One look-up, cheap enough for every opening of a file.
bool placingJournalExists(const QString& journalFolder);

// True while another process places files from `journalFolder`: its
// journal is there and its lock, or the journal's own, is held. Data files are not opened then,
// whatever the use locks say (their files may have been deleted from
// outside): a copy of the program that wrote into a file while it takes its
// new name, or is put back, would lose what it saved. False in the process
// that places.
bool placingAtWork(const QString& journalFolder);

// Finishes the placing a stopped run left in `journalFolder`: completes it
// when every new file is there, else puts every replaced file back.
// nullopt when there is no journal or its placing is still at work in a
// running process (the lock file's lock or the journal's held). A report with a problem leaves the journal in place.
std::optional<PlacingReport> recoverPlacing(const QString& journalFolder, const PlacingRules& rules);

// Sets the journal aside under a name of its own ("YERLESTIRME.KAYIT.<stamp>.KENARDA",
// the stamp as the caller gives it) while no placing is at work, so that
// the files are used as they are. The new name ("" when it could not be done).
QString setPlacingJournalAside(const QString& journalFolder, const QString& stamp);

// The file name of the journal.
QString placingJournalName();

// Tests: called with n before the rename of step n (0-based, the journal is
// on the disk by then), with the number of steps after the last rename and
// with -1 before a note's work.
void setPlacingHook(std::function<void(int)> hook);

}  // namespace sys
