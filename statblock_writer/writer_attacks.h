#pragma once
// The attack fields: the single attacks, the full-attack lines of the format
// entries in a normal and a detailed pass, space and reach.
#include "statblock_writer/writer_run.h"

// attack, Melee, Ranged, Melee_Detail, Ranged_Detail, Space, Reach, ReachExt,
// NPCSpells_Ext; ("Detail", "Space"/"Reach"/"ReachExt").
void WriteAttacks(WriterRun& run);
