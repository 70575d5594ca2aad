// The card check fires on what a reader of card sheets would find wrong: a
// card split over a page, cards missing or out of order, a card's part
// standing apart from it, a text under a photo, a back not behind its front.

#include "tests/platform/report/CardPages.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace rpt;

// A sheet of cards 5000 twips high, two a page: a frame at the top, the
// number 300 twips down, the foot 4500 down; each card at its top, with its
// number. `degistir` spoils the page.
page::PagePtr sayfa(const std::vector<std::pair<double, QString>>& kartlar,
                    const std::function<void(page::Page&)>& degistir = {})
{
    auto p = std::make_shared<page::Page>();
    p->sizeTw = QSizeF(11906, 16838);
    for (const auto& [ust, no] : kartlar) {
        p->items.push_back(page::Rect{QStringLiteral("Cerceve"), QRectF(500, ust, 5000, 4800)});
        page::Text t;
        t.name = QStringLiteral("No");
        t.box = QRectF(700, ust + 300, 2000, 240);
        t.lines = QStringList{no};
        p->items.push_back(t);
        page::Text ayak;
        ayak.name = QStringLiteral("Ayak");
        ayak.box = QRectF(700, ust + 4500, 2000, 240);
        ayak.lines = QStringList{QStringLiteral("Müdür")};
        p->items.push_back(ayak);
    }
    if (degistir) degistir(*p);
    return p;
}

TEST(CardPages, FaultsOfACardSheet)
{
    const cardpages::Card kart{QStringLiteral("Cerceve"), QStringLiteral("Ayak"), QStringLiteral("No")};
    const QStringList uc{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    const struct {
        const char* ad;
        std::vector<page::PagePtr> sayfalar;
        const char* beklenen;  // a part of the fault, empty for none
    } durumlar[] = {
        {"whole", {sayfa({{500, "1"}, {5500, "2"}}), sayfa({{500, "3"}})}, ""},
        {"split", {sayfa({{500, "1"}, {5500, "2"}, {10500, "3"}}, [](page::Page& p) { p.items.pop_back(); })},
         "split over a page"},
        {"out of order", {sayfa({{500, "2"}, {5500, "1"}}), sayfa({{500, "3"}})}, "cards printed 2|1|3"},
        {"missing", {sayfa({{500, "1"}, {5500, "3"}})}, "cards printed 1|3"},
        {"part apart",
         {sayfa({{500, "1"}, {5500, "2"}},
                [](page::Page& p) { std::get<page::Text>(p.items[4]).box.translate(0, 200); }),
          sayfa({{500, "3"}})},
         "its value stands apart"},
        {"under a photo",
         {sayfa({{500, "1"}, {5500, "2"}},
                [](page::Page& p) {
                    page::Image foto;
                    foto.name = QStringLiteral("Foto");
                    foto.box = QRectF(1500, 700, 1500, 2000);
                    p.items.push_back(foto);
                }),
          sayfa({{500, "3"}})},
         "\"1\" (No) under a photo"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        Document doc;
        for (const auto& p : d.sayfalar) doc.append(p);
        const QString hata = cardpages::faults(doc, kart, uc);
        if (*d.beklenen)
            EXPECT_TRUE(hata.contains(QString::fromUtf8(d.beklenen))) << qPrintable(hata);
        else
            EXPECT_TRUE(hata.isEmpty()) << qPrintable(hata);
    }
}

TEST(CardPages, BackBehindItsFront)
{
    Document on, arka, alcak, eksik;
    on.append(sayfa({{500, "1"}, {5500, "2"}}));
    arka.append(sayfa({{500, ""}, {5500, ""}}));
    alcak.append(sayfa({{500, ""}, {5614, ""}}));
    eksik.append(sayfa({{500, ""}}));
    const QString c = QStringLiteral("Cerceve");
    EXPECT_EQ(cardpages::pairingFaults(on, c, arka, c, 20), "");
    EXPECT_NE(cardpages::pairingFaults(on, c, alcak, c, 20).indexOf("card 2"), -1);
    EXPECT_NE(cardpages::pairingFaults(on, c, eksik, c, 20).indexOf("1 backs"), -1);
}

}  // namespace
