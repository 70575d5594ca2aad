// The scan screen's save of a student's photo and its read of a picture
// file: only into the photo folder as walked from the data root, never
// through a link; never over something under the photo's name that is not
// a photo file of the program's; never a file larger than any photo read
// whole.

#include "photos/FotografTarama.h"

#include "core/Oturum.h"
#include "core/VeriDosyalari.h"
#include "students/FotografIslemleri.h"
#include "tests/platform/sys/SysTestHelpers.h"
#include "tests/students/OgrenciFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QImage resim()
{
    QImage r(16, 16, QImage::Format_RGB32);
    r.fill(Qt::darkGreen);
    return r;
}

QStringList icindekiler(const QString& klasor)
{
    return QDir(klasor).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

class FotografTaramaKaydi : public studenttest::OgrenciFixture {
protected:
    void SetUp() override
    {
        OgrenciFixture::SetUp();
        ASSERT_TRUE(core::FotografKlasorleriniHazirla());
        klasor_ = core::oturum().FotografKlasoru;
    }
    QString klasor_;
};

}  // namespace

// Something under the photo's name that is no plain file (a FIFO, a link,
// a folder), in any letter case of any extension, is not the program's to
// replace or pass over: the save is refused, naming it, and it stays.
TEST_F(FotografTaramaKaydi, DuzDosyaOlmayanAdReddedilirVeKalir)
{
    QTemporaryDir disari;
    const struct {
        const char* ad;
        std::function<bool(const QString&)> yap;
    } durumlar[] = {
        {"00000012.JPG", [](const QString& y) { return ::mkfifo(QFile::encodeName(y).constData(), 0600) == 0; }},
        {"00000012.jpg", [](const QString& y) { return ::mkfifo(QFile::encodeName(y).constData(), 0600) == 0; }},
        {"00000012.bmp", [&](const QString& y) {
             return ::symlink(QFile::encodeName(disari.filePath(QStringLiteral("x.bmp"))).constData(),
                              QFile::encodeName(y).constData()) == 0;
         }},
        {"00000012.JPG", [](const QString& y) { return QDir().mkdir(y); }},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QString yol = klasor_ + u'/' + QString::fromLatin1(d.ad);
        ASSERT_TRUE(d.yap(yol));
        struct stat once {};
        ASSERT_EQ(::lstat(QFile::encodeName(yol).constData(), &once), 0);
        students::FotografIzi izi = students::FotografIziOku(12);
        QString hata;
        EXPECT_EQ(photos::FotografKaydet(12, resim(), izi, {}, &hata), students::FotografSonucu::Hata);
        EXPECT_TRUE(hata.contains(QDir::toNativeSeparators(yol))) << hata.toStdString();
        struct stat sonra {};
        ASSERT_EQ(::lstat(QFile::encodeName(yol).constData(), &sonra), 0);
        EXPECT_EQ(sonra.st_ino, once.st_ino);
        EXPECT_EQ(sonra.st_mode, once.st_mode);
        EXPECT_TRUE(icindekiler(disari.path()).isEmpty());
        if (S_ISDIR(sonra.st_mode)) QDir().rmdir(yol);
        else ::unlink(QFile::encodeName(yol).constData());
    }
    // With nothing in the way, the save goes through.
    students::FotografIzi izi = students::FotografIziOku(12);
    QString hata;
    EXPECT_EQ(photos::FotografKaydet(12, resim(), izi, {}, &hata), students::FotografSonucu::Yapildi) << hata.toStdString();
    EXPECT_TRUE(QFileInfo(klasor_ + QStringLiteral("/00000012.JPG")).isFile());
}

// The year's photo folder made a link to a folder elsewhere, once before
// the save and again and again while saves run: nothing is written there,
// and a save into the link is refused, naming it.
TEST_F(FotografTaramaKaydi, BaglantiOlanKlasoreYazilmaz)
{
    QTemporaryDir disari;
    const QString bag = QFileInfo(klasor_).path() + QStringLiteral("/bag");
    ASSERT_EQ(::symlink(QFile::encodeName(disari.path()).constData(), QFile::encodeName(bag).constData()), 0);
    ASSERT_EQ(::renameat2(AT_FDCWD, QFile::encodeName(klasor_).constData(), AT_FDCWD, QFile::encodeName(bag).constData(),
                          RENAME_EXCHANGE),
              0);
    students::FotografIzi izi;
    QString hata;
    EXPECT_EQ(photos::FotografKaydet(12, resim(), izi, {}, &hata), students::FotografSonucu::Hata);
    EXPECT_TRUE(hata.contains(QStringLiteral("bağlantı"))) << hata.toStdString();
    EXPECT_TRUE(icindekiler(disari.path()).isEmpty());
    ASSERT_EQ(::renameat2(AT_FDCWD, QFile::encodeName(klasor_).constData(), AT_FDCWD, QFile::encodeName(bag).constData(),
                          RENAME_EXCHANGE),
              0);

    int yazilan = 0;
    {
        systest::Swapper degistiren(klasor_, bag);
        const auto son = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        for (int i = 0; i < 400 && std::chrono::steady_clock::now() < son; ++i) {
            students::FotografIzi z = students::FotografIziOku(12 + i % 3);
            yazilan += photos::FotografKaydet(12 + i % 3, resim(), z, {}, nullptr) == students::FotografSonucu::Yapildi;
        }
    }
    EXPECT_TRUE(icindekiler(disari.path()).isEmpty()) << icindekiler(disari.path()).join(u' ').toStdString();
    RecordProperty("saves", yazilan);
}

// A picture followed by far more than any photo holds (a sparse file: it
// takes no room on the disk) is refused, named, without being read whole;
// the scan screen loads nothing from it.
TEST_F(FotografTaramaKaydi, FotografdanBuyukDosyaOkunmaz)
{
    QTemporaryDir dir;
    const QString yol = dir.filePath(QStringLiteral("buyuk.jpg"));
    ASSERT_TRUE(resim().save(yol, "JPEG"));
    {
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(qint64(1536) << 20));
    }
    QString hata;
    EXPECT_TRUE(students::ResimDosyasiOku(yol, &hata).isNull());
    EXPECT_TRUE(hata.contains(QDir::toNativeSeparators(yol))) << hata.toStdString();
    EXPECT_TRUE(hata.contains(QStringLiteral("fazla büyük"))) << hata.toStdString();
    photos::FotografTarama tarama;
    EXPECT_FALSE(tarama.dosyaYukle(yol));
    EXPECT_FALSE(tarama.yuklu());
    // A photo of an ordinary size still loads.
    const QString kucuk = dir.filePath(QStringLiteral("kucuk.jpg"));
    ASSERT_TRUE(resim().save(kucuk, "JPEG"));
    EXPECT_TRUE(tarama.dosyaYukle(kucuk));
}
