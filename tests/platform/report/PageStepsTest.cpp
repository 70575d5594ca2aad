// The steps every page goes through: boxes a hair apart share one stroke,
// lines meant to meet are joined, the drawing moves off the strip printers
// cannot print. Each tolerance is tried just inside and just outside.

#include "platform/report/PageCheck.h"
#include "platform/report/PageSteps.h"

#include <gtest/gtest.h>

using namespace rpt;
using namespace rpt::steps;

// A namespace of its own: the tests of this folder are built as one unit.
namespace adimlar {

namespace {

const FontSpec kArial{QStringLiteral("Arial"), 10};

// An empty yazi still gives one empty line, not an empty list, so cases about strokes alone pass
// QString(). Without the last argument the text has no borders; framed boxes pass cerceve().
page::Text metin(const QString& ad, QRectF kutu, const QString& yazi, Borders b = {})
{
    page::Text t;
    t.name = ad;
    t.box = kutu;
    t.lines = QStringList{yazi};
    t.font = kArial;
    t.lineHeight = 230;
    t.borders = b;
    return t;
}

Borders cerceve()
{
    Borders b;
    b.setAll(true);
    return b;
}

// The size is A4 in twips (1440 to the inch), 210 × 297 mm. Items stay in the order given, which
// lets a test find its box again with front().
page::Page sayfa(std::vector<page::Item> items)
{
    page::Page p;
    p.sizeTw = QSizeF(11906, 16838);
    p.items = std::move(items);
    return p;
}

// Sides count as 0 or 1, so the sum runs from 0 to 4: a framed box that gave up one side to a
// neighbouring stroke yields 3.
int cizilenKenar(const page::Text& t)
{
    return int(t.borders.left) + int(t.borders.top) + int(t.borders.right) + int(t.borders.bottom);
}

}  // namespace

TEST(PageSteps, PagesMoveOffTheEdgeStripWhereThePageHasRoom)
{
    struct Durum {
        const char* ad;
        QRectF kutu;     // a bordered box on an A4 page
        QPointF beklenen;  // where its top-left corner ends up
    };
    // Down, as far as the strip and the border's half stroke ask; across,
    // centred between the paper's sides (not left hugging the strip while
    // the other side stays wide).
    const double k = kUnprintableTw + 1 + 5;
    // For these 5000 wide boxes this is 3453, which leaves 3453 twips free on either side.
    const double orta = (11906 - 5000) / 2.0;
    // The two directions are judged apart: the third and fourth boxes change x but keep y = 2000.
    // The fourth begins exactly at the strip's limit, so only the outer half of its stroke reaches
    // in. The last has 11906 − 11906 = 0 twips to spare and must stay, although it touches both
    // sides of the paper.
    const Durum durumlar[] = {
        {"clear of the strip: left as it is", {400, 400, 5000, 300}, {400, 400}},
        {"at the top-left corner: moved in and centred", {0, 0, 5000, 300}, {orta, k}},
        {"at the right edge: centred", {6906, 2000, 5000, 300}, {orta, 2000}},
        {"a stroke's half inside the strip: centred", {kUnprintableTw, 2000, 5000, 300}, {orta, 2000}},
        {"as wide as the paper: no room to move", {0, 2000, 11906, 300}, {0, 2000}},
    };
    for (const Durum& d : durumlar) {
        page::Page p;
        p.sizeTw = QSizeF(11906, 16838);
        p.items.emplace_back(metin(QStringLiteral("Kutu"), d.kutu, QString(), cerceve()));
        keepOffEdges(p);
        const QRectF b = std::get<page::Text>(p.items.front()).box;
        EXPECT_NEAR(b.left(), d.beklenen.x(), 0.01) << d.ad;
        EXPECT_NEAR(b.top(), d.beklenen.y(), 0.01) << d.ad;
    }
}

TEST(PageSteps, BoxesAHairApartShareOneStroke)
{
    struct Durum {
        const char* ad;
        QRectF a, b;
    };
    // The neighbours lie 15 twips apart: 2000 + 1000 = 3000 against 3015 across, 2000 + 285 = 2285
    // against 2300 down.
    const Durum durumlar[] = {
        {"side by side", {2000, 2000, 1000, 285}, {3015, 2000, 1000, 285}},
        {"one row under the other", {2000, 2000, 1000, 285}, {2000, 2300, 1000, 285}},
        {"a tall box beside two short ones", {2000, 2000, 1000, 600}, {3015, 2000, 1000, 300}},
    };
    for (const Durum& d : durumlar) {
        page::Page p;
        p.sizeTw = QSizeF(11906, 16838);
        p.items.emplace_back(metin(QStringLiteral("A"), d.a, QString(), cerceve()));
        p.items.emplace_back(metin(QStringLiteral("B"), d.b, QString(), cerceve()));
        // Only the third case has a B shorter than A. C then starts where B ends, at 2300, so that
        // B and C together cover the full 600 of A's side.
        if (d.b.height() < d.a.height())
            p.items.emplace_back(metin(QStringLiteral("C"), d.b.translated(0, d.b.height()), QString(), cerceve()));
        Document doc;
        doc.append(std::make_shared<page::Page>(p));
        // Shows that the check does see the double stroke; otherwise finding no faults afterwards
        // would prove nothing. doc holds a copy of the page, so the steps below do not reach it
        // and the mended page needs a document of its own.
        ASSERT_FALSE(pageFaults(doc).empty()) << d.ad;  // as laid out: two strokes
        shareBorders(p);
        joinStrokes(p);  // as the engine does: the sides left run on
        Document mended;
        mended.append(std::make_shared<page::Page>(p));
        for (const PageFault& f : pageFaults(mended))
            ADD_FAILURE() << d.ad << ": " << qPrintable(f.control + ' ' + f.detail);
    }
}

TEST(PageSteps, BrokenLinesAreJoinedWhereTheyWereMeantToMeet)
{
    struct Durum {
        const char* ad;
        std::vector<page::Item> items;
        int kopru;  // the joining lines expected
    };
    // Gaps of 15, 20 and 60 twips are bridged, one of 100 is left open. The first case needs two
    // bridges because both the left and the right side break off between 2270 and 2285. In the
    // third, A and B end at the same point, and the 20 twips to C must be filled once, not once
    // for each line.
    const std::vector<Durum> durumlar = {
        {"rows a pixel apart", {metin("Ust", {2000, 2000, 1000, 270}, "", cerceve()),
                                metin("Alt", {2000, 2285, 1000, 270}, "", cerceve())}, 2},
        {"header and body columns a hair aside",
         {page::Line{"Baslik", {2000, 2000}, {2000, 2300}, 10}, page::Line{"Govde", {2006, 2320}, {2006, 2600}, 10}}, 1},
        {"two lines ending at one point, one gap",
         {page::Line{"A", {2000, 2000}, {2980, 2000}, 10}, page::Line{"B", {1500, 2000}, {2980, 2000}, 10},
          page::Line{"C", {3000, 2000}, {4000, 2000}, 10}}, 1},
        {"a row's line short of the frame at both ends",
         {page::Line{"Satir", {2060, 2300}, {4940, 2300}, 10}, page::Rect{"Cerceve", {2000, 2000, 3000, 1000}, 15}}, 2},
        {"a row's line on the frame", {page::Line{"Satir", {2000, 2300}, {5000, 2300}, 10},
                                       page::Rect{"Cerceve", {2000, 2000, 3000, 1000}, 15}}, 0},
        {"apart on purpose", {page::Line{"A", {2000, 2000}, {2900, 2000}, 10},
                              page::Line{"B", {3000, 2000}, {4000, 2000}, 10}}, 0},
    };
    for (const Durum& d : durumlar) {
        page::Page p;
        p.sizeTw = QSizeF(11906, 16838);
        // A copy, because the untouched d.items gives the count to compare with below.
        p.items = d.items;
        shareBorders(p);  // as the engine does
        joinStrokes(p);
        // Bridges are added as items of their own, while a side left out is only a flag changed on
        // its box. The growth of the list is therefore the number of bridges.
        EXPECT_EQ(int(p.items.size() - d.items.size()), d.kopru) << d.ad;
        Document doc;
        doc.append(std::make_shared<page::Page>(p));
        for (const PageFault& f : pageFaults(doc))
            ADD_FAILURE() << d.ad << ": " << qPrintable(f.control + ' ' + f.detail);
    }
}

TEST(PageSteps, ASideIsLeftOutOnlyWhereAStrokeRunsBesideItsWholeLength)
{
    struct Durum {
        const char* ad;
        double aralik;   // from the box's right side to the line beside it
        double kisa;     // how much shorter than the side the line runs (at its foot)
        int kalan;       // the box's sides still drawn
    };
    // The first three rows vary the distance with a line of full length, the last two vary the
    // length at a distance of 40. That distance lies within a hair and beyond the side's own line,
    // so there the missing length alone decides. A result of 3 means that the right side gave way.
    const Durum durumlar[] = {
        {"a hair beside, along the whole side", kHairTw - 1, 0, 3},
        {"just farther than a hair: two lines meant", kHairTw + 1, 0, 4},
        {"on the side's own line: not beside it", kRoundTw / 2, 0, 4},
        {"short of the side's end by less than the slack", 40, kEndsTw - 5, 3},
        {"short of the side's end by more", 40, kEndsTw + 5, 4},
    };
    for (const Durum& d : durumlar) {
        const QRectF kutu(2000, 2000, 1000, 600);
        // The right side is at 3000, so a distance of 40 puts the line at x = 3040. It starts
        // level with the box's top and ends kisa above its foot at 2600.
        const double x = kutu.right() + d.aralik;
        page::Page p = sayfa({metin(QStringLiteral("Kutu"), kutu, QString(), cerceve()),
                              page::Line{QStringLiteral("Cizgi"), {x, kutu.top()}, {x, kutu.bottom() - d.kisa}, 10}});
        // joinStrokes is not run here: the count shows the effect of sharing alone.
        shareBorders(p);
        EXPECT_EQ(cizilenKenar(std::get<page::Text>(p.items.front())), d.kalan) << d.ad;
    }
}

TEST(PageSteps, LinesAreJoinedJustInsideEachToleranceAndNotOutside)
{
    struct Durum {
        const char* ad;
        std::vector<page::Item> items;
        int kopru;  // the joining lines expected
    };
    auto yatay = [](const char* ad, double x0, double x1, double y) {
        return page::Line{QString::fromLatin1(ad), {x0, y}, {x1, y}, 10};
    };
    // Its right side is at x = 5000. The row lines tried against it start on its left side, at
    // 2000, so only their right end can need a bridge.
    const page::Rect cerceveKutu{QStringLiteral("Cerceve"), {2000, 2000, 3000, 1000}, 10};
    // Both limits of a gap are exclusive: exactly kOnLineTw counts as meeting and exactly kHairTw
    // as apart, with a bridge only between them. Sideways the limit is inclusive, at 10 +
    // kOnLineTw, where 10 is the stroke width given to the lines and the frame. The two sideways
    // rows keep a gap of 40 along the line, so that only the offset differs.
    const std::vector<Durum> durumlar = {
        {"a gap just under a hair", {yatay("A", 2000, 3000, 2500), yatay("B", 3000 + kHairTw - 1, 4000, 2500)}, 1},
        {"a gap of a hair", {yatay("A", 2000, 3000, 2500), yatay("B", 3000 + kHairTw, 4000, 2500)}, 0},
        {"ends that meet already", {yatay("A", 2000, 3000, 2500), yatay("B", 3000 + kOnLineTw, 4000, 2500)}, 0},
        {"ends just apart", {yatay("A", 2000, 3000, 2500), yatay("B", 3000 + kOnLineTw + 1, 4000, 2500)}, 1},
        {"the next a little aside: one line",
         {yatay("A", 2000, 3000, 2500), yatay("B", 3040, 4000, 2500 + 10 + kOnLineTw)}, 1},
        {"the next farther aside: another line",
         {yatay("A", 2000, 3000, 2500), yatay("B", 3040, 4000, 2500 + 10 + kOnLineTw + 1)}, 0},
        {"a row's line just under a hair short of the frame",
         {yatay("Satir", 2000, 5000 - kHairTw + 1, 2500), cerceveKutu}, 1},
        {"a row's line a hair short of the frame", {yatay("Satir", 2000, 5000 - kHairTw, 2500), cerceveKutu}, 0},
        {"a row's line touching the frame", {yatay("Satir", 2000, 5000 - 10 - kOnLineTw, 2500), cerceveKutu}, 0},
    };
    for (const Durum& d : durumlar) {
        page::Page p = sayfa(d.items);
        // Run without shareBorders, so the limits tried are those of this step alone.
        joinStrokes(p);
        EXPECT_EQ(int(p.items.size() - d.items.size()), d.kopru) << d.ad;
    }
}

}  // namespace adimlar
