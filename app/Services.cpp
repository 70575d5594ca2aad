/*
 * Holds the process-wide state that the start-up windows share: the hooks, the store, the service
 * user name and the shortcut file factory. The accessors work before anything is set, because each
 * has an empty, default or in-memory value to fall back on.
 */
#include "app/Services.h"

#include <QHash>

namespace app {
namespace {
StartupStore* g_store = nullptr;
QString g_serviceUser = QStringLiteral("tavus");
}  // namespace

StartupHooks& hooks()
{
    static StartupHooks h;
    return h;
}

StartupStore& store()
{
    static MemoryStartupStore fallback;
    return g_store ? *g_store : fallback;
}

void setStore(StartupStore* s)
{
    // Only the pointer is kept, so the store must outlive its use here; nullptr brings the memory
    // store back.
    g_store = s;
}

QString serviceUserName()
{
    return g_serviceUser;
}

void setServiceUserName(const QString& name)
{
    g_serviceUser = name.trimmed().isEmpty() ? QStringLiteral("tavus") : name.trimmed();
}

}  // namespace app

namespace app {
namespace {
std::function<ShortcutFile()>& shortcutFactory()
{
    static std::function<ShortcutFile()> f;
    return f;
}
}  // namespace

ShortcutFile shortcutFile()
{
    if (shortcutFactory())
        return shortcutFactory()();
    // Without a file the shortcuts live for the run only.
    static QHash<QString, QString> memory;
    return {[](const QString& k) { return memory.value(k); },
            [](const QString& k, const QString& v) { memory.insert(k, v); }};
}

void setShortcutFileFactory(std::function<ShortcutFile()> factory)
{
    shortcutFactory() = std::move(factory);
}

}  // namespace app
