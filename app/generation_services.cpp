#include "app/generation_services.h"

#include "core/designer_wishes.h"
#include "core/npc_record.h"
#include "core/shared_state.h"
#include "designer/feat_designer.h"
#include "designer/panels/designer_panels.h"
#include "encounter/ed_object.h"
#include "equipment/arming.h"
#include "equipment/engine/equipment_engine.h"
#include "generation/generation_slots.h"
#include "platform/forms/combo_box.h"
#include "scripting/npc/npc_caster_levels.h"
#include "skills_feats/background/background_packages.h"
#include "skills_feats/deities/deity_choice.h"
#include "skills_feats/skills/languages.h"
#include "skills_feats/skills/skill_engine_slots.h"
#include "skills_feats/skills/skill_update.h"
#include "skills_feats/skills/synergies.h"
#include "spells/spell_choice.h"
#include "spells/spell_engine_driver.h"
#include "spells/spell_text.h"
#include "startup/main_window/qx_main.h"
#include "startup/main_window/qxmain_script_object.h"
#include "statblock_output/lines/modifier_text.h"
#include "statblock_output/lines/sla_list.h"
#include "statblock_output/presentation/presentation_state.h"
#include "statblock_output/presentation/statblock_step.h"
#include "statblock_writer/writer_frame.h"

namespace {

// The Designer's wish lists and internal-block settings start every character empty.
void resetDesignerWishes()
{
    WeaponList.assign(1, StringTriple{});
    RacialWeaponMods.assign(1, ModifierEntry{});
    ArmorList.assign(1, StringPair{});
    ShieldList.assign(1, StringPair{});
    Exceptions.assign(1, ExceptionEntry{});
    ClearFeatLists();
    FamiliarSkillBonuses.assign(1, ModifierEntry{});
    ISBStats.clear();
    ISBSaves.clear();
    ISBSkillsByName.clear();
    DSSList.assign(1, QString());
}

// The spell text's footnotes and caster-level notes start every character empty.
void resetSpellNotes()
{
    ClearSpellFootnotes();
    CasterLevelNotes.assign(1, CasterLevelNote{});
}

// A step on the main window; nothing without one.
GenerationSlots::Step onWindow(void (*step)(forms::Form&))
{
    return [step] {
        if (QXMain* window = QXMain::instance())
            step(*window);
    };
}

QString chosenFormat()
{
    QXMain* window = QXMain::instance();
    auto* box = window ? window->findControl<forms::ComboBox>(QStringLiteral("cboStatBlockFormat")) : nullptr;
    return box ? box->Text() : QString();
}

} // namespace

void fillGenerationSlots()
{
    GenerationSlots& run = generationSlots();
    run.ED = EDRef;
    run.PerRunResets = {ResetSLAList, ResetPresentationState, ResetSpellChoiceState, resetSpellNotes, resetDesignerWishes};
    run.BuildWeaponDesigner = onWindow(BuildWeaponDesigner);
    run.BuildFeatDesigner = [] {
        FeatDesignerList.assign(1, PairEntry{});
        onWindow(BuildFeatDesigner)();
    };
    run.BuildSkillDesigner = onWindow(BuildSkillDesigner);
    run.CorrectAlignment = CorrectAlignment;
    run.PickAlignmentFromTable = PickAlignmentFromTable;
    run.PickDeityAndAlignment = PickDeityAndAlignment;
    run.PickDeityAlignment = PickDeityAlignment;
    run.ChooseDeityForAlignment = ChooseDeityForAlignment;
    run.PickDeityWeapon = PickDeityWeapon;
    run.ChooseBackgroundPackage = ChooseBackgroundPackage;
    run.RT_SpellGenEngine = [](vb::Integer slot, vb::Integer level) { RT_SpellGenEngine(slot, level); };
    run.SkillUpdate = SkillUpdate;
    run.ApplySynergyBonus = ApplySynergyBonus;
    run.ResolveLanguages = ResolveLanguages;
    skillEngineSlots().EDAddTDS = EDAddTDS;
    run.ArmNPC = ArmNPC;
    run.WeaponTable = WeaponTable;
    run.EquipmentEngine = [](vb::Integer& skipPurchases) { EquipmentEngine(QXMainRef(), skipPurchases); };
    run.StatBlockMerge = StatBlockMerge;
    run.LoadStatBlockFormat = [] { LoadStatBlockFormat(chosenFormat()); };
}
