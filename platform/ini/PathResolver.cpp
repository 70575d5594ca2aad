/*
 * Holds one process-wide resolver in a function-local static, so it is constructed on first use,
 * whatever the start-up order.
 */
#include "platform/ini/PathResolver.h"

namespace ini {

namespace {

PathResolver& storage()
{
    static PathResolver resolver;
    return resolver;
}

}  // namespace

void setPathResolver(PathResolver resolver)
{
    storage() = std::move(resolver);
}

QString resolvePath(const QString& path)
{
    const PathResolver& r = storage();
    if (!r || path.isEmpty()) return path;
    return r(path);
}

}  // namespace ini
