#include "app/main_window_script_members.h"

#include "designer/qxmain_event_members.h"
#include "designer/panels/designer_panels.h"
#include "encounter/qxmain_encounter_members.h"
#include "equipment/attacks/qxmain_attack_members.h"
#include "designer/templates/designer_template_members.h"
#include "equipment/qxmain_weapon_members.h"
#include "generation/option_panel/qxmain_option_panel_members.h"
#include "generation/qxmain_generation_members.h"
#include "scripting/qxmain_trait_members.h"
#include "skills_feats/skills/qxmain_skill_members.h"
#include "skills_feats/skills_feats_services.h"
#include "spells/qxmain_spell_members.h"
#include "startup/main_window/qxmain_script_object.h"
#include "startup/plugins/plugin_members.h"
#include "statblock_output/lines/qxmain_line_members.h"
#include "statblock_output/lines/qxmain_script_modifiers.h"
#include "statblock_output/presentation/qxmain_presentation_members.h"
#include "statblock_writer/qxmain_writer_members.h"

void registerMainWindowScriptMembers()
{
    // Every subsystem's members of "QXMain"/"Me", in the order they are added.
    static const QXMainMemberArea areas[] = {
        addTraitScriptMembers,
        addWeaponListMembers,
        addAttackAndEquipmentMembers,
        addScriptModifierMembers,
        addEventScriptMembers,
        addDesignerPanelMembers,
        addDesignerTemplateMembers,
        addStatBlockLineMembers,
        addStatBlockPresentationMembers,
        addStatBlockWriterMembers,
        addGenerationMembers,
        addSkillEngineMembers,
        addOptionPanelMembers,
        addFeatMembers,
        addSpellEngineMembers,
        addPluginMembers,
        addEncounterMembers,
    };
    setQXMainMemberAreas(areas);
}
