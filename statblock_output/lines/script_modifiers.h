#pragma once
// The keepers of the character's initiative modifiers, armour-class items,
// special attacks, special qualities and spell-like abilities (the main
// window's ModifyInit, ModifyAC, ModifySA, ModifySQ and ModifySLA). Each
// changes every entry that matches its key according to the mode, or appends
// a new entry when none matches. A failing call leaves its list unchanged.
#include "core/npc_elements.h"
#include "platform/vb/vb_rules.h"

#include <QString>

// Key: Kind, exactly. Mode "add" / "replace", trimmed, any case.
void ModifyInit(vb::Integer value, const QString& kind, const QString& mode);

// item: EnhancedAC the value, Type, DefaultAC the base bonus, Source,
// FlagText the stacking word, Name the label, ID the armour-table row as text.
// Key: Type (any case) and Source (exactly). Mode exactly "Add" / "Replace".
void ModifyAC(const NPCArmor& item, const QString& mode);

// Key: Name, AttackType and PerWhat, exactly. Mode exactly "Add" / "Replace".
void ModifySA(const SpecialAttackRecord& attack, const QString& mode);

// Key: Name and QualityType, any case. Mode "add" / "replace", any case, not trimmed.
// "replace" raises error 13 when a compared amount is not a number.
void ModifySQ(const SpecialQualityRecord& quality, const QString& mode);

// ability: DCBase the save base, Value2 the caster level, DCAbility, Value3 a
// number kept for scripts, Value4 the uses, Text2 the frequency, Text3 a text
// kept for scripts, Text4 the group, Kind.
// Key: Name and Text2 exactly, and Value2. Mode exactly "Add" / "Replace".
// The group is recorded in SLAList first, whatever happens after.
void ModifySLA(const SLARecord& ability, const QString& mode);
