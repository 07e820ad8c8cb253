#include "designer/spells/effective_casters.h"

#include "core/colon_lists.h"
#include "core/npc_record.h"
#include "designer/class_setup.h"
#include "designer/event_scripts.h"
#include "designer/spells/caster_window.h"
#include "equipment/equipment_neighbours.h"
#include "scripting/npc/class_slot_access.h"
#include "scripting/npc/npc_caster_levels.h"
#include "scripting/npc/spell_engine_neighbours.h"
#include "startup/rule_tables/weapon_damage.h"

namespace designer {

namespace {

constexpr vb::Integer NoClass = -1;
constexpr int ClassChoiceCount = 8;

// The slot advanced by the last slot holding the class for the kind; NoClass when none.
vb::Integer advancedClass(const QString& className, const QString& kind)
{
    return effectiveCasterOf(className, kind).value_or(NoClass);
}

// The advanced class's slot for the readers; none when no slot holds the class
// or the kind has no field. A field of -1 raises error 9.
const ClassSlot* advancedSlot(const QString& className, const QString& kind)
{
    const std::optional<vb::Integer> target = effectiveCasterOf(className, kind);
    return target ? &classSlotAt(*target) : nullptr;
}

bool sameOrBlank(const QString& value, const QString& wanted)
{
    return value.toLower() == wanted.toLower() || vb::Trim(wanted).isEmpty();
}

vb::Integer workingLevel(int slot)
{
    return npc::WorkingCasterLevel(static_cast<vb::Integer>(slot));
}

vb::Integer added(vb::Integer value, vb::Integer amount)
{
    return vb::checkedInteger(static_cast<long long>(value) + amount);
}

// Mid$(text, start) for a start of 1 or more; "" beyond the end or before 1.
QString from(const QString& text, qsizetype start)
{
    return start >= 1 ? text.mid(start - 1) : QString();
}

} // namespace

void SelectEffectiveLevelClass(vb::Integer slot, const QString& kind, const QString& source)
{
    ClassSlot& own = classSlotAt(slot);
    vb::Integer best = 0;
    vb::Integer chosen = NoClass;
    QString chosenKind;
    for (int i = 0; i < ClassSlotCount; ++i) {
        const ClassSlot& candidate = CurrentNPC.ClassSlots[i];
        if (vb::Trim(candidate.ClassName).isEmpty() || vb::Trim(candidate.CasterType).isEmpty())
            continue;
        if (!sameOrBlank(candidate.CasterType, kind) || !sameOrBlank(candidate.SpellSource, source))
            continue;
        const vb::Integer level = workingLevel(i);
        if (level > best) {
            best = level;
            chosen = static_cast<vb::Integer>(i);
            chosenKind = candidate.CasterType;
        }
    }
    if (vb::Integer* field = effectiveCasterField(own, vb::Trim(kind).isEmpty() ? chosenKind : kind))
        *field = chosen;
}

bool HasEffectiveClass(const QString& kind, const QString& source)
{
    for (int i = 0; i < ClassSlotCount; ++i) {
        const ClassSlot& slot = CurrentNPC.ClassSlots[i];
        if (vb::Trim(slot.ClassName).isEmpty() || slot.CasterType.toLower() != kind.toLower())
            continue;
        if (sameOrBlank(slot.SpellSource, source) && workingLevel(i) > 0)
            return true;
    }
    return false;
}

QString GetEffectiveClassType(const QString& slot)
{
    ClassSlot& own = classSlotAt(vb::CInt(slot));
    static const char* const kinds[] = {"Arcane", "Divine", "Psion", "Combat Rite", "Magic"};
    for (const char* kind : kinds) {
        const QString name = QString::fromLatin1(kind);
        if (*effectiveCasterField(own, name) >= 0)
            return name;
    }
    return {};
}

vb::Integer GetEffectiveClassIndex(vb::Integer slot, const QString& kind)
{
    const vb::Integer* field = effectiveCasterField(classSlotAt(slot), kind);
    return field ? *field : 0;
}

void EffectiveLevel(const QString& className, const QString& kind, vb::Integer levels, bool noSpells)
{
    const vb::Integer target = advancedClass(className, kind);
    if (target == NoClass) {
        PRCFailedtoQualify(className + QStringLiteral(" cannot award EL"));
        return;
    }
    ClassSlot& advanced = classSlotAt(target);
    advanced.EffectiveLevel = added(advanced.EffectiveLevel, levels);
    if (noSpells)
        return;
    RunSpellSetupScripts(QStringLiteral("SpellSetup"), advanced.ClassName);
    RunSpellEngine(target, workingLevel(target));
}

void SetEffectiveLevel(const QString& className, vb::Integer amount)
{
    const QString wanted = className.toLower();
    for (ClassSlot& slot : CurrentNPC.ClassSlots) {
        if (slot.ClassName.toLower() == wanted)
            slot.EffectiveLevel = added(slot.EffectiveLevel, amount);
    }
}

void RunSpellEngine(vb::Integer slot, vb::Integer level)
{
    neighbour(spellEngineNeighbours().RT_SpellGenEngine, "QXMain.RT_SpellGenEngine")(slot, level);
}

void ModCasterLevel(const QString& className, const QString& kind, vb::Integer amount)
{
    const vb::Integer target = advancedClass(className, kind);
    if (target == NoClass)
        return;
    ClassSlot& advanced = classSlotAt(target);
    advanced.CasterLevelBonus = added(advanced.CasterLevelBonus, amount);
}

void PRCFailedtoQualify(const QString& text)
{
    if (casterWindow().ShowQualityText)
        casterWindow().ShowQualityText(text);
}

QString GetECasterSpell(const QString& className, const QString& kind, const QString& preferred)
{
    const ClassSlot* advanced = advancedSlot(className, kind);
    if (!advanced)
        return {};
    const QString wanted = (vb::Trim(preferred).isEmpty() ? QStringLiteral(":Any:") : preferred).toLower();
    const QString source = advanced->SpellSource.toLower();
    QString matches = QStringLiteral(":");
    QString others = QStringLiteral(":");
    for (const ClassSpell& spell : advanced->Spells) {
        if (spell.SpellLevel <= 0)
            continue;
        const bool castable = source == u"internal" || source == u"deity"
                              || (source == u"spellbook" && spell.PreparedCount > 0);
        if (!castable)
            continue;
        const bool isPreferred = wanted.contains(u':' + spell.DisplayName.toLower() + u':');
        (isPreferred ? matches : others) += spell.DisplayName + u':';
    }
    return RandomPick(matches == u":" ? others : matches);
}

void ModECasterSpellList(const QString& className, const QString& spell, vb::Integer level)
{
    const vb::Integer slot = GetIndex(className);
    ClassSlot& own = classSlotAt(slot);
    const bool spellbook = own.SpellSource.toLower() == u"spellbook";
    const QString wanted = vb::lowerTrim(spell);
    int found = -1;
    QString others = QStringLiteral(":");
    for (int i = 0; i < static_cast<int>(own.Spells.size()); ++i) {
        const ClassSpell& candidate = own.Spells[i];
        if (candidate.SpellLevel != level || (spellbook ? candidate.PreparedCount : candidate.TimesTaken) <= 0)
            continue;
        if (vb::lowerTrim(candidate.DisplayName) == wanted)
            found = i;
        else
            others += candidate.DisplayName + u':';
    }
    if (found == -1) {
        const QString pick = RandomPick(others);
        if (pick.isEmpty())
            throw vb::VbError(9);
        found = neighbour(spellEngineNeighbours().ClassHasSpell, "ClassHasSpell")(slot, pick);
    }
    if (found < 0 || found >= static_cast<int>(own.Spells.size()))
        throw vb::VbError(9);
    vb::Integer& uses = spellbook ? own.Spells[found].PreparedCount : own.Spells[found].TimesTaken;
    uses = added(uses, -1);
}

QString GetECasterPrimStat(const QString& className, const QString& kind)
{
    const ClassSlot* advanced = advancedSlot(className, kind);
    return advanced ? advanced->PrimaryStat : QString();
}

vb::Integer GetECasterLevelofSpell(const QString& className, const QString& kind, const QString& spell)
{
    const ClassSlot* advanced = advancedSlot(className, kind);
    if (!advanced)
        return -1;
    const QString wanted = vb::lowerTrim(spell);
    vb::Integer level = -1;
    for (const SpellListEntry& entry : advanced->ClassSpellList) {
        if (vb::lowerTrim(entry.SpellName) == wanted)
            level = entry.SpellLevel;
    }
    return level;
}

bool PL_ClassLevel(const QString& className, vb::Integer minimumLevel)
{
    const CasterWindow& window = casterWindow();
    if (!window.ClassChoice || !window.ClassLevelChoice)
        return false;
    const QString wanted = vb::lowerTrim(className);
    for (int i = 0; i < ClassChoiceCount; ++i) {
        if (vb::lowerTrim(window.ClassChoice(i)) != wanted)
            continue;
        if (minimumLevel == 0 || vb::CInt(window.ClassLevelChoice(i)) >= minimumLevel)
            return true;
    }
    return false;
}

QString ImproveDamage(const QString& damage)
{
    return NextDamageDie(damage);
}

QString AddSuffix(const QString& number)
{
    const qsizetype length = number.size();
    const QString written = vb::CStr(vb::Val(number));
    if (vb::Val(number) > 9) {
        const double lastTwo = vb::Val(from(written, length - 1));
        if (lastTwo > 9 && lastTwo < 19)
            return QStringLiteral("th");
    }
    const QString last = from(written, length);
    if (last == u"1")
        return QStringLiteral("st");
    if (last == u"2")
        return QStringLiteral("nd");
    if (last == u"3")
        return QStringLiteral("rd");
    if (last.size() == 1 && last[0] >= u'0' && last[0] <= u'9')
        return QStringLiteral("th");
    return {};
}

} // namespace designer
