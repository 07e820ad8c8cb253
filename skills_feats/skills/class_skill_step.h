#pragma once
// The skill points of one class level, added to the pool and spent.
#include "platform/vb/vb_rules.h"

#include <QString>

// Runs "PreSkillSelection", the Traits.vbs skill procedures, the background
// package's skills (while "BackGround Skills" is ticked), adds the level's
// points (x4 at the character's first level, at least 1 otherwise), updates
// and buys skills, then runs "PostSkillSelection". An error shows the report
// in a "Class Skills Error!" box and ends the step; the caller goes on.
void ClassSkills(vb::Integer classLevel, vb::Integer npcLevel, vb::Integer skillPoints, const QString& className);

// The points one level adds to the pool, from the class's base points, the
// Intelligence modifier and the extra points per level.
vb::Integer LevelSkillPoints(vb::Integer basePoints, vb::Integer intBonus, vb::Integer extra, bool firstLevel);
