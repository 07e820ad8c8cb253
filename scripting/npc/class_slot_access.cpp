#include "scripting/npc/class_slot_access.h"

#include "platform/vb/vb_error.h"

ClassSlot& classSlotAt(int slot)
{
    if (slot < 0 || slot >= ClassSlotCount)
        throw vb::VbError(9);
    return CurrentNPC.ClassSlots[slot];
}

SpellLevelSlot& spellLevelAt(ClassSlot& slot, int level)
{
    if (level < 0 || level >= static_cast<int>(slot.SpellSlots.size()))
        throw vb::VbError(9);
    return slot.SpellSlots[level];
}

vb::Integer* effectiveCasterField(ClassSlot& slot, const QString& kind)
{
    const QString k = vb::lowerTrim(kind);
    if (k == u"arcane")
        return &slot.EffectiveArcane;
    if (k == u"divine")
        return &slot.EffectiveDivine;
    if (k == u"psion")
        return &slot.EffectivePsion;
    if (k == u"combat rite")
        return &slot.EffectiveCombatRite;
    if (k == u"magic")
        return &slot.EffectiveMagic;
    return nullptr;
}

std::optional<vb::Integer> effectiveCasterOf(const QString& className, const QString& kind)
{
    const QString wanted = className.toLower();
    std::optional<vb::Integer> advanced;
    for (ClassSlot& slot : CurrentNPC.ClassSlots) {
        if (slot.ClassName.toLower() != wanted)
            continue;
        if (const vb::Integer* field = effectiveCasterField(slot, kind))
            advanced = *field;
    }
    return advanced;
}
