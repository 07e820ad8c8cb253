// The character's skill list and skill bonuses as rule scripts fill them.
#include "designer_script.h"

#include "designer/skills/core_skills.h"
#include "designer/skills/skill_list.h"
#include "designer/skills/skill_services.h"
#include "designer/rule_lists.h"
#include "equipment/equipment_neighbours.h"
#include "scripting/npc_neighbours.h"
#include "tests/core/scoped_random.h"

using SkillList = DesignerScript;

TEST_F(SkillList, AddSkillFillsTheEmptyRecordThenAppendsNewNames)
{
    run(QStringLiteral("Designer.AddSkill \"Hide\", 30, 0, 0"));
    ASSERT_EQ(CurrentNPC.Skills.size(), 1u);
    EXPECT_EQ(CurrentNPC.Skills[0].SkillName, "Hide");
    EXPECT_EQ(CurrentNPC.Skills[0].Weight, 30);

    run(QStringLiteral("Designer.AddSkill \" hIDE \", 40, 0, 0\nDesigner.AddSkill \"Spot\", 20, 0, 1"));
    ASSERT_EQ(CurrentNPC.Skills.size(), 2u);
    EXPECT_EQ(CurrentNPC.Skills[0].SkillName, "Hide");
    EXPECT_EQ(CurrentNPC.Skills[0].Weight, 40);
    EXPECT_EQ(CurrentNPC.Skills[1].SkillName, "Spot");
    EXPECT_EQ(CurrentNPC.Skills[1].IsCore, 1);
    EXPECT_EQ(CoreSkills, std::vector<QString>{QStringLiteral("Spot")});

    LastDebugLine = QStringLiteral("before");
    run(QStringLiteral("Designer.AddSkill \"None\", 10, 0, 1"));
    EXPECT_EQ(LastDebugLine, "before");
    EXPECT_EQ(CurrentNPC.Skills.size(), 2u);
    run(QStringLiteral("Designer.AddSkill \"none\", 10, 0, 0"));
    EXPECT_EQ(CurrentNPC.Skills.size(), 3u); // only the exact word is refused
    EXPECT_EQ(CurrentNPC.Skills[2].SkillName, "none");
}

TEST_F(SkillList, AddSkillWeightModes)
{
    const struct {
        double stored;
        double given;
        int mode;
        double expected;
    } cases[] = {
        {30, 20, 0, 20}, {30, 20, 1, 30}, {30, 40, 1, 40}, {30, 20, 2, 20}, {30, 40, 2, 30},
        {0, 20, 1, 20},  {0, 20, 2, 20},  {-5, 50, 2, 50}, {30, 20, 7, 30},
    };
    for (const auto& c : cases) {
        CurrentNPC.Skills.assign(1, NPCSkill{});
        CurrentNPC.Skills[0].SkillName = QStringLiteral("Spot");
        CurrentNPC.Skills[0].Weight = c.stored;
        run(QStringLiteral("Designer.AddSkill \"Spot\", %1, %2, 0").arg(c.given).arg(c.mode));
        EXPECT_EQ(CurrentNPC.Skills[0].Weight, c.expected) << c.stored << " " << c.given << " mode " << c.mode;
    }
}

TEST_F(SkillList, HasSkillIgnoresCaseButHasSkillRanksDoesNot)
{
    run(QStringLiteral("Designer.AddSkill \"Listen\", 50, 0, 0"));
    CurrentNPC.Skills[0].Ranks = 2;
    EXPECT_TRUE(eval(QStringLiteral("Designer.HasSkill(\" listen\")")).toBool());
    EXPECT_FALSE(eval(QStringLiteral("Designer.HasSkillRanks(\"listen\")")).toBool());
    EXPECT_TRUE(eval(QStringLiteral("Designer.HasSkillRanks(\"Listen\")")).toBool());
    CurrentNPC.Skills[0].Ranks = 0;
    EXPECT_FALSE(eval(QStringLiteral("Designer.HasSkillRanks(\"Listen\")")).toBool());
    EXPECT_FALSE(eval(QStringLiteral("Designer.HasSkill(\"Spot\")")).toBool());
}

TEST_F(SkillList, PerChanceRollsOneToNinetyNine)
{
    const struct {
        int percent;
        int roll;
        bool expected;
    } cases[] = {{0, 1, false}, {99, 99, true}, {50, 50, true}, {50, 51, false}, {-3, 1, false}, {150, 99, true}};
    for (const auto& c : cases) {
        ScopedRandom draws({drawFor(c.roll, 1, 99)});
        EXPECT_EQ(eval(QStringLiteral("Designer.PerChance(%1)").arg(c.percent)).toBool(), c.expected)
            << c.percent << " " << c.roll;
        EXPECT_EQ(LastDebugLine, QStringLiteral("Skill Decision: ") + (c.expected ? "True" : "False"));
    }
}

TEST_F(SkillList, RacialBonusCountsOncePerSource)
{
    run(QStringLiteral("Designer.SkillRaceBonus \"Spot\", 2, \"Elf\"\n"
                       "Designer.SkillRaceBonus \"Spot\", 2, \"Elf\"\n"
                       "Designer.SkillRaceBonus \"Spot\", 2, \"Keen Senses\"\n"
                       "Designer.SkillRaceBonus \"Hide\", 4\n"
                       "Designer.SkillRaceBonus \"Hide\", 4"));
    EXPECT_EQ(skill(QStringLiteral("Spot")).RaceBonus, 4);
    EXPECT_EQ(skill(QStringLiteral("Spot")).Weight, 50.5);
    EXPECT_EQ(skill(QStringLiteral("Hide")).RaceBonus, 4);
}

TEST_F(SkillList, BonusesAddTheSkillWithTheirWeight)
{
    const struct {
        const char* member;
        vb::Integer NPCSkill::*field;
        double weight;
    } cases[] = {
        {"SkillFeatBonus \"Climb\", 3, \"Athletic\"", &NPCSkill::FeatBonus, 50.5},
        {"SkillCompBonus \"Climb\", 3", &NPCSkill::CompBonus, 50.51},
        {"SkillRankBonus \"Climb\", 3", &NPCSkill::Ranks, 50.51},
        {"SkillSynergyBonus \"Climb\", 3", &NPCSkill::SynergyBonus, 50.51},
    };
    for (const auto& c : cases) {
        CurrentNPC.Skills.assign(1, NPCSkill{});
        run(QStringLiteral("Designer.") + QString::fromLatin1(c.member));
        EXPECT_EQ(skill(QStringLiteral("Climb")).*c.field, 3) << c.member;
        EXPECT_EQ(skill(QStringLiteral("Climb")).Weight, c.weight) << c.member;

        skill(QStringLiteral("Climb")).*c.field = 32767;
        EXPECT_EQ(errorOf(QStringLiteral("Designer.") + QString::fromLatin1(c.member)), 6) << c.member;
        EXPECT_EQ(skill(QStringLiteral("Climb")).*c.field, 32767) << c.member;
    }
}

TEST_F(SkillList, FeatBonusDetailsJoinAndFamilyBonusesAddNoSkill)
{
    run(QStringLiteral("Designer.SkillFeatBonus \"Spot\", 2, \"Alertness\"\n"
                       "Designer.SkillFeatBonus \"spot\", 3, \"Skill Focus\"\n"
                       "Designer.AddSkill \"Knowledge (Arcana)\", 50, 0, 0\n"
                       "Designer.AddSkill \"Knowledge (Local)\", 50, 0, 0\n"
                       "Designer.SkillCompBonusbyCat \" knowledge\", 2\n"
                       "Designer.SkillCompBonusbyCat \"craft\", 2\n"
                       "Designer.SetSkillStat \" SPOT\", \"Int\""));
    EXPECT_EQ(skill(QStringLiteral("Spot")).FeatBonus, 5);
    EXPECT_EQ(skill(QStringLiteral("Spot")).FeatBonusDetail, "Alertness, Skill Focus");
    EXPECT_EQ(skill(QStringLiteral("Spot")).SkillStat, "Int");
    EXPECT_EQ(skill(QStringLiteral("Spot")).CompBonus, 0);
    EXPECT_EQ(skill(QStringLiteral("Knowledge (Arcana)")).CompBonus, 2);
    EXPECT_EQ(skill(QStringLiteral("Knowledge (Local)")).CompBonus, 2);
    EXPECT_EQ(CurrentNPC.Skills.size(), 3u);
}

TEST_F(SkillList, LowerSubsystemsReachTheSkillServices)
{
    installSkillServices();
    equipmentNeighbours().AddSkill(QStringLiteral("Ride"), 20, 0, 0);
    equipmentNeighbours().SkillCompBonus(QStringLiteral("ride"), 2);
    npcNeighbours().SkillRankBonus(QStringLiteral("Ride"), 3);
    EXPECT_EQ(skill(QStringLiteral("Ride")).CompBonus, 2);
    EXPECT_EQ(skill(QStringLiteral("Ride")).Ranks, 3);

    tableOf({"Ride", "Swim"});
    SkillTable[1].Field5 = QStringLiteral("Swim (Sea)");
    EXPECT_EQ(npcNeighbours().SkillTableSkills(), (QStringList{"", "Swim (Sea)"}));
    CurrentNPC.ClassSlots[2].ClassName = QStringLiteral("Bard");
    EXPECT_EQ(npcNeighbours().GetIndex(QStringLiteral("bard")), 2);
    EXPECT_EQ(&npcNeighbours().Expressions(), &Expressions);
    equipmentNeighbours() = EquipmentNeighbours{};
    npcNeighbours() = NpcNeighbours{};
}

TEST(SkillFamily, TheFirstFamilyTheNameBeginsWith)
{
    // A letter beyond ASCII may lower-case to an ASCII one (the Kelvin sign to k).
    const QString families[] = {"craft", " Perform", "knowledge", "profession", "\u212Araft", ""};
    const struct {
        const char* name;
        int family;
    } cases[] = {
        {"Craft (Smithing)", 0}, {"  perform (sing)", 1},         {"KNOWLEDGE (arcana) ", 2},
        {"Profession (sailor)", 3}, {"\u212Anowledge (local)", 2}, {"knowledgeable", 2},
        {"Kraft", 4},            {"Climb", 5},                    {"   ", 5},
        {"Per form", 5},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(FirstSkillFamily(name, families), c.family) << c.name;
        EXPECT_EQ(FirstSkillFamily(name, std::span(families, 4)), c.family < 4 ? c.family : -1) << c.name;
    }
}
