/*
 * Prepares the two grids and the letter text box before a screen fills them. The grid builders fix
 * columns, widths, headers, locks and colours; the student grid starts with no rows, the bands
 * grid with its four. The text box guard works through a handler that stays connected as long as
 * the box lives.
 */
#include "letters/ui/MektupIzgaralari.h"

#include "letters/MektupOrtak.h"
#include "platform/grid/Grid.h"

#include <QPlainTextEdit>
#include <QTextCursor>

#include <algorithm>

namespace letters {

namespace {

// VB colours (&HBBGGRR) of the locked cells and of the tick column.
constexpr quint32 kKilitliZemin = 0xD2FAFA;  // RGB(250, 250, 210)
constexpr quint32 kIsaretZemini = 0xA0F0FF;  // RGB(255, 240, 160)
constexpr quint32 kYazi = 0x0A0A0A;          // RGB(10, 10, 10)

}  // namespace

void OgrenciIzgarasiniKur(grid::Grid& g, std::initializer_list<OgrenciKolonu> kolonlar)
{
    g.setLockBackColor(kKilitliZemin);
    g.setLockForeColor(kYazi);
    g.setMaxCols(int(kolonlar.size()));
    g.setMaxRows(0);
    int c = 0;
    for (const OgrenciKolonu& k : kolonlar) {
        ++c;
        g.setColWidth(c, k.genislik);
        g.setHeaderText(c, QString::fromUtf8(k.baslik));
        // The tick column skips the lock and the length limit; it becomes an unlocked check cell
        // after the loop.
        if (c == 1)
            continue;
        g.setLocked(-1, c, true);
        if (k.uzunluk)
            g.setMaxLength(-1, c, k.uzunluk);
    }
    g.setKind(-1, 1, grid::CellKind::Check);
    g.setLocked(-1, 1, false);
    g.setBackColor(-1, 1, kIsaretZemini);
    g.setForeColor(-1, 1, kYazi);
}

void SinirIzgarasiniKur(grid::Grid& s)
{
    s.setLockBackColor(kKilitliZemin);
    s.setLockForeColor(kYazi);
    s.setMaxCols(4);
    s.setMaxRows(4);
    const double genislik[4] = {8, 5, 5, 7};
    const char* const basliklar[4] = {"Devams.", "Baş.", "Bit.", "Top.Öğr."};
    const int uzunluk[4] = {23, 9, 9, 5};
    for (int c = 1; c <= 4; ++c) {
        s.setColWidth(c, genislik[c - 1]);
        s.setHeaderText(c, QString::fromUtf8(basliklar[c - 1]));
        s.setMaxLength(-1, c, uzunluk[c - 1]);
        s.setLocked(-1, c, true);
    }
    for (int r = 1; r <= 4; ++r)
        s.setText(r, 1, QStringLiteral("%1.Uyarı").arg(r));
}

void MetinSiniriniKoru(QPlainTextEdit* kutu)
{
    QObject::connect(kutu, &QPlainTextEdit::textChanged, kutu, [kutu] {
        // Cutting the text fires textChanged again; that nested call finds the length at the limit
        // and returns here, which ends the recursion.
        const QString t = kutu->toPlainText();
        if (t.size() <= kMektupMetniUzunlugu)
            return;
        // setPlainText resets both the modified mark and the caret, so both are read before it and
        // put back after it. With a limit of 100, a caret at 105 lands on 100, since a position
        // past the end would be invalid.
        const bool degisti = kutu->document()->isModified();
        QTextCursor c = kutu->textCursor();
        const int yer = std::min(c.position(), int(kMektupMetniUzunlugu));
        kutu->setPlainText(t.left(kMektupMetniUzunlugu));
        c.setPosition(yer);
        kutu->setTextCursor(c);
        kutu->document()->setModified(degisti);
    });
}

}  // namespace letters
