#include "tests/support/TestSupport.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <stdexcept>

namespace testsupport {

ScratchDir::ScratchDir()
{
    if (!dir_.isValid()) throw std::runtime_error("scratch folder could not be made");
}

QByteArray readBytes(const QString& path)
{
    QFile f(path);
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
    if (!d.open(QIODevice::ReadWrite) || d.size() <= 64 * 1024) return false;
    d.seek(d.size() / 2);
    QByteArray noise(16 * 1024, '\0');
    for (int i = 0; i < noise.size(); ++i) noise[i] = char((i * 7919) & 0xFF);
    return d.write(noise) == noise.size();
}

QString runTool(const QString& program, const QStringList& args, int ms)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) return {};
    QProcess p;
    p.start(path, args);
    if (!p.waitForFinished(ms)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace testsupport
