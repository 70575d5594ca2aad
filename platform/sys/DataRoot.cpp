/*
 * Decides where the program's files live and turns names into paths there. init picks the root
 * from arguments and environment, makes the folder, stores it and passes it on to child processes;
 * file and systemFolder throw until a root is set. programFile tries the root first and then the
 * share folders, which are worked out afresh on each call unless overridden.
 */
#include "platform/sys/DataRoot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/sys/OwnerOnly.h"
#include "platform/sys/PathResolver.h"
#include "platform/sys/SysError.h"

#ifndef KONAKLIK_SHARE_DIR
#define KONAKLIK_SHARE_DIR "/usr/local/share/konaklik"
#endif

namespace sys {

namespace {

QString& currentRoot()
{
    static QString root;
    return root;
}

// The flag tells an empty list set on purpose from no override: with setShareFolders({})
// programFile searches the data root alone.
struct ShareFolders {
    bool overridden = false;
    QStringList folders;
};

ShareFolders& shareState()
{
    static ShareFolders state;
    return state;
}

// Relative paths are tied to the current folder at once, so a later change of folder does not move
// the root.
QString absoluteClean(const QString& path)
{
    return normalizedPath(QDir(QDir::currentPath()).absoluteFilePath(path));
}

}  // namespace

QString DataRoot::choose(const QStringList& arguments, const QProcessEnvironment& environment)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        // A switch without a value is passed over, and the first one with a value wins: --home /a
        // --home=/b gives /a.
        if (arg == QLatin1String("--home") && i + 1 < arguments.size() && !arguments[i + 1].isEmpty())
            return absoluteClean(arguments[i + 1]);
        if (arg.startsWith(QLatin1String("--home=")) && arg.size() > 7)
            return absoluteClean(arg.mid(7));
    }
    const QString fromEnv = environment.value(QStringLiteral("KONAKLIK_HOME"));
    if (!fromEnv.isEmpty())
        return absoluteClean(fromEnv);
    QString xdg = environment.value(QStringLiteral("XDG_DATA_HOME"));
    // A relative XDG_DATA_HOME is invalid and ignored, as the XDG rules say.
    if (xdg.isEmpty() || QDir::isRelativePath(xdg)) {
        const QString home = environment.value(QStringLiteral("HOME"), QDir::homePath());
        xdg = home + QStringLiteral("/.local/share");
    }
    return absoluteClean(xdg + QStringLiteral("/Konaklik"));
}

QString DataRoot::chooseToolFolder(const QStringList& arguments, const QProcessEnvironment& environment)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (arg == QLatin1String("--data-dir") && i + 1 < arguments.size() && !arguments[i + 1].isEmpty())
            return absoluteClean(arguments[i + 1]);
        // The prefix has 11 characters, so a bare --data-dir= is passed over and --data-dir=/srv/k
        // yields /srv/k.
        if (arg.startsWith(QLatin1String("--data-dir=")) && arg.size() > 11)
            return absoluteClean(arg.mid(11));
    }
    return creationPath(choose(arguments, environment) + QStringLiteral("/Sadeli"));
}

QString DataRoot::initFromArgs(int argc, char** argv)
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    return init(args);
}

QString DataRoot::init(const QStringList& arguments)
{
    const QString root = choose(arguments, QProcessEnvironment::systemEnvironment());
    // The folder comes before setPath, so a failure leaves the earlier root and the environment as
    // they were.
    if (!makeOwnerOnlyFolder(root)) {
        throw SysError(SysError::PathNotFound,
                       QStringLiteral("Veri klasörü oluşturulamadı: %1").arg(root));
    }
    setPath(root);
    // Programs started from this one (Kayitgecir, the viewers) read the data
    // root from the environment: without this, a program started with --home
    // would send them to the default root and another school's files.
    qputenv("KONAKLIK_HOME", QFile::encodeName(root));
    return root;
}

QString DataRoot::path()
{
    return currentRoot();
}

void DataRoot::setPath(const QString& path)
{
    // Empty means unset; absoluteClean would turn it into the current folder.
    currentRoot() = path.isEmpty() ? QString() : absoluteClean(path);
}

QString DataRoot::file(const QString& relative)
{
    // Without a root the joined path would start at the top of the file system: a.ini would become
    // /a.ini.
    if (path().isEmpty())
        throw SysError(SysError::PathNotFound, QStringLiteral("Veri klasörü belirlenmedi."));
    return resolvePath(path() + QLatin1Char('/') + relative);
}

QString DataRoot::systemFolder()
{
    if (path().isEmpty())
        throw SysError(SysError::PathNotFound, QStringLiteral("Veri klasörü belirlenmedi."));
    const QString folder = makeFolder(path() + QStringLiteral("/system"));
    // An empty answer from makeFolder still yields a path, which then may not exist.
    return folder.isEmpty() ? path() + QStringLiteral("/system") : folder;
}

QStringList DataRoot::shareFolders()
{
    const ShareFolders& state = shareState();
    if (state.overridden)
        return state.folders;
    QStringList folders;
    // applicationDirPath needs an application object; before one exists only the installed folder
    // is listed.
    if (QCoreApplication::instance()) {
        folders.append(
            normalizedPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/konaklik")));
    }
    const QString installed = normalizedPath(QStringLiteral(KONAKLIK_SHARE_DIR));
    // With the default share folder and a program in /usr/local/bin, both candidates normalise to
    // /usr/local/share/konaklik, which is listed once.
    if (!folders.contains(installed))
        folders.append(installed);
    return folders;
}

void DataRoot::setShareFolders(const QStringList& folders)
{
    shareState().overridden = true;
    shareState().folders = folders;
}

void DataRoot::resetShareFolders()
{
    shareState() = ShareFolders{};
}

QString programFile(const QString& name)
{
    const QString inRoot = DataRoot::file(name);
    if (QFileInfo::exists(inRoot))
        return inRoot;
    for (const QString& folder : DataRoot::shareFolders()) {
        const QString shipped = resolvePath(folder + QLatin1Char('/') + name);
        if (QFileInfo::exists(shipped))
            return shipped;
    }
    // Found nowhere: this path did not exist a moment ago, so callers must be ready for a missing
    // file.
    return inRoot;
}

}  // namespace sys
