#pragma once
// The speed the stat block shows for a movement mode. The speed line and the
// Jump modifier both read it, so the two never disagree.
#include "core/npc_elements.h"

#include <QString>

// The mode's speed with the scripts' bonuses (a barbarian's fast movement)
// added first, then slowed by worn medium or heavy armour unless the
// character keeps its speed in armour. Decimal text.
QString ShownSpeed(const MovementRecord& mode);
