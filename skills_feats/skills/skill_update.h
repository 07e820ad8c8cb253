#pragma once
// The skill update: Traits.vbs reacts to the skill list, then every skill
// gets the modifier of its key ability.

// Runs "TraitHandler"(CurrentNPC.FirstRaceName by reference, 0) of the
// Traits.vbs engine, then SkillStatUpdate. A script error goes to the caller.
void SkillUpdate();

// Every skill found in the skill table (trimmed names, any case) gets the
// modifier of its key ability: its own SkillStat when set, else the table's.
// Only the six short words count; a skill the table lacks keeps its values.
void SkillStatUpdate();
