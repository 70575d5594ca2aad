#include "platform/sys/SystemInfo.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>

#include <sys/statvfs.h>

#include "platform/sys/DataRoot.h"
#include "platform/sys/PathResolver.h"

namespace sys {

QString BilgisayarAdi()
{
    const QString name = QSysInfo::machineHostName().trimmed();
    return name.isEmpty() ? QStringLiteral("????") : name;
}

qint64 freeDiskSpace(const QString& folder)
{
    if (folder.trimmed().isEmpty())
        return -1;
    QString path = resolvePath(folder);
    while (!QFileInfo::exists(path)) {
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            return -1;
        path = parent;
    }
    // The file system itself answers. QStorageInfo would first look the
    // folder up in the mount table, which a chroot or a container without
    // /proc does not have, and then know nothing.
    struct statvfs fs {};
    if (::statvfs(QFile::encodeName(path).constData(), &fs) != 0)
        return -1;
    return qint64(fs.f_bavail) * qint64(fs.f_frsize);
}

QString documentsFolder()
{
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return docs.isEmpty() ? DataRoot::path() : docs;
}

}  // namespace sys
