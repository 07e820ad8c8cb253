/*
 * Runs single effect clauses through EvaluateFeatClause and checks what they change: hit points,
 * saves and stored totals, skill bonuses, two-weapon fighting, movement, weapon feats on carried
 * or newly given weapons, rebuilding the weapon list, and spell focus. Each test starts with the
 * fixture's fresh character, weapon counts reset, no list builders and a current feat named "Test
 * Feat". Stored detail entries are keyed by that name in lower case.
 */
#include "tests/skills_feats/feat_fixture.h"

#include "designer/rule_lists.h"
#include "designer/spells/spell_modifiers.h"
#include "designer/text_data_store.h"
#include "equipment/weapon_list.h"
#include "skills_feats/feats/feat_keywords.h"
#include "skills_feats/feats/feat_list.h"
#include "spells/spell_choice.h"
#include "spells/spell_tables.h"
#include "startup/chooser/start_state.h"

namespace {

struct FeatEffects : FeatFixture {
    void SetUp() override
    {
        FeatFixture::SetUp();
        ResetWeaponCounts();
        // With no list builder, AddWeaponsByType falls back to the weapon table until a test fills
        // one.
        ListBuilders.clear();
        CurrentFeat.FeatName = "Test Feat";
    }
};

TEST_F(FeatEffects, ModChangesHitPointsSavesAndStoredTotals)
{
    CurrentNPC.Stats.Con = 15;
    EvaluateFeatClause("Mod=hp=3");
    EvaluateFeatClause("Mod=hp=-99");
    // After a +3 and a -99 modifier with Con 15, the test expects 5 hit points.
    EXPECT_EQ(CurrentNPC.HitPoints, 5);

    // The key is matched despite spaces and upper case, and the clause returns "1".
    EXPECT_EQ(EvaluateFeatClause("Mod= REF =2"), "1");
    EXPECT_EQ(CurrentNPC.Saves.Reflex.Value, 2);
    // The save bonus is also stored under the feat's name, lower-cased.
    EXPECT_EQ(GetTDS("Detail_Reflex", "test feat", ""), "2");

    EvaluateFeatClause("Mod=RepBonus=2");
    EvaluateFeatClause("Mod=repbonus=3");
    // RepBonus keys of any case add up across calls: 2 + 3 = 5.
    EXPECT_EQ(GetTDS("NPC", "RepBonus", ""), "5");
}

TEST_F(FeatEffects, SkillsArmourTwoWeaponFightingAndMovement)
{
    CurrentFeat.Detail = "Hide";
    // "Detail" in the clause stands for CurrentFeat.Detail, so Hide gets the bonus. The empty
    // first skill slot is filled instead of a second being added.
    EvaluateFeatClause("AddSkill=Detail=2");
    ASSERT_EQ(CurrentNPC.Skills.front().SkillName, "Hide");
    EXPECT_EQ(CurrentNPC.Skills.front().FeatBonus, 2);

    EvaluateFeatClause("TWF=2");
    EXPECT_EQ(CurrentNPC.TwoWeaponFighting, "Yes");
    EXPECT_EQ(CurrentNPC.TWFLevel2, 2);

    EvaluateFeatClause("Movement=fly=10");
    // CheckMovement returns "1" for the movement recorded just above.
    EXPECT_EQ(EvaluateFeatClause("CheckMovement=fly"), "1");
}

TEST_F(FeatEffects, WeaponFeatsChangeCarriedWeaponsOrHandThemOver)
{
    weapon("Longsword", "wtMELEE Martial", "one handed melee");
    weapon("Heavy Crossbow", "wtRANGED Simple crossbow", "ranged");
    // Dagger fills the empty first slot with crit range 0, and Rapier is appended second with 2.
    carried("Dagger").CritRange = 0;
    carried("Rapier").CritRange = 2;

    CurrentFeat.Detail = "dagger";
    // The lower-case detail still finds Dagger.
    EvaluateFeatClause("ImpCrit=Detail=2");
    CurrentFeat.Detail = "Rapier";
    EvaluateFeatClause("ImpCrit=Detail=2");
    EvaluateFeatClause("WFD=Detail=2");
    EXPECT_EQ(CurrentNPC.WeaponItems[0].CritRange, 2);
    // The amount is added: Dagger 0 + 2 = 2 and Rapier 2 + 2 = 4. WFD reuses the Rapier detail for
    // the damage bonus.
    EXPECT_EQ(CurrentNPC.WeaponItems[1].CritRange, 4);
    EXPECT_EQ(CurrentNPC.WeaponItems[1].DamageBonus, 2);

    CurrentFeat.Detail = "longsword";
    // Longsword isn't carried, so WFA hands it over as a third item. Its hand text comes from the
    // record's one handed category.
    EvaluateFeatClause("WFA=Detail=2");
    ASSERT_EQ(CurrentNPC.WeaponItems.size(), 3u);
    EXPECT_EQ(CurrentNPC.WeaponItems[2].AttackBonus, 1);
    EXPECT_EQ(CurrentNPC.WeaponItems[2].HandText, "1 of 1 (one)");

    CurrentFeat.Detail = "Heavy Crossbow";
    // WPNProf gives the crossbow, whose "ranged" category shows in the hand text, and leaves the
    // feat in place.
    EvaluateFeatClause("WPNProf");
    EXPECT_EQ(CurrentNPC.WeaponItems.back().HandText, "1 of 1 (ranged)");
    EXPECT_EQ(CurrentFeat.Abandon, vb::False);
}

TEST_F(FeatEffects, WeaponFeatsAbandonWithoutAWeapon)
{
    struct Case {
        const char* detail;
        const char* clause;
    } cases[] = {{"None", "WFA=Detail=1"}, {"Spiked Gauntlet", "WFA=Detail=1"}, {"", "WPNProf"}, {"NONE", "WPNProf"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clause);
        // Reset each case so a flag left by an earlier case can't pass the check.
        CurrentFeat.Abandon = vb::False;
        CurrentFeat.Detail = QString::fromLatin1(c.detail);
        EvaluateFeatClause(QString::fromLatin1(c.clause));
        EXPECT_EQ(CurrentFeat.Abandon, vb::True);
    }
}

TEST_F(FeatEffects, RebuildWeaponListFromTheListBuilderOrTheWeaponTable)
{
    weapon("Longsword", "wtMELEE Martial", "one handed melee");
    weapon("Club", "wtMELEE Simple", "one handed melee");
    WeaponList = {StringTriple{"Longsword", "Common", ""}};
    // Longsword already in the list is re-marked UnCommon rather than added twice, and the simple
    // Club is not taken for "martial".
    AddWeaponsByType("martial");
    ASSERT_EQ(WeaponList.size(), 1u);
    EXPECT_EQ(WeaponList[0].NamePart2, "UnCommon");

    // A list builder's colon-separated names are added as given, even Dagger, which has no weapon
    // record: 1 + 2 = 3 entries.
    ListBuilders = {StringPair{"simple", ":Club:Dagger:"}};
    AddWeaponsByType("simple");
    ASSERT_EQ(WeaponList.size(), 3u);
    EXPECT_EQ(WeaponList[2].Name, "Dagger");
}

} // namespace

namespace {

TEST_F(FeatEffects, SpellFocusChangesTheSchoolOfTheDetail)
{
    FillSpellSchools();
    SpellFactors.assign(1, SpellFactor{});
    CurrentFeat.Detail = "None";
    // A "None" detail leaves the single factor untouched.
    EvaluateFeatClause("ModSpellDC=Detail=1");
    EXPECT_TRUE(SpellFactors.front().Subject.isEmpty());

    CurrentFeat.Detail = "evocation";
    // The lower-case school name is turned into its code in the first factor, and a DC factor with
    // the clause's amount is appended.
    EvaluateFeatClause("ModSpellDC=Detail=1");
    ASSERT_EQ(SpellFactors.size(), 2u);
    EXPECT_EQ(SpellFactors[0].Subject, "EV");
    EXPECT_EQ(SpellFactors[0].Amount, "Inc");
    EXPECT_EQ(SpellFactors[1].Kind, "DC");
    EXPECT_EQ(SpellFactors[1].Amount, "1");

    // Only the school's spells are favoured; a spell of another school keeps
    // its rarity, whatever its tags.
    SpellTable = {{"Fireball", "Fireball", "EV", "", "[complex] fire", "", "ref half", "", ""},
                  {"Grease", "Grease", "CO", "", "[simple] creation", "", "ref neg", "", ""}};
    // The favoured rarity is the old one with "*2" appended.
    EXPECT_EQ(AdjustSpellRarity("Fireball", "COMMON"), "COMMON*2");
    EXPECT_EQ(AdjustSpellRarity("Grease", "COMMON"), "COMMON");
}

} // namespace
