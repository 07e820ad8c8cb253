/*
 * Connects this module's feat, skill and background functions to the slot tables of the rule
 * engine, the NPC object, equipment, the Designer, the skill engine and the main window. Until
 * installSkillsFeatsServices runs, those slots keep whatever they held before. addFeatMembers
 * registers the script method DoClassBonus on a host class table.
 */
#include "skills_feats/skills_feats_services.h"

#include "designer/designer_neighbours.h"
#include "designer/rule_engine_slots.h"
#include "designer/skills/skill_neighbours.h"
#include "equipment/equipment_neighbours.h"
#include "scripting/npc_neighbours.h"
#include "skills_feats/background/background_packages.h"
#include "skills_feats/feats/feat_keywords.h"
#include "skills_feats/feats/feat_list.h"
#include "skills_feats/feats/feat_processing.h"
#include "skills_feats/skills/skill_engine_slots.h"
#include "startup/main_window/main_window_parts.h"
#include "startup/main_window/qx_main.h"

void installSkillsFeatsServices()
{
    RuleEngineSlots& rules = ruleEngineSlots();
    rules.ProcessFeat = ProcessFeat;
    rules.HasFeat = HasFeat;
    rules.HasFeatDetail = HasFeatDetail;
    rules.AddFeatEntry = AddFeatEntry;
    // The detail setters here and for the Designer all write the shared CurrentFeat, so the last
    // call wins.
    rules.SetCurrentFeatDetail = [](const QString& detail) { CurrentFeat.Detail = detail; };
    rules.AddWeaponsByType = AddWeaponsByType;

    NpcNeighbours& npc = npcNeighbours();
    npc.HasFeat = HasFeat;
    npc.HasFeatDetail = HasFeatDetail;
    npc.LacksSkillRanks = LacksSkillRanks;
    equipmentNeighbours().HasFeat = HasFeat;

    DesignerNeighbours& designer = designerNeighbours();
    // The Designer's progress value is stored as CurrentFeat.Abandon.
    designer.SetGenFeatProgress = [](vb::Integer abandon) { CurrentFeat.Abandon = abandon; };
    designer.SetGenFeatDetailLine = [](const QString& detail) { CurrentFeat.Detail = detail; };

    skillNeighbours().BackgroundPackageSkills = BackgroundPackageSkills;
    skillEngineSlots().BackgroundSkillAI = BackgroundSkillAI;
    mainWindowParts().LoadBackgroundPackages = [](QXMain& window) { LoadBackgroundPackages(&window); };
}

void addFeatMembers(vbs::HostClass& table)
{
    // The single Boolean argument is declared ByRef; the method returns an empty Variant.
    table.method("DoClassBonus", {{"Epic", vbs::ParamType::Boolean, vbs::ByRef}}, [](vb::Object&, vbs::HostArgs& a) {
        DoClassBonus(a.boolean(0));
        return vb::Variant();
    });
}
