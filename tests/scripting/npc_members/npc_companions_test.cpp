// Familiar and talent members as rule scripts call them through "NPC".
#include "core/creature.h"
#include "core/shared_state.h"
#include "equipment/equipment_neighbours.h"
#include "script_host.h"

namespace {

class NpcCompanions : public ScriptDriven {
protected:
    void SetUp() override
    {
        ScriptDriven::SetUp();
        FamiliarSkillBonuses.assign(1, ModifierEntry{});
        Creatures.clear();
        CreatureIndex = 0;
        equipmentNeighbours().AddSkill = [](const QString& skill, double weight, vb::Integer, vb::Integer) {
            NPCSkill added;
            added.SkillName = skill;
            added.Weight = weight;
            CurrentNPC.Skills.push_back(added);
        };
    }
    void TearDown() override
    {
        equipmentNeighbours() = EquipmentNeighbours{};
        Creatures.clear();
    }
    QString text(const char* expression) { return eval(expression).toString(); }
};

TEST_F(NpcCompanions, FamiliarKindAndBlockFollowTheClassSlots)
{
    CurrentNPC.ClassSlots[0].ClassName = QStringLiteral("Wizard");
    CurrentNPC.ClassSlots[4].ClassName = QStringLiteral("wizard");
    run("NPC.FamiliarType \"WIZARD\", \"Raven\"");
    run("NPC.FamiliarFormatBlock \"wizard\", \"<b>Raven</b>\"");
    EXPECT_EQ(CurrentNPC.ClassSlots[0].Familiar.FamiliarType, "Raven");
    EXPECT_EQ(CurrentNPC.ClassSlots[4].Familiar.FamiliarBlock, "<b>Raven</b>");
    CurrentNPC.ClassSlots[4].Familiar.FamiliarType = QStringLiteral("Owl");
    EXPECT_EQ(text("NPC.GetFamiliar(\"Wizard\")"), "Owl");
    EXPECT_EQ(text("NPC.GetFamiliar(\"Druid\")"), "");
    EXPECT_EQ(text("NPC.GetFamiliar(\" Wizard\")"), "");

    CurrentNPC.ClassSlots[4].Familiar.FamiliarHD = 5;
    CurrentNPC.ClassSlots[4].Familiar.FamiliarAlignment = QStringLiteral("NG");
    EXPECT_EQ(text("NPC.GetFamiliarHD(\"4\")"), "5");
    EXPECT_EQ(text("NPC.GetFamiliarAlignment(4)"), "NG");
    EXPECT_EQ(errorOf("x = NPC.GetFamiliarHD(\"four\")"), 13);
    EXPECT_EQ(errorOf("x = NPC.GetFamiliarHD(\"11\")"), 9);
}

TEST_F(NpcCompanions, FamiliarHitPointsAreHalfTheMastersAtLeastOne)
{
    EXPECT_EQ(errorOf("x = NPC.GetFamiliarHP(\"\")"), 13) << "a new, empty record";
    ASSERT_EQ(Creatures.size(), 1u);
    ASSERT_TRUE(Creatures[0]);
    const struct {
        const char* masterHP;
        const char* familiarHP;
    } cases[] = {{"17", "8"}, {"1", "1"}, {"0", "1"}, {"40", "20"}};
    for (const auto& c : cases) {
        Creatures[0]->NPCHP = QString::fromUtf8(c.masterHP);
        EXPECT_EQ(text("NPC.GetFamiliarHP(\"ignored\")"), QString::fromUtf8(c.familiarHP)) << c.masterHP;
    }
}

TEST_F(NpcCompanions, ConditionalFamiliarBonusesKeepOneEntryPerSkillAndCondition)
{
    run("NPC.FamiliarSkillBonus \" Spot \", 2, \" in shadows \"");
    run("NPC.FamiliarSkillBonus \"spot\", 3, \"IN SHADOWS\"");
    run("NPC.FamiliarSkillBonus \"Spot\", 1, \"at night\"");
    ASSERT_EQ(FamiliarSkillBonuses.size(), 2u);
    EXPECT_EQ(FamiliarSkillBonuses[0].Text1, "spot") << "the later call's texts";
    EXPECT_EQ(FamiliarSkillBonuses[0].Text2, "IN SHADOWS");
    EXPECT_EQ(FamiliarSkillBonuses[0].Value1, 3);
    EXPECT_EQ(FamiliarSkillBonuses[1].Text2, "at night");
    EXPECT_EQ(FamiliarSkillBonuses[1].Value1, 1);
}

TEST_F(NpcCompanions, PlainFamiliarBonusAddsAMissingSkillOnce)
{
    run("NPC.FamiliarSkillBonus \"Spot\", 2, \"\"");
    run("NPC.FamiliarSkillBonus \"SPOT\", 1, \" \"");
    ASSERT_EQ(CurrentNPC.Skills.size(), 1u);
    EXPECT_EQ(CurrentNPC.Skills[0].SkillName, "Spot");
    EXPECT_EQ(CurrentNPC.Skills[0].Weight, 25.25);
    EXPECT_EQ(CurrentNPC.Skills[0].FamiliarBonus, 3);
    EXPECT_EQ(FamiliarSkillBonuses.size(), 1u);
    EXPECT_TRUE(FamiliarSkillBonuses[0].Text1.isEmpty());
    CurrentNPC.Skills[0].FamiliarBonus = 32767;
    EXPECT_EQ(errorOf("NPC.FamiliarSkillBonus \"Spot\", 1, \"\""), 6);
}

TEST_F(NpcCompanions, TalentsGroupUnderTheirBranch)
{
    CurrentNPC.Talents.assign(1, StringTriple{});
    run("NPC.AddTalent \"Rogue Talents\", \"Evasion\", \"\"");
    run("NPC.AddTalent \" rogue talents \", \"Trap Sense\", \"+1\"");
    run("NPC.AddTalent \"Ki\", \"Dodge\", \"\"");
    run("NPC.AddTalent \"ki\", \"Mobility\", \" \"");
    run("NPC.AddTalent \"KI\", \"Dodge\", \"again\"");
    ASSERT_EQ(CurrentNPC.Talents.size(), 7u);
    EXPECT_EQ(CurrentNPC.Talents[0].NamePart2, "Rogue Talents");
    EXPECT_TRUE(CurrentNPC.Talents[0].Name.isEmpty());
    EXPECT_EQ(CurrentNPC.Talents[2].NamePart2, " rogue talents ") << "stored as passed";
    EXPECT_EQ(text("NPC.GetTalentList(\"Ki\")"), "::Dodge:Mobility:Dodge:");
    EXPECT_EQ(text("NPC.GetTalentList(\"Bardic\")"), ":");
    EXPECT_EQ(eval("NPC.GetTalents(\"rogue talents\")").toInteger(), 3);
    EXPECT_TRUE(eval("NPC.HasTalent(\"Ki\")").toBool());
    EXPECT_FALSE(eval("NPC.HasTalent(\"Bardic\")").toBool());
    EXPECT_TRUE(eval("NPC.HasTalentBranch(\"Rogue Talents\", \" evasion \")").toBool());
    EXPECT_FALSE(eval("NPC.HasTalentBranch(\"Ki\", \"Evasion\")").toBool());
    EXPECT_TRUE(eval("NPC.HasTalentDetail(\"Rogue Talents\", \"Trap Sense\", \"+1 \")").toBool());
    EXPECT_EQ(text("NPC.GetTalentDetail(\"Ki\", \"Dodge\", \"x\")"), "again");

    run("NPC.AlterTalentDetail \"Ki\", \"dodge\", \"changed\"");
    EXPECT_EQ(CurrentNPC.Talents[4].Text3, "changed");
    EXPECT_EQ(CurrentNPC.Talents[6].Text3, "changed");
    run("NPC.AlterTalentBranch \"Ki\", \"Ki Powers\"");
    EXPECT_EQ(text("NPC.GetTalentList(\"Ki\")"), ":Ki Powers:Ki Powers:Ki Powers:Ki Powers:");
    EXPECT_EQ(text("NPC.GetTalentList(\"Rogue Talents\")"), "::Evasion:Trap Sense:");
}

} // namespace
