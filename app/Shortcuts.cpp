/*
 * Builds the per-user key names and moves captions and tags between them and a ShortcutFile, whose
 * two functions do the actual reading and writing.
 */
#include "app/Shortcuts.h"

namespace app {

QString shortcutFileName()
{
    return QStringLiteral("HDDYOL.INI");
}

QString shortcutSection()
{
    return QStringLiteral("KISAYOL");
}

QString shortcutCaptionKey(const QString& user, int index)
{
    // Trimming makes " ali" and "ali" share one key: index 0 gives ali_Caption_0.
    return user.trimmed() + QStringLiteral("_Caption_") + QString::number(index);
}

QString shortcutTagKey(const QString& user, int index)
{
    return user.trimmed() + QStringLiteral("_KEY_") + QString::number(index);
}

std::optional<Shortcuts> loadShortcuts(const ShortcutFile& file, const QString& user)
{
    // nullopt is not the same as five empty shortcuts, which a named user without stored keys
    // gets.
    if (user.trimmed().isEmpty())
        return std::nullopt;
    Shortcuts s;
    for (int i = 0; i < kShortcutCount; ++i) {
        s[i].caption = file.get(shortcutCaptionKey(user, i)).trimmed();
        s[i].tag = file.get(shortcutTagKey(user, i)).trimmed();
    }
    return s;
}

void saveShortcuts(const ShortcutFile& file, const QString& user, const Shortcuts& shortcuts)
{
    for (int i = 0; i < kShortcutCount; ++i) {
        file.write(shortcutCaptionKey(user, i), shortcuts[i].caption + u' ');
        file.write(shortcutTagKey(user, i), shortcuts[i].tag + u' ');
    }
}

}  // namespace app
