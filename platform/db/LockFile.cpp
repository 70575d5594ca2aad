// Lock-owner emulation. SQLite's own locks carry no owner, so every open
// handle also holds a lock on "<file>.lck" and writes one owner line there
// (host, OS user, program user, pid, program) into a slot it keeps locked.
// A line whose slot lock is not held is stale. The same kind of lock file,
// under a name of its own, stands for a set of files that several programs
// use together (UsageLock).

#include "platform/db/Database.h"
#include "platform/db/Internal.h"
#include "platform/sys/FileOps.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace db::detail {

namespace {

using Kind = sys::ByteLock::Kind;

constexpr off_t kOpenLockOffset = 0x40000000;   // the shared/exclusive "open" byte
constexpr off_t kSlotSize = 256;
constexpr int kSlots = 512;
// How long an open waits for a sidecar another program is just opening or
// closing: as long as SQLite waits for a busy file.
constexpr int kBusyWaitMs = 5000;

struct OwnerSettings {
    LockOwner owner;
    quint64 generation = 1;   // raised by every change, so held lines can be written again
};

OwnerSettings& ownerSettings()
{
    static OwnerSettings o;
    return o;
}

QString sidecarPath(const QString& dbPath) { return dbPath + QStringLiteral(".lck"); }

QString hostName() { return QSysInfo::machineHostName(); }

QString osUser()
{
    QString u = qEnvironmentVariable("USER");
    if (u.isEmpty()) u = qEnvironmentVariable("LOGNAME");
    return u;
}

// Whether fd still is the file at path (a sidecar removed and made anew
// between our open and our lock is another file).
bool sameFile(int fd, const QByteArray& path)
{
    struct stat a {}, b {};
    if (::fstat(fd, &a) != 0 || ::lstat(path.constData(), &b) != 0) return false;
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

// This process's id, without a system call per open and close: a copy of
// the process (fork) learns its own at once.
namespace {
pid_t& pidOfThisProcess()
{
    static pid_t pid = [] {
        ::pthread_atfork(nullptr, nullptr, [] { pidOfThisProcess() = ::getpid(); });
        return ::getpid();
    }();
    return pid;
}
}  // namespace

pid_t currentPid() { return pidOfThisProcess(); }

namespace {

// A slot another handle holds: its owner locks exactly that slot. A lock
// over the whole file is a holder taking the sidecar away as it leaves; it
// owns none of the lines it covers, and the lines of holders gone before
// must not pass for live ones meanwhile. Whether a holder lives is told by
// its lock alone, never by its line: two computers cloned from one image
// share a host name, and a process id means nothing on another computer.
bool slotHeldByOther(const sys::ByteLock& lock, int slot)
{
    sys::ByteLock::Holder h;
    const off_t start = off_t(slot) * kSlotSize;
    return lock.otherHolder(Kind::Exclusive, start, kSlotSize, &h) && h.start == start && h.length == kSlotSize;
}

// Owner lines of the slots some other description holds locked (never the
// line of `lock`'s own slot).
QStringList lockedLines(const sys::ByteLock& lock)
{
    QStringList out;
    for (int i = 0; i < kSlots; ++i) {
        char buf[kSlotSize];
        const ssize_t n = ::pread(lock.fd(), buf, sizeof buf, off_t(i) * kSlotSize);
        if (n <= 0) break;
        if (!slotHeldByOther(lock, i)) continue;
        const QString line = QString::fromUtf8(buf, int(n)).section(u'\n', 0, 0);
        if (!line.isEmpty()) out << line;
    }
    return out;
}

}  // namespace

QStringList FileLock::linesOfFile(const QByteArray& lockFile)
{
    const int fd = ::open(lockFile.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return {};
    sys::ByteLock lock;
    lock.adopt(fd);
    return lockedLines(lock);
}

void setLockOwnerSettings(const LockOwner& o)
{
    OwnerSettings& s = ownerSettings();
    s.owner = o;
    ++s.generation;
}

FileLock::~FileLock() { release(); }

void FileLock::release()
{
    if (!lock_.isOpen()) return;
    // The last holder takes the sidecar away: nobody else holds any part of
    // it. A copy of the process (fork) shares the description with its
    // parent: closing its descriptor leaves the parent's hold as it is.
    if (pid_ == currentPid() && !path_.isEmpty() && lock_.lock(Kind::Exclusive, 0, 0) && sameFile(lock_.fd(), path_))
        ::unlink(path_.constData());
    lock_.close();   // drops every lock of this description
    path_.clear();
    file_.clear();
    slot_ = -1;
}

void FileLock::acquire(const QString& dbPath, bool exclusive)
{
    const QString sidecar = sidecarPath(dbPath);
    if (take(QFile::encodeName(sidecar), exclusive)) return;
    if (unsupported_) throw Error(err::Generic, sys::noFileLocksMessage(dbPath));
    throw Error(err::OpenedExclusively, lockedDescription(dbPath, false));
}

bool FileLock::stillAtPath() const { return lock_.isOpen() && !file_.isEmpty() && sameFile(lock_.fd(), file_); }

QStringList FileLock::otherLines() const { return lock_.isOpen() ? lockedLines(lock_) : QStringList(); }

namespace {
// The sidecar is opened for writing, made when missing. Made in a folder a
// group shares, it gets that group and the group's rights as every file the
// program makes there, so the other clerk of the group takes its locks too.
int openSidecar(const QByteArray& p)
{
    int fd = ::open(p.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd >= 0 || errno != ENOENT) return fd;
    const qsizetype slash = p.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : p.left(slash);
    const int dir = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    const mode_t mode = dir >= 0 ? sys::newEntryMode(dir, false) : mode_t(0600);
    fd = ::open(p.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
    if (fd >= 0 && dir >= 0) {
        // The umask may have taken the group's rights off.
        [[maybe_unused]] const int r = ::fchmod(fd, mode);
        sys::keepFolderGroup(fd, dir);
    } else if (fd < 0 && errno == EEXIST) {
        fd = ::open(p.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);   // another copy made it meanwhile
    }
    if (dir >= 0) ::close(dir);
    return fd;
}
}  // namespace

bool FileLock::take(const QByteArray& p, bool exclusive)
{
    release();
    // A holder that shows no owner line is in the middle of opening or
    // closing (between its lock and its line, or locking the whole sidecar
    // to remove it): that takes a moment, and is waited for as SQLite waits
    // on a busy file. A holder with its line holds the file for real.
    QDeadlineTimer deadline(kBusyWaitMs);
    unsupported_ = false;
    bool writable = true;
    for (int pause = 2000;; pause = std::min(pause * 2, 50000)) {
        writable = true;
        int fd = openSidecar(p);
        if (fd < 0) {
            fd = ::open(p.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
            writable = false;
        }
        if (fd < 0) return true;   // a read-only folder: no owner emulation possible, the open goes on
        lock_.adopt(fd);
        if (!lock_.lock(exclusive ? Kind::Exclusive : Kind::Shared, kOpenLockOffset, 1)) {
            // A folder without file locks: nobody holds anything, and
            // waiting changes nothing.
            if (lock_.unsupported()) {
                unsupported_ = true;
                lock_.close();
                return false;
            }
            // A held lock is a live holder, whatever its line says: the
            // file is never taken from under it.
            if ((!sameFile(fd, p) || lockedLines(lock_).isEmpty()) && !deadline.hasExpired()) {
                lock_.close();
                ::usleep(useconds_t(pause));
                continue;
            }
            lock_.close();
            return false;
        }
        // Someone removed or replaced the sidecar meanwhile: lock the one there is now.
        if (writable && !sameFile(fd, p) && !deadline.hasExpired()) {
            lock_.close();
            continue;
        }
        break;
    }
    pid_ = currentPid();
    file_ = p;
    if (!writable) return true;
    path_ = p;
    for (int i = 0; i < kSlots; ++i) {
        if (!lock_.lock(Kind::Exclusive, off_t(i) * kSlotSize, kSlotSize)) continue;
        slot_ = i;
        writeOwnerLine();
        break;
    }
    return true;
}

void FileLock::writeOwnerLine()
{
    if (slot_ < 0) return;
    const OwnerSettings& s = ownerSettings();
    const LockOwner& o = s.owner;
    QString line = QStringList{hostName(), osUser(), o.programUser, QString::number(currentPid()),
                               o.program.isEmpty() ? QCoreApplication::applicationName() : o.program}
                       .join(u'\t');
    line.replace(u'\n', u' ');
    QByteArray bytes = line.toUtf8().left(kSlotSize - 1);
    bytes.append('\n');
    bytes.append(QByteArray(kSlotSize - bytes.size(), ' '));
    [[maybe_unused]] const ssize_t w =
        ::pwrite(lock_.fd(), bytes.constData(), size_t(bytes.size()), off_t(slot_) * kSlotSize);
    ownerGeneration_ = s.generation;
}

bool FileLock::ownerLineCurrent() const { return slot_ < 0 || ownerGeneration_ == ownerSettings().generation; }

bool FileLock::makeExclusive()
{
    if (!lock_.isOpen()) return false;
    QDeadlineTimer deadline(kBusyWaitMs);
    for (int pause = 2000;; pause = std::min(pause * 2, 50000)) {
        if (lock_.lock(Kind::Exclusive, kOpenLockOffset, 1)) return true;
        // Only a holder just opening or closing is waited for.
        if (lock_.unsupported() || !lockedLines(lock_).isEmpty() || deadline.hasExpired()) return false;
        ::usleep(useconds_t(pause));
    }
}

void FileLock::makeShared()
{
    if (lock_.isOpen()) lock_.lock(Kind::Shared, kOpenLockOffset, 1);
}

QStringList FileLock::holders(const QString& dbPath) { return linesOfFile(QFile::encodeName(sidecarPath(dbPath))); }

QString FileLock::lockedDescription(const QString& dbPath, bool record)
{
    QString user, host;
    const QStringList lines = holders(dbPath);
    const QString me = QString::number(::getpid());
    QString pick;
    for (const QString& l : lines) {
        const QStringList f = l.split(u'\t');
        if (record && f.value(3) == me) continue;   // a lock held by another process is the interesting one
        pick = l;
        break;
    }
    if (pick.isEmpty() && !lines.isEmpty()) pick = lines.first();
    if (!pick.isEmpty()) {
        const QStringList f = pick.split(u'\t');
        host = f.value(0);
        user = f.value(2).isEmpty() ? f.value(1) : f.value(2);
    }
    if (record) {
        // The holder's name sits at characters 62–81, where the error
        // screen reads it; the words before it fit the 61 characters
        // whole, and a longer name is said whole after it.
        static const QString head =
            (errorText(err::RecordLocked) + QStringLiteral(" Dosyayı tutan bilgisayar:")).leftJustified(61, u' ');
        const QString who = host.isEmpty() ? QStringLiteral("bilinmiyor") : host;
        QString text = head + who.leftJustified(20, u' ', true);
        // Only what is known is said: no empty quotes.
        if (!user.isEmpty() && !host.isEmpty())
            text += QStringLiteral(" (kullanıcı '%1' bilgisayar '%2')").arg(user, host);
        else if (!user.isEmpty())
            text += QStringLiteral(" (kullanıcı '%1')").arg(user);
        else if (host.size() > 20)
            text += QStringLiteral(" (bilgisayar '%1')").arg(host);
        return text;
    }
    const QString file = QFileInfo(dbPath).fileName();
    if (!user.isEmpty() && !host.isEmpty())
        return QStringLiteral("Veritabanı '%1' kullanıcısı tarafından '%2' bilgisayarında açık; şu an kullanılamıyor (%3).")
            .arg(user, host, file);
    if (!user.isEmpty())
        return QStringLiteral("Veritabanı '%1' kullanıcısı tarafından açık; şu an kullanılamıyor (%2).").arg(user, file);
    if (!host.isEmpty())
        return QStringLiteral("Veritabanı '%1' bilgisayarında açık; şu an kullanılamıyor (%2).").arg(host, file);
    return QStringLiteral("Veritabanı başka bir program tarafından açık; şu an kullanılamıyor (%1).").arg(file);
}

}  // namespace db::detail

namespace db::detail {

namespace {
// The use locks this process holds, for a look at whether their files are
// still the ones under their names.
QSet<const UsageLock*>& heldUsageLocks()
{
    static QSet<const UsageLock*>* held = new QSet<const UsageLock*>;   // lives to the end
    return *held;
}
}  // namespace

UsageGuard& usageGuard()
{
    static UsageGuard g;
    static pid_t owner = currentPid();
    if (owner != currentPid()) {
        // A copy of the process (fork) holds nothing of what its parent held.
        owner = currentPid();
        g.held = 0;
        g.lost = false;
        g.running = false;
        ++g.tenure;
        heldUsageLocks().clear();
    }
    return g;
}

void UsageGuard::took()
{
    if (held++ == 0 && !running) {
        ++tenure;
        lost = false;
        running = true;
    }
}

void UsageGuard::dropped(bool letGo)
{
    if (--held > 0 || !letGo) return;
    ++tenure;
    running = false;
}

bool UsageGuard::stillGuarded()
{
    if (!running) return true;
    for (const UsageLock* l : std::as_const(heldUsageLocks()))
        if (!l->intact()) lost = true;
    return !lost;
}

}  // namespace db::detail

namespace db {

using detail::FileLock;
using detail::usageGuard;

namespace {

QList<UsageLock::Holder> holdersOfLines(const QStringList& lines)
{
    QList<UsageLock::Holder> out;
    for (const QString& l : lines) {
        const QStringList f = l.split(u'\t');
        UsageLock::Holder h;
        h.computer = f.value(0);
        h.user = f.value(2).isEmpty() ? f.value(1) : f.value(2);
        h.pid = f.value(3).toLongLong();
        h.program = f.value(4);
        out << h;
    }
    return out;
}

}  // namespace

UsageLock::UsageLock() : lock_(std::make_unique<FileLock>()) {}
UsageLock::~UsageLock() { release(); }

bool UsageLock::holdShared(const QString& lockFile, QList<Holder>* holders)
{
    unsupported_ = false;
    if (lock_->held() && lock_->ownedHere() && lockFile == path_) {
        if (lock_->stillAtPath()) {
            if (alone_) return true;
            // Who holds it changed (a user signed in): the line says so.
            if (!lock_->ownerLineCurrent()) lock_->writeOwnerLine();
            return true;
        }
        // Deleted or replaced from outside while held: another program
        // may have taken a fresh file alone meanwhile and replaced data
        // files. The connections are told (usageGuard), and the file now
        // there is held, so that no one else gets it alone from here on.
        // What the screens of this process show stays suspect whether or
        // not the lock is had again: the tenure goes on.
        qWarning("Kullanım kilidi dosyası dışarıdan silindi ya da değiştirildi: %s", qUtf8Printable(lockFile));
        usageGuard().lost = true;
        // A hold not had again is no longer counted as held.
        const auto forget = [this] {
            path_.clear();
            detail::heldUsageLocks().remove(this);
            usageGuard().dropped(false);
        };
        lock_->release();
        alone_ = false;
        if (!lock_->take(QFile::encodeName(lockFile), false)) {
            unsupported_ = lock_->unsupported();
            if (holders) *holders = UsageLock::holders(lockFile);
            forget();
            return false;
        }
        if (!lock_->held()) forget();
        return true;
    }
    release();
    if (!lock_->take(QFile::encodeName(lockFile), false)) {
        unsupported_ = lock_->unsupported();
        if (holders) *holders = UsageLock::holders(lockFile);
        return false;
    }
    if (lock_->held()) {
        path_ = lockFile;
        detail::heldUsageLocks().insert(this);
        usageGuard().took();
    }
    return true;
}

bool UsageLock::holdAlone(const QString& lockFile, QList<Holder>* others)
{
    if (others) others->clear();
    if (!holdShared(lockFile, others)) return false;
    if (!lock_->held()) return false;   // the lock file could not be opened: nothing can be told
    if (alone_) return true;
    if (!lock_->makeExclusive()) {
        // Only the others: this handle's own line is no obstacle.
        if (others) *others = holdersOfLines(lock_->otherLines());
        return false;
    }
    alone_ = true;
    // What this process replaces from here on is its own doing.
    ++usageGuard().tenure;
    usageGuard().lost = false;
    usageGuard().running = true;
    return true;
}

void UsageLock::backToShared()
{
    if (!alone_) return;
    alone_ = false;
    if (lock_->ownedHere()) lock_->makeShared();
}

void UsageLock::release()
{
    if (lock_->held() && lock_->ownedHere() && !path_.isEmpty()) {
        detail::heldUsageLocks().remove(this);
        usageGuard().dropped(true);
    }
    lock_->release();
    path_.clear();
    alone_ = false;
}

bool UsageLock::held() const { return lock_->held() && lock_->ownedHere(); }

bool UsageLock::intact() const { return held() && lock_->stillAtPath(); }

QList<UsageLock::Holder> UsageLock::holders(const QString& lockFile)
{
    return holdersOfLines(FileLock::linesOfFile(QFile::encodeName(lockFile)));
}

}  // namespace db
