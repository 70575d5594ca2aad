#include "photos/FotografTarama.h"

#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "photos/ResimHesaplari.h"
#include "platform/sys/OwnerOnly.h"
#include "platform/sys/FileOps.h"
#include "platform/sys/GeciciDosyalar.h"
#include "rooms/OdaTablosu.h"
#include "students/FotografIslemleri.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace photos {

namespace {

QByteArray JpegVerisi(const QImage& resim)
{
    QByteArray veri;
    QBuffer tampon(&veri);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter yazici(&tampon, "jpg");
    yazici.setQuality(90);
    return yazici.write(resim) ? veri : QByteArray();
}

bool JpegYaz(const QString& yol, const QImage& resim)
{
    const QByteArray veri = JpegVerisi(resim);
    return !veri.isEmpty() && sys::writeOwnerOnlyFile(yol, veri).isEmpty();
}

}  // namespace

QString SekizHane(qint64 no) { return QStringLiteral("%1").arg(no, 8, 10, QLatin1Char('0')); }

FotografTarama::FotografTarama(QSize cerceve) : cerceve_(cerceve)
{
    klasor_.setAutoRemove(true);
}

FotografTarama::~FotografTarama() = default;

QString FotografTarama::taramaDosyasi() const { return klasor_.filePath(QStringLiteral("tarafile.jpg")); }

QString FotografTarama::calismaDosyasi() const { return klasor_.filePath(QStringLiteral("Temp_file.jpg")); }

bool FotografTarama::dosyaYukle(const QString& yol)
{
    bosalt();
    const QImage resim = students::ResimDosyasiOku(yol);
    if (resim.isNull() || !klasor_.isValid()) return false;
    const QSize boyut = UydurulmusBoyut(resim.size(), UydurmaOrani(resim.size(), cerceve_));
    QImage uygun = boyut == resim.size() || boyut.isEmpty()
                       ? resim
                       : resim.scaled(boyut, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!JpegYaz(calismaDosyasi(), uygun)) return false;
    tam_ = resim;
    gosterilen_ = uygun;
    return true;
}

bool FotografTarama::taramaYukle(const QImage& taranan)
{
    bosalt();
    if (taranan.isNull() || !klasor_.isValid() || !JpegYaz(taramaDosyasi(), taranan)) return false;
    return dosyaYukle(taramaDosyasi());
}

void FotografTarama::bosalt()
{
    tam_ = QImage();
    gosterilen_ = QImage();
    kirpilmis_ = QImage();
}

bool FotografTarama::ayarla(int parlaklik, int kontrast, bool kontrastOnce)
{
    if (!yuklu()) return false;
    const QImage calisma = students::ResimDosyasiOku(calismaDosyasi());
    if (calisma.isNull()) return false;
    gosterilen_ = ParlaklikKontrast(calisma, parlaklik, kontrast, kontrastOnce);
    return true;
}

const QImage& FotografTarama::kes(QPointF kose1, QPointF kose2, int parlaklik, int kontrast)
{
    if (!yuklu()) {
        kirpilmis_ = QImage();
        return kirpilmis_;
    }
    const QRect alan = KirpmaAlani(kose1, kose2, tam_.size(), gosterilen_.size());
    kirpilmis_ = ParlaklikKontrast(alan.isEmpty() ? tam_ : tam_.copy(alan), parlaklik, kontrast, false);
    return kirpilmis_;
}

bool FotografKaydet(qint64 konaklikNo, const QImage& resim, QString* hata)
{
    const auto hataVer = [&](const QString& m) {
        if (hata) *hata = m;
        return false;
    };
    if (konaklikNo <= 0 || resim.isNull()) return hataVer(QStringLiteral("Kaydedilecek bir fotoğraf yok."));
    core::FotografKlasorleriniHazirla();
    const QString klasor = core::oturum().FotografKlasoru;
    const QString ad = SekizHane(konaklikNo);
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
    for (const QByteArray& girdi : sys::folderEntriesAt(klasorFd.get())) {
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
    const QByteArray veri = JpegVerisi(resim);
    if (veri.isEmpty()) return hataVer(QStringLiteral("Fotoğraf JPEG olarak hazırlanamadı: %1").arg(dosya));
    const QString neden = sys::writeOwnerOnlyFile(dosya, veri);
    if (!neden.isEmpty()) return hataVer(QStringLiteral("Fotoğraf dosyası yazılamadı: %1\n%2").arg(dosya, neden));
    // Readers take the first file of the number, so no other may stay. A
    // file another copy is just writing under the program's temporary name
    // is not one of them.
    for (const QString& diger : std::as_const(digerleri)) sys::DosyaSil(QDir(klasor).filePath(diger));
    return true;
}

students::FotografSonucu FotografKaydet(qint64 konaklikNo, const QImage& resim, students::FotografIzi& izi,
                                        const core::DegisiklikSorucu& sor, QString* hata)
{
    if (!students::FotografDegisikligiSurebilir(konaklikNo, izi, QStringLiteral("taranan fotoğraf"), sor)) {
        izi = students::FotografIziOku(konaklikNo);
        return students::FotografSonucu::Birakildi;
    }
    // A write that failed keeps what the screen found: the next try compares
    // with that again, never with what another copy put there meanwhile.
    if (!FotografKaydet(konaklikNo, resim, hata)) return students::FotografSonucu::Hata;
    izi = students::FotografIziOku(konaklikNo);
    return students::FotografSonucu::Yapildi;
}

TaranacakOgrenci OgrenciBul(const QString& metin)
{
    TaranacakOgrenci o;
    const QString kirpik = metin.trimmed();
    bool gecerli = false;
    const qint64 no = kirpik.isEmpty() ? 0 : core::SayiOku(kirpik, &gecerli);
    if (!gecerli || no <= 0) return o;
    o.no = no;
    db::Database v = core::YilVeritabaniAc(core::oturum().ArsivTuru == QStringLiteral("A") ? QStringLiteral("A")
                                                                                         : QString());
    db::Recordset rs =
        v.query(u"SELECT Ogr_Adi, Ogr_Soyadi FROM OgrenciGenel WHERE Ogr_Konaklik_No=?", {no});
    if (rs.eof()) return o;
    o.bulundu = true;
    o.adi = rs.fields(0).asString().trimmed();
    o.soyadi = rs.fields(1).asString().trimmed();
    return o;
}

}  // namespace photos
