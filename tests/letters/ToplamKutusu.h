#pragma once
// The totals box under a letter's day lines as a reader sees it on the
// printed page: "TOPLAMLAR" starts where the day lines end, and a rule runs
// all across the box's top, from its left side to the right side of the
// warning line at its foot.

#include "platform/report/Document.h"
#include "platform/report/PageCheck.h"
#include "platform/report/ReportMargins.h"

#include <QRectF>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace letterstest {

// Stores `m` as the margins of layout `kesim`, as "Sayfa Ayarları" does.
inline void BosluklariSakla(const QString& kesim, const rpt::Margins& m)
{
    const std::pair<const char*, int> anahtarlar[] = {{"sol", m.sol}, {"ust", m.ust}, {"sag", m.sag}, {"alt", m.alt}};
    for (const auto& [anahtar, mm] : anahtarlar)
        rpt::RaporBosluguYaz(kesim, QString::fromLatin1(anahtar), QString::number(mm));
}

// Empty when every page's letter runs across as the margins `m` put it: its
// day-line table and the boxes under it from the left margin (off the 5 mm
// strip) to the right one (or on to the designed width `tasarim`, or to the
// printable strip, whichever comes first); else one line per fault.
// Margins that leave less than `enDar` are said when set (see
// rpt::marginsTooWide) and not looked at here.
inline QString KenarHatalari(const rpt::Document& d, const rpt::Margins& m, double tasarim, double enDar)
{
    QStringList hatalar;
    const auto mm = [](double tw) { return QString::number(tw * 25.4 / 1440, 'f', 1); };
    for (int n = 0; n < d.count(); ++n) {
        const rpt::page::Page& p = d.page(n);
        double sol = HUGE_VAL, sag = -HUGE_VAL;
        for (const auto& item : p.items)
            if (const auto* t = std::get_if<rpt::page::Text>(&item))
                if (t->name == u"Label16" || t->name == u"Field31" || t->name.startsWith(QStringLiteral("Field33")) ||
                    t->name == u"Label14" || t->name == u"Field21") {
                    sol = std::min(sol, t->box.left());
                    sag = std::max(sag, t->box.right());
                }
        const QRectF alan = rpt::printableArea(p);
        const double beklenenSol = std::max(double(rpt::MmTwip(m.sol)), alan.left() + 10);
        const double beklenenSag =
            std::min({beklenenSol + tasarim, p.sizeTw.width() - rpt::MmTwip(m.sag), alan.right() - 10});
        if (std::min(p.sizeTw.width() - rpt::MmTwip(m.sag), alan.right() - 10) - beklenenSol < enDar) {
            // Margins the letter cannot keep: it stands in the middle of
            // what the paper prints, rather than over the right margin.
            const double solPayi = sol - (alan.left() + 10), sagPayi = alan.right() - 10 - sag;
            if (std::fabs(solPayi - sagPayi) > 38 || solPayi < -1 || sagPayi < -1)
                hatalar << QStringLiteral("page %1: the table runs %2-%3 mm from the paper's left edge, not in the "
                                          "middle of the printable %4-%5 mm")
                               .arg(n + 1)
                               .arg(mm(sol), mm(sag), mm(alan.left() + 10), mm(alan.right() - 10));
            continue;
        }
        // A third of a millimetre: the layout's own few twips inside its width.
        if (std::fabs(sol - beklenenSol) > 19 || std::fabs(sag - beklenenSag) > 19)
            hatalar << QStringLiteral("page %1: the table runs %2-%3 mm from the paper's left edge, the margins %4-%5 mm")
                           .arg(n + 1)
                           .arg(mm(sol), mm(sag), mm(beklenenSol), mm(beklenenSag));
    }
    return hatalar.join(u'\n');
}

// Empty when every page's box is closed on its day lines; else one line per
// fault.
inline QString ToplamKutusuHatalari(const rpt::Document& d)
{
    QStringList hatalar;
    for (int n = 0; n < d.count(); ++n) {
        const rpt::page::Page& p = d.page(n);
        double gunAlti = -1;
        const rpt::page::Text* toplamlar = nullptr;
        const rpt::page::Text* uyari = nullptr;
        std::vector<QRectF> siralar;
        for (const auto& item : p.items)
            if (const auto* t = std::get_if<rpt::page::Text>(&item)) {
                // The cells of a day line.
                if (t->name == u"Field31" || t->name == u"Field32" || t->name.startsWith(QStringLiteral("Field33")))
                    gunAlti = std::max(gunAlti, t->box.bottom());
                if (t->name == u"Field31") siralar.push_back(t->box);
                if (t->name == u"Label14") toplamlar = t;
                if (t->name == u"Field21") uyari = t;
            }
        if (!toplamlar || !uyari || siralar.size() < 2) {
            hatalar << QStringLiteral("page %1: no day lines or no totals box").arg(n + 1);
            continue;
        }
        // The day lines follow one another as the layout lays them: the box
        // comes where the next line would.
        const double aralik = siralar[1].top() - siralar[0].bottom();
        const double ust = toplamlar->box.top();
        if (std::fabs(ust - gunAlti - aralik) > 0.5)
            hatalar << QStringLiteral("page %1: TOPLAMLAR starts %2 mm below the day lines")
                           .arg(n + 1)
                           .arg((ust - gunAlti - aralik) * 25.4 / 1440, 0, 'f', 2);
        // What is drawn along the box's top: rules, and the borders of boxes.
        std::vector<std::pair<double, double>> parcalar;
        auto ekle = [&](double y, double a, double b) {
            if (std::fabs(y - ust) <= 2) parcalar.emplace_back(std::min(a, b), std::max(a, b));
        };
        for (const auto& item : p.items) {
            if (const auto* t = std::get_if<rpt::page::Text>(&item)) {
                if (t->borders.top) ekle(t->box.top(), t->box.left(), t->box.right());
                if (t->borders.bottom) ekle(t->box.bottom(), t->box.left(), t->box.right());
            } else if (const auto* l = std::get_if<rpt::page::Line>(&item)) {
                if (std::fabs(l->a.y() - l->b.y()) < 0.5) ekle(l->a.y(), l->a.x(), l->b.x());
            } else if (const auto* r = std::get_if<rpt::page::Rect>(&item)) {
                ekle(r->box.top(), r->box.left(), r->box.right());
                ekle(r->box.bottom(), r->box.left(), r->box.right());
            }
        }
        std::sort(parcalar.begin(), parcalar.end());
        double ulasilan = toplamlar->box.left();
        for (const auto& [a, b] : parcalar) {
            if (a > ulasilan + 2) break;
            ulasilan = std::max(ulasilan, b);
        }
        if (ulasilan < uyari->box.right() - 2)
            hatalar << QStringLiteral("page %1: the box's top rule stops at %2 mm of the %3 mm to its right side")
                           .arg(n + 1)
                           .arg(ulasilan * 25.4 / 1440, 0, 'f', 1)
                           .arg(uyari->box.right() * 25.4 / 1440, 0, 'f', 1);
    }
    return hatalar.join(u'\n');
}

}  // namespace letterstest
