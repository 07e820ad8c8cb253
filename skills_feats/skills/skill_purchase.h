#pragma once
// The purchase that turns the skill-point pool CurrentNPC.SkillPoints into
// ranks: favoured skills first, then weighted ranks in skills picked at
// random, adding skills when the points outlast the picks. Errors (a
// "SkillMax" value that is not a number, an overflow) go to the caller.
#include "platform/vb/vb_rules.h"

// 0, 1 or 2 ranks from the skill's weight: its whole part and its decimals
// (each one digit long gets a "0": 1.33 gives 10 and 33, 2 gives 20 and 0)
// are two chances, each raised by 5 per point of the skill's ability modifier.
vb::Integer RankPurchase(vb::Long index);

// Buys ranks in the skill at index: mode 0 rolls them (RankPurchase), any
// other mode buys two. Refused when the pool cannot pay (cross-class ranks
// cost 2), a "SkillMax" record or a rank limit would be passed, or (mode 0)
// the Designer's skill monitor refuses.
void PurchaseSkillRanks(vb::Integer index, vb::Integer mode);

// Spends the pool; at most 15 passes of 250 picks each.
void SkillPurchase();
