#include "equipment/aspects.h"
#include "fresh_character.h"
#include "platform/vb/vb_error.h"

#include <vector>

namespace {

using AspectTest = FreshCharacter;

struct CheckCase {
    const char* name;
    std::vector<vb::Integer> values; // one Check_Aspect call each, sources "s1", "s2" ...
    bool stack;
    std::vector<vb::Integer> answers;
    vb::Integer recorded;   // CheckAspect afterwards
    const char* lastSource; // Source of the pair's last entry
    int entries;            // entries of the pair
};

class CheckAspectTable : public AspectTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CheckAspectTable, AnswersTheGrowthAndKeepsTheBest)
{
    const CheckCase& c = GetParam();
    std::vector<vb::Integer> answers;
    for (std::size_t i = 0; i < c.values.size(); ++i)
        answers.push_back(Check_Aspect("Racial", "BAB", c.values[i], QStringLiteral("s%1").arg(i + 1), c.stack));
    EXPECT_EQ(answers, c.answers);
    EXPECT_EQ(CheckAspect("racial", "bab"), c.recorded);
    int entries = 0;
    QString lastSource;
    for (const AspectEntry& entry : Aspects) {
        if (entry.Target == u"Racial") {
            ++entries;
            lastSource = entry.Source;
        }
    }
    EXPECT_EQ(entries, c.entries);
    EXPECT_EQ(lastSource, QString::fromUtf8(c.lastSource));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckAspectTable,
    ::testing::Values(CheckCase{"RisingValueGivesTheDifference", {2, 3}, false, {2, 1}, 3, "s2", 1},
                      CheckCase{"LowerValueGivesNothing", {3, 2}, false, {3, 0}, 3, "s1", 1},
                      CheckCase{"EqualValueGivesNothing", {2, 2}, false, {2, 0}, 2, "s1", 1},
                      CheckCase{"StackingAddsAnEntry", {2, 2}, true, {2, 2}, 2, "s2", 2},
                      CheckCase{"StackedLaterEntryAnswers", {2, 5}, true, {2, 5}, 5, "s2", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AspectTest, AddAspectRefusesUnlessStacking)
{
    EXPECT_TRUE(AddAspect("Listen", "competence", 2, "ring", false));
    EXPECT_FALSE(AddAspect("listen", "Competence", 2, "cloak", false));
    EXPECT_EQ(CheckAspect("Listen", "competence"), 2);
    EXPECT_TRUE(AddAspect("Listen", "competence", 2, "cloak", true));
    EXPECT_EQ(CheckAspect("Listen", "competence"), 4);
    EXPECT_EQ(Aspects.size(), 1u) << "the first record is reused and stacking adds to it";
}

TEST_F(AspectTest, RemovedPairCanBeRecordedAgain)
{
    AddAspect("Str", "enhancement", 2, "belt", false);
    AddAspect("Dex", "enhancement", 2, "gloves", false);
    RemoveAspect("STR", "Enhancement");
    EXPECT_EQ(CheckAspect("Str", "enhancement"), 0);
    EXPECT_EQ(Aspects.size(), 2u) << "blanked entries stay";
    EXPECT_TRUE(AddAspect("Str", "enhancement", 4, "belt", false));
    EXPECT_EQ(CheckAspect("Str", "enhancement"), 4);
    EXPECT_EQ(CheckAspect("Dex", "enhancement"), 2);
}

TEST_F(AspectTest, NamesAreNotTrimmed)
{
    AddAspect("Str", "enhancement", 2, "belt", false);
    EXPECT_EQ(CheckAspect("Str ", "enhancement"), 0);
}

TEST_F(AspectTest, ModifyAspectSetsEveryEntryOfThePair)
{
    Check_Aspect("Racial", "Will", 1, "a", true);
    Check_Aspect("Racial", "Will", 1, "b", true);
    ModifyAspect("racial", "will", 5);
    for (const AspectEntry& entry : Aspects)
        EXPECT_EQ(entry.Value, 5);
}

TEST_F(AspectTest, OverflowReachesTheCallerAndKeepsTheValue)
{
    Add_Aspect("Str", "luck", 32000, "stone");
    try {
        Add_Aspect("Str", "luck", 1000, "stone");
        FAIL() << "no overflow";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), 6);
    }
    EXPECT_EQ(CheckAspect("Str", "luck"), 32000);
}

} // namespace
