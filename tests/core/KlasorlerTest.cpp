/*
 * Checks which names pass as year folders and how those under ProgramKlasoru/KurumKodu/DATA are
 * listed, using a scratch directory and the shared oturum() state.
 */
#include "core/Klasorler.h"
#include "core/Oturum.h"

#include "tests/support/TestSupport.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace core;

TEST(YilKlasorAdimi, NineCharactersFrom1990)
{
    struct { const char* ad; bool sonuc; } cases[] = {
        {"2024-2025", true}, {"1990-1991", true}, {"1989-1990", false},
        {"2024-202", false}, {"ABCD-2025", false}, {"Yedek", false},
    };
    for (auto c : cases) EXPECT_EQ(YilKlasorAdimi(c.ad), c.sonuc) << c.ad;
}

TEST(YilKlasorleriListele, SortedYearsAfterAnEmptyFirstElement)
{
    testsupport::ScratchDir kok;
    // Later tests see the same oturum(), so it is copied here and restored at the end; EXPECT_
    // checks let a failing test still reach that restore.
    Oturum yedek = oturum();
    oturum().ProgramKlasoru = kok.path();
    oturum().KurumKodu = 1;
    QStringList yillar{"eski"};
    // Without a 1/DATA folder the result is 0 and the caller's list stays as it was.
    EXPECT_EQ(YilKlasorleriListele(yillar), 0);
    EXPECT_EQ(yillar, QStringList{"eski"});

    QDir(kok.path()).mkpath("1/DATA/2023-2024");
    QDir(kok.path()).mkpath("1/DATA/2021-2022");
    QDir(kok.path()).mkpath("1/DATA/2022-2023");
    QDir(kok.path()).mkpath("1/DATA/Fotograf");
    testsupport::writeBytes(kok.file("1/DATA/2022-2023.bak"), "x");
    // Neither Fotograf nor the .bak file counts. The old "eski" is gone, and the blank first
    // element is not counted: four elements, result 3.
    EXPECT_EQ(YilKlasorleriListele(yillar), 3);
    EXPECT_EQ(yillar, (QStringList{"", "2021-2022", "2022-2023", "2023-2024"}));
    oturum() = yedek;
}
