#include "platform/sys/SystemInfo.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QSysInfo>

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
    const QStorageInfo storage(path);
    if (!storage.isValid() || !storage.isReady())
        return -1;
    return storage.bytesAvailable();
}

QString documentsFolder()
{
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return docs.isEmpty() ? DataRoot::path() : docs;
}

}  // namespace sys
