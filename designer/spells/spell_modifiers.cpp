#include "designer/spells/spell_modifiers.h"

#include "core/npc_record.h"
#include "scripting/npc/class_slot_access.h"
#include "scripting/npc/npc_spell_slots.h"

std::vector<SpellFactor> SpellFactors(1);
std::vector<SpellListEntry> PlanarAllyTable(1);

namespace designer {

namespace {

// The free first entry, else a new last one.
SpellFactor& newFactor(const QString& subject, const QString& descriptor, const QString& kind)
{
    const bool firstFree = !SpellFactors.empty() && SpellFactors.front().Subject.isEmpty()
                           && SpellFactors.front().Descriptor.isEmpty();
    if (!firstFree)
        SpellFactors.emplace_back();
    SpellFactor& factor = firstFree ? SpellFactors.front() : SpellFactors.back();
    factor.Subject = subject;
    if (!descriptor.isEmpty())
        factor.Descriptor = descriptor;
    factor.Kind = kind;
    return factor;
}

QString* spellTypeList(vb::Integer index)
{
    if (index == 0)
        return &CurrentNPC.Options.SpellType0;
    if (index == 1)
        return &CurrentNPC.Options.SpellType1;
    return nullptr;
}

vb::Integer* specialIndex(const QString& kind)
{
    const QString k = vb::lowerTrim(kind);
    if (k == u"magic")
        return &CurrentNPC.Options.SpecialIndex0;
    if (k == u"combat rite")
        return &CurrentNPC.Options.SpecialIndex1;
    return nullptr;
}

} // namespace

void ModSpellFactor(const QString& subject, const QString& amount, const QString& descriptor)
{
    newFactor(subject, descriptor, QStringLiteral("Factor")).Amount = amount;
}

void ModSpellDC(const QString& subject, vb::Integer amount, const QString& descriptor)
{
    newFactor(subject, descriptor, QStringLiteral("DC")).Amount = vb::CStr(amount);
}

bool ModSpellsCast(const QString& op, vb::Integer level, vb::Integer amount, const QString& className)
{
    const QString wanted = className.toLower();
    bool matched = false;
    for (ClassSlot& slot : CurrentNPC.ClassSlots) {
        if (slot.SpellListName.isEmpty() || slot.ClassName.isEmpty())
            continue;
        SpellLevelSlot& counts = spellLevelAt(slot, level);
        if (counts.PerDayTotal <= 0)
            continue;
        const bool byClass = slot.ClassName.toLower() == wanted;
        if (!byClass && slot.CasterType.toLower() != wanted)
            continue;
        matched = true;
        if (op == u"*")
            counts.NewPerDay = vb::checkedInteger(static_cast<long long>(counts.PerDayTotal) * amount);
        else if (op == u"+" && (byClass || amount >= 0))
            counts.NewPerDay = vb::checkedInteger(static_cast<long long>(counts.NewPerDay) + amount);
    }
    return matched;
}

void CasterType(vb::Integer slot, const QString& casterType, vb::Integer sourceNumber)
{
    ClassSlot& own = classSlotAt(slot);
    own.CasterType = casterType;
    static const char* const sources[] = {"None", "Internal", "SpellBook", "Deity"};
    if (sourceNumber >= -1 && sourceNumber <= 2)
        own.SpellSource = QString::fromLatin1(sources[sourceNumber + 1]);
}

bool IsCaster(const QString& casterType)
{
    const QString wanted = casterType.toLower();
    for (const ClassSlot& slot : CurrentNPC.ClassSlots) {
        if (slot.CasterType.toLower() == wanted)
            return true;
    }
    return false;
}

void FavoredSpell(const QString& spell, vb::Integer level)
{
    if (PlanarAllyTable.empty() || !PlanarAllyTable.front().SpellName.isEmpty())
        PlanarAllyTable.emplace_back();
    SpellListEntry& entry = PlanarAllyTable.back();
    entry.SpellName = spell;
    entry.Tag = QStringLiteral("Yes");
    entry.Rarity = vb::CStr(level);
}

void SpellDisplayKeyWords(vb::Integer slot, const QString& label, const QString& secondLabel)
{
    ClassSlot& own = classSlotAt(slot);
    own.SpellKeyWord = label;
    own.SpellKeyWord2 = secondLabel;
}

void SpellDisplay(vb::Integer slot)
{
    classSlotAt(slot).SpellDisplay = QStringLiteral("NONE");
}

void SetLevelSpellType(vb::Integer slot, vb::Integer level, const QString& spellType)
{
    npc::MergeSpellType(spellLevelAt(slot, level).LevelSpellType, spellType);
}

QString GetLevelSpellType(vb::Integer slot, vb::Integer level)
{
    return spellLevelAt(slot, level).LevelSpellType;
}

void SetSpellType(const QString& spellType, vb::Integer index)
{
    if (QString* list = spellTypeList(index))
        npc::MergeSpellType(*list, spellType);
}

QString GetSpellType(vb::Integer index)
{
    const QString* list = spellTypeList(index);
    return list ? *list : QString();
}

void SetSpecialIndex(const QString& kind, vb::Integer value)
{
    if (vb::Integer* index = specialIndex(kind))
        *index = value;
}

vb::Integer GetSpecialIndex(const QString& kind)
{
    const vb::Integer* index = specialIndex(kind);
    return index ? *index : -1;
}

} // namespace designer
