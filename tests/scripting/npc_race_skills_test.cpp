#include "core/random_source.h"
#include "npc_fixture.h"
#include "scripting/npc_race_skills.h"

#include <memory>

namespace {

using NpcRaceTest = NpcFixture;

TEST_F(NpcRaceTest, TemplateNamesAndTheBaseType)
{
    TemplateName("Ghost", "Undead");
    EXPECT_EQ(CurrentNPC.TemplateInfo.TemplateName, " Ghost");
    EXPECT_EQ(CurrentNPC.TemplateInfo.BaseRaceType, "Undead");
    TemplateName("Lich", " base creature ");
    EXPECT_EQ(CurrentNPC.TemplateInfo.TemplateName, " Ghost Lich");
    EXPECT_EQ(CurrentNPC.TemplateInfo.BaseRaceType, "Undead");
    nameDash = true;
    TemplateName("Vampire", "Base Creature");
    EXPECT_EQ(CurrentNPC.TemplateInfo.TemplateName, " Ghost Lich/Vampire");
}

TEST_F(NpcRaceTest, RacialNameAndCompareRaceType)
{
    CurrentNPC.RaceType = "Monstrous Humanoid";
    RacialName("Orc", "Humanoid");
    EXPECT_EQ(CurrentNPC.RaceName, "Orc");
    EXPECT_EQ(CurrentNPC.TemplateInfo.RaceNameOriginal, "Orc");
    EXPECT_EQ(calls, QStringList({"SetRacialSkillPoints Humanoid|0"}));
    EXPECT_TRUE(CompareRaceType(":Humanoid:"));
    EXPECT_TRUE(CompareRaceType(": dragon : HUMANOID:"));
    EXPECT_FALSE(CompareRaceType(":Monstrous Humanoid:"));
    EXPECT_FALSE(CompareRaceType("::"));
    SetRaceType("Undead");
    EXPECT_TRUE(CompareRaceType(":undead:"));
}

TEST_F(NpcRaceTest, WeaponFamiliarityAddsUnlessContained)
{
    const struct {
        const char* before;
        const char* weapon;
        const char* after;
    } cases[] = {
        {"", " Longsword ", "Longsword"},
        {"Longsword", "sword", "Longsword"},
        {"Longsword", "Sword", "Longsword, Sword"},
        {"Longsword", "longsword", "Longsword, longsword"},
        {" ", "Axe", "Axe"},
    };
    for (const auto& c : cases) {
        CurrentNPC.Options.WeaponFamiliarity = c.before;
        WeaponFamiliarity(c.weapon);
        EXPECT_EQ(CurrentNPC.Options.WeaponFamiliarity, QString::fromUtf8(c.after)) << c.weapon;
    }
}

TEST_F(NpcRaceTest, ClawsAreShownAsAPairWithSizedDamage)
{
    CurrentNPC.RaceSize = "Large";
    NewWeaponType("Claws", "natural", "Primary", "", "1 of 1 (natural)");
    ASSERT_EQ(CurrentNPC.WeaponItems.size(), 1u);
    const NPCWeapon& claws = CurrentNPC.WeaponItems[0];
    EXPECT_EQ(claws.Name, "2 Claws");
    EXPECT_EQ(claws.BaseName, "Claws");
    EXPECT_EQ(claws.Damage, "1d6");
    EXPECT_EQ(claws.Crit, "2");
    EXPECT_EQ(claws.CritRange, 1);
    EXPECT_EQ(claws.AttackType, "natural");
    EXPECT_EQ(claws.Category, "Primary");
}

TEST_F(NpcRaceTest, NaturalWeaponNamesAndDamage)
{
    CurrentNPC.RaceSize = "medium";
    NewWeaponType("bite", "natural", "Primary");
    NewWeaponType("Slam", "natural", "Primary", "", "", "2d4", 1);
    NewWeaponType("Gore", "natural", "Secondary", "", "", "1d8");
    ASSERT_EQ(CurrentNPC.WeaponItems.size(), 3u);
    const NPCWeapon& bite = CurrentNPC.WeaponItems[0];
    EXPECT_EQ(bite.Name, "Bite");
    EXPECT_EQ(bite.Damage, "1d6");
    EXPECT_TRUE(bite.AttackType.isEmpty()) << "the kind is set only when the script wrote \"Bite\"";
    EXPECT_EQ(bite.Crit, "2");
    const NPCWeapon& slam = CurrentNPC.WeaponItems[1];
    EXPECT_EQ(slam.Damage, "2d4");
    EXPECT_EQ(slam.Uncounted, 1);
    EXPECT_EQ(CurrentNPC.WeaponItems[2].Damage, "1d8");
    EXPECT_EQ(CurrentNPC.WeaponItems[2].Category, "Secondary");
}

TEST_F(NpcRaceTest, AttackFlavorByNameElseBySlot)
{
    NewWeaponType("Bite", "natural", "Primary", "", "1 of 1 (natural)");
    NewWeaponType("Claws", "natural", "Primary", "", "1 of 1 (natural)");
    AttackFlavor("Bite", "poison");
    AttackFlavor("Bite", "poison");
    EXPECT_EQ(CurrentNPC.WeaponItems[0].Flavor, "poison, poison");
    AttackFlavor("natural", "rend");
    EXPECT_EQ(CurrentNPC.WeaponItems[0].Flavor, "poison, poison, rend");
    EXPECT_EQ(CurrentNPC.WeaponItems[1].Flavor, "rend");
    AttackFlavor("Claws", "grab");
    EXPECT_EQ(CurrentNPC.WeaponItems[1].Flavor, "rend, grab") << "found by the name it was made with";
}

TEST_F(NpcRaceTest, WeaponMaxAttacksMatchesNameKindAndSlot)
{
    NewWeaponType("Bite", "natural", "Primary", "", "1 of 1 (natural)");
    NewWeaponType("Tail", "natural", "Secondary", "", "1 of 1 (other)");
    WeaponMaxAttacks("bite", "NATURAL", "1 of 1 (Natural)", 2);
    WeaponMaxAttacks("Tail", "natural", "1 of 1 (natural)", 3);
    EXPECT_EQ(CurrentNPC.WeaponItems[0].MaxAttacks, 2);
    EXPECT_EQ(CurrentNPC.WeaponItems[1].MaxAttacks, 0);
}

TEST_F(NpcRaceTest, RacialSkillSelectionRecordsAndSpends)
{
    CurrentNPC.SkillPoints = 8;
    RacialSkillSelection(" ");
    RacialSkillSelection("Bonus");
    EXPECT_EQ(calls, QStringList({"AddTDS Skill_Detail|Racial|8", "SkillUpdate", "SkillPurchase",
                                  "AddTDS Skill_Detail|Bonus|8", "SkillUpdate", "SkillPurchase"}));
}

class GetSkillTest : public NpcFixture {
protected:
    void SetUp() override
    {
        NpcFixture::SetUp();
        CurrentNPC.Skills = {NPCSkill{.SkillName = "Climb", .Ranks = 2}, NPCSkill{.SkillName = "Listen"},
                             NPCSkill{.SkillName = "Jump ", .Ranks = 1}};
    }
    void TearDown() override
    {
        randomness::setSource(nullptr);
        NpcFixture::TearDown();
    }
    static void draws(std::vector<double> values)
    {
        randomness::setSource(std::make_unique<FixedRandomSource>(std::move(values)));
    }
};

TEST_F(GetSkillTest, RanksByExactName)
{
    EXPECT_EQ(GetSkillRanks("Climb"), 2);
    EXPECT_EQ(GetSkillRanks("climb"), 0);
}

TEST_F(GetSkillTest, DrawsDistinctRankedSkillsLastFirst)
{
    draws({0.0});
    EXPECT_EQ(GetSkill("ranked", 2), "Jump, Climb");
    draws({0.9});
    EXPECT_EQ(GetSkill(" Ranked ", 2), "Climb, Jump");
}

TEST_F(GetSkillTest, EndsWhenTooFewSkillsQualify)
{
    draws({0.0});
    const struct {
        const char* kind;
        vb::Integer count;
        const char* exclude;
        const char* result;
    } cases[] = {
        {"ranked", 5, "", "Jump, Climb"},
        {"ranked", 2, "Climb", "Jump"},
        {"ranked", 1, "Jump , Climb", ""},
        {"ranked", 0, "", ""},
        {"ranked", -1, "", ""},
        {"all", 2, "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetSkill(c.kind, c.count, c.exclude), QString::fromUtf8(c.result)) << c.count << " " << c.exclude;
}

} // namespace
