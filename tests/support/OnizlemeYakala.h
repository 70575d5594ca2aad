#pragma once
// Catching the preview a screen shows modally: the walks print through the
// screens' own buttons and look at the pages the preview made.

#include "tests/platform/report/Golden.h"
#include "platform/report/Exporters.h"
#include "platform/report/ui/PreviewWindow.h"

#include <QApplication>
#include <QDialog>
#include <QString>
#include <QTest>
#include <QTimer>
#include <functional>

#include <gtest/gtest.h>

namespace testsupport {

// Runs `ac`, which shows a report's preview modally; waits until its pages
// are made, keeps them as a PDF in `pdfKlasoru` (when not empty) under
// `ad`.pdf, hands the window to `gor` (pictures), closes it and gives back
// the pages. Fails the test, naming `ad`, when no preview opened.
inline rpt::Document onizlemeyiYakala(const std::function<void()>& ac, const QString& ad, const QString& pdfKlasoru,
                                      const std::function<void(rpt::PreviewWindow&)>& gor = {})
{
    rpt::Document sayfalar;
    bool acildi = false;
    QTimer::singleShot(0, [&] {
        if (auto* w = qobject_cast<rpt::PreviewWindow*>(QApplication::activeModalWidget())) {
            acildi = true;
            rpt::Report& r = w->report();
            EXPECT_TRUE(QTest::qWaitFor([&] { return r.state() == rpt::RunState::Done; }, 20000));
            sayfalar = r.pages();
            if (gor) gor(*w);
            if (!pdfKlasoru.isEmpty()) {
                EXPECT_EQ(goldens::pdf(sayfalar, pdfKlasoru + u'/' + ad + QStringLiteral(".pdf")), QString());
            }
        }
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->done(0);
    });
    ac();
    EXPECT_TRUE(acildi) << qPrintable(ad);
    return sayfalar;
}

}  // namespace testsupport
