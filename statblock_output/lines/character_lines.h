#pragma once
// The ability, save and armour-class lines of a stat block, built from
// CurrentNPC; each also writes its single-value fields of Creatures(index).
#include "platform/vb/vb_rules.h"

#include <QString>

// "Str 10, Dex 12, Con -, Int 8, Wis 14, Cha 9." or, while ISBStats names
// some abilities, only those; StatStr ... StatCha.
QString AbilityLine(vb::Integer index);
// "Fort +4, Ref +0, Will -1" or, while ISBSaves names some saves, only those;
// Fort, Ref, Will and the store entries "Detail_Fort", "Detail_Reflex", "Detail_Will".
QString SavesLine(vb::Integer index);
// "20 (+2 dex, +3 natural), touch 12, flat-footed 18"; ACLine, ACTouch, ACFlat,
// ACDetails and the encounter store's ("Detail", "AC") with the long list.
QString ArmorClassLine(vb::Integer index);
