/*
 * Tests the feat-list helpers on the fixture's character: appending feats and details, lookups by
 * name and detail, the skill-rank and base-attack tests, and counting class bonus feats.
 */
#include "tests/skills_feats/feat_fixture.h"

#include "platform/vb/vb_error.h"
#include "skills_feats/feats/feat_list.h"

namespace {

using FeatList = FeatFixture;

TEST_F(FeatList, HeldFeatsAndDetails)
{
    AppendFeat("Skill Focus", "Hide", "");
    // The first feat fills the fixture's empty slot.
    EXPECT_EQ(CurrentNPC.Feats.size(), 1u);
    AppendFeat("Skill Focus", "  ", "");
    AppendFeat("Dodge", "", "race");
    EXPECT_TRUE(HasFeat(" SKILL focus "));
    // HasFeat ignores case and spaces, but HasFeatDetail needs the exact name.
    EXPECT_FALSE(HasFeatDetail("skill focus", "Hide"));
    EXPECT_TRUE(HasFeatDetail("Skill Focus", "Hide"));

    AppendFeatDetail("skill focus", "Spot");
    AppendFeatDetail("Toughness", "x");
    // Spot joins each held Skill Focus with ", " and replaces the blank detail. Toughness isn't
    // held, so nothing changes.
    EXPECT_EQ(feats(), (QStringList{"Skill Focus(Hide, Spot)", "Skill Focus(Spot)", "Dodge"}));
}

TEST_F(FeatList, SkillRanksBaseAttackAndBonusPicks)
{
    CurrentNPC.Skills.front() = NPCSkill{"Ride"};
    CurrentNPC.Skills.front().Ranks = 2;
    EXPECT_FALSE(LacksSkillRanks("Ride", 2));
    EXPECT_TRUE(LacksSkillRanks("Ride", 3));
    // The name must match exactly; "ride" finds no ranks.
    EXPECT_TRUE(LacksSkillRanks("ride", 1));

    CurrentNPC.BAB = 5;
    EXPECT_FALSE(BABAtLeast(5));
    // False at BAB 5 for 5 and true for 6, so the result is true when BAB falls short.
    EXPECT_TRUE(BABAtLeast(6));

    DoClassBonus(true);
    DoClassBonus(false);
    DoClassBonus(false);
    EXPECT_EQ(CurrentNPC.EpicBonusFeatCount, 1);
    // true counts an epic bonus feat, and false a normal one.
    EXPECT_EQ(CurrentNPC.BonusFeatCount, 2);
    CurrentNPC.BonusFeatCount = 32767;
    // One past the 16-bit Integer maximum raises VbError.
    EXPECT_THROW(DoClassBonus(false), vb::VbError);
}

} // namespace
