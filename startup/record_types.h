#pragma once
// Records of the rule tables beside the generic ones of core.
#include "core/generic_records.h"
#include "platform/vb/vb_rules.h"

#include <QString>

// One entry of a feat-pick list: feat name, rarity word, a third text.
struct FeatPick {
    QString Name;
    QString Rarity;
    QString Extra;
};
