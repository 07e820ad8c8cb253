#include "core/npc_record.h"

NPCRecord CurrentNPC;

void ClassSlot::resetForRun()
{
    ClassSlot fresh;
    fresh.ClassName = std::move(ClassName);
    fresh.ClassType = std::move(ClassType);
    fresh.ClassLevel = ClassLevel;
    fresh.Spells = std::move(Spells);
    fresh.PrimaryStat = std::move(PrimaryStat);
    fresh.SpellSource = std::move(SpellSource);
    fresh.ScriptFile = std::move(ScriptFile);
    fresh.Familiar.FamiliarAlignment = std::move(Familiar.FamiliarAlignment);
    fresh.Familiar.FamiliarHD = Familiar.FamiliarHD;
    fresh.SpellSlots.resize(1);
    fresh.ClassSpellList.resize(1);
    fresh.ClassSpellList[0].SpellID = -1;
    fresh.CasterLevelMod = 1.0;
    fresh.EffectiveArcane = vb::True;
    fresh.EffectiveDivine = vb::True;
    fresh.EffectivePsion = vb::True;
    fresh.EffectiveCombatRite = vb::True;
    fresh.EffectiveMagic = vb::True;
    *this = std::move(fresh);
}

void OptionsRecord::resetForRun()
{
    FavoredLanguage = vb::False;
    ArmWeaponKinds = QStringLiteral(":one handed melee:two handed melee:");
    ArmCode = QStringLiteral("C");
    DefaultWeaponType = QStringLiteral("Melee");
    Armor.clear();
    Shield.clear();
    SAOption.clear();
    SQOption.clear();
    SAType.clear();
    SQType.clear();
    TrueName = vb::True;
    SpellTemplates = QStringLiteral(":");
    SpellType0.clear();
    SpellType1.clear();
    SpecialIndex0 = -1;
    SpecialIndex1 = -1;
    EquipmentMode = 0;
    InitiativeBonus = QStringLiteral("Dex");
    BackGroundList.clear();
}

void SavesRecord::resetForRun()
{
    const auto reset = [](SaveRecord& save, const char* stat) {
        save.Value = 0;
        save.Epic = 0;
        save.Stat = QString::fromLatin1(stat);
    };
    reset(Fort, "Con");
    reset(Reflex, "Dex");
    reset(Will, "Wis");
}
