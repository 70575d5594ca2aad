/*
 * Fills the place, folder and file lists from the file system and turns a chosen row back into a
 * path. Each list keeps a string list filled in the same order as its rows, so a row number is
 * enough to find the entry without parsing the indented text on show. The lists don't know each
 * other: a caller has to pass the drive or folder on through the signals and setPath(). Folder
 * paths go through cleanFolder() first, so they can be compared as plain strings.
 */
#include "platform/forms/FolderLists.h"

#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QKeyEvent>
#include <algorithm>

#include "platform/text/TurkishText.h"

namespace forms {

namespace {

// Gives an absolute path without "..", doubled or trailing slashes; an empty name becomes the
// current directory, so callers for whom empty means "none" must test for it first.
QString cleanFolder(const QString& folder)
{
    return QDir::cleanPath(QDir(folder).absolutePath());
}

bool readableFolder(const QString& folder)
{
    const QFileInfo fi(folder);
    // Entering a directory needs the execute permission as well as the read permission.
    return fi.exists() && fi.isDir() && fi.isReadable() && fi.isExecutable();
}

// Returns just the folders exactly `depth` levels below `base`; with depth 2, /media/a/disk is
// listed but /media/a is not.
QStringList mountedUnder(const QString& base, int depth)
{
    QStringList out;
    const QDir dir(base);
    if (!dir.exists())
        return out;
    const auto subs = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& fi : subs) {
        if (depth > 1)
            out += mountedUnder(fi.absoluteFilePath(), depth - 1);
        else
            out.append(fi.absoluteFilePath());
    }
    return out;
}

}  // namespace

// ------------------------------------------------------------------ DriveList

DriveList::DriveList(QWidget* parent) : QComboBox(parent)
{
    refresh();
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) { emit driveChanged(drive()); });
}

QStringList DriveList::places()
{
    QStringList out = {QStringLiteral("/"), QDir::homePath()};
    // /media/<user>/<medium> and /mnt/<medium>.
    out += mountedUnder(QStringLiteral("/media"), 2);
    out += mountedUnder(QStringLiteral("/mnt"), 1);
    // The first copy is kept, so "/" stays at index 0, where setDrive() falls back to it.
    out.removeDuplicates();
    return out;
}

void DriveList::refresh()
{
    // Read before places_ is replaced, since the index means nothing in the new list.
    const QString was = drive();
    // Refilling moves the current index; without the blocker each move would emit driveChanged().
    const QSignalBlocker quiet(this);
    clear();
    places_ = places();
    addItems(places_);
    if (!was.isEmpty())
        setDrive(was);
}

QString DriveList::drive() const { return places_.value(currentIndex()); }

void DriveList::setDrive(const QString& path)
{
    const QString p = cleanFolder(path);
    int best = 0;
    qsizetype bestLen = -1;
    for (int i = 0; i < places_.size(); ++i) {
        const QString& d = places_.at(i);
        // The added slash keeps /mnt/usb from claiming /mnt/usb2. For /mnt/usb/x both "/" (length
        // 1) and /mnt/usb (length 8) match, and the longer one wins.
        const bool holds = p == d || p.startsWith(d.endsWith(QLatin1Char('/')) ? d : d + QLatin1Char('/'));
        if (holds && d.size() > bestLen) {
            best = i;
            bestLen = d.size();
        }
    }
    setCurrentIndex(best);
}

// ------------------------------------------------------------------ DirList

DirList::DirList(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        setPath(entryPath(row(item)));
    });
}

QStringList DirList::subFolders() const
{
    QStringList names;
    if (path_.isEmpty())
        return names;
    names = QDir(path_).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    names.erase(std::remove_if(names.begin(), names.end(), [](const QString& n) { return n.startsWith('.'); }),
                names.end());
    std::sort(names.begin(), names.end(), text::TurkishLess{});
    return names;
}

bool DirList::setPath(const QString& folder)
{
    const QString p = cleanFolder(folder);
    if (!readableFolder(p))
        return false;
    const bool changed = p != path_;
    path_ = p;
    // The rows are rebuilt before pathChanged() goes out, so a receiver finds the list already
    // showing the new folder.
    refresh();
    if (changed)
        emit pathChanged(path_);
    return true;
}

void DirList::refresh()
{
    clear();
    entries_.clear();
    if (path_.isEmpty())
        return;
    static const QFileIconProvider icons;
    const QIcon folderIcon = icons.icon(QFileIconProvider::Folder);

    // The levels of the open folder, root first.
    QStringList levels;
    // The parent of "/" is "/" again, so the root test is what ends this loop.
    for (QString p = path_;; p = QFileInfo(p).path()) {
        levels.prepend(p);
        if (QDir(p).isRoot())
            break;
    }
    int depth = 0;
    for (const QString& level : levels) {
        const QString name = QDir(level).isRoot() ? level : QFileInfo(level).fileName();
        auto* item = new QListWidgetItem(folderIcon, QString(depth * 2, QLatin1Char(' ')) + name, this);
        item->setToolTip(level);
        entries_.append(level);
        ++depth;
    }
    // For /home/veri the levels take rows 0 to 2, openRow_ is 2, and the sub-folders start at row
    // 3, indented by six spaces.
    openRow_ = int(entries_.size()) - 1;
    for (const QString& name : subFolders()) {
        auto* item = new QListWidgetItem(folderIcon, QString(depth * 2, QLatin1Char(' ')) + name, this);
        const QString full = path_ == QLatin1String("/") ? QLatin1Char('/') + name : path_ + QLatin1Char('/') + name;
        item->setToolTip(full);
        entries_.append(full);
    }
    if (QListWidgetItem* open = item(openRow_)) {
        QFont f = open->font();
        f.setBold(true);
        open->setFont(f);
        setCurrentRow(openRow_);
    }
}

QString DirList::entryPath(int r) const { return entries_.value(r); }

bool DirList::openHighlighted()
{
    const int r = currentRow();
    // Without the row test, -1 would give an empty path, which setPath() would take as the current
    // directory.
    return r >= 0 && setPath(entryPath(r));
}

bool DirList::openAboveHighlighted()
{
    const int r = currentRow();
    return r > 0 && setPath(entryPath(r - 1));
}

void DirList::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Right:
        openHighlighted();
        // Accepted even when nothing could be opened, so Enter doesn't travel on to the dialog and
        // press its default button.
        event->accept();
        return;
    case Qt::Key_Left:
        openAboveHighlighted();
        event->accept();
        return;
    default: QListWidget::keyPressEvent(event);
    }
}

// ------------------------------------------------------------------ FileList

FileList::FileList(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void FileList::setPath(const QString& folder)
{
    path_ = folder.isEmpty() ? QString() : cleanFolder(folder);
    refresh();
}

void FileList::setPattern(const QString& pattern)
{
    pattern_ = pattern;
    refresh();
}

void FileList::refresh()
{
    clear();
    names_.clear();
    if (path_.isEmpty())
        return;
    QStringList filters;
    for (const QString& p : pattern_.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString t = p.trimmed();
        // Qt's "*.*" demands a dot in the name, so "*" is used to list files without an extension
        // too.
        if (!t.isEmpty())
            filters.append(t == QLatin1String("*.*") ? QStringLiteral("*") : t);
    }
    if (filters.isEmpty())
        filters.append(QStringLiteral("*"));
    QStringList names = QDir(path_).entryList(filters, QDir::Files, QDir::NoSort);
    std::sort(names.begin(), names.end(), text::TurkishLess{});
    names_ = names;
    addItems(names);
}

QStringList FileList::files() const { return names_; }

// With no current item the row is -1 and the name is empty.
QString FileList::fileName() const { return currentItem() ? names_.value(currentRow()) : QString(); }

}  // namespace forms
