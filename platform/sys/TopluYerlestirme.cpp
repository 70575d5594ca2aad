#include "platform/sys/TopluYerlestirme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/sys/ByteLock.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/OwnerOnly.h"

namespace sys {

namespace {

const QString kJournal = QStringLiteral("YERLESTIRME.KAYIT");
const QString kLock = QStringLiteral("YERLESTIRME.KILIT");
constexpr int kLockWaitMs = 10000;

std::function<void(int)>& hook()
{
    static std::function<void(int)> h;
    return h;
}

// Placings (or recoveries) this process runs now under the lock: its own
// openings of the files it places (the note's work) are not kept out. A
// process forked meanwhile places nothing: the count is its maker's.
struct PlacingsHere {
    int count = 0;
    pid_t process = 0;
};

PlacingsHere& placingsHere()
{
    static PlacingsHere p;
    return p;
}

bool placingInThisProcess() { return placingsHere().count > 0 && placingsHere().process == ::getpid(); }

struct PlacingHere {
    PlacingHere()
    {
        placingsHere().process = ::getpid();
        ++placingsHere().count;
    }
    ~PlacingHere() { --placingsHere().count; }
    PlacingHere(const PlacingHere&) = delete;
    PlacingHere& operator=(const PlacingHere&) = delete;
};

// How the lock of the folder was (not) taken.
enum class Lock { Held, Busy, NoAccess, NoLocks };

// An exclusive lock on the lock file of the folder, held while `lock` lives.
// Neither a lock file that cannot be opened for writing (a read-only data
// root) nor a folder that takes no file locks at all is a placing at work:
// both are told apart.
Lock takeLock(ByteLock& lock, const QString& folder, int waitMs)
{
    if (!lock.open(folder + u'/' + kLock)) return Lock::NoAccess;
    if (lock.lock(ByteLock::Kind::Exclusive, 0, 1, waitMs)) return Lock::Held;
    return lock.unsupported() ? Lock::NoLocks : Lock::Busy;
}

// How the journal's own lock was (not) taken. Whoever acts on a journal
// (the placing that writes it, a run that finishes or undoes it) holds an
// exclusive lock on the journal file itself for as long as it does, besides
// the folder's lock: a lock file deleted from outside and made anew by
// another copy keeps nobody out, the journal's lock still does, and it ends
// with its holder as the folder's does.
enum class JournalLock { Held, Busy, NoAccess, NotAFile, None };

JournalLock takeJournalLock(ByteLock& lock, const QString& folder)
{
    const QString path = folder + u'/' + kJournal;
    struct stat st {};
    if (!lstatOf(path, st)) return JournalLock::None;
    // A journal that is no plain file is refused when it is read: nothing
    // is done with it.
    if (!S_ISREG(st.st_mode)) return JournalLock::NotAFile;
    if (!lock.open(path, false)) return errno == ENOENT ? JournalLock::None : JournalLock::NoAccess;
    if (!lock.lock(ByteLock::Kind::Exclusive, 0, 1, 0)) return lock.unsupported() ? JournalLock::NoAccess : JournalLock::Busy;
    // Another journal took the name between the look and the lock: its
    // holder may be at work.
    return lock.isFileAt(path) ? JournalLock::Held : JournalLock::Busy;
}

// Whether another holds the lock of the journal there now (looked at
// without taking it, so that a read-only folder can tell too).
bool journalHeldByOther(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder + u'/' + kJournal).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    ByteLock journal;
    journal.adopt(fd);
    return journal.blockedByOther(ByteLock::Kind::Exclusive);
}

struct Entry {
    PlacingStep step;
    RecordedFile incoming, old, previous;
    // Entries of this run: the inodes are the ones just seen. Entries read
    // from a journal are matched by content wherever it was recorded.
    bool live = false;
};

enum class State { Placed, Pending, Untouched, PutBack, Unknown };

State stateOf(const Entry& e)
{
    // The target as the placing found it: the file it replaces, or nothing
    // when there was none.
    const bool asFound = e.old.exists() ? isRecordedFile(e.step.target, e.old, e.live) : missingFile(e.step.target);
    if (isRecordedFile(e.step.incoming, e.incoming, e.live)) {
        // Still waiting, while the target holds what the placing replaces:
        // anything else there would be lost with no copy kept of it.
        return asFound ? State::Pending : State::Unknown;
    }
    if (isRecordedFile(e.step.target, e.incoming, e.live)) return State::Placed;
    if (asFound) return State::Untouched;
    if (isRecordedFile(e.step.target, e.previous, e.live)) return State::PutBack;
    return State::Unknown;
}

// Paths are kept relative to the journal's folder, so that a data root
// moved before the next start still finds its files.
QString relative(const QString& folder, const QString& path)
{
    return path.isEmpty() ? QString() : QDir(folder).relativeFilePath(path);
}

QString absolute(const QString& folder, const QString& rel)
{
    return rel.isEmpty() ? QString() : QDir::cleanPath(folder + u'/' + rel);
}

struct Reading {
    std::optional<QList<Entry>> entries;
    QStringList targets;
    QJsonObject note;
    QString bad;  // the file that fails a check (the journal itself when it cannot be read)
};

Reading readJournal(const QString& folder, const PlacingRules& rules)
{
    Reading out;
    const QString path = folder + u'/' + kJournal;
    out.bad = path;
    struct stat st {};
    if (!lstatOf(path, st) || !S_ISREG(st.st_mode)) return out;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return out;
    QFile f;
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return out;
    }
    // Nothing it names is reached through a symlink.
    const auto onDisk = [&](const PlacingStep& s) {
        for (const QString& rel : {s.target, s.incoming, s.previous})
            if (!rel.isEmpty() && !plainOnDisk(folder, rel)) return rel;
        return QString();
    };
    const RecordReading read = readPlacingRecord(f.read(1 << 20), rules, onDisk);
    out.note = read.note;
    for (const QString& t : read.targets) out.targets << absolute(folder, t);
    if (!read.record) {
        if (!read.bad.isEmpty()) out.bad = plainRelativePath(read.bad) ? absolute(folder, read.bad) : read.bad;
        return out;
    }
    QList<Entry> entries;
    for (const RecordStep& s : read.record->steps) {
        Entry e;
        e.step = {folder + u'/' + s.names.target, folder + u'/' + s.names.incoming,
                  s.names.previous.isEmpty() ? QString() : folder + u'/' + s.names.previous};
        e.incoming = s.incoming;
        e.old = s.old;
        e.previous = s.previous;
        entries << e;
    }
    out.entries = entries;
    out.bad.clear();
    return out;
}

// Writes the journal whole under a temporary name, on the disk, then gives
// it its name: it is there complete or not at all. `journalLock` holds the
// new journal's lock from before it has its name. A journal of another
// placing at work is never written over.
bool writeJournal(const QString& folder, const QList<Entry>& entries, const QJsonObject& note, ByteLock& journalLock)
{
    PlacingRecord record;
    record.note = note;
    for (const Entry& e : entries)
        record.steps << RecordStep{{relative(folder, e.step.target), relative(folder, e.step.incoming),
                                    relative(folder, e.step.previous)},
                                   e.incoming,
                                   e.old,
                                   e.previous};
    const QByteArray bytes = placingRecordText(record);
    const QString path = folder + u'/' + kJournal;
    const QString temp = createOwnerOnlyTempFile(path);
    if (temp.isEmpty()) return false;
    QFile f(temp);
    const bool written = journalLock.open(temp, false) && journalLock.lock(ByteLock::Kind::Exclusive, 0, 1, 0)
        && f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush() && syncFile(f.handle());
    f.close();
    bool named = written && renameNoReplace(temp, path);
    if (written && !named) {
        // One left by a run that is over (its removal could not be made
        // sure) is replaced, as is any where the file system cannot rename
        // without replacing; one that another holds stays.
        ByteLock left;
        const JournalLock l = takeJournalLock(left, folder);
        named = (l == JournalLock::None || l == JournalLock::Held) && renameOver(temp, path);
    }
    if (!named) {
        removePlainFile(temp);
        journalLock.close();
        return false;
    }
    return syncFolder(folder);
}

// Puts the names in the targets' folders on the disk: "" when done, else
// the first target in a folder that could not be flushed.
QString syncFoldersOf(const QList<Entry>& entries)
{
    QSet<QString> done;
    QString failed;
    for (const Entry& e : entries) {
        const QString folder = QFileInfo(e.step.target).path();
        if (done.contains(folder)) continue;
        done.insert(folder);
        if (!syncFolder(folder) && failed.isEmpty()) failed = e.step.target;
    }
    return failed;
}

// Every target back to what it held before the placing. The copies of
// targets that never changed go too: nothing of the placing stays.
PlacingReport putBack(const QList<Entry>& entries, PlacingReport r)
{
    // Nothing is touched unless every target can go back: a placing that
    // can go neither way keeps all its files for whoever looks at it, and
    // the last name of a replaced file is never given up.
    for (const Entry& e : entries) {
        const State s = stateOf(e);
        if (s == State::Unknown || (s == State::Placed && e.old.exists() && !isRecordedFile(e.step.previous, e.previous, e.live))) {
            r.problem = e.step.target;
            return r;
        }
    }
    for (const Entry& e : entries) {
        switch (stateOf(e)) {
        case State::Placed:
            if (!e.old.exists()) {
                if (!removePlainFile(e.step.target) && !missingFile(e.step.target)) r.problem = e.step.target;
            } else if (!isRecordedFile(e.step.previous, e.previous, e.live) || !renameOver(e.step.previous, e.step.target)) {
                r.problem = e.step.target;
            }
            break;
        case State::Pending:
            removePlainFile(e.step.incoming);
            if (isRecordedFile(e.step.previous, e.previous, e.live)) removePlainFile(e.step.previous);
            break;
        case State::Untouched:
            if (isRecordedFile(e.step.previous, e.previous, e.live)) removePlainFile(e.step.previous);
            break;
        case State::PutBack:
            break;
        case State::Unknown:
            r.problem = e.step.target;
            break;
        }
    }
    r.restored = r.problem.isEmpty();
    return r;
}

// Completes the placing when every step is placed or still waits with its
// new file, and does the note's work; else (or when a rename or the work
// fails) puts every target back.
PlacingReport finish(const QList<Entry>& entries, bool complete, const QJsonObject& note, const PlacingRules& rules,
                     const std::function<bool(int)>& step = {})
{
    PlacingReport r;
    r.note = note;
    for (const Entry& e : entries) r.targets << e.step.target;
    for (const Entry& e : entries) {
        const State s = stateOf(e);
        if (s != State::Placed && s != State::Pending) complete = false;
    }
    if (complete) {
        for (const Entry& e : entries) {
            if (stateOf(e) == State::Pending && !renameOver(e.step.incoming, e.step.target)) {
                r.problem = e.step.target;
                complete = false;
                break;
            }
        }
    }
    if (complete) {
        // A placing is done once its renames are on the disk, and they are
        // before the work that counts on them: a folder that cannot be
        // flushed fails the placing, which is put back.
        r.problem = syncFoldersOf(entries);
        if (!r.problem.isEmpty()) complete = false;
    }
    if (complete && !note.isEmpty()) {
        r.afterProblem = step && !step(-1) ? QStringLiteral("?")
            : rules.afterPlaced                ? rules.afterPlaced(note)
                                               : QStringLiteral("?");
        if (!r.afterProblem.isEmpty()) complete = false;
    }
    if (complete) {
        r.completed = true;
        return r;
    }
    const QString failed = r.problem;
    r.problem.clear();   // putBack says whether the putting back failed
    r = putBack(entries, r);
    if (r.restored && !failed.isEmpty()) r.problem = failed;
    return r;
}

bool removeJournal(const QString& folder, const QList<Entry>& entries, const ByteLock& journalLock)
{
    // The renames reach the disk before the journal that describes them
    // goes: while that cannot be made sure, the journal stays, and the next
    // run looks at the files again. A journal that is not the one this run
    // holds (its own was deleted and another placing wrote one) is left.
    if (!syncFoldersOf(entries).isEmpty()) return false;
    if (journalLock.isOpen() && !journalLock.isFileAt(folder + u'/' + kJournal)) return false;
    const bool removed = QFile::remove(folder + u'/' + kJournal);
    syncFolder(folder);
    return removed;
}

// Whether the files of the placing can be changed at all: a read-only
// folder lets nothing be renamed, and a journal that cannot go would be
// acted on again at every start.
QString unwritable(const QString& folder, const QList<Entry>& entries)
{
    QSet<QString> folders{folder};
    for (const Entry& e : entries) folders.insert(QFileInfo(e.step.target).path());
    for (const QString& f : folders)
        if (::access(QFile::encodeName(f).constData(), W_OK) != 0 && errno == EROFS) return f;
    return {};
}

// The journal's placing finished by a process that holds the lock (and the
// journal's lock, unless the journal is no plain file).
std::optional<PlacingReport> recoverLocked(const QString& folder, const PlacingRules& rules, const ByteLock& journalLock)
{
    if (!placingJournalExists(folder)) return std::nullopt;
    const Reading read = readJournal(folder, rules);
    if (!read.entries) {
        PlacingReport r;
        r.refused = true;
        r.problem = read.bad;
        r.targets = read.targets;
        r.note = read.note;
        return r;
    }
    if (const QString ro = unwritable(folder, *read.entries); !ro.isEmpty()) {
        PlacingReport r;
        r.noAccess = true;
        r.problem = ro;
        r.targets = read.targets;
        r.note = read.note;
        return r;
    }
    PlacingReport r = finish(*read.entries, true, read.note, rules);
    if (r.completed || r.restored) {
        removeJournal(folder, *read.entries, journalLock);
        if (r.restored) r.problem.clear();
    }
    return r;
}

}  // namespace

QString placingJournalName() { return kJournal; }

void setPlacingHook(std::function<void(int)> h) { hook() = std::move(h); }

bool placingJournalExists(const QString& journalFolder)
{
    struct stat st {};
    return lstatOf(journalFolder + u'/' + kJournal, st);
}

bool placingAtWork(const QString& journalFolder)
{
    if (placingInThisProcess() || !placingJournalExists(journalFolder)) return false;
    ByteLock lock;
    switch (takeLock(lock, journalFolder, 0)) {
    case Lock::Busy:
        return true;
    case Lock::NoLocks:
        return false;  // the journal is not acted on there (recoverPlacing says why)
    case Lock::Held:
    case Lock::NoAccess:
        break;
    }
    // The lock file may be one made anew after the placing's was deleted.
    return journalHeldByOther(journalFolder);
}

// A journal that cannot be acted on (no access, no file locks): reported
// naming `file`, with what it names, and left as it is.
static PlacingReport leftClosed(const QString& journalFolder, const QString& file, const PlacingRules& rules)
{
    PlacingReport r;
    r.noAccess = true;
    r.problem = journalFolder + u'/' + file;
    const Reading read = readJournal(journalFolder, rules);
    r.targets = read.targets;
    r.note = read.note;
    return r;
}

std::optional<PlacingReport> recoverPlacing(const QString& journalFolder, const PlacingRules& rules)
{
    if (!placingJournalExists(journalFolder)) return std::nullopt;
    ByteLock lock;
    const Lock taken = takeLock(lock, journalFolder, 0);
    switch (taken) {
    case Lock::Busy:
        return std::nullopt;  // a placing at work
    case Lock::NoAccess:
    case Lock::NoLocks: {
        // Neither finished nor undone: what it names stays closed. Without
        // file locks a placing at work could not be told from a stopped one.
        PlacingReport r = leftClosed(journalFolder, kLock, rules);
        r.noLocks = taken == Lock::NoLocks;
        return r;
    }
    case Lock::Held:
        break;
    }
    ByteLock journal;
    switch (takeJournalLock(journal, journalFolder)) {
    case JournalLock::None:
    case JournalLock::Busy:
        return std::nullopt;  // gone meanwhile, or a placing at work whose lock file was deleted
    case JournalLock::NoAccess:
        return leftClosed(journalFolder, kJournal, rules);
    case JournalLock::Held:
    case JournalLock::NotAFile:
        break;
    }
    const PlacingHere here;
    return recoverLocked(journalFolder, rules, journal);
}

QString setPlacingJournalAside(const QString& journalFolder, const QString& stamp)
{
    ByteLock lock;
    if (takeLock(lock, journalFolder, kLockWaitMs) != Lock::Held) return {};
    ByteLock journal;
    if (takeJournalLock(journal, journalFolder) == JournalLock::Busy) return {};
    const QString path = journalFolder + u'/' + kJournal;
    struct stat st {};
    if (!lstatOf(path, st)) return {};
    QString aside = path + u'.' + stamp + QStringLiteral(".KENARDA");
    for (int n = 2; !missingFile(aside); ++n) aside = path + u'.' + stamp + u'-' + QString::number(n) + QStringLiteral(".KENARDA");
    if (!renameNoReplace(path, aside)) return {};
    syncFolder(journalFolder);
    return aside;
}

PlacingReport placeAllOrNone(const QString& journalFolder, const QList<PlacingStep>& steps, const PlacingRules& rules,
                             const QJsonObject& note, const std::function<void(int)>& onStep)
{
    const QString lockPath = journalFolder + u'/' + kLock;
    const QString journalPath = journalFolder + u'/' + kJournal;
    ByteLock lock, journal;
    // The lock file or the journal that was no longer the one this placing
    // holds when it looked ("" while both were).
    QString lost;
    // A step's callbacks, then the look at the locks; false when either
    // failed the placing there.
    const auto step = [&](int n) {
        try {
            if (hook()) hook()(n);
            if (onStep) onStep(n);
        } catch (...) {
            return false;
        }
        if (!lock.isFileAt(lockPath)) lost = lockPath;
        else if (!journal.isFileAt(journalPath)) lost = journalPath;
        return lost.isEmpty();
    };
    PlacingReport r;
    r.note = note;
    for (const PlacingStep& s : steps) r.targets << s.target;
    const Lock taken = takeLock(lock, journalFolder, kLockWaitMs);
    if (taken != Lock::Held) {
        r.noAccess = taken == Lock::NoAccess || taken == Lock::NoLocks;
        r.noLocks = taken == Lock::NoLocks;
        r.problem = lockPath;
        return r;
    }
    const PlacingHere here;
    {
        // A journal there is either a placing at work (its lock held,
        // whatever became of the lock file) or one a stopped run left,
        // finished first.
        ByteLock left;
        const JournalLock j = takeJournalLock(left, journalFolder);
        if (j == JournalLock::Busy || j == JournalLock::NoAccess) {
            r.noAccess = j == JournalLock::NoAccess;
            r.problem = j == JournalLock::Busy ? lockPath : journalPath;
            return r;
        }
        if (j != JournalLock::None) {
            if (const auto eski = recoverLocked(journalFolder, rules, left); eski && !eski->problem.isEmpty()) {
                r.problem = eski->problem;
                r.refused = eski->refused;
                r.noAccess = eski->noAccess;
                r.noLocks = eski->noLocks;
                return r;
            }
        }
    }

    QList<Entry> entries;
    for (const PlacingStep& s : steps) {
        Entry e;
        e.step = s;
        e.live = true;
        // The new files and the copies reach the disk before the journal
        // that names them, the journal before the first rename.
        e.incoming = syncPath(s.incoming) ? fileNow(s.incoming, true) : RecordedFile{};
        e.old = fileNow(s.target, false);
        if (!s.previous.isEmpty()) e.previous = syncPath(s.previous) ? fileNow(s.previous, true) : RecordedFile{};
        // The copy holds what the target holds (a copy of a target not yet
        // replaced is known by that).
        if (e.old.exists()) e.old.sha = e.previous.sha;
        if (e.incoming.sha.isEmpty() || (e.old.exists() && e.previous.sha.isEmpty())) {
            r.problem = e.incoming.sha.isEmpty() ? s.incoming : s.target;
            return r;
        }
        entries << e;
    }
    if (!syncFoldersOf(entries).isEmpty() || !writeJournal(journalFolder, entries, note, journal)) {
        r.problem = journalPath;
        return r;
    }
    int failed = -1;
    for (int i = 0; i < entries.size(); ++i) {
        // A target that no longer holds what its copy keeps is not replaced.
        if (!step(i) || stateOf(entries.at(i)) != State::Pending
            || !renameOver(entries.at(i).step.incoming, entries.at(i).step.target)) {
            failed = i;
            break;
        }
    }
    if (failed < 0 && !step(int(entries.size()))) failed = int(entries.size()) - 1;
    PlacingReport f = finish(entries, failed < 0, note, rules, step);
    f.started = true;
    if (!lost.isEmpty()) {
        // Another copy may have got in meanwhile: the placing stopped there
        // and what it placed went back.
        f.lockLost = true;
        f.afterProblem.clear();
        if (f.restored) f.problem = lost;
    }
    if (failed >= 0 && f.problem.isEmpty()) f.problem = entries.at(failed).step.target;
    // A file that could be neither placed nor put back keeps the journal:
    // the next run tries again and says so.
    if (f.completed || f.restored) removeJournal(journalFolder, entries, journal);
    return f;
}

QString placingLockLostText(const QString& file)
{
    return QStringLiteral("'%1' dosyası iş sürerken dışarıdan silindi ya da değiştirildi; başka bir program bu arada "
                          "dosyalara erişmiş olabilirdi.")
        .arg(QDir::toNativeSeparators(file));
}

}  // namespace sys
