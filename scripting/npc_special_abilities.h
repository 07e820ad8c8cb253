#pragma once
// The NPC object's special attacks, special qualities and spell-like
// abilities over CurrentNPC. Names compare in lower case, not trimmed; every
// matching entry is changed, queries answer from the last match. Numbers are
// 16-bit: text that is no number raises error 13, a sum out of range error 6,
// and entries changed before the failure keep their change.
#include "core/npc_elements.h"
#include "platform/vb/vb_rules.h"

#include <QString>

namespace npc {

// Adds uses to a special attack (mode "Add") unless the restriction test
// refuses it or noSA is set. An empty or non-numeric per becomes "0".
void SetAbility(const QString& name, const QString& attackType, QString& per,
    const QString& perWhat, const QString& description, bool noSA);
// Adds or changes a special quality unless the restriction test refuses it;
// an empty value becomes "0". action: "add" / "replace".
void SetQuality(const QString& name, const QString& qualityType, QString value,
    const QString& description, const QString& action, const QString& parent);
// Adds a spell-like (psionic-like) ability and, once, its heading special
// attack "spell-like abilities" ("psionic-like abilities"); nothing while noSA
// is set. The record's Kind is set here.
void SetSLA(SLARecord ability, bool noSA);
void SetPLA(SLARecord ability, bool noSA);

bool CheckSA(const QString& name);
void AlterSA(const QString& name, const QString& newName, const QString& description);
void SetAbilityExt(const QString& name, const QString& text);
// Adds delta to the uses of the attacks with that name and per-what text.
void AddAbility(const QString& name, vb::Integer delta, const QString& perWhat);
vb::Integer AbilityPer(const QString& name);
QString AbilityPerWhat(const QString& name);

// True when a quality of that name exists; for "damage reduction" only one of
// the kind after the "/" of value (raises error 9 when a compared value lacks "/").
bool CheckSQ(const QString& name, const QString& value = QString());
void AlterSQ(const QString& name, const QString& newName, const QString& description);
// The extension text shown after a quality's name.
void SetQualityExt(const QString& name, const QString& text);
// The description of the last quality of that name, not the extension text.
QString GetQualityExt(const QString& name);
// The value (not the category) of a quality.
QString QualityType(const QString& name);
// Adds a number to the value of the qualities of that name; "5/magic" onto
// "5/magic" gives "10/magic". Never adds a quality.
void AddQuality(const QString& name, const QString& value);

} // namespace npc
