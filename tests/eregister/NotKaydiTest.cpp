/*
 * Checks the mapping between the grade page's cells and the columns of a stored grade row.
 * OzetHucresi says which cell of a page row holds each summary value for a course and class level,
 * and SinifSeviyesi reads that level from the class text. BirinciDonemSatiri then places the cells
 * of one first-term row into numbered columns. All of these are plain functions, so the tests need
 * no database or page.
 */
#include "eregister/data/NotKaydi.h"

#include <gtest/gtest.h>

using namespace eregister;

TEST(NotKaydi, SummaryCellsPerCourseAndLevel)
{
    struct Durum {
        const char* ders;
        int seviye;
        // The expected cells for summary values 1 to 6, where 0 means that the course has no such
        // cell at this level.
        int hucreler[6];
    };
    // For an ordinary course, level 5 starts at cell 8 and level 0 at cell 4. Religion moves the
    // same way between levels 4 and 2, but skips one cell before its last two values: 19 is
    // followed by 21.
    const Durum durumlar[] = {
        {"BEDEN EĞİTİMİ", 5, {6, 10, 16, 17, 18, 19}},
        {"MÜZİK", 3, {4, 8, 14, 15, 16, 17}},
        {"DİN KÜLTÜRÜ VE AHLAK BİLGİSİ", 4, {8, 12, 18, 19, 21, 22}},
        {"DİN KÜLTÜRÜ VE AHLAK BİLGİSİ", 2, {4, 8, 14, 15, 17, 18}},
        {"GÖRSEL SANATLAR", 8, {5, 8, 0, 0, 9, 10}},
        {"GÖRSEL SANATLAR", 1, {5, 9, 0, 0, 10, 11}},
        {"TEKNOLOJİ VE TASARIM", 7, {0, 7, 0, 0, 8, 9}},
        {"TEKNOLOJİ VE TASARIM", 6, {0, 0, 0, 0, 0, 0}},
        {"MATEMATİK", 5, {8, 12, 18, 19, 20, 21}},
        {"MATEMATİK", 0, {4, 8, 14, 15, 16, 17}},
        // Compared exactly: another case, blanks or a bracket make it "any other course".
        {"Beden Eğitimi", 5, {8, 12, 18, 19, 20, 21}},
        {"MÜZİK ", 5, {8, 12, 18, 19, 20, 21}},
        {"GÖRSEL SANATLAR (Seçmeli)", 1, {4, 8, 14, 15, 16, 17}},
    };
    // k counts from 1 as the function does, while the array counts from 0.
    for (const Durum& d : durumlar)
        for (int k = 1; k <= 6; ++k)
            EXPECT_EQ(OzetHucresi(QString::fromUtf8(d.ders), d.seviye, k), d.hucreler[k - 1]) << d.ders << " " << d.seviye << " " << k;
    // Values outside 1 to 6 give 0, the same answer as a missing cell.
    EXPECT_EQ(OzetHucresi(QStringLiteral("MATEMATİK"), 5, 0), 0);
    EXPECT_EQ(OzetHucresi(QStringLiteral("MATEMATİK"), 5, 7), 0);
    EXPECT_EQ(SinifSeviyesi(QStringLiteral("5. Sınıf / A Şubesi")), 5);
    // The 4 here is an age and does not lead the text, so the level is 0.
    EXPECT_EQ(SinifSeviyesi(QStringLiteral("Anaokulu 4 Yaş / C")), 0);
    EXPECT_EQ(SinifSeviyesi(QString()), 0);
}

TEST(NotKaydi, FirstTermCellsGoToTheirColumns)
{
    QStringList hucreler{QStringLiteral("MATEMATİK")};
    // The course name stays at index 0, so cell hN sits at index N of the list.
    for (int h = 1; h <= 20; ++h) hucreler << QStringLiteral("h%1").arg(h);
    const NotSatiri s = BirinciDonemSatiri(QStringLiteral("5-A"), QStringLiteral("12"), QStringLiteral("ALİ KAYA"), hucreler);
    EXPECT_EQ(s[3], QStringLiteral("5-A"));
    EXPECT_EQ(s[5], QStringLiteral("MATEMATİK"));
    EXPECT_EQ(s[6], QStringLiteral("12"));
    EXPECT_EQ(s[7], QStringLiteral("ALİ KAYA"));
    // Column c takes cell c - 7: column 8 holds h1 and column 25 holds h18.
    for (int c = 8; c <= 25; ++c) EXPECT_EQ(s[size_t(c)], QStringLiteral("h%1").arg(c - 7)) << c;
    // The last two cells swap places: h19 goes to column 27 and h20 to column 26.
    EXPECT_EQ(s[27], QStringLiteral("h19"));   // the average
    EXPECT_EQ(s[26], QStringLiteral("h20"));
    // A short row leaves the rest empty.
    const NotSatiri k = BirinciDonemSatiri(QString(), QString(), QString(), {QStringLiteral("X"), QStringLiteral("7")});
    EXPECT_EQ(k[8], QStringLiteral("7"));
    // Column 27 needs the nineteenth cell, which this row lacks. It must come out empty, not be
    // read past the end of the list.
    EXPECT_EQ(k[27], QString());
}
