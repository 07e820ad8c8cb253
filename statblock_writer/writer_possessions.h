#pragma once
// The writer's last step: the possessions sentence and the closing fields.
#include "statblock_writer/writer_run.h"

// AttackOptions, Aura, Weakness; the possessions sentence at the end of SBInfo,
// NPCPossessions and NPCPossessionsInfo.
void WritePossessions(WriterRun& run);
