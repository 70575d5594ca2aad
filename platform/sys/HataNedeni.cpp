/*
 * Turns error numbers into Turkish causes, and finds which missing right keeps the current user
 * from a file. The first part is a plain lookup that the write-failure sentence wraps with the
 * file's name. The second asks the kernel about each folder from the root down, then the file,
 * then the file's own folder, and stops at the first refusal, so the order of the checks decides
 * what gets blamed. No state is kept between calls.
 */
#include "platform/sys/HataNedeni.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sys {

QString hataNedeni(int e)
{
    switch (e) {
    case ENOSPC: return QStringLiteral("diskte yer kalmadı");
    case EDQUOT: return QStringLiteral("kullanıcının disk kotası doldu");
    case EFBIG: return QStringLiteral("dosya bu disk için fazla büyük");
    case EACCES:
    case EPERM: return QStringLiteral("bu dosyaya ya da klasöre yazma izni yok");
    case EROFS: return QStringLiteral("disk yalnızca okunabilir");
    case ENOENT: return QStringLiteral("dosya ya da klasör bulunamadı");
    case ENOTDIR: return QStringLiteral("yolun bir parçası klasör değil");
    case EISDIR: return QStringLiteral("bu adda bir klasör var");
    case EEXIST: return QStringLiteral("bu adda bir dosya zaten var");
    case ENAMETOOLONG: return QStringLiteral("dosya adı çok uzun");
    // refusalAt in OwnerOnly.cpp passes ELOOP for a symbolic link at the target name, and an open
    // with O_NOFOLLOW fails with it too, so the words speak of a link, not of a loop.
    case ELOOP: return QStringLiteral("dosya başka bir yeri gösteren bir bağlantı; bağlantının üzerine yazılmaz");
    case EMFILE:
    case ENFILE: return QStringLiteral("aynı anda açık tutulabilecek dosya sayısı doldu");
    case ENOMEM: return QStringLiteral("bellek yetmedi");
    case EIO: return QStringLiteral("disk okunurken ya da yazılırken bir donanım hatası oluştu");
    case EBUSY:
    case ETXTBSY: return QStringLiteral("dosya başka bir program tarafından kullanılıyor");
    case EXDEV: return QStringLiteral("dosya başka bir diske taşınamadı");
    case ENODEV:
    case ENXIO: return QStringLiteral("disk ya da aygıt bulunamadı (çıkarılmış olabilir)");
    case ENOTEMPTY: return QStringLiteral("klasör boş değil");
    case EINVAL:
    case EOPNOTSUPP: return QStringLiteral("disk bu işlemi desteklemiyor");
    // Also reached by numbers without a case, such as EAGAIN, which on Linux reads "sistem hatası
    // 11".
    default: return QStringLiteral("sistem hatası %1").arg(e);
    }
}

QString dosyaYazilamadi(const QString& path, int e)
{
    // Both values go in through one arg() call: with chained calls a "%2" inside a file name would
    // be filled in as a place marker.
    return QStringLiteral("'%1' dosyası yazılamadı: %2.").arg(QFileInfo(path).fileName(), hataNedeni(e));
}

namespace {

QString kullaniciAdi(uid_t uid)
{
    char tampon[4096];
    passwd pw {};
    passwd* sonuc = nullptr;
    // A user without an entry gives 0 and a null sonuc, an entry too big for the buffer gives
    // ERANGE; both end as the bare number. pw_name points into tampon, so it must become a QString
    // before the return.
    if (::getpwuid_r(uid, &pw, tampon, sizeof tampon, &sonuc) == 0 && sonuc) return QString::fromLocal8Bit(pw.pw_name);
    return QString::number(uid);
}

QString grupAdi(gid_t gid)
{
    char tampon[4096];
    group gr {};
    group* sonuc = nullptr;
    if (::getgrgid_r(gid, &gr, tampon, sizeof tampon, &sonuc) == 0 && sonuc) return QString::fromLocal8Bit(gr.gr_name);
    return QString::number(gid);
}

// True only for a refusal of rights. AT_EACCESS tests the effective ids, as open() does, where
// plain access() takes the real ones. A missing entry (ENOENT) or a read-only disk (EROFS) gives
// false, and the caller goes on to its next check.
bool izinYok(const QByteArray& yol, int kip)
{
    return ::faccessat(AT_FDCWD, yol.constData(), kip, AT_EACCESS) != 0 && (errno == EACCES || errno == EPERM);
}

}  // namespace

QString erisimEngeli(const QString& path)
{
    if (path.isEmpty()) return {};
    const QString tam = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    const QString ben = kullaniciAdi(::geteuid());
    // `engel` is what refuses and supplies the owner, while the sentence still opens with the file
    // asked for. stat needs no read right on the entry itself, so the owner of an unreadable file
    // can be named.
    auto metin = [&](const QString& engel, const QString& ne, const QString& neyin) {
        struct stat st {};
        const bool sahibiBelli = ::stat(QFile::encodeName(engel).constData(), &st) == 0;
        return QStringLiteral("'%1' dosyası açılamadı: bu kullanıcının (%2) %3. %4 sahibi: %5. Dosya bozuk değil; "
                              "dosyanın sahibi ya da bilgisayarın yöneticisi izin verdiğinde açılır (bir yedeği geri "
                              "yüklemeyiniz).")
            .arg(QDir::toNativeSeparators(tam), ben, ne, neyin,
                 sahibiBelli ? QStringLiteral("'%1' kullanıcısı ('%2' grubu)").arg(kullaniciAdi(st.st_uid), grupAdi(st.st_gid))
                             : QStringLiteral("bilinmiyor"));
    };
    // A folder on the way that this user may not enter.
    const QStringList parcalar = tam.split(u'/', Qt::SkipEmptyParts);
    QString klasor;
    // Stops before the last part, the file itself: "/srv/okul/a.db" tests "/srv", then
    // "/srv/okul". This must come first, since a closed folder makes the tests below it fail with
    // EACCES too, and the file would be blamed.
    for (qsizetype i = 0; i + 1 < parcalar.size(); ++i) {
        klasor += u'/' + parcalar.at(i);
        if (izinYok(QFile::encodeName(klasor), X_OK))
            return metin(klasor,
                         QStringLiteral("'%1' klasörüne girme izni yok").arg(QDir::toNativeSeparators(klasor)),
                         QStringLiteral("Klasörün"));
    }
    const QByteArray dosya = QFile::encodeName(tam);
    if (izinYok(dosya, R_OK)) return metin(tam, QStringLiteral("bu dosyayı okuma izni yok"), QStringLiteral("Dosyanın"));
    // Readable: a write needs the file, and the folder for the journal
    // written beside it.
    if (::access(dosya.constData(), F_OK) == 0 && izinYok(dosya, W_OK))
        return metin(tam, QStringLiteral("bu dosyaya yazma izni yok"), QStringLiteral("Dosyanın"));
    const QString ust = QFileInfo(tam).path();
    // Making a new name in a folder takes both write and search rights. A file that does not exist
    // yet gets here as well, because ENOENT is no refusal to izinYok.
    if (izinYok(QFile::encodeName(ust), W_OK | X_OK))
        return metin(ust, QStringLiteral("'%1' klasörüne yazma izni yok").arg(QDir::toNativeSeparators(ust)),
                     QStringLiteral("Klasörün"));
    return {};
}

}  // namespace sys
