#pragma once
// Module-level state shared by many subsystems besides CurrentNPC, Config and
// LastDebugLine. The script objects (NPC, Designer, Equipment, Weapons, Armor,
// ED, Monster) and the script engines are single instances declared by the
// subsystems that define their classes.
#include "core/generic_records.h"
#include "platform/vb/vb_rules.h"

#include <QString>
#include <array>
#include <memory>
#include <vector>

class clsCreature;
class ExtendedCode;

// The install folder without a trailing separator; set by the load sequence
// and by the random-table parser's SyncObjects.
extern QString DesignerPath;

// Finished stat-block records, one per generated character; an element may
// hold no record yet.
extern std::vector<std::shared_ptr<clsCreature>> Creatures;
// The record handed to the stat-block script as "NPC".
extern vb::Integer CreatureIndex;
// The last slot of Creatures used in the current run.
extern vb::Integer LastCreatureIndex;

// The six ability-gain choices copied from the main window before a run;
// Value1 counts how often a choice has been applied.
extern std::array<ChoiceEntry, 6> FixedAbilityChoices;

// The character's named expression variables: Text1 the name, Text2
// name + "=" + value. Reset to one empty entry before every run.
extern std::vector<StringPair> ExpVars;

// Conditional skill bonuses of familiars: Name and Text1 the skill, Text2 the
// condition, Value1 the bonus. Element 0 is reused while its Text1 is empty.
extern std::vector<ModifierEntry> FamiliarSkillBonuses;

// What internal stat blocks show: ability and save words (empty: all) and the
// display-skill list (first entry blank: all skills).
extern QString ISBStats;
extern QString ISBSaves;
extern std::vector<QString> DSSList;

// Run values of the stat-block output that every generation run starts at 0
// or empty: the spell display mode, the skills internal stat blocks name, and
// the flag that is True (-1) while the stat-block writer builds the detailed
// attack fields.
extern vb::Integer SpellDisplayMode;
extern QString ISBSkillsByName;
extern vb::Integer WeaponDetailPass;

// The hit-point and ability-roll methods, created on first use.
ExtendedCode& ExtCode();
