#include "platform/grid/Grid.h"
#include "platform/grid/GridFile.h"
#include "platform/grid/GridPrint.h"
#include "platform/grid/GridReader.h"
#include "platform/grid/VbColor.h"
#include "platform/grid/VirtualKeys.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <functional>
#include <QStringList>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace grid;

// Readable failures for Qt strings.
inline void PrintTo(const QString& q, std::ostream* os) { *os << '"' << q.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join(QStringLiteral(" | ")).toStdString() << ']'; }

namespace {

std::string s(const QString& q) { return q.toStdString(); }

// A grid of rows × cols filled with texts "r,c".
std::unique_ptr<Grid> makeGrid(int rows, int cols)
{
    auto g = std::make_unique<Grid>();
    g->setMaxCols(cols);
    g->setMaxRows(rows);
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c) g->setText(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
    return g;
}

// Column c of g a fixed list of these items.
void listColumn(Grid& g, int c, const QStringList& items)
{
    g.setKind(-1, c, CellKind::Combo);
    g.setItems(-1, c, items);
}

QStringList column(const Grid& g, int c)
{
    QStringList out;
    for (int r = 1; r <= g.maxRows(); ++r) out << g.text(r, c);
    return out;
}

// Records the events of a grid as short texts, in order.
struct EventLog {
    QStringList lines;
    explicit EventLog(Grid& g)
    {
        QObject::connect(&g, &Grid::changed, [this](int c, int r) { lines << QStringLiteral("Change %1,%2").arg(c).arg(r); });
        QObject::connect(&g, &Grid::leaveCell, [this](LeaveCellEvent* e) {
            lines << QStringLiteral("LeaveCell %1,%2>%3,%4").arg(e->oldCol).arg(e->oldRow).arg(e->newCol).arg(e->newRow);
        });
        QObject::connect(&g, &Grid::leaveRow, [this](int o, int n) { lines << QStringLiteral("LeaveRow %1>%2").arg(o).arg(n); });
        QObject::connect(&g, &Grid::editModeChanged, [this](int c, int r, int mode, bool ch) {
            lines << QStringLiteral("EditMode %1,%2 %3 %4").arg(c).arg(r).arg(mode).arg(ch ? "changed" : "same");
        });
        QObject::connect(&g, &Grid::buttonClicked, [this](int c, int r, int st) {
            lines << QStringLiteral("ButtonClicked %1,%2 %3").arg(c).arg(r).arg(st);
        });
        QObject::connect(&g, &Grid::clicked, [this](ClickEvent* e) {
            lines << QStringLiteral("Click %1,%2%3").arg(e->col).arg(e->row).arg(e->toggledCheck ? " toggled" : "");
        });
    }
    QStringList take()
    {
        QStringList l = lines;
        lines.clear();
        return l;
    }
};

}  // namespace

// ---------------------------------------------------------------------------
// addressing and structure

TEST(GridAddressing, OutsideReadsAreEmptyAndWritesIgnored)
{
    auto g = makeGrid(3, 2);
    const std::pair<int, int> outside[] = {{4, 1}, {1, 3}, {-1, 1}, {1, -5}, {100, 100}};
    for (auto [r, c] : outside) {
        EXPECT_EQ(g->text(r, c), QString()) << r << "," << c;
        EXPECT_EQ(g->value(r, c), QString()) << r << "," << c;
        g->setText(r, c, "x");
        g->setDouble(r, c, 1.5);
        g->setBackColor(r, c, 255);
    }
    EXPECT_EQ(g->maxRows(), 3);
    EXPECT_EQ(g->maxCols(), 2);
    EXPECT_EQ(g->text(3, 2), "3,2");
}

TEST(GridAddressing, HeadersDefaultsAndPositions)
{
    auto g = makeGrid(3, 28);
    EXPECT_EQ(g->text(0, 1), "A");
    EXPECT_EQ(g->text(0, 26), "Z");
    EXPECT_EQ(g->text(0, 27), "AA");
    EXPECT_EQ(g->text(2, 0), "2");
    g->setText(0, 1, "Oda No");
    g->setText(0, 0, "Yatak No");
    g->setText(2, 0, "SABAH");
    EXPECT_EQ(g->headerText(1), "Oda No");
    EXPECT_EQ(g->text(0, 0), "Yatak No");
    EXPECT_EQ(g->text(2, 0), "SABAH");
    // Row header labels name positions: sorting rows leaves them.
    g->sortAll({{1, 2}});
    EXPECT_EQ(g->text(2, 0), "SABAH");
    EXPECT_EQ(g->text(1, 1), "3,1");
}

TEST(GridStructure, RowCountShrinkKeepsSurvivorsAndGrowTakesColumnStyles)
{
    auto g = makeGrid(4, 3);
    g->setKind(-1, 2, CellKind::Check);
    g->setText(1, 2, "1");
    g->setMaxRows(1);  // "row count := 1" keeps row 1 as it is
    EXPECT_EQ(g->text(1, 1), "1,1");
    EXPECT_EQ(g->text(1, 2), "1");
    g->setMaxRows(3);
    EXPECT_EQ(g->text(2, 1), "");
    EXPECT_EQ(g->kind(3, 2), CellKind::Check);
    g->setMaxRows(0);
    EXPECT_EQ(g->maxRows(), 0);
    EXPECT_EQ(g->text(1, 1), "");
}

TEST(GridStructure, InsertDeleteCopySwapClear)
{
    auto g = makeGrid(4, 3);
    g->insertRows(2);
    EXPECT_EQ(column(*g, 1), (QStringList{"1,1", "", "2,1", "3,1", "4,1"}));
    g->deleteRows(2);
    g->deleteRows(1);
    EXPECT_EQ(column(*g, 1), (QStringList{"2,1", "3,1", "4,1"}));

    g->insertCols(2);
    EXPECT_EQ(g->maxCols(), 4);
    EXPECT_EQ(g->text(1, 3), "2,2");
    g->deleteCols(2);
    EXPECT_EQ(g->text(1, 2), "2,2");

    // copyRow carries kinds, lists, colours and locks with the texts.
    g->setKind(1, 3, CellKind::Combo);
    g->setItems(1, 3, {"A", "B"});
    g->setComboIndex(1, 3, 1);
    g->setBackColor(1, 1, vbRgb(1, 2, 3));
    g->setLocked(1, 2, true);
    g->copyRow(1, 3);
    EXPECT_EQ(g->kind(3, 3), CellKind::Combo);
    EXPECT_EQ(g->text(3, 3), "B");
    EXPECT_EQ(g->backColor(3, 1), vbRgb(1, 2, 3));
    EXPECT_TRUE(g->isLocked(3, 2));
    // The copy is its own: changing the source later leaves it.
    g->setBackColor(1, 1, 0);
    EXPECT_EQ(g->backColor(3, 1), vbRgb(1, 2, 3));

    g->swapRange({1, 1, 1, 2}, {2, 1, 2, 2});
    EXPECT_EQ(g->text(1, 1), "3,1");
    EXPECT_EQ(g->text(2, 1), "2,1");
    EXPECT_TRUE(g->isLocked(2, 2));

    g->clearRange({2, 1, 3, 3});
    EXPECT_EQ(g->text(2, 1), "");
    EXPECT_EQ(g->text(3, 3), "");
    EXPECT_EQ(g->kind(3, 3), CellKind::Combo);  // styles stay
}

// ---------------------------------------------------------------------------
// kinds, texts and values

TEST(GridKinds, WrittenTextGivesTextAndValue)
{
    struct Case {
        CellKind kind;
        CellStyle extra;
        QString written, text, value;
    };
    CellStyle thousands;
    thousands.thousands = true;
    CellStyle threeDec;
    threeDec.decimals = 3;
    const Case cases[] = {
        {CellKind::Text, {}, "  Ali  ", "  Ali  ", "  Ali  "},
        {CellKind::Integer, {}, "42", "42", "42"},
        {CellKind::Integer, {}, "-7", "-7", "-7"},
        {CellKind::Integer, {}, "abc", "", ""},
        {CellKind::Integer, {}, "", "", ""},
        {CellKind::Integer, {}, "12.5", "13", "13"},
        {CellKind::Float, {}, "1234.5", "1234.50", "1234.50"},
        {CellKind::Float, thousands, "1234567.891", "1,234,567.89", "1234567.89"},
        {CellKind::Float, thousands, "-1234.5", "-1,234.50", "-1234.50"},
        {CellKind::Float, {}, "12,5", "12.50", "12.50"},
        {CellKind::Float, {}, "2.675", "2.68", "2.68"},   // half away from zero, not binary
        {CellKind::Float, {}, "-0.005", "-0.01", "-0.01"},
        {CellKind::Float, threeDec, "1.0005", "1.001", "1.001"},
        {CellKind::Float, {}, "x", "", ""},
        {CellKind::Date, {}, "1.2.2020", "01.02.2020", "01.02.2020"},
        {CellKind::Date, {}, "31.02.2020", "", ""},
        {CellKind::Date, {}, "01.01.1989", "", ""},
        {CellKind::Time, {}, "9:05", "09:05", "09:05"},
        {CellKind::Time, {}, "24:00", "", ""},
        {CellKind::Check, {}, "", "", "0"},
        {CellKind::Check, {}, "1", "1", "1"},
        {CellKind::Check, {}, "0", "0", "0"},
        {CellKind::Check, {}, "Var", "Var", "0"},
    };
    for (const Case& k : cases) {
        Grid g;
        g.setMaxCols(1);
        g.setMaxRows(1);
        g.setKind(-1, 1, k.kind);
        g.setStyle(Scope::column(1), k.extra);
        g.setText(1, 1, k.written);
        EXPECT_EQ(g.text(1, 1), k.text) << int(k.kind) << " " << s(k.written);
        EXPECT_EQ(g.value(1, 1), k.value) << int(k.kind) << " " << s(k.written);
    }
}

// A decimal cell rounds as the program rounds everywhere, at any size: an
// amount of millions keeps its last kuruş whether it is set or typed.
TEST(GridKinds, DecimalCellsRoundLargeAmountsToTheirOwnDigits)
{
    struct Durum {
        double deger;
        int basamak;
        const char* beklenen;
    } durumlar[] = {
        {5105000.00, 2, "5105000.00"},   {10824595.00, 2, "10824595.00"}, {31427603.18, 2, "31427603.18"},
        {99999999.99, 2, "99999999.99"}, {9999999999.99, 2, "9999999999.99"}, {-31649145.00, 2, "-31649145.00"},
        {5105000.005, 2, "5105000.01"},  {1.005, 2, "1.01"},               {2.675, 2, "2.68"},
        {0.285, 2, "0.29"},              {-2.5, 0, "-3"},                  {123456789012.5, 0, "123456789013"},
    };
    for (const Durum& d : durumlar) {
        Grid g;
        g.setMaxCols(1);
        g.setMaxRows(2);
        CellStyle st;
        st.kind = CellKind::Float;
        st.decimals = d.basamak;
        g.setStyle(Scope::column(1), st);
        g.setDouble(1, 1, d.deger);
        EXPECT_EQ(g.value(1, 1), d.beklenen) << d.deger;
        g.setText(2, 1, QString::number(d.deger, 'f', 6));
        EXPECT_EQ(g.value(2, 1), d.beklenen) << d.deger << " typed";
    }
}

TEST(GridKinds, TypedSettersAndCommaPrograms)
{
    Grid g;
    g.setMaxCols(4);
    g.setMaxRows(1);
    g.setKind(-1, 2, CellKind::Integer);
    g.setKind(-1, 3, CellKind::Float);
    g.setDouble(1, 1, 12.5);  // a text cell gets the number with "."
    EXPECT_EQ(g.text(1, 1), "12.5");
    g.setInteger(1, 1, 3000000000LL);  // beyond 16 and 32 bits
    EXPECT_EQ(g.text(1, 1), "3000000000");
    g.setDouble(1, 2, 2.5);
    EXPECT_EQ(g.text(1, 2), "3");
    g.setDouble(1, 2, -2.5);
    EXPECT_EQ(g.text(1, 2), "-3");
    g.setInteger(1, 3, 7);
    EXPECT_EQ(g.text(1, 3), "7.00");
    g.setDouble(1, 3, 1.005);
    EXPECT_EQ(g.value(1, 3), "1.01");
    g.setValueAsIs(1, 4, QVariant());
    EXPECT_EQ(g.text(1, 4), "");
    g.setValueAsIs(1, 4, QVariant(2.25));
    EXPECT_EQ(g.text(1, 4), "2.25");
    g.setValueAsIs(1, 4, QVariant(QStringLiteral("Ayşe")));
    EXPECT_EQ(g.text(1, 4), "Ayşe");

    // The transfer tool runs with a decimal comma.
    g.setNumberFormat(',', '.');
    CellStyle st;
    st.thousands = true;
    g.setStyle(Scope::column(3), st);
    g.setText(1, 3, "1234,5");
    EXPECT_EQ(g.text(1, 3), "1.234,50");
    EXPECT_EQ(g.value(1, 3), "1234.50");
}

TEST(GridKinds, CodeWritesAreWholeAndIgnoreLocksAndLimits)
{
    Grid g;
    g.setMaxCols(1);
    g.setMaxRows(1);
    g.setMaxLength(-1, 1, 3);
    g.setLocked(-1, 1, true);
    g.setText(1, 1, "uzun bir metin");
    EXPECT_EQ(g.text(1, 1), "uzun bir metin");
}

TEST(GridCombo, SelectionRules)
{
    Grid g;
    g.setMaxCols(2);
    g.setMaxRows(2);
    g.setKind(-1, 1, CellKind::Combo);
    g.setItems(-1, 1, {" ", "Erkek", "Kız"});
    EXPECT_EQ(g.comboIndex(1, 1), -1);  // nothing chosen is not item 0
    EXPECT_EQ(g.text(1, 1), "");
    g.setText(1, 1, " ");
    EXPECT_EQ(g.comboIndex(1, 1), 0);
    g.setText(1, 1, "Kız");
    EXPECT_EQ(g.comboIndex(1, 1), 2);
    g.setText(1, 1, "kız");  // exact match only: a fixed list keeps its choice
    EXPECT_EQ(g.comboIndex(1, 1), 2);
    EXPECT_EQ(g.text(1, 1), "Kız");
    EXPECT_EQ(g.value(1, 1), "2");

    // The column list reaches rows added later; a row can have its own list.
    g.setMaxRows(3);
    g.setItems(3, -1, {"X", "Y"});
    g.setText(3, 1, "Y");
    EXPECT_EQ(g.comboIndex(3, 1), 1);
    g.setText(2, 1, "Erkek");
    EXPECT_EQ(g.comboIndex(2, 1), 1);

    // Editable combos keep typed text.
    CellStyle ed;
    ed.comboEditable = true;
    g.setStyle(Scope::cell(2, 1), ed);
    g.setText(2, 1, "Başka");
    EXPECT_EQ(g.text(2, 1), "Başka");
    EXPECT_EQ(g.comboIndex(2, 1), -1);
}

// A list cell keeps what is typed into it until it is left: nothing is
// stored while the keys come (one at a time, or corrected), the cell shows
// the text with the item it begins completed after it, and leaving stores
// that item once; a text no item begins with keeps the cell's value and
// says so; Backspace takes back the last key, a refused one too; Escape
// takes the typing back.
TEST(GridCombo, TheTypedTextChoosesItsItemAsTheCellIsLeft)
{
    Grid g;
    g.setMaxCols(3);
    g.setMaxRows(1);
    listColumn(g, 1, {"  ", "101", "102", "110", "201", "1010", "11"});
    listColumn(g, 2, {"YATAKHANE", "ETÜT SALONU", "DİĞER", "DERSLİK"});
    EventLog log(g);
    QStringList words;
    QObject::connect(&g, &Grid::typeAheadRefused,
                     [&](int c, int r, const QString& t) { words << QStringLiteral("%1,%2 %3").arg(c).arg(r).arg(t); });
    struct Step {
        int col;
        const char16_t* before;  // the cell's item before the keys
        const char16_t* keys;    // \b Backspace, \x1b Escape
        const char16_t* shown;   // what the cell shows before it is left: typed|completion
        const char16_t* after;   // the cell once left
        int changes;
        int words;  // beeps with a word, as typed and as left
    };
    const Step steps[] = {
        {1, u"", u"102", u"102|", u"102", 1, 0},
        {1, u"", u"1", u"1|01", u"101", 1, 0},
        {1, u"", u"11", u"11|", u"11", 1, 0},  // the whole text before 110
        {1, u"", u"105\b2", u"102|", u"102", 1, 1},
        {1, u"", u"100\b1", u"101|", u"101", 1, 1},
        {1, u"", u"1010", u"1010|", u"1010", 1, 0},
        {1, u"110", u"1019", u"1019|", u"110", 0, 2},  // the old value stays, and is said
        {1, u"110", u"102\x1b", u"|", u"110", 0, 0},
        {1, u"110", u"110", u"110|", u"110", 0, 0},  // the same item: no change
        {1, u"110", u"2\b\b", u"|", u"110", 0, 0},
        {2, u"", u"dİğ", u"dİğ|ER", u"DİĞER", 1, 0},
        {2, u"", u"ET", u"ET|ÜT SALONU", u"ETÜT SALONU", 1, 0},
        {2, u"DİĞER", u"ex\bt", u"et|ÜT SALONU", u"ETÜT SALONU", 1, 1},
    };
    for (const Step& st : steps) {
        const QString keys = QString::fromUtf16(st.keys);
        g.setText(1, st.col, QString::fromUtf16(st.before));
        g.setActiveCell(1, st.col);
        log.take();
        words.clear();
        for (const QChar ch : keys) {
            if (ch == u'\b')
                g.key(8, 0, QChar(8));
            else if (ch == u'\x1b')
                EXPECT_EQ(g.key(27), KeyOutcome::Consumed) << s(keys);
            else
                g.typeText(QString(ch));
        }
        const QString typed = g.typedText(1, st.col);
        const QString completion = typeAheadCompletion(g.items(1, st.col), typed);
        EXPECT_EQ(typed + u'|' + completion, QString::fromUtf16(st.shown)) << s(keys);
        EXPECT_EQ(g.text(1, st.col), QString::fromUtf16(st.before)) << s(keys) << ": stored before the cell was left";
        EXPECT_EQ(log.take().count(QStringLiteral("Change %1,1").arg(st.col)), 0) << s(keys);
        g.setActiveCell(1, 3);
        EXPECT_EQ(g.text(1, st.col), QString::fromUtf16(st.after)) << s(keys);
        EXPECT_EQ(g.typedText(1, st.col), QString()) << s(keys);
        EXPECT_EQ(log.take().count(QStringLiteral("Change %1,1").arg(st.col)), st.changes) << s(keys);
        EXPECT_EQ(words.size(), st.words) << s(keys) << ": " << s(words.join(u'/'));
    }
    // Leaving with a text no item begins with names it and what the cell kept.
    g.setText(1, 1, "110");
    g.setActiveCell(1, 1);
    words.clear();
    g.typeText("109");
    g.key(13, 0, QChar(13));
    EXPECT_EQ(words.last(), QStringLiteral("1,1 ") + typeAheadKeptText("109", "110"));
    EXPECT_EQ(g.text(1, 1), "110");
}

// The item typed is stored by whatever ends the typing: Enter, Tab, the
// focus leaving, the screen's own commit (a save), the list opened.
TEST(GridCombo, EveryWayOutStoresTheItemTyped)
{
    const std::function<void(Grid&)> ways[] = {
        [](Grid& g) { g.key(13, 0, QChar(13)); },
        [](Grid& g) { g.key(9); },
        [](Grid& g) { g.focusOut(); },
        [](Grid& g) { EXPECT_TRUE(g.commitEdit()); },
        [](Grid& g) { g.openComboDropDown(); },
    };
    int n = 0;
    for (const auto& way : ways) {
        Grid g;
        g.setMaxCols(2);
        g.setMaxRows(1);
        listColumn(g, 1, {"101", "102"});
        g.focusIn();
        g.setActiveCell(1, 1);
        g.typeText("102");
        EXPECT_TRUE(g.editPending());
        way(g);
        EXPECT_EQ(g.text(1, 1), "102") << "way " << n;
        EXPECT_FALSE(g.editPending()) << "way " << n;
        ++n;
    }
}

// An item the screen refuses (with a word of its own) leaves the cell as it
// was, and the typing waits in it: the caret stays, Escape takes it back.
TEST(GridCombo, AnItemTheScreenRefusesKeepsTheCellAndTheTyping)
{
    Grid g;
    g.setMaxCols(2);
    g.setMaxRows(1);
    listColumn(g, 1, {"101", "102", "1020"});
    g.setText(1, 1, "101");
    QObject::connect(&g, &Grid::changed, [&](int c, int r) {
        if (g.text(r, c) == u"102") g.refuseChange();
    });
    g.typeText("102");
    EXPECT_FALSE(g.setActiveCell(1, 2));
    EXPECT_EQ(g.activeCol(), 1);
    EXPECT_EQ(g.text(1, 1), "101");
    EXPECT_EQ(g.typedText(1, 1), "102");
    g.typeText("0");
    EXPECT_TRUE(g.setActiveCell(1, 2));
    EXPECT_EQ(g.text(1, 1), "1020");
    g.setActiveCell(1, 1);
    g.typeText("102");
    EXPECT_EQ(g.key(27), KeyOutcome::Consumed);
    EXPECT_TRUE(g.setActiveCell(1, 2));
    EXPECT_EQ(g.text(1, 1), "1020");
}

// ---------------------------------------------------------------------------
// check boxes, locks, colours

TEST(GridCheck, UserToggleAndButtonClickedAfterTheChange)
{
    Grid g;
    g.setMaxCols(2);
    g.setMaxRows(3);
    g.setKind(-1, 1, CellKind::Check);
    const std::pair<QString, QString> flips[] = {{"", "1"}, {"0", "1"}, {"1", "0"}, {"x", "1"}};
    for (const auto& [from, to] : flips) {
        g.setText(1, 1, from);
        EXPECT_TRUE(g.toggleCheck(1, 1));
        EXPECT_EQ(g.text(1, 1), to) << s(from);
    }
    QString seen;
    QObject::connect(&g, &Grid::buttonClicked, [&](int c, int r, int) { seen = g.text(r, c); });
    g.setText(2, 1, "");
    g.click(1, 2);
    EXPECT_EQ(seen, "1");

    g.setLocked(3, 1, true);
    EXPECT_FALSE(g.toggleCheck(3, 1));
    g.click(1, 3);
    EXPECT_EQ(g.text(3, 1), "");
    EXPECT_FALSE(g.toggleCheck(1, 2));  // not a check cell
}

TEST(GridCheck, OneClickTogglesOnceAndSaysSo)
{
    Grid g;
    g.setMaxCols(2);
    g.setMaxRows(2);
    g.setKind(-1, 2, CellKind::Check);
    EventLog log(g);
    // A screen that flips the tick on any row click skips the flip when the click did it.
    QObject::connect(&g, &Grid::clicked, [&](ClickEvent* e) {
        if (!e->toggledCheck && e->row >= 1) g.toggleCheck(e->row, 2);
    });
    g.click(2, 2);
    EXPECT_EQ(g.text(2, 2), "1");
    EXPECT_EQ(log.take(), (QStringList{"LeaveCell 1,1>2,2", "LeaveRow 1>2", "Change 2,2", "ButtonClicked 2,2 1",
                                       "Click 2,2 toggled"}));
    g.click(1, 2);  // elsewhere on the row: the screen flips it
    EXPECT_EQ(g.text(2, 2), "0");
    g.key(32, 0, QChar(' '));  // Space on a check cell
    EXPECT_EQ(g.text(2, 2), "0");  // active cell is (2,1): not a check cell
    g.setActiveCell(2, 2);
    g.key(32, 0, QChar(' '));
    EXPECT_EQ(g.text(2, 2), "1");
}

TEST(GridLocks, LockedRefusesTypingAndEditButKeepsEvents)
{
    Grid g;
    g.setMaxCols(2);
    g.setMaxRows(2);
    g.setText(1, 1, "eski");
    g.setLocked(1, -1, true);
    EXPECT_TRUE(g.isRowLocked(1));
    EXPECT_FALSE(g.isRowLocked(2));
    EventLog log(g);
    EXPECT_FALSE(g.beginEdit());
    g.typeText("yeni");
    EXPECT_EQ(g.text(1, 1), "eski");
    g.click(2, 1);
    EXPECT_EQ(log.take(), (QStringList{"LeaveCell 1,1>2,1", "Click 2,1"}));
    g.setLocked(1, 1, false);  // a cell override beats the row style
    EXPECT_FALSE(g.isLocked(1, 1));
    EXPECT_TRUE(g.isLocked(1, 2));
}

TEST(GridColours, ExactReadBackAndLockColourOverlay)
{
    Grid g;
    g.setMaxCols(2);
    g.setMaxRows(2);
    EXPECT_EQ(g.backColor(1, 1), 0xFFFFFFu);
    EXPECT_EQ(g.backColor(0, 1), 12632256u);  // header cells show ShadowColor
    g.setBackColor(-1, 2, 0xFFF5EC);
    g.setForeColor(2, 1, 9994206);  // a row mark
    g.setLockBackColor(vbRgb(255, 255, 200));
    g.setLocked(1, 2, true);
    EXPECT_EQ(g.backColor(1, 2), 0xFFF5ECu);  // lock colour is painted, not stored
    EXPECT_EQ(g.foreColor(2, 1), 9994206u);
    g.setBackColor(0, 0, 9881855);
    EXPECT_EQ(g.backColor(0, 0), 9881855u);
    EXPECT_EQ(g.backColor(0, 1), 12632256u);
    g.setBackColor(0, -1, 1);
    EXPECT_EQ(g.backColor(0, 2), 1u);
}

TEST(GridColours, VbConversionTable)
{
    struct Case {
        quint32 vb;
        int r, gr, b;
    };
    const Case cases[] = {{9881855, 255, 200, 150}, {12632256, 192, 192, 192}, {13172735, 255, 255, 200},
                          {16768420, 164, 221, 255}, {16768164, 164, 220, 255}, {12632319, 255, 192, 192},
                          {65280, 0, 255, 0},         {9994206, 222, 127, 152},  {0xFFF5EC, 236, 245, 255},
                          {0, 0, 0, 0},               {16777215, 255, 255, 255}};
    for (const Case& c : cases) {
        const QColor col = vbToColor(c.vb);
        EXPECT_EQ(col, QColor(c.r, c.gr, c.b)) << c.vb;
        EXPECT_EQ(colorToVb(col), c.vb);
        EXPECT_EQ(vbRgb(c.r, c.gr, c.b), c.vb);
    }
}

// ---------------------------------------------------------------------------
// sorting

TEST(GridSort, OrdersByKindKeysAndTurkishText)
{
    struct Case {
        const char* name;
        CellKind kind;
        QStringList in;
        QList<SortKey> keys;
        QStringList out;
    };
    const Case cases[] = {
        {"text looks like numbers", CellKind::Text, {"10", "9", "1", "2"}, {{1, 1}}, {"1", "10", "2", "9"}},
        {"integer cells by number", CellKind::Integer, {"10", "9", "", "-3"}, {{1, 1}}, {"", "-3", "9", "10"}},
        {"forced number on text", CellKind::Text, {"10", "9", "x", ""}, {{1, 1, Compare::Number}}, {"", "9", "10", "x"}},
        {"descending", CellKind::Integer, {"1", "3", "", "2"}, {{1, 2}}, {"3", "2", "1", ""}},
        {"turkish letters", CellKind::Text, {"Şule", "Seda", "Irmak", "İlker", "Çetin", "Cem", "Ömer", "Oya", "Ümit", "Uğur"},
         {{1, 1}}, {"Cem", "Çetin", "Irmak", "İlker", "Oya", "Ömer", "Seda", "Şule", "Uğur", "Ümit"}},
        {"case ties by code", CellKind::Text, {"ali", "Ali", "ALI"}, {{1, 1}}, {"ALI", "Ali", "ali"}},
        {"dates by date", CellKind::Date, {"02.01.2021", "31.12.2020", "01.02.2020"}, {{1, 1}},
         {"01.02.2020", "31.12.2020", "02.01.2021"}},
        {"times by time", CellKind::Time, {"10:00", "09:30", "23:59"}, {{1, 1}}, {"09:30", "10:00", "23:59"}},
    };
    for (const Case& k : cases) {
        Grid g;
        g.setMaxCols(1);
        g.setMaxRows(int(k.in.size()));
        g.setKind(-1, 1, k.kind);
        for (int i = 0; i < k.in.size(); ++i) g.setText(i + 1, 1, k.in[i]);
        g.sortAll(k.keys);
        EXPECT_EQ(column(g, 1), k.out) << k.name;
    }
}

TEST(GridSort, TwoKeysStableRowsMoveWholeHeaderFixed)
{
    Grid g;
    g.setMaxCols(3);
    g.setMaxRows(5);
    g.setKind(-1, 2, CellKind::Integer);
    g.setKind(-1, 3, CellKind::Check);
    const char* data[5][2] = {{"B", "2"}, {"A", "9"}, {"B", "1"}, {"A", "1"}, {"B", "1"}};
    for (int r = 1; r <= 5; ++r) {
        g.setText(r, 1, data[r - 1][0]);
        g.setText(r, 2, data[r - 1][1]);
        g.setCellNote(r, 1, QString::number(r));  // original position
    }
    g.setText(5, 3, "1");
    g.setForeColor(5, 1, 9994206);
    g.setLocked(5, 2, true);
    g.setHeaderText(1, "Ad");
    g.sort({0, 1, 5, 3}, {{1, 1}, {2, 1}});  // block from row 0, as some callers pass it
    EXPECT_EQ(column(g, 1), (QStringList{"A", "A", "B", "B", "B"}));
    EXPECT_EQ(column(g, 2), (QStringList{"1", "9", "1", "1", "2"}));
    // Rows 3 and 5 are equal on both keys: they keep their order.
    EXPECT_EQ(g.cellNote(3, 1), "3");
    EXPECT_EQ(g.cellNote(4, 1), "5");
    // The tick, the row mark and the lock travelled with row 5.
    EXPECT_EQ(g.text(4, 3), "1");
    EXPECT_EQ(g.foreColor(4, 1), 9994206u);
    EXPECT_TRUE(g.isLocked(4, 2));
    EXPECT_EQ(g.headerText(1), "Ad");
    // The current cell and block are left on the sorted block.
    EXPECT_EQ(g.currentBlock(), (Block{1, 1, 5, 3}));

    // Sticky keys: a sort without keys repeats the last ones.
    g.setText(1, 1, "Z");
    g.sort({1, 1, 5, 3});
    EXPECT_EQ(g.text(5, 1), "Z");
    EXPECT_EQ(g.lastSortKeys(), (QList<SortKey>{{1, 1}, {2, 1}}));
}

TEST(GridSort, PartialColumnBlockMovesOnlyThoseCells)
{
    auto g = makeGrid(3, 3);
    g->setText(1, 2, "c");
    g->setText(2, 2, "a");
    g->setText(3, 2, "b");
    g->sort({1, 2, 3, 3}, {{2, 1}});
    EXPECT_EQ(column(*g, 1), (QStringList{"1,1", "2,1", "3,1"}));
    EXPECT_EQ(column(*g, 2), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(column(*g, 3), (QStringList{"2,3", "3,3", "1,3"}));
}

// ---------------------------------------------------------------------------
// cursors, events and the key pipeline

TEST(GridCursor, CodeWritesNeitherMoveTheCaretNorFireChange)
{
    auto g = makeGrid(3, 3);
    EventLog log(*g);
    g->setCurrent(3, 3);
    g->setText(2, 2, "x");
    g->setInteger(3, 1, 5);
    EXPECT_EQ(g->activeRow(), 1);
    EXPECT_EQ(g->activeCol(), 1);
    EXPECT_EQ(g->currentRow(), 3);
    EXPECT_TRUE(log.take().isEmpty());
    g->makeCurrentActive();
    EXPECT_EQ(g->activeRow(), 3);
    EXPECT_EQ(log.take(), (QStringList{"LeaveCell 1,1>3,3", "LeaveRow 1>3"}));
}

TEST(GridEvents, LeaveCellCancelNestingAndFocusLoss)
{
    auto g = makeGrid(3, 3);
    EventLog log(*g);
    bool cancel = true;
    QObject::connect(g.get(), &Grid::leaveCell, [&](LeaveCellEvent* e) { e->cancel = cancel && e->newRow == 2; });
    EXPECT_FALSE(g->setActiveCell(2, 2));
    EXPECT_EQ(g->activeRow(), 1);
    cancel = false;
    g->setActiveCell(1, 2);  // same row: no LeaveRow
    EXPECT_EQ(log.take(), (QStringList{"LeaveCell 1,1>2,2", "LeaveCell 1,1>2,1"}));

    // A move made inside a LeaveCell handler is delivered after it returns.
    Grid h;
    h.setMaxCols(3);
    h.setMaxRows(3);
    QStringList order;
    bool redirect = true;
    QObject::connect(&h, &Grid::leaveCell, [&](LeaveCellEvent* e) {
        order << QStringLiteral("in %1,%2").arg(e->newCol).arg(e->newRow);
        if (redirect) {
            redirect = false;
            h.setActiveCell(3, 1);
            order << "handler done";
        }
    });
    h.setActiveCell(2, 2);
    EXPECT_EQ(order, (QStringList{"in 2,2", "handler done", "in 1,3"}));
    EXPECT_EQ(h.activeRow(), 3);
    EXPECT_EQ(h.activeCol(), 1);

    g->focusIn();
    log.take();
    g->focusOut();
    EXPECT_EQ(log.take(), (QStringList{"LeaveCell 2,1>-1,-1"}));
}

TEST(GridEvents, EditSessionEventsAndRefusedInput)
{
    Grid g;
    g.setMaxCols(2);
    g.setMaxRows(2);
    g.setKind(-1, 2, CellKind::Integer);
    CellStyle range;
    range.min = 0;
    range.max = 99;
    g.setStyle(Scope::column(2), range);
    g.setText(1, 2, "5");
    EventLog log(g);
    int editChanges = 0;
    QObject::connect(&g, &Grid::editChanged, [&] { ++editChanges; });

    g.typeText("Ali");  // typing replaces the text
    EXPECT_TRUE(g.editMode());
    EXPECT_EQ(editChanges, 3);
    g.key(13, 0, QChar(13));  // commits, then on to the next entry cell
    EXPECT_EQ(g.text(1, 1), "Ali");
    EXPECT_EQ(log.take(), (QStringList{"EditMode 1,1 1 same", "EditMode 1,1 0 changed", "Change 1,1", "LeaveCell 1,1>2,1"}));

    g.setActiveCell(1, 2);
    log.take();
    g.typeText("1a2-3");  // letters and a minus (min 0) are refused by key
    EXPECT_EQ(g.editText(), "123");
    g.key(13, 0, QChar(13));  // out of range: old text back, no Change
    EXPECT_EQ(g.text(1, 2), "5");
    EXPECT_EQ(log.take(), (QStringList{"EditMode 2,1 1 same", "EditMode 2,1 0 same"}));

    g.key(113);  // F2 opens, Esc cancels
    EXPECT_TRUE(g.editMode());
    g.typeText("7");
    EXPECT_EQ(g.editText(), "57");
    EXPECT_EQ(g.key(27, 0, QChar(27)), KeyOutcome::Consumed);
    EXPECT_EQ(g.text(1, 2), "5");
    EXPECT_EQ(g.key(27, 0, QChar(27)), KeyOutcome::NotHandled);  // Escape goes on to the dialog
}

TEST(GridEvents, MaxLengthAndDigitsLimitTyping)
{
    Grid g;
    g.setMaxCols(1);
    g.setMaxRows(1);
    g.setMaxLength(-1, 1, 5);
    CellStyle digits;
    digits.digitsOnly = true;
    g.setStyle(Scope::column(1), digits);
    g.typeText("12a34567");
    g.key(13, 0, QChar(13));
    EXPECT_EQ(g.text(1, 1), "12345");
}

TEST(GridEvents, PermanentEditModeOpensEveryCellEntered)
{
    auto g = makeGrid(2, 2);
    g->setEditModePermanent(true);
    EventLog log(*g);
    g->focusIn();
    EXPECT_EQ(g->key(39), KeyOutcome::Consumed);  // Right moves the caret inside the text
    EXPECT_EQ(g->activeCol(), 1);
    g->key(40);
    EXPECT_EQ(log.take(), (QStringList{"EditMode 1,1 1 same", "EditMode 1,1 0 same", "LeaveCell 1,1>1,2", "LeaveRow 1>2",
                                       "EditMode 1,2 1 same"}));
}

TEST(GridKeys, KeyDownConsumeKeyPressChangeAndDrop)
{
    auto g = makeGrid(3, 3);
    g->setEnterAction(EnterAction::Down);
    QStringList seen;
    int consume = 0;
    QChar replace, drop;
    QObject::connect(g.get(), &Grid::keyDownEvent, [&](KeyDownEvent* e) {
        seen << QStringLiteral("down %1").arg(e->vk);
        if (e->vk == consume) e->vk = 0;
    });
    QObject::connect(g.get(), &Grid::keyPressEvent, [&](KeyPressEvent* e) {
        seen << QStringLiteral("press %1 at %2,%3").arg(e->ch).arg(e->col).arg(e->row);
        if (e->ch == drop) e->ch = QChar();
        else if (!replace.isNull()) e->ch = replace;
    });
    consume = 13;
    EXPECT_EQ(g->key(13, 0, QChar(13)), KeyOutcome::Consumed);
    EXPECT_EQ(g->activeRow(), 1);  // consumed: no default action, no KeyPress
    EXPECT_EQ(seen, (QStringList{"down 13"}));
    consume = 0;
    seen.clear();

    replace = QChar('X');
    g->typeText("a");
    EXPECT_EQ(g->editText(), "X");
    replace = QChar();
    drop = QChar('b');
    g->typeText("bc");
    EXPECT_EQ(g->editText(), "Xc");
    EXPECT_EQ(seen, (QStringList{"down 65", "press a at 1,1", "down 66", "press b at 1,1", "down 67", "press c at 1,1"}));
}

TEST(GridKeys, DefaultMovesSkipInvisibleColumnsAndEnterActions)
{
    struct Case {
        EnterAction action;
        int r0, c0;
        int vk, shift;
        int r1, c1;
    };
    // Column 2 is hidden and column 4 has width 0: both unreachable.
    const Case cases[] = {
        {EnterAction::None, 1, 1, 39, 0, 1, 3},     {EnterAction::None, 1, 3, 37, 0, 1, 1},
        {EnterAction::None, 2, 3, 40, 0, 3, 3},     {EnterAction::None, 3, 3, 40, 0, 3, 3},
        {EnterAction::Down, 1, 1, 13, 0, 2, 1},     {EnterAction::Down, 3, 1, 13, 0, 3, 1},
        {EnterAction::Right, 1, 3, 13, 0, 1, 5},    {EnterAction::Right, 1, 5, 13, 0, 2, 1},
        {EnterAction::None, 1, 5, 13, 0, 2, 1},     {EnterAction::None, 2, 3, 36, CtrlKey, 1, 1},
        {EnterAction::None, 2, 3, 35, CtrlKey, 3, 5}, {EnterAction::None, 1, 5, 9, 0, 2, 1},
        {EnterAction::None, 2, 1, 9, ShiftKey, 1, 5},
    };
    for (const Case& k : cases) {
        auto g = makeGrid(3, 5);
        g->setColHidden(2, true);
        g->setColWidth(4, 0);
        g->setEnterAction(k.action);
        g->setActiveCell(k.r0, k.c0);
        g->key(k.vk, k.shift, k.vk == 13 ? QChar(13) : QChar());
        EXPECT_EQ(std::make_pair(g->activeRow(), g->activeCol()), std::make_pair(k.r1, k.c1))
            << "vk " << k.vk << " from " << k.r0 << "," << k.c0;
    }
}

// The caret never rests on a hidden column, where it would take the keys
// unseen: a grid whose first column is a hidden key starts on the next one, a
// move onto a hidden column and a column hidden under the caret put it on the
// nearest shown column (to the right first). With none shown it stays.
TEST(GridKeys, TheCaretNeverRestsOnAHiddenColumn)
{
    const auto at = [](const Grid& g) { return std::make_pair(g.activeRow(), g.activeCol()); };
    auto g = makeGrid(3, 4);
    g->setColHidden(1, true);
    EXPECT_EQ(at(*g), std::make_pair(1, 2));
    g->key(40);
    EXPECT_EQ(at(*g), std::make_pair(2, 2));
    g->setActiveCell(3, 1);
    EXPECT_EQ(at(*g), std::make_pair(3, 2));
    g->setColWidth(4, 0);
    g->setActiveCell(1, 4);
    EXPECT_EQ(at(*g), std::make_pair(1, 3));
    g->setColHidden(3, true);
    EXPECT_EQ(at(*g), std::make_pair(1, 2));
    g->setColWidth(-1, 0);
    EXPECT_EQ(at(*g), std::make_pair(1, 2));
    g->setColWidth(4, 5);
    EXPECT_EQ(at(*g), std::make_pair(1, 4));
}

TEST(GridKeys, HandlerMovingTheCaretMakesTheDefaultStartThere)
{
    auto g = makeGrid(10, 5);
    g->setEnterAction(EnterAction::Down);
    QObject::connect(g.get(), &Grid::keyDownEvent, [&](KeyDownEvent* e) {
        if (e->vk == 13 && g->activeRow() == 9 && g->activeCol() == 2) g->setActiveCell(2, 3);
    });
    g->setActiveCell(9, 2);
    g->key(13, 0, QChar(13));
    EXPECT_EQ(g->activeRow(), 3);
    EXPECT_EQ(g->activeCol(), 3);
}

TEST(GridKeys, PostKeyRunsLaterOnThisGridThroughTheSamePath)
{
    auto g = makeGrid(3, 2);
    QStringList order;
    QObject::connect(g.get(), &Grid::keyDownEvent, [&](KeyDownEvent* e) { order << QStringLiteral("down %1").arg(e->vk); });
    QObject::connect(g.get(), &Grid::clicked, [&](ClickEvent*) {
        g->postKey(GridKey::Down);
        order << "click done";
    });
    g->click(1, 1);
    EXPECT_EQ(order, (QStringList{"click done"}));
    EXPECT_EQ(g->activeRow(), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(order, (QStringList{"click done", "down 40"}));
    EXPECT_EQ(g->activeRow(), 2);
    g->postKey(GridKey::CtrlEnd);
    QCoreApplication::processEvents();
    EXPECT_EQ(std::make_pair(g->activeRow(), g->activeCol()), std::make_pair(3, 2));
}

TEST(GridKeys, VirtualKeyTable)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        const char16_t* text;
        int vk;
    };
    const Case cases[] = {
        {Qt::Key_Backspace, {}, u"", 8},   {Qt::Key_Tab, {}, u"", 9},        {Qt::Key_Return, {}, u"\r", 13},
        {Qt::Key_Enter, Qt::KeypadModifier, u"\r", 13},                     {Qt::Key_Escape, {}, u"", 27},
        {Qt::Key_Space, {}, u" ", 32},     {Qt::Key_PageUp, {}, u"", 33},    {Qt::Key_PageDown, {}, u"", 34},
        {Qt::Key_End, {}, u"", 35},        {Qt::Key_Home, {}, u"", 36},      {Qt::Key_Left, {}, u"", 37},
        {Qt::Key_Up, {}, u"", 38},         {Qt::Key_Right, {}, u"", 39},     {Qt::Key_Down, {}, u"", 40},
        {Qt::Key_Insert, {}, u"", 45},     {Qt::Key_Delete, {}, u"", 46},    {Qt::Key_0, {}, u"0", 48},
        {Qt::Key_9, {}, u"9", 57},         {Qt::Key_A, {}, u"a", 65},        {Qt::Key_Z, Qt::ShiftModifier, u"Z", 90},
        {Qt::Key_5, Qt::KeypadModifier, u"5", 101},                         {Qt::Key_F2, {}, u"", 113},
        {Qt::Key_F10, {}, u"", 121},       {Qt::Key_F12, {}, u"", 123},      {0x11f, {}, u"ğ", 219},
        {Qt::Key_Udiaeresis, {}, u"ü", 221}, {0x15f, {}, u"ş", 186},        {Qt::Key_I, {}, u"i", 222},
        {Qt::Key_Odiaeresis, {}, u"ö", 188}, {Qt::Key_Ccedilla, {}, u"ç", 190}, {Qt::Key_Period, {}, u".", 191},
        {0x131, {}, u"ı", 73},             {Qt::Key_Comma, {}, u",", 220},   {Qt::Key_Asterisk, {}, u"*", 223},
        {Qt::Key_Minus, {}, u"-", 189},    {Qt::Key_Less, {}, u"<", 226},             {Qt::Key_I, Qt::ShiftModifier, u"I", 73}, {Qt::Key_C, Qt::ControlModifier, u"\x03", 67},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vkFromQt(c.key, c.mods, QString::fromUtf16(c.text)), c.vk) << s(QString::fromUtf16(c.text)) << " key " << c.key;
    EXPECT_EQ(shiftFromQt(Qt::ShiftModifier | Qt::AltModifier), 5);
    EXPECT_EQ(keyPressChar(Qt::Key_Return, u"\r"), QChar(13));
    EXPECT_EQ(keyPressChar(Qt::Key_Left, u""), QChar());
}

// ---------------------------------------------------------------------------
// row stores, files, print

TEST(GridRows, ReaderWalksWithoutTouchingTheScreenAndNoticesDeletion)
{
    auto g = makeGrid(3, 2);
    g->setCurrent(2, 1);
    g->setColWidth(2, 0);
    GridReader rd(g.get());
    QStringList seen;
    while (rd.next()) seen << rd.text(1);
    EXPECT_EQ(seen, (QStringList{"1,1", "2,1", "3,1"}));
    EXPECT_TRUE(rd.isColHidden(2));
    EXPECT_EQ(g->currentRow(), 2);
    EXPECT_EQ(rd.gridCurrentRow(), 2);
    g.reset();
    EXPECT_FALSE(rd.isValid());
    EXPECT_EQ(rd.text(1, 1), "");
    EXPECT_EQ(rd.rowCount(), 0);
}

TEST(GridFiles, FullRoundTripKeepsEverything)
{
    testsupport::ScratchDir dir;
    Grid g;
    g.setMaxCols(4);
    g.setMaxRows(3);
    g.setKind(-1, 1, CellKind::Check);
    g.setKind(-1, 2, CellKind::Combo);
    g.setItems(-1, 2, {"A", "B"});
    g.setKind(2, 3, CellKind::Float);
    g.setMaxLength(-1, 4, 120);
    g.setText(1, 1, "1");
    g.setComboIndex(1, 2, 1);
    g.setText(2, 3, "12.345");
    g.setText(3, 4, "satır\r\niki");
    g.setBackColor(3, 4, 0xFFDDA4);
    g.setColWidth(4, 22.12);
    g.setColHidden(3, true);
    g.setRowHeight(2, 24.5);
    g.setHeaderText(4, "Adres");
    g.setRowHeaderText(2, "ÖĞLE");
    g.setShadowColor(9881855);
    ASSERT_TRUE(saveGrid(g, dir.file("1234.sp"), FileMode::Full));

    Grid h;
    QString err;
    ASSERT_TRUE(loadGrid(h, dir.file("1234.sp"), &err)) << s(err);
    EXPECT_EQ(h.maxRows(), 3);
    EXPECT_EQ(h.maxCols(), 4);
    EXPECT_EQ(h.text(1, 1), "1");
    EXPECT_EQ(h.text(1, 2), "B");
    EXPECT_EQ(h.text(2, 3), "12.35");
    EXPECT_EQ(h.kind(1, 3), CellKind::Text);
    EXPECT_EQ(h.text(3, 4), "satır\r\niki");
    EXPECT_EQ(h.effectiveStyle(1, 4).maxLen, 120);
    EXPECT_EQ(h.backColor(3, 4), 0xFFDDA4u);
    EXPECT_DOUBLE_EQ(h.colWidth(4), 22.12);
    EXPECT_TRUE(h.isColHidden(3));
    EXPECT_DOUBLE_EQ(h.rowHeight(2), 24.5);
    EXPECT_EQ(h.headerText(4), "Adres");
    EXPECT_EQ(h.text(2, 0), "ÖĞLE");
    EXPECT_EQ(h.shadowColor(), 9881855u);
    EXPECT_EQ(h.lockBackColor(), kNoColor);
}

TEST(GridFiles, DataOnlyLoadsIntoTheLayoutAndBadFilesChangeNothing)
{
    testsupport::ScratchDir dir;
    Grid g;
    g.setMaxCols(2);
    g.setMaxRows(17);
    g.setText(1, 1, "Adı");
    g.setText(1, 2, "3");
    ASSERT_TRUE(saveGrid(g, dir.file("Kolonlar.SS3"), FileMode::DataOnly));

    Grid h;
    h.setMaxCols(2);
    h.setMaxRows(17);
    h.setKind(-1, 2, CellKind::Integer);
    h.setBackColor(-1, 1, 0xC8FFFF);
    h.setText(5, 1, "eski");
    ASSERT_TRUE(loadGrid(h, dir.file("Kolonlar.SS3")));
    EXPECT_EQ(h.text(1, 1), "Adı");
    EXPECT_EQ(h.text(1, 2), "3");
    EXPECT_EQ(h.text(5, 1), "");
    EXPECT_EQ(h.kind(1, 2), CellKind::Integer);
    EXPECT_EQ(h.backColor(1, 1), 0xC8FFFFu);

    const QByteArray bad[] = {"", "{not json", "{\"format\":\"other\",\"version\":1}", QByteArray("\xD0\xCF\x11\xE0 old", 8)};
    int n = 0;
    for (const QByteArray& bytes : bad) {
        const QString path = dir.file(QStringLiteral("bad%1.sp").arg(n++));
        testsupport::writeBytes(path, bytes);
        QString err;
        EXPECT_FALSE(loadGrid(h, path, &err));
        EXPECT_FALSE(err.isEmpty());
        EXPECT_EQ(h.text(1, 1), "Adı");
        EXPECT_EQ(h.maxRows(), 17);
    }
    QString err;
    EXPECT_FALSE(loadGrid(h, dir.file("yok.sp"), &err));
    EXPECT_FALSE(saveGrid(h, dir.file("yok/klasor/x.sp"), FileMode::Full, &err));
    EXPECT_FALSE(err.isEmpty());
}

// A grid file holds the user's data: owner-only whatever the umask, also when
// it replaces an older file.
TEST(GridFileTest, SavedFileIsOwnerOnly)
{
    testsupport::ScratchDir dir;
    Grid g;
    g.setMaxCols(2);
    g.setMaxRows(2);
    g.setText(1, 1, "Not");
    const QString path = dir.file("Notlar.sp");
    const mode_t old = ::umask(022);
    const bool first = saveGrid(g, path, FileMode::Full);
    g.setText(2, 2, "İkinci");
    const bool second = saveGrid(g, path, FileMode::DataOnly);
    ::umask(old);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    Grid h;
    h.setMaxCols(2);
    h.setMaxRows(2);
    ASSERT_TRUE(loadGrid(h, path));
    EXPECT_EQ(h.text(2, 2), "İkinci");
}

TEST(GridPrintTest, MarginsAndPagination)
{
    EXPECT_DOUBLE_EQ(marginMmToTwips("15"), 850.5);
    EXPECT_DOUBLE_EQ(marginMmToTwips("10 mm"), 567);
    EXPECT_DOUBLE_EQ(marginMmToTwips("abc"), 0);

    Grid g;
    g.setMaxCols(6);
    g.setMaxRows(100);
    g.setColWidth(-1, 10);   // 1050 twips each
    g.setColWidth(0, 4);     // 420
    g.setRowHeight(-1, 12);  // 240 twips
    g.setRowHeight(0, 12);
    g.setColHidden(6, true);
    GridUnits u;
    PrintOptions o;
    // A page 3700 wide, 2640 high: 3 columns and 10 rows per page.
    const QSizeF page(3700, 2640);
    QList<PageSpec> pages = paginate(g, u, page, o);
    ASSERT_EQ(pages.size(), 20);  // 10 row bands x 2 column bands; column 6 hidden
    EXPECT_EQ(pages[0].cols, (QList<int>{1, 2, 3}));
    EXPECT_EQ(pages[0].row1, 1);
    EXPECT_EQ(pages[0].row2, 10);
    EXPECT_EQ(pages[1].row1, 11);  // down first
    EXPECT_EQ(pages[10].cols, (QList<int>{4, 5}));
    o.rowHeaders = false;
    o.colHeaders = false;
    pages = paginate(g, u, page, o);
    EXPECT_EQ(pages[0].cols, (QList<int>{1, 2, 3}));
    EXPECT_EQ(pages[0].row2, 11);
    o.includeHiddenCols = true;
    o.allPages = false;
    o.firstPage = 2;
    o.lastPage = 3;
    pages = paginate(g, u, page, o);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0].number, 2);
}

// A grid wider than the page, its leading columns repeated: every page
// across starts with the columns that take up to half the width (the first
// at least), each other column printed once, a column wider than the room
// beside them alone with them; a grid that fits is paged as before.
TEST(GridPrint, LeadingColumnsStandOnEveryPageAcross)
{
    Grid g;
    g.setMaxCols(7);
    g.setMaxRows(3);
    g.setColWidth(-1, 10);  // 1050 twips each
    g.setColWidth(1, 5);    // 525
    g.setColWidth(2, 8);    // 840
    g.setColWidth(3, 8);    // 840: beyond half of the width with 1 and 2
    g.setColWidth(6, 30);   // 3150: wider than the room beside the leading ones
    GridUnits u;
    PrintOptions o;
    o.rowHeaders = false;
    o.repeatLeadingCols = true;
    const QSizeF page(4000, 5000);
    const QList<PageSpec> pages = paginate(g, u, page, o);
    QList<QList<int>> across;
    for (const PageSpec& p : pages) across << p.cols;
    EXPECT_EQ(across, (QList<QList<int>>{{1, 2, 3, 4}, {1, 2, 5}, {1, 2, 6}, {1, 2, 7}}));
    // Without the option, and for a grid that fits, nothing is repeated.
    o.repeatLeadingCols = false;
    EXPECT_EQ(paginate(g, u, page, o).at(1).cols, (QList<int>{5}));
    o.repeatLeadingCols = true;
    EXPECT_EQ(paginate(g, u, QSizeF(20000, 5000), o).size(), 1);
    // A first column of more than half the width is repeated all the same,
    // alone.
    g.setColWidth(1, 25);
    EXPECT_EQ(paginate(g, u, page, o).at(1).cols, (QList<int>{1, 3}));
}

TEST(GridEvents, EditEndsWhenItsRowGoesOrAnotherCellIsClicked)
{
    auto g = makeGrid(3, 2);
    EventLog log(*g);
    g->setActiveCell(3, 1);
    g->typeText("x");
    g->deleteRows(2, 2);
    EXPECT_FALSE(g->editMode());
    EXPECT_TRUE(log.take().contains("EditMode 1,3 0 same"));

    g->setActiveCell(1, 1);
    g->typeText("yeni");
    g->click(2, 0);  // a header click (a screen sorting) first commits the edit
    EXPECT_EQ(g->text(1, 1), "yeni");
    EXPECT_FALSE(g->editMode());
}

TEST(GridKeys, TabPastTheLastCellIsLeftToTheForm)
{
    auto g = makeGrid(2, 2);
    g->setActiveCell(2, 2);
    EXPECT_EQ(g->key(9), KeyOutcome::NotHandled);
    g->setActiveCell(1, 1);
    EXPECT_EQ(g->key(9, ShiftKey), KeyOutcome::NotHandled);
    EXPECT_EQ(g->key(9), KeyOutcome::Consumed);
    EXPECT_EQ(g->activeCol(), 2);
}

// Tab in a list (a row with nothing to type into) and in a grid without
// rows is left to the form at once: it never walks onto another row of a
// list, which would choose that row. An entry grid keeps walking its cells.
TEST(GridKeys, TabLeavesAListAndAnEmptyGridAtOnce)
{
    struct Case {
        const char* ne;
        int rows;
        bool locked, ticks;
        int r0, c0;
        KeyOutcome out;
        int r1, c1;
    };
    const Case cases[] = {
        {"a list, first cell", 3, true, false, 1, 1, KeyOutcome::NotHandled, 1, 1},
        {"a list, last cell of a row", 3, true, false, 1, 3, KeyOutcome::NotHandled, 1, 3},
        {"a tick list", 3, false, true, 2, 1, KeyOutcome::NotHandled, 2, 1},
        {"no rows", 0, false, false, 1, 1, KeyOutcome::NotHandled, -1, -1},
        {"an entry grid walks on to the next row", 3, false, false, 1, 3, KeyOutcome::Consumed, 2, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.ne);
        auto g = makeGrid(k.rows, 3);
        if (k.locked) g->setLocked(-1, -1, true);
        if (k.ticks)
            for (int c = 1; c <= 3; ++c) g->setKind(-1, c, CellKind::Check);
        g->setActiveCell(k.r0, k.c0);
        EXPECT_EQ(g->key(9), k.out);
        if (k.r1 > 0) {
            EXPECT_EQ(g->activeRow(), k.r1);
            EXPECT_EQ(g->activeCol(), k.c1);
        }
    }
}

// A grid the user adds rows to: Enter past its last entry cell adds a row
// through the screen's add command and goes on there; the row still
// untouched gets no second one after it, and Escape takes it back (also
// with a cell opened on it and nothing typed), telling the screen. A row
// typed into stays; a row added by code is no new row.
TEST(GridRows, EnterPastTheEndAddsARowAndEscapeTakesBackWhatIsNotStored)
{
    auto g = makeGrid(2, 2);
    const auto ekle = [&g] {
        const int r = g->maxRows() + 1;
        g->setMaxRows(r);
        g->setText(r, 2, "YATAKHANE");
        g->setActiveCell(r, 1);
        g->setEditMode(true);
        g->markNewRow(r);
    };
    QList<int> geriAlinan;
    QObject::connect(g.get(), &Grid::rowTakenBack, [&](int r) { geriAlinan << r; });

    // Without an add command Enter at the end is left to the form.
    g->setActiveCell(2, 2);
    EXPECT_EQ(g->key(13, 0, QChar(13)), KeyOutcome::NotHandled);

    g->setRowAdder(ekle);
    EXPECT_EQ(g->key(13, 0, QChar(13)), KeyOutcome::Consumed);
    ASSERT_EQ(g->maxRows(), 3);
    EXPECT_EQ(std::make_pair(g->activeRow(), g->activeCol()), std::make_pair(3, 1));
    EXPECT_TRUE(g->isUntouchedNewRow(3));
    // Enter through the untouched row: no second new row.
    g->key(13, 0, QChar(13));
    g->key(13, 0, QChar(13));
    EXPECT_EQ(g->maxRows(), 3);
    // One Escape closes the empty cell opened on it and takes the row back.
    g->setActiveCell(3, 1);
    g->setEditMode(true);
    EXPECT_EQ(g->key(27), KeyOutcome::Consumed);
    EXPECT_EQ(g->maxRows(), 2);
    EXPECT_FALSE(g->editMode());
    EXPECT_EQ(g->activeRow(), 2);
    EXPECT_EQ(geriAlinan, QList<int>{3});

    // What is being typed into the new row is not stored: Escape takes it
    // back with the row, before the screen's own Escape sees the key.
    int screensEscape = 0;
    QObject::connect(g.get(), &Grid::keyDownEvent, [&](KeyDownEvent* e) { screensEscape += e->vk == 27; });
    g->setActiveCell(2, 2);
    g->key(13, 0, QChar(13));
    g->typeText("101");
    EXPECT_EQ(g->key(27), KeyOutcome::Consumed);
    EXPECT_EQ(g->maxRows(), 2);
    EXPECT_EQ(screensEscape, 0);
    EXPECT_EQ(geriAlinan, (QList<int>{3, 3}));
    // A row whose typing the user finished is kept (the screen stores it).
    g->setActiveCell(2, 2);
    g->key(13, 0, QChar(13));
    g->typeText("101");
    g->key(13, 0, QChar(13));
    EXPECT_EQ(g->key(27), KeyOutcome::NotHandled);
    EXPECT_EQ(g->maxRows(), 3);
    EXPECT_EQ(g->text(3, 1), "101");
    // Typing into a stored row: Escape takes the typing back, the row stays.
    g->setActiveCell(3, 1);
    g->typeText("7");
    ASSERT_TRUE(g->editMode());
    EXPECT_EQ(g->key(27), KeyOutcome::Consumed);
    EXPECT_FALSE(g->editMode());
    EXPECT_EQ(g->text(3, 1), "101");
    EXPECT_EQ(g->maxRows(), 3);
    // With nothing typed the open cell closes and Escape goes on to the screen.
    g->setEditMode(true);
    EXPECT_EQ(g->key(27), KeyOutcome::NotHandled);
    EXPECT_FALSE(g->editMode());
    EXPECT_EQ(screensEscape, 2);

    // Rows changed by code since: the mark is gone.
    g->markNewRow(3);
    g->setMaxRows(4);
    g->setMaxRows(3);
    g->setActiveCell(3, 1);
    EXPECT_EQ(g->key(27), KeyOutcome::NotHandled);
    EXPECT_EQ(g->maxRows(), 3);
    EXPECT_EQ(geriAlinan.size(), 2);
}

// A screen that could not store a change (the file busy, the record gone)
// refuses it from its Change handler: the cell shows what it held, the
// typing waits in the edit opened again on the same cell, and the key that
// ended the edit neither moves nor adds a row; Enter tries again, Escape
// takes the typing back. A picked list item or a tick goes back.
TEST(GridEvents, AChangeTheScreenRefusedKeepsTheTypingInItsCell)
{
    auto g = makeGrid(2, 3);
    g->setText(2, 1, "101");
    g->setText(2, 2, "");
    g->setKind(-1, 3, CellKind::Combo);
    g->setItems(-1, 3, {"YATAKHANE", "DİĞER"});
    g->setText(2, 3, "YATAKHANE");
    int adds = 0;
    g->setRowAdder([&] { ++adds; });
    bool refuse = true;
    QList<std::pair<int, int>> changes;
    QObject::connect(g.get(), &Grid::changed, [&](int c, int r) {
        changes << std::make_pair(r, c);
        if (refuse) g->refuseChange();
    });
    g->focusIn();

    struct Case { const char* name; std::function<void()> end; };
    const Case cases[] = {
        {"Enter", [&] { g->key(13, 0, QChar(13)); }},
        {"Tab", [&] { g->key(9); }},
        {"Down", [&] { g->key(40); }},
        {"Right at the text's end", [&] { g->key(39); }},
        {"a click elsewhere", [&] { g->click(1, 1); }},
        {"code moving the caret", [&] { g->setActiveCell(1, 1); }},
        {"the focus leaving", [&] { g->focusOut(); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        changes.clear();
        g->setActiveCell(2, 2);
        g->typeText("not kırık");
        k.end();
        EXPECT_EQ(changes.size(), 1);
        EXPECT_EQ(g->text(2, 2), "");   // nothing stored shows
        EXPECT_EQ(g->text(2, 1), "101");  // the row keeps its other values
        EXPECT_TRUE(g->editMode());
        EXPECT_TRUE(g->editPending());
        EXPECT_EQ(g->editText(), "not kırık");
        EXPECT_EQ(std::make_pair(g->activeRow(), g->activeCol()), std::make_pair(2, 2));
        EXPECT_EQ(std::make_pair(g->editRow(), g->editCol()), std::make_pair(2, 2));
        EXPECT_TRUE(g->hasFocus());
        EXPECT_EQ(adds, 0);
        g->cancelEdit();
    }

    // Enter on the waiting typing tries again; once stored it moves on.
    g->setActiveCell(2, 2);
    g->typeText("not");
    g->key(13, 0, QChar(13));
    ASSERT_TRUE(g->editPending());
    refuse = false;
    changes.clear();
    g->key(13, 0, QChar(13));
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(g->text(2, 2), "not");
    EXPECT_FALSE(g->editMode());
    EXPECT_EQ(g->activeCol(), 3);

    // Escape takes the waiting typing back, and the next goes to the screen.
    refuse = true;
    g->setActiveCell(2, 2);
    g->typeText("x");
    g->key(13, 0, QChar(13));
    ASSERT_TRUE(g->editPending());
    EXPECT_EQ(g->key(27), KeyOutcome::Consumed);
    EXPECT_FALSE(g->editMode());
    EXPECT_EQ(g->text(2, 2), "not");
    EXPECT_EQ(g->key(27), KeyOutcome::NotHandled);

    // A pick from the list and a tick go back.
    EXPECT_FALSE(g->pickComboItem(2, 3, 1));
    EXPECT_EQ(g->text(2, 3), "YATAKHANE");
    g->setKind(-1, 1, CellKind::Check);
    g->setText(1, 1, "0");
    int clicks = 0;
    QObject::connect(g.get(), &Grid::buttonClicked, [&] { ++clicks; });
    EXPECT_FALSE(g->toggleCheck(1, 1));
    EXPECT_EQ(g->text(1, 1), "0");
    EXPECT_EQ(clicks, 0);

    // Outside a Change handler a refusal does nothing.
    g->refuseChange();
    refuse = false;
    g->setActiveCell(2, 2);
    g->typeText("y");
    g->key(13, 0, QChar(13));
    EXPECT_EQ(g->text(2, 2), "y");
    EXPECT_FALSE(g->editMode());
}
