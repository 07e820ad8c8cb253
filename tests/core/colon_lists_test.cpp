/*
 * Tests the colon-list helpers RandomPick, WeightedPick and JoinList. A ScopedRandom feeds each
 * case a fixed list of draws, used in order, so a case can name the exact entry a draw lands on.
 * Tests without a ScopedRandom use whatever source is active and check only which results appear
 * and how often. Errors come back as vb::VbError numbers.
 */
#include "core/colon_lists.h"
#include "platform/vb/vb_error.h"
#include "scoped_random.h"
#include "tests/support/qt_print.h"

#include <QMap>
#include <gtest/gtest.h>

// Only text between the first and the last colon is drawn from, so "a:b:c" always gives "b". A
// list with fewer than two colons gives an empty result.
TEST(RandomPick, DrawsOnlyBetweenTheOuterColons)
{
    struct Case {
        const char* list;
        std::vector<double> draws;
        const char* expected;
    };
    const Case cases[] = {
        {":a:", {0.99}, "a"},
        {":", {0.5}, ""},
        {"::", {0.5}, ""},
        {"a", {0.5}, ""},
        {"", {0.5}, ""},
        {"a:b:c", {0.0}, "b"}, // the first and last pieces are never drawn
        {"a:b:c", {0.99}, "b"},
        {":a:b:c:", {die(3, 3)}, "c"},
        {":a::b:", {die(3, 2), die(3, 2), die(3, 3)}, "b"}, // empty draws are repeated
        {": x :", {0.5}, " x "},                            // entries are not trimmed
    };
    // A fresh ScopedRandom for each case, so every pick sees only its own draws.
    for (const Case& c : cases) {
        ScopedRandom rolls(c.draws);
        EXPECT_EQ(RandomPick(c.list), c.expected) << c.list;
    }
}

// Twenty-four draws land on the empty middle entry of ":a::b:", and the 25th picks "b". If the
// 25th is also empty, the result is empty, even though a waiting 26th draw would have picked "b".
TEST(RandomPick, GivesUpAfterTwentyFiveEmptyDraws)
{
    std::vector<double> draws(24, die(3, 2));
    draws.push_back(die(3, 3)); // the 25th draw still counts
    {
        ScopedRandom rolls(draws);
        EXPECT_EQ(RandomPick(":a::b:"), "b");
    }
    draws.back() = die(3, 2);
    draws.push_back(die(3, 3)); // a 26th draw is never made
    ScopedRandom rolls(draws);
    EXPECT_EQ(RandomPick(":a::b:"), "");
}

// With no fixed draws, 500 picks must each be "a" or "b", never the empty entry between them.
TEST(RandomPick, SeededDrawsNeverGiveAnEmptyEntry)
{
    for (int i = 0; i < 500; ++i) {
        const QString pick = RandomPick(":a::b:");
        ASSERT_TRUE(pick == "a" || pick == "b") << qPrintable(pick);
    }
}

// Entries are "name|weight", and rolls run over the weights' total. For ":x|3:y|1:" the total is
// 4: rolls 1 to 3 give x and roll 4 gives y. A zero weight takes no rolls, so ":x|0:y|2:" gives y
// on roll 1.
TEST(WeightedPick, DrawsByWeight)
{
    struct Case {
        const char* list;
        double draw;
        const char* expected;
    };
    const Case cases[] = {
        {"", 0.5, ""},
        {":x|0:", 0.5, ""},
        {": x |2:", 0.5, "x"}, // the name is trimmed
        {":x|3:y|1:", drawFor(1, 1, 4), "x"},
        {":x|3:y|1:", drawFor(3, 1, 4), "x"},
        {":x|3:y|1:", drawFor(4, 1, 4), "y"},
        {":x|3: :y|1:", drawFor(4, 1, 4), "y"}, // blank pieces are skipped
        {":x|0:y|2:", drawFor(1, 1, 2), "y"},
    };
    for (const Case& c : cases) {
        ScopedRandom rolls({c.draw});
        EXPECT_EQ(WeightedPick(c.list), c.expected) << c.list;
    }
}

// Over 4000 picks, x must come up between 2.4 and 3.6 times as often as y, and nothing else may
// appear.
TEST(WeightedPick, SeededDrawsFollowTheWeights)
{
    QMap<QString, int> counts;
    for (int i = 0; i < 4000; ++i)
        ++counts[WeightedPick(":x|3:y|1:")];
    EXPECT_EQ(counts.size(), 2);
    EXPECT_NEAR(counts["x"] / double(counts["y"]), 3.0, 0.6);
}

// The expected numbers are VB errors: a missing weight raises 9, the word "many" as a weight
// raises 13, and two weights of 30000 raise 6.
TEST(WeightedPick, BadWeightsRaise)
{
    ScopedRandom rolls({0.5});
    const std::pair<const char*, int> cases[] = {
        {":x:", 9}, {":x|many:", 13}, {":x|30000:y|30000:", 6},
    };
    for (const auto& [list, number] : cases) {
        // ADD_FAILURE is reached only if the call returned without raising.
        try {
            WeightedPick(list);
            ADD_FAILURE() << list;
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), number) << list;
        }
    }
}

// Entries are joined with ", " and with " and " before the last one. Blanks around the whole list
// are ignored, and a list without two colons gives an empty result.
TEST(JoinList, WritesProse)
{
    const std::pair<const char*, const char*> cases[] = {
        {":a:", "a"},
        {":a:b:", "a and b"},
        {":a:b:c:", "a, b and c"},
        {"  :a:b:  ", "a and b"},
        {"   ", ""},
        {"::", ""},
        {"a", ""},
        {":fire, cold:", "fire and cold"}, // an entry's own ", " takes part
    };
    for (const auto& [list, expected] : cases)
        EXPECT_EQ(JoinList(list), expected) << list;
}
