#include "scripting/npc/npc_spells.h"

#include "core/dice.h"
#include "equipment/equipment_neighbours.h"
#include "scripting/npc/class_slot_access.h"
#include "scripting/npc/spell_engine_neighbours.h"

#include <QStringList>

namespace npc {

namespace {

bool slotLacksSpell(vb::Integer slot, const QString& spell)
{
    return neighbour(spellEngineNeighbours().FindClassSpell, "FindClassSpell")(slot, spell, 0);
}

bool fitsAlignment(const QString& spell)
{
    return neighbour(spellEngineNeighbours().SpellFitsAlignment, "SpellFitsAlignment")(spell);
}

// The spell record a new spell goes into: the first one while it is still
// empty, else a new last one.
ClassSpell& newSpellRecord(ClassSlot& slot)
{
    if (slot.Spells.empty())
        throw vb::VbError(9);
    if (!slot.Spells.front().SpellName.isEmpty())
        slot.Spells.emplace_back();
    return slot.Spells.back();
}

// Calls visit for every spell of the class with the descriptor, in slot and list order.
template <class Visit>
void forClassSpells(const QString& className, const QString& descriptor, Visit visit)
{
    const QString wantedClass = className.toLower();
    const QString wantedDescriptor = descriptor.toLower();
    for (const ClassSlot& slot : CurrentNPC.ClassSlots) {
        if (slot.ClassName.toLower() != wantedClass)
            continue;
        for (const ClassSpell& spell : slot.Spells) {
            if (spell.Descriptor.toLower() == wantedDescriptor)
                visit(spell);
        }
    }
}

} // namespace

void AddSpell(vb::Integer slot, const QString& spell, vb::Integer level)
{
    ClassSlot& own = classSlotAt(slot);
    if (!slotLacksSpell(slot, spell) || !fitsAlignment(spell))
        return;
    ClassSpell& added = newSpellRecord(own);
    added.SpellName = spell;
    const std::vector<SpellTableEntry>& table = LoadedSpellTable();
    for (int i : SpellTableMatches(spell)) {
        const SpellTableEntry& entry = table[i];
        added.DisplayName = entry.DisplayName;
        added.Descriptor = entry.Descriptor;
        added.SpellLevel = level;
        if (own.SpellSource.toLower() == u"spellbook")
            added.InSpellBook = 1;
        added.TimesTaken = vb::checkedInteger(added.TimesTaken + 1);
        SpellLevelSlot& counts = spellLevelAt(own, level);
        counts.NewKnown = vb::checkedInteger(counts.NewKnown - 1);
        SpellAddFlag = 0;
    }
}

bool CheckNPCSpell(const QString& spell)
{
    const QString wanted = spell.toLower();
    for (const ClassSlot& slot : CurrentNPC.ClassSlots) {
        if (slot.SpellListName.isEmpty())
            continue;
        for (const ClassSpell& known : slot.Spells) {
            if (known.DisplayName.toLower() == wanted)
                return true;
        }
    }
    return false;
}

QString GetRandomSpell(const QString& className, const QString& descriptor)
{
    long long matches = 0;
    forClassSpells(className, descriptor, [&](const ClassSpell&) { ++matches; });
    if (matches == 0)
        return QStringLiteral("None");
    const long long drawn = RollDiceString(QStringLiteral("1d") + QString::number(matches));
    long long seen = 0;
    QString result;
    forClassSpells(className, descriptor, [&](const ClassSpell& spell) {
        if (++seen == drawn)
            result = spell.DisplayName;
    });
    return result;
}

bool SpellStats(const QString& descriptor, vb::Integer count, vb::Integer level, const QString& casterType)
{
    const QString wantedDescriptor = vb::lowerTrim(descriptor);
    const QString wantedType = vb::lowerTrim(casterType);
    long long found = 0;
    int highest = -1;
    for (const ClassSlot& slot : CurrentNPC.ClassSlots) {
        if (vb::Trim(slot.SpellListName).isEmpty())
            continue;
        if (!wantedType.isEmpty() && vb::lowerTrim(slot.CasterType) != wantedType)
            continue;
        for (const ClassSpell& spell : slot.Spells) {
            if (vb::lowerTrim(spell.Descriptor) != wantedDescriptor)
                continue;
            ++found;
            highest = std::max<int>(highest, spell.SpellLevel);
        }
    }
    return found >= count && highest >= level;
}

void DomainSpells(vb::Integer slot, const QString& list)
{
    ClassSlot& own = classSlotAt(slot);
    const QStringList spells = list.split(u',');
    for (int i = 0; i < spells.size(); ++i) {
        SpellListEntry entry;
        entry.SpellName = spells[i];
        entry.SpellLevel = vb::checkedInteger(i + 1);
        entry.Rarity = QStringLiteral("COMMON");
        entry.Tag = QStringLiteral("Domain");
        entry.SpellID = SpellTableIndex(spells[i]);
        own.ClassSpellList.push_back(entry);
    }
}

void SpellExtension(const QString& text)
{
    QString& extension = CurrentNPC.SpellExtension;
    const QString line = vb::Trim(text);
    if (vb::Trim(extension).isEmpty())
        extension = line;
    else
        extension = vb::Trim(extension) + QStringLiteral("\r\n") + line;
}

void AddSpellTemplate(const QString& name)
{
    if (HasSpellTemplate(name))
        return;
    QString& templates = CurrentNPC.Options.SpellTemplates;
    if (templates.isEmpty())
        templates = QStringLiteral(":");
    templates += vb::Trim(name) + u':';
}

bool HasSpellTemplate(const QString& name)
{
    return CurrentNPC.Options.SpellTemplates.toLower().contains(u':' + name.toLower() + u':');
}

QString GetDomains(const QString& slot)
{
    return classSlotAt(vb::CInt(slot)).Domains;
}

bool HasDomain(const QString& slot, const QString& domain)
{
    return HasDomain(vb::CInt(slot), domain);
}

bool HasDomain(vb::Integer slot, const QString& domain)
{
    return classSlotAt(slot).Domains.contains(u':' + domain + u':');
}

} // namespace npc
