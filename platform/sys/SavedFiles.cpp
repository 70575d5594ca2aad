/*
 * Picks the folder a save starts in and hands files to the desktop's opener, telling the user when
 * that fails. noteSaveFolder() feeds saveFolder() through lastFolder, which is kept in memory
 * only. Both open functions can learn of a failure in two ways, a false return from openPath() or
 * its later callback, and one lambda shows the box for either.
 */
#include "platform/sys/SavedFiles.h"

#include "platform/sys/ProcessRunner.h"
#include "platform/sys/Prompter.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>

namespace sys {

namespace {

QString lastFolder;
bool viewerMissingTold = false;

}  // namespace

QString saveFolder()
{
    // The folder may have been deleted or unmounted since it was noted, so it is checked again
    // here.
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
    // The opener's verdict may come seconds later, the screen closed by
    // then: the box then stands on its own.
    const QPointer<QObject> sahip(owner);
    const auto tell = [path, sahip] {
        if (viewerMissingTold)
            return;
        // Set before the box opens, so another failure arriving while it is up adds no second box.
        viewerMissingTold = true;
        msgBox(noViewerText(path), vbOKOnly | vbInformation, programTitle(), sahip.data());
    };
    if (processRunner().openPath(path, [tell](const QString&) { tell(); }))
        return true;
    tell();
    return false;
}

QString noOpenerText(const QString& path)
{
    // A path that no longer exists is not a directory, so it gets the wording for a file.
    const bool folder = QFileInfo(path).isDir();
    return QStringLiteral("%1 açılamadı:\r\n%2\r\n\r\nBu bilgisayarda bu tür %3 açan bir program bulunamadı.")
        .arg(folder ? QStringLiteral("Klasör") : QStringLiteral("Dosya"), QDir::toNativeSeparators(path),
             folder ? QStringLiteral("klasörleri") : QStringLiteral("dosyaları"));
}

// Keeps no once-a-run flag, unlike openSavedFile(): a repeated request that fails is told again.
bool openShownFile(const QString& path, QObject* owner)
{
    const QPointer<QObject> sahip(owner);
    const auto tell = [path, sahip] {
        msgBox(noOpenerText(path), vbOKOnly | vbExclamation, programTitle(), sahip.data());
    };
    if (processRunner().openPath(path, [tell](const QString&) { tell(); }))
        return true;
    tell();
    return false;
}

void resetSavedFiles()
{
    lastFolder.clear();
    viewerMissingTold = false;
}

}  // namespace sys
