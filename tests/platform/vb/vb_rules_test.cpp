/*
 * Tests the VB conversion and text rules. Integer and Long conversion is checked for range errors
 * and round-half-to-even rounding. Numeric text is checked with hex, octal and US-English money
 * marks, and doubles must come out as the nearest value. Numbers are written with up to 15
 * significant digits, Trim removes spaces only, and case-insensitive comparisons and hashes must
 * agree with QString::toLower. Standard error numbers must carry their usual descriptions.
 */
#include "platform/vb/same_lower.h"
#include "platform/vb/vb_error.h"
#include "platform/vb/vb_rules.h"

#include <gtest/gtest.h>

using namespace vb;

TEST(VbRules, IntegerRangeAndRounding)
{
    struct Case { double in; int out; };
    for (const Case& c : std::initializer_list<Case>{
             {32767, 32767}, {-32768, -32768}, {2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.5, 0}, {1.5, 2}, {32767.4, 32767}}) {
        EXPECT_EQ(toInteger(c.in), c.out) << c.in;
    }
    // 32767.5 rounds to the even 32768, one past the Integer maximum, so it overflows just as
    // 32768 does.
    for (double bad : {32768.0, -32769.0, 32767.5}) {
        try {
            toInteger(bad);
            ADD_FAILURE() << bad;
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), 6);
            EXPECT_EQ(e.description(), "Overflow");
        }
    }
    EXPECT_THROW(checkedInteger(40000), VbError);
    EXPECT_EQ(toLong(2147483647.0), 2147483647);
    // 2147483647 is the Long maximum; one more is an Overflow.
    EXPECT_THROW(toLong(2147483648.0), VbError);
}

TEST(VbRules, NumericText)
{
    struct Case { const char* text; bool numeric; double value; };
    // &HFFFF is read as a 16-bit Integer, so all bits set gives −1, and &O17 is octal for 15. An
    // exponent with no digits, trailing letters, or a lone sign is not numeric.
    for (const Case& c : std::initializer_list<Case>{
             {"12", true, 12}, {" 12 ", true, 12}, {"1e3", true, 1000}, {"&H10", true, 16},
             {"&HFFFF", true, -1}, {"&O17", true, 15}, {"-2.5", true, -2.5}, {".5", true, 0.5},
             {"", false, 0}, {"abc", false, 0}, {"1e", false, 0}, {"12abc", false, 0}, {"-", false, 0},
             // US-English marks: group separators, currency sign, parentheses for a negative amount.
             {"1,000", true, 1000}, {"1,234.5", true, 1234.5}, {"$1", true, 1}, {"-$1,000", true, -1000},
             {"$ 7", true, 7}, {"(5)", true, -5}, {"( $5.5 )", true, -5.5}, {",5", false, 0}, {"1.0,5", false, 0},
             {"(5", false, 0}, {"5)", false, 0}, {"(-5)", false, 0}, {"$$1", false, 0}, {"$", false, 0},
             {"()", false, 0}}) {
        EXPECT_EQ(IsNumeric(c.text), c.numeric) << c.text;
        if (c.numeric)
            EXPECT_DOUBLE_EQ(CDbl(c.text), c.value) << c.text;
    }
    EXPECT_EQ(CInt(QStringLiteral("2.5")), 2);
    // Spaces are trimmed and halves go to even: 2.5 gives 2, 3.5 gives 4.
    EXPECT_EQ(CLng(QStringLiteral(" 3.5 ")), 4);
    try {
        CInt(QStringLiteral("abc"));
        ADD_FAILURE();
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 13);
        EXPECT_EQ(e.description(), "Type mismatch");
    }
    // Val reads the leading number and stops at the first character that cannot continue it, even
    // though IsNumeric rejects the whole text.
    EXPECT_DOUBLE_EQ(Val("12abc"), 12);
}

TEST(VbRules, NumericTextIsTheNearestDouble)
{
    struct Case { const char* text; double value; };
    for (const Case& c : std::initializer_list<Case>{
             {"0.1", 0.1}, {"0.3", 0.3}, {"5.", 5}, {"-0.7", -0.7}, {"123456789012345", 123456789012345.0},
             {"0.123456789012345", 0.123456789012345}, {"98765.4321098765", 98765.4321098765},
             {"9007199254740993", 9007199254740992.0}, {"0.1234567890123456789", 0.1234567890123456789},
             {"000000000000000000007", 7}, {"2.5e-3", 0.0025}}) {
        EXPECT_EQ(CDbl(c.text), c.value) << c.text;
    }
    EXPECT_DOUBLE_EQ(Val("abc"), 0);
    // Val takes none of the US-English marks: it stops at the comma in "1,000", giving 1, and
    // reads nothing from "$5" or "(5)".
    EXPECT_DOUBLE_EQ(Val("1,000"), 1);
    EXPECT_DOUBLE_EQ(Val("$5"), 0);
    EXPECT_DOUBLE_EQ(Val("(5)"), 0);
}

TEST(VbRules, WholeNumberToText)
{
    struct Case { long long in; const char* out; };
    for (const Case& c : std::initializer_list<Case>{
             {0, "0"}, {7, "7"}, {10, "10"}, {99, "99"}, {100, "100"}, {305, "305"}, {1000, "1000"},
             {-1, "-1"}, {-10, "-10"}, {-12345, "-12345"}, {9223372036854775807LL, "9223372036854775807"},
             {-9223372036854775807LL - 1, "-9223372036854775808"}}) {
        EXPECT_EQ(CStr(c.in), c.out) << c.in;
    }
}

TEST(VbRules, NumberToText)
{
    struct Case { double in; const char* out; };
    for (const Case& c : std::initializer_list<Case>{
             {1.5, "1.5"}, {-2, "-2"}, {0, "0"}, {0.1, "0.1"}, {1e20, "1E+20"}, {0.00001, "1E-05"},
             {0.0001, "0.0001"}, {100000000000000.0, "100000000000000"}, {1e15, "1E+15"},
             {1.0 / 3, "0.333333333333333"}, {123456789012345678.0, "1.23456789012346E+17"},
             {112589990684262.5, "112589990684263"}, {0.125, "0.125"}, {1.5e20, "1.5E+20"}, {-2.5e-7, "-2.5E-07"}}) {
        EXPECT_EQ(CStr(c.in), c.out) << c.in;
    }
    // Single values use fewer digits, so the float nearest 1.1 still shows as "1.1"; 1048576.5
    // rounds at the seventh digit.
    EXPECT_EQ(CStrSingle(1.1f), "1.1");
    EXPECT_EQ(CStrSingle(1048576.5f), "1048577"); // halfway: the larger digit
    EXPECT_EQ(CStr(true), "True");
    EXPECT_EQ(CStr(false), "False");
}

TEST(VbRules, TrimAndCompare)
{
    struct Trimmed { const char* in; const char* both; const char* left; const char* right; };
    for (const Trimmed& c : std::initializer_list<Trimmed>{
             {"  a b \t ", "a b \t", "a b \t ", "  a b \t"}, {"  x ", "x", "x ", "  x"}, {"x", "x", "x", "x"},
             {"   ", "", "", ""}, {"", "", "", ""}, {"\tx\t", "\tx\t", "\tx\t", "\tx\t"}}) {
        EXPECT_EQ(Trim(c.in), c.both) << c.in;
        EXPECT_EQ(LTrim(c.in), c.left) << c.in;
        EXPECT_EQ(RTrim(c.in), c.right) << c.in;
    }
    EXPECT_TRUE(sameText(" Human ", "human"));
    // sameText ignores case and surrounding spaces, so all-space text equals empty text, but a
    // leading tab is kept and makes a difference.
    EXPECT_TRUE(sameText("   ", ""));
    EXPECT_FALSE(sameText("Human", "Humans"));
    EXPECT_FALSE(sameText("\tHuman", "Human"));
    EXPECT_EQ(compareText("abc", "ABD"), -1);
    // lowerTrim lowercases letters outside ASCII as well, such as Ä to ä, and trims spaces but not
    // tabs.
    for (const auto& [text, lowered] : std::initializer_list<std::pair<QString, QString>>{
             {" FiRe ", "fire"}, {"fire", "fire"}, {"", ""}, {"   ", ""}, {"Magic Missile Z", "magic missile z"},
             {QStringLiteral(" \u00C4rger Dust"), QStringLiteral("\u00E4rger dust")}, {"\tTab", "\ttab"}})
        EXPECT_EQ(lowerTrim(text), lowered) << qPrintable(text);
    for (const auto& [a, b] : std::initializer_list<std::pair<QString, QString>>{
             {"Skill", "skill"}, {"SKILL", "Skills"}, {"", ""}, {"a", ""}, {" a", "a"}, {"Str", "Dex"},
             {QStringLiteral("\u00C4rger"), QStringLiteral("\u00E4RGER")}, {QStringLiteral("ab\u00C4"), "ab"},
             {QStringLiteral("Stra\u00DFe"), QStringLiteral("STRASSE")}, {" Fire  ", "fire"}, {"  ", ""},
             {QStringLiteral(" \u00C4rger "), QStringLiteral("\u00E4RGER")}, {"\tTab", "tab"},
             {"Magic Missile of ZEAL", "mAGIC mISSILE OF zeal"}, {"@[`{", "@[`{"}, {"@[`{", "`{@["},
             {QStringLiteral("\u212Aelvin Scale"), "kELVIN sCALE"}}) {
        EXPECT_EQ(sameLower(a, b), a.toLower() == b.toLower()) << qPrintable(a) << " " << qPrintable(b);
        EXPECT_EQ(sameLowerTrim(a, b), lowerTrim(a) == lowerTrim(b)) << qPrintable(a) << " " << qPrintable(b);
        EXPECT_EQ(sameLowerTrim(QStringView(a), QStringView(b)), lowerTrim(a) == lowerTrim(b)) << qPrintable(a);
        // Names that compare equal must hash equal, or a lookup by one spelling would miss the
        // other.
        if (sameLower(a, b)) // a table keyed by names finds either by the other
            EXPECT_EQ(lowerHash(a), lowerHash(b)) << qPrintable(a) << " " << qPrintable(b);
        if (sameLowerTrim(a, b))
            EXPECT_EQ(lowerTrimHash(a), lowerTrimHash(b)) << qPrintable(a) << " " << qPrintable(b);
    }
    // True maps to VB's −1 and False to 0.
    EXPECT_EQ(flag(true), -1);
    EXPECT_EQ(flag(false), 0);
}

TEST(VbError, StandardDescriptions)
{
    struct Case { int n; const char* text; };
    for (const Case& c : std::initializer_list<Case>{
             {5, "Invalid procedure call or argument"}, {6, "Overflow"}, {9, "Subscript out of range"},
             {11, "Division by zero"}, {13, "Type mismatch"}, {53, "File not found"},
             {380, "Invalid property value"}, {381, "Invalid property array index"}, {424, "Object required"},
             {438, "Object doesn't support this property or method"},
             {450, "Wrong number of arguments or invalid property assignment"}}) {
        // Building a VbError from just its number must give the standard description.
        EXPECT_EQ(VbError(c.n).description(), c.text);
    }
}
