#pragma once
// What a layout printed under one field name, for tests that read pages
// back; and the day strings of the attendance rows, built from a few codes.

#include "platform/report/Document.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

namespace testsupport {

// The texts of the page's text items of that name, in page order, each
// with its lines joined by a space.
inline QStringList metinler(const rpt::page::Page& p, const QString& ad)
{
    QStringList l;
    for (const auto& item : p.items)
        if (const auto* t = std::get_if<rpt::page::Text>(&item); t && t->name == ad) l << t->lines.join(u' ');
    return l;
}

// The texts of the controls named `ad` on every page (or page `sayfa`), in
// page order; a control of several lines joined with "|".
inline QStringList metinler(const rpt::Document& d, const QString& ad, int sayfa = -1)
{
    QStringList l;
    for (int i = 0; i < d.count(); ++i)
        if (sayfa < 0 || sayfa == i)
            for (const auto& item : d.page(i).items)
                if (const auto* t = std::get_if<rpt::page::Text>(&item); t && t->name == ad)
                    l << t->lines.join(u'|');
    return l;
}

// A day string of `uzunluk` blanks with the codes at their 1-based slots.
inline QString dizi(std::initializer_list<std::pair<int, QChar>> kodlar, int uzunluk = 374)
{
    QString s(uzunluk, u' ');
    for (const auto& [sira, kod] : kodlar) s[sira - 1] = kod;
    return s;
}

}  // namespace testsupport
