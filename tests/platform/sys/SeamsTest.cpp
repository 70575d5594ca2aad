/*
 * Checks the process-wide seams for clock, random numbers, beeps and program end, then the system
 * queries and version captions. The seam tests put a fake behind the global accessor through a
 * scoped object, call the ordinary free functions and read the results back from the fake. A fake
 * has to outlive its scope object, so it is declared first and destroyed last.
 */
#include <gtest/gtest.h>

#include "platform/sys/Beeper.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ProgramEnder.h"
#include "platform/sys/Random.h"
#include "platform/sys/SystemInfo.h"
#include "platform/sys/Version.h"
#include "tests/support/TestSupport.h"

using namespace sys;

TEST(Seams, FakeClockReplacesTheSystemClockForAScope)
{
    // The address is kept so that the end of the test can prove the very same clock object is
    // back, not just a similar one.
    Clock* system = &sys::clock();
    {
        FakeClock fake(QDateTime(QDate(2025, 2, 28), QTime(23, 59, 59)), 5000);
        ScopedClock scoped(setClock, fake);
        EXPECT_EQ(sys::clock().today(), QDate(2025, 2, 28));
        // 23:59:59 plus 1500 ms crosses midnight to 00:00:00.500 on 1 March, as 2025 has no 29
        // February; the monotonic count moves along from 5000 to 6500.
        fake.advanceMs(1500);
        EXPECT_EQ(sys::clock().today(), QDate(2025, 3, 1));
        EXPECT_EQ(sys::clock().now().time(), QTime(0, 0, 0, 500));
        EXPECT_EQ(sys::clock().monotonicMs(), 6500);
        // Only the date changes; the time of day stays at 00:00:00.500.
        fake.setToday(QDate(2024, 9, 16));
        EXPECT_EQ(sys::clock().now(), QDateTime(QDate(2024, 9, 16), QTime(0, 0, 0, 500)));
    }
    EXPECT_EQ(&sys::clock(), system);
    // One second of slack, because the two readings may fall on either side of a second boundary.
    EXPECT_LE(qAbs(sys::clock().now().secsTo(QDateTime::currentDateTime())), 1);
    const qint64 a = sys::clock().monotonicMs();
    EXPECT_GE(sys::clock().monotonicMs(), a);
}

TEST(Seams, TickCountWrapsLikeASigned32BitCounter)
{
    struct Row { qint64 ms; std::int32_t tick; };
    // Only the low 32 bits count, read as signed: 0x80000000 gives the minimum and 0x100000005
    // gives 5. The minimum is written as a subtraction because 2147483648 does not fit an int.
    const Row rows[] = {
        {0, 0}, {1234, 1234}, {0x7FFFFFFFLL, 2147483647}, {0x80000000LL, -2147483647 - 1},
        {0xFFFFFFFFLL, -1}, {0x100000005LL, 5},
    };
    FakeClock fake;
    ScopedClock scoped(setClock, fake);
    for (const Row& row : rows) {
        fake.setMonotonicMs(row.ms);
        EXPECT_EQ(tickCount(), row.tick) << row.ms;
    }
}

TEST(Seams, RandomStaysInRangeAndCanBeScripted)
{
    for (int i = 0; i < 200; ++i) {
        const int v = sys::random().between(1, 9);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 9);
    }
    EXPECT_EQ(sys::random().between(4, 4), 4);

    FakeRandom fake({7, 12, -3});
    ScopedRandom scoped(setRandom, fake);
    EXPECT_EQ(sys::random().between(1, 9), 7);
    EXPECT_EQ(sys::random().between(1, 9), 9);  // clamped into range
    EXPECT_EQ(sys::random().between(1, 9), 1);
    EXPECT_EQ(sys::random().between(1, 9), 1);  // script used up
    // The call made after the three scripted values ran out is counted too.
    EXPECT_EQ(fake.calls(), 4);
}

TEST(Seams, BeeperCountsAndProgramEnderStopsTheCaller)
{
    FakeBeeper beeps;
    FakeProgramEnder ender;
    ScopedBeeper b(setBeeper, beeps);
    ScopedProgramEnder e(setProgramEnder, ender);

    beep(3);
    beep(0);
    EXPECT_EQ(beeps.count(), 3);

    bool nextStatementRan = false;
    // The fake throws in place of ending the process, so the flag stays false only if control
    // really leaves at the call.
    try {
        endProgramNow(1);
        nextStatementRan = true;
    } catch (const ProgramEnded& ended) {
        EXPECT_EQ(ended.exitCode(), 1);
    }
    EXPECT_FALSE(nextStatementRan);
    EXPECT_TRUE(ender.ended());
    EXPECT_EQ(ender.lastExitCode(), 1);

    // Without throwing, the call returns here and the end is merely recorded, bringing the count
    // to 2.
    ender.setThrows(false);
    endProgramNow(2);
    EXPECT_EQ(ender.count(), 2);
    EXPECT_EQ(ender.lastExitCode(), 2);

    int bells = 0;
    SystemBeeper desktopBell([&] { ++bells; });
    desktopBell.beep();
    EXPECT_EQ(bells, 1);
}

TEST(SystemInfo, ComputerDiskAndDocuments)
{
    const QString name = BilgisayarAdi();
    EXPECT_FALSE(name.isEmpty());
    EXPECT_EQ(name, name.trimmed());

    testsupport::ScratchDir dir;
    EXPECT_GT(freeDiskSpace(dir.path()), 0);
    EXPECT_GT(freeDiskSpace(dir.path() + "/henuz/yok"), 0);  // counted from the nearest parent
    EXPECT_EQ(freeDiskSpace(""), -1);
    EXPECT_FALSE(documentsFolder().isEmpty());
}

TEST(Version, CaptionsAndNumbers)
{
    EXPECT_EQ(kKonaklikVersion.captionPrefix(), "(3.7.2) ");
    EXPECT_EQ(captionWithVersion("Kullanıcılar"), "(3.7.2) Kullanıcılar");
    EXPECT_EQ(captionWithVersion("(3.7.2) Kullanıcılar"), "(3.7.2) Kullanıcılar");  // once only
    // A caption already opening with a parenthesised part comes back untouched, even without the
    // suffix.
    EXPECT_EQ(captionWithVersion("(Eski) Liste", kKonaklikVersion, " ek"), "(Eski) Liste");
    EXPECT_EQ(captionWithVersion("Bakım", kKonaklikVersion, " ek"), "(3.7.2) Bakım ek");
    EXPECT_EQ(kayitgecirCaption(), "Kayitgecir Aktarım Programı (Ver. 2.0.0)");
    EXPECT_EQ(QString(kProductName), "KONAKLIK");
}
