#include "students/FotografIslemleri.h"

#include "core/VeriDosyalari.h"
#include "platform/sys/FileOps.h"
#include "students/OgrenciFotografi.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImageReader>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace students {

namespace {

// Whether a JPEG's data reach its end marker (EOI). The segments are
// walked by their lengths (so that the thumbnail an APP1 segment carries,
// with its own end marker, is passed over); in a scan's data a 0xFF byte is
// always followed by 0x00 or a restart marker, so the first other marker
// there ends the scan. A file cut short (copied half way from a camera)
// has no end marker: the decoder would fill the rest grey without a word.
bool jpegSonunaKadarVar(const QByteArray& b)
{
    const auto u = [&](qsizetype i) { return quint8(b.at(i)); };
    qsizetype i = 2;   // after the start marker
    while (i + 1 < b.size()) {
        if (u(i) != 0xFF) return false;
        const quint8 m = u(i + 1);
        if (m == 0xFF) {   // fill byte
            ++i;
            continue;
        }
        if (m == 0xD9) return true;
        if (m == 0x01 || (m >= 0xD0 && m <= 0xD7)) {   // markers without a length
            i += 2;
            continue;
        }
        if (i + 3 >= b.size()) return false;
        const qsizetype uzunluk = (qsizetype(u(i + 2)) << 8) | u(i + 3);
        if (uzunluk < 2) return false;
        i += 2 + uzunluk;
        if (m != 0xDA) continue;
        // The scan's coded data, up to the next marker.
        while (i + 1 < b.size() && !(u(i) == 0xFF && u(i + 1) != 0x00 && !(u(i + 1) >= 0xD0 && u(i + 1) <= 0xD7)))
            ++i;
    }
    return false;
}

QString buyukDosya(const QString& yol)
{
    return QStringLiteral("'%1' dosyası bir fotoğraf için fazla büyük (%2 MB'tan büyük); fotoğraf olarak alınmadı.")
        .arg(QDir::toNativeSeparators(yol))
        .arg(kEnBuyukResimDosyasi >> 20);
}

}  // namespace

bool ResimDosyasiniAc(const QString& yol, QFile& dosya, QString* hata)
{
    // Checked on the descriptor that is read, not on the name. A photo of
    // the data root is read in its folder walked down from the root, never
    // through a link; a picture the clerk chose elsewhere as its path says.
    const sys::EntryPlace at = sys::placeOf(yol);
    const int icinde = sys::insideDataRoot(QDir::cleanPath(QDir(yol).absolutePath())) ? O_NOFOLLOW : 0;
    const int fd = at.valid() ? ::openat(at.dir.get(), at.name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | icinde) : -1;
    if (fd < 0) {
        if (hata) *hata = QStringLiteral("'%1' dosyası okunamadı.").arg(QDir::toNativeSeparators(yol));
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || !dosya.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        if (hata) *hata = QStringLiteral("'%1' bir resim dosyası değil.").arg(QDir::toNativeSeparators(yol));
        return false;
    }
    if (st.st_size > kEnBuyukResimDosyasi) {
        dosya.close();
        if (hata) *hata = buyukDosya(yol);
        return false;
    }
    return true;
}

QImage ResimDosyasiOku(const QString& yol, QString* hata)
{
    const auto hataVer = [&](const QString& m) {
        if (hata) *hata = m;
        return QImage();
    };
    if (hata) hata->clear();
    QFile dosya;
    if (!ResimDosyasiniAc(yol, dosya, hata)) return {};
    // Read with a bound: a file far larger than any photo (a picture with
    // gigabytes after it) would otherwise be taken into memory whole.
    QByteArray veri = dosya.read(kEnBuyukResimDosyasi + 1);
    if (veri.size() > kEnBuyukResimDosyasi)
        return hataVer(buyukDosya(yol));
    QBuffer tampon;
    tampon.setData(veri);
    tampon.open(QIODevice::ReadOnly);
    QImageReader okuyucu(&tampon);
    okuyucu.setDecideFormatFromContent(true);
    const QImage resim = okuyucu.read();
    // A plain file without a picture ends it quietly, as it always did.
    if (resim.isNull()) return {};
    if (veri.startsWith("\xFF\xD8") && !jpegSonunaKadarVar(veri))
        return hataVer(QStringLiteral("'%1' resim dosyası bozuk (eksik kopyalanmış olabilir); fotoğraf olarak alınmadı.")
                           .arg(QDir::toNativeSeparators(yol)));
    return resim;
}

QString GeciciCekimDosyasi(const QTime& saat)
{
    return QDir(QDir::tempPath()).filePath(QStringLiteral("tmp") + saat.toString(QStringLiteral("hh_mm_ss"))
                                           + QStringLiteral(".bmp"));
}

namespace {

// What lstat tells of the entry itself (and where a link points): the
// fingerprint of a photo name that is no plain readable file. Any change of
// it (replaced, written, its link pointed elsewhere) changes this.
QByteArray kimlikOzeti(const QByteArray& yol, const struct stat& st)
{
    QByteArray k = "lstat:";
    for (const qint64 v : {qint64(st.st_dev), qint64(st.st_ino), qint64(st.st_mode), qint64(st.st_size),
                           qint64(st.st_mtim.tv_sec), qint64(st.st_mtim.tv_nsec), qint64(st.st_ctim.tv_sec),
                           qint64(st.st_ctim.tv_nsec)})
        k += QByteArray::number(v) + ':';
    if (S_ISLNK(st.st_mode)) {
        char hedef[4096];
        const ssize_t n = ::readlink(yol.constData(), hedef, sizeof hedef);
        if (n > 0) k += QByteArray(hedef, int(n));
    }
    return QCryptographicHash::hash(k, QCryptographicHash::Sha256);
}

}  // namespace

FotografIzi FotografIziOku(qint64 konaklikNo)
{
    FotografIzi izi;
    if (konaklikNo <= 0) return izi;
    izi.no = konaklikNo;
    const QString yol = core::OgrenciFotografYolu(konaklikNo, true);
    if (yol.isEmpty()) return izi;
    const QByteArray p = QFile::encodeName(yol);
    struct stat st {};
    if (::lstat(p.constData(), &st) != 0) return izi;   // no photo
    // Whatever stands under the photo's name is a photo the clerk may
    // overwrite or delete only as it was loaded: also one that cannot be
    // read. Only a plain file of the folder is read for its content; a link
    // (maybe to a large file elsewhere, read again at every key of the
    // number box) or a FIFO is never opened.
    izi.var = true;
    if (!S_ISREG(st.st_mode)) {
        izi.ozet = kimlikOzeti(p, st);
        return izi;
    }
    const int fd = ::open(p.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    QFile f;
    if (fd < 0 || !f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0) ::close(fd);
        izi.ozet = kimlikOzeti(p, st);
        return izi;
    }
    QCryptographicHash h(QCryptographicHash::Sha256);
    izi.ozet = h.addData(&f) ? h.result() : kimlikOzeti(p, st);
    return izi;
}

bool FotografDegisikligiSurebilir(qint64 no, const FotografIzi& izi, const QString& ekrandaki,
                                  const core::DegisiklikSorucu& sor)
{
    if (izi.no != no) return true;
    const FotografIzi simdi = FotografIziOku(no);
    if (simdi == izi) return true;
    const QString kayitli = simdi.var ? QStringLiteral("başka bir yerden değiştirilmiş fotoğraf")
                                      : QStringLiteral("(başka bir yerden silinmiş)");
    return sor && sor({{QStringLiteral("%1 numaralı öğrencinin fotoğrafı").arg(no), kayitli, ekrandaki}});
}

FotografSonucu FotografDosyasiniSil(qint64 konaklikNo, FotografIzi& izi, const core::DegisiklikSorucu& sor,
                                    QString* hata)
{
    if (konaklikNo <= 0) return FotografSonucu::Yapildi;
    // Gone already: nothing to ask about.
    if (!FotografIziOku(konaklikNo).var) {
        izi = FotografIziOku(konaklikNo);
        return FotografSonucu::Yapildi;
    }
    if (!FotografDegisikligiSurebilir(konaklikNo, izi, QStringLiteral("(silinecek)"), sor)) {
        izi = FotografIziOku(konaklikNo);
        return FotografSonucu::Birakildi;
    }
    const QString bulunan = core::OgrenciFotografYolu(konaklikNo, true);
    if (!bulunan.isEmpty()) sys::DosyaSil(bulunan);
    izi = FotografIziOku(konaklikNo);
    // A link or an odd file under the photo's name is not deleted (nothing
    // is done through it): the delete says so rather than report success.
    struct stat st {};
    if (!bulunan.isEmpty() && ::lstat(QFile::encodeName(bulunan).constData(), &st) == 0) {
        if (hata)
            *hata = QStringLiteral("Fotoğraf dosyası silinemedi: %1\nDosya bir bağlantı ya da düz bir dosya değil; "
                                   "olduğu gibi bırakıldı.")
                        .arg(QDir::toNativeSeparators(bulunan));
        return FotografSonucu::Hata;
    }
    return FotografSonucu::Yapildi;
}

FotografSonucu FotografDegistir(qint64 konaklikNo, const QImage& resim, FotografIzi& izi,
                                const core::DegisiklikSorucu& sor, QString* hata)
{
    if (konaklikNo > 0 && !FotografDegisikligiSurebilir(konaklikNo, izi, QStringLiteral("yeni fotoğraf"), sor)) {
        izi = FotografIziOku(konaklikNo);
        return FotografSonucu::Birakildi;
    }
    // An older photo under another extension, which would keep hiding the
    // new one, goes with the write.
    if (!FotografYaz(konaklikNo, resim, hata)) return FotografSonucu::Hata;
    izi = FotografIziOku(konaklikNo);
    return FotografSonucu::Yapildi;
}

}  // namespace students
