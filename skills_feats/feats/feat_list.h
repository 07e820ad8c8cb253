#pragma once
// The character's feat list CurrentNPC.Feats and the small questions the feat
// clauses ask of the character: feats held, skill ranks, base attack, and the
// open bonus-feat picks that class scripts add.
#include "platform/vb/vb_rules.h"

#include <QString>

// Name compared trimmed and in any case.
bool HasFeat(const QString& name);
// Name and detail compared exactly.
bool HasFeatDetail(const QString& name, const QString& detail);
// Fills the blank entry 0, else appends; the texts are kept as given.
void AppendFeat(const QString& name, const QString& detail, const QString& source);
void AddFeatEntry(const QString& name, const QString& detail, const QString& source);
// Every entry of the feat (lower-cased, untrimmed) gets the detail: a blank
// detail is replaced, another one extended with ", " and the detail.
void AppendFeatDetail(const QString& feat, const QString& detail);
// False when a skill named exactly skill has at least ranks ranks.
bool LacksSkillRanks(const QString& skill, vb::Integer ranks);
// True when the base attack is below value.
bool BABAtLeast(vb::Integer value);
// One more open epic bonus-feat pick when epic, else one more bonus-feat pick.
void DoClassBonus(bool epic);
