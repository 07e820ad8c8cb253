#pragma once
// The stat-block script step: hands the finished record to "statblock.vbs",
// whose format procedure lays the block out and passes it to the display
// member. File names from scripts stay inside the rules folder.
#include "platform/vb/vb_rules.h"

#include <QString>

// Runs the format procedure of the format chosen in "cboStatBlockFormat" on
// Creatures(CreatureIndex). Every statement that fails is skipped; nothing is
// reported.
void LoadStatBlockFormat(const QString& formatName);

// Runs procedure of the rules-folder script file on the record at index
// (as "ISB") and returns its value as text. Failures go to the caller, an
// index outside Creatures among them (error 9).
QString Internal_SB_Gen(const QString& procedure, const QString& file, vb::Integer index);

// "BuildStatblock" of the fixed file "\Scripts\statblock.vbs". Failures go to the caller.
void RunStatBlockScript();
