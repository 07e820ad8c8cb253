#pragma once
// The spell-like and psionic-like ability paragraphs: one per kind and
// group, added to SBInfo and NPCSLA.
#include "statblock_writer/writer_run.h"

void WriteSpellLikeAbilities(WriterRun& run);
