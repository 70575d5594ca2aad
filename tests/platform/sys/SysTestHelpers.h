#pragma once
// Small helpers for the sys tests: building folder trees in a scratch folder.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <thread>
#include <unistd.h>

#include "platform/sys/DataRoot.h"
#include "tests/support/TestSupport.h"

namespace systest {

// Makes the folders and files named relative to `root`; a name ending in "/"
// is a folder, anything else a file holding its own name.
inline void makeTree(const QString& root, const QStringList& entries)
{
    for (const QString& e : entries) {
        if (e.endsWith(QLatin1Char('/'))) {
            QDir().mkpath(root + QLatin1Char('/') + e);
        } else {
            const QString path = root + QLatin1Char('/') + e;
            QDir().mkpath(QFileInfo(path).path());
            testsupport::writeBytes(path, e.toUtf8());
        }
    }
}

// Permission bits of a path as an octal-style number (0700, 0600, ...).
inline int mode(const QString& path)
{
    const QFile::Permissions p = QFile::permissions(path);
    int m = 0;
    if (p & QFile::ReadOwner) m |= 0400;
    if (p & QFile::WriteOwner) m |= 0200;
    if (p & QFile::ExeOwner) m |= 0100;
    if (p & QFile::ReadGroup) m |= 040;
    if (p & QFile::WriteGroup) m |= 020;
    if (p & QFile::ExeGroup) m |= 010;
    if (p & QFile::ReadOther) m |= 04;
    if (p & QFile::WriteOther) m |= 02;
    if (p & QFile::ExeOther) m |= 01;
    return m;
}

// Writes `size` as the uncompressed size of a zip archive's first entry into
// its local and its central header: a header that lies about what the entry
// inflates to, or a bomb that declares more than a test can write.
inline void declareSize(const QString& archive, quint32 size)
{
    QByteArray z = testsupport::readBytes(archive);
    const auto put = [&](qsizetype at) {
        for (int i = 0; i < 4; ++i) z[at + i] = static_cast<char>((size >> (8 * i)) & 0xff);
    };
    const qsizetype central = z.indexOf("PK\x01\x02");
    if (!z.startsWith("PK\x03\x04") || central < 0) return;
    put(22);
    put(central + 24);
    testsupport::writeBytes(archive, z);
}

// Permission checks do not hold for the superuser.
inline bool runningAsRoot()
{
    return ::geteuid() == 0;
}

// Another process's hand in a tight loop: swaps the entries `a` and `b`
// (one of them a link) again and again, each swap one atomic step, from
// its start until it is destroyed or has swapped a bounded number of times.
// A name the code under test looks at is then, at any moment, either.
class Swapper {
public:
    Swapper(const QString& a, const QString& b) : a_(QFile::encodeName(a)), b_(QFile::encodeName(b))
    {
        thread_ = std::thread([this] {
            for (long i = 0; i < 50'000'000 && !stop_.load(std::memory_order_relaxed); ++i)
                ::renameat2(AT_FDCWD, a_.constData(), AT_FDCWD, b_.constData(), RENAME_EXCHANGE);
        });
    }
    ~Swapper() { stop(); }
    void stop()
    {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
    }

private:
    QByteArray a_, b_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// The data root for the length of a test.
struct RootScope {
    explicit RootScope(const QString& root) : before(sys::DataRoot::path()) { sys::DataRoot::setPath(root); }
    ~RootScope() { sys::DataRoot::setPath(before); }
    RootScope(const RootScope&) = delete;
    RootScope& operator=(const RootScope&) = delete;
    QString before;
};

// Runs `act` again and again (at most `times`, for at most `ms`
// milliseconds) while the folder `folder` and the link `link` beside it,
// which points at `outside`, trade places; what `outside` holds afterwards
// (every entry, hidden ones too). `folder` is the real folder again at the
// end.
inline QStringList outsideAfterSwaps(const QString& folder, const QString& link, const QString& outside,
                                     const std::function<void()>& act, int times, int ms)
{
    {
        Swapper swapper(folder, link);
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        for (int i = 0; i < times && std::chrono::steady_clock::now() < end; ++i) act();
    }
    if (QFileInfo(folder).isSymLink())
        ::renameat2(AT_FDCWD, QFile::encodeName(folder).constData(), AT_FDCWD, QFile::encodeName(link).constData(),
                    RENAME_EXCHANGE);
    return QDir(outside).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace systest
