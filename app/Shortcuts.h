#pragma once
// The five shortcut labels of the main window, kept per user in section
// KISAYOL of HDDYOL.INI in the data root:
//   <user>_Caption_<i> = caption + " "
//   <user>_KEY_<i>     = node key, "." (removed) or "" + " "
// The trailing blank makes an empty value be written too; values are read
// back trimmed, a missing key reads as empty.

#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace app {

constexpr int kShortcutCount = 5;

struct Shortcut {
    QString caption;
    QString tag;    // node key, "." after a removal, "" never set

    // A click opens the node only when both caption and tag hold something.
    bool opens() const { return !caption.trimmed().isEmpty() && !tag.trimmed().isEmpty(); }
    // The pop-up "Kısa Yolu Sil" is offered for a tag that names a node.
    bool removable() const { return !tag.isEmpty() && tag != QLatin1String("."); }
};

using Shortcuts = std::array<Shortcut, kShortcutCount>;

// Reads and writes one value of section KISAYOL of the shortcut file.
struct ShortcutFile {
    std::function<QString(const QString& key)> get;
    std::function<void(const QString& key, const QString& value)> write;
};

QString shortcutFileName();     // "HDDYOL.INI"
QString shortcutSection();      // "KISAYOL"
QString shortcutCaptionKey(const QString& user, int index);
QString shortcutTagKey(const QString& user, int index);

// The user's five shortcuts; nullopt when no user is signed in (the labels
// then keep what they show).
std::optional<Shortcuts> loadShortcuts(const ShortcutFile& file, const QString& user);
void saveShortcuts(const ShortcutFile& file, const QString& user, const Shortcuts& shortcuts);

// The state of a label after "Kısa Yolu Sil".
inline Shortcut removedShortcut() { return {QString(), QStringLiteral(".")}; }

}  // namespace app
