#pragma once
// The NPC object's members over the character's spells: spells given by
// scripts, spell queries and draws, domain spells of a class list, spell
// templates, the extra spell text and the domains of a slot. Slots outside
// 0-10 raise error 9.
#include "platform/vb/vb_rules.h"

#include <QString>

namespace npc {

// Adds a spell the slot lacks and that fits the alignment, filled from every
// spell-list entry of that name; each entry counts once against NewKnown of
// the level.
void AddSpell(vb::Integer slot, const QString& spell, vb::Integer level);
// True when a slot with a class spell list has a spell of that display name.
bool CheckNPCSpell(const QString& spell);
// A random display name among the spells of the class with the descriptor;
// "None" when there is none.
QString GetRandomSpell(const QString& className, const QString& descriptor);
// True when the spell lists (of the caster type, or all when it is blank)
// hold at least count spells of the descriptor, one of them of level or more.
bool SpellStats(const QString& descriptor, vb::Integer count, vb::Integer level, const QString& casterType);
// Appends a comma list of spells of levels 1, 2, ... to the class spell list
// as common domain spells.
void DomainSpells(vb::Integer slot, const QString& list);
// Adds a trimmed line to the extra spell text.
void SpellExtension(const QString& text);
// Adds the trimmed name unless HasSpellTemplate finds it.
void AddSpellTemplate(const QString& name);
// The name, untrimmed, is in the template list (any case).
bool HasSpellTemplate(const QString& name);
// The slot's domains; the slot number is given as text (error 13 otherwise).
QString GetDomains(const QString& slot);
// True when the slot's domains hold ":" & domain & ":" exactly.
bool HasDomain(const QString& slot, const QString& domain);
bool HasDomain(vb::Integer slot, const QString& domain);

} // namespace npc
