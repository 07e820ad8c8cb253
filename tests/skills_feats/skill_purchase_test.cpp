// Weighted rank purchase: chances from the weight, costs, limits and the
// bounded passes of the purchase.
#include "designer/text_data_store.h"
#include "skills_feats/skills/skill_purchase.h"
#include "skill_engine_fixture.h"
#include "tests/core/scoped_random.h"

namespace {

// Gives the draw that drawFor produces for value on a 1 to 99 scale; ScopedRandom queues these
// draws for the calls to come.
double roll(int value) { return drawFor(value, 1, 99); }

class SkillPurchaseTest : public SkillEngine {};

} // namespace

// The cases fit a first chance of whole part × 10 and a second chance of the decimals read as a
// percentage, each raised by 5 per ability point. A draw at or below a chance buys a rank. For
// example, weight 1.33 gives chances of 10 and 33; 1.1 with +2 gives 20 and 20; 50.5 with -2
// leaves the second chance at 40, so a draw of 41 fails.
TEST_F(SkillPurchaseTest, WeightGivesTwoChancesRaisedByTheAbility)
{
    const struct {
        double weight;
        vb::Integer statBonus;
        int first, second;
        int ranks;
    } cases[] = {
        {1.33, 0, 10, 33, 2},  {1.33, 0, 11, 33, 1}, {1.33, 0, 10, 34, 1},
        {99.99, 0, 99, 99, 2}, {0.5, 0, 1, 50, 1},   {0.5, 0, 1, 51, 0},
        {2, 0, 20, 1, 1},      {1.1, 2, 20, 20, 2},  {50.5, -2, 40, 41, 1},
    };
    for (const auto& c : cases) {
        CurrentNPC.Skills.assign(1, NPCSkill{});
        hold(QStringLiteral("Hide"), 0, 1, c.weight);
        CurrentNPC.Skills[0].StatBonus = c.statBonus;
        ScopedRandom draws({roll(c.first), roll(c.second)});
        EXPECT_EQ(eval(QStringLiteral("QXMain.RankPurchase(0)")).toInteger(), c.ranks) << c.weight << " " << c.first;
    }
}

TEST_F(SkillPurchaseTest, AWeightWhoseDecimalsPassTheIntegerRangeFailsAfterItsFirstChanceEveryTime)
{
    // The decimals become 123456, too large for a 16-bit integer, so the second chance fails.
    hold(QStringLiteral("Hide"), 0, 1, 1.123456); // "123456" is no 16-bit number
    for (int attempt = 0; attempt < 2; ++attempt) {
        ScopedRandom draws({roll(5), roll(5)});
        try {
            RankPurchase(0);
            ADD_FAILURE() << "attempt " << attempt << " gave ranks";
        } catch (const vb::VbError& error) {
            // Error 6 is the VB overflow error. It reaches the caller on every attempt, not only
            // the first.
            EXPECT_EQ(error.number(), 6) << attempt;
        }
        EXPECT_EQ(LastDebugLine, "Skill Decision: True") << attempt; // the whole part was rolled
    }
}

TEST_F(SkillPurchaseTest, RanksAreBoughtWithinCostAndLimits)
{
    // Mode 2 buys two ranks; mode 0 rolls them, and weight 99 always gives one.
    const struct {
        const char* name;
        vb::Integer mode, isCore, ranks, pool, classLimit, knowledgeAdjustment;
        const char* skillMax;
        vb::Integer ranksAfter, poolAfter;
    } cases[] = {
        {"Climb", 2, 0, 0, 3, 4, 0, "", 0, 3},              // two cross-class ranks cost 4
        {"Climb", 2, 0, 0, 4, 4, 0, "", 2, 0},
        {"Climb", 2, 1, 0, 2, 4, 0, "", 2, 0},              // class ranks cost 1 each
        {"Knowledge (Arcana)", 0, 1, 0, 9, 3, 5, "", 1, 8}, // limit 3 - 5 becomes 1
        {"Knowledge (Arcana)", 0, 1, 1, 9, 3, 5, "", 1, 9},
        {"Knowledge (Arcana)", 2, 1, 0, 9, 3, 1, "", 2, 7},
        {"Hide", 2, 1, 2, 9, 9, 0, "4", 4, 7},              // SkillMax 4 reached
        {"Hide", 2, 1, 3, 9, 9, 0, "4", 3, 9},              // passing it costs 999
        {"Hide", 2, 5, 0, 9, 9, 0, "", 0, 9},               // neither class nor cross-class
    };
    for (const auto& c : cases) {
        // The whole NPC record is reset per case, so the pool, limits and PointsSpent start clean.
        CurrentNPC = NPCRecord{};
        CurrentNPC.Skills.resize(1);
        const QString name = QString::fromLatin1(c.name);
        hold(name, c.ranks, c.isCore, 99);
        CurrentNPC.SkillPoints = c.pool;
        CurrentNPC.MaxClassSkillRank = c.classLimit;
        CurrentNPC.MaxNonSkillRank = 2;
        Designer().MaxKnowledgeAdjustment = c.knowledgeAdjustment;
        if (*c.skillMax)
            AddTDS(QStringLiteral("SkillMax"), name, QString::fromLatin1(c.skillMax));
        run(QStringLiteral("QXMain.PurchaseSkillRanks 0, %1").arg(c.mode));
        EXPECT_EQ(CurrentNPC.Skills[0].Ranks, c.ranksAfter) << c.name << " ranks " << c.ranks << " pool " << c.pool;
        EXPECT_EQ(CurrentNPC.SkillPoints, c.poolAfter) << c.name << " ranks " << c.ranks << " pool " << c.pool;
        // PointsSpent must account for exactly what left the pool, including the case where
        // nothing was bought.
        EXPECT_EQ(CurrentNPC.Skills[0].PointsSpent, c.pool - c.poolAfter) << c.name;
    }
}

TEST_F(SkillPurchaseTest, SkillMaxThatIsNoNumberFailsTheCaller)
{
    hold(QStringLiteral("Hide"));
    CurrentNPC.SkillPoints = 4;
    AddTDS(QStringLiteral("SkillMax"), QStringLiteral("Hide"), QStringLiteral("lots"));
    // A SkillMax text that is not a number throws before any point is spent.
    EXPECT_THROW(run(QStringLiteral("QXMain.PurchaseSkillRanks 0, 2")), vb::VbError);
    EXPECT_EQ(CurrentNPC.SkillPoints, 4);
}

TEST_F(SkillPurchaseTest, FavouredSkillsComeFirstAndAPrestigeSkillIgnoresTheMonitor)
{
    // Spot is favoured with FavoredRanks -1. Hide is a PrC skill with weight 0 and is also
    // forbidden, yet it still gets its ranks.
    hold(QStringLiteral("Spot"), 0, 1, 99.99);
    hold(QStringLiteral("Hide"), 0, 1, 0);
    CurrentNPC.Skills[0].Favored = QStringLiteral("Yes");
    CurrentNPC.Skills[0].FavoredRanks = -1;
    CurrentNPC.Skills[1].Favored = QStringLiteral("PrC");
    CurrentNPC.Skills[1].FavoredRanks = 4;
    ForbiddenSkill(QStringLiteral("Hide"));
    CurrentNPC.SkillPoints = 4;
    CurrentNPC.MaxClassSkillRank = CurrentNPC.MaxNonSkillRank = 4;
    run(QStringLiteral("QXMain.SkillPurchase"));
    EXPECT_EQ(skill(QStringLiteral("Spot")).Ranks, 2);
    EXPECT_EQ(skill(QStringLiteral("Hide")).Ranks, 2);
    EXPECT_EQ(CurrentNPC.SkillPoints, 0);
    // The 4 points end split 2 and 2, and the stored SkillPoint total reads "0".
    EXPECT_EQ(GetTDS(QStringLiteral("SkillPoint"), QStringLiteral("Total"), QString()), "0");
}

TEST_F(SkillPurchaseTest, PicksBuyUntilThePoolIsSpent)
{
    // Both weights of 99.99 pass every draw, so the two skills share the 6 points between them.
    hold(QStringLiteral("Spot"), 0, 1, 99.99);
    hold(QStringLiteral("Hide"), 0, 1, 99.99);
    CurrentNPC.SkillPoints = 6;
    CurrentNPC.MaxClassSkillRank = 4;
    run(QStringLiteral("QXMain.SkillPurchase"));
    EXPECT_EQ(CurrentNPC.SkillPoints, 0);
    EXPECT_EQ(skill(QStringLiteral("Spot")).Ranks + skill(QStringLiteral("Hide")).Ranks, 6);
    EXPECT_EQ(GetTDS(QStringLiteral("SkillPoint"), QStringLiteral("Total"), QString()), "6");
}

TEST_F(SkillPurchaseTest, AnUnspendablePoolEndsAfterFifteenPasses)
{
    // Hide's IsCore of 5 makes it neither class nor cross-class, so no rank can ever be bought.
    table({{"Hide", "Dex"}}); // every table skill is held: the draws answer "None"
    hold(QStringLiteral("Hide"), 0, 5, 99.99); // buys nothing
    CurrentNPC.SkillPoints = 3;
    run(QStringLiteral("QXMain.SkillPurchase"));
    EXPECT_EQ(CurrentNPC.SkillPoints, 3);
    const QStringList loops = debugLog().filter(QStringLiteral("Skill Addition Loop: ["));
    ASSERT_EQ(loops.size(), 15);
    // The loop counter runs 0 to 14 and then stops with the pool unspent.
    EXPECT_EQ(loops.last(), "Skill Addition Loop: [14] None");
    EXPECT_EQ(debugLog().last(), "Skill Passes: 250");
}

TEST_F(SkillPurchaseTest, PointsLeftAfterThePicksAddASkill)
{
    table({{"Hide", "Dex"}, {"Spot", "Wis"}});
    // Hide is already at the class limit of 4, so the 2 points must go to another table skill.
    hold(QStringLiteral("Hide"), 4, 1, 99.99);
    CurrentNPC.SkillPoints = 2;
    CurrentNPC.MaxClassSkillRank = 4;
    CurrentNPC.MaxNonSkillRank = 2;
    CurrentNPC.Stats.Wis = 14;
    run(QStringLiteral("QXMain.SkillPurchase"));
    // Wis 14 gives Spot +2 before any ranks are bought for it.
    EXPECT_EQ(skill(QStringLiteral("Spot")).StatBonus, 2); // updated before its ranks are bought
    EXPECT_GT(skill(QStringLiteral("Spot")).Ranks, 0);
    EXPECT_TRUE(debugLog().filter(QStringLiteral("Added: Spot")).size() == 1) << debugLog().join(u'\n').toStdString();
}
