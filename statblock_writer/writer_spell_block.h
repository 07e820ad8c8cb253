#pragma once
// The spell block: every casting class slot's spells into NPCSpells,
// NPCSpells_Old, SpellBook and the store entry ("Detail", "SpellBlock").
#include "statblock_writer/writer_run.h"

void WriteSpellBlock(WriterRun& run);
