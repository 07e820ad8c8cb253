#include "platform/vb/variant.h"
#include "platform/vb/vb_date.h"
#include "platform/vb/vb_error.h"

#include <gtest/gtest.h>

using vb::Variant;

TEST(Variant, ConversionsFollowVbRules)
{
    struct Case {
        Variant value;
        QString text;
        int varType;
    };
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
    EXPECT_EQ(Variant(QStringLiteral(" 2.5 ")).toInteger(), 2);
    EXPECT_EQ(Variant(QStringLiteral("TRUE")).toBool(), true);

    auto errorOf = [](auto f) {
        try {
            f();
        } catch (const vb::VbError& e) {
            return e.number();
        }
        return 0;
    };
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
    EXPECT_EQ(a.asArray(), b.asArray());
    b.arrayForWrite()[1] = Variant(QStringLiteral("changed"));
    EXPECT_EQ(a.asArray()->elements()[1].toString(), QStringLiteral("one"));
    EXPECT_EQ(b.asArray()->elements()[1].toString(), QStringLiteral("changed"));

    Variant s(QStringLiteral("text"));
    Variant t = s;
    t.stringForWrite() += QStringLiteral("!");
    EXPECT_EQ(s.toString(), QStringLiteral("text"));
    EXPECT_EQ(t.toString(), QStringLiteral("text!"));

    vb::SafeArray grid({1, 2});
    const vb::Long at[] = {1, 2};
    grid.at(at, 2) = Variant(vb::Integer(7));
    EXPECT_EQ(grid[5].toInteger(), 7); // first index fastest
    grid.redim({1, 3}, true);
    EXPECT_EQ(grid.at(at, 2).toInteger(), 7);
    EXPECT_THROW(grid.redim({2, 3}, true), vb::VbError);
}
