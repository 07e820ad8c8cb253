#pragma once
// Special attacks and special qualities: the two forms of each text, the
// separate quality lines and the descriptive texts that go to SBInfo.
#include "statblock_writer/writer_run.h"

// special_attacks, NPCSA, the import feats of Feats_DMGenie, SBInfo.
void WriteSpecialAttacks(WriterRun& run);
// NPCImmune, NPCResist, DRLine, NPCSenses, SRLine, special_qualities, NPCSQ, SBInfo.
void WriteSpecialQualities(WriterRun& run);
