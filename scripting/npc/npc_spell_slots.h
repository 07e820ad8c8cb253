#pragma once
// The NPC object's spell counts per spell level of a class slot: the loaders of
// the class tables' known, per-day and domain rows, spell types per level and
// the script-side adjustments. Slots and levels outside their arrays raise
// error 9; an entry of a castable level that is not a number raises error 13.
#include "platform/vb/vb_rules.h"

#include <QString>

namespace npc {

// Codes of the known-spells rows: every spell of the level, and back to none.
constexpr vb::Integer AllSpells = -99;
constexpr vb::Integer CancelAllSpells = -66;

// Each loader takes a class-table row, one comma entry per spell level from 0,
// stores the entries as the new totals and leaves the growth over the previous
// row in the "new" counts. Levels the casting ability cannot reach get -1.
// A total of -1 (none) or -99 (all) counts as no spells when a count follows.
// A reference slot other than the slot itself (and, for the per-day row, other
// than -1) keeps the row as its totals instead, and the slot's totals grow by
// the same difference. The known-spells row takes no -1: a castable level then
// fails with error 9.
void LoadSpellsKnown(const QString& list, vb::Integer slot, vb::Integer referenceSlot);
void LoadSpellsCast(const QString& list, vb::Integer slot, const QString& types, vb::Integer referenceSlot);
void LoadSpellsDomain(const QString& list, vb::Integer slot);

// Adds each entry of a colon list of types to the level's LevelSpellType.
void AddSpellType(vb::Integer slot, vb::Integer level, const QString& types);
// Adds one type to a colon list of types unless it is there (trimmed, any
// case); the type is stored as given.
void MergeSpellType(QString& list, const QString& type);

// Raises or removes spells of a level by the slot's spell source.
void ModSpellSlot(vb::Integer slot, vb::Integer level, vb::Integer amount);

// Sets the slot's highest spell level; a negative slot is ignored.
void HighestSpellLevel(vb::Integer slot, vb::Integer level);
// Empty selector: the highest over all slots; a number: that slot's; any
// other text: the highest over the slots whose class name or caster type it
// names. Never below 0 except for a numbered slot.
vb::Integer GetHighestSpellLevel(const QString& selector);
// True when a slot of the caster type (trimmed, any case) reaches the level.
bool CompareSpellLevel(vb::Integer level, const QString& casterType);
void NoSpellGeneration(vb::Integer slot, vb::Integer flag);

} // namespace npc
