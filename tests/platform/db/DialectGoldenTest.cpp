// Golden files: each script under data/ runs through the jetsql tool on a
// fresh file and its output must equal the .out file beside it. Set
// KONAKLIK_REGENERATE=1 to rewrite the .out files after a deliberate change.

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

TEST(DialectGolden, ScriptsMatchTheirOutput)
{
    const QDir data(qEnvironmentVariable("KONAKLIK_TEST_DATA") + QStringLiteral("/data"));
    const QStringList scripts = data.entryList({QStringLiteral("*.jetsql")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(scripts.isEmpty()) << data.path().toStdString();
    const bool regenerate = qEnvironmentVariableIntValue("KONAKLIK_REGENERATE") == 1;
    for (const QString& script : scripts) {
        testsupport::ScratchDir dir;
        QProcess p;
        p.setProcessChannelMode(QProcess::SeparateChannels);
        p.start(QStringLiteral(JETSQL_BIN), {QStringLiteral("--create"), dir.file(QStringLiteral("golden.mdb"))});
        ASSERT_TRUE(p.waitForStarted());
        p.write(testsupport::readBytes(data.filePath(script)));
        p.closeWriteChannel();
        ASSERT_TRUE(p.waitForFinished(60000));
        const QByteArray out = p.readAllStandardOutput();
        const QString expectedPath = data.filePath(QString(script).replace(QStringLiteral(".jetsql"), QStringLiteral(".out")));
        if (regenerate) testsupport::writeBytes(expectedPath, out);
        EXPECT_EQ(QString::fromUtf8(out).toStdString(), QString::fromUtf8(testsupport::readBytes(expectedPath)).toStdString())
            << script.toStdString();
    }
}
