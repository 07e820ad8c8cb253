/*
 * Tests the default state of NPCRecord and what the resetForRun methods keep or clear. A fresh
 * record has eleven empty class slots. A slot counts as in use only when it has a class name. Each
 * reset keeps the choices that carry across a run, such as a slot's class, level and spells, or a
 * save's resist type. It sets the rest back to fixed defaults.
 */
#include "core/npc_record.h"

#include <gtest/gtest.h>

TEST(NPCRecord, StartsEmptyWithElevenUnusedSlots)
{
    const NPCRecord fresh;
    ASSERT_EQ(fresh.ClassSlots.size(), 11u);
    for (const ClassSlot& slot : fresh.ClassSlots)
        EXPECT_FALSE(slot.inUse());
    EXPECT_TRUE(fresh.Skills.empty());
    EXPECT_EQ(fresh.BaseAC, 0);
    EXPECT_TRUE(fresh.NPCWealth.isEmpty());
}

TEST(NPCRecord, SlotInUseOnlyByClassName)
{
    ClassSlot slot;
    // Level, hit dice and a spell list do not make a slot count as in use without a class name.
    slot.ClassLevel = 5;
    slot.HitDice = "5d8";
    slot.SpellListName = "Wizard";
    EXPECT_FALSE(slot.inUse());
    slot.ClassName = "Wizard";
    EXPECT_TRUE(slot.inUse());
}

TEST(NPCRecord, ClassSlotResetValues)
{
    ClassSlot slot;
    slot.ClassName = "Cleric";
    slot.ClassLevel = 4;
    slot.Spells.resize(3);
    slot.SpellSlots.resize(5);
    slot.EffectiveLevel = 2;
    slot.HitPoints = 30;
    slot.Familiar.FamiliarType = "Cat";
    slot.Familiar.FamiliarHD = 2;
    // The reset keeps the class, level, spells and familiar HD. It clears the familiar type and
    // hit points, cuts SpellSlots to one entry, and leaves one ClassSpellList entry whose SpellID
    // is -1.
    slot.resetForRun();
    EXPECT_EQ(slot.ClassName, "Cleric");
    EXPECT_EQ(slot.ClassLevel, 4);
    EXPECT_EQ(slot.Spells.size(), 3u);
    EXPECT_EQ(slot.Familiar.FamiliarHD, 2);
    EXPECT_EQ(slot.Familiar.FamiliarType, "");
    EXPECT_EQ(slot.HitPoints, 0);
    EXPECT_EQ(slot.SpellSlots.size(), 1u);
    ASSERT_EQ(slot.ClassSpellList.size(), 1u);
    EXPECT_EQ(slot.ClassSpellList[0].SpellID, -1);
    EXPECT_EQ(slot.EffectiveLevel, 0);
    // The multiplier goes back to 1.0 rather than 0, and each effective-kind flag is set to True.
    EXPECT_EQ(slot.CasterLevelMod, 1.0);
    for (vb::Integer flag : {slot.EffectiveArcane, slot.EffectiveDivine, slot.EffectivePsion,
             slot.EffectiveCombatRite, slot.EffectiveMagic})
        EXPECT_EQ(flag, vb::True);
}

TEST(NPCRecord, OptionsAndSavesResetKeepWhatTheRunCarriesOver)
{
    OptionsRecord options;
    options.WeaponFamiliarity = "longsword";
    options.AbilityFocus = ":Str:";
    options.SAType = "fire";
    options.EquipmentMode = 2;
    // WeaponFamiliarity and AbilityFocus survive the reset. SAType and EquipmentMode are cleared,
    // and the other fields take fixed default strings and -1 indexes.
    options.resetForRun();
    EXPECT_EQ(options.WeaponFamiliarity, "longsword");
    EXPECT_EQ(options.AbilityFocus, ":Str:");
    EXPECT_EQ(options.SAType, "");
    EXPECT_EQ(options.ArmWeaponKinds, ":one handed melee:two handed melee:");
    EXPECT_EQ(options.ArmCode, "C");
    EXPECT_EQ(options.DefaultWeaponType, "Melee");
    EXPECT_EQ(options.TrueName, vb::True);
    EXPECT_EQ(options.SpellTemplates, ":");
    EXPECT_EQ(options.SpecialIndex0, -1);
    EXPECT_EQ(options.SpecialIndex1, -1);
    EXPECT_EQ(options.EquipmentMode, 0);
    EXPECT_EQ(options.InitiativeBonus, "Dex");

    SavesRecord saves;
    saves.Will.ResistType = "Good";
    saves.Will.Value = 4;
    // The resist type survives and the value drops to 0. Each save's stat is set to its fixed
    // ability.
    saves.resetForRun();
    EXPECT_EQ(saves.Will.ResistType, "Good");
    EXPECT_EQ(saves.Will.Value, 0);
    EXPECT_EQ(saves.Fort.Stat, "Con");
    EXPECT_EQ(saves.Reflex.Stat, "Dex");
    EXPECT_EQ(saves.Will.Stat, "Wis");
}
