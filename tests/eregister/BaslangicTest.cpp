/*
 * Calls KokKullaniciIcinTarayiciKorumasi with four user ids and checks that the environment
 * variable becomes 1 for id 0 alone, and that the returned text mentions the sandbox just then.
 */
#include "eregister/app/Baslangic.h"

#include <QByteArray>
#include <gtest/gtest.h>

using namespace eregister;

TEST(Baslangic, TheBrowserSandboxGoesOnlyForRoot)
{
    const QByteArray onceki = qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
    // An unset variable and an empty one both read as an empty QByteArray, so this flag decides
    // how the end restores it.
    const bool vardi = qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX");
    struct Durum {
        unsigned kullanici;
        bool korumasiz;
    } durumlar[] = {{1000, false}, {1, false}, {65534, false}, {0, true}};
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.kullanici);
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
        const QString kayit = KokKullaniciIcinTarayiciKorumasi(d.kullanici);
        EXPECT_EQ(qgetenv("QTWEBENGINE_DISABLE_SANDBOX"), d.korumasiz ? QByteArray("1") : QByteArray());
        // What was done is said, so that it shows in the log.
        EXPECT_EQ(kayit.contains(QStringLiteral("sandbox")), d.korumasiz) << kayit.toStdString();
    }
    if (vardi)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", onceki);
    else
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
}
