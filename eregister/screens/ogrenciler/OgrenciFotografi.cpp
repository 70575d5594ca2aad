/*
 * Takes a student's picture out of the page shown in the browser and stores it as a bitmap in the
 * photo folder of the school year. The two functions are independent: the first returns an image,
 * null if there is none, and the second accepts that null image and reports folder problems
 * separately from a missing picture.
 */
#include "eregister/screens/ogrenciler/OgrenciFotografi.h"

#include "eregister/common/OgrenciSayfalari.h"
#include "eregister/data/OkulVeriKlasoru.h"
#include "eregister/web/BetikMetni.h"
#include "eregister/web/Tarayici.h"
#include "platform/sys/OwnerOnly.h"
#include "platform/sys/PathResolver.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

namespace eregister {

// The address must be the full one, because the script compares it exactly with the image's
// resolved src. The picture travels back as a base64 PNG text; an empty or different answer fails
// the prefix test and gives a null image.
QImage SayfadakiResim(Tarayici& tarayici, const QString& adres)
{
    const QString betik = QStringLiteral(
        "(function(adres){var r=null;var l=document.images;for(var i=0;i<l.length;i++)"
        "{if(l[i].src===adres){r=l[i];break;}}"
        "if(!r||!r.complete||!r.naturalWidth)return '';"
        "var c=document.createElement('canvas');c.width=r.naturalWidth;c.height=r.naturalHeight;"
        "c.getContext('2d').drawImage(r,0,0);return c.toDataURL('image/png');})(%1[0])")
                              .arg(BetikArgumanlari(QVariantList{adres}));
    const QString veri = tarayici.betik(betik).toString();
    const QString onEk = QStringLiteral("data:image/png;base64,");
    if (!veri.startsWith(onEk)) return {};
    return QImage::fromData(QByteArray::fromBase64(veri.mid(onEk.size()).toLatin1()), "PNG");
}

FotografSonucu FotografiYaz(const QString& aracKlasoru, const QString& dersYili, qint64 okulNo, const QImage& resim)
{
    FotografSonucu s;
    const QString okul = sys::resolvePath(aracKlasoru + QStringLiteral("/1"));
    if (!QFileInfo(okul).isDir()) {
        s.hata = QStringLiteral("Okul klasörü bulunamadı: ") + okul;
        return s;
    }
    // The year becomes a folder name, so it is checked before it is joined to a path.
    if (!DersYiliGecerli(dersYili)) {
        s.hata = QStringLiteral("Ders yılı klasör adı olamaz: ") + dersYili;
        return s;
    }
    QString klasor = okul;
    for (const QString& ad : {QStringLiteral("fotograf"), QStringLiteral("N"), dersYili}) {
        klasor = sys::resolvePath(klasor + u'/' + ad);
        if (!QFileInfo(klasor).isDir() && !sys::makeOwnerOnlyFolder(klasor)) {
            s.hata = QStringLiteral("Fotoğraf klasörü oluşturulamadı: ") + klasor;
            return s;
        }
    }
    const QString eski = sys::resolvePath(aracKlasoru + QStringLiteral("/tmp.jpg"));
    if (QFileInfo::exists(eski)) QFile::remove(eski);
    // Comes after the folder checks, so a folder problem is reported even for a student without a
    // picture.
    if (resim.isNull()) return s;

    // The bitmap is encoded in memory first, so a failed conversion does not touch an existing
    // photo.
    QBuffer bmp;
    bmp.open(QIODevice::WriteOnly);
    if (!resim.save(&bmp, "BMP")) return s;
    const QString hedef = sys::resolvePath(klasor + u'/' + FotografDosyaAdi(okulNo));
    // Like an unreadable picture, a failed write leaves this student without a photo.
    s.yazildi = sys::writeOwnerOnlyFile(hedef, bmp.data()).isEmpty();
    return s;
}

}  // namespace eregister
