/*
 * Checks how a feat's detail gets filled: a weapon requested through the designer list, the hand
 * check on designer weapons, a natural weapon, a spell school drawn by weight, and a skill that
 * has ranks. Each test starts from the fixture's fresh character with three weapon records, a
 * weapon list holding only a common Greataxe, a first weapon choice of Longsword with the other
 * three set to None, and a Weapon Focus whose effect list is a weapon detail clause followed by a
 * WFA clause.
 */
#include "tests/skills_feats/feat_fixture.h"

#include "equipment/weapon_list.h"
#include "skills_feats/feats/feat_keywords.h"
#include "startup/chooser/start_state.h"

namespace {

struct FeatDetails : FeatFixture {
    void SetUp() override
    {
        FeatFixture::SetUp();
        ResetWeaponCounts();
        weapon("Longsword", "wtMELEE Martial", "one handed melee");
        weapon("Greataxe", "wtMELEE Martial", "two handed melee");
        weapon("Unarmed Strike", "wtMELEE Simple", "unarmed melee");
        WeaponList = {StringTriple{"Greataxe", "Common", ""}};
        // Only the first choice names a real weapon; the hand-class test later sets slot 2 to see
        // how that changes the check.
        WeaponChoices[0].Weapon = "Longsword";
        for (int k = 1; k < 4; ++k)
            WeaponChoices[static_cast<std::size_t>(k)].Weapon = "None";
        // Repeat kind 2 is the kind that, in the processing tests, lets a feat be taken again with
        // a different detail.
        feat("Weapon Focus", 2, "", "", "Detail=Weapon:WFA=Detail=1");
    }
};

TEST_F(FeatDetails, ARequestedWeaponIsKeptAndTestedAgainstTheDesignerChoices)
{
    FeatDesignerList = {PairEntry{"Weapon Focus", "Longsword", 0, 0}};
    // A false result means the feat was accepted. The designer list's Longsword becomes the
    // recorded detail.
    EXPECT_FALSE(ProcessFeat("Weapon Focus", 0, "", 0));
    EXPECT_EQ(feats(), QStringList{"Weapon Focus(Longsword)"});

    FeatDesignerList = {PairEntry{"Weapon Focus", "Greataxe", 0, 0}};
    // True means refused. DesignerWeaponCheck rejects Greataxe in the next test.
    EXPECT_TRUE(ProcessFeat("Weapon Focus", 0, "", 0));
}

TEST_F(FeatDetails, DesignerWeaponCheckFollowsTheHandClass)
{
    // The name is matched regardless of case and a trailing space, and the one handed Longsword
    // passes with 0.
    EXPECT_EQ(DesignerWeaponCheck("LONGSWORD "), 0);
    EXPECT_EQ(DesignerWeaponCheck("Greataxe"), -1);
    EXPECT_EQ(DesignerWeaponCheck("Unarmed Strike"), -1);
    // A name with no weapon record, such as Bite, is not rejected.
    EXPECT_EQ(DesignerWeaponCheck("Bite"), 0);
    WeaponChoices[2].Weapon = "random";
    // A "random" choice in slot 2 lets the two handed Greataxe through.
    EXPECT_EQ(DesignerWeaponCheck("Greataxe"), 0);
    // With RacialFeat set, the unarmed weapon is accepted too.
    Designer().RacialFeat = vb::True;
    EXPECT_EQ(DesignerWeaponCheck("Unarmed Strike"), 0);
}

TEST_F(FeatDetails, NaturalFightersTakeANaturalWeapon)
{
    CurrentNPC.RacialHD.NaturalAttacksOnly = vb::True;
    EvaluateFeatClause("Detail=Weapon");
    // With natural attacks only and no natural weapon carried, the detail becomes "NONE".
    EXPECT_EQ(CurrentFeat.Detail, "NONE");

    // Clears the first result so the second check reads only what this evaluation writes.
    CurrentFeat.Detail.clear();
    // carried fills the empty first weapon slot, so Bite becomes the only weapon.
    NPCWeapon& bite = carried("Bite");
    bite.Natural = vb::True;
    EvaluateFeatClause("Detail=Weapon");
    EXPECT_EQ(CurrentFeat.Detail, "Bite");
}

TEST_F(FeatDetails, SchoolsAreDrawnByTheirWeightsShare)
{
    FillSpellSchools();
    SpellSchools[1].Text6 = "Common"; // Abjuration, 40
    SpellSchools[2].Text6 = "Rare";   // Conjuration, 2
    const struct {
        int roll;
        const char* school;
    } cases[] = {{1, "Abjuration"}, {40, "Abjuration"}, {41, "Conjuration"}, {42, "Conjuration"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.roll);
        // Cleared each pass so a school left by the previous case can't satisfy the check.
        CurrentFeat.Detail.clear();
        randomness::setSource(std::make_unique<FixedRandomSource>(std::initializer_list<double>{drawFor(c.roll, 1, 42)}));
        EvaluateFeatClause("Detail=School");
        EXPECT_EQ(CurrentFeat.Detail, QString::fromLatin1(c.school));
    }
}

TEST_F(FeatDetails, ARankedSkillOrAbandon)
{
    EvaluateFeatClause("Detail=RankedSkill");
    // No held skill has ranks, so the clause abandons the feat.
    EXPECT_EQ(CurrentFeat.Abandon, vb::True);

    // A fresh FeatWork drops the Abandon flag set above.
    CurrentFeat = FeatWork{};
    CurrentNPC.Skills.front() = NPCSkill{"Climb"};
    CurrentNPC.Skills.front().Ranks = 2;
    EvaluateFeatClause("Detail=RankedSkill");
    EXPECT_EQ(CurrentFeat.Detail, "Climb");
}

} // namespace
