/*
 * Drives cDice::RollDice through a fixed random source, so each roll's return value and the trace
 * from Results() can be checked exactly. Each case installs a FixedRandomSource before it builds
 * its cDice, and the fixture clears the source after every test.
 */
#include "core/random_source.h"
#include "core/traced_dice.h"
#include "platform/vb/vb_error.h"

#include <gtest/gtest.h>

namespace {

struct DiceCase {
    const char* expression;
    std::initializer_list<double> draws;
    int total;
    QStringList trace;
};

class TracedDice : public ::testing::Test {
protected:
    void TearDown() override { randomness::setSource(nullptr); }
};

} // namespace

TEST_F(TracedDice, RollsAndTracesEachTerm)
{
    // Each draw is named by the face it gives: the d6 cases read 4 and 5 from these, and the d4
    // case reads 3.
    const double four = drawFor(4, 1, 6), five = drawFor(5, 1, 6), three = drawFor(3, 1, 4);
    // Where a case gives fewer draws than dice, every die shows the same face. A group with no
    // count totals 0, a bare number rolls that many d0 at 1 each, "*2" is ignored, and two spaces
    // make an empty "= 0" group.
    const DiceCase cases[] = {
        {"2d6+1", {four, five}, 10, {"d6#1 = 4", "d6#2 = 5", "= (9 + 1) = 10", "Total = 10"}},
        {"2d6-1", {four, five}, 8, {"d6#1 = 4", "d6#2 = 5", "= (9 - 1) = 8", "Total = 8"}},
        {"3d4", {three}, 9, {"d4#1 = 3", "d4#2 = 3", "d4#3 = 3", "= 9", "Total = 9"}},
        {"-1d4", {three}, -3, {"d4#1 = 3", "= -(3) = -3", "Total = -3"}},
        {"d6", {four}, 0, {"= 0", "Total = 0"}},
        {"5", {0.9}, 5, {"d0#1 = 1", "d0#2 = 1", "d0#3 = 1", "d0#4 = 1", "d0#5 = 1", "= 5", "Total = 5"}},
        {"2d6*2", {four, five}, 9, {"d6#1 = 4", "d6#2 = 5", "= 9", "Total = 9"}},
        // The count's plain form is shorter than written: the sides read as 0, the 6 as the modifier.
        {"02d6", {0.9}, 8, {"d0#1 = 1", "d0#2 = 1", "= (2 + 6) = 8", "Total = 8"}},
        {"+2d6", {0.9}, 8, {"d0#1 = 1", "d0#2 = 1", "= (2 + 6) = 8", "Total = 8"}},
        {"1d6,1d4", {four, three}, 7, {"d6#1 = 4", "= 4", "d4#1 = 3", "= 3", "Total = 7"}},
        {"1d6 1d4", {four, three}, 7, {"d6#1 = 4", "= 4", "d4#1 = 3", "= 3", "Total = 7"}},
        {"1d6  1d4", {four, three}, 7, {"d6#1 = 4", "= 4", "= 0", "d4#1 = 3", "= 3", "Total = 7"}},
        {"2D6", {four, five}, 9, {"d6#1 = 4", "d6#2 = 5", "= 9", "Total = 9"}},
    };
    // A new source per case restarts its draws, and a new cDice starts with an empty trace.
    for (const DiceCase& c : cases) {
        randomness::setSource(std::make_unique<FixedRandomSource>(c.draws));
        cDice dice;
        EXPECT_EQ(dice.RollDice(c.expression), c.total) << c.expression;
        EXPECT_EQ(dice.Results(), c.trace) << c.expression;
    }
}

TEST_F(TracedDice, EmptyExpressionKeepsThePreviousTrace)
{
    randomness::setSource(std::make_unique<FixedRandomSource>(std::initializer_list<double>{0.0}));
    cDice dice;
    dice.RollDice("1d6");
    const QStringList before = dice.Results();
    // An empty expression returns 0 and leaves the earlier roll's trace in place.
    EXPECT_EQ(dice.RollDice(""), 0);
    EXPECT_EQ(dice.Results(), before);
}

TEST_F(TracedDice, SumBeyondSixteenBitsOverflowsKeepingTheLinesWritten)
{
    randomness::setSource(std::make_unique<FixedRandomSource>(std::initializer_list<double>{0.0}));
    // With draw 0.0 the d6 shows 1, so 1 + 32767 reaches 32768, past the signed 16-bit range, and
    // the expected vb::VbError is numbered 6.
    cDice dice;
    try {
        dice.RollDice("1d6+32767");
        FAIL() << "no overflow";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), 6);
    }
    // The die's line is already in the trace, but the sum and total lines are not.
    EXPECT_EQ(dice.Results(), QStringList{"d6#1 = 1"});
}
