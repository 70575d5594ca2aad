#include "students/OgrenciFotografi.h"

#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/GeciciDosyalar.h"
#include "platform/sys/OwnerOnly.h"
#include "students/FotografIslemleri.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace students {

QImage FotografYukle(qint64 konaklikNo, QString* yol)
{
    return FotografYukle(konaklikNo, core::oturum().ArsivTuru, yol);
}

QImage FotografYukle(qint64 konaklikNo, const QString& arsivBayragi, QString* yol)
{
    const QString dosya = konaklikNo > 0 ? core::OgrenciFotografYolu(konaklikNo, true, arsivBayragi) : QString();
    if (yol) *yol = dosya;
    if (dosya.isEmpty()) return {};
    // Older saves left bitmaps under the .JPG name: the content decides.
    // Under the photo's name only a plain file is read (a FIFO would hold
    // the form): anything else is named in the log and shows no photo.
    QFile f;
    QString hata;
    if (!ResimDosyasiniAc(dosya, f, &hata)) {
        if (QFileInfo::exists(dosya)) qWarning("%s", qUtf8Printable(hata));
        return {};
    }
    QImageReader okuyucu(&f);
    okuyucu.setDecideFormatFromContent(true);
    return okuyucu.read();
}

bool FotografYaz(qint64 konaklikNo, const QImage& resim, QString* hata)
{
    const auto hataVer = [&](const QString& m) {
        if (hata) *hata = m;
        return false;
    };
    if (konaklikNo <= 0 || resim.isNull())
        return hataVer(QStringLiteral("Kaydedilecek bir fotoğraf yok."));
    // The folders of the year are made owner-only when missing.
    core::FotografKlasorleriniHazirla();
    const QString klasor = core::oturum().FotografKlasoru;
    const QString ad = QStringLiteral("%1").arg(konaklikNo, 8, 10, QLatin1Char('0'));
    const QString dosya = QDir(klasor).filePath(ad + QStringLiteral(".JPG"));
    if (klasor.isEmpty() || !QDir(klasor).exists())
        return hataVer(QStringLiteral("Fotoğraf klasörü bulunamadı: %1").arg(klasor));
    // The folder as walked from the data root, never through a link: a
    // photo folder that is a link (or has one above it) is not written into.
    const sys::Fd klasorFd(sys::openFolder(klasor));
    if (!klasorFd.valid())
        return hataVer(errno == ELOOP || errno == ENOTDIR
                           ? QStringLiteral("Fotoğraf dosyası yazılamadı: %1\nFotoğraf klasörü ya da üstündeki bir klasör "
                                            "bir bağlantı ya da klasör değil; olduğu gibi bırakıldı.")
                                 .arg(QDir::toNativeSeparators(dosya))
                           : QStringLiteral("Fotoğraf klasörü açılamadı: %1").arg(QDir::toNativeSeparators(klasor)));
    // Every entry of the number that is no plain file (a link, a FIFO, a
    // folder) is something there that is not the program's: it is named,
    // and neither replaced nor passed over.
    QStringList digerleri;
    for (const QByteArray& girdi : sys::folderEntriesAt(klasorFd.get(), QByteArray(ad.toLatin1() + '.'))) {
        const QString diger = QFile::decodeName(girdi);
        if (diger.size() <= 9 || diger.left(9).compare(ad + u'.', Qt::CaseInsensitive) != 0 || sys::isProgramTempName(diger))
            continue;
        struct stat st {};
        if (::fstatat(klasorFd.get(), girdi.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(st.st_mode))
            return hataVer(QStringLiteral("Fotoğraf dosyası yazılamadı: %1\nDosya bir bağlantı ya da düz bir dosya değil; "
                                          "olduğu gibi bırakıldı.")
                               .arg(QDir::toNativeSeparators(QDir(klasor).filePath(diger))));
        if (diger != ad + QStringLiteral(".JPG")) digerleri << diger;
    }
    QByteArray veri;
    QBuffer tampon(&veri);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter yazici(&tampon, "jpg");
    yazici.setQuality(90);
    if (!yazici.write(resim))
        return hataVer(QStringLiteral("Fotoğraf JPEG olarak hazırlanamadı: %1").arg(dosya));
    const QString neden = sys::writeOwnerOnlyFile(dosya, veri);
    if (!neden.isEmpty())
        return hataVer(QStringLiteral("Fotoğraf dosyası yazılamadı: %1\n%2").arg(dosya, neden));
    // Readers take the first file of the number, so no other may stay. A
    // file another copy is just writing under the program's temporary name
    // is not one of them.
    for (const QString& diger : std::as_const(digerleri)) sys::DosyaSil(QDir(klasor).filePath(diger));
    return true;
}

}  // namespace students
