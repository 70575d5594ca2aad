#pragma once
// Small helpers shared by the tests: a scratch folder per test and file I/O.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

namespace testsupport {

// The school year most tests work in, and the question a screen asks before
// it closes with unsaved edits.
inline const QString kYil = QStringLiteral("2026-2027");
inline const QString kSoru = QStringLiteral("Değişiklikler kaydedilsin mi?");

// A fresh folder that is removed when the object goes.
class ScratchDir {
public:
    ScratchDir();
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

QByteArray readBytes(const QString& path);
void writeBytes(const QString& path, const QByteArray& bytes);
// Overwrites 16 KB in the middle of a database file with noise, as a failing
// disk would; false when the file is too small (under 64 KB) or cannot be
// opened.
bool damageInTheMiddle(const QString& path);

// Runs an outside program (a name looked up on PATH, or a path) and returns
// what it wrote to standard output; empty when it is missing, fails, or
// outlives `ms` milliseconds (it is killed then).
QString runTool(const QString& program, const QStringList& args, int ms = 30000);

// What `f` answers when run by a user without the superuser's rights (as
// "nobody" when this process is root), in a child process that hands the
// answer back through a pipe; `ended` false when the child did not end as
// it should (it could not take that user).
QByteArray asUnprivileged(const std::function<QByteArray()>& f, bool* ended = nullptr);

}  // namespace testsupport
