#pragma once
// Another copy of the program on the same data root, in tests of a save.
//
// BaskaKopya: a forked process that opens the file anew and stores through
// the subsystem's own functions, then ends. What the parent had loaded stays
// as it was; the child's handles, locks and transactions are its own.
//
//   ASSERT_TRUE(testsupport::BaskaKopya([&] {
//       db::Database b = db::Database::open(yol);
//       ... the other clerk's load and save; false when it failed ...
//       return true;
//   }));
//
// BaskaKopyaYazar: a separate program (the jetsql tool) that stores its
// statements in the same file. The test target defines JETSQL_BIN and
// depends on jetsql.

#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

// Runs `is` in a child process; true when it answered true without throwing.
inline bool BaskaKopya(const std::function<bool()>& is)
{
    const pid_t pid = ::fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        int kod = 1;
        try {
            kod = is() ? 0 : 1;
        } catch (...) {
            kod = 2;
        }
        ::_exit(kod);
    }
    int durum = 0;
    if (::waitpid(pid, &durum, 0) != pid)
        return false;
    return WIFEXITED(durum) && WEXITSTATUS(durum) == 0;
}

#ifdef JETSQL_BIN
// Runs the statements (separated by "; ") in one separate process; true when
// every one of them went through.
inline bool BaskaKopyaYazar(const QString& dosya, const QString& sql)
{
    QProcess p;
    p.start(QStringLiteral(JETSQL_BIN), QStringList{dosya} + sql.split(QStringLiteral("; ")));
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0
        && !p.readAllStandardOutput().contains("HATA ");
}
#endif

}  // namespace testsupport
