#pragma once
// The NPC object's talent members over CurrentNPC.Talents: entries of talent,
// branch and detail; a branch's own entry (talent empty) comes before its
// first talent. Branch, talent and detail match trimmed and in any case.
#include "platform/vb/vb_rules.h"

#include <QString>

namespace npc {

void AddTalentParent(const QString& branch);
// Adds the branch's entry first when the branch has none.
void AddTalent(const QString& branch, const QString& talent, const QString& detail);
// Entries of the branch, its own entry included.
vb::Integer GetTalents(const QString& branch);
// ":" then each entry's talent and ":" (the branch entry gives an empty item).
QString GetTalentList(const QString& branch);
bool HasTalent(const QString& branch);
bool HasTalentBranch(const QString& branch, const QString& talent);
bool HasTalentDetail(const QString& branch, const QString& talent, const QString& detail);
// The detail of the last matching entry; empty when none.
QString GetTalentDetail(const QString& branch, const QString& talent);
void AlterTalentDetail(const QString& branch, const QString& talent, const QString& detail);
// Gives every entry of the branch, its own entry included, the talent text.
void AlterTalentBranch(const QString& branch, const QString& text);

} // namespace npc
