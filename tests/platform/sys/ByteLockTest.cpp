#include "platform/sys/ByteLock.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cerrno>

#include "tests/support/KilitsizKlasor.h"

namespace {

// A folder that takes no locks is told apart from a lock another holds: the
// lock is not waited for, and the message names the folder and the file.
TEST(ByteLock, AFolderWithoutLocksIsNotTakenForAnotherHolder)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/DENEME.KILIT");
    for (const int err : {ENOLCK, EINVAL, EOPNOTSUPP}) {
        SCOPED_TRACE(err);
        sys::ByteLock lock;
        ASSERT_TRUE(lock.open(path));
        testsupport::KilitsizKlasor kilitsiz(err);
        QElapsedTimer t;
        t.start();
        EXPECT_FALSE(lock.lock(sys::ByteLock::Kind::Exclusive, 0, 1, 3000));
        EXPECT_LT(t.elapsed(), 1000);
        EXPECT_TRUE(lock.unsupported());
        EXPECT_EQ(kilitsiz.calls, 1);
    }
    const QString m = sys::noFileLocksMessage(path);
    EXPECT_TRUE(m.contains(dir.path())) << qPrintable(m);
    EXPECT_TRUE(m.contains(QStringLiteral("DENEME.KILIT"))) << qPrintable(m);
    EXPECT_TRUE(m.contains(QStringLiteral("dosya kilitlerini desteklemiyor"))) << qPrintable(m);
    EXPECT_FALSE(m.contains(QStringLiteral("başka bir program"))) << qPrintable(m);
}

}  // namespace
