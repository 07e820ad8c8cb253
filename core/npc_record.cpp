#include "core/npc_record.h"

NPCRecord CurrentNPC;

void ClassSlot::resetForRun()
{
    *this = {};
    SpellSlots.resize(1);
    CasterLevelMod = 1.0;
    EffectiveArcane = vb::True;
    EffectiveDivine = vb::True;
    EffectivePsion = vb::True;
    EffectiveCombatRite = vb::True;
    EffectiveMagic = vb::True;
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
