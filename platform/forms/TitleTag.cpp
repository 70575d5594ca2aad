/*
 * Holds one program-wide function that gives a window's tag and appends that tag to the window's
 * caption; with no function installed, or an empty tag, the caption stays as it is.
 */
#include "platform/forms/TitleTag.h"

#include <QWidget>

namespace forms {

namespace {

TitleTagProvider& provider()
{
    static TitleTagProvider p;
    return p;
}

}  // namespace

TitleTagProvider setTitleTagProvider(TitleTagProvider p)
{
    TitleTagProvider before = std::move(provider());
    provider() = std::move(p);
    return before;
}

void applyTitleTag(QWidget* window)
{
    if (!window || !provider())
        return;
    const QString tag = provider()(window);
    const QString title = window->windowTitle();
    if (!tag.isEmpty() && !title.endsWith(tag))
        window->setWindowTitle(title + tag);
}

}  // namespace forms
