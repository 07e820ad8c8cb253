/*
 * Tests dice rolling: RollDiceString reads a count, a "d" and a number of sides, optionally
 * followed by one +, -, * or / modifier, and RollOneDie must behave like the string "1d" plus its
 * sides. RandomInteger must include both bounds and stay in range for draws near 1. ScopedRandom
 * queues fixed draws for its scope, so each roll can be checked exactly. The tests without it use
 * the live generator and check only ranges and spread.
 */
#include "core/dice.h"
#include "platform/vb/vb_error.h"
#include "scoped_random.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>
#include <functional>
#include <set>

TEST(RollDiceString, FixedRolls)
{
    struct Case {
        const char* expression;
        std::vector<double> draws;
        int expected;
    };
    // Worked totals: "2d4+1" is 4 + 2 + 1 = 7, "1d6-7" is 4 - 7 = -3, and "d8" uses only its first
    // draw, 5.
    const Case cases[] = {
        {"5", {}, 5},
        {"-2", {}, -2},
        {"3d6", {die(6, 1), die(6, 4), die(6, 6)}, 11},
        {"d8", {die(8, 5), die(8, 8)}, 5},  // one die
        {"0d6", {die(6, 2), die(6, 6)}, 2}, // a count of 0 rolls one die
        {"xd6", {die(6, 3), die(6, 6)}, 3}, // a non-numeric count as well
        {"2d4+1", {die(4, 4), die(4, 2)}, 7},
        {"1d6 + 2", {die(6, 6)}, 8}, // blanks around numbers
        {"1d6-1", {die(6, 1)}, 0},
        {"1d4*10", {die(4, 3)}, 30},
        {"3d6/2", {die(6, 1), die(6, 1), die(6, 1)}, 1}, // 3 / 2, remainder dropped
        {"1d6-7", {die(6, 4)}, -3},
        {"1dX", {0.99}, 1}, // dice of one side
        {"3d", {0.99}, 3},
        {"1d0", {0.99}, 1},                              // 1 to 0 yields 1
        {"2.5d4", {die(4, 1), die(4, 1), die(4, 1)}, 2}, // count 2.5 rounds to the even 2
        {"1d6*2+1", {0.99}, 2}, // "+" is searched first, so the sides "6*2" read as 1
    };
    for (const Case& c : cases) {
        // Each case installs its own draws for one iteration, so draws a case leaves unused don't
        // carry into the next case.
        ScopedRandom rolls(c.draws);
        EXPECT_EQ(RollDiceString(c.expression), c.expected) << c.expression;
    }
}

// One die of a number of sides rolls as its dice string does, errors included.
TEST(RollOneDie, RollsAsTheDiceStringOfOneDie)
{
    // Turns either a result or a VB error number into text, so a value from one call and an error
    // from the other still compare.
    const auto outcome = [](const std::function<vb::Long()>& roll) {
        try {
            return QString::number(roll());
        } catch (const vb::VbError& e) {
            return QStringLiteral("error %1").arg(e.number());
        }
    };
    // The sides cover zero, one, negative and large values, and the 32767/32768 edge of the 16-bit
    // range.
    for (const long long sides : {0LL, 1LL, 6LL, 20LL, 32767LL, 32768LL, -3LL, 100000LL}) {
        for (const double draw : {0.0, 0.37, 0.999999}) {
            const QString text = QStringLiteral("1d") + QString::number(sides);
            ScopedRandom first({draw});
            const QString direct = outcome([&] { return RollOneDie(sides); });
            // The same draw is replayed, so both calls see identical randomness and their outcomes
            // must match, errors included.
            ScopedRandom second({draw});
            EXPECT_EQ(direct, outcome([&] { return RollDiceString(text); })) << sides << " " << draw;
        }
    }
}

TEST(RollDiceString, UpperCaseDIsNoDiceSeparator)
{
    ScopedRandom rolls({0.0});
    // With an upper-case "D", the text as a whole goes through number conversion, so the result
    // equals what CLng makes of "2D6"; "D6" is no number and raises an error.
    EXPECT_EQ(RollDiceString("2D6"), vb::CLng(QString("2D6"))); // read as a number
    EXPECT_THROW(RollDiceString("D6"), vb::VbError);
}

TEST(RollDiceString, TextOutsideTheFormRaisesVbErrors)
{
    const std::pair<const char*, int> cases[] = {
        {"abc", 13}, {"", 13}, {"1d6+", 13}, {"1d6+x", 13}, {"-1d6", 5}, {"1d6/0", 11},
    };
    for (const auto& [expression, number] : cases) {
        ScopedRandom rolls({0.5});
        try {
            RollDiceString(expression);
            ADD_FAILURE() << expression;
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), number) << expression;
        }
    }
}

TEST(RollDiceString, SeededRollsStayInRange)
{
    // No ScopedRandom is installed here, so the live generator is used; 2d6+3 must stay within 5
    // to 15, and 2000 rolls of "1d4*10" must produce all four multiples of ten.
    std::set<int> timesTen;
    for (int i = 0; i < 2000; ++i) {
        const int total = RollDiceString("2d6+3");
        ASSERT_GE(total, 5);
        ASSERT_LE(total, 15);
        timesTen.insert(RollDiceString("1d4*10"));
    }
    EXPECT_EQ(timesTen, (std::set<int>{10, 20, 30, 40}));
}

TEST(RandomInteger, BoundsIncludedAndDrawsNearOneStayInside)
{
    struct Case {
        int low, high;
        double draw;
        int expected;
    };
    const Case cases[] = {
        {1, 6, 0.0, 1},
        {1, 6, 0.9999999999, 6}, // rounds to 1.0 in single precision
        {-3, 3, 0.5, 0},
        {5, 5, 0.7, 5},
    };
    for (const Case& c : cases) {
        ScopedRandom rolls({c.draw});
        EXPECT_EQ(RandomInteger(c.low, c.high), c.expected) << c.low << ".." << c.high << " @" << c.draw;
    }
}

// Calls in quick succession must not repeat one another.
TEST(RandomInteger, QuickCallsDoNotRepeat)
{
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(RandomInteger(1, 32767));
    // Over the range 1 to 32767, 200 calls in a tight loop must give more than 150 distinct
    // values.
    EXPECT_GT(seen.size(), 150u);
}
