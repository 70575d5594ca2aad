// The file side of the student form's photo: the webcam's temporary file
// name and replacing a photo whose file could not be written.

#include "students/FotografIslemleri.h"

#include "core/VeriDosyalari.h"
#include "tests/students/OgrenciFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    EXPECT_FALSE(FotografDegistir(12, r, &hata));
    EXPECT_TRUE(hata.contains(QStringLiteral("00000012.JPG"))) << qPrintable(hata);
    EXPECT_TRUE(QFile::exists(eski));
}

}  // namespace
