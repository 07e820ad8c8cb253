/*
 * Fills the Designer's skill slots, the stat block slot and the NPC object's slots with the skill
 * engine's functions. It also queues a hook that wires the main window's SkillDetailLevel check
 * box to SkillDetailLevel_Click.
 */
#include "skills_feats/skills/skill_engine_services.h"

#include "designer/skills/skill_neighbours.h"
#include "designer/statblock_neighbours.h"
#include "platform/forms/check_box.h"
#include "scripting/npc_neighbours.h"
#include "skills_feats/skills/class_skill_step.h"
#include "skills_feats/skills/skill_line.h"
#include "skills_feats/skills/skill_purchase.h"
#include "skills_feats/skills/skill_update.h"
#include "startup/main_window/main_window_parts.h"
#include "startup/main_window/qx_main.h"

void installSkillEngine()
{
    skillNeighbours().ClassSkills = [](vb::Integer classLevel, vb::Integer npcLevel, vb::Integer points,
                                       const QString& className) {
        ClassSkills(classLevel, npcLevel, points, className);
    };
    statBlockNeighbours().SkillStatUpdate = SkillStatUpdate;
    NpcNeighbours& npc = npcNeighbours();
    npc.SkillUpdate = SkillUpdate;
    npc.SkillPurchase = SkillPurchase;
    // Runs when the window adds its controls; a window without that box gets no click handler.
    mainWindowParts().addControls.push_back([](QXMain& window) {
        if (auto* box = window.findControl<forms::CheckBox>(QStringLiteral("SkillDetailLevel")))
            box->Click = [&window] { SkillDetailLevel_Click(window); };
    });
}
