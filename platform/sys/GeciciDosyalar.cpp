#include "platform/sys/GeciciDosyalar.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <optional>

#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/sys/ByteLock.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/PathResolver.h"

namespace sys {

namespace {

// The temporary file a name belongs to (capture 1): itself, or the file its
// lock or journal file stands beside; its maker's id (2) and start time (3).
// The name ends where the rule does ("\\z": "$" would let a line break
// follow it).
const QRegularExpression& tempNameRule()
{
    static const QRegularExpression re(
        QStringLiteral("^(.+\\.~konaklik-(\\d{1,10})-(\\d{1,20})~[A-Za-z0-9]{6}\\.tmp)(\\.db)?(\\.lck|-journal)?\\z"));
    return re;
}

// The start time of a process (clock ticks after boot, field 22 of its
// stat line) and whether it still runs (a zombie has ended); nullopt when
// there is no such process.
struct ProcessStart {
    qulonglong ticks = 0;
    bool running = false;
};
std::optional<ProcessStart> processStart(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray line = f.readAll();
    // The command name in brackets may hold spaces and brackets of its own.
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0) return std::nullopt;
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    if (fields.size() < 20) return std::nullopt;
    bool ok = false;
    const qulonglong ticks = fields.at(19).toULongLong(&ok);
    if (!ok) return std::nullopt;
    const char state = fields.at(0).isEmpty() ? 'X' : fields.at(0).at(0);
    return ProcessStart{ticks, state != 'Z' && state != 'X'};
}

// "<pid>-<start>" of this process, read again after a fork.
QString ownMark()
{
    static QMutex guard;
    const QMutexLocker lock(&guard);
    static qint64 pid = -1;
    static QString mark;
    const qint64 now = ::getpid();
    if (now != pid) {
        const auto start = processStart(now);
        mark = QStringLiteral("%1-%2").arg(now).arg(start ? start->ticks : 0);
        pid = now;
    }
    return mark;
}

QString tempInfix() { return QStringLiteral(".~konaklik-") + ownMark() + u'~'; }

// `path` followed by `tail`, its last part cut short where the whole name
// would be longer than a file name may be (255 bytes): a long name of the
// user's still gets a temporary file of its own beside it.
QString withTail(const QString& path, const QString& tail)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    QString name = path.mid(slash + 1);
    const qsizetype room = NAME_MAX - QFile::encodeName(tail).size();
    while (name.size() > 1 && QFile::encodeName(name).size() > room)
        name.chop(name.size() >= 2 && name.at(name.size() - 1).isLowSurrogate() ? 2 : 1);
    return path.left(slash + 1) + name + tail;
}

bool lockedByAnyone(const QByteArray& path)
{
    int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    ByteLock probe;
    probe.adopt(fd);
    // The whole file, and any byte beyond its end.
    return probe.blockedByOther(ByteLock::Kind::Exclusive, 0, 0);
}

// Whether a descriptor of some process refers to the file (device, inode).
bool openAnywhere(dev_t dev, ino_t ino)
{
    DIR* proc = ::opendir("/proc");
    if (!proc) return false;
    bool found = false;
    while (!found) {
        const dirent* p = ::readdir(proc);
        if (!p) break;
        if (p->d_name[0] < '0' || p->d_name[0] > '9') continue;
        const QByteArray fdDir = QByteArray("/proc/") + p->d_name + "/fd";
        DIR* fds = ::opendir(fdDir.constData());
        if (!fds) continue;  // gone, or not ours to look into
        while (const dirent* f = ::readdir(fds)) {
            if (f->d_name[0] == '.') continue;
            struct stat st {};
            const QByteArray link = fdDir + '/' + f->d_name;
            if (::stat(link.constData(), &st) == 0 && st.st_dev == dev && st.st_ino == ino) {
                found = true;
                break;
            }
        }
        ::closedir(fds);
    }
    ::closedir(proc);
    return found;
}

// The lock file of a held work folder, beside it (createHeldWorkFolder).
const QString kFolderLockEnding = QStringLiteral(".lck");

int& quietSetting()
{
    static int seconds = 600;
    return seconds;
}

}  // namespace

int tempQuietSeconds() { return quietSetting(); }

int setTempQuietSeconds(int seconds)
{
    const int previous = quietSetting();
    quietSetting() = seconds;
    return previous;
}

bool fileInUse(const QString& path, int quietSeconds)
{
    const QByteArray p = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(p.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (quietSeconds > 0) {
        // A second name made for a file changes its status time, not its content time.
        const qint64 changed = qMax<qint64>(st.st_mtime, st.st_ctime);
        if (QDateTime::currentSecsSinceEpoch() - changed < quietSeconds) return true;
    }
    // Open descriptors first: closing a descriptor of our own drops every
    // POSIX lock this process holds on the file (SQLite's among them), so the
    // lock probe below only runs on a file no process has open.
    return openAnywhere(st.st_dev, st.st_ino) || lockedByAnyone(p);
}

FileHold::FileHold(const QString& path, bool create)
{
    // The whole file, and any byte beyond its end.
    if (lock_.open(path, create) && !lock_.lock(ByteLock::Kind::Exclusive, 0, 0)) lock_.close();
}

void FileHold::release() { lock_.close(); }

QString tempFileTemplate(const QString& path)
{
    return withTail(path, tempInfix() + QStringLiteral("XXXXXX.tmp"));
}

QString newTempName(const QString& path)
{
    static const char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString random;
    for (int i = 0; i < 6; ++i) random += QLatin1Char(kChars[QRandomGenerator::global()->bounded(62)]);
    return withTail(path, tempInfix() + random + QStringLiteral(".tmp"));
}

bool isProgramTempName(const QString& fileName) { return tempNameRule().match(fileName).hasMatch(); }

bool tempMakerRunning(const QString& fileName)
{
    const QRegularExpressionMatch m = tempNameRule().match(fileName);
    if (!m.hasMatch()) return false;
    const auto start = processStart(m.captured(2).toLongLong());
    return start && start->running && start->ticks == m.captured(3).toULongLong();
}

QStringList removeStaleTempFiles(const QString& folder)
{
    const int quiet = tempQuietSeconds();
    const QString dir = resolvePath(folder);
    QHash<QString, QStringList> groups;
    for (const QString& name : QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch m = tempNameRule().match(name);
        if (m.hasMatch()) groups[m.captured(1)] << name;
    }
    QStringList removed;
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        // A file of a process that still runs is its own, however long
        // that process has left it (a laptop suspended in a restore).
        if (tempMakerRunning(it.key())) continue;
        bool inUse = false;
        for (const QString& name : it.value()) inUse = inUse || fileInUse(dir + u'/' + name, quiet);
        if (inUse) continue;
        // The temporary file first, its lock and journal after it: a journal
        // never stands without the file it belongs to.
        QStringList names = it.value();
        std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a.size() < b.size(); });
        for (const QString& name : names) {
            if (QFile::remove(dir + u'/' + name)) removed << name;
        }
    }
    removed.sort();
    return removed;
}

QString createHeldWorkFolder(const QString& path, FileHold* hold)
{
    const QFileInfo info(path);
    Fd folder(::open(QFile::encodeName(info.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid()) return {};
    return createHeldWorkFolderAt(folder.get(), info.path(), info.fileName(), hold);
}

QString createHeldWorkFolderAt(int folderFd, const QString& folderPath, const QString& name, FileHold* hold)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString made = newTempName(name);
        const QByteArray folder = QFile::encodeName(made);
        const QByteArray lockName = QFile::encodeName(made + kFolderLockEnding);
        const int fd = ::openat(folderFd, lockName.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return {};
        }
        ::fchmod(fd, 0600);   // whatever the umask
        // Held from the descriptor that made it, before the folder is there:
        // neither is ever seen without its maker's lock (a lock file alone
        // and unheld is a left-over that a clean-up takes away).
        FileHold h;
        h.lock_.adopt(fd);
        if (!h.lock_.lock(ByteLock::Kind::Exclusive, 0, 0)) h.lock_.close();
        if (!h.held() || ::mkdirat(folderFd, folder.constData(), 0700) != 0) {
            const int e = h.held() ? errno : ENOLCK;
            h.release();
            ::unlinkat(folderFd, lockName.constData(), 0);
            if (e == EEXIST) continue;
            errno = e;
            return {};
        }
        // 0700 whatever the umask, on the folder just made, never through a link.
        changeModeAt(folderFd, folder, ModeChange::OwnerOnly);
        *hold = std::move(h);
        return folderPath + u'/' + made;
    }
    errno = EEXIST;
    return {};
}

namespace {

// The folder `path` opened without following a link at its last part;
// -1 when it is a link or no folder.
int openFolderNoLink(const QString& path)
{
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Whether the entry changed (content or links) within the quiet time.
bool changedLately(const struct stat& st)
{
    const int quiet = tempQuietSeconds();
    if (quiet <= 0) return false;
    const qint64 changed = qMax<qint64>(st.st_mtime, st.st_ctime);
    return QDateTime::currentSecsSinceEpoch() - changed < quiet;
}

// Whether anyone holds a lock on the plain file `name` of `parent`.
bool heldLock(int parent, const QByteArray& name)
{
    const int fd = ::openat(parent, name.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return true;   // cannot be told: counts as held
    ByteLock probe;
    probe.adopt(fd);
    return probe.blockedByOther(ByteLock::Kind::Exclusive, 0, 0);
}

}  // namespace

StaleFolder removeStaleTempFolder(const QString& folder, const QString& name)
{
    const QRegularExpressionMatch m = tempNameRule().match(name);
    if (!m.hasMatch() || m.capturedLength(4) > 0 || name.contains(u'/')) return StaleFolder::Kept;
    // A work folder has the bare temporary name; its lock the ".lck" ending.
    const bool lockOnly = m.captured(5) == kFolderLockEnding;
    if (m.capturedLength(5) > 0 && !lockOnly) return StaleFolder::Kept;
    // The folder that holds them is taken as it is, never through a link.
    const Fd parent(openFolderNoLink(resolvePath(folder)));
    if (!parent.valid()) return StaleFolder::Refused;
    return removeStaleTempFolderAt(parent.get(), name);
}

StaleFolder removeStaleTempFolderAt(int parent, const QString& name)
{
    const QRegularExpressionMatch m = tempNameRule().match(name);
    if (!m.hasMatch() || m.capturedLength(4) > 0 || name.contains(u'/')) return StaleFolder::Kept;
    const bool lockOnly = m.captured(5) == kFolderLockEnding;
    if (m.capturedLength(5) > 0 && !lockOnly) return StaleFolder::Kept;
    const QString folderName = lockOnly ? m.captured(1) : name;
    const QByteArray n = QFile::encodeName(folderName);
    const QByteArray lockName = QFile::encodeName(folderName + kFolderLockEnding);
    const auto done = [](StaleFolder r) { return r; };
    struct stat lst {}, st {};
    const bool locked = ::fstatat(parent, lockName.constData(), &lst, AT_SYMLINK_NOFOLLOW) == 0;
    const bool plainLock = locked && S_ISREG(lst.st_mode);
    const bool folderThere = ::fstatat(parent, n.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (lockOnly) {
        // Offered as a lock file: it goes alone, once its folder is gone
        // (a maker killed between the two removals leaves it).
        if (!locked) return done(StaleFolder::Kept);
        if (!plainLock) return done(StaleFolder::Refused);   // not the program's
        if (folderThere) return done(StaleFolder::Kept);     // goes with its folder
        if (heldLock(parent, lockName)) return done(StaleFolder::Kept);
        return done(::unlinkat(parent, lockName.constData(), 0) == 0 ? StaleFolder::Removed : StaleFolder::Refused);
    }
    // Its maker's lock, where it took one, tells whether it works on,
    // wherever it runs; a lock that cannot be told counts as held.
    // Otherwise (no lock, or one that is not the program's) only this
    // computer's processes and a quiet time can tell.
    const bool working = plainLock ? heldLock(parent, lockName)
                                   : tempMakerRunning(folderName) || (locked && folderThere && changedLately(st));
    if (working) return done(StaleFolder::Kept);
    bool removed = false;
    if (folderThere && S_ISDIR(st.st_mode)) removed = removeTreeAt(parent, n);
    if (removed && plainLock) ::unlinkat(parent, lockName.constData(), 0);
    return done(removed ? StaleFolder::Removed : StaleFolder::Refused);
}

bool removeFolderWithin(const QString& root, const QString& path)
{
    const QString base = QDir::cleanPath(root);
    const QString full = QDir::cleanPath(path);
    if (base.isEmpty() || !full.startsWith(base + u'/')) return false;
    const qsizetype slash = full.lastIndexOf(u'/');
    const Fd fd(openFolderWithin(base, full.left(slash)));
    // A missing level: nothing there to remove.
    if (!fd.valid()) return errno == ENOENT;
    const QByteArray last = QFile::encodeName(full.mid(slash + 1));
    if (last.isEmpty() || last == "..") return false;
    struct stat st {};
    if (::fstatat(fd.get(), last.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT;
    return S_ISDIR(st.st_mode) && removeTreeAt(fd.get(), last);
}

}  // namespace sys
