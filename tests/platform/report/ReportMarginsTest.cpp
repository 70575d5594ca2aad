// The warning said when side margins leave a layout less room than it
// needs: the room counted as the page really gets it on the chosen paper,
// and each reason the room is less than the margins typed leave named only
// where it took something (the printer's 5 mm strip; on Letter paper, the
// right side kept inside what A4 paper prints).
#include "platform/report/ReportMargins.h"
#include "platform/report/Report.h"

#include <gtest/gtest.h>

namespace {

using namespace rpt;

const QString kSerit = QStringLiteral("kâğıdın yazıcının basamadığı 5 mm'lik kenarı düşülerek");
const QString kA4 = QStringLiteral("sağda, sayfa A4 kâğıda da basılabilsin diye, A4'ün basılabilen 205 mm'sine kadar sayılarak");

TEST(MarginsTooWide, RoomAndReasonsOnA4AndLetter)
{
    const struct {
        PaperCode kagit;
        Margins m;        // left, top, right, bottom in mm
        int oda;          // the room said, mm; 0: nothing said
        bool serit, a4;   // the clauses
    } durumlar[] = {
        {PaperA4, {13, 8, 0, 1}, 191, true, false},   // the right margin is inside the strip
        {PaperA4, {10, 8, 10, 1}, 189, false, false},
        // A left margin of 5 mm loses a few hundredths to the strip: no reason to name.
        {PaperA4, {5, 8, 14, 1}, 190, false, false},
        {PaperA4, {2, 8, 14, 1}, 190, true, false},
        {PaperA4, {7, 8, 0, 1}, 0, false, false},
        {PaperA4, {5, 8, 5, 1}, 0, false, false},
        // Letter paper: its right side is counted up to A4's printable 205 mm.
        {PaperLetter, {13, 8, 0, 1}, 191, false, true},
        {PaperLetter, {20, 8, 0, 1}, 184, false, true},
        {PaperLetter, {2, 8, 8, 1}, 0, false, false},
        {PaperLetter, {15, 8, 14, 1}, 186, false, false},
        {PaperLetter, {2, 8, 20, 1}, 190, true, false},
        {PaperLetter, {2, 8, 0, 1}, 0, false, false},
    };
    for (const auto& d : durumlar) {
        Report r(QStringLiteral("Mektup"));
        r.caption = QStringLiteral("Mektup");
        r.pageSettings().paperSize = d.kagit;
        r.narrowestWidth = 10886;  // 192 mm
        const QString metin = marginsTooWide(r, d.m);
        const QString durum = QStringLiteral("%1 %2/%3 mm: %4")
                                  .arg(d.kagit == PaperA4 ? QStringLiteral("A4") : QStringLiteral("Letter"))
                                  .arg(d.m.sol)
                                  .arg(d.m.sag)
                                  .arg(metin);
        EXPECT_EQ(metin.isEmpty(), d.oda == 0) << qPrintable(durum);
        if (d.oda == 0) continue;
        EXPECT_TRUE(metin.contains(QStringLiteral("%1 kâğıtta %2 mm genişlik kalıyor")
                                       .arg(d.kagit == PaperA4 ? QStringLiteral("A4") : QStringLiteral("Letter"))
                                       .arg(d.oda)))
            << qPrintable(durum);
        EXPECT_EQ(metin.contains(kSerit), d.serit) << qPrintable(durum);
        EXPECT_EQ(metin.contains(kA4), d.a4) << qPrintable(durum);
        EXPECT_TRUE(metin.contains(QStringLiteral("en az 192 mm ister"))) << qPrintable(durum);
    }
}

}  // namespace
