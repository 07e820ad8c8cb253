#pragma once
// The NPC members that test the character against prerequisites and lists.
// Lists are colon lists: entries between ":" (outer colons optional), entries
// blank after trimming skipped. Feat and skill tests go to the feat and skill
// engines through npcNeighbours().
#include "platform/vb/vb_rules.h"

#include <QString>

namespace npc {

bool CheckNPCBAB(vb::Long value);
bool CheckNPCFeat(const QString& feat);
bool CheckNPCFeatdetail(const QString& feat, const QString& detail);
// A colon list of the list's details the character holds the feat with; "None" for none.
QString CheckNPCFeatdetailbyList(const QString& feat, const QString& list);
// True when the character holds at least count feats of the list.
bool CheckNPCFeatCount(const QString& list, vb::Integer count);
// True when the skill has at least ranks (a number as text) ranks.
bool CheckNPCSkill(const QString& skill, const QString& ranks);
// 0 for the character's own size, 1 when it is smaller than size, 2 when larger.
vb::Integer CheckNPCSize(const QString& size);
// The larger of value and the skill's ranks.
vb::Integer CompareActualRank(const QString& skill, vb::Integer value);
// The larger of value and the save ("fort", "ref", "will") with its epic bonus.
vb::Integer CompareActualResist(const QString& save, vb::Integer value);
bool CompareRace(const QString& list);
bool CompareBackground(const QString& list);
bool CompareClass(const QString& list);
bool CompareAlignment(const QString& list);
// Skills keyed to the ability with at least minimum ranks, or with at least
// minimum ranks and bonuses together when total is set.
vb::Integer SkillCountByStat(const QString& stat, vb::Integer minimum, bool total);
// Gives ranks to one skill drawn from the list (by default every skill-table
// skill without a rank) unless it has ranks already.
void UnSkilledRanks(vb::Integer ranks, const QString& list);
// The casting ability of a class slot 0-10.
QString PrimaryStat(vb::Integer slot);

} // namespace npc
