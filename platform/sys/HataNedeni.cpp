#include "platform/sys/HataNedeni.h"

#include <QFileInfo>

#include <cerrno>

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
    default: return QStringLiteral("sistem hatası %1").arg(e);
    }
}

QString dosyaYazilamadi(const QString& path, int e)
{
    return QStringLiteral("'%1' dosyası yazılamadı: %2.").arg(QFileInfo(path).fileName(), hataNedeni(e));
}

}  // namespace sys
