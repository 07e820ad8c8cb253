#pragma once
// The attack text of one weapon of CurrentNPC.WeaponItems, as the stat-block
// writer prints it: bonus, iterative attacks, two-weapon penalties, Strength
// damage and the critical texts poured into the attack template of
// "Quorvane.cfg" (a fixed detailed template while WeaponDetailPass is set).
#include "core/shared_state.h"
#include "platform/vb/vb_rules.h"

#include <QString>

// mode "Normal" or "Full"; hand "N/A", "Primary Hand", "Off Hand", "two
// handed", "ranged" or a natural attack's category; formatIndex the entry of
// CurrentNPC.Formats for a natural attack. creatureIndex is not used. An index
// outside the lists raises error 9.
QString WpnAttackStr(vb::Integer weaponIndex, vb::Integer creatureIndex, const QString& mode, const QString& hand,
                     vb::Integer formatIndex);

// prefix with the part "<signed value> <kind>" after ", "; unchanged for a
// value 0. The kind "wpn" becomes "mwk" or "magic" by the weapon's name.
QString BuildString(const QString& prefix, const QString& value, QString& kind, const QString& separator,
                    vb::Integer weaponIndex);

// The attack modifier of a natural attack in a format entry: names in its
// first text, numbers in its second, both ":" lists; the last match wins, 0
// without one or without a number at its place.
vb::Integer GetAttackMod(const QString& name, vb::Integer formatIndex);

// bab less the two-weapon penalty of the "Primary" or "Secondary" hand by the
// light and one-handed weapons carried.
vb::Integer TwoWeaponBAB(const QString& hand, vb::Integer bab);
