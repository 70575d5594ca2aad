/*
 * Packs the files of a folder into a zip archive, unpacks archives through libzip, and cuts a file
 * into numbered volumes or joins them again. Unpacking first looks over the entries and picks
 * those to write, then writes them one at a time under a temporary name that is renamed over the
 * target. The helpers that pick and open entries discard the archive handle themselves when they
 * fail, so their callers must return without touching it. An unpacking or splitting that fails
 * midway leaves the files already finished in place and lists them in the result.
 */
#include "platform/sys/ZipArsiv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <functional>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <zip.h>

#include "platform/sys/DosWildcard.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/FileReplace.h"
#include "platform/sys/HataNedeni.h"
#include "platform/sys/OwnerOnly.h"
#include "platform/sys/PathResolver.h"
#include "platform/sys/SystemInfo.h"

namespace sys {

namespace {

ZipResult fail(const QString& error)
{
    ZipResult r;
    r.error = error;
    return r;
}

QString fileName(const QString& path) { return QFileInfo(path).fileName(); }

// Every byte into `fd` (a short write continued); errno tells why not.
bool writeAllTo(int fd, const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that returns 0 sets no errno, so a cause is put there for the caller to
            // show.
            if (n == 0) errno = EIO;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

// The name under which a library that takes a path reaches `name` in the
// folder open as `dirFd`: the descriptor's own name in /proc, so that the
// folder cannot be swapped for another between the walk and the library's
// work. Without /proc, `path` as it is.
QString throughDescriptor(int dirFd, const QByteArray& name, const QString& path)
{
    // The path works only while `dirFd` stays open, for libzip until zip_close is done; with
    // descriptor 7, "a.zip" becomes "/proc/self/fd/7/a.zip".
    static const bool proc = QFileInfo(QStringLiteral("/proc/self/fd")).isDir();
    return proc ? QStringLiteral("/proc/self/fd/%1/").arg(dirFd) + QFile::decodeName(name) : path;
}

// The cause of a failure libzip reports (its own codes are never shown).
QString zipCause(const zip_error_t* e)
{
    // A system error kept in the libzip error comes first. For the other codes the current errno
    // is the best cause left, which is why callers set it to 0 before the work: an older failure
    // would be shown otherwise.
    if (e && zip_error_system_type(e) == ZIP_ET_SYS && zip_error_code_system(e) != 0)
        return hataNedeni(zip_error_code_system(e));
    if (e && zip_error_code_zip(e) == ZIP_ER_MEMORY) return hataNedeni(ENOMEM);
    return hataNedeni(errno ? errno : EIO);
}

// Turns libzip's fractions into whole percents that only rise. `last` starts at -1 so that 0 is
// reported too; after 0.424 gave 42, a 0.429 is dropped and 0.43 or more is needed for the next
// call.
struct ProgressState {
    const ZipProgress* progress = nullptr;
    int last = -1;

    void report(double fraction)
    {
        if (!progress || !*progress) return;
        int percent = static_cast<int>(fraction * 100.0);
        if (percent < 0) percent = 0;
        if (percent > 100) percent = 100;
        if (percent <= last) return;
        last = percent;
        (*progress)(percent);
    }
};

void onProgress(zip_t*, double fraction, void* state)
{
    static_cast<ProgressState*>(state)->report(fraction);
}

// Writes `bytes` of an open entry into `target` under a temporary name,
// renamed over the old file at the end (a failed write leaves the old one).
// "" or why not: the cause of a disk failure, or `damaged` for an entry
// that does not unpack to what its header says.
QString writeEntry(zip_file_t* entry, zip_uint64_t size, const QString& target, const QString& damaged)
{
    // The target is touched only by place() at the end; each earlier way out returns a reason
    // without calling it.
    NewFileBeside out(target);
    if (!out.valid()) return hataNedeni(out.error());
    QString why;
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    zip_uint64_t done = 0;
    for (;;) {
        const zip_int64_t n = zip_fread(entry, buffer.data(), static_cast<zip_uint64_t>(buffer.size()));
        // A negative count is a read libzip refused, for instance on a checksum that does not
        // match; 0 is the plain end of the entry.
        if (n < 0) why = damaged;
        if (n <= 0) break;
        // An entry that inflates to more than its header says is not written on.
        if (done + static_cast<zip_uint64_t>(n) > size) {
            why = damaged;
            break;
        }
        if (!writeAllTo(out.fd(), buffer.constData(), n)) why = hataNedeni(errno ? errno : EIO);
        if (!why.isEmpty()) break;
        done += static_cast<zip_uint64_t>(n);
    }
    // An entry that ends early is as damaged as one that runs over: with 10 declared, 8 unpacked
    // bytes fail here, while 8 followed by a block of 4 already failed in the loop.
    if (why.isEmpty() && done != size) why = damaged;
    return why.isEmpty() ? out.place() : why;
}

// The same into the folder open as `dirFd`: the entry is written to a
// temporary name made there exclusively, without following a link, and
// renamed over `name` in that folder (a link put at `name` goes as a link,
// nothing is written where it points).
QString writeEntryAt(zip_file_t* entry, zip_uint64_t size, int dirFd, const QByteArray& name, const QString& damaged)
{
    // `name` must be a single component, which the flat picking of entries sees to; a slash in it
    // would lead the *at calls into another folder.
    QByteArray tmp;
    int fd = -1;
    // A name already taken, perhaps left by an interrupted run, moves on to the next number, from
    // ".x.ac0" up to ".x.ac99" for "x"; an error of another kind ends the search at once.
    for (int deneme = 0; deneme < 100 && fd < 0; ++deneme) {
        tmp = "." + name + ".ac" + QByteArray::number(deneme);
        fd = ::openat(dirFd, tmp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) return hataNedeni(errno);
    }
    if (fd < 0) return hataNedeni(EEXIST);
    const Fd out(fd);
    QString why;
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    zip_uint64_t done = 0;
    for (;;) {
        const zip_int64_t n = zip_fread(entry, buffer.data(), static_cast<zip_uint64_t>(buffer.size()));
        if (n < 0) why = damaged;
        if (n <= 0) break;
        if (done + static_cast<zip_uint64_t>(n) > size) {
            why = damaged;
            break;
        }
        // write may take only part of the block, so the rest is offered again from where it
        // stopped; an interrupted call is simply repeated.
        for (zip_int64_t yazilan = 0; yazilan < n && why.isEmpty();) {
            const ssize_t w = ::write(out.get(), buffer.constData() + yazilan, static_cast<size_t>(n - yazilan));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) why = hataNedeni(w < 0 ? errno : EIO);
            else yazilan += w;
        }
        if (!why.isEmpty()) break;
        done += static_cast<zip_uint64_t>(n);
    }
    if (why.isEmpty() && done != size) why = damaged;
    // Renamed only when the entry came out whole. If the rename itself fails, its cause is kept
    // before the temporary file is removed, since unlinkat may change errno.
    if (why.isEmpty() && ::renameat(dirFd, tmp.constData(), dirFd, name.constData()) != 0) why = hataNedeni(errno);
    if (!why.isEmpty()) ::unlinkat(dirFd, tmp.constData(), 0);
    return why;
}

}  // namespace

bool zipEntryNameSafe(const QString& name)
{
    if (name.isEmpty()) return false;
    QString n = name;
    // Backslashes count as separators here because unzipTo turns them into slashes: "a\..\..\x"
    // has to be judged as the path it will become.
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (n.startsWith(QLatin1Char('/'))) return false;
    if (n.size() >= 2 && n.at(1) == QLatin1Char(':')) return false;  // "C:…"
    const QStringList parts = n.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty()) return false;
    // Only a whole part ".." is refused, so "a..b" passes. A trailing slash passes as well, since
    // it marks a folder entry.
    for (const QString& p : parts)
        if (p == QLatin1String("..")) return false;
    return true;
}

ZipResult zipFolder(const QString& folder, const QString& mask, const QString& archive,
                    const QString& password, const ZipProgress& progress)
{
    const QString source = resolvePath(folder);
    const QStringList names = dosList(source, mask);
    if (names.isEmpty())
        return fail(QStringLiteral("'%1' klasöründe '%2' dosyası bulunamadı.").arg(folder, mask));
    // Asked before anything is opened, so an archive wanted with a password is never begun without
    // one.
    if (!password.isEmpty() && !zip_encryption_method_supported(ZIP_EM_AES_256, 1))
        return fail(QStringLiteral("Arşiv parolası bu sistemde kullanılamıyor."));

    // The archive is written under a temporary name and renamed over an
    // older one only when whole: a failed write leaves the older one.
    if (const QString why = replaceRefusal(archive); !why.isEmpty())
        return fail(QStringLiteral("'%1' arşivi oluşturulamadı: %2.").arg(fileName(archive), why));
    // The files are read, and the archive written, in their folders as
    // walked from the data root (FileOps.h): a folder swapped for a link
    // meanwhile neither puts another's files into the archive nor the
    // archive somewhere else.
    const Fd from(openFolder(source));
    // Has to live until zip_close is done: the path given to libzip goes through this descriptor,
    // and libzip makes and renames its output only on closing.
    const EntryPlace to = placeOf(archive);
    if (!from.valid()) return fail(QStringLiteral("'%1' klasörü okunamadı: %2.").arg(folder, hataNedeni(errno)));
    if (!to.valid()) return fail(QStringLiteral("'%1' arşivi oluşturulamadı: %2.").arg(fileName(archive), hataNedeni(errno)));
    int err = 0;
    errno = 0;
    // ZIP_TRUNCATE starts from an empty archive, so entries of an older one do not carry over; the
    // old file itself stays until zip_close replaces it.
    zip_t* z = zip_open(QFile::encodeName(throughDescriptor(to.dir.get(), to.name, archive)).constData(),
                        ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!z) {
        zip_error_t ze;
        // For a system error libzip picks up the current errno here, so no call that could change
        // it may come between zip_open and this line.
        zip_error_init_with_code(&ze, err);
        const QString why = zipCause(&ze);
        zip_error_fini(&ze);
        return fail(QStringLiteral("'%1' arşivi oluşturulamadı: %2.").arg(fileName(archive), why));
    }

    ZipResult r;
    for (const QString& name : names) {
        const int fd = ::openat(from.get(), QFile::encodeName(name).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        // Its length as it is now: a file cut short while it is packed fails
        // the archive rather than go into it short.
        struct stat st {};
        // A link already failed at openat, and a folder or device fails the S_ISREG test. Once
        // fdopen succeeds the stream owns the descriptor, so it is closed by hand only when there
        // is no stream.
        FILE* file = fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? ::fdopen(fd, "rb") : nullptr;
        if (fd >= 0 && !file) ::close(fd);
        // Ownership moves on again: the source closes the stream once it exists, and the archive
        // owns the source once zip_file_add succeeds. Each failure below therefore frees just the
        // last object not yet handed on. Nothing is packed yet; the streams stay open until
        // zip_close reads them.
        zip_source_t* src = file ? zip_source_filep(z, file, 0, zip_int64_t(st.st_size)) : nullptr;
        if (file && !src) std::fclose(file);
        const QByteArray entry = name.toUtf8();
        zip_int64_t index = src ? zip_file_add(z, entry.constData(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (src) zip_source_free(src);
            zip_discard(z);
            return fail(QStringLiteral("'%1' dosyası arşive eklenemedi.").arg(name));
        }
        const auto i = static_cast<zip_uint64_t>(index);
        bool ok = zip_set_file_compression(z, i, ZIP_CM_DEFLATE, 9) == 0;
        if (ok && !password.isEmpty())
            ok = zip_file_set_encryption(z, i, ZIP_EM_AES_256, password.toUtf8().constData()) == 0;
        if (!ok) {
            zip_discard(z);
            return fail(QStringLiteral("'%1' dosyası arşive eklenemedi.").arg(name));
        }
        r.files << name;
    }

    // libzip keeps the pointer to this state and calls back during zip_close, so it must outlive
    // that call.
    ProgressState state{&progress, -1};
    zip_register_progress_callback_with_state(z, 0.01, onProgress, nullptr, &state);
    errno = 0;
    if (zip_close(z) != 0) {
        // The cause is read before zip_discard, which frees the error along with the archive. A
        // failed zip_close leaves the handle to be discarded; a successful one has already freed
        // it.
        const QString why = zipCause(zip_get_error(z));
        zip_discard(z);
        return fail(QStringLiteral("'%1' arşivi yazılamadı: %2.").arg(fileName(archive), why));
    }
    // Makes sure the caller sees 100; if libzip has already brought it there, the state drops the
    // repeat.
    state.report(1.0);
    // Possible only now, as the file under the archive's name is the new one only after zip_close
    // has renamed it.
    applyOwnerOnly(archive);
    r.ok = true;
    return r;
}

QStringList zipEntryNames(const QString& archive, QString* error)
{
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &err);
    if (!z) {
        if (error) *error = QStringLiteral("'%1' arşivi açılamadı.").arg(fileName(archive));
        return {};
    }
    QStringList names;
    const zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        const char* name = zip_get_name(z, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        // A name that cannot be had still takes its place as "", so positions in the list match
        // the entry indexes. The names are given as stored, without the check an extraction makes.
        names << QString::fromUtf8(name ? name : "");
    }
    zip_discard(z);
    // Cleared on success, so an empty list with an empty error is an archive without entries.
    if (error) error->clear();
    return names;
}

namespace {

// The entries of `archive` an extraction writes, every name and declared
// size looked at before the first byte is written: a name leaving the
// folder (or, `flat`, naming a sub-folder) or a size beyond the bounds
// refuses the archive. `z` is discarded on a refusal.
struct Secim {
    // Filled side by side: indexes[k] and names[k] are the same entry.
    QList<zip_uint64_t> indexes;
    QStringList names;
    QString error;
};
Secim pickEntries(zip_t* z, const QString& archive, const QStringList& only, bool flat, const ZipLimits& limits,
                  const std::function<qint64()>& freeSpace)
{
    Secim r;
    // Callers must look at `error` before the lists, which may already hold entries picked before
    // the refusal.
    const auto refuse = [&](const QString& why) {
        zip_discard(z);
        r.error = why;
        return r;
    };
    const zip_int64_t count = zip_get_num_entries(z, 0);
    zip_uint64_t total = 0;
    for (zip_int64_t k = 0; k < count; ++k) {
        const auto i = static_cast<zip_uint64_t>(k);
        const char* raw = zip_get_name(z, i, ZIP_FL_ENC_GUESS);
        const QString name = QString::fromUtf8(raw ? raw : "");
        // Comes before the `only` filter: one name leading out of the folder refuses the archive
        // even when that entry was not asked for.
        if (!zipEntryNameSafe(name))
            return refuse(QStringLiteral("'%1' arşivinde klasör dışına yazan bir kayıt var: '%2'. Arşiv açılmadı.")
                              .arg(fileName(archive), name));
        // Letter case is ignored. A wanted name the archive does not have raises no error; the
        // caller can tell only by its absence from `files`.
        if (!only.isEmpty() && !only.contains(name, Qt::CaseInsensitive)) continue;
        // The leading dot is refused also because writeEntryAt's temporary names start with one,
        // so an entry can never take such a name.
        if (flat && (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.startsWith(QLatin1Char('.'))))
            return refuse(QStringLiteral("'%1' arşivinde beklenmeyen bir kayıt var: '%2'. Arşiv açılmadı.")
                              .arg(fileName(archive), name));
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(z, i, 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE)) {
            // A bound of 0 or less means none.
            if (limits.maxEntrySize > 0 && st.size > static_cast<zip_uint64_t>(limits.maxEntrySize))
                return refuse(QStringLiteral("'%1' arşivindeki '%2' dosyası açıldığında %3 bayt tutuyor; bu kadar büyük "
                                             "bir dosya açılmaz. Arşiv açılmadı.")
                                  .arg(fileName(archive), name, QString::number(st.size)));
            total += st.size;
        }
        r.indexes << i;
        r.names << name;
    }
    // A limit of 0 or more stands in for the measured space; otherwise the disk is asked, and a
    // negative answer means unknown and skips the check. Entries of 600 and 500 bytes against 1000
    // free are refused, as 1100 is more; exactly 1000 would pass.
    const qint64 free = limits.freeSpace >= 0 ? limits.freeSpace : freeSpace();
    if (free >= 0 && total > static_cast<zip_uint64_t>(free))
        return refuse(QStringLiteral("'%1' arşivi açıldığında %2 bayt tutuyor, diskte %3 bayt boş yer var. Arşiv açılmadı.")
                          .arg(fileName(archive), QString::number(total), QString::number(free)));
    return r;
}

// The entry `index` opened for reading, or the reason it cannot be (`z`
// then discarded).
zip_file_t* openEntry(zip_t* z, zip_uint64_t index, const QString& archive, const QString& name, zip_stat_t& st,
                      bool folderMade, QString& error)
{
    // `st` is filled for the caller too, who uses its size as the bound while writing. With
    // `folderMade` false nothing is opened and the general message is given.
    zip_stat_init(&st);
    zip_file_t* entry = nullptr;
    if (folderMade && zip_stat_index(z, index, 0, &st) == 0) entry = zip_fopen_index(z, index, 0);
    if (!entry) {
        // The code must be read while the archive still exists, hence before zip_discard. A
        // missing and a wrong password give the same message.
        const bool locked = zip_error_code_zip(zip_get_error(z)) == ZIP_ER_NOPASSWD
            || zip_error_code_zip(zip_get_error(z)) == ZIP_ER_WRONGPASSWD;
        zip_discard(z);
        error = locked ? QStringLiteral("'%1' arşivinin parolası yanlış.").arg(fileName(archive))
                       : QStringLiteral("'%1' arşivinden '%2' çıkarılamadı.").arg(fileName(archive), name);
    }
    return entry;
}

zip_t* openArchive(const QString& archive, const QString& password)
{
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &err);
    if (z && !password.isEmpty()) zip_set_default_password(z, password.toUtf8().constData());
    return z;
}

}  // namespace

ZipResult unzipTo(const QString& archive, const QString& folder, const QStringList& only,
                  const QString& password, const ZipLimits& limits)
{
    zip_t* z = openArchive(archive, password);
    if (!z) return fail(QStringLiteral("'%1' arşivi açılamadı.").arg(fileName(archive)));
    const Secim secim = pickEntries(z, archive, only, false, limits, [&] { return freeDiskSpace(folder); });
    if (!secim.error.isEmpty()) return fail(secim.error);

    // Made only after the picking went through, so a refused archive leaves no new folder behind.
    if (!makeOwnerOnlyFolder(folder)) {
        zip_discard(z);
        return fail(QStringLiteral("'%1' klasörü oluşturulamadı.").arg(folder));
    }
    ZipResult r;
    for (int k = 0; k < secim.indexes.size(); ++k) {
        QString name = secim.names.at(k);
        // The same replacement the name check made, so the path written is the path that was
        // judged.
        name.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString target = childPath(folder, name);
        // A trailing slash marks a folder entry: it is made, but not listed among the files.
        if (name.endsWith(QLatin1Char('/'))) {
            makeOwnerOnlyFolder(target);
            continue;
        }
        zip_stat_t st;
        // The parent folder is made for each file, since an archive may hold "a/b.txt" without an
        // entry for "a/".
        zip_file_t* entry = openEntry(z, secim.indexes.at(k), archive, name, st,
                                      makeOwnerOnlyFolder(QFileInfo(target).path()), r.error);
        if (!entry) return r;
        const QString why = writeEntry(entry, st.size, target, QStringLiteral("arşivdeki kayıt bozuk"));
        // Closed before a possible zip_discard, as the entry belongs to the archive.
        zip_fclose(entry);
        if (!why.isEmpty()) {
            zip_discard(z);
            r.error = QStringLiteral("'%1' arşivinden '%2' çıkarılamadı: %3.").arg(fileName(archive), name, why);
            return r;
        }
        r.files << name;
    }
    zip_discard(z);
    r.ok = true;
    return r;
}

ZipResult unzipInto(const QString& archive, int folderFd, const QString& folderName, const QStringList& only,
                    const QString& password, const ZipLimits& limits)
{
    zip_t* z = openArchive(archive, password);
    if (!z) return fail(QStringLiteral("'%1' arşivi açılamadı.").arg(fileName(archive)));
    // Flat picking, because each entry is written straight into the open folder. The space is
    // measured on the descriptor itself: 1000 available blocks of 4096 bytes give 4096000, and -1
    // leaves the check out.
    const Secim secim = pickEntries(z, archive, only, true, limits, [&]() -> qint64 {
        struct statvfs fs {};
        return ::fstatvfs(folderFd, &fs) == 0 ? qint64(fs.f_bavail) * qint64(fs.f_frsize) : -1;
    });
    if (!secim.error.isEmpty()) return fail(secim.error);

    ZipResult r;
    for (int k = 0; k < secim.indexes.size(); ++k) {
        const QString& name = secim.names.at(k);
        zip_stat_t st;
        // The folder is already open, so there is none to make and `folderMade` is simply true.
        // `folderName` serves only the message below.
        zip_file_t* entry = openEntry(z, secim.indexes.at(k), archive, name, st, true, r.error);
        if (!entry) return r;
        const QString why = writeEntryAt(entry, st.size, folderFd, QFile::encodeName(name),
                                         QStringLiteral("arşivdeki kayıt bozuk"));
        zip_fclose(entry);
        if (!why.isEmpty()) {
            zip_discard(z);
            r.error = QStringLiteral("'%1' arşivinden '%2' klasörüne '%3' çıkarılamadı: %4.")
                          .arg(fileName(archive), folderName, name, why);
            return r;
        }
        r.files << name;
    }
    zip_discard(z);
    r.ok = true;
    return r;
}

ZipResult splitVolumes(const QString& file, const QString& prefix, qint64 volumeSize)
{
    if (volumeSize <= 0) return fail(QStringLiteral("Geçersiz parça boyu."));
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return fail(QStringLiteral("'%1' dosyası okunamadı.").arg(fileName(file)));
    ZipResult r;
    int n = 0;
    // Runs at least once, so an empty file still gives one empty volume ".1". With a volume size
    // of 1000, a file of 2500 bytes gives ".1" and ".2" of 1000 and ".3" of 500. Each volume is
    // held in memory whole while it is written.
    do {
        const QByteArray part = in.read(volumeSize);
        if (part.isEmpty() && n > 0) break;
        // The number is not padded, so a plain text sort puts ".10" before ".2"; whoever lists the
        // volumes for joining has to order them by number.
        const QString name = prefix + QLatin1Char('.') + QString::number(++n);
        const QString why = writeOwnerOnlyFile(name, part);
        if (!why.isEmpty()) {
            r.error = QStringLiteral("'%1' parçası yazılamadı: %2.").arg(fileName(name), why);
            return r;
        }
        r.files << name;
    } while (!in.atEnd());
    r.ok = true;
    return r;
}

ZipResult joinVolumes(const QStringList& volumes, const QString& target)
{
    if (volumes.isEmpty()) return fail(QStringLiteral("Birleştirilecek parça yok."));
    if (const QString why = replaceRefusal(target); !why.isEmpty())
        return fail(QStringLiteral("'%1' dosyası yazılamadı: %2.").arg(fileName(target), why));
    NewFileBeside out(target);
    if (!out.valid()) return fail(dosyaYazilamadi(target, out.error()));
    // Volumes are appended in the order given; neither their names nor their numbers are looked
    // at. An empty volume adds nothing and is no error.
    for (const QString& v : volumes) {
        QFile in(v);
        errno = 0;
        bool ok = in.open(QIODevice::ReadOnly);
        QString why = ok ? QString() : QStringLiteral("'%1' parçası okunamadı: %2.").arg(fileName(v), hataNedeni(errno));
        while (ok && !in.atEnd()) {
            // A read that fails without setting errno would otherwise show the cause of some older
            // failure; 0 falls back to EIO below.
            errno = 0;
            const QByteArray chunk = in.read(1 << 20);
            if (chunk.isEmpty())
                why = QStringLiteral("'%1' parçası okunamadı: %2.").arg(fileName(v), hataNedeni(errno ? errno : EIO));
            else if (!writeAllTo(out.fd(), chunk.constData(), chunk.size()))
                why = dosyaYazilamadi(target, errno ? errno : EIO);
            ok = why.isEmpty();
        }
        // Leaves before place(), so a volume that cannot be read does not put a half-joined file
        // over the target.
        if (!ok) return fail(why);
    }
    if (const QString why = out.place(); !why.isEmpty())
        return fail(QStringLiteral("'%1' dosyası yazılamadı: %2.").arg(fileName(target), why));
    ZipResult r;
    r.ok = true;
    r.files << target;
    return r;
}

}  // namespace sys
