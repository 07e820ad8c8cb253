/*
 * Checks the text helpers against fixed expected strings, or against reference answers built from
 * plain Qt calls and vb::lowerTrim. TagValue, the capitalisers and italics, TruncateNumber and
 * TypeDescriptorText are compared with literal outputs. The quick lower-trim comparisons and
 * SplitLines must agree with the lowered copies and with a regular-expression split on every
 * sample. TypeDescriptorText takes no arguments and reads the global CurrentNPC, so its test fills
 * that record before each call and resets it afterwards.
 */
#include "core/npc_record.h"
#include "core/text_helpers.h"
#include "core/type_descriptor.h"
#include "platform/vb/vb_error.h"
#include "platform/vb/vb_rules.h"
#include "tests/support/qt_print.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

TEST(TagValue, ReadsTheValueBetweenExactTags)
{
    struct Case {
        const char* text;
        const char* tag;
        const char* expected;
    };
    // The first pair of exact tags wins; a missing closing tag, or one that comes first, yields
    // the empty string rather than a partial value.
    const Case cases[] = {
        {"x[Qty]3[/Qty]y", "Qty", "3"},
        {"x[Qty]3[/Qty]y", "qty", ""}, // tags match case exactly
        {"[A][/A]", "A", ""},
        {"[A]one[/A][A]two[/A]", "A", "one"},
        {"[A]open", "A", ""},       // no closing tag
        {"[/A]x[A]y", "A", ""},     // closing tag first
        {"", "A", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TagValue(c.text, c.tag), c.expected) << c.text << " " << c.tag;
}

TEST(TextHelpers, CapitalisersAndItalics)
{
    // Each letter after a space or a full stop is upper-cased and the rest are left as they are,
    // as "mIxed" shows.
    EXPECT_EQ(CapitalizeWords("fire giant.lord"), "Fire Giant.Lord");
    EXPECT_EQ(CapitalizeWords("mIxed"), "MIxed");
    EXPECT_EQ(CapitalizeWords(""), "");
    EXPECT_EQ(CapitalizeWords(" a"), " A");
    EXPECT_EQ(CapitalizeFirst("ogre mage"), "Ogre mage");
    EXPECT_EQ(CapitalizeFirst(""), "");
    EXPECT_EQ(Italicize(""), "<i></i>");
    EXPECT_EQ(Italicize(" x "), "<i> x </i>");
    // Unlike Italicize, a text that trims to empty yields no tags at all.
    EXPECT_EQ(ItalicizeTrimmed("   "), "");
    EXPECT_EQ(ItalicizeTrimmed(" x "), "<i>x</i>");
    EXPECT_EQ(LowerTrim("  Mixed Case "), "mixed case");
}

// The quick comparisons answer as the lower-cased, trimmed copies do (and a
// search in an empty text as InStr does).
TEST(TextHelpers, LowerTrimComparisonsMatchTheLoweredCopies)
{
    // Besides ASCII, the samples hold characters such as the long s, which stays itself when
    // lower-cased yet matches s when case is ignored, so each helper is held to its own reference
    // and not to one shared rule.
    const std::pair<const char*, const char*> cases[] = {
        {"  Craft (Alchemy) ", "craft"}, {"Craft", "craft (alchemy)"}, {"Knowledge", "KNOWLEDGE"},
        {"knowledge ", " knowledge"}, {"Perform", ""}, {"", ""}, {"   ", ""}, {"", "craft"},
        {"ÜBER Lore", "über"}, {"über lore", "ÜBER"}, {"İstanbul", "i"}, {"Profession", "Prof\u00e9"},
        {"[Fire] [Evil]", "[evil]"}, {"[fire]", "[Fire] [Evil]"}, {"\u017Fleep", "sleep"}, {"K\u212Aey", "kk"},
        {"Magic Missile", "MAGIC MISSILE"}, {"Magic Missile", "Magic Missilf"}, {"\u017F", "s"}, {"\u00DCber", "\u00FCBER"},
    };
    for (const auto& [text, other] : cases) {
        const QString a = QString::fromUtf8(text);
        const QString b = QString::fromUtf8(other);
        // LowerTrimEquals takes its second argument already lowered and trimmed, so the test
        // passes vb::lowerTrim(b) rather than b.
        EXPECT_EQ(LowerTrimEquals(a, vb::lowerTrim(b)), vb::lowerTrim(a) == vb::lowerTrim(b)) << text << "|" << other;
        EXPECT_EQ(LowerTrimStartsWith(a, b), vb::lowerTrim(a).startsWith(vb::lowerTrim(b))) << text << "|" << other;
        // For an empty text the expected answer is false even when the other text is empty too,
        // although a plain contains of an empty string would say true.
        EXPECT_EQ(LowerContains(a, b), !a.isEmpty() && a.toLower().contains(b.toLower())) << text << "|" << other;
        // Qt's case-insensitive compare does not trim, so "knowledge " and " knowledge" must count
        // as different.
        EXPECT_EQ(SameIgnoringCase(a, b), a.compare(b, Qt::CaseInsensitive) == 0) << text << "|" << other;
    }
}

// The same lines as a split on the regular expression "\r\n|\r|\n".
TEST(TextHelpers, SplitLinesBreaksAtEveryKindOfLineEnd)
{
    // The two-character \r\n comes first in the alternation, so a CRLF counts as one break and not
    // as \r followed by \n.
    const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    // The samples include a null string, a line end at the very end, which leaves an empty last
    // line, and runs of mixed ends, which leave empty lines between them.
    for (const QString& text : {QString(), QStringLiteral("one"), QStringLiteral("a\r\nb\nc\rd"), QStringLiteral("a\n\r\nb"),
                                QStringLiteral("\r\r\n\n"), QStringLiteral("end\r\n"), QStringLiteral("end\r"), QStringLiteral("\n")}) {
        EXPECT_EQ(SplitLines(text), text.split(lineEnd)) << text.toStdString();
    }
}

TEST(TextHelpers, TruncateNumberKeepsTheWholePart)
{
    // The fraction is dropped toward zero: -2.5 gives "-2", and -0.5 gives "0", not "-0".
    const std::pair<double, const char*> cases[] = {
        {3.7, "3"}, {-2.5, "-2"}, {-0.5, "0"}, {12, "12"}, {32767.9, "32767"}, {0.00001, "0"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(TruncateNumber(value), expected) << value;
    // 32767.9 still gives 32767, while 40000, beyond a signed 16-bit integer, throws vb::VbError.
    EXPECT_THROW(TruncateNumber(40000), vb::VbError);
}

TEST(TypeDescriptorText, BuildsTheTypeLine)
{
    struct Case {
        const char* size;
        // Only -1 marks the template as augmenting, as the last case shows.
        vb::Integer augment;
        const char* baseType;
        const char* racialNameType;
        const char* planar;
        const char* subtype;
        const char* expected;
    };
    const Case cases[] = {
        {"medium", 0, "humanoid", "", "", "human", "Medium Humanoid (Human)"},
        {"medium", 0, "humanoid", "", "", "", "Medium Humanoid"},
        {"large", 0, "  ", "giant", "", "", "Large Giant"}, // blank base type: the racial-name type
        {"small", 0, "outsider", "", "extraplanar", "fire", "Small Outsider (Extraplanar, Fire)"},
        {"small", 0, "outsider", "", "extraplanar", "", "Small Outsider (Extraplanar)"},
        {"small", 0, "outsider", "", " ", "evil", "Small Outsider (Evil)"}, // a blank planar type gives way
        {"medium", -1, "undead", "humanoid", "", "", "Medium Undead (Augmented Humanoid)"},
        {"medium", -1, "undead", "humanoid", "native", "elf", "Medium Undead (Augmented Humanoid, Native, Elf)"},
        {"medium", 1, "undead", "humanoid", "", "", "Medium Undead"}, // only -1 counts as set
    };
    for (const Case& c : cases) {
        // TypeDescriptorText reads the global record, so each case starts from a default NPCRecord
        // to keep the previous case's fields out of the line.
        CurrentNPC = NPCRecord{};
        CurrentNPC.RaceSize = c.size;
        CurrentNPC.TemplateInfo.Augment = c.augment;
        CurrentNPC.TemplateInfo.BaseRaceType = c.baseType;
        CurrentNPC.TemplateInfo.RacialNameType = c.racialNameType;
        CurrentNPC.RacePlanarType = c.planar;
        CurrentNPC.RaceSubType = c.subtype;
        EXPECT_EQ(TypeDescriptorText(), c.expected) << c.expected;
    }
    // Leaves the global at its default for any test that runs afterwards.
    CurrentNPC = NPCRecord{};
}
