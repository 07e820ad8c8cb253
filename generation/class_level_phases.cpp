// Phases 9 to 12: the racial, class, prestige-class and paragon levels through
// their scripts, then the levels added to the challenge rating.
#include "core/npc_record.h"
#include "designer/event_scripts.h"
#include "generation/generation_run.h"
#include "generation/generation_slots.h"
#include "generation/window_controls.h"
#include "scripting/script_engine.h"
#include "scripting/trait_catalogue.h"
#include "scripting/trait_scripts.h"
#include "startup/main_window/qx_main.h"

namespace {

constexpr int ParagonSlot = 8;
constexpr int BloodlineSlot = 9;
constexpr int ClassPhaseTimeoutMs = 20000;

// How one kind of slot is built.
struct SlotVariant {
    const char* kind;   // trait kind of the slot's own script
    bool timeout;       // 20000 ms time-out on the engine
    bool domainCode;    // "domains.vbs" code in the engine
    bool resetsLevel;   // WorkingClassLevel starts at 0
    bool storesScript;  // the script file goes into the slot
    bool spells;        // per-level spell selection
    bool setUp;         // base & "Setup"(slot, level by reference) runs first
};

const SlotVariant Racial{"Race", true, true, false, true, true, false};
const SlotVariant Class{"Class", true, true, true, true, true, true};
const SlotVariant Prestige{"Prestige Class", false, true, true, true, true, true};
const SlotVariant Paragon{"Paragon", false, false, true, false, false, true};

void prepareSlotEngine(const SlotVariant& variant)
{
    vbs::Engine& engine = ScriptEngine();
    engine.setLanguage(QStringLiteral("VBScript"));
    engine.reset();
    if (variant.timeout)
        engine.setTimeout(ClassPhaseTimeoutMs);
    addRuleObjects({"NPC", "Designer", "Weapons", "Equipment"});
    if (variant.domainCode)
        engine.addCode(CurrentNPC.Scripts.DomainCode, QStringLiteral("domains.vbs"));
}

// The level comes back by reference; a change to the slot number is not kept.
void runSetUp(int index, const QString& base)
{
    ClassSlot& slot = CurrentNPC.ClassSlots[index];
    vb::Variant slotNumber(static_cast<vb::Integer>(index));
    vb::Variant level(slot.ClassLevel);
    vb::Variant* args[] = {&slotNumber, &level};
    ScriptEngine().run(base + QStringLiteral("Setup"), args);
    slot.ClassLevel = level.toInteger();
}

// One pass per level; the slot's level is read again after every pass.
void levelUpPasses(const SlotVariant& variant, int index, const QString& base, const QString& bloodlineBase)
{
    ClassSlot& slot = CurrentNPC.ClassSlots[index];
    if (slot.ClassLevel <= 0)
        return;
    do {
        CurrentNPC.WorkingClassLevel = vb::checkedInteger(CurrentNPC.WorkingClassLevel + 1);
        CurrentNPC.WorkingNPCLevel = vb::checkedInteger(CurrentNPC.WorkingNPCLevel + 1);
        if (!base.isEmpty())
            ScriptEngine().run(base + QStringLiteral("LevelUp"));
        if (variant.spells && slot.SpellTablesLoaded) {
            runSlot(generationSlots().RT_SpellGenEngine, static_cast<vb::Integer>(index),
                    CurrentNPC.WorkingClassLevel);
            slot.SpellTablesLoaded = vb::False;
        }
        if (!bloodlineBase.isEmpty()) {
            vb::Variant bloodlineSlot(static_cast<vb::Integer>(BloodlineSlot));
            vb::Variant* args[] = {&bloodlineSlot};
            ScriptEngine().run(bloodlineBase + QStringLiteral("LevelUp"), args);
        }
        RunEventScripts(QStringLiteral("Functional_LevelUp"), QString(), QString());
    } while (CurrentNPC.WorkingClassLevel < slot.ClassLevel);
}

void levelUpSlot(GenerationRun& run, const SlotVariant& variant, int index, const QString& traitName)
{
    if (variant.resetsLevel)
        CurrentNPC.WorkingClassLevel = 0;
    prepareSlotEngine(variant);
    LoadTraitScript(vb::Trim(comboText(run.window, "cboBloodline")), QStringLiteral("Bloodline"));
    const QString kind = QString::fromLatin1(variant.kind);
    LoadTraitScript(traitName, kind);
    const QString script = GetTraitScriptName(traitName, kind);
    if (variant.storesScript)
        CurrentNPC.ClassSlots[index].ScriptFile = script;
    const QString base = script == u"None" ? QString() : ScriptBaseName(script);
    if (!base.isEmpty() && variant.setUp)
        runSetUp(index, base);
    levelUpPasses(variant, index, base, run.bloodlineBase);
    runSlot(generationSlots().SkillUpdate);
}

void racialAndClassLevels(GenerationRun& run)
{
    RunEventScripts(QStringLiteral("PreClass"), QString(), QString());
    if (windowControl<forms::Label>(run.window, "lblRaceLevel").Visible() && comboText(run.window, "cboRaceLevel") != u"None")
        levelUpSlot(run, Racial, RaceSlot, CurrentNPC.ClassSlots[RaceSlot].ClassName);
    for (int i = 0; i <= 3; ++i) {
        if (CurrentNPC.ClassSlots[i].inUse())
            levelUpSlot(run, Class, i, CurrentNPC.ClassSlots[i].ClassName);
    }
    RunEventScripts(QStringLiteral("PostClass"), QString(), QString());
}

// A prestige class without levels (its prerequisites refused it) gets its
// set-up call, then leaves no trace: no class line, no hit dice.
void leaveOutWithoutLevels(ClassSlot& slot)
{
    if (slot.ClassLevel >= 1)
        return;
    slot.ClassName.clear();
    slot.ClassLevel = 0;
    slot.ScriptFile.clear();
}

void prestigeClassLevels(GenerationRun& run)
{
    for (int i = 4; i <= 7; ++i) {
        ClassSlot& slot = CurrentNPC.ClassSlots[i];
        if (!slot.inUse())
            continue;
        levelUpSlot(run, Prestige, i, slot.ClassName);
        leaveOutWithoutLevels(slot);
    }
}

void paragonLevels(GenerationRun& run)
{
    if (CurrentNPC.ClassSlots[ParagonSlot].inUse())
        levelUpSlot(run, Paragon, ParagonSlot, comboText(run.window, "cboParagonDetail"));
}

void addLevelsToChallengeRating(GenerationRun&)
{
    long long levels = 0;
    for (const ClassSlot& slot : CurrentNPC.ClassSlots) {
        if (slot.inUse())
            levels += slot.ClassLevel;
    }
    CurrentNPC.CR = vb::checkedInteger(CurrentNPC.CR + levels);
}

} // namespace

std::vector<GenerationStep> classLevelSteps()
{
    return {
        {nullptr, "NPC Generation: Phase 9"},
        {racialAndClassLevels},
        {nullptr, "NPC Generation: Phase 10"},
        {prestigeClassLevels},
        {nullptr, "NPC Generation: Phase 11"},
        {paragonLevels},
        {nullptr, "NPC Generation: Phase 12"},
        {addLevelsToChallengeRating},
    };
}
