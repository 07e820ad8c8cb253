#pragma once
// Casting class slots for the spell-block tests: the spell engine leaves
// their spells alone, and every spell level above the ones set has no spells.
#include "core/npc_record.h"

// Slot 0 as a caster of class level `level`; spells are added with spell().
inline ClassSlot& caster(const char* name, const char* source, const char* ability, vb::Integer level)
{
    ClassSlot& s = CurrentNPC.ClassSlots[0];
    s.ClassName = QString::fromUtf8(name);
    s.ClassType = s.ClassName.left(1);
    s.ClassLevel = level;
    s.CasterLevelMod = 1;
    s.SpellListName = s.ClassName;
    s.SpellSource = QString::fromUtf8(source);
    s.PrimaryStat = QString::fromUtf8(ability);
    s.NoSpellGeneration = vb::True;
    s.SpellSlots.assign(10, SpellLevelSlot());
    for (SpellLevelSlot& counts : s.SpellSlots)
        counts.NewPerDay = counts.PerDayTotal = counts.KnownTotal = -1;
    return s;
}

inline void spell(ClassSlot& s, const char* name, vb::Integer level, vb::Integer taken, vb::Integer inBook = 0,
                  vb::Integer prepared = 0)
{
    ClassSpell c;
    c.SpellName = c.DisplayName = QString::fromUtf8(name);
    c.SpellLevel = level;
    c.TimesTaken = taken;
    c.InSpellBook = inBook;
    c.PreparedCount = prepared;
    s.Spells.push_back(c);
}
