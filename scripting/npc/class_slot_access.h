#pragma once
// Class slots and their per-level spell counts by number, as the spell members
// reach them: a number outside the array raises error 9 (subscript out of range).
#include "core/npc_record.h"

#include <QString>
#include <optional>

ClassSlot& classSlotAt(int slot);
SpellLevelSlot& spellLevelAt(ClassSlot& slot, int level);
inline SpellLevelSlot& spellLevelAt(int slot, int level) { return spellLevelAt(classSlotAt(slot), level); }

// The slot's effective-caster field of a kind ("arcane", "divine", "psion",
// "combat rite" or "magic"; trimmed, any case): the index of the slot whose
// casting the class advances, -1 while unset. Null for any other kind.
vb::Integer* effectiveCasterField(ClassSlot& slot, const QString& kind);
// That field of the last slot holding the class (names compared in lower case,
// untrimmed); empty when no slot holds it or the kind has no field.
std::optional<vb::Integer> effectiveCasterOf(const QString& className, const QString& kind);
