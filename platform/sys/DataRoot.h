#pragma once
// The data root: the writable folder that holds everything the program keeps
// (settings database, INI and text files, institution trees, logs, scratch
// files). Chosen by `--home DIR` (or `--home=DIR`), else the environment
// variable KONAKLIK_HOME, else $XDG_DATA_HOME/Konaklik (~/.local/share/Konaklik).
// A missing data root is made with 0700; an existing one keeps its
// permissions (a shared, group-writable root stays shared).
//
// Shipped read-only files (database templates, help documents) lie in
// <prefix>/share/konaklik; programFile() looks in the data root first, so a
// user's copy wins.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace sys {

class DataRoot {
public:
    // Picks the folder from the arguments (argv[0] included or not) and the
    // environment, without touching the disk. The result is absolute and clean.
    static QString choose(const QStringList& arguments, const QProcessEnvironment& environment);

    // The second program's own folder: `--data-dir DIR` (or `--data-dir=DIR`),
    // else <data root>/Sadeli (found case-insensitively, canonical "Sadeli"
    // when new). Does not touch the disk.
    static QString chooseToolFolder(const QStringList& arguments, const QProcessEnvironment& environment);

    // Chooses, makes (0700 when new) and sets the data root of this process.
    // Returns its path; throws SysError when the folder cannot be made.
    static QString initFromArgs(int argc, char** argv);
    static QString init(const QStringList& arguments);

    // The data root of this process; "" before init.
    static QString path();
    // Sets the data root without checks (tests, the second program's own root).
    static void setPath(const QString& path);

    // A path inside the data root, found case-insensitively: `relative` may
    // hold several components ("1/Data/2024-2025/KONAKLIK.MDB"). Throws
    // SysError before the data root is set.
    static QString file(const QString& relative);

    // The per-computer settings folder (<data root>/system), made when missing.
    static QString systemFolder();

    // The read-only folders of shipped files, in search order after the data
    // root: <folder of the executable>/../share/konaklik and the installed
    // <prefix>/share/konaklik. Tests may replace them.
    static QStringList shareFolders();
    static void setShareFolders(const QStringList& folders);
    static void resetShareFolders();
};

// The file `name` (may hold sub-folders, e.g. "sadeli/Startup.mdx") from the
// data root when it is there, else from the first share folder that has it,
// else the path it would have in the data root.
QString programFile(const QString& name);

}  // namespace sys
