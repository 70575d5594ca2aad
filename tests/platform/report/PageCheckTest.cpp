// The page check: each fault a reader would see on paper is found on a page
// built by hand and named by its control; the engine keeps a layout with no
// margins off the unprintable strip and draws one border between boxes a
// pixel apart.

#include "platform/report/PageCheck.h"
#include "platform/report/PageSteps.h"
#include "platform/report/Report.h"
#include "platform/report/TextMeasurer.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>

#include <algorithm>
#include <optional>

using namespace rpt;

namespace {

const FontSpec kArial{QStringLiteral("Arial"), 10};

page::Text metin(const QString& ad, QRectF kutu, const QString& yazi, Borders b = {}, double pad = 0)
{
    page::Text t;
    t.name = ad;
    t.box = kutu;
    t.lines = QStringList{yazi};
    t.font = kArial;
    t.lineHeight = 230;
    t.borders = b;
    t.padLeft = t.padRight = pad;
    return t;
}

Borders cerceve()
{
    Borders b;
    b.setAll(true);
    return b;
}

// A column's box: ruled at its sides only.
Borders yanlar()
{
    Borders b;
    b.left = b.right = true;
    return b;
}

Borders ustVeYanlar()
{
    Borders b = yanlar();
    b.top = true;
    return b;
}

Document belge(std::vector<page::Item> items)
{
    auto p = std::make_shared<page::Page>();
    p->sizeTw = QSizeF(11906, 16838);
    p->items = std::move(items);
    Document d;
    d.append(p);
    return d;
}

struct Durum {
    const char* ad;
    std::vector<page::Item> items;
    bool temiz;  // no fault expected
    PageFaultKind tur;
    const char* kontrol;
};

// A page built by hand and the fault it must show, named by its control
// (none: the page is clean).
struct Satir {
    const char* ad;
    std::vector<page::Item> items;
    const char* kontrol;  // the control faulted, or none
    PageFaultKind tur;
};

// Each row's page shows its fault; a clean one shows none at all, and with
// `yalniz` a faulted one shows nothing else either.
void denetle(const std::vector<Satir>& satirlar, bool yalniz)
{
    for (const Satir& s : satirlar) {
        const std::vector<PageFault> f = pageFaults(belge(s.items));
        const bool bulundu = std::any_of(f.begin(), f.end(), [&](const PageFault& x) {
            return x.kind == s.tur && s.kontrol && x.control == QLatin1String(s.kontrol);
        });
        EXPECT_EQ(bulundu, s.kontrol != nullptr) << s.ad;
        if (!s.kontrol || yalniz)
            for (const PageFault& x : f)
                if (!s.kontrol || x.control != QLatin1String(s.kontrol) || x.kind != s.tur)
                    ADD_FAILURE() << s.ad << ": " << qPrintable(x.control + ": " + x.detail);
    }
}

}  // namespace

TEST(PageCheck, EachFaultIsFoundAndNamed)
{
    auto cut = metin(QStringLiteral("Kesik"), {2000, 2000, 1500, 300}, QStringLiteral("ÖNCEKİ"));
    cut.cut = true;
    auto split = metin(QStringLiteral("Bolunmus"), {2000, 2000, 900, 600}, QStringLiteral("ÖZÜRS"));
    split.lines << QStringLiteral("ÜZ");
    split.split = true;
    auto narrowed = metin(QStringLiteral("OdaNo"), {2000, 2000, 500, 285}, QStringLiteral("Çatı"));
    narrowed.narrowed = true;
    auto stacked = metin(QStringLiteral("Dikey"), {2000, 2000, 210, 1400}, QStringLiteral("İ"));
    stacked.lines << QStringLiteral("Z") << QStringLiteral("İ") << QStringLiteral("N");
    stacked.split = true;
    const std::vector<Durum> durumlar = {
        {"clean table cell", {metin("Hucre", {2000, 2000, 2000, 285}, "Ahmet", cerceve(), 30)}, true, {}, ""},
        {"at the left margin 0", {metin("Sira", {0, 2000, 600, 285}, "S.N.")}, false, PageFaultKind::NearEdge, "Sira"},
        {"line 3 mm from the bottom", {page::Line{"Cizgi", {2000, 16700}, {5000, 16700}, 10}}, false,
         PageFaultKind::NearEdge, "Cizgi"},
        {"text wider than its box", {metin("Dar", {2000, 2000, 300, 285}, "Teslim Tarihi")}, false,
         PageFaultKind::TooWide, "Dar"},
        {"lines left out", {cut}, false, PageFaultKind::Cut, "Kesik"},
        {"word broken between letters", {split}, false, PageFaultKind::Cut, "Bolunmus"},
        {"letters stacked on purpose", {stacked}, true, {}, ""},
        {"box lower than its letters", {metin("Alcak", {2000, 2000, 2000, 120}, "Sabah")}, false,
         PageFaultKind::Cut, "Alcak"},
        {"block line through a caption",
         {metin("Baslik", {2000, 2000, 4000, 285}, "Devam Ettiği Okul/Kurum"),
          page::Line{"Cerceve", {1800, 2120}, {7000, 2120}, 10}},
         false, PageFaultKind::StrokeThrough, "Baslik"},
        {"text on a cell border drawn as a line",
         {metin("Hucre", {2000, 2000, 2000, 285}, "Ahmet"), page::Line{"Dikey", {2000, 1900}, {2000, 2400}, 10}},
         false, PageFaultKind::StrokeThrough, "Hucre"},
        {"two captions touching",
         {metin("Tarih", {2000, 2000, 1150, 285}, "Teslim Tarihi"),
          metin("Eden", {2000 + 1150, 2000, 1984, 285}, "Teslim Eden")},
         false, PageFaultKind::Touching, "Tarih"},
        // A box's title and its value one over the other: the glyph boxes
        // overlap by a third of a line, the letters' cap boxes hardly.
        {"a title over its value",
         {metin("Baslik", {2000, 2000, 3000, 230}, "1-KURUMU"), metin("Deger", {2000, 2000 + 160, 3000, 230}, "Okul")},
         false, PageFaultKind::Touching, "Baslik"},
        {"a title with its value on the line below",
         {metin("Baslik", {2000, 2000, 3000, 230}, "1-KURUMU"), metin("Deger", {2000, 2000 + 230, 3000, 230}, "Okul")},
         true, {}, ""},
        {"a value cut at a letter", {narrowed}, false, PageFaultKind::Cut, "OdaNo"},
        // A border's stroke reaches half its width past the box: a box at
        // the strip's line draws into it.
        {"a frame on the strip's line",
         {metin("Kart", {kUnprintableTw, 2000, 11906 - 2 * kUnprintableTw, 2000}, "", cerceve())}, false,
         PageFaultKind::NearEdge, "Kart"},
        {"a frame a stroke inside the strip's line",
         {metin("Kart", {kUnprintableTw + 5, 2000, 11906 - 2 * kUnprintableTw - 10, 2000}, "", cerceve())}, true, {},
         ""},
        // Moved off the edge only as far as the strip, the right side wide.
        {"a page against the left strip",
         {metin("Mektup", {kUnprintableTw + 6, 2000, 9000, 2000}, "", cerceve())}, false, PageFaultKind::NearEdge,
         "Mektup"},
        {"two borders a hair apart",
         {metin("Sol", {2000, 2000, 1000, 285}, "", cerceve()), metin("Sag", {3025, 2000, 1000, 285}, "", cerceve())},
         false, PageFaultKind::DoubleLine, "Sol"},
        {"a row a pixel below the last",
         {metin("Ust", {2000, 2000, 1000, 285}, "", cerceve()), metin("Alt", {2000, 2300, 1000, 285}, "", cerceve())},
         false, PageFaultKind::DoubleLine, "Ust"},
        {"shared border", {metin("Sol", {2000, 2000, 1000, 285}, "", cerceve()),
                           metin("Sag", {3000, 2000, 1000, 285}, "", cerceve())},
         true, {}, ""},
        {"rows a pixel apart: the column lines break between them",
         {metin("Ust", {2000, 2000, 1000, 270}, "", cerceve()), metin("Alt", {2000, 2285, 1000, 270}, "", cerceve())},
         false, PageFaultKind::Broken, "Ust"},
        {"a row's line stops short of the next cell's",
         {page::Line{"Sol", {2000, 2000}, {2980, 2000}, 10}, page::Line{"Sag", {3000, 2000}, {4000, 2000}, 10}},
         false, PageFaultKind::Broken, "Sol"},
        {"the gap runs over by a third stroke",
         {page::Line{"Sol", {2000, 2000}, {2980, 2000}, 10}, page::Line{"Sag", {3000, 2000}, {4000, 2000}, 10},
          page::Line{"Alt", {2000, 2000}, {4000, 2000}, 10}},
         true, {}, ""},
        {"a heading's column line a hair aside of the rows'",
         {metin("Baslik", {2000, 2000, 1000, 300}, "", cerceve()), metin("Satir", {2015, 2300, 1000, 300}, "", cerceve())},
         false, PageFaultKind::Broken, "Baslik"},
        {"a box below set off by a millimetre: two lines meant",
         {metin("Baslik", {2000, 2000, 1000, 300}, "", cerceve()), metin("Satir", {2060, 2300, 1000, 300}, "", cerceve())},
         true, {}, ""},
        {"a row's line short of the table's frame",
         {page::Line{"Satir", {2060, 2300}, {4940, 2300}, 10}, page::Rect{"Cerceve", {2000, 2000, 3000, 1000}, 15}},
         false, PageFaultKind::Broken, "Satir"},
        // A heading's box 210 twips wide in a column 300 wide: its right
        // border and the next heading's left stand 1.6 mm apart, empty between.
        {"a heading's box narrower than its column",
         {metin("Baslik", {2000, 2000, 210, 1500}, "", cerceve()), metin("Sonraki", {2300, 2000, 210, 1500}, "", cerceve())},
         false, PageFaultKind::Sliver, "Baslik"},
        {"a photo's frame set 2 mm inside its cell",
         {page::Rect{"Hucre", {2000, 2000, 1400, 1500}, 10}, page::Rect{"Foto", {2120, 2120, 1160, 1260}, 10}}, true,
         {}, ""},
        {"a narrow column with its letters",
         {metin("Baslik", {2000, 2000, 300, 1500}, "", cerceve()), metin("Harf", {2340, 2000, 70, 1500}, "I"),
          metin("Sonraki", {2440, 2000, 300, 1500}, "", cerceve())},
         true, {}, ""},
        // The last row ending 1.6 mm above the table's frame: its line and
        // the frame's bottom side print as a double line.
        {"the last row short of the table's frame",
         {page::Line{"Satir", {2000, 2910}, {5000, 2910}, 10}, page::Rect{"Cerceve", {2000, 2000, 3000, 1000}, 15}},
         false, PageFaultKind::DoubleLine, "Satir"},
        {"a line well inside a frame",
         {page::Line{"Satir", {2000, 2850}, {5000, 2850}, 10}, page::Rect{"Cerceve", {2000, 2000, 3000, 1000}, 15}},
         true, {}, ""},
        {"a column open at its foot",
         {metin("Sinif", {2000, 2000, 600, 285}, "", yanlar()), page::Line{"Ust", {2000, 2000}, {2600, 2000}, 10}},
         false, PageFaultKind::OpenFrame, "Sinif"},
        {"a column closed at its foot by a line across",
         {metin("Sinif", {2000, 2000, 600, 285}, "", yanlar()), page::Line{"Ust", {2000, 2000}, {2600, 2000}, 10},
          page::Line{"Alt", {2000, 2285}, {2600, 2285}, 10}},
         true, {}, ""},
        {"a column going on in the box below it",
         {metin("Ust", {2000, 2000, 600, 285}, "", ustVeYanlar()), metin("Alt", {2000, 2285, 600, 285}, "", cerceve())},
         true, {}, ""},
        {"a grid a millimetre past its frame",
         {page::Line{"Izgara", {2000, 2300}, {5057, 2300}, 10}, page::Rect{"Cerceve", {2000, 2000, 3000, 1000}, 10}},
         false, PageFaultKind::PastFrame, "Izgara"},
        {"a line run on well past the frame",
         {page::Line{"Cizgi", {2000, 2300}, {5400, 2300}, 10}, page::Rect{"Cerceve", {2000, 2000, 3000, 1000}, 10}},
         true, {}, ""},
        {"two tables apart on purpose",
         {page::Line{"Sol", {2000, 2000}, {2900, 2000}, 10}, page::Line{"Sag", {3000, 2000}, {4000, 2000}, 10}},
         true, {}, ""},
    };
    for (const Durum& d : durumlar) {
        const std::vector<PageFault> f = pageFaults(belge(d.items));
        if (d.temiz) {
            EXPECT_TRUE(f.empty()) << d.ad << ": " << qPrintable(f.front().control + ' ' + f.front().detail);
            continue;
        }
        // A page may show more than one fault (rows a pixel apart draw a
        // double line and break the column lines): the one meant is among them.
        const auto it = std::find_if(f.begin(), f.end(), [&](const PageFault& x) { return x.kind == d.tur; });
        ASSERT_NE(it, f.end()) << d.ad << ": " << (f.empty() ? "no fault" : qPrintable(f.front().detail));
        EXPECT_EQ(it->control, QString::fromUtf8(d.kontrol)) << d.ad;
        EXPECT_EQ(it->page, 1) << d.ad;
    }
}

// The ink of letters reaches past their capitals: the dots of Ö, Ü and İ
// rise above them, the cedillas of Ş and Ç and a descender fall below the
// baseline. A line there touches the letters though it keeps clear of the
// capitals' box; on a turned text (reading bottom to top) what rises above
// the line lies to its left. Positions count from the baseline, in twips
// of a 10-point font (an em of 200): capitals rise 143, the dots of Ö to
// about 176, a cedilla falls about 40 below.
TEST(PageCheck, LinesTouchingTheInkOfLetters)
{
    // Where the engine sets the first line of these boxes (each has room
    // for the marks of its capitals).
    const double base = 2000 + TextMeasurer::firstBaseline(kArial, 1, 230, 285);
    auto yatay = [](double y) { return page::Line{"Cizgi", {1800, y}, {4200, y}, 10}; };
    auto dikey = [](double x) { return page::Line{"Cizgi", {x, 1800}, {x, 4200}, 10}; };
    auto donuk = [](const char* yazi) {
        page::Text t = metin(QStringLiteral("Donuk"), {2000, 2000, 285, 2000}, QString::fromUtf8(yazi));
        t.angle = 90;
        return t;
    };
    auto dizili = [](std::initializer_list<const char*> harfler) {
        page::Text t = metin(QStringLiteral("Dizili"), {2000, 2000, 285, 2000}, QString());
        t.lines.clear();
        for (const char* h : harfler) t.lines << QString::fromUtf8(h);
        t.split = true;
        return t;
    };
    auto duz = [](const char* yazi) { return metin(QStringLiteral("Baslik"), {2000, 2000, 2000, 285}, QString::fromUtf8(yazi)); };
    struct Satir {
        const char* ad;
        page::Text text;
        page::Line line;
        bool touches;
    };
    const std::vector<Satir> satirlar = {
        {"a line over the dots of Ö and Ü", duz("ÖZÜRSÜZ"), yatay(base - 160), true},
        {"the same line over capitals without dots", duz("OZURSUZ"), yatay(base - 160), false},
        {"a line clear above the dots", duz("ÖZÜRSÜZ"), yatay(base - 215), false},
        {"a line over the dot of İ", duz("İZİNLİ"), yatay(base - 160), true},
        {"a line over the breve of Ğ", duz("ĞÖ"), yatay(base - 165), true},
        {"a line under the cedilla of Ş", duz("ŞAHİN"), yatay(base + 25), true},
        {"a line under the cedilla of Ç", duz("ÇAM"), yatay(base + 25), true},
        {"the same line under capitals without cedillas", duz("SAHIN"), yatay(base + 25), false},
        {"a line clear below the cedilla", duz("ŞAHİN"), yatay(base + 70), false},
        {"a turned text's dots against a column line", donuk("ÖZÜRSÜZ"), dikey(base - 160), true},
        {"a turned text without dots beside the same line", donuk("OZURSUZ"), dikey(base - 160), false},
        {"a turned text clear of the column line", donuk("ÖZÜRSÜZ"), dikey(base - 215), false},
        {"a turned text's cedilla against the line on its right", donuk("ŞAHİN"), dikey(base + 25), true},
        {"stacked letters under a frame, a dotted capital on top", dizili({"İ", "Z", "İ", "N"}), yatay(base - 160), true},
        {"stacked letters under a frame clear of the dot", dizili({"İ", "Z", "İ", "N"}), yatay(base - 215), false},
        {"stacked plain capitals under the same frame", dizili({"F", "A", "A", "L"}), yatay(base - 160), false},
    };
    for (const Satir& s : satirlar) {
        // Lines nearer the letters than the clear room are a fault of their
        // own (LettersKeepClearOfTheirLines); here only touching counts.
        std::vector<PageFault> f = pageFaults(belge({s.text, s.line}));
        std::erase_if(f, [](const PageFault& x) { return x.kind == PageFaultKind::NearLine; });
        // Only the ink beyond the capitals meets the line: said as such.
        EXPECT_EQ(f.size(), s.touches ? 1u : 0u) << s.ad << (f.empty() ? "" : qPrintable(": " + f.front().detail));
        if (s.touches && !f.empty()) {
            EXPECT_EQ(f.front().kind, PageFaultKind::InkOnLine) << s.ad;
            EXPECT_EQ(f.front().control, s.text.name) << s.ad;
        }
    }
}

// The letters of a text keep 0.4 mm from every line beside them: across
// the line of text measured to the ink of its letters (the dots of Ö, the
// cedilla of Ş), along it to its first and last letter; turned texts too.
// A line touching the ink is said as touching, once.
TEST(PageCheck, LettersKeepClearOfTheirLines)
{
    const QFontMetricsF fm(qfontFor(kArial));
    // How far the ink of a line's letters rises above (negative) and falls
    // below its baseline.
    auto ink = [&](const char* yazi) {
        double top = 0, bottom = 0;
        for (const QChar c : QString::fromUtf8(yazi)) {
            const QRectF b = fm.boundingRect(c);
            top = std::min(top, b.top());
            bottom = std::max(bottom, b.bottom());
        }
        return std::make_pair(top, bottom);
    };
    const double base = TextMeasurer::firstBaseline(kArial, 1, 230, 285);
    const double h = 5;  // half a rule
    const double yakin = kTextClearTw - 4, uzak = kTextClearTw + 4;
    auto duz = [](const char* yazi, HAlign a = HAlign::Left) {
        page::Text t = metin(QStringLiteral("Yazi"), {2000, 2000, 2000, 285}, QString::fromUtf8(yazi));
        t.align = a;
        return t;
    };
    auto donuk = [](const char* yazi) {
        page::Text t = metin(QStringLiteral("Yazi"), {2000, 2000, 285, 2000}, QString::fromUtf8(yazi));
        t.angle = 90;
        return t;
    };
    // A level line `gap` over the ink of `olcu`'s letters, or under it.
    auto ustte = [&](const char* olcu, double gap) {
        const double y = 2000 + base + ink(olcu).first - gap - h;
        return page::Line{QStringLiteral("Cizgi"), {1800, y}, {4200, y}, 10};
    };
    auto altta = [&](const char* olcu, double gap) {
        const double y = 2000 + base + ink(olcu).second + gap + h;
        return page::Line{QStringLiteral("Cizgi"), {1800, y}, {4200, y}, 10};
    };
    auto dikey = [](double x) { return page::Line{QStringLiteral("Cizgi"), {x, 1800}, {x, 4200}, 10}; };
    const double sonu = 2000 + TextMeasurer::width(kArial, QStringLiteral("Oda"));
    const std::optional<PageFaultKind> temiz;
    const struct {
        const char* ad;
        page::Text text;
        page::Line line;
        std::optional<PageFaultKind> tur;
    } satirlar[] = {
        {"a rule 0.33 mm over the dots of Ö", duz("ÖZÜRSÜZ"), ustte("ÖZÜRSÜZ", yakin), PageFaultKind::NearLine},
        {"a rule 0.47 mm over the dots of Ö", duz("ÖZÜRSÜZ"), ustte("ÖZÜRSÜZ", uzak), temiz},
        {"the near rule over capitals without dots", duz("OZURSUZ"), ustte("ÖZÜRSÜZ", yakin), temiz},
        {"a rule 0.33 mm under the cedilla of Ş", duz("ŞAHİN"), altta("ŞAHİN", yakin), PageFaultKind::NearLine},
        {"a rule 0.47 mm under the cedilla of Ş", duz("ŞAHİN"), altta("ŞAHİN", uzak), temiz},
        {"the near rule under letters without a tail", duz("SAHIN"), altta("ŞAHİN", yakin), temiz},
        {"a rule touching the dots", duz("ÖZÜRSÜZ"), ustte("ÖZÜRSÜZ", 1), PageFaultKind::InkOnLine},
        {"a column line 0.33 mm before the first letter", duz("Oda"), dikey(2000 - yakin - h), PageFaultKind::NearLine},
        {"a column line 0.47 mm before the first letter", duz("Oda"), dikey(2000 - uzak - h), temiz},
        {"a column line 0.33 mm after the last letter", duz("Oda"), dikey(sonu + yakin + h), PageFaultKind::NearLine},
        {"a turned text's dots 0.33 mm from a column line", donuk("ÖZÜRSÜZ"),
         dikey(2000 + base + ink("ÖZÜRSÜZ").first - yakin - h), PageFaultKind::NearLine},
        {"a turned text's dots 0.47 mm from a column line", donuk("ÖZÜRSÜZ"),
         dikey(2000 + base + ink("ÖZÜRSÜZ").first - uzak - h), temiz},
    };
    for (const auto& s : satirlar) {
        const std::vector<PageFault> f = pageFaults(belge({s.text, s.line}));
        EXPECT_EQ(f.size(), s.tur ? 1u : 0u) << s.ad;
        for (const PageFault& x : f)
            if (!s.tur || x.kind != *s.tur || x.control != s.text.name)
                ADD_FAILURE() << s.ad << ": " << qPrintable(x.control + " " + pageFaultKindName(x.kind) + ": " + x.detail);
    }
    // textClearances() measures the same gaps for a layout's tests.
    const std::vector<TextClearance> c = textClearances(belge({duz("ŞAHİN"), altta("ŞAHİN", yakin)}));
    ASSERT_EQ(c.size(), 1u);
    ASSERT_TRUE(c.front().across.has_value());
    EXPECT_NEAR(*c.front().across, yakin, 0.5);
}

namespace {

// A table at the paper's edge: margins 0, a bordered cell row whose boxes lie
// one old-screen pixel (15 twips) apart, a word too long for its cell.
class KenarRaporu : public Report {
public:
    KenarRaporu() : Report(QStringLiteral("KenarRaporu"))
    {
        pageSettings().paperSize = PaperA4;
        pageSettings().leftMargin = pageSettings().topMargin = 0;
        pageSettings().rightMargin = pageSettings().bottomMargin = 0;
        printWidth = 11000;
        detail().height = 300;
        auto& a = detail().field(QStringLiteral("A"), {0, 0, 1000, 285});
        a.borders.setAll(true);
        auto& b = detail().field(QStringLiteral("B"), {985, 0, 1000, 285});
        b.borders.setAll(true);
        detail().field(QStringLiteral("C"), {2200, 0, 500, 285}).borders.setAll(true);
        // A heading a little wider than its cell in our fonts.
        auto& d = detail().label(QStringLiteral("D"), {2700, 0, 480, 285});
        d.borders.setAll(true);
        d.font = FontSpec{QStringLiteral("Arial"), 8.5, true};
        d.text = QStringLiteral("CEZA");
        text(u"A")->text = QStringLiteral("S.N.");
        text(u"B")->text = QStringLiteral("Ad");
    }
    QString uzun;

protected:
    void fetchData(bool& eof) override
    {
        if (done_) return;
        done_ = true;
        text(u"C")->text = uzun;
        eof = false;
    }
    void dataInitialize() override { done_ = false; }

private:
    bool done_ = false;
};

}  // namespace

TEST(PageCheck, EngineKeepsOffTheEdgeAndDrawsOneBorderBetweenNeighbours)
{
    auto r = make<KenarRaporu>();
    r->uzun = QStringLiteral("x");
    r->run();
    ASSERT_EQ(r->pages().count(), 1);
    for (const PageFault& f : pageFaults(r->pages()))
        ADD_FAILURE() << qPrintable(f.control + ": " + pageFaultKindName(f.kind) + ": " + f.detail);
    // Of the two sides a pixel apart one is drawn: the first box leaves its
    // right side to the second box's left side.
    for (const page::Item& i : r->pages().page(0).items)
        if (auto t = std::get_if<page::Text>(&i); t && t->name == u"A") {
            EXPECT_FALSE(t->borders.right);
            EXPECT_TRUE(t->borders.left && t->borders.top && t->borders.bottom);
            EXPECT_GE(t->box.left(), kUnprintableTw);
        } else if (t && t->name == u"B") {
            EXPECT_TRUE(t->borders.left && t->borders.right && t->borders.top && t->borders.bottom);
        }

    // The heading is set a little smaller, so that it shows whole, and the
    // page says so, against that heading alone.
    for (const page::Item& i : r->pages().page(0).items)
        if (auto t = std::get_if<page::Text>(&i); t && t->name == u"D") {
            EXPECT_LT(t->font.pt, 8.5);
            EXPECT_GE(t->font.pt, 8.5 * 0.85);
            EXPECT_EQ(t->lines, QStringList{QStringLiteral("CEZA")});
            EXPECT_EQ(t->smallerThan, 8.5);
        } else if (t) {
            EXPECT_EQ(t->smallerThan, 0) << qPrintable(t->name);
        }
    const std::vector<PageFault> kucuk = smallerTexts(r->pages());
    ASSERT_EQ(kucuk.size(), 1u);
    EXPECT_EQ(kucuk.front().control, QStringLiteral("D"));
    EXPECT_EQ(kucuk.front().kind, PageFaultKind::SetSmaller);

    // A word wider than its cell is reported against the cell.
    r->uzun = QStringLiteral("ÖZÜRSÜZDEVAMSIZLIK");
    r->run();
    const std::vector<PageFault> f = pageFaults(r->pages());
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f.front().control, QStringLiteral("C"));
    EXPECT_EQ(f.front().kind, PageFaultKind::Cut);
}

TEST(PageCheck, LetterPagesKeepToWhatA4PaperHolds)
{
    struct Durum {
        const char* ad;
        bool yatay;      // landscape
        QRectF kutu;     // a bordered box
        bool letterTemiz, a4Temiz;
    };
    const double mm = 1440 / 25.4;
    const Durum durumlar[] = {
        {"portrait, inside 205 mm", false, {10 * mm, 10 * mm, 190 * mm, 20 * mm}, true, true},
        {"portrait, to 207 mm", false, {10 * mm, 10 * mm, 197 * mm, 20 * mm}, false, false},
        {"portrait, down to 272 mm", false, {10 * mm, 250 * mm, 100 * mm, 22 * mm}, false, true},
        {"portrait, down to 268 mm", false, {10 * mm, 250 * mm, 100 * mm, 18 * mm}, true, true},
        {"landscape, down to 203 mm", true, {10 * mm, 10 * mm, 100 * mm, 193 * mm}, false, true},
        {"landscape, across to 280 mm", true, {10 * mm, 10 * mm, 270 * mm, 100 * mm}, false, true},
        {"landscape, across to 268 mm", true, {10 * mm, 10 * mm, 258 * mm, 100 * mm}, true, true},
    };
    for (const Durum& d : durumlar)
        for (const int kagit : {int(PaperLetter), int(PaperA4)}) {
            auto p = std::make_shared<page::Page>();
            p->paperSize = kagit;
            p->orientation = d.yatay ? 2 : 1;
            const QSizeF boy = PageSettings::codeSizeTw(kagit);
            p->sizeTw = d.yatay ? boy.transposed() : boy;
            // Set where the user's margins put it: only the paper's bounds are judged.
            p->userMargins = true;
            p->items.emplace_back(metin(QStringLiteral("Cerceve"), d.kutu, QString(), cerceve()));
            Document doc;
            doc.append(p);
            const std::vector<PageFault> f = pageFaults(doc);
            const bool temiz = kagit == PaperA4 ? d.a4Temiz : d.letterTemiz;
            EXPECT_EQ(f.empty(), temiz) << d.ad << (kagit == PaperA4 ? " (A4)" : " (Letter)")
                                        << (f.empty() ? "" : qPrintable(" " + f.front().detail));
            // The engine moves a page into that area where it has room.
            page::Page tasinan = *p;
            keepOffEdges(tasinan);
            const QRectF b = std::get<page::Text>(tasinan.items.front()).box.adjusted(-5, -5, 5, 5);
            if (b.width() <= printableArea(*p).width() && b.height() <= printableArea(*p).height()) {
                EXPECT_TRUE(printableArea(*p).contains(b)) << d.ad;
            }
        }
}

TEST(PageCheck, APageNamesTheGroupItsFirstLinesBelongTo)
{
    struct Durum {
        const char* ad;
        int ilkSatirGrubu;
        std::vector<int> gosterilen;
        bool temiz;
    };
    const Durum durumlar[] = {
        {"no grouped lines", 0, {}, true},
        {"the group starts on the page", 3, {3, 4}, true},
        {"its header repeated on the page", 3, {3}, true},
        {"the lines of a group named on an earlier page", 3, {4}, false},
    };
    for (const Durum& d : durumlar) {
        auto p = std::make_shared<page::Page>();
        p->sizeTw = QSizeF(11906, 16838);
        p->firstRowGroup = d.ilkSatirGrubu;
        p->firstRowHeader = QStringLiteral("OgrenciBandi");
        p->groupsShown = d.gosterilen;
        Document doc;
        doc.append(p);
        const std::vector<PageFault> f = pageFaults(doc);
        ASSERT_EQ(f.empty(), d.temiz) << d.ad;
        if (!d.temiz) {
            EXPECT_EQ(f.front().kind, PageFaultKind::Ungrouped) << d.ad;
            EXPECT_EQ(f.front().control, QStringLiteral("OgrenciBandi")) << d.ad;
        }
    }
}

TEST(PageCheck, ADateWithoutItsNumbersIsFoundAndALineToWriteOnPasses)
{
    const struct {
        const char* yazi;
        bool hata;
    } durumlar[] = {
        {"..", true},                     // a blank stored date cut by position
        {" ..", true},                    // a place, a blank, that date
        {"  .  .    ", true},             // a date of blanks cut so
        {"__.__.____", true},             // an empty mask
        {"15.03.2010", false},
        {"..../..../........", false},    // a date to write by hand
        {"___ / ___ / ________", false},
        {"..........................", false},
        {":", false},
        {"//", false},
        {" - ", false},
        {"S.N.", false},
    };
    for (const auto& d : durumlar) {
        const std::vector<PageFault> f = pageFaults(belge({metin("Tarih", {2000, 2000, 3000, 285}, d.yazi)}));
        const bool bulundu = std::any_of(f.begin(), f.end(), [](const PageFault& x) {
            return x.kind == PageFaultKind::Unfilled && x.control == QStringLiteral("Tarih") && x.page == 1;
        });
        EXPECT_EQ(bulundu, d.hata) << d.yazi;
    }
}

namespace {

// One row: a value in a fixed box of the given width, on paper of the given
// code with no bottom margin and rows to fill more than a page.
class DarKutuRaporu : public Report {
public:
    DarKutuRaporu(double genislik, bool sarar, int kagit, int satir)
        : Report(QStringLiteral("DarKutuRaporu")), satir_(satir)
    {
        pageSettings().paperSize = kagit;
        pageSettings().leftMargin = pageSettings().topMargin = 600;
        pageSettings().rightMargin = pageSettings().bottomMargin = 0;
        detail().height = 300;
        auto& f = detail().field(QStringLiteral("Oda"), {0, 0, genislik, 285});
        f.borders.setAll(true);
        f.wordWrap = sarar;
        f.font = FontSpec{QStringLiteral("Arial"), 8};
    }
    QString deger;

protected:
    void dataInitialize() override { i_ = 0; }
    void fetchData(bool& eof) override
    {
        if (i_++ >= satir_) return;
        text(u"Oda")->text = deger;
        eof = false;
    }

private:
    int satir_, i_ = 0;
};

}  // namespace

TEST(PageCheck, AValueLongerThanAFixedBoxIsCutAtALetterWithNothingOutside)
{
    struct Durum {
        const char* ad;
        double genislik;
        bool sarar;
        QString deger;
        bool kesik;  // cut at a letter
    };
    const Durum durumlar[] = {
        {"fits", 2500, false, QStringLiteral("Çatı Katı"), false},
        {"a little too wide: set smaller", 1000, false, QStringLiteral("Çatı Katı"), false},
        {"far too wide: cut", 700, false, QStringLiteral("Çatı Katı Büyük Yatak"), true},
        {"wrapping, a word too long: broken between letters", 500, true, QStringLiteral("ÇatıKatıBüyükYatak"), false},
    };
    for (const Durum& d : durumlar) {
        auto r = make<DarKutuRaporu>(d.genislik, d.sarar, int(PaperA4), 1);
        r->deger = d.deger;
        r->run();
        ASSERT_EQ(r->pages().count(), 1) << d.ad;
        const page::Text* t = nullptr;
        for (const page::Item& i : r->pages().page(0).items)
            if (auto x = std::get_if<page::Text>(&i); x && x->name == u"Oda") t = x;
        ASSERT_NE(t, nullptr) << d.ad;
        EXPECT_EQ(t->narrowed, d.kesik) << d.ad;
        // No line of it runs past the room inside its box.
        for (const QString& l : t->lines)
            EXPECT_LE(TextMeasurer::width(t->font, l), t->box.width() - t->padLeft - t->padRight + 0.5) << d.ad;
        if (d.kesik) {
            EXPECT_TRUE(d.deger.startsWith(t->lines.value(0))) << d.ad;
            EXPECT_LT(t->lines.value(0).size(), d.deger.size()) << d.ad;
        }
    }
}

TEST(PageCheck, ALetterPageRunToItsFootIsCaughtAndEndsWhereA4PaperEndsWhenAsked)
{
    // No bottom margin: on A4 the rows run to the strip and the page moves
    // off it; on Letter they run past what A4 paper holds, which the check
    // says, until the layout ends its body where pageBodyBottom() says.
    struct Durum {
        int kagit;
        bool sigdir;  // bottom margin from pageBodyBottom()
        bool temiz;
    };
    const Durum durumlar[] = {
        {PaperA4, false, true}, {PaperA4, true, true}, {PaperLetter, false, false}, {PaperLetter, true, true}};
    for (const Durum& d : durumlar) {
        auto r = make<DarKutuRaporu>(2000, false, d.kagit, 80);
        r->deger = QStringLiteral("Oda");
        if (d.sigdir)
            r->pageSettings().bottomMargin = r->pageSettings().paperHeight() - pageBodyBottom(r->pageSettings());
        r->run();
        ASSERT_GE(r->pages().count(), 2);
        const std::vector<PageFault> f = pageFaults(r->pages());
        EXPECT_EQ(f.empty(), d.temiz) << d.kagit << " " << d.sigdir;
        const page::Page& p = r->pages().page(0);
        if (d.temiz) {
            EXPECT_TRUE(printableArea(p).contains(drawnExtent(p))) << d.kagit;
        }
    }
}

// What a reader sees out of line on a form, each on a page built by hand
// beside the same page set right: a value standing above its caption's
// line, a heading's rule ending short of the column's line, a text hanging
// from a line over its box with room to spare below.
TEST(PageCheck, TextsAndLinesOutOfLine)
{
    auto deger = [](double ust) { return metin(QStringLiteral("Deger"), {3100, ust, 1500, 285}, QStringLiteral("101")); };
    const page::Text baslik = metin(QStringLiteral("Baslik"), {2000, 2000, 1100, 285}, QStringLiteral("Oda No :"));
    auto kural = [](double sag) { return page::Line{QStringLiteral("Kural"), {2000, 4000}, {sag, 4000}, 10}; };
    const page::Line kolon{QStringLiteral("Kolon"), {4000, 3800}, {4000, 4600}, 10};
    auto asili = [](bool kendiCizgisi) {
        Borders b;
        b.setAll(kendiCizgisi);
        return metin(QStringLiteral("Asili"), {6000, 2000, 1500, 1000}, QStringLiteral("İZİNLİ"), b, 30);
    };
    // A rule drawn a hair inside the box's top, over its letters.
    const page::Line ust{QStringLiteral("Ust"), {6000, 2010}, {7500, 2010}, 10};
    denetle({
        {"a value 0.5 mm above its caption's line", {baslik, deger(2000 - 28)}, "Baslik", PageFaultKind::OffBaseline},
        {"a value on its caption's line", {baslik, deger(2000)}, nullptr, PageFaultKind::OffBaseline},
        {"a rule 1.6 mm short of the column's line", {kural(4000 - 90), kolon}, "Kural", PageFaultKind::Broken},
        {"a rule meeting the column's line", {kural(4000), kolon}, nullptr, PageFaultKind::Broken},
        {"a text hanging from a rule along its box's top", {asili(false), ust}, "Asili", PageFaultKind::NearLine},
        {"a text under its box's own top border", {asili(true)}, nullptr, PageFaultKind::NearLine},
    }, true);
}

// Tick boxes, 195 twips (3.4 mm) square, on a form's frame: a column of
// boxes each on the one above, hanging 45 twips (0.8 mm) under the frame's
// top line that a cell above shares, and two more boxes side by side
// beside the column, 105 twips (1.85 mm) apart. Printed, these are boxes
// of their own: neither a line stopped short of the next box nor a line
// drawn twice. Brought nearer the line than letters keep, or set side by
// side as a row of cells, they are.
TEST(PageCheck, TickBoxesAreBoxesOfTheirOwn)
{
    auto kutu = [](int n, double x, double y, double w = 195) {
        return page::Rect{QStringLiteral("Kutu%1").arg(n), {x, y, w, 195}, 10};
    };
    // The frame and the cell over it, sharing the line at 4000.
    auto form = [](std::vector<page::Item> kutular) {
        std::vector<page::Item> items{metin(QStringLiteral("Hucre"), {4000, 3685, 2700, 315}, QString(), cerceve()),
                                      page::Rect{QStringLiteral("Cerceve"), {4000, 4000, 2700, 1440}, 10}};
        items.insert(items.end(), kutular.begin(), kutular.end());
        return items;
    };
    const double x = 6300, y = 4045;  // the column: 400 inside the frame's right side, 45 under its top
    denetle({
        {"the card's boxes",
         form({kutu(1, x, y), kutu(2, x - 600, y + 195), kutu(3, x - 300, y + 195), kutu(4, x, y + 195),
               kutu(5, x, y + 390), kutu(6, x, y + 585)}),
         nullptr, {}},
        {"boxes meeting edge to edge", form({kutu(1, x - 195, y + 400), kutu(2, x, y + 400)}), nullptr, {}},
        {"a box 0.2 mm under the line", form({kutu(1, x, 4000 + 20)}), "Hucre", PageFaultKind::DoubleLine},
        {"a row of small cells 0.8 mm under the line",
         form({kutu(1, x - 390, y), kutu(2, x - 195, y), kutu(3, x, y)}), "Hucre", PageFaultKind::DoubleLine},
        {"a wide box 0.8 mm under the line", form({kutu(1, x - 1000, y, 1195)}), "Hucre", PageFaultKind::DoubleLine},
        {"a cell in the frame 1.6 mm short of its side",
         form({metin(QStringLiteral("Satir"), {4000, 4400, 2610, 285}, QString(), cerceve())}), "Satir",
         PageFaultKind::Broken},
    }, false);
}
