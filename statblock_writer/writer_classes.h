#pragma once
// The class lines, hit dice, hit points and challenge rating of the record.
#include "statblock_writer/writer_run.h"

// mName, NPCClass, NPCClass_Short, the class parts of hit_dice and the class
// share of the hit-point total; ("Detail", "ClassLine"); Toughness "plus 3".
void WriteClassLines(WriterRun& run);
// Hit_Dice_Detail, the hit points in hit_dice, NPCHD, NPCHP; the familiars'
// alignment; the last "/" of mName removed.
void WriteHitPoints(WriterRun& run);
void WriteChallengeRating(WriterRun& run);
