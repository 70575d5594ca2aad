#pragma once
// A small file system (tmpfs) mounted on a scratch folder for one test, that
// can be filled to its last block or its last file entry and emptied again:
// a full disk without filling the real one. Mounting needs root; a test
// skips when it is not allowed.

#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <unistd.h>

#include "platform/sys/OwnerOnly.h"

namespace testsupport {

class DoluDisk {
public:
    // `secenekler`: the tmpfs options ("size=256k", "nr_inodes=64"...).
    explicit DoluDisk(const QString& klasor, const char* secenekler = "size=256k,mode=0700") : yol_(klasor)
    {
        if (::geteuid() != 0) {
            neden_ = "mounting a small file system needs root";
            return;
        }
        if (!sys::makeOwnerOnlyFolder(yol_)) {
            neden_ = "no folder to mount on";
            return;
        }
        if (::mount("tmpfs", QFile::encodeName(yol_).constData(), "tmpfs", 0, secenekler) != 0) {
            neden_ = std::string("no tmpfs mount allowed here: ") + std::strerror(errno);
            return;
        }
        bagli_ = true;
    }
    ~DoluDisk()
    {
        if (bagli_) ::umount2(QFile::encodeName(yol_).constData(), MNT_DETACH);
    }
    DoluDisk(const DoluDisk&) = delete;
    DoluDisk& operator=(const DoluDisk&) = delete;

    bool bagli() const { return bagli_; }
    const std::string& neden() const { return neden_; }
    const QString& yol() const { return yol_; }

    // Takes every free block (one hidden file grows until the disk refuses).
    void doldur() const
    {
        if (!bagli_) return;  // never the disk the folder lies on
        QFile f(yol_ + QStringLiteral("/.dolgu"));
        if (!f.open(QIODevice::WriteOnly)) return;
        const QByteArray blok(4096, 'd');
        while (f.write(blok) == blok.size() && f.flush()) {}
    }
    // Takes every free file entry (empty hidden files until none can be made).
    void girisleriDoldur() const
    {
        if (!bagli_) return;
        const QString klasor = yol_ + QStringLiteral("/.girisler");
        QDir().mkdir(klasor);
        for (int n = 0; n < 100000; ++n) {
            QFile f(klasor + u'/' + QString::number(n));
            if (!f.open(QIODevice::WriteOnly)) break;
        }
    }
    void bosalt() const
    {
        QFile::remove(yol_ + QStringLiteral("/.dolgu"));
        QDir(yol_ + QStringLiteral("/.girisler")).removeRecursively();
    }

private:
    QString yol_;
    bool bagli_ = false;
    std::string neden_;
};

}  // namespace testsupport
