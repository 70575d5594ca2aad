/*
 * Test helpers that set up files, damage them, and run work in other processes. Setup failures in
 * the scratch folder or in writing throw, so a test stops there; the others report failure through
 * an empty or false result.
 */
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

ScratchDir::ScratchDir()
{
    if (!dir_.isValid()) throw std::runtime_error("scratch folder could not be made");
}

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads the same as an empty one.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("cannot write test file");
    f.write(bytes);
}

bool damageInTheMiddle(const QString& path)
{
    QFile d(path);
    // ReadWrite without Truncate keeps the rest of the file; past 64 KB, the 16 KB from the middle
    // cannot reach the end, so the size stays.
    if (!d.open(QIODevice::ReadWrite) || d.size() <= 64 * 1024) return false;
    d.seek(d.size() / 2);
    QByteArray noise(16 * 1024, '\0');
    // Fixed pattern, the same each run: 0, 239, 222...
    for (int i = 0; i < noise.size(); ++i) noise[i] = char((i * 7919) & 0xFF);
    return d.write(noise) == noise.size();
}

QByteArray asUnprivileged(const std::function<QByteArray()>& f, bool* ended)
{
    int fds[2];
    if (ended) *ended = false;
    if (::pipe(fds) != 0) return {};
    const pid_t pid = ::fork();
    if (pid < 0) return {};
    if (pid == 0) {
        ::close(fds[0]);
        // Group first: once the user is given up, setgid would be refused.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
        const QByteArray out = f();
        [[maybe_unused]] const ssize_t n = ::write(fds[1], out.constData(), size_t(out.size()));
        ::_exit(0);
    }
    ::close(fds[1]);
    QByteArray got;
    char buffer[4096];
    // Drained before waitpid, since a child with more output than the pipe holds would block in
    // write and never exit.
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) got.append(buffer, int(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (ended) *ended = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return got;
}

QString runTool(const QString& program, const QStringList& args, int ms)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) return {};
    QProcess p;
    p.start(path, args);
    // Also false when the program could not start.
    if (!p.waitForFinished(ms)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace testsupport
