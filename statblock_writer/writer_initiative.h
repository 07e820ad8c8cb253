#pragma once
// The alignment fallback, the armour-class line and the initiative.
#include "statblock_writer/writer_run.h"

// Alignment (when the character has none), armor_class, Initiative, InitShort
// and the encounter store's ("Detail", "Initiative").
void WriteInitiative(WriterRun& run);
