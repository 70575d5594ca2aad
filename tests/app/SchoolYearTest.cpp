/*
 * Checks the school year a day belongs to, the year offered at login, the form a year must have,
 * and the list of years to choose from. The two year rules turn over on different days:
 * schoolYearOf() on 1 September, loginDefaultYear() on 1 January. So 31 August 2026 is in
 * 2025-2026 but offers 2026-2027.
 */
#include "app/SchoolYear.h"

#include <gtest/gtest.h>

using namespace app;

TEST(SchoolYear, OfDayAndLoginDefault)
{
    struct Row { QDate day; const char* school; const char* login; };
    const Row rows[] = {
        {QDate(2026, 12, 13), "2026-2027", "2026-2027"},
        {QDate(2027, 3, 15), "2026-2027", "2027-2028"},
        {QDate(2026, 8, 31), "2025-2026", "2026-2027"},
        {QDate(2026, 9, 1), "2026-2027", "2026-2027"},
        {QDate(2027, 1, 1), "2026-2027", "2027-2028"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(schoolYearOf(r.day), QString::fromLatin1(r.school)) << r.school;
        EXPECT_EQ(loginDefaultYear(r.day), QString::fromLatin1(r.login)) << r.login;
    }
}

TEST(SchoolYear, Validity)
{
    for (const char* ok : {"2026-2027", "1999-2000"})
        EXPECT_TRUE(isValidSchoolYear(QString::fromLatin1(ok))) << ok;
    // The second year must be the first plus one, and the whole text must match: a trailing space
    // or a path part around a good year is refused.
    for (const char* bad : {"", "2026-2028", "2026-2026", "26-27", "2026/2027", "..\\..\\x",
                            "2026-2027 ", "../2026-2027", "2026-2027/.."})
        EXPECT_FALSE(isValidSchoolYear(QString::fromLatin1(bad))) << bad;
}

TEST(SchoolYear, LoginChoices)
{
    // Starts at -1, so the 0 expected below must have been set by the call.
    int sel = -1;
    EXPECT_EQ(loginYearChoices({}, "2026-2027", &sel), QStringList{"2026-2027"});
    EXPECT_EQ(sel, 0);
    EXPECT_EQ(loginYearChoices({"2027-2028", "2026-2027", "2025-2026"}, "2026-2027", &sel),
              (QStringList{"2027-2028", "2026-2027", "2025-2026"}));
    EXPECT_EQ(sel, 1);
    // The default year missing: appended, and the newest stored year selected.
    EXPECT_EQ(loginYearChoices({"2025-2026", "2024-2025"}, "2027-2028", &sel),
              (QStringList{"2025-2026", "2024-2025", "2027-2028"}));
    EXPECT_EQ(sel, 0);
}
