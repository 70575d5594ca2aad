// The file side of the student form's photo: the webcam's temporary file
// name and replacing a photo whose file could not be written.

#include "students/FotografIslemleri.h"

#include "core/VeriDosyalari.h"
#include "tests/support/FifoYazici.h"
#include "tests/students/OgrenciFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QBuffer>
#include <QProcess>
#include <QTemporaryDir>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace students;

namespace {

TEST(FotografIslemleri, GeciciCekimDosyasiSaatiTasir)
{
    const struct {
        QTime saat;
        const char* ad;
    } durumlar[] = {{QTime(14, 30, 5), "tmp14_30_05.bmp"}, {QTime(0, 0, 0), "tmp00_00_00.bmp"},
                    {QTime(23, 59, 59, 999), "tmp23_59_59.bmp"}};
    for (const auto& d : durumlar)
        EXPECT_EQ(GeciciCekimDosyasi(d.saat), QDir(QDir::tempPath()).filePath(QString::fromLatin1(d.ad)));
}

// A JPEG of `boyut` with a picture in it, as a camera writes one.
QByteArray jpeg(QSize boyut)
{
    QImage resim(boyut, QImage::Format_RGB32);
    for (int y = 0; y < boyut.height(); ++y)
        for (int x = 0; x < boyut.width(); ++x) resim.setPixel(x, y, qRgb(x * 7 % 256, y * 5 % 256, (x ^ y) % 256));
    QByteArray b;
    QBuffer tampon(&b);
    tampon.open(QIODevice::WriteOnly);
    resim.save(&tampon, "JPG", 90);
    return b;
}

// A picture file cut short (copied half way from a camera) is no photo:
// the decoder would fill its lower part grey without a word. Told by its
// name, also where an EXIF thumbnail before the picture ends whole; a whole
// picture, and one with bytes after its end, still read.
TEST(FotografIslemleri, KesikJpegBozukDiyeAdlandirilir)
{
    QTemporaryDir dir;
    const QByteArray tam = jpeg(QSize(160, 120));
    // An APP1 segment right after the start marker, carrying a whole small JPEG.
    const QByteArray kucuk = jpeg(QSize(16, 12));
    const QByteArray exif = QByteArray("Exif\0\0", 6) + kucuk;
    const qsizetype uzunluk = exif.size() + 2;
    const QByteArray kucukResimli = tam.left(2) + QByteArray("\xFF\xE1", 2) + char(uzunluk >> 8) + char(uzunluk & 0xFF)
        + exif + tam.mid(2);
    const struct {
        const char* ad;
        QByteArray bayt;
        bool bozuk;
    } durumlar[] = {
        {"tam.jpg", tam, false},
        {"sonunda_fazlasi.jpg", tam + QByteArray(100, '\0'), false},
        {"kucuk_resimli.jpg", kucukResimli, false},
        {"yarim.jpg", tam.left(tam.size() * 6 / 10), true},
        {"kucuk_resimli_yarim.jpg", kucukResimli.left(kucukResimli.size() - tam.size() / 3), true},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString yol = dir.filePath(QString::fromLatin1(d.ad));
        testsupport::writeBytes(yol, d.bayt);
        QString hata;
        const QImage resim = ResimDosyasiOku(yol, &hata);
        EXPECT_EQ(resim.isNull(), d.bozuk);
        EXPECT_EQ(hata.contains(QStringLiteral("bozuk")), d.bozuk) << hata.toStdString();
        if (d.bozuk) {
            EXPECT_TRUE(hata.contains(QString::fromLatin1(d.ad))) << hata.toStdString();
        }
    }
}

// A FIFO under a picture's name is no picture file: it is said so, naming
// it, and never waited on. (A writer stands by, so that a reader that did
// open it would get bytes rather than wait for ever.)
TEST(FotografIslemleri, FifoResimDosyasiDegildir)
{
    QTemporaryDir dir;
    const QString yol = dir.filePath(QStringLiteral("00000012.JPG"));
    testsupport::FifoYazici yazan(yol, jpeg(QSize(8, 8)));
    ASSERT_TRUE(yazan.yapildi());
    QString hata;
    const QImage resim = ResimDosyasiOku(yol, &hata);
    yazan.bitir();
    EXPECT_TRUE(resim.isNull());
    EXPECT_TRUE(hata.contains(QStringLiteral("resim dosyası değil"))) << hata.toStdString();
    EXPECT_TRUE(hata.contains(QStringLiteral("00000012.JPG"))) << hata.toStdString();
}

class FotografDosyasi : public studenttest::OgrenciFixture {};

TEST_F(FotografDosyasi, YazilamayanFotografEskisiniBirakir)
{
    core::FotografKlasorleriniHazirla();
    const QString klasor = QFileInfo(core::OgrenciFotografYolu(0)).absolutePath();
    const QString eski = klasor + QStringLiteral("/00000012.bmp");
    QImage r(4, 4, QImage::Format_RGB32);
    r.fill(Qt::red);
    ASSERT_TRUE(r.save(eski, "BMP"));
    // The photo name is taken by a folder: the new file cannot be written.
    ASSERT_TRUE(QDir(klasor).mkdir(QStringLiteral("00000012.JPG")));

    QString hata;
    FotografIzi izi = FotografIziOku(12);
    EXPECT_EQ(FotografDegistir(12, r, izi, {}, &hata), FotografSonucu::Hata);
    EXPECT_TRUE(hata.contains(QStringLiteral("00000012.JPG"))) << qPrintable(hata);
    EXPECT_TRUE(QFile::exists(eski));
}

// Copy A shows student 12 with his photo, copy B (a separate process)
// replaces or removes the file, copy A removes the photo or puts a camera
// picture in its place: what B did is asked about ("Hayır" keeps B's
// photo), never silently replaced.
TEST_F(FotografDosyasi, IkinciKopyaninFotografiSorulur)
{
    core::FotografKlasorleriniHazirla();
    const QString klasor = QFileInfo(core::OgrenciFotografYolu(0)).absolutePath();
    const QString foto = klasor + QStringLiteral("/00000012.JPG");
    const auto resim = [](Qt::GlobalColor renk) {
        QImage r(8, 8, QImage::Format_RGB32);
        r.fill(renk);
        return r;
    };
    const QString bDosyasi = klasor + QStringLiteral("/b.jpg");
    ASSERT_TRUE(resim(Qt::blue).save(bDosyasi, "JPEG"));
    const auto icerik = [](const QString& yol) {
        QFile f(yol);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray bIcerik = icerik(bDosyasi);

    enum Islem { Sil, Degistir };
    struct Durum {
        const char* ad;
        bool yuklenirkenVar;    // a photo when A showed the student
        QStringList arkadan;    // copy B: a program and its arguments ({} nothing)
        Islem islem;
        int cevap;              // -1: no question, 0 "Hayır", 1 "Evet"
        FotografSonucu sonuc;
        int sonra;              // 0 no photo, 1 A's, 2 B's
    };
    const QStringList bDegistirir{QStringLiteral("cp"), bDosyasi, foto};
    const QStringList bSiler{QStringLiteral("rm"), QStringLiteral("-f"), foto};
    const Durum durumlar[] = {
        {"unchanged, replace", true, {}, Degistir, -1, FotografSonucu::Yapildi, 1},
        {"unchanged, remove", true, {}, Sil, -1, FotografSonucu::Yapildi, 0},
        {"B replaced, replace: Hayır", true, bDegistirir, Degistir, 0, FotografSonucu::Birakildi, 2},
        {"B replaced, replace: Evet", true, bDegistirir, Degistir, 1, FotografSonucu::Yapildi, 1},
        {"B replaced, remove: Hayır", true, bDegistirir, Sil, 0, FotografSonucu::Birakildi, 2},
        {"B removed, remove", true, bSiler, Sil, -1, FotografSonucu::Yapildi, 0},
        {"B removed, replace: Hayır", true, bSiler, Degistir, 0, FotografSonucu::Birakildi, 0},
        {"B added, replace: Hayır", false, bDegistirir, Degistir, 0, FotografSonucu::Birakildi, 2},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        QFile::remove(foto);
        if (d.yuklenirkenVar) {
            ASSERT_TRUE(resim(Qt::red).save(foto, "JPEG"));
        }
        FotografIzi izi = FotografIziOku(12);
        if (!d.arkadan.isEmpty()) {
            ASSERT_EQ(QProcess::execute(d.arkadan.first(), d.arkadan.mid(1)), 0);
        }

        int soruldu = 0;
        const core::DegisiklikSorucu sor = [&](const QList<core::DegisenAlan>& a) {
            ++soruldu;
            EXPECT_EQ(a.size(), 1);
            return d.cevap == 1;
        };
        const FotografSonucu s = d.islem == Sil ? FotografDosyasiniSil(12, izi, sor)
                                                : FotografDegistir(12, resim(Qt::green), izi, sor);
        EXPECT_EQ(s, d.sonuc);
        EXPECT_EQ(soruldu, d.cevap < 0 ? 0 : 1);
        const QString simdi = core::OgrenciFotografYolu(12, true);
        const int sonra = simdi.isEmpty() ? 0 : icerik(simdi) == bIcerik ? 2 : 1;
        EXPECT_EQ(sonra, d.sonra);
        EXPECT_EQ(izi, FotografIziOku(12));     // what is there is what counts as loaded now
    }
}

}  // namespace
