#pragma once
// The drive, folder and file lists some screens pick a folder with.
//
// DriveList offers the places a folder can be on: the file-system root, the
// user's home folder and the mounted media under /media and /mnt.
// DirList shows the path of the open folder, each level on its own line,
// followed by the open folder's sub-folders; a double click, Enter or the
// Right arrow opens the highlighted entry, the Left arrow the entry just
// above it (from the open folder: its parent). FileList lists the files of a
// folder that match a pattern ("*.mdb", "*.arj;*.zip"), letter case ignored.
// What each entry stands for (a place, a folder, a file) is kept apart from
// the text it shows.

#include <QComboBox>
#include <QListWidget>

namespace forms {

class DriveList : public QComboBox {
    Q_OBJECT
public:
    explicit DriveList(QWidget* parent = nullptr);
    // Reads the places again (a medium plugged in since shows up).
    void refresh();
    QString drive() const;
    // Selects the place that holds `path` (the longest matching entry).
    void setDrive(const QString& path);

    // The places, root first: "/", the home folder, then mounted media.
    static QStringList places();

signals:
    // The user or code chose another place.
    void driveChanged(const QString& drive);

private:
    QStringList places_;   // entry by entry
};

class DirList : public QListWidget {
    Q_OBJECT
public:
    explicit DirList(QWidget* parent = nullptr);

    // The open folder.
    QString path() const { return path_; }
    // Opens a folder; false (and nothing changed) when it does not exist or
    // cannot be read, as a drive that is not ready.
    bool setPath(const QString& folder);
    void refresh();

    // The folder of an entry of the list (row 0 is the root).
    QString entryPath(int row) const;
    int openRow() const { return openRow_; }
    // The sub-folders of the open folder, in Turkish alphabetical order.
    QStringList subFolders() const;

    // Opens the highlighted entry / the one just above it.
    bool openHighlighted();
    bool openAboveHighlighted();

signals:
    // The open folder changed.
    void pathChanged(const QString& path);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString path_;
    QStringList entries_;
    int openRow_ = -1;
};

class FileList : public QListWidget {
    Q_OBJECT
public:
    explicit FileList(QWidget* parent = nullptr);

    QString path() const { return path_; }
    void setPath(const QString& folder);
    // Patterns separated by ";"; "*.*" and "" list every file.
    QString pattern() const { return pattern_; }
    void setPattern(const QString& pattern);
    void refresh();
    // The names listed, in order.
    QStringList files() const;
    // The highlighted name, or "".
    QString fileName() const;

private:
    QString path_;
    QString pattern_ = QStringLiteral("*.*");
    QStringList names_;   // entry by entry
};

}  // namespace forms
