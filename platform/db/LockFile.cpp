// Lock-owner emulation. SQLite's own locks carry no owner, so every open
// handle also holds an open-file-description lock on "<file>.lck" and writes
// one owner line there (host, OS user, program user, pid, program) into a
// slot it keeps locked. A line whose slot lock is not held is stale.

#include "platform/db/Database.h"
#include "platform/db/Internal.h"

#include <QFile>
#include <QSysInfo>
#include <QCoreApplication>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace db::detail {

namespace {

constexpr off_t kOpenLockOffset = 0x40000000;   // the shared/exclusive "open" byte
constexpr off_t kSlotSize = 256;
constexpr int kSlots = 512;

LockOwner& ownerSettings()
{
    static LockOwner o;
    return o;
}

QString sidecarPath(const QString& dbPath) { return dbPath + QStringLiteral(".lck"); }

bool setLock(int fd, short type, off_t start, off_t len)
{
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = start;
    fl.l_len = len;
    return fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

bool isLockedByOther(int fd, off_t start, off_t len)
{
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = start;
    fl.l_len = len;
    if (fcntl(fd, F_OFD_GETLK, &fl) != 0) return false;
    return fl.l_type != F_UNLCK;
}

QString hostName()
{
    QString h = QSysInfo::machineHostName();
    return h;
}

QString osUser()
{
    QString u = qEnvironmentVariable("USER");
    if (u.isEmpty()) u = qEnvironmentVariable("LOGNAME");
    return u;
}

}  // namespace

void setLockOwnerSettings(const LockOwner& o) { ownerSettings() = o; }

FileLock::~FileLock() { release(); }

void FileLock::release()
{
    if (fd_ >= 0) {
        ::close(fd_);   // drops every OFD lock of this description
        fd_ = -1;
    }
}

void FileLock::acquire(const QString& dbPath, bool exclusive)
{
    release();
    const QByteArray p = QFile::encodeName(sidecarPath(dbPath));
    int fd = ::open(p.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) fd = ::open(p.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;   // a read-only folder: no owner emulation possible, the open goes on
    if (!setLock(fd, exclusive ? F_WRLCK : F_RDLCK, kOpenLockOffset, 1)) {
        ::close(fd);
        throw Error(err::OpenedExclusively, lockedDescription(dbPath, false));
    }
    for (int i = 0; i < kSlots; ++i) {
        if (!setLock(fd, F_WRLCK, off_t(i) * kSlotSize, kSlotSize)) continue;
        const LockOwner& o = ownerSettings();
        QString line = QStringList{hostName(), osUser(), o.programUser, QString::number(::getpid()),
                                   o.program.isEmpty() ? QCoreApplication::applicationName() : o.program}
                           .join(u'\t');
        line.replace(u'\n', u' ');
        QByteArray bytes = line.toUtf8().left(kSlotSize - 1);
        bytes.append('\n');
        bytes.append(QByteArray(kSlotSize - bytes.size(), ' '));
        [[maybe_unused]] const ssize_t w = ::pwrite(fd, bytes.constData(), size_t(bytes.size()), off_t(i) * kSlotSize);
        break;
    }
    fd_ = fd;
}

QStringList FileLock::holders(const QString& dbPath)
{
    QStringList out;
    const QByteArray p = QFile::encodeName(sidecarPath(dbPath));
    const int fd = ::open(p.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return out;
    for (int i = 0; i < kSlots; ++i) {
        char buf[kSlotSize];
        const ssize_t n = ::pread(fd, buf, sizeof buf, off_t(i) * kSlotSize);
        if (n <= 0) break;
        if (!isLockedByOther(fd, off_t(i) * kSlotSize, kSlotSize)) continue;
        QString line = QString::fromUtf8(buf, int(n));
        line = line.section(u'\n', 0, 0);
        if (!line.isEmpty()) out << line;
    }
    ::close(fd);
    return out;
}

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
        // screen reads it.
        QString head = QStringLiteral("Kayıt kilitli, güncelleme yapılamadı. Dosyayı tutan bilgisayar:");
        head = head.leftJustified(61, u' ', true);
        const QString who = host.isEmpty() ? QStringLiteral("?") : host;
        return head + who.leftJustified(20, u' ', true) + QStringLiteral(" (kullanıcı '%1' bilgisayar '%2')").arg(user, host);
    }
    if (user.isEmpty() && host.isEmpty()) user = QStringLiteral("?");
    return QStringLiteral("Veritabanı '%1' kullanıcısı tarafından '%2' bilgisayarında açık; şu an kullanılamıyor.").arg(user, host);
}

}  // namespace db::detail
