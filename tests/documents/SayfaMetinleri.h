#pragma once
// Reading a made page back in the document tests: the texts a named cell
// printed, in page order (a cell left empty prints nothing), and the
// pictures on the page.

#include "platform/report/Document.h"

#include <QStringList>

namespace documentstest {

inline QStringList Metinler(const rpt::page::Page& p, const QString& ad)
{
    QStringList l;
    for (const auto& item : p.items)
        if (const auto* t = std::get_if<rpt::page::Text>(&item); t && t->name == ad)
            l << t->lines.join(u' ');
    return l;
}

inline int ResimSayisi(const rpt::page::Page& p)
{
    int n = 0;
    for (const auto& item : p.items)
        n += std::holds_alternative<rpt::page::Image>(item) ? 1 : 0;
    return n;
}

}  // namespace documentstest
