#pragma once
// Another copy of the program in tests of a save: a separate process (the
// jetsql tool) that stores its change in the same file between this copy's
// load and its save. The test target defines JETSQL_BIN and depends on jetsql.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace testsupport {

// Runs the statements (separated by "; ") in one separate process; true when
// every one of them went through.
inline bool BaskaKopyaYazar(const QString& dosya, const QString& sql)
{
    QProcess p;
    p.start(QStringLiteral(JETSQL_BIN), QStringList{dosya} + sql.split(QStringLiteral("; ")));
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0
        && !p.readAllStandardOutput().contains("HATA ");
}

}  // namespace testsupport
