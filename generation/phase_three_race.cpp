// Phase 3: the race script between the pre-race and the normal templates.
#include "core/npc_record.h"
#include "designer/event_scripts.h"
#include "generation/generation_run.h"
#include "generation/generation_slots.h"
#include "generation/option_panel/ability_adjustment.h"
#include "scripting/script_engine.h"
#include "scripting/trait_scripts.h"
#include "startup/main_window/qx_main.h"

namespace {

void loadRaceScript(GenerationRun& run)
{
    LoadTraitScript(run.raceChoice, QStringLiteral("Race"));
    addRuleObjects({"Equipment", "Weapons"});
}

void runRaceScript(GenerationRun& run)
{
    // The template level starts at 0. ResolveTemplates with "Yes" runs before the race script, as
    // the pre-race step of the step list. The normal pass at the end of phaseThreeSteps continues
    // from the level left in run.templateLevel.
    run.templateLevel = 0;
    ResolveTemplates(run.templateLevel, QStringLiteral("Yes"));
    // The race slot's class name is set before RaceScript runs. AdjustStats follows the script, so
    // its stat changes are applied before the post-race event scripts.
    CurrentNPC.ClassSlots[RaceSlot].ClassName = vb::Trim(run.raceChoice);
    ScriptEngine().run(QStringLiteral("RaceScript"));
    AdjustStats(run.window);
    RunEventScripts(QStringLiteral("PostRacescript"), QString(), QString());
}

} // namespace

std::vector<GenerationStep> phaseThreeSteps()
{
    const GenerationSlots& services = generationSlots();
    return {
        {nullptr, "NPC Generation: Phase 3: Race"},
        {loadRaceScript},
        {nullptr, "NPC Generation: Phase 3: Template - Pre Race Function"},
        {runRaceScript},
        {nullptr, "NPC Generation: Phase 3: Building PreSkill Lists"},
        {[&services](GenerationRun&) {
            // The background package is chosen from the NPC's profession, race name and region as
            // they stand after the race script.
            runSlot(services.ChooseBackgroundPackage, CurrentNPC.BackGroundProfession, CurrentNPC.RaceName,
                    CurrentNPC.Region);
        }},
        {nullptr, "NPC Generation: Phase 3: Templates - Normal"},
        {[](GenerationRun& run) { ResolveTemplates(run.templateLevel, QString()); }},
    };
}
