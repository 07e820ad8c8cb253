#pragma once
// Whole-level spell services: domain spells of deity casters, the size of a
// spellbook per spell level, every class-list spell of a level into the book,
// and the chance to prepare a spell once more. Slots outside 0-10 raise error 9.
#include <QString>

// Domain spells of every level, shown with " [D]"; a level whose listed domain
// spells cannot be found gives up after MaxSpellTries draws.
void ChooseDomainSpells(int slot);
// The highest spell level 1 and up with spells per day; 0 when none.
int HighestCastableLevel(int slot);
void AddSpellbookLevel(int slot, int level);
bool SlotHasDisplayName(const QString& spell, int slot);
bool SpellbookLevelAllowed(int slot, int level, bool chance);
// Book size per spell level into KnownTotal, the spells still to write into
// NewKnown; a level already sized at this class level is left as it is.
void SizeSpellbook(int slot, int classLevel);
bool RepeatSpellChance(int prepared, int dailyTotal);
