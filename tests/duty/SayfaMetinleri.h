#pragma once
// The texts a layout printed under one field name, page after page, each
// with its lines joined by "|".

#include "platform/report/Document.h"

#include <QStringList>

namespace dutytest {

inline QStringList metinler(const rpt::Document& d, const QString& ad)
{
    QStringList l;
    for (int i = 0; i < d.count(); ++i)
        for (const auto& item : d.page(i).items)
            if (const auto* t = std::get_if<rpt::page::Text>(&item); t && t->name == ad) l << t->lines.join(u'|');
    return l;
}

}  // namespace dutytest
