#include "equipment/typed_modifiers.h"
#include "fresh_character.h"
#include "platform/vb/vb_error.h"

#include <QStringList>

namespace {

// Records the neighbour calls; AddSkill appends a named skill as the Designer does.
class TypedModifierTest : public FreshCharacter {
protected:
    void SetUp() override
    {
        FreshCharacter::SetUp();
        EquipmentNeighbours& n = equipmentNeighbours();
        n.AddSkill = [this](const QString& skill, double weight, vb::Integer, vb::Integer) {
            calls << QStringLiteral("AddSkill %1 %2").arg(skill).arg(weight);
            CurrentNPC.Skills.push_back(NPCSkill{.SkillName = skill});
        };
        n.SkillCompBonus = [this](const QString& skill, vb::Integer bonus) {
            calls << QStringLiteral("SkillCompBonus %1 %2").arg(skill).arg(bonus);
        };
        n.ModifyAC = [this](const NPCArmor& item, const QString& mode) {
            calls << QStringLiteral("ModifyAC %1,%2,%3,%4,%5,%6,%7,%8")
                         .arg(item.EnhancedAC).arg(item.Type).arg(item.DefaultAC)
                         .arg(item.Source, item.FlagText, mode, item.Name, item.ID);
        };
    }
    QStringList calls;
};

TEST_F(TypedModifierTest, StatModifierRecordsAndFloorsScoresAtOne)
{
    CurrentNPC.Stats.Str = 8;
    CurrentNPC.Stats.Dex = 14;
    EXPECT_TRUE(StatModifier("enhancement", "STR", -10, "curse"));
    EXPECT_EQ(CurrentNPC.Stats.Str, 1);
    EXPECT_TRUE(StatModifier("enhancement", "dex", 4, "gloves"));
    EXPECT_EQ(CurrentNPC.Stats.Dex, 18);
    EXPECT_FALSE(StatModifier("enhancement", "Dex", 2, "other gloves")) << "same pair, no stacking";
    EXPECT_EQ(CurrentNPC.Stats.Dex, 18);
}

TEST_F(TypedModifierTest, StatModifierRefusesNamesThatAreNotScores)
{
    CurrentNPC.Stats.Str = 12;
    EXPECT_FALSE(StatModifier("enhancement", "Strength", 2, "belt"));
    EXPECT_FALSE(StatModifier("enhancement", "con", 2, "belt")) << "a score of 0";
    EXPECT_EQ(Aspects.size(), 1u);
    EXPECT_TRUE(Aspects.front().Target.isEmpty());
}

TEST_F(TypedModifierTest, ResistBonusAllIsAllOrNothing)
{
    AddAspect("Fort", "resistance", 1, "amulet", false);
    CurrentNPC.Saves.Fort.Value = 2;
    EXPECT_FALSE(ResistBonus("resistance", "all", 2, "cloak"));
    EXPECT_EQ(CheckAspect("Will", "resistance"), 0);
    EXPECT_EQ(CheckAspect("Ref", "resistance"), 0);
    EXPECT_EQ(CurrentNPC.Saves.Fort.Value, 2);
    EXPECT_EQ(CurrentNPC.Saves.Will.Value, 0);

    EXPECT_TRUE(ResistBonus("luck", "ALL", 2, "stone"));
    EXPECT_EQ(CurrentNPC.Saves.Fort.Value, 4);
    EXPECT_EQ(CurrentNPC.Saves.Reflex.Value, 2);
    EXPECT_EQ(CurrentNPC.Saves.Will.Value, 2);
}

TEST_F(TypedModifierTest, ResistBonusOfOneSave)
{
    EXPECT_TRUE(ResistBonus("resistance", "Ref", 3, "cloak"));
    EXPECT_EQ(CurrentNPC.Saves.Reflex.Value, 3);
    EXPECT_EQ(CheckAspect("Ref", "resistance"), 3);
    EXPECT_FALSE(ResistBonus("resistance", "ref", 3, "cloak"));
    EXPECT_FALSE(ResistBonus("resistance", "reflex", 3, "cloak"));
    EXPECT_EQ(CurrentNPC.Saves.Reflex.Value, 3);
}

TEST_F(TypedModifierTest, SkillBonusOnAMissingSkillAddsItByName)
{
    CurrentNPC.Skills.assign(1, NPCSkill{.SkillName = "Climb"});
    EXPECT_TRUE(SkillBonus("morale", "Listen", 2, "horn"));
    EXPECT_EQ(calls, QStringList({"AddSkill Listen 50.5", "SkillCompBonus Listen 2"}));
    ASSERT_EQ(CurrentNPC.Skills.size(), 2u);
    EXPECT_EQ(CurrentNPC.Skills[1].SkillName, "Listen") << "no nameless record before it";
}

TEST_F(TypedModifierTest, SkillBonusOnAHeldSkill)
{
    CurrentNPC.Skills.assign(1, NPCSkill{.SkillName = "Listen"});
    EXPECT_TRUE(SkillBonus("Competence", "listen", 2, "ring"));
    EXPECT_EQ(calls, QStringList({"SkillCompBonus listen 2"}));
    EXPECT_FALSE(SkillBonus("competence", "Listen", 3, "ring"));
    EXPECT_EQ(calls.size(), 1);
}

TEST_F(TypedModifierTest, ACModifierAppliesOncePerPair)
{
    vb::Integer value = 2;
    EXPECT_TRUE(ACModifier("deflection", value, " ring ", "deflection"));
    EXPECT_EQ(value, 2);
    EXPECT_FALSE(ACModifier("deflection", 3, "cloak", "deflection"));
    EXPECT_EQ(calls, QStringList({"ModifyAC 2,deflection,0,deflection,No,Replace,<i>ring</i>,0"}));
}

TEST_F(TypedModifierTest, MissingNeighbourIsAScriptErrorAndRecordsNothing)
{
    equipmentNeighbours().ModifyAC = nullptr;
    try {
        ACModifier("natural", 1, "skin", "natural");
        FAIL() << "no error";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), 438);
        EXPECT_EQ(e.description(), "QXMain.ModifyAC is not available");
    }
    EXPECT_EQ(CheckAspect("natural", "natural"), 0);
}

TEST_F(TypedModifierTest, MovementModifierTakesEntriesByPosition)
{
    CurrentNPC.Movement = {MovementRecord{.Mode = "Ground", .Speed = 30}};
    MovementModifier("Ground", 10);
    MovementModifier("ground", 5);
    EXPECT_EQ(CurrentNPC.Movement[0].SpeedModifier, 15);

    MovementModifier("fly", 10); // a single entry: there is no fly speed to change
    ASSERT_EQ(CurrentNPC.Movement.size(), 1u);
    EXPECT_EQ(CurrentNPC.Movement[0].SpeedModifier, 15);

    CurrentNPC.Movement.push_back(MovementRecord{.Mode = "Fly", .Speed = 60});
    MovementModifier("FLY", -10);
    MovementModifier("swim", 10);
    EXPECT_EQ(CurrentNPC.Movement[1].SpeedModifier, -10);
    EXPECT_EQ(CurrentNPC.Movement[0].SpeedModifier, 15);
}

TEST_F(TypedModifierTest, NeverFlatFootTakesOnlyFlags)
{
    NeverFlatFoot(vb::Variant(true));
    EXPECT_EQ(CurrentNPC.NeverFlatFooted, vb::True);
    NeverFlatFoot(vb::Variant(vb::Integer(1)));
    NeverFlatFoot(vb::Variant(QStringLiteral("no")));
    EXPECT_EQ(CurrentNPC.NeverFlatFooted, vb::True);
    NeverFlatFoot(vb::Variant(vb::Integer(0)));
    EXPECT_EQ(CurrentNPC.NeverFlatFooted, vb::False);
}

} // namespace
