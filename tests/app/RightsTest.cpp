/*
 * Checks how a screen's key and the two rights sets, okuma for reading and yazma for writing, turn
 * into a decision. checkRead() tells four cases apart: allowed, refused, no such screen, and open
 * to everyone whatever the sets hold. granted() is the plain lookup, true only for the value "1".
 */
#include "app/Rights.h"

#include <gtest/gtest.h>

using namespace app;

TEST(Rights, ReadCheckTable)
{
    // D4 may be written but not read: the decision is Refused, yet write still comes back true.
    // L23 holds "0" and is open all the same.
    const RightsSet okuma{{"S1", "1"}, {"D4", "0"}, {"G1", "1"}, {"L23", "0"}};
    const RightsSet yazma{{"S1", "0"}, {"D4", "1"}, {"G1", "1"}};
    struct Row { const char* key; ReadDecision d; bool read; bool write; };
    const Row rows[] = {
        {"S1", ReadDecision::Allowed, true, false},
        {"G1", ReadDecision::Allowed, true, true},
        {"D4", ReadDecision::Refused, false, true},
        {"D5", ReadDecision::Refused, false, false},        // no row: no right
        {"1_S0", ReadDecision::NoScreen, false, false},     // group node
        {"T3", ReadDecision::NoScreen, false, false},       // no such node
        {"s1", ReadDecision::NoScreen, false, false},       // keys are exact
        {"L23", ReadDecision::OpenToEveryone, false, false},
        {"L30", ReadDecision::OpenToEveryone, false, false},
        {"L33", ReadDecision::OpenToEveryone, false, false},
        {"L35", ReadDecision::OpenToEveryone, false, false},
        {"L36", ReadDecision::OpenToEveryone, false, false},
        {"O3", ReadDecision::OpenToEveryone, false, false},
    };
    for (const Row& r : rows) {
        const ReadCheck c = checkRead(okuma, yazma, QString::fromLatin1(r.key));
        EXPECT_EQ(c.decision, r.d) << r.key;
        // For the other two decisions the read and write columns of the table are fillers and are
        // not compared.
        if (r.d == ReadDecision::Allowed || r.d == ReadDecision::Refused) {
            EXPECT_EQ(c.read, r.read) << r.key;
            EXPECT_EQ(c.write, r.write) << r.key;
        }
    }
}

TEST(Rights, OpenToEveryoneWithoutAnyRights)
{
    for (const char* key : {"L23", "L30", "L33", "L35", "L36", "O3"})
        EXPECT_EQ(checkRead({}, {}, QString::fromLatin1(key)).decision, ReadDecision::OpenToEveryone);
    // L34 lies between two open keys and is still refused: the open screens are single keys, not a
    // range.
    EXPECT_EQ(checkRead({}, {}, "L34").decision, ReadDecision::Refused);
}

TEST(Rights, GrantedNeedsExactlyOne)
{
    // A zero, an empty value, "-1" and a missing key (E) all count as not granted.
    const RightsSet set{{"A", "1"}, {"B", "0"}, {"C", ""}, {"D", "-1"}};
    EXPECT_TRUE(granted(set, "A"));
    EXPECT_FALSE(granted(set, "B"));
    EXPECT_FALSE(granted(set, "C"));
    EXPECT_FALSE(granted(set, "D"));
    EXPECT_FALSE(granted(set, "E"));
}
