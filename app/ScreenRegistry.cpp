#include "app/ScreenRegistry.h"

#include "app/PlaceholderScreen.h"
#include "app/TypeAhead.h"

#include <utility>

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

QStringList ScreenRegistry::names() const
{
    QStringList n = openers_.keys();
    n.sort();
    return n;
}

void ScreenRegistry::open(const ScreenContext& context) const
{
    // What the clerk types while the screen comes up is the screen's.
    const TypeAhead onceden(context.owner);
    const auto it = openers_.constFind(context.screen);
    if (it != openers_.constEnd()) {
        (*it)(context);
        return;
    }
    PlaceholderScreen p(context.caption.isEmpty() ? context.screen : context.caption, context.owner);
    p.exec();
}

QVariantMap ScreenRegistry::open(const ScreenContext& context, const QVariantMap& inputs)
{
    // A screen opened from inside another one gets its own values; the
    // outer screen's come back when it closes.
    const QVariantMap outerInputs = std::exchange(inputs_, inputs);
    const QVariantMap outerResults = std::exchange(results_, QVariantMap());
    open(context);
    QVariantMap results = std::exchange(results_, outerResults);
    inputs_ = outerInputs;
    return results;
}

}  // namespace app
