#pragma once
// Alignment, racial special attacks and qualities, the save and ability
// lines, feats, feat information, skills and talents of the record.
#include "statblock_writer/writer_run.h"

void WriteAbilitiesAndFeats(WriterRun& run);
