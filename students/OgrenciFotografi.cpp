#include "students/OgrenciFotografi.h"

#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "platform/sys/OwnerOnly.h"
#include "students/FotografIslemleri.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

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
    const QString dosya = core::OgrenciFotografYolu(konaklikNo);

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
    return true;
}

}  // namespace students
