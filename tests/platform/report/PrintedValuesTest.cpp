// Values and captions as they reach the page: a long value takes a second
// line in a row that grows with it, and a caption's access-key marker is
// not printed.

#include "platform/report/GrowingRow.h"
#include "platform/report/PageCheck.h"
#include "platform/report/Report.h"
#include "platform/report/TextMeasurer.h"

#include <gtest/gtest.h>

using namespace rpt;

namespace {

// A framed table: number, department and class cells closed by a rule on
// the right; the rows' departments come from the list.
class Table : public Report {
public:
    explicit Table(QStringList departments) : Report(QStringLiteral("Table")), rows_(std::move(departments))
    {
        caption = QStringLiteral("Bölüm Listesi");
        pageSettings().paperSize = PaperA4;
        pageHeader().height = 400;
        pageHeader().label(QStringLiteral("Baslik"), {0, 0, 4000, 300}).text = QStringLiteral("&Belirlenen Hatalar");
        pageHeader().label(QStringLiteral("Ve"), {4000, 0, 3000, 300}).text = QStringLiteral("Ali & Veli && Oğulları");
        pageHeader().field(QStringLiteral("Alan"), {7000, 0, 3000, 300}).text = QStringLiteral("A&B");
        Section& d = detail();
        d.height = 285;
        const struct {
            const char* name;
            double left, width;
        } cells[] = {{"NO", 0, 600}, {"BOLUMU", 600, 2100}, {"SINIFI", 2700, 800}};
        for (const auto& c : cells) {
            TextControl& t = d.field(QString::fromLatin1(c.name), {c.left, 0, c.width, 285});
            t.font = FontSpec{QStringLiteral("Arial"), 9};
            t.wordWrap = false;
            t.borders.setAll(true);
        }
        // The table's right side is a rule, not the last cell's border.
        d.text(u"SINIFI")->borders.right = false;
        d.line(QStringLiteral("Sag"), {3500, 0}, {3500, 285});
        letRowGrow(d, {QStringLiteral("BOLUMU")});
    }

protected:
    void dataInitialize() override { i_ = 0; }
    void fetchData(bool& eof) override
    {
        if (i_ >= rows_.size()) return;
        text(u"NO")->text = QString::number(i_ + 1);
        text(u"BOLUMU")->text = rows_[i_];
        text(u"SINIFI")->text = QStringLiteral("10-A");
        ++i_;
        eof = false;
    }

private:
    QStringList rows_;
    qsizetype i_ = 0;
};

std::vector<const page::Text*> texts(const page::Page& p, const QString& name)
{
    std::vector<const page::Text*> out;
    for (const auto& item : p.items)
        if (auto t = std::get_if<page::Text>(&item); t && t->name == name) out.push_back(t);
    return out;
}

}  // namespace

TEST(PrintedValues, ALongValueTakesASecondLineAndItsRowGrows)
{
    const QString kisa = QStringLiteral("Bilişim");
    const QString uzun = QStringLiteral("Elektrik-Elektronik Teknolojisi");
    const QString cokUzun = QStringLiteral("Elektrik-Elektronik Teknolojisi Alanı Endüstriyel Otomasyon Teknolojileri "
                                           "Dalı Yüksek Gerilim Tesisleri");
    auto r = make<Table>(QStringList{kisa, uzun, kisa, cokUzun, kisa});
    r->run();
    ASSERT_EQ(r->pages().count(), 1);
    const page::Page& p = r->pages().page(0);
    const auto bolum = texts(p, QStringLiteral("BOLUMU")), no = texts(p, QStringLiteral("NO")),
               sinif = texts(p, QStringLiteral("SINIFI"));
    ASSERT_EQ(bolum.size(), 5u);
    const double lh = TextMeasurer::lineHeight(bolum[0]->font);
    // A value that fits prints whole on one line in the designed row.
    EXPECT_EQ(bolum[0]->lines, QStringList{kisa});
    EXPECT_EQ(bolum[0]->box.height(), 285);
    // A longer one prints whole on two lines; its row grows by a line and
    // every cell of the row reaches the grown foot.
    EXPECT_EQ(bolum[1]->lines.join(u' '), uzun);
    EXPECT_EQ(bolum[1]->lines.size(), 2);
    EXPECT_EQ(bolum[1]->font.pt, 9) << "whole at its own size";
    EXPECT_NEAR(bolum[1]->box.height(), 285 + lh, 0.01);
    EXPECT_EQ(no[1]->box.height(), bolum[1]->box.height());
    EXPECT_EQ(sinif[1]->box.height(), bolum[1]->box.height());
    // The next row starts below the grown one and has the designed height.
    EXPECT_NEAR(bolum[2]->box.top(), bolum[1]->box.bottom(), 0.01);
    EXPECT_EQ(bolum[2]->box.height(), 285);
    // The rule at the row's end follows it.
    std::vector<const page::Line*> rules;
    for (const auto& item : p.items)
        if (auto l = std::get_if<page::Line>(&item); l && l->name == u"Sag") rules.push_back(l);
    ASSERT_EQ(rules.size(), 5u);
    EXPECT_NEAR(std::max(rules[1]->a.y(), rules[1]->b.y()), bolum[1]->box.bottom(), 0.01);
    // What two lines cannot hold stays inside its box, its first words whole.
    EXPECT_LE(bolum[3]->lines.size(), 2);
    EXPECT_TRUE(cokUzun.startsWith(bolum[3]->lines.first())) << bolum[3]->lines.join(u'|').toStdString();
    for (const QString& l : bolum[3]->lines)
        EXPECT_LE(TextMeasurer::width(bolum[3]->font, l), bolum[3]->box.width() - bolum[3]->padLeft - bolum[3]->padRight + 0.5);
    // Nothing of the grown rows is reported by the page check but the value
    // two lines cannot hold.
    for (const PageFault& f : pageFaults(r->pages()))
        EXPECT_EQ(f.control, QStringLiteral("BOLUMU")) << f.detail.toStdString();
}

namespace {

// A row whose growing cell has no right border of its own: its neighbour's
// left border lies a little inside it (old layouts' columns overlap by a
// few twips), and the engine keeps the text off that stroke as well. Or a
// cell with no border at all inside a framed shape, which the engine keeps
// its text off too.
class Overlapping : public Report {
public:
    Overlapping(QString value, double width, double overlap, bool ownRight, bool framed = false)
        : Report(QStringLiteral("Overlapping")), value_(std::move(value))
    {
        caption = QStringLiteral("Liste");
        pageSettings().paperSize = PaperA4;
        Section& d = detail();
        d.height = 285;
        TextControl& v = d.field(QStringLiteral("DEGER"), {600, 0, width, 285});
        TextControl& n = d.field(QStringLiteral("SONRAKI"), {600 + width - overlap, 0, 800, 285});
        for (TextControl* t : {&v, &n}) {
            t->font = FontSpec{QStringLiteral("Arial"), 9};
            t->wordWrap = false;
            t->borders.setAll(true);
        }
        v.borders.right = ownRight;
        if (framed) {
            v.borders = {};
            n.rect.moveLeft(600 + width + 2000);
            d.shape(QStringLiteral("Cerceve"), v.rect).lineWidth = 10;
        }
        letRowGrow(d, {QStringLiteral("DEGER")});
    }

protected:
    void fetchData(bool& eof) override
    {
        eof = done_;
        text(u"DEGER")->text = value_;
        text(u"SONRAKI")->text = QStringLiteral("10-A");
        done_ = true;
    }

private:
    QString value_;
    bool done_ = false;
};

}  // namespace

// A value a hair too wide for the room the engine leaves between the strokes
// along its cell takes a second line at its size: the room is judged as the
// engine judges it, from a neighbour's border too.
TEST(PrintedValues, TheRowGrowsForTheRoomLeftBesideANeighboursBorder)
{
    const QString value = QStringLiteral("Yılmaz Karamanoğulları");
    const double need = TextMeasurer::width(FontSpec{QStringLiteral("Arial"), 9}, value);
    const struct {
        double overlap;
        bool ownRight, framed;
    } cases[] = {{0, false, false}, {18, false, false}, {40, false, false}, {18, true, false}, {0, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "overlap " << c.overlap << (c.ownRight ? " with its own border" : "")
                                        << (c.framed ? " in a framed shape" : ""));
        // Room for the value if the cell kept only its own left inset.
        const double width = need + 30 + 2 + 10;
        auto r = make<Overlapping>(value, width, c.overlap, c.ownRight, c.framed);
        r->run();
        ASSERT_EQ(r->pages().count(), 1);
        const auto v = texts(r->pages().page(0), QStringLiteral("DEGER"));
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(v[0]->font.pt, 9) << "whole at its own size";
        EXPECT_EQ(v[0]->lines.join(u' '), value);
        EXPECT_EQ(v[0]->lines.size(), 2);
        EXPECT_FALSE(v[0]->cut);
    }
}

TEST(PrintedValues, ACaptionPrintsWithoutItsAccessKeyMarker)
{
    auto r = make<Table>(QStringList{QStringLiteral("Bilişim")});
    r->run();
    const page::Page& p = r->pages().page(0);
    const struct {
        const char* name;
        const char16_t* printed;
    } rows[] = {
        {"Baslik", u"Belirlenen Hatalar"},     // the marker of a caption shared with a screen
        {"Ve", u"Ali & Veli & Oğulları"},      // an "&" before a blank is text; "&&" is one "&"
        {"Alan", u"A&B"},                      // a field's value prints as it is
    };
    for (const auto& row : rows) {
        const auto t = texts(p, QString::fromLatin1(row.name));
        ASSERT_EQ(t.size(), 1u) << row.name;
        EXPECT_EQ(t[0]->lines.join(u' '), QString::fromUtf16(row.printed)) << row.name;
    }
    // The document carries its Turkish name for the preview's title.
    EXPECT_EQ(r->pages().title, QStringLiteral("Bölüm Listesi"));
    EXPECT_EQ(r->windowTitle(), QStringLiteral("Bölüm Listesi"));
    r->caption.clear();
    EXPECT_EQ(r->windowTitle(), QStringLiteral("Rapor")) << "never the layout's internal name";
}
