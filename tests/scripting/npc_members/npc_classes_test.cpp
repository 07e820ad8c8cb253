#include "scripting/npc_classes.h"

#include "fresh_npc.h"
#include "platform/vb/vb_error.h"

namespace {

void giveClass(int slot, const QString& name, vb::Integer level)
{
    CurrentNPC.ClassSlots[slot].ClassName = name;
    CurrentNPC.ClassSlots[slot].ClassLevel = level;
}

} // namespace

using NpcClasses = FreshNPC;

TEST_F(NpcClasses, IsClassTakesTheLastMatchingSlotIncludingTheRace)
{
    giveClass(0, QStringLiteral("Fighter"), 3);
    giveClass(2, QStringLiteral("fighter"), 5);
    giveClass(RaceSlot, QStringLiteral("Orc"), 2);
    EXPECT_EQ(npc::IsClass(QStringLiteral("FIGHTER"), false), 5);
    EXPECT_EQ(npc::IsClass(QStringLiteral("orc"), false), 2);
    EXPECT_EQ(npc::IsClass(QStringLiteral("Wizard"), false), 0);
    EXPECT_EQ(npc::IsClass(QStringLiteral(" Fighter"), false), 0);
    EXPECT_EQ(npc::IsClass(QStringLiteral("Fighter"), true), -1) << "the no-class box ticked";
}

TEST_F(NpcClasses, HasClassMatchesOnlySlotsInUse)
{
    giveClass(0, QStringLiteral("Fighter"), 3);
    const struct {
        const char* list;
        bool noClass;
        bool expected;
    } cases[] = {
        {":Wizard:", false, false}, // the empty pieces match no empty slot
        {"::", false, false},
        {"", false, false},
        {"Wizard", false, false},
        {":Wizard: fighter :", false, true},
        {"Fighter", false, true},
        {"Fighter", true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(npc::HasClass(QString::fromLatin1(c.list), c.noClass), c.expected) << c.list;
}

TEST_F(NpcClasses, ClassNamesOfSlots)
{
    giveClass(4, QStringLiteral("Loremaster"), 1);
    EXPECT_EQ(npc::GetClassName(4), "Loremaster");
    EXPECT_EQ(npc::GetClassName(0), "");
    EXPECT_EQ(npc::GetClassName(11), "");
    EXPECT_EQ(npc::GetClassName(-1), "");
}

TEST_F(NpcClasses, IsArcane)
{
    const struct {
        const char* name;
        vb::Integer expected;
    } cases[] = {{"Bard", 1}, {"wizard", 1}, {"SORCERER", 1}, {"Ranger", 0}, {"Cleric", 0}, {" Wizard", 0}};
    for (const auto& c : cases) {
        StartFreshNPC();
        giveClass(1, QString::fromLatin1(c.name), 1);
        EXPECT_EQ(npc::IsArcane(), c.expected) << c.name;
    }
}

TEST_F(NpcClasses, CombinedLevelLeavesOutBloodlineAndRaceSlots)
{
    giveClass(0, QStringLiteral("Fighter"), 3);
    giveClass(8, QStringLiteral("Paragon"), 1);
    giveClass(9, QStringLiteral("Bloodline"), 4);
    giveClass(RaceSlot, QStringLiteral("Orc"), 2);
    CurrentNPC.ClassSlots[5].ClassLevel = 7; // a level without a class name
    CurrentNPC.RacialHD.RacialCount = 2;
    CurrentNPC.RacialHD.ModCount = 1;
    EXPECT_EQ(npc::CombinedLevel(), 7);

    CurrentNPC.RacialHD.ModCount = 32767;
    EXPECT_THROW(npc::CombinedLevel(), vb::VbError);
}

TEST_F(NpcClasses, StatModifierRules)
{
    const struct {
        vb::Integer score;
        vb::Integer delta;
        vb::Integer expected;
    } cases[] = {
        {12, -20, 3}, {12, -8, 4}, {12, -9, 3}, {0, 5, 0}, {0, -99, 0}, {15, -99, 0}, {10, 4, 14},
    };
    for (const auto& c : cases) {
        CurrentNPC.Stats.Str = c.score;
        npc::StatModifier(QStringLiteral("STR"), c.delta);
        EXPECT_EQ(CurrentNPC.Stats.Str, c.expected) << c.score << " " << c.delta;
    }
    CurrentNPC.Stats.Con = 32000;
    EXPECT_THROW(npc::StatModifier(QStringLiteral("con"), 1000), vb::VbError);
    EXPECT_EQ(CurrentNPC.Stats.Con, 32000);
}

TEST_F(NpcClasses, AbilityNames)
{
    CurrentNPC.Stats = {16, 13, 4, 12, 9, 8, 18};
    npc::ForceStat(QStringLiteral("Wis"), 11);
    npc::ForceStat(QStringLiteral("wisdom"), 30);
    npc::StatModifier(QStringLiteral(" int"), 5);
    EXPECT_EQ(CurrentNPC.Stats.Wis, 11);
    EXPECT_EQ(CurrentNPC.Stats.Int, 9);

    EXPECT_EQ(npc::GetStat(QStringLiteral("str")), 16);
    EXPECT_EQ(npc::GetStat(QStringLiteral("Strength")), 0);
    EXPECT_EQ(npc::GetStat(QStringLiteral("con")), 13); // without the adjustment
    EXPECT_EQ(npc::GetStatBonus(QStringLiteral("Strength")), 3);
    EXPECT_EQ(npc::GetStatBonus(QStringLiteral("cha")), 4);
    EXPECT_EQ(npc::GetStatBonus(QStringLiteral("luck")), 0);
}
