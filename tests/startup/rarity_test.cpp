#include "rules_folder.h"

#include "startup/rule_tables/feat_table.h"
#include "startup/rule_tables/rarity.h"
#include "platform/vb/vb_error.h"

TEST(Rarity, WeightsOnBothScales)
{
    const struct {
        const char* rarity;
        int weight; // RarityWeight
        int draw;   // DrawWeight
    } cases[] = {
        { "common", 40, 20 }, { " Common ", 40, 20 }, { "uncommon", 15, 8 }, { "rare", 2, 2 },
        { "rare*2", 4, 4 }, { "rare*3", 6, 6 }, { "RARE*3", 6, 6 }, { "RARE*1", 2, 2 }, { "common*2", 80, 40 },
        { "common*4", 160, 80 }, { "uncommon*0.5", 8, 4 }, { "common*3", 120, 60 }, { "uncommon*2", 30, 16 },
        { "common*5", 200, 100 }, { " Rare * 3 ", 6, 6 }, { "rare*2.5", 5, 5 }, { "common*0", 0, 0 },
        { "never", 0, 0 }, { "never*3", 0, 0 }, { "none", 0, 0 }, { "none*2", 0, 0 }, { "", 0, 0 },
        { "gold", 0, 0 }, { "gold*2", 0, 0 }, { "rare*2*9", 4, 4 },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RarityWeight(c.rarity), c.weight) << c.rarity;
        EXPECT_EQ(DrawWeight(c.rarity), c.draw) << c.rarity;
    }
}

TEST(Rarity, BadMultipliersAndOverflow)
{
    EXPECT_THROW(RarityWeight("rare*x"), vb::VbError);
    EXPECT_EQ(DrawWeight("rare*x"), 0);
    const auto overflows = [](auto weigh, const char* rarity) {
        try {
            weigh(rarity);
            ADD_FAILURE() << rarity;
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), 6) << rarity;
        }
    };
    overflows(RarityWeight, "common*1000");
    EXPECT_EQ(DrawWeight("common*1000"), 20000);
    overflows(DrawWeight, "common*1700");
    EXPECT_THROW(RarityUp("rare*x"), vb::VbError);
}

TEST(Rarity, StepsUpAndDown)
{
    const struct {
        const char* rarity;
        const char* up;
        const char* down;
    } cases[] = {
        { "common", "common*2", "UNCOMMON" }, { "Common", "Common*2", "UNCOMMON" },
        { "uncommon", "COMMON", "RARE*3" }, { "rare", "UNCOMMON", "RARE" },
        { "rare*2", "rare*3", "rare*1" }, { "rare*1", "rare*2", "rare" },
        { "common*2", "common*3", "common*1" }, { "common*4", "common*5", "common*3" },
        { "never", "never", "never" }, { "", "", "" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RarityUp(c.rarity), c.up) << c.rarity;
        EXPECT_EQ(RarityDown(c.rarity), c.down) << c.rarity;
    }
    EXPECT_EQ(AlterRarity("Inc", "rare"), "UNCOMMON");
    EXPECT_EQ(AlterRarity("DEC", "common"), "UNCOMMON");
    EXPECT_EQ(AlterRarity("up", "rare"), "rare");
    // Every grade from common*4 down to the last "RARE" stays drawable, each
    // weighing no more than the one above it.
    QString rarity = QStringLiteral("common*4");
    for (int step = 0; step < 12; ++step) {
        const QString lower = RarityDown(rarity);
        EXPECT_GT(DrawWeight(lower), 0) << lower.toStdString();
        EXPECT_LE(DrawWeight(lower), DrawWeight(rarity)) << rarity.toStdString() << " to " << lower.toStdString();
        rarity = lower;
    }
    EXPECT_EQ(rarity, "RARE");
}

namespace {
std::vector<StringTriple> spells(std::initializer_list<std::pair<const char*, const char*>> entries)
{
    std::vector<StringTriple> list;
    for (const auto& [name, rarity] : entries)
        list.push_back({ name, rarity, "" });
    return list;
}
} // namespace

TEST_F(RulesFolderTest, SpellDrawFollowsTheWeights)
{
    const struct {
        std::vector<StringTriple> list;
        int total;
        int roll;
        const char* expected;
    } cases[] = {
        { spells({ { "A", "common" }, { "B", "never" }, { "C", "common" } }), 40, 20, "A" },
        { spells({ { "A", "common" }, { "B", "never" }, { "C", "common" } }), 40, 21, "C" },
        { spells({ { "A", "rare" }, { "B", "common" } }), 22, 2, "A" },
        { spells({ { "A", "rare" }, { "B", "common" } }), 22, 3, "B" },
        { spells({ { "A", "common" }, { "B", "common" }, { "C", "common" } }), 60, 41, "C" },
        { spells({ { "A", "never" }, { "B", "none" } }), 1, 1, "None" },
        { spells({ { "A", "RARE*3" } }), 6, 6, "A" },
        { spells({ { "A", "RARE*1" }, { "B", "common*3" } }), 62, 2, "A" },
        { spells({ { "A", "RARE*1" }, { "B", "common*3" } }), 62, 3, "B" },
    };
    for (const auto& c : cases) {
        rolls({ drawFor(c.roll, 1, c.total) });
        EXPECT_EQ(DrawSpellByRarity(c.list), c.expected) << c.roll;
    }
    try {
        DrawSpellByRarity(spells({ { "A", "common*1000" }, { "B", "common*700" } }));
        ADD_FAILURE() << "a total past 32767";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), 6);
    }
}

namespace {
class FeatDrawTest : public RulesFolderTest {
protected:
    void SetUp() override
    {
        RulesFolderTest::SetUp();
        FeatTable.clear();
        for (const char* name : { "Alertness", "Dodge", "Toughness" }) {
            FeatTableEntry f;
            f.Name = f.FeatID = name;
            FeatTable.push_back(f);
        }
    }

    // ProcessFeat stand-in: gives every feat not in refused; records the calls.
    ProcessFeatFn process(QStringList refused = {})
    {
        return [this, refused](const QString& feat, vb::Integer index, const QString&, vb::Integer) {
            calls << QStringLiteral("%1@%2").arg(feat).arg(index);
            return refused.contains(feat);
        };
    }

    QStringList calls;
    std::vector<PairEntry> designer;
};
} // namespace

TEST_F(FeatDrawTest, GivesDrawnFeatsUntilTheCountIsUsed)
{
    const std::vector<FeatPick> list { { "Alertness", "common", "" }, { "Dodge", "common", "" } };
    rolls({ drawFor(5, 1, 40), drawFor(30, 1, 40) });
    vb::Integer count = 2;
    DrawFeatByRarity(list, count, designer, process());
    EXPECT_EQ(count, 0);
    EXPECT_EQ(calls, (QStringList { "Alertness@-1", "Dodge@-1" }));
}

TEST_F(FeatDrawTest, RefusedFeatUsesNoPick)
{
    const std::vector<FeatPick> list { { "Alertness", "common", "" }, { "Dodge", "common", "" } };
    rolls({ drawFor(5, 1, 40), drawFor(30, 1, 40) });
    vb::Integer count = 1;
    DrawFeatByRarity(list, count, designer, process({ "Alertness" }));
    EXPECT_EQ(count, 0);
    EXPECT_EQ(calls, (QStringList { "Alertness@-1", "Dodge@-1" }));
}

TEST_F(FeatDrawTest, RequestedFeatComesFirstAndOnlyOnce)
{
    designer = { { "", "", 0, 0 }, { "Toughness", "", 0, 0 } };
    const std::vector<FeatPick> list { { "Dodge", "common", "" } };
    vb::Integer count = 2;
    DrawFeatByRarity(list, count, designer, process());
    EXPECT_EQ(count, 0);
    EXPECT_EQ(designer[1].Value, 1);
    EXPECT_EQ(calls, (QStringList { "Toughness@1", "Dodge@-1" }));
}

TEST_F(FeatDrawTest, EndsWhenNothingCanBeGiven)
{
    const std::vector<FeatPick> unknown { { "Flight", "common", "" } };
    const std::vector<FeatPick> refused { { "Dodge", "common", "" } };
    vb::Integer count = 2;
    DrawFeatByRarity(unknown, count, designer, process());
    EXPECT_EQ(count, 2);
    DrawFeatByRarity(refused, count, designer, process({ "Dodge" }));
    EXPECT_EQ(count, 2);
    count = -3;
    calls.clear();
    DrawFeatByRarity(refused, count, designer, process());
    EXPECT_EQ(count, -3);
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(FeatDrawTest, NothingWithWeightRaisesSubscriptError)
{
    for (const std::vector<FeatPick>& list : { std::vector<FeatPick> {}, std::vector<FeatPick> { { "Dodge", "never", "" } } }) {
        vb::Integer count = 1;
        try {
            DrawFeatByRarity(list, count, designer, process());
            ADD_FAILURE();
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), 9);
        }
        EXPECT_EQ(count, 1);
    }
}

TEST(Rarity, AlterSpellFactorAddsThenStepsSchoolProfiles)
{
    std::vector<SpellRarity> table { { ":Any:Any:", "Any", "Any", "COMMON", "Any" } };
    AlterSpellFactor(table, "Evo", "Any", "COMMON");
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0].Rarity, "UNCOMMON");
    EXPECT_EQ(table[1].Key, ":Evo:Any:");
    EXPECT_EQ(table[1].Rarity, "COMMON*3");
    EXPECT_EQ(table[1].SaveRule, "DC");
    EXPECT_EQ(table[2].Rarity, "COMMON");
    EXPECT_EQ(table[2].SaveRule, "Any");
    AlterSpellFactor(table, "Evo", "Any", "COMMON");
    EXPECT_EQ(table[1].Rarity, "COMMON*4");
    EXPECT_EQ(table[2].Rarity, "COMMON*2");
    AlterSpellFactor(table, "Evo", "Any", "None");
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[1].Rarity, "NONE");
    EXPECT_EQ(table[2].Rarity, "NONE");
}
