#pragma once
// Hands the skill engine to the Designer, the NPC object, the internal stat
// blocks and the main window ("All Skill Details"). Called once at start,
// before the main window is created.
void installSkillEngine();
