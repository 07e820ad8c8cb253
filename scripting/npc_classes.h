#pragma once
// The NPC object's class, level and ability queries over CurrentNPC. Class
// names compare in lower case, ability names ("str" ... "cha") in lower case,
// neither trimmed.
#include "platform/vb/vb_rules.h"

#include <QString>

namespace npc {

// The class level of the last slot (0-10, the race slot too) naming the class;
// 0 when none does; -1 while the no-class box is ticked.
vb::Integer IsClass(const QString& className, bool noClassTicked);
// True when an entry of the colon list names the class of a slot in use;
// always False while the no-class box is ticked.
bool HasClass(const QString& list, bool noClassTicked);
// The class name of slot 0-10; empty for any other number.
QString GetClassName(vb::Integer slot);
// 1 when a slot holds a sorcerer, ranger or wizard, else 0.
vb::Integer IsArcane();
// Levels of the classes, prestige classes and paragon in use plus the racial
// and modifier hit dice. Raises overflow (6) past 32767.
vb::Integer CombinedLevel();

void ForceStat(const QString& ability, vb::Integer score);
// Changes a score by delta: -99 removes the ability (0), an absent ability
// (0) stays absent, and the score never drops below 3.
void StatModifier(const QString& ability, vb::Integer delta);
// The stored score; 0 for names other than the six short ones.
vb::Integer GetStat(const QString& ability);
// The modifier of a score named short or long ("str", "strength"); 0 otherwise.
vb::Integer GetStatBonus(const QString& ability);

} // namespace npc
