#pragma once
// What the walks through the bulk tools share: a screen opened the way the
// menu opens it and driven while it is modal, cells typed and lists picked
// as a user does, and a report's preview caught with its pages (saved as
// PDF, and the preview as a picture, when KONAKLIK_STUDENTS_SHOTS is set).

#include "app/DispatchTable.h"
#include "platform/grid/Grid.h"
#include "platform/report/Exporters.h"
#include "platform/report/ui/PreviewWindow.h"
#include "platform/sys/ScriptedPrompter.h"
#include "students/ui/Frm_Ogrenci_Hizli_Kayit.h"
#include "students/ui/OgrenciEkranlari.h"
#include "tests/students/EkranResmi.h"
#include "tests/students/OgrenciFixture.h"
#include "tests/support/OnizlemeYakala.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <functional>

namespace studenttest {

class TopluGezinti : public OgrenciFixture {
protected:
    // Opens the screen of a menu node as the main window does and drives it
    // while it is shown modally; the drive ends by closing it.
    template <class Ekran>
    void dugumdenAc(const char16_t* dugum, const std::function<void(Ekran&)>& sur)
    {
        const app::DispatchRow* satir = app::findDispatchRow(dugum);
        ASSERT_NE(satir, nullptr);
        ASSERT_TRUE(students::Ekranlar().contains(satir->screenName())) << qPrintable(satir->screenName());
        bool suruldu = false;
        QTimer::singleShot(0, [&] {
            auto* e = dynamic_cast<Ekran*>(QApplication::activeModalWidget());
            if (e) {
                sur(*e);
                suruldu = true;
                EXPECT_FALSE(e->isVisible()) << "the walk left the screen open";
            }
            // A walk that failed half-way must not leave the test waiting.
            if (auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget())) w->done(0);
        });
        students::EkraniAc(satir->screenName(), nullptr, satir->keyText());
        EXPECT_TRUE(suruldu) << qPrintable(satir->screenName());
    }

    // Runs `ac`, which opens a report's preview modally; takes the pages the
    // preview made and closes it. An empty document when no preview opened.
    static rpt::Document onizlemeyiYakala(const std::function<void()>& ac, const QString& ad)
    {
        return testsupport::onizlemeyiYakala(ac, ad, qEnvironmentVariable("KONAKLIK_STUDENTS_SHOTS"),
                                             [&](rpt::PreviewWindow& w) { EkranResmi(w, ad + QStringLiteral("-onizleme")); });
    }

    static void hucreYaz(grid::Grid& g, int r, int c, const QString& t)
    {
        g.setActiveCell(r, c);
        g.beginEdit();
        g.setEditText(t);
        g.commitEdit();
    }
    // The place through the quick grid's cascade: building, floor, room, bed.
    static void yerSec(grid::Grid& g, int r, const QString& bina, const QString& kat, const QString& oda,
                       const QString& yatak)
    {
        using K = students::Frm_Ogrenci_Hizli_Kayit;
        const std::pair<int, QString> adimlar[] = {{K::kBina, bina}, {K::kKat, kat}, {K::kOda, oda}, {K::kYatak, yatak}};
        for (const auto& [c, oge] : adimlar) {
            g.setActiveCell(r, c);
            const int i = int(g.items(r, c).indexOf(oge));
            ASSERT_GE(i, 0) << qPrintable(oge) << " not in " << qPrintable(g.items(r, c).join(u','));
            g.pickComboItem(r, c, i);
        }
    }
    static void yerSec(grid::Grid& g, int r, const QString& oda, const QString& yatak)
    {
        yerSec(g, r, QStringLiteral("A"), QStringLiteral("1"), oda, yatak);
    }
    static void okulSec(grid::Grid& g, int r, int okul)
    {
        using K = students::Frm_Ogrenci_Hizli_Kayit;
        g.setActiveCell(r, K::kOkul);
        g.setActiveCell(r, K::kTuru);  // leaving the school column fills its list
        g.pickComboItem(r, K::kOkul, okul);
    }
    QString sonMesaj() const { return p_.records().isEmpty() ? QString() : p_.records().last().text; }

    sys::ScriptedPrompter p_;
    sys::ScopedPrompter use_{sys::setPrompter, p_};
};

}  // namespace studenttest
