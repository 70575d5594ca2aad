#pragma once
// The record of a placing (TopluYerlestirme.h): what it holds, its text on
// the disk and the checks a record read back must pass before any file it
// names is looked at. Nothing here touches a file: the checks of what the
// names are on the disk (lstat) and of what the files hold belong to the
// placing.
//
// A record is read as outside input: it may have been written by hand or
// come with a data root copied from elsewhere. It passes only when every
// name in it is one the caller's rules allow (relative to the record's
// folder, no "." or "..", the new file and the copy beside their target
// under the program's own names, spelled exactly as the target is), its
// targets may be placed together, and every identity is well formed.

#include <QByteArray>
#include <QJsonObject>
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

// What the caller allows a record to hold.
struct PlacingRules {
    // Whether the record may name `relativePath` ('/'-separated, relative
    // to the record's folder, already free of "." and "..") as a target.
    // Names are compared exactly: a name that differs from the caller's
    // file only in letter case names another file.
    std::function<bool(const QString& relativePath)> targetAllowed;
    // The target (as given) that may not be placed together with the
    // others, "" when they all may (empty: any set may).
    std::function<QString(const QStringList& relativeTargets)> strayTarget;
    // The work a note stands for, repeatable; "" when it was done, else
    // why not (every target is put back then). A record with a note and
    // no such work is not acted on.
    std::function<QString(const QJsonObject& note)> afterPlaced;
    // Whether a note read from a record is one the work above takes.
    std::function<bool(const QJsonObject& note)> noteAllowed;
};

// What a file of a step is: its inode, and its size and content (SHA-256,
// hex) so that a copy of the file (a data root copied with cp -r, or
// brought back from a file-level backup) is known again by what it holds.
struct RecordedFile {
    quint64 ino = 0;  // 0: no such file
    qint64 size = -1;
    QByteArray sha;   // "" in records that did not record it
    bool exists() const { return ino != 0 || !sha.isEmpty(); }
};

// A step with its names relative to the record's folder, and what its
// files were when the record was written: the new file, the target (its
// content is the copy's) and the copy.
struct RecordStep {
    PlacingStep names;
    RecordedFile incoming, old, previous;
};

struct PlacingRecord {
    QList<RecordStep> steps;
    QJsonObject note;
};

// The record's text, in the current version.
QByteArray placingRecordText(const PlacingRecord& record);

struct RecordReading {
    std::optional<PlacingRecord> record;  // set when every check passed
    QStringList targets;                   // the targets as far as they could be read
    QJsonObject note;
    // The name (as written in the record) that fails a check; "" when the
    // record itself does (unreadable, a version or identity it cannot
    // have, a note not allowed).
    QString bad;
};

// Reads and checks a record's text by `rules`. `namesFound` (may be empty)
// is the caller's own check of a step's names, run once they pass the
// rules and before the step's identities are read: the name that fails
// it, "" when none does.
RecordReading readPlacingRecord(const QByteArray& text, const PlacingRules& rules,
                                const std::function<QString(const PlacingStep&)>& namesFound = {});

// A relative path of plain components: not absolute, no "", "." or "..",
// no backslash.
bool plainRelativePath(const QString& path);

}  // namespace sys
