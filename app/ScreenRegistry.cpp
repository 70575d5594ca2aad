#include "app/ScreenRegistry.h"

#include "app/PlaceholderScreen.h"

namespace app {

ScreenRegistry& ScreenRegistry::instance()
{
    static ScreenRegistry registry;
    return registry;
}

void ScreenRegistry::add(const QString& screen, ScreenOpener opener)
{
    openers_.insert(screen, std::move(opener));
}

void ScreenRegistry::open(const ScreenContext& context) const
{
    const auto it = openers_.constFind(context.screen);
    if (it != openers_.constEnd()) {
        (*it)(context);
        return;
    }
    PlaceholderScreen p(context.caption.isEmpty() ? context.screen : context.caption, context.owner);
    p.exec();
}

}  // namespace app
