#include "scripting/npc/npc_caster_levels.h"

#include "core/npc_record.h"
#include "scripting/npc/class_slot_access.h"

#include <cmath>

std::vector<CasterLevelNote> CasterLevelNotes(1);

namespace npc {

namespace {

constexpr int BloodlineSlot = 9;

// The last slot whose class name matches under the given comparison; null when none.
template <class Matches>
const ClassSlot* lastSlot(Matches matches)
{
    const ClassSlot* found = nullptr;
    for (const ClassSlot& slot : CurrentNPC.ClassSlots) {
        if (matches(slot.ClassName))
            found = &slot;
    }
    return found;
}

const ClassSlot* byLowerName(const QString& className)
{
    const QString wanted = className.toLower();
    return lastSlot([&](const QString& name) { return name.toLower() == wanted; });
}

const ClassSlot* byTrimmedName(const QString& className)
{
    const QString wanted = vb::lowerTrim(className);
    return lastSlot([&](const QString& name) { return vb::lowerTrim(name) == wanted; });
}

// Only arcane, divine and psionic casting is looked up here.
bool advancedKind(const QString& kind)
{
    const QString k = vb::lowerTrim(kind);
    return k == u"arcane" || k == u"divine" || k == u"psion";
}

} // namespace

vb::Integer ClassLevel(const QString& className)
{
    const ClassSlot* slot = byLowerName(className);
    return slot ? slot->ClassLevel : 0;
}

vb::Integer GetClassLevel(const QString& className)
{
    const ClassSlot* slot = byTrimmedName(className);
    return slot ? slot->ClassLevel : 0;
}

vb::Integer GetCasterLevel(const QString& className)
{
    const ClassSlot* slot = byTrimmedName(className);
    if (!slot)
        return 0;
    const vb::Integer base = vb::toInteger(std::trunc(slot->ClassLevel * slot->CasterLevelMod));
    return vb::checkedInteger(static_cast<long long>(base) + slot->EffectiveLevel + slot->CasterLevelBonus
                              + CurrentNPC.ClassSlots[BloodlineSlot].ClassLevel);
}

vb::Integer WorkingCasterLevel(vb::Integer slot)
{
    const ClassSlot& own = classSlotAt(slot);
    return vb::checkedInteger(static_cast<long long>(own.ClassLevel) + own.EffectiveLevel);
}

vb::Integer GetEffectiveLevel(vb::Integer slot)
{
    return classSlotAt(slot).EffectiveLevel;
}

void CasterLevelMod(vb::Integer slot, double factor)
{
    classSlotAt(slot).CasterLevelMod = factor;
}

void AlterCasterLevel(const QString& descriptor, const QString& tags, vb::Integer bonus)
{
    const bool firstFree = !CasterLevelNotes.empty() && CasterLevelNotes.front().Descriptor.isEmpty()
                           && CasterLevelNotes.front().Tags.isEmpty();
    if (!firstFree)
        CasterLevelNotes.emplace_back();
    CasterLevelNotes.back() = {descriptor, tags, bonus};
}

QString GetEffectiveCaster(const QString& className, const QString& kind)
{
    if (!advancedKind(kind))
        return {};
    const std::optional<vb::Integer> advanced = effectiveCasterOf(className, kind);
    return advanced ? classSlotAt(*advanced).ClassName : QString();
}

vb::Integer GetMaxSpellLevelEC(vb::Integer slot, const QString& kind)
{
    const vb::Integer* advanced = advancedKind(kind) ? effectiveCasterField(classSlotAt(slot), kind) : nullptr;
    return classSlotAt(advanced ? *advanced : 0).HighestSpellLevel;
}

vb::Integer CasterIndex(const QString& casterType)
{
    const QString wanted = vb::lowerTrim(casterType);
    int best = -1;
    vb::Integer result = -1;
    for (int i = 0; i < ClassSlotCount; ++i) {
        const ClassSlot& slot = CurrentNPC.ClassSlots[i];
        if (vb::Trim(slot.SpellListName).isEmpty())
            continue;
        if (!wanted.isEmpty() && vb::lowerTrim(slot.CasterType) != wanted)
            continue;
        if (slot.HighestSpellLevel > best) {
            best = slot.HighestSpellLevel;
            result = static_cast<vb::Integer>(i);
        }
    }
    return result;
}

} // namespace npc
