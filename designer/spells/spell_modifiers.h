#pragma once
// The Designer's spell modifiers, caster types and spell types: records that
// the spell engine and the stat-block writer act on, and direct changes of
// the spells per day. Slots and levels outside their arrays raise error 9,
// counts beyond the Integer range error 6.
#include "core/class_slot.h"
#include "platform/vb/vb_rules.h"

#include <QString>
#include <vector>

// A rarity step ("Factor", Amount "Inc" or "Dec") or a save-DC change ("DC",
// Amount a whole number) for spells named Subject and/or whose descriptor
// holds Descriptor. An entry with empty Subject and Descriptor is free.
struct SpellFactor {
    QString Key;
    QString Subject;
    QString Descriptor;
    QString Kind;
    QString Amount;
};

// The current character's spell modifiers; one free entry at start.
extern std::vector<SpellFactor> SpellFactors;
// Favoured spells: SpellName, the level as text in Rarity, Tag "Yes" while it
// may still be drawn; one entry with an empty name at start.
extern std::vector<SpellListEntry> PlanarAllyTable;

namespace designer {

void ModSpellFactor(const QString& subject, const QString& amount, const QString& descriptor);
void ModSpellDC(const QString& subject, vb::Integer amount, const QString& descriptor);
// "*" sets a level's spells per day to its table value times amount, "+" adds
// amount, in the slots of the class, and in the slots of that caster type
// ("+" only for amount 0 or more). Slots without a list or without spells of
// the level are left alone. True when a slot matched.
bool ModSpellsCast(const QString& op, vb::Integer level, vb::Integer amount, const QString& className);
// Spell-source numbers -1 None, 0 Internal, 1 SpellBook, 2 Deity; any other
// number leaves the source.
void CasterType(vb::Integer slot, const QString& casterType, vb::Integer sourceNumber);
bool IsCaster(const QString& casterType);
void FavoredSpell(const QString& spell, vb::Integer level);
void SpellDisplayKeyWords(vb::Integer slot, const QString& label, const QString& secondLabel);
// Hides the slot's spells.
void SpellDisplay(vb::Integer slot);
void SetLevelSpellType(vb::Integer slot, vb::Integer level, const QString& spellType);
QString GetLevelSpellType(vb::Integer slot, vb::Integer level);
// Index 0 and 1 name the character's two spell-type lists; others are ignored.
void SetSpellType(const QString& spellType, vb::Integer index);
QString GetSpellType(vb::Integer index);
// Kinds "magic" and "combat rite" (trimmed, any case); others are ignored or give -1.
void SetSpecialIndex(const QString& kind, vb::Integer value);
vb::Integer GetSpecialIndex(const QString& kind);

} // namespace designer
