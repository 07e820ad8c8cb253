#pragma once
// The NPC members that push or override single values of the character, the
// challenge rating as shown, and the late change to the finished stat-block
// record. Sums outside their field's range raise overflow.
#include "platform/vb/vb_rules.h"

#include <QString>

namespace npc {

void BonusHitPoints(vb::Integer value);
void BonusBAB(vb::Integer value);
// Base attack with its epic part.
vb::Integer GetBAB();
// Sets the base saves named by "all" or a save word of the other resist
// members ("fort", "ref" or "reflex", "will"; any case, not trimmed).
void ForceResist(const QString& save, vb::Integer value);
// An initiative modifier: mode "stack" adds, any other replaces.
void ModInit(vb::Integer value, const QString& text, const QString& mode);
void SetRacialQualifier(const QString& text);
// The first numeric value after the reset sets the wealth; later ones change nothing.
void NPCWealth(const QString& value);
// The forced text while the rating is 0, else the rating less racial levels
// without hit dice, else "1/2".
QString GetCR();
// "hp" adds value to the hit points of the finished stat-block record.
void Bonus_Late(const QString& what, vb::Integer value);

} // namespace npc
