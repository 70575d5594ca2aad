#pragma once
// Several files replaced as one step. Each new file is made whole beside
// its target first (and a copy of the target kept beside it); then they all
// take their targets' names. Renames happen one after the other, so a kill
// or a power cut between two of them would leave some targets new and the
// others old. A journal naming every file (and the identity of each, its
// inode) is put on the disk before the first rename and removed after the
// last: whoever finds it later completes the placing while every new file
// is still there, or else puts every replaced file back from its copy —
// never a mix.
//
// The journal and the lock that lets one placing at a time run live in one
// folder (the data root): "YERLESTIRME.KAYIT" and "YERLESTIRME.KILIT".

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace sys {

struct PlacingStep {
    QString target;    // the file that gets the new content (it may not exist yet)
    QString incoming;  // the new content, complete and on the disk, beside the target
    QString previous;  // a complete copy of the target as it is now, beside it; "" when there is no target
};

struct PlacingReport {
    bool completed = false;  // every target has its new content
    bool restored = false;   // every target has its old content again
    bool started = false;    // the journal was written (else nothing was touched)
    QStringList targets;     // the targets of the placing
    // Why the placing failed: the target whose rename failed (every target
    // was put back then), or a file that could be neither placed nor put
    // back (the journal stays for the next run), or a placing that could
    // not start. "" when completed.
    QString problem;
    bool ok() const { return completed; }
};

// Places the steps as one (see above). Waits a few seconds for a placing of
// another process to end; first finishes one a stopped run left.
PlacingReport placeAllOrNone(const QString& journalFolder, const QList<PlacingStep>& steps);

// True when `journalFolder` holds a journal: a placing at work or one that
// was stopped. One look-up, cheap enough for every opening of a file.
bool placingJournalExists(const QString& journalFolder);

// Finishes the placing a stopped run left in `journalFolder`: completes it
// when every new file is there, else puts every replaced file back.
// nullopt when there is no journal or its placing is still at work in a
// running process. A report with a problem leaves the journal in place.
std::optional<PlacingReport> recoverPlacing(const QString& journalFolder);

// Tests: called with n before the rename of step n (0-based, the journal is
// on the disk by then) and with the number of steps after the last rename.
void setPlacingHook(std::function<void(int)> hook);

}  // namespace sys
