#pragma once
// The NPC members for the character's weapons (CurrentNPC.WeaponItems) over
// the main window's weapon list. Every member walks the whole list: a writer
// changes every match, a reader answers from the last one. Keys are trimmed
// and compared in lower case.
#include "platform/vb/vb_rules.h"

#include <QString>

namespace npc {

// Adds a weapon of type 0-8 (as text), or raises the damage dice of every
// weapon of that name when the new dice roll higher (count x sides).
void AddWeapon(const QString& name, const QString& damage, const QString& type);
// Applies key and value to every weapon named so, to all for "all", or to
// every weapon whose kind contains the name ("melee", "natural"; an empty name
// is in every kind).
void ModWeapon(const QString& name, const QString& key, const QString& value);
// Applies one of the plain keys to every weapon whose rules-table row carries the tag.
void ModWeaponbyType(const QString& tag, const QString& key, const QString& value);
QString GetWeaponMod(const QString& name, const QString& key);
// The kind text of a type number; empty outside 0-8.
QString GetWeaponType(vb::Integer type);
bool HasWeapon(const QString& name);
// Gives the character the rules-table weapon of that name, within the kind limits.
void ArmWeapon(const QString& name);
void ArmNPC(const QString& kinds, const QString& code);
void DefaultWeaponType(const QString& type);
// True when dice1 rolls at least as high as dice2 (count x sides).
bool CompareDice(const QString& dice1, const QString& dice2);

} // namespace npc
