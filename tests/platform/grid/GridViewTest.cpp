#include "platform/grid/ColumnFit.h"
#include "platform/grid/GridPainter.h"
#include "platform/grid/GridPrint.h"
#include "platform/grid/GridView.h"
#include "platform/grid/VbColor.h"
#include "platform/sys/Beeper.h"
#include "tests/support/ImlecCizimi.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFontMetricsF>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace grid;

inline void PrintTo(const QString& q, std::ostream* os) { *os << '"' << q.toStdString() << '"'; }

namespace {

// A shown, focused view over a small grid.
struct Fixture {
    QDialog window;
    GridView* view;
    Grid* g;
    explicit Fixture(int rows = 5, int cols = 4)
    {
        window.resize(500, 300);
        view = new GridView(&window);
        view->setGeometry(10, 10, 480, 280);
        g = view->grid();
        g->setMaxCols(cols);
        g->setMaxRows(rows);
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= cols; ++c) g->setText(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        view->setFocus();
        QApplication::processEvents();
    }
    QPoint centre(int r, int c) const { return view->cellRect(r, c).center(); }
    void click(int r, int c) { QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre(r, c)); }
    // Keys go where a user's keys go: to the widget with the focus.
    void type(const QString& text)
    {
        for (QChar ch : text) QTest::keyClick(QApplication::focusWidget(), ch.toLatin1() ? ch.toLatin1() : 'x');
    }
    void key(Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(QApplication::focusWidget(), k, m); }
};

}  // namespace

TEST(GridView, AGivingColumnNarrowsSoThatEveryColumnFitsTheView)
{
    GridView v;
    v.resize(300, 200);
    Grid& g = *v.grid();
    g.setMaxCols(3);
    g.setMaxRows(50);  // taller than the view: room for its scroll bar
    g.setHeaderText(1, QStringLiteral("Seçim"));
    g.setColWidth(1, 7);
    g.setHeaderText(2, QStringLiteral("Sınıf"));
    g.setColWidth(2, 40);
    g.setHeaderText(3, QStringLiteral("No"));
    g.setColWidth(3, 5);
    const int verilen = fitColumnsToView(v, 2);
    int toplam = v.rowHeaderWidthPx();
    for (int c = 1; c <= 3; ++c) toplam += v.colWidthPx(c);
    const int alan = v.width() - 2 * v.frameWidth() - v.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &v);
    EXPECT_GT(verilen, 0);
    EXPECT_LE(toplam, alan);
    EXPECT_GE(toplam, alan - 1);          // no more than needed
    EXPECT_EQ(g.colWidth(1), 7);          // the others keep theirs
    EXPECT_EQ(fitColumnsToView(v, 2), 0);  // once is enough
    // A column never gets narrower than its header's longest word.
    g.setColWidth(3, 60);
    fitColumnsToView(v, 2);
    const QFontMetrics fm(GridPainter(g).cellFont(0, 2));
    EXPECT_GE(v.colWidthPx(2), fm.horizontalAdvance(QStringLiteral("Sınıf")) + 4);
}

// A column cut short of a choice of its pick list (no row needs to hold it)
// or of a text it holds grows into the room right of the last column, then
// from what a locked column spares beyond its contents and its header; an
// entry column keeps its planned width, and nothing comes to scroll sideways.
TEST(GridView, ColumnsGrowToTheirPickListAndContentsWithinTheView)
{
    struct Durum {
        const char* ad;
        int bosYer;         // room right of the planned columns
        bool kilitliVerir;  // column 3 is locked (shown only) and wide
        bool hepsiSigar;    // columns 1 and 2 then show all they need
    } durumlar[] = {
        {"free room", 300, false, true},
        {"a locked column gives", 2, true, true},
        {"an entry column keeps its width", 2, false, false},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        GridView v;
        Grid& g = *v.grid();
        g.setMaxCols(3);
        g.setMaxRows(2);
        g.setHeaderText(1, QStringLiteral("Türü"));
        g.setColWidth(1, 6);
        g.setKind(-1, 1, CellKind::Combo);
        g.setItems(-1, 1, {QStringLiteral("  "), QStringLiteral("YATAKHANE"), QStringLiteral("ETÜT SALONU")});
        g.setHeaderText(2, QStringLiteral("E posta"));
        g.setColWidth(2, 8);
        g.setText(2, 2, QStringLiteral("ataturkanadolulisesi@meb.k12.tr"));
        g.setHeaderText(3, QStringLiteral("Açıklama"));
        g.setColWidth(3, 40);
        if (d.kilitliVerir)
            g.setLocked(-1, 3, true);
        const auto toplam = [&] {
            int t = v.rowHeaderWidthPx();
            for (int c = 1; c <= 3; ++c) t += v.colWidthPx(c);
            return t;
        };
        const int kenar = 2 * v.frameWidth() + v.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &v);
        v.resize(toplam() + kenar + d.bosYer, 200);
        const int ucuncu = v.colWidthPx(3);
        v.show();
        QApplication::processEvents();
        const QFontMetrics fm(GridPainter(g).cellFont(1, 1));
        EXPECT_EQ(v.colWidthPx(1) >= fm.horizontalAdvance(QStringLiteral("ETÜT SALONU")) + 4
                      && v.colWidthPx(2) >= fm.horizontalAdvance(QStringLiteral("ataturkanadolulisesi@meb.k12.tr")) + 4,
                  d.hepsiSigar)
            << v.colWidthPx(1) << ' ' << v.colWidthPx(2);
        EXPECT_EQ(columnNeedPx(v, 1) <= v.colWidthPx(1) && columnNeedPx(v, 2) <= v.colWidthPx(2), d.hepsiSigar);
        if (d.kilitliVerir) {
            EXPECT_GE(v.colWidthPx(3), fm.horizontalAdvance(QStringLiteral("Açıklama")) + 4);
        } else {
            EXPECT_EQ(v.colWidthPx(3), ucuncu);
        }
        EXPECT_LE(toplam(), v.width() - kenar);  // nothing scrolls sideways
    }
}

// What a column needs is what its widest text takes as the painter lays it
// out, whatever its letters: narrow ones, wide ones, pairs the font kerns,
// Turkish letters, digits of a float column, blanks at the ends, texts of
// one letter count and many rows repeating one text.
TEST(GridView, AColumnNeedsWhatItsWidestTextTakesShaped)
{
    const QString dar = QString(60, u'i');
    const struct Durum {
        const char* ad;
        CellKind tur;
        QStringList metinler;
    } durumlar[] = {
        {"narrow letters", CellKind::Text, {dar, QStringLiteral("WWWWWWWWWW"), QStringLiteral("kısa")}},
        {"narrow letters longest by count", CellKind::Text, {QString(90, u'l'), QStringLiteral("MMMMMMMMMMMMMMMMMMMM")}},
        {"kerned pairs", CellKind::Text, {QStringLiteral("AVAVAVAVAVAV"), QStringLiteral("To Ta Te Yo LT"), QStringLiteral("ffffff")}},
        {"Turkish letters", CellKind::Text, {QStringLiteral("ĞÜŞİÖÇ ğüşıöç"), QStringLiteral("KARAMUSTAFAOĞLU"), QStringLiteral("ıııııııııııı")}},
        {"letters past the table", CellKind::Text, {QStringLiteral("“Kesin” — toplam…"), QStringLiteral("abc")}},
        {"blanks at the ends", CellKind::Text, {QStringLiteral("   geniş metin   "), QStringLiteral("orta")}},
        {"equal letter counts", CellKind::Text, {QStringLiteral("iiiiiiii"), QStringLiteral("WWWWWWWW"), QStringLiteral("llllllll")}},
        {"float column", CellKind::Float, {QStringLiteral("11111111.11"), QStringLiteral("99999999.99"), QStringLiteral("-1")}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        GridView v;
        Grid& g = *v.grid();
        g.setMaxCols(1);
        g.setHeaderText(1, QStringLiteral("A"));
        g.setColWidth(1, 3);
        g.setKind(-1, 1, d.tur);
        g.setMaxRows(int(d.metinler.size()) * 50);
        for (int r = 1; r <= g.maxRows(); ++r)  // each text on many rows, in turn and repeated
            g.setText(r, 1, d.metinler.at((r - 1) / 25 % d.metinler.size()));
        const QFontMetrics fm(GridPainter(g).cellFont(1, 1));
        int beklenen = 0;
        for (int r = 1; r <= g.maxRows(); ++r)
            beklenen = std::max(beklenen, fm.horizontalAdvance(g.text(r, 1).trimmed()) + 4);
        EXPECT_EQ(columnNeedPx(v, 1), beklenen);
    }
}

namespace {

// A font whose digits differ in advance (a text font's proportional
// figures, or a symbol font's glyphs in the digits' places), from those the
// machine has.
QString rakamlariFarkliYazi()
{
    for (const QString& aile : QFontDatabase::families()) {
        const QFontMetricsF fm(QFont(aile, 10));
        for (const QChar rakam : QStringLiteral("123456789"))
            if (fm.horizontalAdvance(rakam) != fm.horizontalAdvance(QLatin1Char('0')))
                return aile;
    }
    return QString();
}

}  // namespace

// Texts that differ only in their digits (numbers, dates, telephone and
// identity numbers) may share one shaping, but what a column needs is still
// what its widest text takes as the painter lays it out: digits a font kerns
// together ("11"), digits beside kerned letters, Turkish letters, letters of
// other scripts, and a font whose digits are not of one width; each in both
// orders, so that either the wider or the narrower text of a pattern comes
// first.
TEST(GridView, TextsDifferingInDigitsNeedWhatTheyTakeShaped)
{
    const QString oransal = rakamlariFarkliYazi();
    ASSERT_FALSE(oransal.isEmpty()) << "no font with digits of different widths";
    const struct Yazi {
        const char* ad;
        FontSpec yazi;
    } yazilar[] = {{"the grid's font", {}}, {"bold", {QString(), 0, true, false}}, {"digits of many widths", {oransal, 11}}};
    const struct Durum {
        const char* ad;
        QStringList metinler;
    } durumlar[] = {
        {"numbers kerned together", {QStringLiteral("1111"), QStringLiteral("1011"), QStringLiteral("4444"), QStringLiteral("1001")}},
        {"only kerned digits", {QStringLiteral("111111"), QStringLiteral("111 111"), QStringLiteral("1.111")}},
        {"dates", {QStringLiteral("11.11.2011"), QStringLiteral("01.01.2000"), QStringLiteral("31.12.1999"), QStringLiteral("17.07.1977")}},
        {"telephone numbers", {QStringLiteral("(0312) 111 11 11"), QStringLiteral("(0212) 444 00 00"), QStringLiteral("(0532) 717 17 71")}},
        {"identity numbers", {QStringLiteral("11111111110"), QStringLiteral("10000000146"), QStringLiteral("74747474740")}},
        {"digits beside kerned letters", {QStringLiteral("AV1 T7y 1Ty"), QStringLiteral("AV0 T0y 0Ty"), QStringLiteral("AV8 T8y 8Ty"), QStringLiteral("L1Y 7A")}},
        {"Turkish letters", {QStringLiteral("Öğrenci 1011 İŞĞ"), QStringLiteral("Öğrenci 1001 İŞĞ"), QStringLiteral("Öğrenci 2468 İŞĞ"), QStringLiteral("ığüş 11,11 ç")}},
        {"other scripts", {QStringLiteral("Ωμέγα 111"), QStringLiteral("Ωμέγα 808"), QStringLiteral("Привет 101"), QStringLiteral("مرحبا 11")}},
        {"blanks at the ends", {QStringLiteral("  11.11.2011 "), QStringLiteral(" 00.00.0000  "), QStringLiteral("1111 ")}},
    };
    for (const Yazi& y : yazilar)
        for (const Durum& d : durumlar)
            for (const bool tersten : {false, true}) {
                SCOPED_TRACE(std::string(y.ad) + ", " + d.ad + (tersten ? ", reversed" : ""));
                GridView v;
                Grid& g = *v.grid();
                g.setMaxCols(1);
                g.setHeaderText(1, QStringLiteral("A"));
                g.setColWidth(1, 3);
                if (!y.yazi.family.isEmpty() || y.yazi.bold)
                    g.setFont(-1, 1, y.yazi);
                QStringList metinler = d.metinler;
                if (tersten)
                    std::reverse(metinler.begin(), metinler.end());
                g.setMaxRows(int(metinler.size()) * 30);
                for (int r = 1; r <= g.maxRows(); ++r)  // each text on many rows, in turn and repeated
                    g.setText(r, 1, metinler.at((r - 1) / 3 % metinler.size()));
                const QFontMetrics fm(GridPainter(g).cellFont(1, 1));
                int beklenen = 0;
                for (int r = 1; r <= g.maxRows(); ++r)
                    beklenen = std::max(beklenen, fm.horizontalAdvance(g.text(r, 1).trimmed()) + 4);
                EXPECT_EQ(columnNeedPx(v, 1), beklenen);
            }
}

// A list of many students (names, numbers, dates, telephone and identity
// numbers, addresses with house numbers) shown in narrow columns: each
// column needs what its widest cell takes shaped, and once shown each
// column holds that, grown by no more than a pixel's rounding where it was
// cut.
TEST(GridView, AColumnOfManyNumbersAndNamesFitsAsEveryCellShaped)
{
    const QString adlar[] = {QStringLiteral("AYŞE"), QStringLiteral("Tülay"), QStringLiteral("VEYSEL"), QStringLiteral("Yavuz"),
                             QStringLiteral("İLKNUR"), QStringLiteral("Ömer Faruk"), QStringLiteral("ÇAĞATAY"), QStringLiteral("Ali")};
    const QString soyadlar[] = {QStringLiteral("AVCI"), QStringLiteral("Tatlıtuğ"), QStringLiteral("KARAMUSTAFAOĞLU"),
                                QStringLiteral("Yıldız"), QStringLiteral("ŞAHİN"), QStringLiteral("Öztürk")};
    constexpr int kSatir = 1500, kSutun = 7;
    GridView v;
    Grid& g = *v.grid();
    g.setMaxCols(kSutun);
    g.setMaxRows(kSatir);
    const char* basliklar[kSutun] = {"No", "Adı", "Soyadı", "Doğum Tarihi", "T.C. Kimlik No", "Telefon", "Adres"};
    for (int c = 1; c <= kSutun; ++c) {
        g.setHeaderText(c, QString::fromUtf8(basliklar[c - 1]));
        g.setColWidth(c, 4);
        g.setLocked(-1, c, true);
    }
    g.setFont(-1, 6, {QString(), 0, true, false});
    g.beginUpdate();
    for (int r = 1; r <= kSatir; ++r) {
        const int k = (r * 7919) % 10007;
        g.setText(r, 1, QString::number(r));
        g.setText(r, 2, adlar[r % 8]);
        g.setText(r, 3, soyadlar[(r / 8) % 6]);
        g.setText(r, 4, QStringLiteral("%1.%2.%3").arg(1 + k % 28, 2, 10, QLatin1Char('0')).arg(1 + k % 12, 2, 10, QLatin1Char('0')).arg(1990 + k % 30));
        g.setText(r, 5, QString::number(10000000000LL + qint64(k) * 987654321LL % 89999999999LL));
        g.setText(r, 6, QStringLiteral("(0%1) %2 %3 %4").arg(212 + k % 300).arg(100 + k % 900).arg(10 + k % 90).arg(11 + k % 89));
        g.setText(r, 7, QStringLiteral("Atatürk Cad. No: %1/%2 Yavuz Apt. %3").arg(k % 211).arg(r % 17).arg(adlar[k % 8]));
    }
    g.endUpdate();
    std::vector<int> gerek(kSutun + 1, 0), once(kSutun + 1, 0);
    for (int c = 1; c <= kSutun; ++c) {
        const QFontMetrics fm(GridPainter(g).cellFont(1, c));
        for (int r = 1; r <= kSatir; ++r)
            gerek[c] = std::max(gerek[c], fm.horizontalAdvance(g.text(r, c).trimmed()) + 4);
        const QFontMetrics baslik(GridPainter(g).cellFont(0, c));
        for (const QString& kelime : g.headerText(c).split(QLatin1Char(' ')))
            gerek[c] = std::max(gerek[c], baslik.horizontalAdvance(kelime) + 6);
        EXPECT_EQ(columnNeedPx(v, c), gerek[c]) << "column " << c;
        once[c] = v.colWidthPx(c);
    }
    v.resize(1360, 400);
    v.show();
    QApplication::processEvents();
    for (int c = 1; c <= kSutun; ++c) {
        SCOPED_TRACE(basliklar[c - 1]);
        EXPECT_GE(v.colWidthPx(c), gerek[c]);
        EXPECT_LE(v.colWidthPx(c), std::max(once[c], gerek[c] + 1));
    }
}

// A column whose texts take just more than its width grows when shown,
// also when it holds only narrow letters, which whole-pixel letter widths
// would count short.
TEST(GridView, AColumnOfNarrowLettersIsSeenCut)
{
    GridView v;
    Grid& g = *v.grid();
    g.setMaxCols(2);
    g.setMaxRows(3);
    g.setHeaderText(1, QStringLiteral("A"));
    g.setHeaderText(2, QStringLiteral("B"));
    const QString dar = QString(60, u'i') + QString(30, u'l');
    g.setText(2, 1, dar);
    const QFontMetrics fm(GridPainter(g).cellFont(1, 1));
    const int gerek = fm.horizontalAdvance(dar) + 4;
    g.setColWidth(1, (gerek - 3) / v.charWidthPx());
    ASSERT_LT(v.colWidthPx(1), gerek);
    v.resize(v.colWidthPx(1) + 400, 200);
    v.show();
    QApplication::processEvents();
    EXPECT_GE(v.colWidthPx(1), gerek);
}

// Rows a screen loads after the grid is shown are fitted as well: once the
// fill is done, a column cut by them grows, whether the fill suspended
// repaints or not.
TEST(GridView, RowsLoadedAfterTheFirstShowAreFitted)
{
    for (const bool askida : {false, true}) {
        SCOPED_TRACE(askida ? "suspended" : "cell by cell");
        GridView v;
        Grid& g = *v.grid();
        g.setMaxCols(2);
        g.setHeaderText(1, QStringLiteral("E posta"));
        g.setColWidth(1, 8);
        g.setHeaderText(2, QStringLiteral("Telefon"));
        g.setColWidth(2, 8);
        v.resize(600, 200);
        v.show();
        QApplication::processEvents();
        const int once = v.colWidthPx(1);
        const QString uzun = QStringLiteral("ataturkanadolulisesi@meb.k12.tr");
        if (askida)
            v.beginUpdate();
        g.setMaxRows(40);
        for (int r = 1; r <= 40; ++r) {
            g.setText(r, 1, r == 37 ? uzun : QStringLiteral("a@b.tr"));
            g.setText(r, 2, QStringLiteral("0344"));
        }
        if (askida)
            v.endUpdate();
        QApplication::processEvents();
        const QFontMetrics fm(GridPainter(g).cellFont(1, 1));
        EXPECT_GT(v.colWidthPx(1), once);
        EXPECT_GE(v.colWidthPx(1), fm.horizontalAdvance(uzun) + 4);
        EXPECT_EQ(g.colWidth(2), 8);  // a column that shows its texts keeps its width
        // A grid hidden when it is filled is fitted when it shows again.
        v.hide();
        g.setText(1, 2, QStringLiteral("0344 221 45 67 dahili 1234"));
        v.show();
        QApplication::processEvents();
        EXPECT_GE(v.colWidthPx(2), fm.horizontalAdvance(QStringLiteral("0344 221 45 67 dahili 1234")) + 4);
    }
}

TEST(GridView, TypingEditsThroughTheEditorAndEnterCommits)
{
    Fixture f;
    f.g->setEnterAction(EnterAction::Down);
    f.g->setMaxLength(-1, 2, 4);
    QSignalSpy changes(f.g, &Grid::changed);
    QSignalSpy edits(f.g, &Grid::editChanged);
    f.click(2, 2);
    f.type("abcdef");  // the first key replaces the text; the length limit holds
    ASSERT_NE(f.view->editorWidget(), nullptr);
    EXPECT_EQ(qobject_cast<QLineEdit*>(f.view->editorWidget())->text(), "abcd");
    EXPECT_EQ(edits.count(), 4);
    f.key(Qt::Key_Return);
    EXPECT_EQ(f.g->text(2, 2), "abcd");
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(f.g->activeRow(), 3);
    QApplication::processEvents();
    EXPECT_EQ(f.view->editorWidget(), nullptr);

    // F2 keeps the text; Escape gives it back.
    f.key(Qt::Key_F2);
    f.type("zz");
    EXPECT_EQ(qobject_cast<QLineEdit*>(f.view->editorWidget())->text(), "3,2z");
    f.key(Qt::Key_Escape);
    EXPECT_EQ(f.g->text(3, 2), "3,2");
    EXPECT_FALSE(f.g->editMode());
}

// A key the cell editor leaves alone (F2, F5, Pause, ...) goes back up to
// the grid, its parent: it once went round between the two until the
// program died, and the typing with it. Each such key, alone or with a
// modifier, keeps the cell being typed as typed.
TEST(GridView, AKeyTheCellEditorLeavesAloneKeepsTheTyping)
{
    Fixture f;
    f.click(2, 2);
    f.type("Fen");
    for (const Qt::Key k : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F5, Qt::Key_F12, Qt::Key_Pause, Qt::Key_Print,
                            Qt::Key_Insert})
        for (const Qt::KeyboardModifiers m : {Qt::KeyboardModifiers{}, Qt::KeyboardModifiers{Qt::ShiftModifier},
                                              Qt::KeyboardModifiers{Qt::ControlModifier},
                                              Qt::KeyboardModifiers{Qt::AltModifier}}) {
            f.key(k, m);
            ASSERT_TRUE(f.g->editMode()) << QKeySequence(QKeyCombination(m, k)).toString().toStdString();
            auto* ed = qobject_cast<QLineEdit*>(f.view->editorWidget());
            ASSERT_NE(ed, nullptr);
            EXPECT_EQ(ed->text(), "Fen") << QKeySequence(QKeyCombination(m, k)).toString().toStdString();
        }
    f.key(Qt::Key_Return);
    EXPECT_EQ(f.g->text(2, 2), "Fen");
}

TEST(GridView, KeyPressHandlerChangesWhatTheEditorTypes)
{
    Fixture f;
    QObject::connect(f.g, &Grid::keyPressEvent, [](KeyPressEvent* e) {
        if (e->ch == QLatin1Char('a')) e->ch = QChar(u'ş');
        if (e->ch == QLatin1Char('q')) e->ch = QChar();
    });
    f.click(1, 1);
    f.type("xaqa");
    EXPECT_EQ(qobject_cast<QLineEdit*>(f.view->editorWidget())->text(), QString::fromUtf16(u"xşş"));
}

TEST(GridView, HandlerWritingTheEditedCellShowsAtOnceAndSurvivesTheCommit)
{
    // A roll-call grid: the KeyPress handler writes the code of the key into
    // the active cell itself and drops the key.
    Fixture f;
    f.g->setEditModePermanent(true);
    f.g->setEnterAction(EnterAction::Down);
    QObject::connect(f.g, &Grid::keyPressEvent, [&f](KeyPressEvent* e) {
        if (e->ch == QLatin1Char('g')) {
            f.g->setText(e->row, e->col, QStringLiteral("G"));
            e->ch = QChar();
        }
    });
    f.click(1, 2);
    ASSERT_TRUE(f.g->editMode());
    f.type("x");  // typed by the user before the handler writes
    auto* editor = qobject_cast<QLineEdit*>(f.view->editorWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->text().endsWith('x')) << editor->text().toStdString();
    f.type("g");
    EXPECT_EQ(editor->text(), "G");  // the open editor shows what the code wrote
    EXPECT_EQ(f.g->editText(), "G");
    f.key(Qt::Key_Return);
    EXPECT_EQ(f.g->text(1, 2), "G");  // the commit did not put "x" back
    EXPECT_EQ(f.g->activeRow(), 2);

    // Typing after the write goes on from the written text.
    f.type("g");
    editor = qobject_cast<QLineEdit*>(f.view->editorWidget());
    ASSERT_NE(editor, nullptr);
    f.type("a");
    EXPECT_EQ(editor->text(), "Ga");
    f.key(Qt::Key_Return);
    EXPECT_EQ(f.g->text(2, 2), "Ga");

    // A write to another cell leaves the edit alone.
    f.type("z");
    const QString typed = f.g->editText();
    EXPECT_TRUE(typed.endsWith('z'));
    f.g->setText(4, 4, "w");
    EXPECT_EQ(f.g->editText(), typed);
    f.key(Qt::Key_Escape);
    EXPECT_EQ(f.g->text(3, 2), "3,2");
}

TEST(GridView, EscapeOutsideEditingGoesOnToTheDialog)
{
    Fixture f;
    QSignalSpy rejected(&f.window, &QDialog::rejected);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    QApplication::sendEvent(f.view, &esc);
    EXPECT_EQ(rejected.count(), 1);  // the grid left it to the dialog
    f.window.show();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(f.view, &down);
    EXPECT_TRUE(down.isAccepted());
    EXPECT_EQ(f.g->activeRow(), 2);
}

TEST(GridView, TickBoxTogglesExactlyOncePerClick)
{
    Fixture f;
    f.g->setKind(-1, 3, CellKind::Check);
    f.g->setText(2, 3, "");
    int buttonClicks = 0, rowClicks = 0;
    QObject::connect(f.g, &Grid::buttonClicked, [&] { ++buttonClicks; });
    // The screen toggles on a row click unless the click already did.
    QObject::connect(f.g, &Grid::clicked, [&](ClickEvent* e) {
        ++rowClicks;
        if (!e->toggledCheck && e->row >= 1) f.g->toggleCheck(e->row, 3);
    });
    f.click(2, 3);
    EXPECT_EQ(f.g->text(2, 3), "1");
    EXPECT_EQ(buttonClicks, 1);
    f.click(2, 3);
    EXPECT_EQ(f.g->text(2, 3), "0");
    f.click(2, 1);
    EXPECT_EQ(f.g->text(2, 3), "1");
    EXPECT_EQ(buttonClicks, 3);
    EXPECT_EQ(rowClicks, 3);
    f.g->setLocked(2, 3, true);
    f.click(2, 3);
    EXPECT_EQ(f.g->text(2, 3), "1");  // locked: no toggle, no ButtonClicked
    EXPECT_EQ(buttonClicks, 3);
    EXPECT_EQ(rowClicks, 4);
}

TEST(GridView, GeometryHitTestsAndScrolling)
{
    Fixture f(200, 30);
    f.g->setColHidden(2, true);
    f.g->setHeaderRowCount(2);
    QApplication::processEvents();
    EXPECT_TRUE(f.view->cellRect(1, 2).isNull());  // hidden
    const struct {
        int r, c;
    } cells[] = {{1, 1}, {3, 3}, {5, 4}, {0, 3}, {-1, 3}, {4, 0}};
    for (auto [r, c] : cells) {
        const QRect rc = f.view->cellRect(r, c);
        ASSERT_FALSE(rc.isNull()) << r << "," << c;
        EXPECT_EQ(f.view->cellAt(rc.center()), std::make_pair(r, c)) << r << "," << c;
    }
    EXPECT_EQ(f.view->rowAt(QPoint(5000, 5000)), -1);

    // Overlay controls map the rect into their own parent.
    const QRect in = f.view->cellRectIn(&f.window, 3, 3);
    EXPECT_EQ(in.topLeft(), f.view->viewport()->mapTo(&f.window, f.view->cellRect(3, 3).topLeft()));

    QSignalSpy geo(f.view, &GridView::geometryChanged);
    f.view->showCell(50, 10);
    EXPECT_EQ(f.view->topRow(), 50);
    EXPECT_EQ(f.view->leftCol(), 10);
    EXPECT_GE(geo.count(), 1);
    EXPECT_EQ(f.view->cellAt(f.view->cellRect(50, 10).center()), std::make_pair(50, 10));

    // The caret moved by code is scrolled into view.
    f.g->setActiveCell(200, 30);
    EXPECT_FALSE(f.view->cellRect(200, 30).isNull());
    EXPECT_TRUE(f.view->viewport()->rect().contains(f.view->cellRect(200, 30)));
}

TEST(GridView, RowDropBetweenGridsReportsSourceRowAndTarget)
{
    Fixture f;
    GridView other(&f.window);
    other.setGeometry(10, 200, 300, 90);
    other.grid()->setMaxCols(2);
    other.grid()->setMaxRows(3);
    other.show();
    QApplication::processEvents();

    QList<DragEvent> overs, drops;
    QObject::connect(other.grid(), &Grid::dragOver, [&](DragEvent* e) { overs << *e; });
    QObject::connect(other.grid(), &Grid::dropped, [&](DragEvent* e) { drops << *e; });

    std::unique_ptr<QMimeData> mime(f.view->rowDragMimeData(4));
    const QPoint at = other.cellRect(2, 1).center();
    QDragEnterEvent enter(at, Qt::MoveAction, mime.get(), Qt::LeftButton, {});
    QApplication::sendEvent(other.viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDragMoveEvent move(at, Qt::MoveAction, mime.get(), Qt::LeftButton, {});
    QApplication::sendEvent(other.viewport(), &move);
    QDropEvent drop(at, Qt::MoveAction, mime.get(), Qt::LeftButton, {});
    QApplication::sendEvent(other.viewport(), &drop);
    ASSERT_EQ(overs.size(), 1);
    ASSERT_EQ(drops.size(), 1);
    EXPECT_EQ(drops[0].source, f.g);
    EXPECT_EQ(drops[0].sourceRow, 4);
    EXPECT_EQ(drops[0].row, 2);
    EXPECT_EQ(drops[0].col, 1);

    // A drag whose source grid is gone is refused.
    std::unique_ptr<QMimeData> stale;
    {
        GridView gone;
        gone.grid()->setMaxRows(1);
        stale.reset(gone.rowDragMimeData(1));
    }
    QDropEvent drop2(at, Qt::MoveAction, stale.get(), Qt::LeftButton, {});
    QApplication::sendEvent(other.viewport(), &drop2);
    EXPECT_EQ(drops.size(), 1);
}

TEST(GridView, ComboListOpensByAltDownAndAPickIsAUserChange)
{
    Fixture f;
    f.g->setKind(-1, 2, CellKind::Combo);
    f.g->setItems(-1, 2, {"  ", "YATAKHANE", "ETÜT SALONU", "DİĞER"});
    QSignalSpy changes(f.g, &Grid::changed);
    QSignalSpy drop(f.g, &Grid::comboDropDown);
    f.g->setActiveCell(1, 2);
    f.key(Qt::Key_Down, Qt::AltModifier);
    ASSERT_EQ(drop.count(), 1);
    auto* cb = qobject_cast<QComboBox*>(f.view->editorWidget());
    ASSERT_NE(cb, nullptr);
    EXPECT_EQ(cb->count(), 4);
    emit cb->activated(2);
    EXPECT_EQ(f.g->text(1, 2), QString::fromUtf16(u"ETÜT SALONU"));
    EXPECT_EQ(changes.count(), 1);
    cb->hidePopup();
    QApplication::processEvents();
}

TEST(GridView, PaintsLockColourSelectionAndFocusLook)
{
    Fixture f;
    f.g->setLockBackColor(vbRgb(255, 240, 160));
    f.g->setLocked(2, 2, true);
    f.g->setBackColor(3, 3, vbRgb(151, 203, 255));
    f.g->setSelBackColor(vb::SelList);
    f.g->setSelection({4, 1, 4, 4});
    f.g->setShadowColor(vb::HeaderFocused);
    QApplication::processEvents();
    const QImage img = f.view->viewport()->grab().toImage();
    auto at = [&](int r, int c) {
        const QRect rc = f.view->cellRect(r, c);
        return img.pixelColor(rc.right() - 3, rc.top() + 3);
    };
    EXPECT_EQ(at(2, 2), QColor(255, 240, 160));
    EXPECT_EQ(at(3, 3), QColor(151, 203, 255));
    EXPECT_EQ(at(4, 2), vbToColor(vb::SelList));
    EXPECT_EQ(at(0, 2), vbToColor(vb::HeaderFocused));
    EXPECT_EQ(f.g->backColor(2, 2), 0xFFFFFFu);  // the lock colour was only painted
}

TEST(GridView, PrintedPageUsesTheSamePainter)
{
    Grid g;
    g.setMaxCols(3);
    g.setMaxRows(30);
    for (int r = 1; r <= 30; ++r) g.setText(r, 1, QStringLiteral("Satır %1").arg(r));
    g.setBackColor(1, 2, vbRgb(255, 0, 0));
    GridUnits u;
    PrintOptions o;
    o.marginLeft = o.marginTop = 720;
    const QSizeF a4(11906, 16838);
    const QList<PageSpec> pages = paginate(g, u, a4, o);
    ASSERT_EQ(pages.size(), 1);
    QImage img(int(a4.width() / 15), int(a4.height() / 15), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    renderPage(p, g, u, pages[0], o, 1.0 / 15);
    p.end();
    // Row 1, column 2 lies right of the row header and column 1, under the header row.
    const double x = (720 + u.colTwips(g, 0) + u.colTwips(g, 1) + 100) / 15;
    const double y = (720 + u.rowTwips(g, 0) + 60) / 15;
    EXPECT_EQ(img.pixelColor(int(x), int(y)), QColor(255, 0, 0));
}

TEST(GridView, KindsSpansAndRowModeLook)
{
    QDialog window;
    window.resize(620, 260);
    GridView view(&window);
    view.setGeometry(5, 5, 610, 250);
    Grid& g = *view.grid();
    g.setMaxCols(8);
    g.setMaxRows(5);
    g.setHeaderRowCount(2);
    g.addHeaderSpan({-1, 1, 1, 2, QStringLiteral("Öğrenci")});
    g.addHeaderSpan({-1, 3, 2, 1, QStringLiteral("Seç")});
    g.addHeaderSpan({-1, 4, 1, 5, QStringLiteral("Ödemeler")});
    g.setHeaderText(1, QStringLiteral("No"));
    g.setHeaderText(2, QStringLiteral("Adı\r\nSoyadı"));
    g.setRowHeight(0, 20);
    g.setKind(-1, 3, CellKind::Check);
    g.setKind(-1, 4, CellKind::Float);
    CellStyle money;
    money.thousands = true;
    g.setStyle(Scope::column(4), money);
    g.setKind(-1, 5, CellKind::Combo);
    g.setItems(-1, 5, {QStringLiteral("Erkek"), QStringLiteral("Kız")});
    g.setKind(-1, 6, CellKind::Button);
    g.setStyle(Scope::column(6), [] { CellStyle s; s.buttonCaption = QStringLiteral("Öğretmen İşle"); return s; }());
    g.setColWidth(6, 12);
    CellStyle pw;
    pw.password = true;
    g.setStyle(Scope::column(7), pw);
    g.setKind(-1, 8, CellKind::Date);
    for (int r = 1; r <= 5; ++r) {
        g.setInteger(r, 1, 100 + r);
        g.setText(r, 2, r == 2 ? QStringLiteral("Çağla\r\nÖztürk") : QStringLiteral("Işıl Şen"));
        g.setText(r, 3, r % 2 ? "1" : "");
        g.setDouble(r, 4, 1234.5 * r);
        g.setComboIndex(r, 5, r % 2);
        g.setText(r, 7, "gizli");
        g.setText(r, 8, "01.09.2026");
    }
    g.setRowHeight(2, 24);
    g.setLockBackColor(vbRgb(250, 250, 210));
    g.setLocked(4, -1, true);
    g.setBorderColor(5, 2, vbRgb(128, 128, 128));
    g.setOperationMode(OperationMode::Row);
    g.setSelBackColor(vb::SelList);
    g.setActiveCell(3, 1);
    window.show();
    QApplication::processEvents();
    const QImage img = view.grab().toImage();
    img.save(QDir::current().filePath(QStringLiteral("grid_kinds.png")));

    const QPoint vo = view.viewport()->pos();
    auto at = [&](int r, int c) {
        const QRect rc = view.cellRect(r, c).translated(vo);
        return img.pixelColor(rc.right() - 3, rc.top() + 3);
    };
    EXPECT_EQ(at(3, 2), vbToColor(vb::SelList));                 // the active row in row mode
    EXPECT_EQ(at(4, 1), QColor(250, 250, 210));                  // locked row
    EXPECT_EQ(at(-1, 5), vbToColor(g.shadowColor()));            // inside a span
    EXPECT_EQ(g.text(2, 4), "2,469.00");
    EXPECT_EQ(view.cellAt(view.cellRect(-1, 2).center()), std::make_pair(-1, 2));
}

TEST(GridView, TabPastTheLastCellMovesTheFocusOnAndLeavesTheCell)
{
    Fixture f(2, 2);
    auto* next = new QLineEdit(&f.window);
    next->setGeometry(10, 295, 100, 20);
    next->show();
    QWidget::setTabOrder(f.view, next);
    QStringList leaves;
    QObject::connect(f.g, &Grid::leaveCell,
                     [&](LeaveCellEvent* e) { leaves << QStringLiteral("%1,%2").arg(e->newCol).arg(e->newRow); });
    f.key(Qt::Key_Tab);
    f.key(Qt::Key_Tab);
    f.key(Qt::Key_Tab);
    f.key(Qt::Key_Tab);
    EXPECT_EQ(leaves, (QStringList{"2,1", "1,2", "2,2", "-1,-1"}));
    EXPECT_EQ(QApplication::focusWidget(), next);
}

TEST(GridView, PrintedPageCarriesTwoHeaderRowsAndSpans)
{
    Grid g;
    g.setMaxCols(4);
    g.setMaxRows(3);
    g.setHeaderRowCount(2);
    g.addHeaderSpan({-1, 2, 1, 3, QStringLiteral("Ödemeler")});
    g.setHeaderText(1, QStringLiteral("Ad"), -1);
    g.setShadowColor(vbRgb(0, 200, 0));
    GridUnits u;
    PrintOptions o;
    const QSizeF page(6000, 3000);
    const QList<PageSpec> pages = paginate(g, u, page, o);
    ASSERT_EQ(pages.size(), 1);
    QImage img(400, 200, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    renderPage(p, g, u, pages[0], o, 1.0 / 15);
    p.end();
    img.save(QDir::current().filePath(QStringLiteral("grid_print.png")));
    // Inside the span over columns 2-4 of the upper header row, near its right end.
    const double x = (u.colTwips(g, 0) + 4 * u.colTwips(g, 1) - 60) / 15;
    EXPECT_EQ(img.pixelColor(int(x), 3), QColor(0, 200, 0));
    // The first data row starts below both header rows.
    const double y = (2 * u.rowTwips(g, 0) + 60) / 15;
    EXPECT_EQ(img.pixelColor(int(x), int(y)), QColor(Qt::white));
}

TEST(GridView, ClosingAScreenWhileACellIsEditedIsSafe)
{
    Grid shared;
    shared.setMaxCols(2);
    shared.setMaxRows(2);
    {
        QDialog window;
        auto* view = new GridView(&shared, &window);
        view->setGeometry(0, 0, 200, 100);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        view->setFocus();
        QTest::keyClick(view, 'a');
        ASSERT_NE(view->editorWidget(), nullptr);
    }
    // Closing took the focus away: the typed text was committed.
    EXPECT_FALSE(shared.editMode());
    EXPECT_FALSE(shared.hasFocus());
    EXPECT_EQ(shared.text(1, 1), "a");
    // The grid outlives its view and still works without one.
    shared.typeText("bc");
    shared.commitEdit();
    EXPECT_EQ(shared.text(1, 1), "bc");
}

// The corner over the row numbers counts as a caption of the header row.
TEST(GridView, TheHeaderRowIsAsTallAsTheCornerCaption)
{
    grid::GridView v;
    grid::Grid& g = *v.grid();
    g.setMaxCols(1);
    g.setMaxRows(2);
    g.setRowHeight(0, 12);
    g.setHeaderText(1, QStringLiteral("No"));
    g.setColWidth(1, 6);
    g.setColWidth(0, 5);
    const int tek = v.rowHeightPx(0);
    g.setHeaderText(0, QStringLiteral("Yatak No"));  // wraps onto two lines
    const QFontMetrics fm(grid::GridPainter(g).cellFont(0, 0));
    EXPECT_GE(v.rowHeightPx(0), 2 * fm.lineSpacing());
    EXPECT_GT(v.rowHeightPx(0), tek);
    // Without row numbers the corner is not shown and asks for nothing.
    g.setColHidden(0, true);
    EXPECT_EQ(v.rowHeightPx(0), tek);
}

TEST(GridView, TheHeaderRowIsAsTallAsItsLongestCaption)
{
    grid::GridView v;
    grid::Grid& g = *v.grid();
    g.setMaxCols(2);
    g.setMaxRows(3);
    g.setRowHeight(0, 12);  // one line, as the screen set it
    g.setHeaderText(1, QStringLiteral("No"));
    g.setColWidth(1, 6);
    const int tek = v.rowHeightPx(0);
    g.setHeaderText(2, QStringLiteral("Öğrenci Numarası"));
    g.setColWidth(2, 6);  // narrower than the caption: it wraps onto two lines
    const int iki = v.rowHeightPx(0);
    const QFontMetrics fm(grid::GridPainter(g).cellFont(0, 2));
    EXPECT_GE(iki, 2 * fm.lineSpacing());
    EXPECT_GT(iki, tek);
    EXPECT_EQ(v.headerHeightPx(), iki);
    // A taller height the screen sets is kept; 0 still hides the header strip.
    g.setRowHeight(0, 60);
    EXPECT_EQ(v.rowHeightPx(0), int(std::lround(60 * v.logicalDpiY() / 72.0)));
    g.setRowHeight(0, 0);
    EXPECT_LE(v.rowHeightPx(0), 1);
    // Wholly: not a pixel of the captions is drawn.
    EXPECT_EQ(v.headerHeightPx(), 0);
}

// The entry rules every entry grid shares, over the shapes the screens give
// their grids: Enter walks the entry cells in reading order (locked, hidden
// and tick cells passed over; the next row's first entry cell at a row's end;
// past the last one the focus moves on), typing into a selected cell
// replaces its value (also where every cell opens for editing as the caret
// arrives), and Left/Right inside an edit move the caret, leaving the cell
// only from the edge of its text, so nothing typed lands at the end of the
// cell before. Keys: "\n" Enter, ">" Right, "<" Left, "#" F2.
TEST(GridView, EntryRulesOverTheShapesOfTheEntryGrids)
{
    struct Case {
        const char* ne;
        std::function<void(Grid&)> shape;
        int r0, c0;
        const char* keys;
        QStringList cells;  // "r,c=text" after the keys
        int r1, c1;         // the active cell after the keys; 0,0: the focus left the grid
    };
    auto seats = [](Grid& g) {  // number, two locked names, a hidden column, a tick
        g.setKind(-1, 1, CellKind::Integer);
        g.setLocked(-1, 2, true);
        g.setLocked(-1, 3, true);
        g.setColHidden(4, true);
        g.setKind(-1, 5, CellKind::Check);
        for (int r = 1; r <= g.maxRows(); ++r) g.setText(r, 1, QString());
    };
    auto bands = [](Grid& g) {  // a locked caption column, two value columns, Enter to the right
        g.setLocked(-1, 1, true);
        g.setColHidden(4, true);
        g.setColHidden(5, true);
        g.setEnterAction(EnterAction::Right);
    };
    auto rollCall = [](Grid& g) {  // locked names, one-letter codes, always editing
        g.setLocked(-1, 1, true);
        g.setMaxLength(-1, 2, 3);
        g.setColHidden(3, true);
        g.setColHidden(4, true);
        g.setColHidden(5, true);
        g.setEditModePermanent(true);
    };
    auto plain = [](Grid&) {};
    const Case cases[] = {
        {"seat numbers typed one after another", seats, 1, 1, "101\n102\n", {"1,1=101", "2,1=102"}, 3, 1},
        {"Enter at the last entry cell moves the focus on", seats, 3, 1, "7\n", {"3,1=7"}, 0, 0},
        {"a row of value cells wraps past the locked caption", bands, 1, 2, "3\n5\n8", {"1,2=3", "1,3=5", "2,2=8"}, 2, 2},
        {"typing over a filled cell replaces it", bands, 2, 3, "9\n", {"2,3=9"}, 3, 2},
        {"Right at the end of the typed number leaves the cell", plain, 1, 1, "102>4", {"1,1=102", "1,2=4"}, 1, 2},
        {"Right and Left inside the text move the caret", plain, 1, 1, "#<<>9", {"1,1=1,91"}, 1, 1},
        {"Left at the start of the text leaves the cell", plain, 1, 2, "#<<<<6", {"1,2=1,2", "1,1=6"}, 1, 1},
        {"an always-open cell takes the typed code in place of its text", rollCall, 1, 2, "Y", {"1,2=Y"}, 1, 2},
        {"an always-open cell: Right at once leaves the text whole", rollCall, 1, 2, ">", {"1,2=1,2"}, 1, 2},
    };
    for (const Case& k : cases) {
        Fixture f(3, 5);
        QLineEdit after(&f.window);  // the box after the grid
        after.setGeometry(10, 290, 50, 8);
        after.show();
        k.shape(*f.g);
        f.g->setActiveCell(k.r0, k.c0);
        QApplication::processEvents();
        for (const char* p = k.keys; *p; ++p) {
            switch (*p) {
            case '\n': f.key(Qt::Key_Return); break;
            case '>': f.key(Qt::Key_Right); break;
            case '<': f.key(Qt::Key_Left); break;
            case '#': f.key(Qt::Key_F2); break;
            default: f.type(QString(QChar(*p))); break;
            }
        }
        if (f.g->editMode()) f.g->commitEdit();
        for (const QString& c : k.cells) {
            const int r = c.section(',', 0, 0).toInt(), col = c.section(',', 1).section('=', 0, 0).toInt();
            EXPECT_EQ(f.g->text(r, col), c.section('=', 1)) << k.ne << ": cell " << r << "," << col;
        }
        if (k.r1 == 0) {
            EXPECT_EQ(QApplication::focusWidget(), &after) << k.ne;
        } else {
            EXPECT_EQ(std::make_pair(f.g->activeRow(), f.g->activeCol()), std::make_pair(k.r1, k.c1)) << k.ne;
        }
    }
}

TEST(GridView, SpaceTicksTheRowsTickCell)
{
    // A list whose every cell is locked and whose screen ticks a row on a
    // click, and a grid with a tick the user may change: Space on any cell
    // of the row ticks it, as a click on the tick would; in a cell that
    // takes text it types a space.
    for (const bool lockedList : {true, false}) {
        Fixture f(3, 4);
        f.g->setKind(-1, 1, CellKind::Check);
        for (int r = 1; r <= 3; ++r) f.g->setText(r, 1, "0");
        if (lockedList) {
            f.g->setLocked(-1, -1, true);
            QObject::connect(f.g, &Grid::clicked, [&f](ClickEvent* e) {
                if (e->row >= 1) f.g->setText(e->row, 1, f.g->isChecked(e->row, 1) ? "0" : "1");
            });
        } else {
            f.g->setLocked(-1, 3, true);
        }
        f.g->setActiveCell(2, 3);
        f.key(Qt::Key_Space);
        EXPECT_EQ(f.g->text(2, 1), "1") << lockedList;
        EXPECT_EQ(f.g->activeRow(), 2);
        f.key(Qt::Key_Space);
        EXPECT_EQ(f.g->text(2, 1), "0") << lockedList;
        f.key(Qt::Key_Down);
        f.key(Qt::Key_Space);
        EXPECT_EQ(f.g->text(3, 1), "1") << lockedList;
        if (!lockedList) {
            f.g->setActiveCell(1, 2);
            f.type("a b");
            f.key(Qt::Key_Return);
            EXPECT_EQ(f.g->text(1, 2), "a b");
            EXPECT_EQ(f.g->text(1, 1), "0");
        }
    }
}

// Tab past the last cell (Shift+Tab before the first) and Ctrl+Tab from any
// cell leave the grid for the control around it in the window's Tab order,
// also while a cell is being typed into, and what was typed stays.
TEST(GridView, TabAtTheEndsAndCtrlTabAnywhereLeaveTheGrid)
{
    struct Case {
        const char* name;
        int row, col;
        bool typing;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        bool forward;
    };
    const Case cases[] = {
        {"Tab from the last cell", 2, 2, false, Qt::Key_Tab, {}, true},
        {"Tab from the last cell, typing", 2, 2, true, Qt::Key_Tab, {}, true},
        {"Shift+Tab from the first cell, typing", 1, 1, true, Qt::Key_Backtab, Qt::ShiftModifier, false},
        {"Ctrl+Tab from a middle cell", 1, 2, false, Qt::Key_Tab, Qt::ControlModifier, true},
        {"Ctrl+Tab from a middle cell, typing", 2, 1, true, Qt::Key_Tab, Qt::ControlModifier, true},
        {"Ctrl+Shift+Tab from a middle cell, typing", 1, 2, true, Qt::Key_Backtab,
         Qt::ControlModifier | Qt::ShiftModifier, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f(2, 2);
        auto* before = new QLineEdit(&f.window);
        auto* after = new QLineEdit(&f.window);
        before->setGeometry(10, 295, 100, 20);
        after->setGeometry(120, 295, 100, 20);
        before->show();
        after->show();
        QWidget::setTabOrder(before, f.view);
        QWidget::setTabOrder(f.view, after);
        f.view->setFocus();
        f.g->setActiveCell(c.row, c.col);
        QApplication::processEvents();
        if (c.typing) {
            f.type("x");
            ASSERT_TRUE(f.g->editMode());
        }
        f.key(c.key, c.mods);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), c.forward ? static_cast<QWidget*>(after) : before);
        EXPECT_FALSE(f.g->editMode());
        if (c.typing) {
            EXPECT_EQ(f.g->text(c.row, c.col), QStringLiteral("x"));
        }
    }
}

// Alt with a letter is a command of the window, never a character for a
// cell: from a cell, still or being typed into, it presses the button that
// holds the letter and types nothing; a letter nobody holds types nothing.
// What was typed into the cell is stored before the button acts.
TEST(GridView, AnAltLetterPressesTheWindowsButtonAndTypesNothing)
{
    for (bool typing : {false, true}) {
        SCOPED_TRACE(typing ? "typing" : "still");
        Fixture f(2, 2);
        auto* goster = new QPushButton(QStringLiteral("&Göster"), &f.window);
        goster->move(300, 295);
        goster->show();
        int basildi = 0;
        QObject::connect(goster, &QPushButton::clicked, [&] { ++basildi; });
        f.view->setFocus();
        f.g->setActiveCell(1, 1);
        QApplication::processEvents();
        if (typing)
            f.type("x");
        const QString once = typing ? QStringLiteral("x") : f.g->text(1, 1);
        f.key(Qt::Key_Q, Qt::AltModifier);
        QApplication::processEvents();
        EXPECT_EQ(f.g->editMode(), typing);
        EXPECT_EQ(typing ? f.g->editText() : f.g->text(1, 1), once);
        f.key(Qt::Key_G, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return basildi == 1; }, 1000));
        // The button took the focus before it acted: the typed cell is finished.
        EXPECT_FALSE(f.g->editMode());
        EXPECT_EQ(f.g->text(1, 1), once);
    }
}

// Tab into a list or a grid without rows and out again: one Tab leaves it,
// and the list's chosen row stays chosen. A grid without rows shows that it
// has the focus (a frame), since it shows no active cell.
TEST(GridView, TabLeavesAListOrAnEmptyGridAtOnceAndTheChoiceStays)
{
    struct Case {
        const char* name;
        int rows;
        bool list;
    };
    const Case cases[] = {{"a list", 3, true}, {"a grid without rows", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f(c.rows, 3);
        if (c.list) f.g->setLocked(-1, -1, true);
        auto* after = new QLineEdit(&f.window);
        after->setGeometry(120, 295, 100, 20);
        after->show();
        QWidget::setTabOrder(f.view, after);
        f.view->setFocus();
        if (c.rows) f.g->setActiveCell(1, 1);
        QApplication::processEvents();
        const QImage focused = f.view->grab().toImage();
        f.key(Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), after);
        if (c.rows) {
            EXPECT_EQ(f.g->activeRow(), 1);
        } else {
            EXPECT_NE(f.view->grab().toImage(), focused) << "no focus mark on the empty grid";
        }
    }
}

// An item taken from a cell's list with Enter moves on to the next cell, as
// Enter on the cell does: what is typed next lands there, not in the list
// cell's type-ahead.
TEST(GridView, EnterInACellsListTakesTheItemAndMovesOn)
{
    Fixture f(2, 3);
    f.g->setKind(-1, 2, CellKind::Combo);
    f.g->setItems(-1, 2, {"  ", "YATAKHANE", "ETÜT SALONU", "DİĞER"});
    f.g->setActiveCell(1, 2);
    f.key(Qt::Key_Down, Qt::AltModifier);
    auto* cb = qobject_cast<QComboBox*>(f.view->editorWidget());
    ASSERT_NE(cb, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([cb] { return cb->view()->isVisible(); }, 1000));
    QTest::keyClick(cb->view(), Qt::Key_Down);
    QTest::keyClick(cb->view(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(f.g->activeCol(), 3);
    // The window has the keyboard again once the list is closed.
    QApplication::setActiveWindow(&f.window);
    QApplication::processEvents();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    f.type("d");
    f.key(Qt::Key_Return);
    EXPECT_EQ(f.g->text(1, 3), QStringLiteral("d"));
    EXPECT_NE(f.g->text(1, 2), QString::fromUtf16(u"DİĞER"));
}

// A clerk types a room into a list cell one digit at a time: the keys make
// one text however slowly they come (the desktop's key interval is set to
// 1 ms here, so every key comes "after a pause", as at 1.5 s a key), the
// cell shows the room they begin, and leaving the cell stores it. A key no
// room begins with beeps and says so in a balloon that covers no cell;
// Backspace takes that key back.
TEST(GridView, ARoomTypedSlowlyOrCorrectedIsTheRoomTyped)
{
    sys::FakeBeeper zil;
    sys::ScopedBeeper takili(sys::setBeeper, zil);
    QStyleHints* ipucu = QGuiApplication::styleHints();
    const int aralik = ipucu->keyboardInputInterval();
    ipucu->setKeyboardInputInterval(1);
    Fixture f(6, 3);
    f.g->setKind(-1, 2, CellKind::Combo);
    f.g->setItems(-1, 2, {"  ", "101", "102", "110", "201", "1010"});
    const auto yavasca = [&](const QString& tuslar) {
        for (const QChar ch : tuslar) {
            if (ch == u'\b')
                f.key(Qt::Key_Backspace);
            else
                QTest::keyClicks(QApplication::focusWidget(), QString(ch));
            QTest::qWait(5);  // longer than the key interval
        }
    };
    const auto balon = [&]() -> QWidget* {
        QWidget* b = f.view->wordBalloon();
        return b && b->isVisible() ? b : nullptr;
    };
    struct Durum {
        const char16_t* tuslar;
        const char16_t* secilen;
        int zil;
    };
    const Durum tablo[] = {{u"102", u"102", 0}, {u"105\b2", u"102", 1}, {u"100\b1", u"101", 1}, {u"1010", u"1010", 0}};
    int satir = 1;
    for (const Durum& d : tablo) {
        const QString tuslar = QString::fromUtf16(d.tuslar);
        f.g->setText(satir, 2, QString());
        f.g->setActiveCell(satir, 2);
        zil.reset();
        yavasca(tuslar);
        EXPECT_EQ(f.g->text(satir, 2), QString()) << tuslar.toStdString() << ": stored before the cell was left";
        f.key(Qt::Key_Return);
        EXPECT_EQ(f.g->text(satir, 2), QString::fromUtf16(d.secilen)) << tuslar.toStdString();
        EXPECT_EQ(zil.count(), d.zil) << tuslar.toStdString();
        ++satir;
    }
    // The word for a refused key covers no cell: it stands clear of the grid.
    f.g->setText(5, 2, QString());
    f.g->setText(6, 2, QString());
    f.g->setActiveCell(5, 2);
    yavasca(QStringLiteral("109"));
    QWidget* b = balon();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(qobject_cast<QLabel*>(b)->text(), typeAheadRefusedText("109"));
    const QRect hucreler(f.view->viewport()->mapToGlobal(QPoint(0, 0)), f.view->viewport()->size());
    EXPECT_FALSE(b->frameGeometry().intersects(hucreler))
        << "word " << b->frameGeometry().y() << ".." << b->frameGeometry().bottom() << ", cells " << hucreler.y()
        << ".." << hucreler.bottom();
    // Leaving with it keeps the cell's value, and says so.
    f.key(Qt::Key_Return);
    EXPECT_EQ(f.g->text(5, 2), QString());
    ASSERT_NE(balon(), nullptr);
    EXPECT_EQ(qobject_cast<QLabel*>(balon())->text(), typeAheadKeptText("109", QString()));
    // Escape takes the typing back; the window stays.
    f.g->setActiveCell(6, 2);
    yavasca(QStringLiteral("11"));
    EXPECT_EQ(balon(), nullptr);  // the next key took the word away
    f.key(Qt::Key_Escape);
    EXPECT_TRUE(f.window.isVisible());
    EXPECT_EQ(f.g->typedText(6, 2), QString());
    f.key(Qt::Key_Return);
    EXPECT_EQ(f.g->text(6, 2), QString());
    ipucu->setKeyboardInputInterval(aralik);
}

// A command of the window (an access key) acts on the item typed into a
// list cell, as it would once the cell was left.
TEST(GridView, AnAccessKeyActsOnTheItemTyped)
{
    Fixture f(2, 3);
    f.g->setKind(-1, 2, CellKind::Combo);
    f.g->setItems(-1, 2, {"101", "102"});
    auto* kaydet = new QPushButton(QStringLiteral("K&aydet"), &f.window);
    kaydet->setGeometry(10, 295, 80, 4);
    kaydet->show();
    QString kaydedilen;
    QObject::connect(kaydet, &QPushButton::clicked, [&] { kaydedilen = f.g->text(1, 2); });
    f.view->setFocus();
    f.g->setActiveCell(1, 2);
    QTest::keyClicks(QApplication::focusWidget(), "102");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(kaydedilen, "102");
}

// The list of a cell not filled yet opens with nothing chosen: the first
// Down chooses its first item, as the clerk sees it, not the second.
TEST(GridView, TheFirstDownInAnEmptyCellsListChoosesTheFirstItem)
{
    for (const Qt::Key ac : {Qt::Key_F4, Qt::Key_Down}) {
        Fixture f(2, 3);
        f.g->setKind(-1, 2, CellKind::Combo);
        f.g->setItems(-1, 2, {"YATAKHANE", "ETÜT SALONU", "DİĞER"});
        f.g->setText(1, 2, QString());
        f.g->setActiveCell(1, 2);
        f.key(ac, ac == Qt::Key_Down ? Qt::AltModifier : Qt::NoModifier);
        auto* cb = qobject_cast<QComboBox*>(f.view->editorWidget());
        ASSERT_NE(cb, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([cb] { return cb->view()->isVisible(); }, 1000));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(f.g->text(1, 2), QStringLiteral("YATAKHANE"));
    }
}

// A cell's list hangs at its own cell, under it (or over it where the screen
// ends), on any row and whatever item is chosen: never beside the rows above,
// as a style that lays the list over the box, its chosen item on the cell,
// draws it. Moving the caret away closes it.
TEST(GridView, ACellsListHangsAtItsCellAndGoesWithTheCaret)
{
    Fixture f(4, 3);
    f.g->setKind(-1, 2, CellKind::Combo);
    f.g->setItems(-1, 2, {"  ", "YATAKHANE", "ETÜT SALONU", "DİĞER"});
    for (int r = 1; r <= 3; ++r) {
        SCOPED_TRACE(r);
        f.g->setComboIndex(r, 2, r);   // the chosen item further down the list on each row
        f.g->setActiveCell(r, 2);
        f.key(Qt::Key_F4);
        auto* cb = qobject_cast<QComboBox*>(f.view->editorWidget());
        ASSERT_NE(cb, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([cb] { return cb->view()->isVisible(); }, 1000));
        const QRect hucre(f.view->viewport()->mapToGlobal(f.view->cellRect(r, 2).topLeft()), f.view->cellRect(r, 2).size());
        const QRect liste = cb->view()->window()->frameGeometry();
        EXPECT_TRUE(liste.top() >= hucre.bottom() - 1 || liste.bottom() <= hucre.top() + 1)
            << "list " << liste.top() << ".." << liste.bottom() << ", cell " << hucre.top() << ".." << hucre.bottom();
        QTest::keyClick(cb->view(), Qt::Key_Escape);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
        // The window has the keyboard again once the list is closed.
        QApplication::setActiveWindow(&f.window);
        QApplication::processEvents();
        ASSERT_TRUE(QApplication::focusWidget() == f.view || f.view->isAncestorOf(QApplication::focusWidget()));
    }
    // The caret moved by code while the list is up: the list goes.
    f.g->setActiveCell(1, 2);
    f.key(Qt::Key_Down, Qt::AltModifier);
    QPointer<QComboBox> cb = qobject_cast<QComboBox*>(f.view->editorWidget());
    ASSERT_TRUE(cb);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cb->view()->isVisible(); }, 1000));
    f.g->setActiveCell(3, 1);
    QApplication::processEvents();
    EXPECT_TRUE(!cb || !cb->view()->isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// A list opened as the screen appears (typed ahead) while the window manager
// still places the screen, putting its frame round it: the screen moves
// under the open list, which follows it and still hangs under its cell.
TEST(GridView, AnOpenListFollowsItsScreenMovedUnderIt)
{
    Fixture f(4, 3);
    f.g->setKind(-1, 2, CellKind::Combo);
    f.g->setItems(-1, 2, {"  ", "YATAKHANE", "ETÜT SALONU", "DİĞER"});
    f.g->setActiveCell(2, 2);
    f.key(Qt::Key_Down, Qt::AltModifier);
    auto* cb = qobject_cast<QComboBox*>(f.view->editorWidget());
    ASSERT_NE(cb, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([cb] { return cb->view()->isVisible(); }, 1000));
    const auto hucreYeri = [&] {
        return QRect(f.view->viewport()->mapToGlobal(f.view->cellRect(2, 2).topLeft()), f.view->cellRect(2, 2).size());
    };
    const QRect once = cb->view()->window()->frameGeometry();
    const int yanda = once.left() - hucreYeri().left();   // where the style put it across
    for (const QPoint kayma : {QPoint(0, 20), QPoint(35, -12)}) {
        SCOPED_TRACE(kayma.y());
        f.window.move(f.window.pos() + kayma);
        ASSERT_TRUE(QTest::qWaitFor([&] { return cb->view()->window()->frameGeometry().topLeft() != once.topLeft(); }, 1000));
        const QRect hucre = hucreYeri();
        const QRect liste = cb->view()->window()->frameGeometry();
        EXPECT_TRUE(liste.top() >= hucre.bottom() - 1 && liste.top() <= hucre.bottom() + 2)
            << "list " << liste.top() << ".." << liste.bottom() << ", cell " << hucre.top() << ".." << hucre.bottom();
        EXPECT_EQ(liste.left() - hucre.left(), yanda);
    }
    QTest::keyClick(cb->view(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// A pick from a cell's list refused by the screen with a box of its own (its
// file busy, a value it takes elsewhere): once the box is gone the keyboard
// is the grid's, the arrows move its caret and a key of the screen (F3)
// acts on the row the caret stands on.
TEST(GridView, AfterAPickRefusedWithABoxTheArrowsMoveTheCaretAgain)
{
    Fixture f(4, 3);
    f.g->setKind(-1, 2, CellKind::Combo);
    f.g->setItems(-1, 2, {"  ", "YATAKHANE", "ETÜT SALONU", "DİĞER"});
    int kutular = 0;
    QObject::connect(f.g, &Grid::changed, [&] {
        ++kutular;
        QDialog box(&f.window);
        QTimer::singleShot(50, &box, &QDialog::accept);
        box.exec();
        f.g->refuseChange();
    });
    QList<int> f3Satirlari;
    QObject::connect(f.g, &Grid::keyDownEvent, [&](KeyDownEvent* e) {
        if (e->vk == 114) {
            f3Satirlari << f.g->activeRow();
            e->vk = 0;
        }
    });
    f.g->setActiveCell(2, 2);
    f.key(Qt::Key_Down, Qt::AltModifier);
    auto* cb = qobject_cast<QComboBox*>(f.view->editorWidget());
    ASSERT_NE(cb, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([cb] { return cb->view()->isVisible(); }, 1000));
    QTest::keyClick(cb->view(), Qt::Key_Down);
    QTest::keyClick(cb->view(), Qt::Key_Return);
    QTest::qWait(150);
    f.window.activateWindow();   // the box gone, the window is the clerk's again
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
    QApplication::processEvents();
    EXPECT_EQ(kutular, 1);
    EXPECT_EQ(f.g->text(2, 2), "2,2");   // the pick went back...
    EXPECT_EQ(f.g->activeRow(), 2);      // ...and the caret stayed with it
    EXPECT_EQ(f.g->activeCol(), 2);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    QWidget* odak = QApplication::focusWidget();
    ASSERT_TRUE(odak == f.view || f.view->isAncestorOf(odak)) << (odak ? odak->metaObject()->className() : "none");
    EXPECT_EQ(qobject_cast<QComboBox*>(odak), nullptr);
    f.key(Qt::Key_Down);
    EXPECT_EQ(f.g->activeRow(), 3);
    f.key(Qt::Key_F3);
    EXPECT_EQ(f3Satirlari, QList<int>{3});
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// The screen refused the change as the clerk clicked elsewhere (its file
// busy, its record gone): the keyboard comes back to the refused cell, so
// that what is typed next goes to the waiting typing and not into the
// control clicked.
TEST(GridView, AChangeRefusedAsTheFocusLeftTakesTheKeyboardBack)
{
    Fixture f(2, 2);
    f.view->setGeometry(10, 10, 240, 200);
    auto* other = new GridView(&f.window);   // the grid of another list of the screen
    other->setGeometry(260, 10, 220, 200);
    other->grid()->setMaxCols(1);
    other->grid()->setMaxRows(2);
    other->grid()->setText(1, 1, "B");
    other->show();
    QApplication::processEvents();
    const auto clickOther = [&] {
        QTest::mouseClick(other->viewport(), Qt::LeftButton, {}, other->cellRect(1, 1).center());
    };
    bool refuse = true;
    QObject::connect(f.g, &Grid::changed, [&] {
        if (!refuse) return;
        // The screen says why in a box of its own, as a screen does.
        QDialog box(&f.window);
        QTimer::singleShot(50, &box, &QDialog::accept);
        box.exec();
        f.g->refuseChange();
    });
    f.click(1, 2);
    f.type("ab");
    clickOther();
    QTest::qWait(100);
    f.window.activateWindow();   // the box gone, the window is the clerk's again
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
    EXPECT_EQ(f.g->text(1, 2), "1,2");
    ASSERT_TRUE(f.g->editMode());
    ASSERT_EQ(QApplication::focusWidget(), f.view->editorWidget());
    f.type("c");
    EXPECT_EQ(f.g->editText(), "abc");
    EXPECT_EQ(other->grid()->text(1, 1), "B");
    EXPECT_FALSE(other->grid()->editMode());

    // Stored once allowed: the focus then goes where the clerk sends it.
    refuse = false;
    clickOther();
    QApplication::processEvents();
    EXPECT_EQ(f.g->text(1, 2), "abc");
    EXPECT_TRUE(other->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == other);
}

// Of the grids in one window only the one that takes the keys draws a
// caret: a framed cell, or in a grid that picks rows a framed row. One that
// lost the focus keeps its current cell (and a list its highlighted row)
// but nothing that looks like a caret; the caret follows the focus as Tab,
// Enter past the last cell and a click move it.
TEST(GridView, OnlyTheGridWithTheFocusDrawsACaret)
{
    struct Case {
        const char* name;
        grid::OperationMode first, second;
    };
    const Case cases[] = {
        {"two entry grids", OperationMode::Normal, OperationMode::Normal},
        {"a list and an entry grid", OperationMode::Row, OperationMode::Normal},
        {"two lists", OperationMode::Row, OperationMode::Row},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDialog window;
        window.resize(520, 260);
        GridView* views[2]{};
        for (int i = 0; i < 2; ++i) {
            views[i] = new GridView(&window);
            views[i]->setObjectName(QStringLiteral("g%1").arg(i));
            views[i]->setGeometry(10 + 255 * i, 10, 245, 240);
            Grid& g = *views[i]->grid();
            g.setMaxCols(2);
            g.setMaxRows(3);
            for (int r = 1; r <= 3; ++r)
                for (int col = 1; col <= 2; ++col) g.setText(r, col, QStringLiteral("%1,%2").arg(r).arg(col));
            g.setOperationMode(i == 0 ? c.first : c.second);
            if (g.operationMode() == OperationMode::Row) g.setLocked(-1, -1, true);
            g.setActiveCell(1, 1);
        }
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        const auto expectOne = [&](const char* step, const char* name) {
            EXPECT_EQ(testsupport::imlecDurumu(&window), QStringLiteral("caret:%1 keys:%1").arg(QLatin1String(name)))
                << step;
        };
        views[0]->setFocus();
        expectOne("opened", "g0");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        expectOne("moved down", "g0");
        // Tab out of the first grid (from its last cell in an entry grid).
        if (c.first == OperationMode::Normal) views[0]->grid()->setActiveCell(3, 2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        expectOne("Tab", "g1");
        QTest::mouseClick(views[0]->viewport(), Qt::LeftButton, {}, views[0]->cellRect(2, 1).center());
        expectOne("click", "g0");
        QTest::mouseClick(views[1]->viewport(), Qt::LeftButton, {}, views[1]->cellRect(3, 1).center());
        expectOne("click on the other", "g1");
        EXPECT_EQ(views[0]->grid()->activeRow(), 2) << "the grid left keeps its current row";
    }
}
