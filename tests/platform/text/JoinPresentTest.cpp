/*
 * Runs joinPresent over a table of part lists. Blank parts drop out together with one separator,
 * so none leads, trails or doubles, and the remaining parts are joined unchanged.
 */
#include "platform/text/JoinPresent.h"

#include <gtest/gtest.h>

using namespace text;

TEST(JoinPresent, AMissingPartTakesItsSeparatorAlong)
{
    const struct {
        QStringList parts;
        const char16_t* separator;
        const char16_t* printed;
    } rows[] = {
        {{"Tokat", "2009"}, u"-", u"Tokat-2009"},
        {{"Tokat", ""}, u"-", u"Tokat"},
        {{"", "2009"}, u"-", u"2009"},
        {{"  ", "2009"}, u"-", u"2009"},  // blanks only count as missing
        {{"", ""}, u"-", u""},
        {{"01.02.2025", ""}, u" - ", u"01.02.2025"},
        {{"", "U123"}, u" - ", u"U123"},
        {{"HATAY", "KIRIKHAN"}, u" - ", u"HATAY - KIRIKHAN"},
        {{"Merkez", "", "ORDU"}, u" / ", u"Merkez / ORDU"},
        {{"", "", "ORDU"}, u" / ", u"ORDU"},
        {{"", "B:A K:0 O:ETÜT1"}, u" / ", u"B:A K:0 O:ETÜT1"},  // a study room with no description
        {{"A ", " B"}, u"/", u"A / B"},  // a present part keeps its own blanks
        {{}, u"-", u""},
    };
    // Joining the raw parts with a bar in the failure message keeps empty and blank parts visible,
    // which the joined result would hide.
    for (const auto& r : rows)
        EXPECT_EQ(joinPresent(r.parts, r.separator), QString::fromUtf16(r.printed)) << qPrintable(r.parts.join('|'));
}
