/*
 * One function-local static set of slots, built on first use and shared by every caller.
 */
#include "skills_feats/skills/skill_engine_slots.h"

SkillEngineSlots& skillEngineSlots()
{
    static SkillEngineSlots instance;
    return instance;
}
