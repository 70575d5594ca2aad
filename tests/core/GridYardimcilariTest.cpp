/*
 * Drives the grid helpers on small in-memory grids: reading and writing cells, searching rows,
 * moving to the next open cell, colouring edited cells and taking roll-call keys. Rows and columns
 * count from 1, and a search answers 0 when nothing matches. The colour and roll-call helpers also
 * use the shared session, so those tests depend on what it holds.
 */
#include "core/GridYardimcilari.h"
#include "core/Oturum.h"

#include "platform/grid/Grid.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace core;


TEST(GridYardimcilari, ReadAndWriteCells)
{
    grid::Grid g;
    g.setMaxRows(3);
    g.setMaxCols(3);
    // Parked in a corner so the checks below can show that reading other cells does not move it.
    g.setCurrent(3, 3);
    g.setText(1, 1, "  12,5 ");
    EXPECT_EQ(GetSprText(g, 1, 1), "  12,5 ");
    // With both flags on, the blanks are trimmed and the comma becomes a point.
    EXPECT_EQ(GetSprText(g, 1, 1, true, true), "12.5");
    EXPECT_EQ(GetSprText(g, 2, 2), "");
    EXPECT_EQ(GetSprText(g, 2, 2, false, false, true), "0");
    EXPECT_EQ(g.currentRow(), 3);
    EXPECT_EQ(g.currentCol(), 3);

    SetSprText(g, 2, 1, QVariant());
    EXPECT_EQ(g.text(2, 1), "");
    SetSprText(g, 2, 2, QVariant(), QChar(u'I'));
    EXPECT_EQ(g.value(2, 2), "0");
    SetSprText(g, 2, 3, QString("abc"));
    EXPECT_EQ(g.text(2, 3), "abc");

    HucreyeSayiYaz(g, 3, 1, "12,5", true);
    EXPECT_EQ(g.text(3, 1), "12.5");
    HucreyeSayiYaz(g, 3, 1, "abc,d", true);
    // The comma is replaced without checking that the text is a number.
    EXPECT_EQ(g.text(3, 1), "abc.d");
    HucreyeSayiYaz(g, 3, 1, "12,5", false);
    EXPECT_EQ(g.text(3, 1), "12,5");
    EXPECT_EQ(ParaBicimi(3), "3.00");
    // No zero is written before the point, but two decimals are always kept.
    EXPECT_EQ(ParaBicimi(0), ".00");
    EXPECT_EQ(ParaBicimi(0.5), ".50");
    EXPECT_EQ(SayiBicimi(3), "3.0");
}

TEST(GridYardimcilari, SearchRows)
{
    grid::Grid g;
    g.setMaxRows(4);
    g.setMaxCols(2);
    g.setText(1, 1, "Ali");
    g.setText(2, 1, QStringLiteral("ılgaz"));
    g.setText(3, 1, QStringLiteral("Irmak"));
    g.setText(4, 1, QStringLiteral("ilker"));
    EXPECT_EQ(SatirBul(g, " Ali ", 1, 0), 1);
    EXPECT_EQ(SatirBul(g, "Ali", 1, 1), 0);  // the skipped row is never returned
    QString ara = QStringLiteral(" ı ");
    EXPECT_EQ(SatirAra(g, ara, 1, 0, 1), 2);
    // The search text is trimmed in the caller's own variable.
    EXPECT_EQ(ara, QStringLiteral("ı"));
    EXPECT_EQ(SatirAra(g, ara, 1, 2, 1), 3);
    QString i = "i";
    // The dotted i must pass over ılgaz and Irmak, leaving only row 4.
    EXPECT_EQ(SatirAra(g, i, 1, 0, 1), 4);
    QString ic = "rma";
    // Matches inside the text, not just at its start.
    EXPECT_EQ(MetinAra(g, ic, 1, 0), 3);
}

TEST(GridYardimcilari, NextOpenCellAndEditColours)
{
    grid::Grid g;
    g.setMaxRows(2);
    g.setMaxCols(3);
    g.setLocked(1, 3, true);
    g.setLocked(2, 1, true);
    g.setActiveCell(1, 1);
    SonrakiAcikHucre(g);
    EXPECT_EQ(g.activeRow(), 1);
    EXPECT_EQ(g.activeCol(), 2);
    SonrakiAcikHucre(g);  // row 1 has no more; row 2 from column 2
    EXPECT_EQ(g.activeRow(), 2);
    EXPECT_EQ(g.activeCol(), 2);
    g.setLocked(2, 3, true);
    SonrakiAcikHucre(g);  // none left: nothing moves
    EXPECT_EQ(g.activeCol(), 2);

    g.setBackColor(1, 2, 0xFFFFFF);
    HucreRenklendir(g, 1, 1, 2);
    // The second call must not save the editing colour as the old one, or the original white would
    // be lost.
    HucreRenklendir(g, 1, 1, 2);
    EXPECT_EQ(g.backColor(1, 2), kDuzenlenenHucreRengi);
    EXPECT_EQ(oturum().HucreEskiRenk, 0xFFFFFF);
    HucreRenklendir(g, 0, 1, 2);
    EXPECT_EQ(g.backColor(1, 2), 0xFFFFFFu);
    HucreRenklendir(g, 1, 1, 2);
    g.setText(1, 2, "D");
    // The text changed between entering and leaving, so the cell gets the changed colour instead
    // of its old one.
    HucreRenklendir(g, 0, 1, 2);
    EXPECT_EQ(g.backColor(1, 2), kDegisenHucreRengi);
}

TEST(GridYardimcilari, RollCallKeys)
{
    grid::Grid g;
    g.setMaxRows(2);
    g.setMaxCols(3);
    g.setActiveCell(1, 2);
    oturum().TamGun = false;
    int tus = 'D';
    EXPECT_TRUE(DevamsizlikTusuKontrol(g, tus, 39));
    // While TamGun is off the letter is stored in lower case, and the cursor moves on.
    EXPECT_EQ(g.text(1, 2), "d");
    EXPECT_EQ(g.activeCol(), 3);
    tus = 'X';
    EXPECT_FALSE(DevamsizlikTusuKontrol(g, tus, 39));
    // A refused key is also zeroed in the caller's variable.
    EXPECT_EQ(tus, 0);
    tus = 8;
    EXPECT_TRUE(DevamsizlikTusuKontrol(g, tus, 39));
    // Backspace stores one blank, not empty text, and stays in the column.
    EXPECT_EQ(g.text(1, 3), " ");
    EXPECT_EQ(g.activeCol(), 3);
    tus = 13;
    EXPECT_FALSE(DevamsizlikTusuKontrol(g, tus, 13));
    oturum().TamGun = true;
    tus = 'D';
    EXPECT_TRUE(DevamsizlikTusuKontrol(g, tus, 40));
    EXPECT_EQ(g.text(1, 3), "D");
    // The session outlives this test, so the flag is put back.
    oturum().TamGun = false;
}

TEST(GridYardimcilari, TypeToFindWrapsToTheTop)
{
    grid::Grid g;
    g.setMaxRows(4);
    g.setMaxCols(2);
    g.setText(1, 1, "Kars");
    g.setText(2, 1, "Ankara");
    g.setText(3, 1, "Konya");
    g.setText(4, 1, "Bolu");
    g.setActiveCell(1, 1);
    // The search starts below the active row, so Kars in row 1 is passed over and Konya is found,
    // whatever the case.
    EXPECT_EQ(SpreadTusAra(g, "k", 1), 3);
    EXPECT_EQ(g.activeRow(), 3);
    EXPECT_EQ(SpreadTusAra(g, "k", 1), 1);  // none below: from the top
    EXPECT_EQ(SpreadTusAra(g, "ank", 1), 2);
    EXPECT_EQ(SpreadTusAra(g, "z", 1), 0);
    EXPECT_EQ(SpreadTusAra(g, "-", 1), 0);
}
