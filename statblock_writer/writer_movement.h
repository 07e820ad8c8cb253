#pragma once
// Size, type, speed, base attack and grapple of the record.
#include "statblock_writer/writer_run.h"

// msize, mtype, mdescriptor.
void WriteSizeAndType(WriterRun& run);
// speed and ("Detail", "Speed"): "30 ft.  (6 squares), fly 60 ft. (good)".
void WriteSpeed(WriterRun& run);
// base_attack, grapple and the "Detail_Grapple" entries.
void WriteBaseAttackAndGrapple(WriterRun& run);
