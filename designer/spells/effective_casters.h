#pragma once
// The Designer's effective-caster classes: a class (as a rule a prestige
// class) records per kind ("arcane", "divine", "psion", "combat rite",
// "magic", trimmed, any case) the slot whose casting it advances, -1 for
// none. Also the small class helpers of the same member group. Slots outside
// 0-10 raise error 9, sums beyond the Integer range error 6.
#include "platform/vb/vb_rules.h"

#include <QString>

namespace designer {

// Records in the slot's field of the kind the caster of that kind (any, when
// blank) and spell source (any, when blank) with the highest working caster
// level, the lower slot on a tie; -1 when none has a level.
void SelectEffectiveLevelClass(vb::Integer slot, const QString& kind, const QString& source);
bool HasEffectiveClass(const QString& kind, const QString& source);
// "Arcane", "Divine", "Psion", "Combat Rite" or "Magic" for the first kind the
// slot advances; empty when none. The slot number is given as text.
QString GetEffectiveClassType(const QString& slot);
// The slot's field of the kind; 0 for any other kind.
vb::Integer GetEffectiveClassIndex(vb::Integer slot, const QString& kind);
// Awards levels to the class advanced by the class, then (unless noSpells)
// reruns its spell set-up and spell choice at its new working caster level.
// With no advanced class the main window says "<class> cannot award EL".
void EffectiveLevel(const QString& className, const QString& kind, vb::Integer levels, bool noSpells);
void SetEffectiveLevel(const QString& className, vb::Integer amount);
void RunSpellEngine(vb::Integer slot, vb::Integer level);
void ModCasterLevel(const QString& className, const QString& kind, vb::Integer amount);
void PRCFailedtoQualify(const QString& text);
// The three readers of the advanced class answer empty (-1 for the level) when
// no slot holds the class or the kind has no field, and raise error 9 when the
// class advances no slot of the kind (-1).
// A random spell of level 1 or more that the advanced class can cast now,
// preferring those named in the colon list; empty when there is none.
QString GetECasterSpell(const QString& className, const QString& kind, const QString& preferred);
// Spends one use of a spell of the level of the slot holding the class: the
// named one when it can be spent, else a random one (error 9 when none can).
void ModECasterSpellList(const QString& className, const QString& spell, vb::Integer level);
// The advanced class's casting ability.
QString GetECasterPrimStat(const QString& className, const QString& kind);
// The level of the spell in the advanced class's spell list; -1 when it is
// not there.
vb::Integer GetECasterLevelofSpell(const QString& className, const QString& kind, const QString& spell);
// True when the main window's class choices hold the class at minimumLevel
// or more (any level for 0).
bool PL_ClassLevel(const QString& className, vb::Integer minimumLevel);
QString ImproveDamage(const QString& damage);
// The ordinal suffix of a number: "st", "nd", "rd" or "th"; "" for no number.
QString AddSuffix(const QString& number);

} // namespace designer
