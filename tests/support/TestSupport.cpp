#include "tests/support/TestSupport.h"

#include <QFile>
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

}  // namespace testsupport
