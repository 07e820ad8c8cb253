/*
 * Tests vb::Variant: its text form and VarType code for each kind of value, the conversions that
 * succeed, and the VB error numbers raised by those that fail. Arrays and texts are checked to be
 * shared between copies until one copy is written, after which the copies go their own ways. A
 * SafeArray is checked for multi-dimensional indexing and for ReDim with Preserve. Texts and
 * arrays are charged to the current MemoryTally while they live and handed back when they go.
 */
#include "platform/vb/variant.h"
#include "platform/vb/vb_date.h"
#include "platform/vb/vb_error.h"

#include <gtest/gtest.h>

#include <functional>

using vb::Variant;

TEST(Variant, ConversionsFollowVbRules)
{
    struct Case {
        Variant value;
        QString text;
        int varType;
    };
    // The expected codes are the standard VarType numbers: Empty 0, Integer 2, Long 3, Double 5,
    // Currency 6, Date 7, String 8 and Boolean 11. fromCurrency(12345) shows as 1.2345, so it
    // takes a count of ten-thousandths.
    const Case cases[] = {
        {Variant(), "", 0},
        {Variant(vb::Integer(-2)), "-2", 2},
        {Variant(vb::Long(70000)), "70000", 3},
        {Variant(1.5), "1.5", 5},
        {Variant(true), "True", 11},
        {Variant::fromCurrency(12345), "1.2345", 6},
        {Variant::fromDate(vb::dateSerial(2003, 1, 2)), "1/2/2003", 7},
        {Variant(QStringLiteral("abc")), "abc", 8},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.toString(), c.text);
        EXPECT_EQ(c.value.varType(), c.varType) << c.text.toStdString();
    }
    // Spaces are trimmed before converting, and 2.5 rounds half to even, giving 2.
    EXPECT_EQ(Variant(QStringLiteral(" 2.5 ")).toInteger(), 2);
    EXPECT_EQ(Variant(QStringLiteral("TRUE")).toBool(), true);

    // Returns the VB error number f throws, or 0 when it returns normally.
    auto errorOf = [](auto f) {
        try {
            f();
        } catch (const vb::VbError& e) {
            return e.number();
        }
        return 0;
    };
    // 40000 is past the Integer maximum of 32767, giving 6 (Overflow); "x" is not numeric, giving
    // 13 (Type mismatch).
    EXPECT_EQ(errorOf([] { Variant(40000.0).toInteger(); }), 6);
    EXPECT_EQ(errorOf([] { Variant(QStringLiteral("x")).toDouble(); }), 13);
    EXPECT_EQ(errorOf([] { Variant::null().toString(); }), 94);
    EXPECT_EQ(errorOf([] { Variant(1.0).toObject(); }), 424);
}

TEST(Variant, ArraysAndTextAreValuesSharedUntilWritten)
{
    Variant a = Variant::newArray({2});
    a.arrayForWrite()[1] = Variant(QStringLiteral("one"));
    Variant b = a;
    // The copy shares the same array object, so both asArray() pointers compare equal until one
    // side writes.
    EXPECT_EQ(a.asArray(), b.asArray());
    // Writing through b gives b its own array first, so a still holds "one".
    b.arrayForWrite()[1] = Variant(QStringLiteral("changed"));
    EXPECT_EQ(a.asArray()->elements()[1].toString(), QStringLiteral("one"));
    EXPECT_EQ(b.asArray()->elements()[1].toString(), QStringLiteral("changed"));

    Variant s(QStringLiteral("text"));
    Variant t = s;
    // writeText detaches t before changing it, leaving s unchanged.
    t.writeText([](QString& text) { text += QStringLiteral("!"); });
    EXPECT_EQ(s.toString(), QStringLiteral("text"));
    EXPECT_EQ(t.toString(), QStringLiteral("text!"));

    // Bounds {1,2} give extents 2 and 3 from zero. Element (1,2) sits at flat index 1 + 2 × 2 = 5.
    vb::SafeArray grid({1, 2});
    const vb::Long at[] = {1, 2};
    grid.at(at, 2) = Variant(vb::Integer(7));
    EXPECT_EQ(grid[5].toInteger(), 7); // first index fastest
    // With Preserve only the last bound may change; growing it from 2 to 3 keeps element (1,2) at
    // flat index 5, but changing the first bound throws.
    grid.redim({1, 3}, true);
    EXPECT_EQ(grid.at(at, 2).toInteger(), 7);
    EXPECT_THROW(grid.redim({2, 3}, true), vb::VbError);
}

TEST(Variant, TextsAndArraysAreChargedToTheRunThatMadeThemUntilTheyGo)
{
    // Each case makes, shares, changes and lets go of values: the tally they
    // were charged to went past its 1 MB limit while they held more, and is
    // back at nothing once they are gone.
    struct Tally : vb::MemoryTally {
        Tally() : MemoryTally(1 << 20) {}
        int timesPast = 0;
        // Counts each time the limit is passed instead of stopping the run, so the cases can go
        // on.
        void wentPastLimit() noexcept override { ++timesPast; }
    };
    // 600000 UTF-16 characters take about 1.2 MB, so any case that holds one charged copy, or
    // grows one, goes past the 1 MB limit.
    const QString big(600000, u'x'); // made outside the run
    struct Case { const char* name; std::function<void()> run; };
    const Case cases[] = {
        {"text grown in place after a copy", [&] {
             Variant t(big);
             Variant u = t;
             u.writeText([&](QString& s) { s += big; });
         }},
        {"text assigned over text", [&] {
             Variant t(QStringLiteral("a"));
             const Variant u(big);
             t = u;
             t = Variant(QStringLiteral("b"));
         }},
        {"array copied on write and grown", [&] {
             Variant a = Variant::newArray({70000});
             Variant b = a;
             b.arrayForWrite()[0] = Variant(big);
             b.arrayForWrite().redim({200000}, true);
             a.arrayForWrite().redim({3}, false);
         }},
        {"array of texts", [&] { Variant a = Variant::fromArray({Variant(big), Variant(QStringLiteral("y"))}); }},
    };
    auto* tally = new Tally;
    vb::MemoryTally::setCurrent(tally);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The count before the case is kept so that each case has to pass the limit on its own.
        const int timesPast = tally->timesPast;
        c.run();
        EXPECT_GT(tally->timesPast, timesPast);
        // Every value the case made has been destroyed by now, so everything charged must have
        // been given back.
        EXPECT_EQ(tally->bytes(), 0);
    }
    const Variant made(big);
    vb::MemoryTally::setCurrent(nullptr);
    // made was charged while the tally was current, and clearing the current tally does not
    // uncharge values still alive.
    EXPECT_GT(tally->bytes(), 0);
    tally->orphan(); // goes with the last value charged to it
}
