#pragma once
// The skills entry of a stat block ("Hide +10 (+4 ranks, +2 dex, +4 size),
// Spot +3.") and the detail boxes of the main window that shape it.
#include "platform/vb/vb_rules.h"

#include <QString>

namespace forms {
class Form;
}

// The main window's check boxes SkillDetailLevel, CheckRanks, CheckStat,
// CheckMisc, CheckSynergy, CheckACP and CheckFeat.
struct SkillDetailBoxes {
    bool detail = false;
    bool ranks = false;
    bool stat = false;
    bool misc = false;
    bool synergy = false;
    bool acp = false;
    bool feat = false;
};

// The boxes as the window shows them; all clear without a window.
SkillDetailBoxes skillDetailBoxes(const forms::Form* window);

// The skill line of CurrentNPC. Also sets Listen and Spot of Creatures(index)
// (created when missing) and empties DSSList, which, while its first entry is
// not blank, limits the line to the skills it names. noDetail leaves out the
// parenthesised parts. A sum beyond the 16-bit range raises overflow.
QString DisplaySkillBlock(vb::Integer index, bool noDetail, const SkillDetailBoxes& boxes);

// Ticking "All Skill Details" ticks the six detail boxes; unticking it clears
// them except Ranks, which stays ticked.
void SkillDetailLevel_Click(forms::Form& window);
