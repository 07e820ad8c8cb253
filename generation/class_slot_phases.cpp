// Phases 4 to 8: the class slots from the option panel, then the set-up
// scripts of prestige classes, paragon and bloodline.
#include "core/config_record.h"
#include "core/npc_record.h"
#include "generation/generation_run.h"
#include "generation/generation_slots.h"
#include "generation/window_controls.h"
#include "scripting/script_engine.h"
#include "scripting/trait_catalogue.h"
#include "scripting/trait_scripts.h"
#include "startup/main_window/qx_main.h"
#include "startup/rule_tables/main_option_lists.h"

#include <algorithm>
#include <functional>

namespace {

constexpr int ParagonClassSlot = 8;
constexpr int BloodlineClassSlot = 9;
const QString None = QStringLiteral("None");

void newSpellLevels(ClassSlot& slot)
{
    slot.SpellSlots.assign(static_cast<std::size_t>(std::max<int>(Config.MaxSpellLevel, 0)) + 1, SpellLevelSlot{});
}

// The highest level the class offers: the Number of its last trait record of
// the kind, within the level cap of its lists; 0 for a class no record names.
vb::Integer highestLevel(const QString& name, bool prestige)
{
    const QString kind = prestige ? QStringLiteral("prestige class") : QStringLiteral("class");
    vb::Integer highest = 0;
    for (const TraitRecord& trait : Traits) {
        if (vb::lowerTrim(trait.Kind) == kind && vb::lowerTrim(trait.Name) == vb::lowerTrim(name))
            highest = trait.Number;
    }
    return std::min(highest, prestige ? MaxPrCLevel : MaxClassLevel);
}

// A class or prestige class list; "None" or a level below 1 leaves the slot
// empty. A level that is no number fails the run. A class chosen in an
// earlier row of the same tab is one class: its row takes the levels, up to
// the highest level the class offers, and this slot stays empty.
void takeClassFromList(const QXMain& window, int i, ClassSlot& slot)
{
    const QString name = vb::Trim(comboText(window, "cboClassSelection", i));
    const vb::Integer level = vb::CInt(vb::Trim(comboText(window, "cboClassLevel", i)));
    if (name == None || level < 1)
        return;
    const int first = i < 4 ? 0 : 4;
    for (int j = first; j < i; ++j) {
        ClassSlot& earlier = CurrentNPC.ClassSlots[j];
        if (!vb::sameText(earlier.ClassName, name))
            continue;
        const vb::Integer highest = highestLevel(name, first == 4);
        const vb::Integer joined = vb::checkedInteger(earlier.ClassLevel + level);
        earlier.ClassLevel = highest > 0 ? std::min(joined, highest) : joined;
        return;
    }
    slot.ClassName = name;
    slot.ClassLevel = level;
    slot.Spells.assign(1, ClassSpell{});
    newSpellLevels(slot);
}

void takeParagon(const QXMain& window, ClassSlot& slot)
{
    const QString level = vb::Trim(comboText(window, "cboParagon"));
    const QString detail = comboText(window, "cboParagonDetail");
    if (level == u"N/A" || vb::Trim(detail) == u"Paragon") {
        slot.ClassName.clear();
        return;
    }
    slot.ClassName = detail + QStringLiteral(" Paragon");
    for (vb::Integer n = 1; n <= 5; ++n) {
        if (level == QStringLiteral("Level %1").arg(n))
            slot.ClassLevel = n;
    }
    slot.Spells.assign(1, ClassSpell{});
    slot.SpellSlots.assign(1, SpellLevelSlot{});
}

void fillClassSlots(GenerationRun& run)
{
    const QXMain& window = run.window;
    if (CurrentNPC.NoClassAllowed)
        windowControl<forms::CheckBox>(window, "CheckNoClass").setValue(forms::CheckBox::Checked);
    const bool noClasses = ticked(window, "CheckNoClass");
    for (int i = 0; i < ClassSlotCount; ++i) {
        ClassSlot& slot = CurrentNPC.ClassSlots[i];
        newSpellLevels(slot);
        if (i == RaceSlot) {
            slot.Spells.assign(1, ClassSpell{});
            continue;
        }
        slot.ClassName.clear();
        if ((i < 4 && !noClasses) || (i >= 4 && i < 8))
            takeClassFromList(window, i, slot);
        else if (i == ParagonClassSlot)
            takeParagon(window, slot);
        else if (i == BloodlineClassSlot) {
            const QString bloodline = vb::Trim(comboText(window, "cboBloodline"));
            if (bloodline != None)
                slot.ClassName = bloodline;
        }
    }
}

void prestigeClassPrerequisites(GenerationRun&)
{
    const QString kind = QStringLiteral("Prestige Class");
    for (int j = 4; j <= 7; ++j) {
        ClassSlot& slot = CurrentNPC.ClassSlots[j];
        if (slot.ClassName.isEmpty())
            continue;
        prepareRuleEngine({"NPC", "Weapons", "Designer", "Equipment"});
        LoadTraitScript(slot.ClassName, kind);
        const QString script = GetTraitScriptName(slot.ClassName, kind);
        slot.ScriptFile = script;
        if (script != None) {
            vb::Variant slotNumber(static_cast<vb::Integer>(j));
            vb::Variant level(slot.ClassLevel);
            vb::Variant* args[] = {&slotNumber, &level};
            ScriptEngine().run(ScriptBaseName(script) + QStringLiteral("PreReq"), args);
            slot.ClassLevel = level.toInteger();
        }
        runSlot(generationSlots().SkillUpdate);
    }
}

// Loads the slot's trait script into a fresh engine and runs its set-up
// procedure with the slot number and, for the paragon, its level by reference.
void setUpSlot(int index, const QString& traitName, const QString& kind,
               const std::function<QString(const QString& script)>& procedure)
{
    ClassSlot& slot = CurrentNPC.ClassSlots[index];
    if (slot.ClassName.isEmpty())
        return;
    CurrentNPC.WorkingClassLevel = 0;
    prepareRuleEngine({"NPC", "Designer", "Weapons", "Equipment"});
    LoadTraitScript(traitName, kind);
    const QString script = GetTraitScriptName(traitName, kind);
    slot.ScriptFile = script;
    if (script != None) {
        vb::Variant slotNumber(static_cast<vb::Integer>(index));
        vb::Variant level(slot.ClassLevel);
        vb::Variant* args[] = {&slotNumber, &level};
        const bool withLevel = index == ParagonClassSlot;
        ScriptEngine().run(procedure(script), vb::ArgList(args, withLevel ? 2 : 1));
        if (withLevel)
            slot.ClassLevel = level.toInteger();
    }
    runSlot(generationSlots().SkillUpdate);
}

void paragonSetUp(GenerationRun& run)
{
    setUpSlot(ParagonClassSlot, comboText(run.window, "cboParagonDetail"), QStringLiteral("Paragon"),
              [](const QString& script) { return ScriptBaseName(script) + QStringLiteral("InitialSetup"); });
}

void bloodlineSetUp(GenerationRun& run)
{
    setUpSlot(BloodlineClassSlot, vb::Trim(comboText(run.window, "cboBloodline")), QStringLiteral("Bloodline"),
              [&run](const QString&) { return run.bloodlineBase + QStringLiteral("Setup"); });
}

} // namespace

std::vector<GenerationStep> classSlotSteps()
{
    return {
        {nullptr, "NPC Generation: Phase 4: Paragon and Bloodlines"},
        {fillClassSlots},
        {nullptr, "NPC Generation: Phase 5"},
        {nullptr, "NPC Generation: Phase 6"},
        {prestigeClassPrerequisites},
        {nullptr, "NPC Generation: Phase 7"},
        {paragonSetUp},
        {nullptr, "NPC Generation: Phase 8"},
        {bloodlineSetUp},
    };
}
