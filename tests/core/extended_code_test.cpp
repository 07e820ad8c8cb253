/*
 * Checks the dice and rounding helpers of ExtendedCode against fixed random draws. Each case
 * installs a ScopedRandom holding the draws the code will consume, so rolled results can be
 * predicted exactly. Cases that need no rolls still get a single 0.0 draw so the list is never
 * empty. The expected numbers show the rounding rules: x.5 goes to the even neighbour in hit-point
 * and average work, while Round17 rounds halves away from zero.
 */
#include "core/extended_code.h"
#include "platform/vb/vb_error.h"
#include "tests/support/qt_print.h"
#include "scoped_random.h"

#include <gtest/gtest.h>

TEST(ExtendedCode, HitPointsByMethod)
{
    struct Case {
        const char* dice;
        const char* method;
        bool firstMax;
        std::vector<double> draws;
        int expected;
    };
    // The second case shows that each of these draws comes out as a 3 on a d8: with the first die
    // at its maximum, 3d8 gives 8 + 3 + 3 = 14.
    const double d8 = die(8, 3);
    const Case cases[] = {
        {"1d8", "normal", true, {}, 8},
        {"3d8", "normal", true, {d8, d8}, 8 + 3 + 3},
        {"3d8", "normal", false, {d8, d8, d8}, 9},
        {"3D8", "Normal", false, {d8, d8, d8}, 9}, // not the number 3E8: the text is lower-cased
        {"3d8", "average", true, {}, 17},
        {"3d8", "average", false, {}, 14},
        {"1d8", "average", true, {}, 8},
        {"4d6", "1/3", false, {}, 8},  // 7.92
        {"4d6", "1/2", false, {}, 12},
        {"4d6", "2/3", false, {}, 16}, // 15.84
        {"4d6", "maximum", false, {}, 24},
        {"3d6", "1/2", false, {}, 9},
        {"3d5", "1/2", false, {}, 8}, // 7.5 rounds to the even 8
        {"1d9", "1/2", false, {}, 4}, // 4.5 rounds to the even 4
        {"3d8", "Average", false, {}, 14},
        {"3d8", "AVERAGE", false, {}, 14},
        {"3d8", "half", false, {}, 0},
        {"3d8", "", true, {}, 0},
    };
    for (const Case& c : cases) {
        // A case that consumes no rolls still gets one 0.0 draw, so the source never starts empty.
        ScopedRandom rolls(c.draws.empty() ? std::vector<double>{0.0} : c.draws);
        ExtendedCode code;
        EXPECT_EQ(code.GetHitPoints(c.dice, c.method, c.firstMax), c.expected)
            << c.dice << " " << c.method << " " << c.firstMax;
    }
}

// No ScopedRandom here, so real draws are used: with the first die fixed at 8 and the other two
// from 1 to 8, 3d8 must land between 10 and 24 on each of 500 tries.
TEST(ExtendedCode, FirstDieAtMaximumStaysInRange)
{
    ExtendedCode code;
    for (int i = 0; i < 500; ++i) {
        const int hp = code.GetHitPoints("3d8", "normal", true);
        ASSERT_GE(hp, 10);
        ASSERT_LE(hp, 24);
    }
}

TEST(ExtendedCode, DiceTextHelpers)
{
    ExtendedCode code;
    // The dice text is lower-cased, so "1D8" loses a die as "0d8". AboveFirst is true only when
    // there is more than one die. MaxHitPoints is count times sides: 5 * 10 = 50.
    EXPECT_EQ(code.LoseDie("3d6"), "2d6");
    EXPECT_EQ(code.LoseDie("1D8"), "0d8");
    EXPECT_EQ(code.AboveFirst("2d4"), vb::True);
    EXPECT_EQ(code.AboveFirst("1d12"), vb::False);
    EXPECT_EQ(code.MaxFirst("5d10"), 10);
    EXPECT_EQ(code.MaxHitPoints("5d10"), 50);
    EXPECT_EQ(code.HDLevel("5d10"), 5);
    // Each average is (sides + 1) / 2 per die with halves going to the even value: 1d8 is 4.5 ->
    // 4, 1d6 is 3.5 -> 4, 1d4 is 2.5 -> 2.
    const std::pair<const char*, int> averages[] = {
        {"1d8", 4}, {"1d6", 4}, {"1d4", 2}, {"1d12", 6}, {"3d8", 14},
    };
    for (const auto& [dice, expected] : averages)
        EXPECT_EQ(code.AverageHD(dice), expected) << dice;
    // Dice text without a "d" raises an error instead of returning a value.
    EXPECT_THROW(code.MaxFirst("8"), vb::VbError);
}

TEST(ExtendedCode, StatDiceDropsTheEarliestLowest)
{
    struct Case {
        std::vector<int> rolls;
        int expected;
    };
    // Four d6 draws are made and the earliest lowest is dropped: {3, 3, 5, 6} loses its first 3
    // and sums 3 + 5 + 6 = 14. In {2, 2, 2, 2} any one can go, giving 6.
    const Case cases[] = {
        {{3, 3, 5, 6}, 14},
        {{6, 5, 4, 4}, 15},
        {{5, 2, 6, 4}, 15},
        {{6, 6, 6, 1}, 18},
        {{2, 2, 2, 2}, 6},
    };
    for (const Case& c : cases) {
        std::vector<double> draws;
        for (int r : c.rolls)
            draws.push_back(die(6, r));
        ScopedRandom rolls(draws);
        EXPECT_EQ(ExtendedCode().StatDice(), c.expected);
    }
}

TEST(ExtendedCode, StatRollByMethod)
{
    const double one = die(6, 1), six = die(6, 6), three = die(6, 3);
    struct Case {
        const char* method;
        std::vector<double> draws;
        int expected;
    };
    // Heroic rolls twice with four dice and drops the lowest each time: 1,1,1,1 gives 3, then
    // 3,3,3,6 gives 12. Normal sums three dice, and adventurer is a single four-dice roll. Method
    // names are trimmed and matched regardless of case, and unknown or empty names give 0.
    const Case cases[] = {
        {"heroic", {one, one, one, one, three, three, three, six}, 12}, // keeps the higher of 3 and 12
        {"Heroic ", {six, six, six, six, one, one, one, one}, 18},
        {"normal", {three, three, six}, 12},
        {" ADVENTURER", {one, six, six, three}, 15},
        {"elite", {six}, 0},
        {"", {six}, 0},
    };
    for (const Case& c : cases) {
        ScopedRandom rolls(c.draws);
        EXPECT_EQ(ExtendedCode().GetStatRoll(c.method), c.expected) << c.method;
    }
}

TEST(ExtendedCode, Round17RemembersItsLastCall)
{
    ExtendedCode code;
    // Halves round away from zero in both directions, unlike the even rounding used for hit
    // points.
    EXPECT_EQ(code.Round17(2.5, 0), 3);
    EXPECT_EQ(code.Round17(-2.5, 0), -3);
    EXPECT_EQ(code.Round17(2.4, 0), 2);
    EXPECT_DOUBLE_EQ(code.Round17(1.25, 1), 1.3);
    EXPECT_DOUBLE_EQ(code.Round17(1.005, 2), 1.01); // scaled through decimal digits
    EXPECT_DOUBLE_EQ(code.Round17(3.14159, 2), 3.14);
    EXPECT_EQ(code.Round17(0, 3), 0);
    // The same arguments are given again after a different call in between and must still return
    // the same value.
    EXPECT_DOUBLE_EQ(code.Round17(3.14159, 2), 3.14); // the same call answers from memory
}

TEST(ExtendedCode, RandNumDrawsLikeRandomInteger)
{
    // drawFor gives the draw that RandNum must turn into 7 for the range 3 to 9.
    ScopedRandom rolls({drawFor(7, 3, 9)});
    EXPECT_EQ(ExtendedCode().RandNum(3, 9), 7);
}
