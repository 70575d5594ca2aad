#include "platform/sys/TopluYerlestirme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QThread>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/sys/OwnerOnly.h"

namespace sys {

namespace {

const QString kJournal = QStringLiteral("YERLESTIRME.KAYIT");
const QString kLock = QStringLiteral("YERLESTIRME.KILIT");
constexpr int kJournalVersion = 1;

std::function<void(int)>& hook()
{
    static std::function<void(int)> h;
    return h;
}

// An exclusive lock on the lock file of the folder, held while it lives. A
// process that dies drops it.
class FolderLock {
public:
    FolderLock() = default;
    ~FolderLock()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Tries for up to `waitMs` milliseconds.
    bool take(const QString& folder, int waitMs)
    {
        const QString path = folder + u'/' + kLock;
        createOwnerOnlyFile(path);
        fd_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
        if (fd_ < 0) return false;
        for (int waited = 0;; waited += 50) {
            struct flock fl {};
            fl.l_type = F_WRLCK;
            fl.l_whence = SEEK_SET;
            if (::fcntl(fd_, F_OFD_SETLK, &fl) == 0) return true;
            if (waited >= waitMs) break;
            QThread::msleep(50);
        }
        ::close(fd_);
        fd_ = -1;
        return false;
    }

private:
    int fd_ = -1;
};

struct Identity {
    quint64 dev = 0;
    quint64 ino = 0;  // 0: no such file
    // The inode alone: the number of a device may differ after a restart,
    // and every file of one placing lies on one file system.
    bool operator==(const Identity& o) const { return ino != 0 && ino == o.ino; }
};

Identity identity(const QString& path)
{
    struct stat st {};
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &st) != 0) return {};
    return {quint64(st.st_dev), quint64(st.st_ino)};
}

struct Entry {
    PlacingStep step;
    Identity incoming, old, previous;
};

enum class State { Placed, Pending, Untouched, PutBack, Unknown };

State stateOf(const Entry& e)
{
    const Identity target = identity(e.step.target);
    if (target == e.incoming) return State::Placed;
    if (identity(e.step.incoming) == e.incoming) return State::Pending;
    if (e.old.ino == 0 ? target.ino == 0 : target == e.old) return State::Untouched;
    if (target == e.previous) return State::PutBack;
    return State::Unknown;
}

bool renameOver(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

QJsonObject idJson(const Identity& id)
{
    return {{QStringLiteral("dev"), QString::number(id.dev)}, {QStringLiteral("ino"), QString::number(id.ino)}};
}

Identity idFrom(const QJsonValue& v)
{
    const QJsonObject o = v.toObject();
    return {o.value(QStringLiteral("dev")).toString().toULongLong(), o.value(QStringLiteral("ino")).toString().toULongLong()};
}

// Paths are kept relative to the journal's folder, so that a data root
// moved before the next start still finds its files.
QString relative(const QString& folder, const QString& path)
{
    return path.isEmpty() ? QString() : QDir(folder).relativeFilePath(path);
}
QString absolute(const QString& folder, const QString& path)
{
    return path.isEmpty() ? QString() : QDir::cleanPath(QDir(folder).absoluteFilePath(path));
}

// Writes the journal whole under a temporary name, on the disk, then gives
// it its name: it is there complete or not at all.
bool writeJournal(const QString& folder, const QList<Entry>& entries)
{
    QJsonArray steps;
    for (const Entry& e : entries)
        steps.append(QJsonObject{{QStringLiteral("target"), relative(folder, e.step.target)},
                                 {QStringLiteral("incoming"), relative(folder, e.step.incoming)},
                                 {QStringLiteral("previous"), relative(folder, e.step.previous)},
                                 {QStringLiteral("incomingId"), idJson(e.incoming)},
                                 {QStringLiteral("oldId"), idJson(e.old)},
                                 {QStringLiteral("previousId"), idJson(e.previous)}});
    const QByteArray bytes =
        QJsonDocument(QJsonObject{{QStringLiteral("version"), kJournalVersion}, {QStringLiteral("steps"), steps}}).toJson();
    const QString path = folder + u'/' + kJournal;
    const QString temp = createOwnerOnlyTempFile(path);
    if (temp.isEmpty()) return false;
    QFile f(temp);
    const bool written = f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush()
        && ::fsync(f.handle()) == 0;
    f.close();
    if (!written || !renameOver(temp, path)) {
        QFile::remove(temp);
        return false;
    }
    return syncFileSystem(folder);
}

std::optional<QList<Entry>> readJournal(const QString& folder)
{
    QFile f(folder + u'/' + kJournal);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QJsonObject root = QJsonDocument::fromJson(f.readAll()).object();
    if (root.value(QStringLiteral("version")).toInt() != kJournalVersion) return std::nullopt;
    QList<Entry> entries;
    for (const QJsonValue& v : root.value(QStringLiteral("steps")).toArray()) {
        const QJsonObject o = v.toObject();
        Entry e;
        e.step.target = absolute(folder, o.value(QStringLiteral("target")).toString());
        e.step.incoming = absolute(folder, o.value(QStringLiteral("incoming")).toString());
        e.step.previous = absolute(folder, o.value(QStringLiteral("previous")).toString());
        e.incoming = idFrom(o.value(QStringLiteral("incomingId")));
        e.old = idFrom(o.value(QStringLiteral("oldId")));
        e.previous = idFrom(o.value(QStringLiteral("previousId")));
        if (e.step.target.isEmpty() || e.step.incoming.isEmpty() || e.incoming.ino == 0) return std::nullopt;
        entries << e;
    }
    if (entries.isEmpty()) return std::nullopt;
    return entries;
}

void syncFoldersOf(const QList<Entry>& entries)
{
    QSet<QString> folders;
    for (const Entry& e : entries) folders.insert(QFileInfo(e.step.target).path());
    for (const QString& f : folders) syncFileSystem(f);
}

// Every target back to what it held before the placing. The copies of
// targets that never changed go too: nothing of the placing stays.
PlacingReport putBack(const QList<Entry>& entries, PlacingReport r)
{
    // Nothing is touched unless every target can go back: a placing that
    // can go neither way keeps all its files for whoever looks at it.
    for (const Entry& e : entries) {
        const State s = stateOf(e);
        if (s == State::Unknown || (s == State::Placed && e.old.ino != 0 && !(identity(e.step.previous) == e.previous))) {
            r.problem = e.step.target;
            return r;
        }
    }
    for (const Entry& e : entries) {
        switch (stateOf(e)) {
        case State::Placed:
            if (e.old.ino == 0) {
                if (!QFile::remove(e.step.target) && QFileInfo::exists(e.step.target)) r.problem = e.step.target;
            } else if (!(identity(e.step.previous) == e.previous) || !renameOver(e.step.previous, e.step.target)) {
                r.problem = e.step.target;
            }
            break;
        case State::Pending:
            QFile::remove(e.step.incoming);
            if (identity(e.step.previous) == e.previous) QFile::remove(e.step.previous);
            break;
        case State::Untouched:
            if (identity(e.step.previous) == e.previous) QFile::remove(e.step.previous);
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
// new file; else (or when a rename fails) puts every target back.
PlacingReport finish(const QList<Entry>& entries, bool complete)
{
    PlacingReport r;
    for (const Entry& e : entries) r.targets << e.step.target;
    for (const Entry& e : entries) {
        const State s = stateOf(e);
        if (s != State::Placed && s != State::Pending) complete = false;
    }
    if (complete) {
        for (const Entry& e : entries) {
            if (stateOf(e) == State::Pending && !renameOver(e.step.incoming, e.step.target)) {
                complete = false;
                break;
            }
        }
    }
    if (complete) {
        r.completed = true;
        return r;
    }
    return putBack(entries, r);
}

bool removeJournal(const QString& folder, const QList<Entry>& entries)
{
    // The renames reach the disk before the journal that describes them goes.
    syncFoldersOf(entries);
    const bool removed = QFile::remove(folder + u'/' + kJournal);
    syncFileSystem(folder);
    return removed;
}

// The journal's placing finished by a process that holds the lock.
std::optional<PlacingReport> recoverLocked(const QString& folder)
{
    if (!placingJournalExists(folder)) return std::nullopt;
    const auto entries = readJournal(folder);
    if (!entries) {
        PlacingReport r;
        r.problem = folder + u'/' + kJournal;
        return r;
    }
    PlacingReport r = finish(*entries, true);
    if (r.problem.isEmpty()) removeJournal(folder, *entries);
    return r;
}

}  // namespace

void setPlacingHook(std::function<void(int)> h) { hook() = std::move(h); }

bool placingJournalExists(const QString& journalFolder)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(journalFolder + u'/' + kJournal).constData(), &st) == 0;
}

std::optional<PlacingReport> recoverPlacing(const QString& journalFolder)
{
    if (!placingJournalExists(journalFolder)) return std::nullopt;
    FolderLock lock;
    if (!lock.take(journalFolder, 0)) return std::nullopt;  // a placing at work
    return recoverLocked(journalFolder);
}

PlacingReport placeAllOrNone(const QString& journalFolder, const QList<PlacingStep>& steps)
{
    PlacingReport r;
    for (const PlacingStep& s : steps) r.targets << s.target;
    FolderLock lock;
    if (!lock.take(journalFolder, 10000)) {
        r.problem = journalFolder + u'/' + kLock;
        return r;
    }
    if (const auto eski = recoverLocked(journalFolder); eski && !eski->problem.isEmpty()) {
        r.problem = eski->problem;
        return r;
    }

    QList<Entry> entries;
    for (const PlacingStep& s : steps) {
        Entry e{s, identity(s.incoming), identity(s.target), identity(s.previous)};
        if (e.incoming.ino == 0 || (e.old.ino != 0 && e.previous.ino == 0)) {
            r.problem = e.incoming.ino == 0 ? s.incoming : s.target;
            return r;
        }
        entries << e;
    }
    // The new files and the copies reach the disk before the journal that
    // names them, the journal before the first rename.
    syncFoldersOf(entries);
    if (!writeJournal(journalFolder, entries)) {
        r.problem = journalFolder + u'/' + kJournal;
        return r;
    }
    int failed = -1;
    for (int i = 0; i < entries.size(); ++i) {
        if (hook()) hook()(i);
        if (!renameOver(entries.at(i).step.incoming, entries.at(i).step.target)) {
            failed = i;
            break;
        }
    }
    if (failed < 0 && hook()) hook()(int(entries.size()));
    PlacingReport f = finish(entries, failed < 0);
    f.started = true;
    if (failed >= 0 && f.problem.isEmpty()) f.problem = entries.at(failed).step.target;
    // A file that could be neither placed nor put back keeps the journal:
    // the next run tries again and says so.
    if (f.completed || f.restored) removeJournal(journalFolder, entries);
    return f;
}

}  // namespace sys
