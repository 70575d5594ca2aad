/*
 * Reads a folder with readdir, filtering and classifying each entry as it comes. The listing
 * without a prefix passes an empty one to the other overload, which tests the raw bytes of a name
 * before decoding it.
 */
#include "platform/sys/DirEntries.h"

#include <QFile>
#include <dirent.h>
#include <sys/stat.h>

namespace sys {

bool nameBeginsWith(const char* name, QByteArrayView prefix)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    // The '\0' test comes first, so a name shorter than the prefix fails before a byte past its
    // end is read.
    for (qsizetype i = 0; i < prefix.size(); ++i)
        if (name[i] == '\0' || lower(name[i]) != lower(prefix[i]))
            return false;
    return true;
}

QList<DirEntry> listEntries(const QString& folder)
{
    return listEntries(folder, {});
}

QList<DirEntry> listEntries(const QString& folder, QByteArrayView prefix)
{
    QList<DirEntry> result;
    const QByteArray encoded = QFile::encodeName(folder);
    DIR* dir = ::opendir(encoded.constData());
    if (!dir)
        return result;
    while (const dirent* e = ::readdir(dir)) {
        const char* n = e->d_name;
        if (n[0] == '.' && (n[1] == '\0' || (n[1] == '.' && n[2] == '\0')))
            continue;
        if (!prefix.isEmpty() && !nameBeginsWith(n, prefix))
            continue;
        DirEntry entry;
        entry.name = QFile::decodeName(QByteArray(n));
        unsigned char type = e->d_type;
        // stat follows a link, so a link takes the kind of its target. One whose target is gone
        // stays in the list with both flags false.
        if (type == DT_UNKNOWN || type == DT_LNK) {
            struct stat st;
            const QByteArray full = encoded + '/' + QByteArray(n);
            if (::stat(full.constData(), &st) == 0)
                type = S_ISDIR(st.st_mode) ? DT_DIR : (S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN);
            else
                type = DT_UNKNOWN;
        }
        entry.isDir = type == DT_DIR;
        entry.isFile = type == DT_REG;
        result.append(entry);
    }
    ::closedir(dir);
    return result;
}

}  // namespace sys
