#include "platform/sys/SavedFiles.h"

#include "platform/sys/ProcessRunner.h"
#include "platform/sys/Prompter.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace sys {

namespace {

QString lastFolder;
bool viewerMissingTold = false;

}  // namespace

QString saveFolder()
{
    if (!lastFolder.isEmpty() && QFileInfo(lastFolder).isDir())
        return lastFolder;
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!docs.isEmpty() && QFileInfo(docs).isDir())
        return docs;
    return QDir::homePath();
}

void noteSaveFolder(const QString& savedFile)
{
    const QString folder = QFileInfo(savedFile).absolutePath();
    if (!savedFile.isEmpty() && QFileInfo(folder).isDir())
        lastFolder = folder;
}

QString noViewerText(const QString& path)
{
    return QStringLiteral("Dosya kaydedildi:\r\n%1\r\n\r\nBu bilgisayarda bu tür dosyaları açan bir program "
                          "bulunamadı; dosyayı uygun bir programla kendiniz açabilirsiniz.")
        .arg(QDir::toNativeSeparators(path));
}

bool openSavedFile(const QString& path, QObject* owner)
{
    if (processRunner().openPath(path))
        return true;
    if (!viewerMissingTold) {
        viewerMissingTold = true;
        msgBox(noViewerText(path), vbOKOnly | vbInformation, programTitle(), owner);
    }
    return false;
}

void resetSavedFiles()
{
    lastFolder.clear();
    viewerMissingTold = false;
}

}  // namespace sys
