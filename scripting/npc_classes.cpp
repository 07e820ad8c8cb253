#include "scripting/npc_classes.h"

#include "core/npc_record.h"
#include "startup/rule_tables/size_lookups.h"

#include <QStringList>

namespace npc {

namespace {

constexpr int ParagonSlot = 8;

// The score named by a short ability name, or null.
vb::Integer* score(const QString& ability)
{
    AbilityScores& stats = CurrentNPC.Stats;
    const QString name = ability.toLower();
    if (name == u"str")
        return &stats.Str;
    if (name == u"dex")
        return &stats.Dex;
    if (name == u"con")
        return &stats.Con;
    if (name == u"int")
        return &stats.Int;
    if (name == u"wis")
        return &stats.Wis;
    if (name == u"cha")
        return &stats.Cha;
    return nullptr;
}

} // namespace

vb::Integer IsClass(const QString& className, bool noClassTicked)
{
    if (noClassTicked)
        return vb::True;
    const QString wanted = className.toLower();
    vb::Integer level = 0;
    for (const ClassSlot& slot : CurrentNPC.ClassSlots) {
        if (slot.ClassName.toLower() == wanted)
            level = slot.ClassLevel;
    }
    return level;
}

bool HasClass(const QString& list, bool noClassTicked)
{
    if (noClassTicked)
        return false;
    for (const QString& piece : list.split(u':')) {
        const QString wanted = vb::lowerTrim(piece);
        for (const ClassSlot& slot : CurrentNPC.ClassSlots) {
            if (slot.inUse() && slot.ClassName.toLower() == wanted)
                return true;
        }
    }
    return false;
}

QString GetClassName(vb::Integer slot)
{
    if (slot < 0 || slot >= ClassSlotCount)
        return {};
    return CurrentNPC.ClassSlots[slot].ClassName;
}

// 1 when a class slot holds one of the d20 arcane casters (bards, not
// rangers, whose spells are divine).
vb::Integer IsArcane()
{
    for (const ClassSlot& slot : CurrentNPC.ClassSlots) {
        const QString name = slot.ClassName.toLower();
        if (name == u"sorcerer" || name == u"bard" || name == u"wizard")
            return 1;
    }
    return 0;
}

vb::Integer CombinedLevel()
{
    vb::Integer total = 0;
    for (int i = 0; i <= ParagonSlot; ++i) {
        const ClassSlot& slot = CurrentNPC.ClassSlots[i];
        if (!vb::Trim(slot.ClassName).isEmpty())
            total = vb::checkedInteger(total + slot.ClassLevel);
    }
    total = vb::checkedInteger(total + CurrentNPC.RacialHD.RacialCount);
    return vb::checkedInteger(total + CurrentNPC.RacialHD.ModCount);
}

void ForceStat(const QString& ability, vb::Integer value)
{
    if (vb::Integer* s = score(ability))
        *s = value;
}

void StatModifier(const QString& ability, vb::Integer delta)
{
    vb::Integer* s = score(ability);
    if (!s)
        return;
    if (delta == -99) {
        *s = 0;
        return;
    }
    if (*s == 0)
        return;
    const vb::Integer changed = vb::checkedInteger(*s + delta);
    *s = changed >= 4 ? changed : 3;
}

vb::Integer GetStat(const QString& ability)
{
    const vb::Integer* s = score(ability);
    return s ? *s : 0;
}

vb::Integer GetStatBonus(const QString& ability)
{
    return AbilityBonusByName(ability);
}

} // namespace npc
