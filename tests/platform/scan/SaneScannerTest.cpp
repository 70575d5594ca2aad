// The SANE scanner against SANE's own test backend: a configuration folder
// of our own whose dll.conf lists only "test" (the system's leaves it
// commented out), so no real scanner is needed and no other backend probes.

#include "platform/scan/SaneScanner.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(SaneScanner, TestAygitindanRenkliResimVeAcilamayanAygit)
{
    QTemporaryDir ayar;
    ASSERT_TRUE(ayar.isValid());
    QFile dll(ayar.filePath("dll.conf"));
    ASSERT_TRUE(dll.open(QIODevice::WriteOnly));
    dll.write("test\n");
    dll.close();
    qputenv("SANE_CONFIG_DIR", ayar.path().toLocal8Bit());

    // A small area keeps the scan quick: 20 x 30 mm at 150 dpi.
    auto s = scan::makeSaneScanner({150, QRectF(0, 0, 20, 30)});
    const QList<scan::Device> aygitlar = s->devices();
    ASSERT_FALSE(aygitlar.isEmpty());
    EXPECT_EQ(aygitlar.first().name, "test:0");

    s->selectDevice("test:0");
    const scan::Acquired a = s->acquire();
    ASSERT_EQ(a.status, scan::Ok) << qPrintable(a.detail);
    EXPECT_NEAR(a.image.width(), 118, 2);
    EXPECT_NEAR(a.image.height(), 177, 2);
    EXPECT_EQ(a.image.dotsPerMeterX(), 5906);

    // The first device found when none is chosen.
    s->selectDevice("");
    EXPECT_EQ(s->acquire().status, scan::Ok);

    s->selectDevice("test:99");
    EXPECT_EQ(s->acquire().status, scan::StartFailed);
}

}  // namespace
