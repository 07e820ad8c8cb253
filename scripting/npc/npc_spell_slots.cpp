#include "scripting/npc/npc_spell_slots.h"

#include "equipment/equipment_neighbours.h"
#include "scripting/npc/class_slot_access.h"
#include "scripting/npc/spell_engine_neighbours.h"
#include "scripting/npc_classes.h"

#include <QStringList>

namespace npc {

namespace {

constexpr vb::Integer NoSpells = -1;

// Growth from the previous total to a new table value; a previous total of
// "none" or "all" counts as no spells when the new value is a count.
vb::Integer growth(vb::Integer value, vb::Integer previousTotal)
{
    const vb::Integer previous = value >= 0 && previousTotal < 0 ? 0 : previousTotal;
    return vb::checkedInteger(static_cast<long long>(value) - previous);
}

vb::Integer countOf(vb::Integer total)
{
    return total < 0 ? 0 : total;
}

// The row of a class table, with what every loader asks of each level.
class TableRow {
public:
    TableRow(const QString& list, const ClassSlot& slot)
        : entries_(list.split(u',')), score_(GetStat(slot.PrimaryStat))
    {
    }
    int size() const { return static_cast<int>(entries_.size()); }
    bool castable(int level) const
    {
        return neighbour(spellEngineNeighbours().CanCastLevel, "QXMain.CanCastLevel")(vb::checkedInteger(level),
                                                                                      score_);
    }
    vb::Integer value(int level) const { return vb::CInt(entries_[level]); }

private:
    QStringList entries_;
    vb::Integer score_;
};

void markLoaded(ClassSlot& slot)
{
    slot.SpellTablesLoaded = vb::True;
}

vb::Integer add(vb::Integer count, vb::Integer amount)
{
    return vb::checkedInteger(static_cast<long long>(count) + amount);
}

} // namespace

void LoadSpellsKnown(const QString& list, vb::Integer slot, vb::Integer referenceSlot)
{
    ClassSlot& own = classSlotAt(slot);
    const TableRow row(list, own);
    for (int i = 0; i < row.size(); ++i) {
        SpellLevelSlot& mine = spellLevelAt(own, i);
        if (!row.castable(i)) {
            mine.NewKnown = mine.KnownTotal = NoSpells;
            continue;
        }
        SpellLevelSlot& theirs = spellLevelAt(classSlotAt(referenceSlot), i);
        if (theirs.NewKnown == NoSpells)
            theirs.NewKnown = 0;
        if (theirs.KnownTotal == NoSpells)
            theirs.KnownTotal = 0;
        vb::Integer v = row.value(i);
        if (v == AllSpells) {
            mine.NewKnown = mine.KnownTotal = AllSpells;
            continue;
        }
        if (v == NoSpells) {
            theirs.NewKnown = theirs.KnownTotal = NoSpells;
            continue;
        }
        if (v == CancelAllSpells) {
            if (mine.KnownTotal == AllSpells)
                mine.NewKnown = mine.KnownTotal = 0;
            continue;
        }
        if (referenceSlot != slot) {
            theirs.NewKnown = growth(v, theirs.KnownTotal);
            theirs.KnownTotal = v;
            v = add(theirs.NewKnown, countOf(mine.KnownTotal));
        }
        mine.NewKnown = growth(v, mine.KnownTotal);
        mine.KnownTotal = v;
        if (mine.NewKnown > 0)
            markLoaded(own);
        if (mine.KnownTotal > 0)
            own.HighestSpellLevel = static_cast<vb::Integer>(i);
    }
}

void LoadSpellsCast(const QString& list, vb::Integer slot, const QString& types, vb::Integer referenceSlot)
{
    ClassSlot& own = classSlotAt(slot);
    const TableRow row(list, own);
    const bool withReference = referenceSlot != slot && referenceSlot != NoSpells;
    for (int i = 0; i < row.size(); ++i) {
        if (!row.castable(i)) {
            SpellLevelSlot& target = spellLevelAt(referenceSlot >= 0 ? referenceSlot : slot, i);
            target.NewPerDay = target.PerDayTotal = NoSpells;
            continue;
        }
        vb::Integer v = row.value(i);
        if (!vb::Trim(types).isEmpty() && v > NoSpells)
            AddSpellType(slot, static_cast<vb::Integer>(i), types);
        SpellLevelSlot& mine = spellLevelAt(own, i);
        if (withReference) {
            SpellLevelSlot& theirs = spellLevelAt(referenceSlot, i);
            theirs.NewPerDay = growth(v, theirs.PerDayTotal);
            theirs.PerDayTotal = v;
            v = add(countOf(mine.PerDayTotal), theirs.NewPerDay);
        }
        mine.NewPerDay = growth(v, mine.PerDayTotal);
        if (mine.NewPerDay > NoSpells)
            markLoaded(own);
        mine.PerDayTotal = v;
        if (mine.PerDayTotal > 0)
            own.HighestSpellLevel = static_cast<vb::Integer>(i);
    }
}

void LoadSpellsDomain(const QString& list, vb::Integer slot)
{
    ClassSlot& own = classSlotAt(slot);
    const TableRow row(list, own);
    for (int i = 0; i < row.size(); ++i) {
        SpellLevelSlot& mine = spellLevelAt(own, i);
        if (!row.castable(i)) {
            mine.NewDomain = mine.DomainTotal = NoSpells;
            continue;
        }
        const vb::Integer v = row.value(i);
        mine.NewDomain = growth(v, mine.DomainTotal);
        mine.DomainTotal = v;
        if (mine.NewDomain > 0)
            markLoaded(own);
    }
}

void MergeSpellType(QString& list, const QString& type)
{
    if (vb::Trim(list).isEmpty()) {
        list = u':' + type + u':';
        return;
    }
    const QString wanted = vb::lowerTrim(type);
    for (const QString& entry : list.split(u':')) {
        if (vb::lowerTrim(entry) == wanted)
            return;
    }
    list += type + u':';
}

void AddSpellType(vb::Integer slot, vb::Integer level, const QString& types)
{
    QString& list = spellLevelAt(slot, level).LevelSpellType;
    for (const QString& type : types.split(u':')) {
        if (!vb::Trim(type).isEmpty())
            MergeSpellType(list, type);
    }
}

void ModSpellSlot(vb::Integer slot, vb::Integer level, vb::Integer amount)
{
    ClassSlot& own = classSlotAt(slot);
    const QString source = vb::lowerTrim(own.SpellSource);
    const bool raise = amount >= 1;
    if (source == u"internal") {
        SpellLevelSlot& counts = spellLevelAt(own, level);
        if (raise)
            counts.NewPerDay = add(counts.NewPerDay, amount);
        else
            counts.SlotAdjust = add(counts.SlotAdjust, amount);
    } else if (source == u"spellbook") {
        if (raise) {
            SpellLevelSlot& counts = spellLevelAt(own, level);
            counts.NewPerDay = add(counts.NewPerDay, amount);
            return;
        }
        for (ClassSpell& spell : own.Spells) {
            if (spell.SpellLevel == level && spell.PreparedCount > 0) {
                --spell.PreparedCount;
                return;
            }
        }
    } else if (source == u"deity") {
        if (raise) {
            SpellLevelSlot& counts = spellLevelAt(own, level);
            counts.NewKnown = add(counts.NewKnown, amount);
            return;
        }
        for (ClassSpell& spell : own.Spells) {
            if (spell.SpellLevel == level) {
                spell.DisplayName.clear();
                spell.SpellLevel = -1;
                return;
            }
        }
    }
}

void HighestSpellLevel(vb::Integer slot, vb::Integer level)
{
    if (slot >= 0)
        classSlotAt(slot).HighestSpellLevel = level;
}

vb::Integer GetHighestSpellLevel(const QString& selector)
{
    if (vb::IsNumeric(selector))
        return classSlotAt(vb::CInt(selector)).HighestSpellLevel;
    const bool all = vb::Trim(selector).isEmpty();
    vb::Integer highest = 0;
    for (const ClassSlot& slot : CurrentNPC.ClassSlots) {
        const bool named = all || vb::sameText(slot.ClassName, selector) || vb::sameText(slot.CasterType, selector);
        if (named && slot.HighestSpellLevel > highest)
            highest = slot.HighestSpellLevel;
    }
    return highest;
}

bool CompareSpellLevel(vb::Integer level, const QString& casterType)
{
    const QString wanted = vb::lowerTrim(casterType);
    for (const ClassSlot& slot : CurrentNPC.ClassSlots) {
        if (vb::lowerTrim(slot.CasterType) == wanted && slot.HighestSpellLevel >= level)
            return true;
    }
    return false;
}

void NoSpellGeneration(vb::Integer slot, vb::Integer flag)
{
    classSlotAt(slot).NoSpellGeneration = flag;
}

} // namespace npc
