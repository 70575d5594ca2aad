#pragma once
// The application's own filters (access keys, the length-limit word, the
// keyboard after a box): each kind is installed on the application once,
// however often its install function is called.

#include <QCoreApplication>
#include <QPointer>

namespace forms {

// The filter when this call installed it, else null.
template <class Filter>
Filter* installOnce(QCoreApplication& app)
{
    static QPointer<Filter> filter;
    if (filter)
        return nullptr;
    filter = new Filter(&app);
    app.installEventFilter(filter);
    return filter;
}

}  // namespace forms
