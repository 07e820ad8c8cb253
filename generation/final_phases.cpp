// Phases 13 to 18 and the end of a run: arming, equipment, the late events,
// hit points, the creature record with its companions, the stat block, and
// the panel tidied for the next run.
#include "core/config_record.h"
#include "core/creature.h"
#include "core/debug_log.h"
#include "core/npc_record.h"
#include "core/shared_state.h"
#include "designer/event_scripts.h"
#include "designer/spells/effective_casters.h"
#include "generation/ability_scores.h"
#include "generation/companions.h"
#include "generation/generation_run.h"
#include "generation/generation_slots.h"
#include "generation/ability_panel.h"
#include "generation/node_number.h"
#include "generation/option_panel/paragon_choice.h"
#include "generation/option_panel/script_questions.h"
#include "generation/window_controls.h"
#include "startup/main_window/qx_main.h"

namespace {

void runEvent(const char* event)
{
    RunEventScripts(QString::fromLatin1(event), QString(), QString());
}

bool modernSystem() { return vb::lowerTrim(Config.GameSystem) == u"modern"; }

GenerationStep slotStep(GenerationSlots::Step GenerationSlots::*slot)
{
    return {[slot](GenerationRun&) { runSlot(generationSlots().*slot); }};
}

void languages(GenerationRun&)
{
    if (!modernSystem())
        runSlot(generationSlots().ResolveLanguages);
}

void equipment(GenerationRun&)
{
    runEvent("Pre-Equipment");
    vb::Integer noEquipment = vb::True;
    if (CurrentNPC.NoEquipmentAllowed)
        runSlot(generationSlots().EquipmentEngine, noEquipment);
    else if (!modernSystem()) {
        noEquipment = vb::False;
        runSlot(generationSlots().EquipmentEngine, noEquipment);
    }
}

// A character needs hit dice: class, prestige-class or paragon levels, racial
// levels or racial hit dice. Without any, the run ends once every script of
// the character has run, before a record or block is made, and the notice
// label says why.
void requireHitDice(GenerationRun& run)
{
    const RacialHDRecord& racial = CurrentNPC.RacialHD;
    bool levels = racial.RacialCount + racial.ModCount > 0;
    for (int i = 0; i <= ParagonSlot; ++i)
        levels = levels || (CurrentNPC.ClassSlots[i].inUse() && CurrentNPC.ClassSlots[i].ClassLevel > 0);
    const bool racialLevels = windowControl<forms::Label>(run.window, "lblRaceLevel").Visible()
                              && comboText(run.window, "cboRaceLevel") != u"None";
    if (levels || racialLevels)
        return;
    designer::PRCFailedtoQualify(QStringLiteral("Nothing to build: no class levels or hit dice"));
    run.stopped = true;
}

void newCreatureRecord(GenerationRun&)
{
    CreatureIndex = vb::checkedInteger(static_cast<long long>(Creatures.size()));
    LastCreatureIndex = CreatureIndex;
}

// Every slot's companion block, the first ones first in the record's
// information, ahead of what the writer put there.
void companions(GenerationRun&)
{
    QString blocks;
    for (int slot = 0; slot < ClassSlotCount; ++slot) {
        const ClassFamiliar& familiar = CurrentNPC.ClassSlots[slot].Familiar;
        const bool named = !vb::Trim(familiar.FamiliarProcedure).isEmpty() && !vb::Trim(familiar.FamiliarScript).isEmpty();
        if (vb::Trim(familiar.FamiliarBlock).isEmpty() && !named)
            continue;
        RunFamiliarScript(CreatureIndex, static_cast<vb::Integer>(slot));
        blocks += blocks.isEmpty() ? familiar.FamiliarBlock : QStringLiteral("<br><br>") + familiar.FamiliarBlock;
    }
    if (blocks.isEmpty())
        return;
    if (CreatureIndex < 0 || CreatureIndex >= static_cast<int>(Creatures.size()) || !Creatures[CreatureIndex])
        throw vb::VbError(9, QStringLiteral("Subscript out of range: no creature record %1").arg(CreatureIndex));
    clsCreature& record = *Creatures[CreatureIndex];
    record.NPCInfo = blocks + QStringLiteral("<br> <br>") + vb::Trim(record.NPCInfo);
}

void closingLines(GenerationRun&)
{
    DebugLog(QStringLiteral("NPC Generation: Phase 18: Cleanup"));
    DebugLog(QStringLiteral("Total Skill Points: ") + vb::CStr(CurrentNPC.TotalSkillPoints));
}

// The panel after a finished run: progress bar, monitors, the stat-block tab
// in front, the class-less tick cleared and the node number advanced.
void tidyPanel(GenerationRun& run)
{
    QXMain& window = run.window;
    windowControl<forms::ProgressBar>(window, "NPCCreationBar").setValue(0);
    ParagonMonitor(window);
    AdvancedScriptMonitor(window, QString(), QString());
    windowControl<forms::TabStrip>(window, "SSTab3").setTab(0);
    if (CurrentNPC.NoClassAllowed)
        windowControl<forms::CheckBox>(window, "CheckNoClass").setValue(forms::CheckBox::Unchecked);
    auto& node = windowControl<forms::TextBox>(window, "FGNode");
    node.setText(NextNodeNumber(node.Text()));
}

} // namespace

std::vector<GenerationStep> finalSteps()
{
    return {
        {nullptr, "NPC Generation: Phase 13: Default Arming of NPC"},
        slotStep(&GenerationSlots::ArmNPC),
        {nullptr, "NPC Generation: Phase 13: Loading Weapons Data "},
        slotStep(&GenerationSlots::WeaponTable),
        {nullptr, "NPC Generation: Phase 13: Synergy Bonus to Skills"},
        slotStep(&GenerationSlots::ApplySynergyBonus),
        {nullptr, "NPC Generation: Phase 13: Handling Languages"},
        {languages},
        {nullptr, "NPC Generation: Phase 13: Spell Selection for spell casters"},
        {nullptr, "NPC Generation: Phase 14"},
        {equipment},
        {nullptr, "NPC Generation: Phase 15"},
        {[](GenerationRun&) { runEvent("PreSpellSelection"); }},
        {nullptr, "NPC Generation: Phase 16"},
        slotStep(&GenerationSlots::SkillUpdate),
        {nullptr, "NPC Generation: Phase 16: Skill Update"},
        {[](GenerationRun&) { runEvent("Sorting"); }, "NPC Generation: Phase 16: Pre Sort"},
        {[](GenerationRun&) { ApplyStatMod(); }, "NPC Generation: Phase 16: Stat Mods and Final work"},
        {[](GenerationRun&) { runEvent("End"); }, "NPC Generation: Phase 16: End Script"},
        {requireHitDice},
        {newCreatureRecord},
        {[](GenerationRun& run) { HPCalcFromPanel(run.window); }},
        {nullptr, "NPC Generation: Phase 17"},
        {[](GenerationRun&) { runSlot(generationSlots().StatBlockMerge, CreatureIndex); },
         "NPC Generation: Phase 17: Post Merge"},
        {[](GenerationRun&) { runEvent("SecondBlock"); }, "NPC Generation: Phase 17: Post Second Block"},
        {[](GenerationRun&) { runEvent("FamiliarBlock"); }, "NPC Generation: Phase 17: Post Familiar"},
        {companions},
        {nullptr, "NPC Generation: Phase 18"},
        slotStep(&GenerationSlots::LoadStatBlockFormat),
        {closingLines},
        {tidyPanel},
    };
}
