#include "platform/sys/TopluYerlestirme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <openssl/evp.h>

#include "platform/sys/ByteLock.h"
#include "platform/sys/GeciciDosyalar.h"
#include "platform/sys/OwnerOnly.h"

namespace sys {

namespace {

const QString kJournal = QStringLiteral("YERLESTIRME.KAYIT");
const QString kLock = QStringLiteral("YERLESTIRME.KILIT");
constexpr int kJournalVersion = 2;
constexpr int kLockWaitMs = 10000;

std::function<void(int)>& hook()
{
    static std::function<void(int)> h;
    return h;
}

bool& linksRefused()
{
    static bool refused = false;
    return refused;
}

QByteArray enc(const QString& path) { return QFile::encodeName(path); }

// How the lock of the folder was (not) taken.
enum class Lock { Held, Busy, NoAccess };

// An exclusive lock on the lock file of the folder, held while `lock` lives.
// A lock file that cannot be opened for writing (a read-only data root) is
// not a placing at work: it is told apart.
Lock takeLock(ByteLock& lock, const QString& folder, int waitMs)
{
    if (!lock.open(folder + u'/' + kLock)) return Lock::NoAccess;
    return lock.lock(ByteLock::Kind::Exclusive, 0, 1, waitMs) ? Lock::Held : Lock::Busy;
}

// What a file is: its inode, and its size and content (SHA-256, hex) so
// that a copy of the file (a data root copied with cp -r, or brought back
// from a file-level backup) is known again by what it holds.
struct Identity {
    quint64 ino = 0;  // 0: no such file
    qint64 size = -1;
    QByteArray sha;   // "" in journals that did not record it
    bool exists() const { return ino != 0 || !sha.isEmpty(); }
};

// The content's SHA-256 of a plain file (never through a symlink), ""
// when it cannot be read. A file that has not changed since it was last
// read is not read again: telling the state of a placing looks at each
// file several times.
QByteArray contentHash(const QString& path)
{
    const int fd = ::open(enc(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return {};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return {};
    }
    const QString key = QStringLiteral("%1:%2:%3:%4.%5:%6.%7")
                            .arg(st.st_dev)
                            .arg(st.st_ino)
                            .arg(st.st_size)
                            .arg(st.st_mtim.tv_sec)
                            .arg(st.st_mtim.tv_nsec)
                            .arg(st.st_ctim.tv_sec)
                            .arg(st.st_ctim.tv_nsec);
    static QHash<QString, QByteArray> seen;
    if (const auto it = seen.constFind(key); it != seen.cend()) {
        ::close(fd);
        return *it;
    }
    // The restore hashes every file it places and every copy it keeps:
    // the library's SHA-256 uses the processor's own instructions.
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    bool ok = ctx && EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr) == 1;
    static thread_local std::vector<char> buffer(1 << 20);
    while (ok) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        ok = EVP_DigestUpdate(ctx, buffer.data(), size_t(n)) == 1;
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    ok = ok && EVP_DigestFinal_ex(ctx, digest, &length) == 1;
    EVP_MD_CTX_free(ctx);
    ::close(fd);
    if (!ok) return {};
    if (seen.size() > 64) seen.clear();
    return seen[key] = QByteArray(reinterpret_cast<const char*>(digest), int(length)).toHex();
}

// lstat: true with `st` filled when the name exists (whatever it is).
bool lstatOf(const QString& path, struct stat& st)
{
    return !path.isEmpty() && ::lstat(enc(path).constData(), &st) == 0;
}

Identity identity(const QString& path, bool withContent)
{
    struct stat st {};
    if (!lstatOf(path, st) || !S_ISREG(st.st_mode)) return {};
    Identity id{quint64(st.st_ino), -1, {}};
    if (withContent) {
        id.size = qint64(st.st_size);
        id.sha = contentHash(path);
    }
    return id;
}

struct Entry {
    PlacingStep step;
    Identity incoming, old, previous;
    // Entries of this run: the inodes are the ones just seen. Entries read
    // from a journal are matched by content wherever it was recorded, since
    // an inode number of a copied tree may belong to another file.
    bool live = false;
};

// Whether `path` is (a copy of) the file `id` describes.
bool matches(const QString& path, const Identity& id, bool live)
{
    if (!id.exists()) return false;
    struct stat st {};
    if (!lstatOf(path, st) || !S_ISREG(st.st_mode)) return false;
    if (id.size >= 0 && qint64(st.st_size) != id.size) return false;
    if (id.sha.isEmpty() || (live && quint64(st.st_ino) == id.ino)) return quint64(st.st_ino) == id.ino;
    return contentHash(path) == id.sha;
}

bool missing(const QString& path)
{
    struct stat st {};
    return !lstatOf(path, st) && errno == ENOENT;
}

enum class State { Placed, Pending, Untouched, PutBack, Unknown };

State stateOf(const Entry& e)
{
    if (matches(e.step.incoming, e.incoming, e.live)) {
        // Still waiting, unless the target already holds the same bytes
        // under another name (nothing then tells the two apart).
        return State::Pending;
    }
    if (matches(e.step.target, e.incoming, e.live)) return State::Placed;
    // A target not yet replaced is the same file (its inode), or a copy.
    if (e.old.exists() ? matches(e.step.target, e.old, true) : missing(e.step.target)) return State::Untouched;
    if (matches(e.step.target, e.previous, e.live)) return State::PutBack;
    return State::Unknown;
}

bool renameOver(const QString& from, const QString& to)
{
    return std::rename(enc(from).constData(), enc(to).constData()) == 0;
}

QJsonObject idJson(const Identity& id)
{
    QJsonObject o{{QStringLiteral("ino"), QString::number(id.ino)}, {QStringLiteral("size"), QString::number(id.size)}};
    if (!id.sha.isEmpty()) o.insert(QStringLiteral("sha256"), QString::fromLatin1(id.sha));
    return o;
}

std::optional<Identity> idFrom(const QJsonValue& v, bool needed)
{
    if (v.isUndefined() && !needed) return Identity{};
    if (!v.isObject()) return std::nullopt;
    const QJsonObject o = v.toObject();
    bool okIno = true, okSize = true;
    Identity id;
    id.ino = o.value(QStringLiteral("ino")).toString().toULongLong(&okIno);
    const QJsonValue size = o.value(QStringLiteral("size"));
    if (!size.isUndefined()) id.size = size.toString().toLongLong(&okSize);
    const QString sha = o.value(QStringLiteral("sha256")).toString();
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
    if (!okIno || !okSize || (!sha.isEmpty() && !hex.match(sha).hasMatch())) return std::nullopt;
    id.sha = sha.toLatin1();
    if (needed && !id.exists()) return std::nullopt;
    return id;
}

// Paths are kept relative to the journal's folder, so that a data root
// moved before the next start still finds its files.
QString relative(const QString& folder, const QString& path)
{
    return path.isEmpty() ? QString() : QDir(folder).relativeFilePath(path);
}

// --- The checks a journal read from the disk must pass.

// A relative path of plain components: not absolute, no "", "." or "..".
bool plainRelative(const QString& rel)
{
    if (rel.isEmpty() || rel.startsWith(u'/') || rel.contains(u'\\') || rel.contains(QChar(0))) return false;
    for (const QString& part : rel.split(u'/'))
        if (part.isEmpty() || part == u"." || part == u"..") return false;
    return true;
}

// Every folder between `folder` and the file is a real folder (or missing),
// and the file itself, when it exists, a plain file: nothing is reached
// through a symlink.
bool plainOnDisk(const QString& folder, const QString& rel)
{
    const QStringList parts = rel.split(u'/');
    QString path = folder;
    for (int i = 0; i < parts.size(); ++i) {
        path += u'/' + parts.at(i);
        struct stat st {};
        if (!lstatOf(path, st)) return errno == ENOENT;
        const bool last = i == parts.size() - 1;
        if (last ? !S_ISREG(st.st_mode) : !S_ISDIR(st.st_mode)) return false;
    }
    return true;
}

QString folderOf(const QString& rel)
{
    const qsizetype cut = rel.lastIndexOf(u'/');
    return cut < 0 ? QString() : rel.left(cut);
}
QString nameOf(const QString& rel) { return rel.mid(rel.lastIndexOf(u'/') + 1); }

// The program's temporary file beside the target.
bool tempOf(const QString& name, const QString& target)
{
    return isProgramTempName(name) && name.endsWith(QLatin1String(".tmp"))
        && name.startsWith(target + u'.', Qt::CaseInsensitive);
}

// A dated copy of the target ("<target>.yyyyMMdd-HHmmss[-n].ONCEKI") or a
// temporary file of the program beside it.
bool copyOf(const QString& name, const QString& target)
{
    static const QRegularExpression stamp(QStringLiteral("^\\.\\d{8}-\\d{6}(-\\d{1,4})?\\.ONCEKI$"));
    if (name.startsWith(target + u'.', Qt::CaseInsensitive) && stamp.match(name.mid(target.size())).hasMatch())
        return true;
    return tempOf(name, target);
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
    const int fd = ::open(enc(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return out;
    QFile f;
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return out;
    }
    const QByteArray bytes = f.read(1 << 20);
    const QJsonObject root = QJsonDocument::fromJson(bytes).object();
    const int version = root.value(QStringLiteral("version")).toInt();
    if (version < 1 || version > kJournalVersion) return out;
    const QJsonValue note = root.value(QStringLiteral("note"));
    if (!note.isUndefined() && !note.isObject()) return out;
    out.note = note.toObject();
    if (!out.note.isEmpty() && (!rules.afterPlaced || !rules.noteAllowed || !rules.noteAllowed(out.note))) return out;
    const QJsonArray steps = root.value(QStringLiteral("steps")).toArray();
    if (steps.isEmpty()) return out;
    QList<Entry> entries;
    QSet<QString> seen;
    for (const QJsonValue& v : steps) {
        const QJsonObject o = v.toObject();
        const QString target = o.value(QStringLiteral("target")).toString();
        const QString incoming = o.value(QStringLiteral("incoming")).toString();
        const QString previous = o.value(QStringLiteral("previous")).toString();
        if (plainRelative(target)) out.targets << QDir::cleanPath(folder + u'/' + target);
        // Each name: where it may lie and what it may be called.
        const auto refuse = [&](const QString& rel) {
            out.bad = plainRelative(rel) ? QDir::cleanPath(folder + u'/' + rel) : rel;
            out.entries.reset();
        };
        if (!plainRelative(target) || !rules.targetAllowed || !rules.targetAllowed(target)
            || seen.contains(target.toCaseFolded()) || !plainOnDisk(folder, target)) {
            refuse(target);
            return out;
        }
        seen.insert(target.toCaseFolded());
        const QString at = folderOf(target), name = nameOf(target);
        if (!plainRelative(incoming) || folderOf(incoming) != at || !tempOf(nameOf(incoming), name)
            || !plainOnDisk(folder, incoming)) {
            refuse(incoming);
            return out;
        }
        if (!previous.isEmpty()
            && (!plainRelative(previous) || folderOf(previous) != at || !copyOf(nameOf(previous), name)
                || !plainOnDisk(folder, previous))) {
            refuse(previous);
            return out;
        }
        auto in = idFrom(o.value(QStringLiteral("incomingId")), true);
        if (in && version >= 2 && in->sha.isEmpty()) in.reset();
        const auto old = idFrom(o.value(QStringLiteral("oldId")), false);
        const auto prev = idFrom(o.value(QStringLiteral("previousId")), false);
        if (!in || !old || !prev || (old->exists() && (previous.isEmpty() || !prev->exists()))) {
            refuse(target);
            out.bad = path;
            return out;
        }
        Entry e;
        e.step = {folder + u'/' + target, folder + u'/' + incoming, previous.isEmpty() ? QString() : folder + u'/' + previous};
        e.incoming = *in;
        e.old = *old;
        e.previous = *prev;
        entries << e;
    }
    out.entries = entries;
    out.bad.clear();
    return out;
}

// Writes the journal whole under a temporary name, on the disk, then gives
// it its name: it is there complete or not at all.
bool writeJournal(const QString& folder, const QList<Entry>& entries, const QJsonObject& note)
{
    QJsonArray steps;
    for (const Entry& e : entries)
        steps.append(QJsonObject{{QStringLiteral("target"), relative(folder, e.step.target)},
                                 {QStringLiteral("incoming"), relative(folder, e.step.incoming)},
                                 {QStringLiteral("previous"), relative(folder, e.step.previous)},
                                 {QStringLiteral("incomingId"), idJson(e.incoming)},
                                 {QStringLiteral("oldId"), idJson(e.old)},
                                 {QStringLiteral("previousId"), idJson(e.previous)}});
    QJsonObject root{{QStringLiteral("version"), kJournalVersion}, {QStringLiteral("steps"), steps}};
    if (!note.isEmpty()) root.insert(QStringLiteral("note"), note);
    const QByteArray bytes = QJsonDocument(root).toJson();
    const QString path = folder + u'/' + kJournal;
    const QString temp = createOwnerOnlyTempFile(path);
    if (temp.isEmpty()) return false;
    QFile f(temp);
    const bool written =
        f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush() && syncFile(f.handle());
    f.close();
    if (!written || !renameOver(temp, path)) {
        QFile::remove(temp);
        return false;
    }
    return syncFolder(folder);
}

// The content of a file on the disk.
bool syncPath(const QString& path)
{
    const int fd = ::open(enc(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    const bool ok = syncFile(fd);
    ::close(fd);
    return ok;
}

bool syncFoldersOf(const QList<Entry>& entries)
{
    QSet<QString> folders;
    for (const Entry& e : entries) folders.insert(QFileInfo(e.step.target).path());
    bool ok = true;
    for (const QString& f : folders) ok = syncFolder(f) && ok;
    return ok;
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
        if (s == State::Unknown || (s == State::Placed && e.old.exists() && !matches(e.step.previous, e.previous, e.live))) {
            r.problem = e.step.target;
            return r;
        }
    }
    for (const Entry& e : entries) {
        switch (stateOf(e)) {
        case State::Placed:
            if (!e.old.exists()) {
                if (!QFile::remove(e.step.target) && !missing(e.step.target)) r.problem = e.step.target;
            } else if (!matches(e.step.previous, e.previous, e.live) || !renameOver(e.step.previous, e.step.target)) {
                r.problem = e.step.target;
            }
            break;
        case State::Pending:
            QFile::remove(e.step.incoming);
            if (matches(e.step.previous, e.previous, e.live)) QFile::remove(e.step.previous);
            break;
        case State::Untouched:
            if (matches(e.step.previous, e.previous, e.live)) QFile::remove(e.step.previous);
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
    if (complete && !note.isEmpty()) {
        // The renames reach the disk before the work that counts on them.
        syncFoldersOf(entries);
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
    r = putBack(entries, r);
    if (r.restored && !failed.isEmpty()) r.problem = failed;
    return r;
}

bool removeJournal(const QString& folder, const QList<Entry>& entries)
{
    // The renames reach the disk before the journal that describes them goes.
    syncFoldersOf(entries);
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
        if (::access(enc(f).constData(), W_OK) != 0 && errno == EROFS) return f;
    return {};
}

// The journal's placing finished by a process that holds the lock.
std::optional<PlacingReport> recoverLocked(const QString& folder, const PlacingRules& rules)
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
        removeJournal(folder, *read.entries);
        if (r.restored) r.problem.clear();
    }
    return r;
}

}  // namespace

QString placingJournalName() { return kJournal; }

void setPlacingHook(std::function<void(int)> h) { hook() = std::move(h); }

bool setHardLinksRefused(bool refused)
{
    const bool previous = linksRefused();
    linksRefused() = refused;
    return previous;
}

bool linkOrCopy(const QString& file, const QString& link)
{
    const QByteArray from = enc(file), to = enc(link);
    if (!linksRefused() && ::link(from.constData(), to.constData()) == 0) return syncFolder(QFileInfo(link).path());
    const int why = linksRefused() ? EPERM : errno;
    // FAT and exFAT have no hard links (EPERM, or EOPNOTSUPP on some): a
    // complete copy on the disk stands in for the second name.
    if (why != EPERM && why != EOPNOTSUPP && why != ENOSYS) return false;
    const int in = ::open(from.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (in < 0) return false;
    const int out = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (out < 0) {
        ::close(in);
        return false;
    }
    bool ok = true;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(out, buffer + done, size_t(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) {
                ok = false;
                break;
            }
            done += w;
        }
        if (!ok) break;
    }
    ok = ok && syncFile(out);
    ::close(in);
    ok = ::close(out) == 0 && ok;
    if (!ok) ::unlink(to.constData());
    return ok && syncFolder(QFileInfo(link).path());
}

bool placingJournalExists(const QString& journalFolder)
{
    struct stat st {};
    return lstatOf(journalFolder + u'/' + kJournal, st);
}

std::optional<PlacingReport> recoverPlacing(const QString& journalFolder, const PlacingRules& rules)
{
    if (!placingJournalExists(journalFolder)) return std::nullopt;
    ByteLock lock;
    switch (takeLock(lock, journalFolder, 0)) {
    case Lock::Busy:
        return std::nullopt;  // a placing at work
    case Lock::NoAccess: {
        // Neither finished nor undone: what it names stays closed.
        PlacingReport r;
        r.noAccess = true;
        r.problem = journalFolder + u'/' + kLock;
        const Reading read = readJournal(journalFolder, rules);
        r.targets = read.targets;
        r.note = read.note;
        return r;
    }
    case Lock::Held:
        break;
    }
    return recoverLocked(journalFolder, rules);
}

QString setPlacingJournalAside(const QString& journalFolder, const QString& stamp)
{
    ByteLock lock;
    if (takeLock(lock, journalFolder, kLockWaitMs) != Lock::Held) return {};
    const QString path = journalFolder + u'/' + kJournal;
    struct stat st {};
    if (!lstatOf(path, st)) return {};
    QString aside = path + u'.' + stamp + QStringLiteral(".KENARDA");
    for (int n = 2; !missing(aside); ++n) aside = path + u'.' + stamp + u'-' + QString::number(n) + QStringLiteral(".KENARDA");
    if (!renameNoReplace(path, aside)) return {};
    syncFolder(journalFolder);
    return aside;
}

PlacingReport placeAllOrNone(const QString& journalFolder, const QList<PlacingStep>& steps, const PlacingRules& rules,
                             const QJsonObject& note, const std::function<void(int)>& onStep)
{
    // A step's callbacks; false when one of them failed the placing there.
    const auto step = [&](int n) {
        try {
            if (hook()) hook()(n);
            if (onStep) onStep(n);
            return true;
        } catch (...) {
            return false;
        }
    };
    PlacingReport r;
    r.note = note;
    for (const PlacingStep& s : steps) r.targets << s.target;
    ByteLock lock;
    const Lock taken = takeLock(lock, journalFolder, kLockWaitMs);
    if (taken != Lock::Held) {
        r.noAccess = taken == Lock::NoAccess;
        r.problem = journalFolder + u'/' + kLock;
        return r;
    }
    if (const auto eski = recoverLocked(journalFolder, rules); eski && !eski->problem.isEmpty()) {
        r.problem = eski->problem;
        r.refused = eski->refused;
        r.noAccess = eski->noAccess;
        return r;
    }

    QList<Entry> entries;
    for (const PlacingStep& s : steps) {
        Entry e;
        e.step = s;
        e.live = true;
        // The new files and the copies reach the disk before the journal
        // that names them, the journal before the first rename.
        e.incoming = syncPath(s.incoming) ? identity(s.incoming, true) : Identity{};
        e.old = identity(s.target, false);
        if (!s.previous.isEmpty()) e.previous = syncPath(s.previous) ? identity(s.previous, true) : Identity{};
        // The copy holds what the target holds (a copy of a target not yet
        // replaced is known by that).
        if (e.old.exists()) e.old.sha = e.previous.sha;
        if (e.incoming.sha.isEmpty() || (e.old.exists() && e.previous.sha.isEmpty())) {
            r.problem = e.incoming.sha.isEmpty() ? s.incoming : s.target;
            return r;
        }
        entries << e;
    }
    if (!syncFoldersOf(entries) || !writeJournal(journalFolder, entries, note)) {
        r.problem = journalFolder + u'/' + kJournal;
        return r;
    }
    int failed = -1;
    for (int i = 0; i < entries.size(); ++i) {
        if (!step(i) || !renameOver(entries.at(i).step.incoming, entries.at(i).step.target)) {
            failed = i;
            break;
        }
    }
    if (failed < 0 && !step(int(entries.size()))) failed = int(entries.size()) - 1;
    PlacingReport f = finish(entries, failed < 0, note, rules, step);
    f.started = true;
    if (failed >= 0 && f.problem.isEmpty()) f.problem = entries.at(failed).step.target;
    // A file that could be neither placed nor put back keeps the journal:
    // the next run tries again and says so.
    if (f.completed || f.restored) removeJournal(journalFolder, entries);
    return f;
}

}  // namespace sys
