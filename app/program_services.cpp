#include "app/program_services.h"

#include "app/generation_services.h"
#include "app/main_window_script_members.h"
#include "app/script_services.h"
#include "app/statblock_services.h"
#include "core/script_ui/qt_window_system.h"
#include "equipment/armor_editor/frm_armor_shield.h"
#include "equipment/equipment_window_parts.h"
#include "designer/designer_services.h"
#include "designer/designer_window_parts.h"
#include "designer/equipment_services.h"
#include "designer/skills/skill_services.h"
#include "designer/spells/caster_window_parts.h"
#include "designer/panels/designer_panels.h"
#include "designer/templates/designer_template_window_parts.h"
#include "designer/trait_catalogue_window_parts.h"
#include "encounter/commands/encounter_commands_wiring.h"
#include "encounter/encounter_window_parts.h"
#include "generation/editors/frm_mod_ability.h"
#include "generation/generate_command.h"
#include "generation/option_panel/option_panel_wiring.h"
#include "scripting/class_query_window.h"
#include "skills_feats/skills/skill_engine_services.h"
#include "skills_feats/skills_feats_services.h"
#include "spells/spell_editor/frm_spell_list_editor.h"
#include "spells/spell_services.h"
#include "statblock_output/card/card_window_parts.h"
#include "statblock_output/lines/qxmain_script_modifiers.h"
#include "statblock_output/presentation/statblock_window_parts.h"

#include <QThreadPool>

namespace {

// Qt's raster painter splits every fill more than about a hundred rows high
// into pieces for the global thread pool and waits for them. This window's
// fills are a scroll bar or a text box high, where waking the pool's threads
// costs more than the fill itself: one pool thread keeps it to a single wake-up.
void keepPaintingMostlyInline() { QThreadPool::globalInstance()->setMaxThreadCount(1); }

} // namespace

void installProgramServices()
{
    keepPaintingMostlyInline();
    installQtWindowSystem();
    installScriptServices();
    registerTraitCatalogueWindowParts();
    registerDesignerWindowParts();
    registerDesignerPanels();
    registerDesignerTemplateParts();
    installDesignerServices();
    installSkillServices();
    installSkillEngine();
    installSkillsFeatsServices();
    installSpellServices();
    registerCasterWindowParts();
    installEquipmentServices();
    registerEquipmentWindowParts();
    registerClassQueryWindowParts();
    registerStatBlockWindowParts();
    registerGameReadyCardParts();
    registerEncounterWindowParts();
    registerEncounterCommands();
    installStatBlockServices();
    installNpcListKeepers();
    registerMainWindowScriptMembers();
    registerGenerateCommand();
    registerOptionPanel();
    registerModAbilityCommand();
    registerArmorShieldCommand();
    registerSpellEditorCommand();
    fillGenerationSlots();
}
