/*
 * Holds one picture for the capture screen in three states, full size, fitted to the frame and
 * cropped, and saves a result as a student's photo. Loading writes the fitted copy to a scratch
 * file; ayarla starts from that file, while kes cuts from the full-size picture in memory. A
 * loaded tam_ is what yuklu() tests, so it is set only after the working file has been written.
 * The free functions below find the student and guard the save against a photo changed in the
 * meantime.
 */
#include "photos/FotografTarama.h"

#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "photos/ResimHesaplari.h"
#include "platform/sys/OwnerOnly.h"
#include "rooms/OdaTablosu.h"
#include "students/FotografIslemleri.h"
#include "students/OgrenciFotografi.h"

#include <QBuffer>
#include <QImageWriter>

namespace photos {

namespace {

// Encodes in memory first, so a picture that cannot be encoded comes back as empty data and
// JpegYaz leaves the file on disk untouched.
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

// Eight is the least width, not a limit: 123 becomes "00000123", while a number of nine digits
// keeps them all.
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
    // A very narrow picture can round to a side of 0: 1 x 4360 in a frame 436 high has the factor
    // 0.1 and a width of 0.1. Such a picture is kept at its own size.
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
    // The scan is read back from its JPEG, so the full-size picture is what the file holds, not
    // the pixels handed in.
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
    // Starting from the file keeps slider steps from adding up: values clipped at one setting
    // return when the slider goes back.
    const QImage calisma = students::ResimDosyasiOku(calismaDosyasi());
    if (calisma.isNull()) return false;
    gosterilen_ = ParlaklikKontrast(calisma, parlaklik, kontrast, kontrastOnce);
    return true;
}

// The result refers to kirpilmis_, which the next kes or bosalt replaces; a caller that needs it
// longer must copy it.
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
    // The one save of a photo file, with the student form's.
    return students::FotografYaz(konaklikNo, resim, hata);
}

students::FotografSonucu FotografKaydet(qint64 konaklikNo, const QImage& resim, students::FotografIzi& izi,
                                        const core::DegisiklikSorucu& sor, QString* hata)
{
    if (!students::FotografDegisikligiSurebilir(konaklikNo, izi, QStringLiteral("taranan fotoğraf"), sor)) {
        // After a refusal the trace is read anew, so the next save compares with the photo that is
        // there now.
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
    // Set before the query, so a number without a student still comes back in `no`, with `bulundu`
    // false.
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
