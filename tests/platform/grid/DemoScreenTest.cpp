// A screen of three linked grids (buildings, floors, rooms) placed in twips,
// driven like a user would: click, type, sort by a header, drag a room onto
// another floor. The grab is written to grid_demo.png for a look. Also: a
// cell still being typed when the screen closes is part of its edits.

#include "platform/forms/Dialog.h"
#include "platform/forms/Twips.h"
#include "platform/grid/GridView.h"
#include "platform/grid/VbColor.h"
#include "platform/sys/ScriptedPrompter.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace grid;

// Drives two dialogs through real mouse, key and drag events and checks the grids and the data
// behind them. DemoScreen keeps its rooms in an in-memory map. A click on a building or floor row
// runs showFloors or showRooms, which refill the grids to the right, while changed and dropped
// signals write edits and moves back to the map. The building and floor fields name the list on
// show, so they must match the room grid whenever a handler runs. NoteScreen has a single cell and
// shows what closing does with text that is still in an open edit.
inline void PrintTo(const QString& q, std::ostream* os) { *os << '"' << q.toStdString() << '"'; }

namespace {

// The number serves as the key within a floor: edits and drops find a room by comparing it, so two
// rooms on one floor should not share one.
struct Room {
    QString no;
    int beds = 0, usedBeds = 0, lockers = 0, usedLockers = 0, m2 = 0;
    QString kind, note;
};

// In-memory stand-in for the room table: building -> floor -> rooms.
using Store = QMap<QString, QMap<QString, QList<Room>>>;

// Floor 1 of A is stored as 101, 102, 9, 10, which is neither text order nor number order, so a
// loaded grid showing 9, 10, 101, 102 proves that the sort ran.
Store sampleStore()
{
    Store s;
    s["A"]["1"] = {{"101", 4, 3, 4, 2, 20, "YATAKHANE", "Pencere bahçeye bakar"},
                   {"102", 6, 6, 6, 6, 28, "YATAKHANE", ""},
                   {"9", 0, 0, 0, 0, 40, "ETÜT SALONU", "Akşam etüdü"},
                   {"10", 2, 1, 2, 1, 12, "DİĞER", "Nöbetçi öğretmen odası"}};
    s["A"]["2"] = {{"201", 8, 5, 8, 5, 32, "YATAKHANE", "Köşe oda"}};
    s["B"]["Zemin"] = {{"Z1", 4, 0, 4, 0, 18, "YATAKHANE", ""}};
    s["B"]["1"] = {{"B11", 5, 2, 5, 2, 22, "YATAKHANE", "Banyo karşısı"}};
    return s;
}

class DemoScreen : public forms::Dialog {
public:
    // Initialised before the constructor body runs, which matters because fillBuildings reads it
    // there.
    Store store = sampleStore();
    // Set in the constructor body and owned by their parent frames; g() may be called only after
    // all three exist.
    GridView* grids[3];
    // Keys of the list in the room grid. onRoomChanged and onDropOnFloor use them to find the
    // rooms to alter.
    QString building, floor;

    explicit DemoScreen(QWidget* parent = nullptr) : forms::Dialog(parent)
    {
        setWindowTitle(QStringLiteral("Bina / Kat / Oda Tanımlama"));
        setClientSizeTwips(12000, 8250);
        auto* frame1 = new QGroupBox(this);
        placeTwips(frame1, 120, 120, 11700, 7980);
        auto* title = new QLabel(QStringLiteral("Konaklik Bina / Kat / Oda  Bilgileri"), frame1);
        QFont tf = title->font();
        tf.setPointSize(14);
        tf.setBold(true);
        title->setFont(tf);
        title->setAlignment(Qt::AlignCenter);
        placeTwips(title, 870, 240, 9705, 540);

        auto* frame2 = new QGroupBox(frame1);
        placeTwips(frame2, 2820, 720, 2655, 2490);
        grids[0] = new GridView(frame2);
        placeTwips(grids[0], 90, 195, 1260, 2250);
        addButton(frame2, QStringLiteral("Bina &Ekle(F2)"), 1485, 360, 1005, 960);
        addButton(frame2, QStringLiteral("Bina &Sil(F3)"), 1485, 1365, 1005, 960);

        auto* frame3 = new QGroupBox(frame1);
        placeTwips(frame3, 5820, 720, 2685, 2490);
        grids[1] = new GridView(frame3);
        placeTwips(grids[1], 90, 195, 1260, 2250);
        addButton(frame3, QStringLiteral("Kat &Ekle(F2)"), 1455, 360, 1035, 960);
        addButton(frame3, QStringLiteral("Kat &Sil(F3)"), 1455, 1395, 1035, 960);

        grids[2] = new GridView(frame1);
        placeTwips(grids[2], 1170, 3330, 8550, 4110);
        addButton(frame1, QStringLiteral("Oda &Ekle(F2)"), 9780, 3330, 1110, 1035);
        addButton(frame1, QStringLiteral("Oda &Sil(F3)"), 9780, 4440, 1110, 1035);
        addButton(frame1, QStringLiteral("Çı&kış"), 9780, 6855, 1170, 1005);
        auto* note = new QLabel(
            QStringLiteral("Oda Türü, \"YATAKHANE\", \"ETÜT SALONU\", \"DİĞER\" olmak üzere 3 Tanedir."), frame1);
        QFont nf = note->font();
        nf.setBold(true);
        note->setFont(nf);
        placeTwips(note, 1170, 7500, 8550, 360);

        // Layout comes first because a grid ignores writes outside its columns: filling before
        // setMaxCols would lose the hidden keys.
        layoutGrids();
        fillBuildings();
    }

    Grid& g(int i) const { return *grids[i]->grid(); }

    void addButton(QWidget* parent, const QString& text, double l, double t, double w, double h)
    {
        auto* b = new QPushButton(text, parent);
        placeTwips(b, l, t, w, h);
    }

    // Row -1 addresses a whole column, so these styles also reach rows that are added later by
    // setMaxRows. The signals are connected here too, before the first fill, which is harmless
    // because writes from code do not fire changed.
    void layoutGrids()
    {
        Grid& b = g(0);
        b.setMaxCols(2);
        b.setColWidth(0, 0);
        b.setHeaderText(1, QStringLiteral("Bina No"));
        b.setColWidth(1, 8);
        b.setMaxLength(-1, 1, 5);
        // Column 2 holds a copy of the key. Column 1 can be typed over, so clicks and drops look
        // the building up here; the floor grid does the same.
        b.setColHidden(2, true);

        Grid& f = g(1);
        f.setMaxCols(3);
        f.setColWidth(0, 0);
        f.setHeaderText(1, QStringLiteral("Kat No"));
        f.setColWidth(1, 8);
        f.setMaxLength(-1, 1, 5);
        f.setColHidden(2, true);
        f.setColHidden(3, true);

        Grid& r = g(2);
        r.setMaxCols(12);
        r.setColWidth(0, 3.1);
        r.setRowHeight(0, 30);
        const struct {
            const char16_t* head;
            double width;
        } cols[] = {{u"Oda No", 4.79},   {u"Yatak Sayısı", 8},   {u"Dolu Yatak Sayısı", 5},   {u"Dolap Sayısı", 4.9},
                    {u"Dolu Dolap Sayısı", 5.29}, {u"Odanın M2", 5.6}, {u"Türü", 11.2}, {u"Açıklama", 20.1}};
        for (int c = 1; c <= 8; ++c) {
            r.setHeaderText(c, QString::fromUtf16(cols[c - 1].head));
            r.setColWidth(c, cols[c - 1].width);
        }
        // Column 11 holds the padded sort key and column 12 the room number as loaded.
        for (int c = 9; c <= 12; ++c) r.setColHidden(c, true);
        r.setMaxLength(-1, 1, 5);
        // The integer kind makes a header sort compare numbers instead of text.
        for (int c : {2, 3, 4, 5, 6}) r.setKind(-1, c, CellKind::Integer);
        // Colours carry red in the lowest byte: 0xC8FFFF is red 255, green 255, blue 200, the
        // yellow that the grab is checked for.
        r.setBackColor(-1, 2, 0xC8FFFF);
        r.setBackColor(-1, 3, 0xC8FFFF);
        r.setBackColor(-1, 4, 0xFFF5EC);
        r.setBackColor(-1, 5, 0xFFF5EC);
        // The lock stops typing, while showRooms can still write the occupied counts from code.
        r.setLocked(-1, 3, true);
        r.setLocked(-1, 5, true);
        r.setKind(-1, 7, CellKind::Combo);
        r.setItems(-1, 7, {QStringLiteral("  "), QStringLiteral("YATAKHANE"), QStringLiteral("ETÜT SALONU"), QStringLiteral("DİĞER")});
        r.setForeColor(-1, 7, vbRgb(0, 0, 255));
        r.setMaxLength(-1, 8, 60);
        r.setSelBackColor(vb::SelList);
        grids[2]->setRowDragEnabled(true);

        for (int i = 0; i < 3; ++i) {
            g(i).setEnterAction(EnterAction::Down);
            // The index is captured by value, so each connection keeps its own grid number after
            // the loop ends.
            QObject::connect(&g(i), &Grid::clicked, this, [this, i](ClickEvent* e) { onClick(i, e); });
        }
        QObject::connect(&g(1), &Grid::dropped, this, [this](DragEvent* e) { onDropOnFloor(e); });
        // Moves the caret to the floor under the pointer as feedback. This is not a click, so the
        // room grid stays on the source floor until the drop has read its row.
        QObject::connect(&g(1), &Grid::dragOver, this, [this](DragEvent* e) {
            if (e->row >= 1) g(1).setActiveCell(e->row, 1);
        });
        QObject::connect(&g(2), &Grid::changed, this, [this](int c, int r) { onRoomChanged(c, r); });
    }

    void fillBuildings()
    {
        Grid& b = g(0);
        const QStringList names = store.keys();
        b.setMaxRows(int(names.size()));
        for (int i = 0; i < names.size(); ++i) {
            b.setText(i + 1, 1, names[i]);
            b.setText(i + 1, 2, names[i]);
        }
        // With no buildings, value(0) is an empty string, the lookups below give empty lists, and
        // the other two grids end up with no rows.
        showFloors(names.value(0));
    }

    void showFloors(const QString& bld)
    {
        // Must be set before showRooms, which looks the floor up under this building.
        building = bld;
        Grid& f = g(1);
        const QStringList floors = store.value(bld).keys();
        f.setMaxRows(int(floors.size()));
        for (int i = 0; i < floors.size(); ++i) {
            f.setText(i + 1, 1, floors[i]);
            f.setText(i + 1, 2, floors[i]);
            f.setText(i + 1, 3, bld);
        }
        showRooms(floors.value(0));
    }

    void showRooms(const QString& fl)
    {
        floor = fl;
        Grid& r = g(2);
        // value() returns a copy and adds no entry for an unknown key, unlike operator[].
        const QList<Room> rooms = store.value(building).value(fl);
        r.beginUpdate();
        r.setMaxRows(int(rooms.size()));
        for (int i = 0; i < rooms.size(); ++i) {
            const Room& m = rooms[i];
            const int row = i + 1;
            r.setText(row, 1, m.no);
            r.setInteger(row, 2, m.beds);
            r.setInteger(row, 3, m.usedBeds);
            r.setInteger(row, 4, m.lockers);
            r.setInteger(row, 5, m.usedLockers);
            r.setInteger(row, 6, m.m2);
            // The list is fixed, so the text must equal one of its items exactly; otherwise the
            // cell keeps the choice it had.
            r.setText(row, 7, m.kind);
            r.setText(row, 8, m.note);
            // Padding to five characters makes text order follow number order: "    9" sorts
            // before "   10" and "  101", since a space comes before the digits. Five is also the
            // length limit of column 1.
            r.setText(row, 11, m.no.trimmed().rightJustified(5, QLatin1Char(' ')));
            // Identifies the row after sorting, and after column 1 has been edited.
            r.setText(row, 12, m.no);
        }
        r.endUpdate();
        // Runs once every row has its key in column 11.
        spreadSort(11);
    }

    // Sorts the room grid by one column, ascending; column 1 sorts by the
    // right-aligned key so that 9 comes before 10 and 101.
    void spreadSort(int col) { g(2).sort({0, 0, g(2).maxRows(), g(2).maxCols()}, {{col == 1 ? 11 : col, 1}}); }

    void onClick(int i, ClickEvent* e)
    {
        // A header click sorts in the room grid alone; the corner cell and the headers of the
        // other grids fall through to the row check and do nothing.
        if (e->row == 0 && i == 2 && e->col >= 1) {
            spreadSort(e->col);
            return;
        }
        if (e->row < 1) return;
        if (i == 0) showFloors(g(0).text(e->row, 2));
        if (i == 1) showRooms(g(1).text(e->row, 2));
    }

    // The signal passes column then row, the reverse of text(row, column).
    void onRoomChanged(int c, int r)
    {
        // A reference into the store, so the assignments below change the stored room and not a
        // copy.
        QList<Room>& rooms = store[building][floor];
        for (Room& m : rooms)
            if (m.no == g(2).text(r, 12)) {
                if (c == 8) m.note = g(2).text(r, 8);
                // value() gives plain digits, and an emptied cell becomes 0 because toInt fails on
                // an empty string.
                if (c == 2) m.beds = g(2).value(r, 2).toInt();
            }
    }

    // Here row is the floor dropped on and sourceRow the dragged row of the room grid. Drags from
    // elsewhere and drops on the header are ignored.
    void onDropOnFloor(DragEvent* e)
    {
        if (e->source != &g(2) || e->row < 1) return;
        const QString target = g(1).text(e->row, 2), no = g(2).text(e->sourceRow, 12);
        // Without this check a drop on the room's own floor would move it to the end of the same
        // list.
        if (target == floor) return;
        QList<Room>& from = store[building][floor];
        for (int i = 0; i < from.size(); ++i)
            if (from[i].no == no) {
                // takeAt shortens the list being walked, so the loop stops right after it.
                store[building][target].append(from.takeAt(i));
                break;
            }
        // Reloads the source floor, which stays on show without the moved room.
        showRooms(floor);
    }
};

// Reads the rows in their present screen order, leaving out the header, so it shows the effect of
// a sort.
QStringList column(const Grid& g, int c)
{
    QStringList out;
    for (int r = 1; r <= g.maxRows(); ++r) out << g.text(r, c);
    return out;
}

// Focus is looked up again for each character, so if an editor takes it after the first key, the
// rest goes there. The letter travels as the event's text, which lets Turkish letters through
// without a key code.
void typeText(const QString& text)
{
    for (QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

}  // namespace

// The steps share one dialog and build on each other: later row numbers rely on the sort order
// left by earlier clicks.
TEST(GridDemoScreen, ThreeLinkedGridsClickTypeSortDragAndLook)
{
    DemoScreen dlg;
    dlg.show();
    dlg.activateWindow();
    // Typing goes to the focus widget, which exists only while the window is active, so the test
    // stops here if activation fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));

    // Placed in twips: 15 twips per pixel at 96 dpi.
    const double k = forms::dpiX(&dlg) / 96.0;
    // At 96 dpi the width is 8550 / 15 = 570 pixels and the position 78, 222; k scales them for
    // other resolutions.
    EXPECT_EQ(dlg.grids[2]->width(), qRound(8550 / 15.0 * k));
    EXPECT_EQ(dlg.grids[2]->pos(), QPoint(qRound(1170 / 15.0 * k), qRound(3330 / 15.0 * k)));

    // Loaded: buildings A and B; floors of A; rooms of floor 1 in number order.
    EXPECT_EQ(column(dlg.g(0), 1), (QStringList{"A", "B"}));
    EXPECT_EQ(column(dlg.g(1), 1), (QStringList{"1", "2"}));
    EXPECT_EQ(column(dlg.g(2), 1), (QStringList{"9", "10", "101", "102"}));

    auto click = [](GridView* v, int r, int c) {
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->cellRect(r, c).center());
    };

    // Link: a building click shows its floors, a floor click its rooms.
    click(dlg.grids[0], 2, 1);
    // Map keys come in text order, so floor "1" stands before "Zemin" and its room B11 is the one
    // loaded.
    EXPECT_EQ(column(dlg.g(1), 1), (QStringList{"1", "Zemin"}));
    EXPECT_EQ(column(dlg.g(2), 1), (QStringList{"B11"}));
    click(dlg.grids[0], 1, 1);
    click(dlg.grids[1], 1, 1);
    EXPECT_EQ(dlg.g(2).maxRows(), 4);

    // Type a description in Turkish and commit with Enter.
    click(dlg.grids[2], 3, 8);
    EXPECT_EQ(dlg.g(2).text(3, 1), "101");
    typeText(QStringLiteral("Işıklı köşe oda"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(dlg.g(2).text(3, 8), QStringLiteral("Işıklı köşe oda"));
    // Index 0 although the room stood on grid row 3: sorting the grid leaves the stored order
    // alone.
    EXPECT_EQ(dlg.store["A"]["1"][0].note, QStringLiteral("Işıklı köşe oda"));
    EXPECT_EQ(dlg.g(2).activeRow(), 4);

    // A locked column takes no typing.
    click(dlg.grids[2], 1, 3);
    typeText(QStringLiteral("77"));
    EXPECT_EQ(dlg.g(2).text(1, 3), "0");

    // Header clicks sort: "Türü" as Turkish text, "Yatak Sayısı" by number.
    click(dlg.grids[2], 0, 7);
    EXPECT_EQ(column(dlg.g(2), 7),
              (QStringList{QStringLiteral("DİĞER"), QStringLiteral("ETÜT SALONU"), "YATAKHANE", "YATAKHANE"}));
    click(dlg.grids[2], 0, 2);
    EXPECT_EQ(column(dlg.g(2), 2), (QStringList{"0", "2", "4", "6"}));
    // Also puts room 102 back on row 4, where the drag below picks it up.
    click(dlg.grids[2], 0, 1);
    EXPECT_EQ(column(dlg.g(2), 1), (QStringList{"9", "10", "101", "102"}));

    // Drag room 102 onto floor 2.
    std::unique_ptr<QMimeData> mime(dlg.grids[2]->rowDragMimeData(4));
    QWidget* target = dlg.grids[1]->viewport();
    const QPoint at = dlg.grids[1]->cellRect(2, 1).center();
    QDragEnterEvent enter(at, Qt::MoveAction, mime.get(), Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::MoveAction, mime.get(), Qt::LeftButton, {});
    QApplication::sendEvent(target, &move);
    // Set by the dragOver handler, before anything has been dropped.
    EXPECT_EQ(dlg.g(1).activeRow(), 2);
    QDropEvent drop(at, Qt::MoveAction, mime.get(), Qt::LeftButton, {});
    QApplication::sendEvent(target, &drop);
    EXPECT_EQ(column(dlg.g(2), 1), (QStringList{"9", "10", "101"}));
    EXPECT_EQ(dlg.store["A"]["2"].size(), 2);

    // The look: select a row and grab the screen.
    dlg.g(2).setLockBackColor(vbRgb(255, 255, 200));
    // Selects row 2 so that row 1 keeps its own colours for the pixel check.
    dlg.g(2).setActiveCell(2, 1);
    dlg.g(2).selectRow(2);
    dlg.grids[2]->setFocus();
    QApplication::processEvents();
    const QImage img = dlg.grab().toImage();
    const QString out = QDir::current().filePath(QStringLiteral("grid_demo.png"));
    ASSERT_TRUE(img.save(out));
    std::cout << "demo grab: " << out.toStdString() << std::endl;
    // The yellow of "Yatak Sayısı" on an unselected row.
    const QRect cell = dlg.grids[2]->cellRectIn(&dlg, 1, 2);
    EXPECT_EQ(img.pixelColor(cell.right() - 3, cell.top() + 3), QColor(255, 255, 200));
}

namespace {

// A screen whose only edit is a grid cell: what it holds decides whether
// closing asks.
class NoteScreen : public forms::Dialog {
public:
    GridView* view = new GridView(this);
    QStringList saved;

    NoteScreen()
    {
        view->grid()->setMaxCols(1);
        view->grid()->setMaxRows(1);
        view->setGeometry(0, 0, 300, 120);
        // Called once the cell exists, so the state counted as saved is an empty cell.
        markSaved();
    }
    // Returning true lets the close go ahead. saved stays empty unless this has run, which the
    // cancel test relies on.
    bool saveChanges() override
    {
        saved = editState();
        markSaved();
        return true;
    }

protected:
    // Reads the stored text, so typing counts as an edit only after the open cell has been
    // committed.
    QStringList editState() const override { return {view->grid()->text(1, 1)}; }
};

}  // namespace

TEST(GridDemoScreen, ClosingFinishesTheCellBeingTypedBeforeAsking)
{
    sys::ScriptedPrompter p;
    sys::ScopedPrompter use(sys::setPrompter, p);
    NoteScreen dlg;
    dlg.show();
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    dlg.view->setFocus();
    dlg.view->grid()->setActiveCell(1, 1);
    typeText(QStringLiteral("revir"));
    // Confirms that the text is still in the open edit; if it were already stored, the test would
    // say nothing about closing.
    ASSERT_TRUE(dlg.view->grid()->editMode());

    // The answer is queued first because close() asks before it returns.
    p.answerMessage(sys::vbYes);
    dlg.close();
    EXPECT_EQ(p.count(), 1);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.saved, QStringList{"revir"});
}

TEST(GridDemoScreen, AGridAlwaysInEditModeStaysSoWhenTheCloseIsCancelled)
{
    sys::ScriptedPrompter p;
    sys::ScopedPrompter use(sys::setPrompter, p);
    NoteScreen dlg;
    dlg.view->grid()->setEditModePermanent(true);
    dlg.show();
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    dlg.view->setFocus();
    dlg.view->grid()->setActiveCell(1, 1);
    typeText(QStringLiteral("etüt"));

    p.answerMessage(sys::vbCancel);
    dlg.close();
    EXPECT_EQ(p.count(), 1);
    EXPECT_TRUE(dlg.isVisible());
    // The typing was stored in the cell before the question, and cancelling does not undo that.
    EXPECT_EQ(dlg.view->grid()->text(1, 1), QStringLiteral("etüt"));
    // The commit ended the edit, so a grid in permanent edit mode has to be open again once the
    // dialog stays.
    EXPECT_TRUE(dlg.view->grid()->editMode());
    EXPECT_TRUE(dlg.saved.isEmpty());
}
