#pragma once
// The personal-information text of a stat-block record, one paragraph at a time.
#include "platform/vb/vb_rules.h"

#include <QString>

// Appends the paragraph and a line break to NPCInfo of Creatures(index); a
// "Fantasy Grounds" format wraps it in "<P>" and "</P> ".
void NPC_Info(vb::Integer index, const QString& paragraph);
