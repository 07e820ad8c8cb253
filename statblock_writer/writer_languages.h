#pragma once
// Languages, the deity entry and the personal information of the record.
#include "statblock_writer/writer_run.h"

// NPCLanguages, ("Detail", "Deity"), the personal information through NPC_Info
// and the "Languages: " line at the front of SBInfo.
void WriteLanguagesAndPersonalInfo(WriterRun& run);
