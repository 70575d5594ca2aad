#pragma once
// Where the user saves a file the program makes (an exported list) and what
// follows the save. A save dialog opens in the folder the user last saved
// into during this run, else in the user's documents folder, else in the
// home folder: never in the program's data folder, where a clerk would not
// look for the file. After the save the file is opened with the desktop's
// program for its kind; when there is none, the user is told once a run
// where the file lies, instead of the file silently not appearing.

#include <QString>

class QObject;

namespace sys {

// The folder a save dialog opens in (an existing folder).
QString saveFolder();
// Remembers the folder of a file the user chose to save.
void noteSaveFolder(const QString& savedFile);

// Opens the saved file with the desktop's program, without waiting for it;
// false, after telling the user, when it is known at once that nothing opens
// it. When the desktop's opener ends later without opening it (no program
// for its kind), the user is told then. Told once a run.
bool openSavedFile(const QString& path, QObject* owner = nullptr);

// The message told when no program opens a saved file.
QString noViewerText(const QString& path);

// Opens a file or a folder the user asked to see (a document of the
// program, the data folder) with the desktop's program, without waiting for
// it; when no program opens it, at once or when the desktop's opener gives
// up, the user is told, naming it (noOpenerText). False when known at once.
bool openShownFile(const QString& path, QObject* owner = nullptr);

// The message told when no program opens a file or folder the user asked to see.
QString noOpenerText(const QString& path);

// Forgets the folder and the told message (tests).
void resetSavedFiles();

}  // namespace sys
