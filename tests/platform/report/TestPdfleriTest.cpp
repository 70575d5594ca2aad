// Every PDF a test writes is looked at by the page check: a test writes its
// PDFs through goldens::pdf (Golden.h), never straight through
// rpt::writePdf. Only the writer's own tests here call it directly.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

TEST(TestPdfleri, HerTestPdfiniSayfaDenetimindenGecirir)
{
    const QString buKlasor = qEnvironmentVariable("KONAKLIK_TEST_DATA");
    ASSERT_FALSE(buKlasor.isEmpty()) << "run through ctest";
    const QDir testler(buKlasor + QStringLiteral("/../.."));
    ASSERT_TRUE(testler.exists(QStringLiteral("support"))) << qPrintable(testler.absolutePath());
    const QString kendi = QDir(buKlasor).canonicalPath();
    static const QRegularExpression dogrudan(QStringLiteral("\\brpt::writePdf\\s*\\("));
    QStringList dogrudanYazanlar;
    int taranan = 0;
    QDirIterator it(testler.absolutePath(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString yol = QFileInfo(it.next()).canonicalFilePath();
        if (yol.startsWith(kendi + u'/')) continue;  // the writer's own tests
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(yol);
        ++taranan;
        const QStringList satirlar = QString::fromUtf8(f.readAll()).split(u'\n');
        for (int i = 0; i < satirlar.size(); ++i)
            if (satirlar[i].contains(dogrudan))
                dogrudanYazanlar << QStringLiteral("%1:%2").arg(testler.relativeFilePath(yol)).arg(i + 1);
    }
    EXPECT_GT(taranan, 100);
    EXPECT_TRUE(dogrudanYazanlar.isEmpty()) << "PDFs written without the page check (use goldens::pdf):\n"
                                             << qPrintable(dogrudanYazanlar.join(u'\n'));
}

}  // namespace
