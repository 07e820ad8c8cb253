// Phase 1: the character's lists and counters back to their start values.
#include "core/npc_record.h"
#include "designer/designer_object.h"
#include "designer/script_engines.h"
#include "designer/skills/core_skills.h"
#include "designer/skills/skill_limits.h"
#include "equipment/aspects.h"
#include "equipment/weapon_list.h"
#include "generation/blank_list.h"
#include "generation/generation_run.h"
#include "generation/generation_slots.h"
#include "generation/generation_state_reset.h"
#include "generation/window_controls.h"
#include "scripting/npc_object.h"
#include "startup/main_window/qx_main.h"
#include "startup/rule_tables/weapon_damage.h"

#include <QAction>

namespace {

// Reads the fixed ability-gain choices of the option panel.
class WindowAbilityGains : public AbilityGainControls {
public:
    // Holds a reference to the window. At its one use below it is a temporary that lives only for
    // the ResetGenerationState call.
    explicit WindowAbilityGains(const QXMain& window) : window_(window) {}
    bool sgSystemTicked() const override { return ticked(window_, "SGSystem"); }
    QString statGainText(int index) const override { return comboText(window_, "cboStatGain", index); }

private:
    const QXMain& window_;
};

// A missing formatted-text menu item counts as unchecked, so the plain text box is shown. Only one
// of the two stat block boxes is visible, and tab 0's caption names the one in use.
void showStatBlockView(GenerationRun& run)
{
    const QAction* formatted = run.window.menuItem(QStringLiteral("mnuFormattedText"));
    const bool rich = formatted && formatted->isChecked();
    windowControl<forms::RichTextBox>(run.window, "rtfNPCStatBlock").setVisible(rich);
    windowControl<forms::TextBox>(run.window, "txtNPCStatBlock").setVisible(!rich);
    windowControl<forms::TabStrip>(run.window, "SSTab3")
        .setTabCaption(0, rich ? QStringLiteral("Stat Block [Formatted]") : QStringLiteral("Stat Block [Text]"));
}

void clearCharacterNumbers(GenerationRun&)
{
    // The registered per-run resets run before the NPC's own fields are cleared.
    for (const auto& reset : generationSlots().PerRunResets)
        reset();
    NPC().ArmoredSpeed = 0;
    ResetWeaponCounts();
    makeBlank(CoreSkills);
    makeBlank(ForbiddenSkills);
    Designer().resetRunCounters();
    NPCRecord& npc = CurrentNPC;
    npc.NPCName.Name.clear();
    npc.NPCName.NamePart2.clear();
    npc.NameRuleFile.clear();
    npc.Options.WeaponFamiliarity.clear();
    npc.HitPoints = 0;
    npc.RaceName.clear();
    npc.FirstRaceName.clear();
    npc.ACP = -99;
    npc.MaxDex = -99;
    npc.TotalSkillPoints = 0;
    npc.NeverFlatFooted = 0;
    npc.ShieldType = -1;
    npc.ArmorType = -1;
    npc.TWFLevel = 0;
    npc.TwoWeaponFighting = QStringLiteral("No");
    npc.TWFCombination.clear();
    for (SaveRecord* save : {&npc.Saves.Fort, &npc.Saves.Reflex, &npc.Saves.Will}) {
        save->Value = 0;
        save->Epic = 0;
    }
    // ConMod survives the reset of the ability scores: it is saved, the scores are replaced by a
    // default AbilityScores, and the saved value is put back.
    const vb::Integer conMod = npc.Stats.ConMod;
    npc.Stats = AbilityScores{};
    npc.Stats.ConMod = conMod;
    // The initiative list must be blanked before entry 0 is named "Dex"; in the other order, the
    // name would be erased.
    makeBlank(npc.InitiativeMods);
    ResetAspects();
    npc.InitiativeMods[0].Kind = QStringLiteral("Dex");
    npc.Languages.clear();
    npc.BonusLanguages.clear();
    npc.SkillPoints = 0;
}

void setUpDefaultLists(GenerationRun&)
{
    NPCRecord& npc = CurrentNPC;
    makeBlank(npc.Possessions);
    makeBlank(npc.Movement);
    makeBlank(npc.ArmorItems);
    makeBlank(npc.SpecialAttacks);
    makeBlank(npc.SpellLikeAbilities);
    makeBlank(npc.SpecialQualities);
    makeBlank(npc.WeaponItems);
    makeBlank(npc.Skills);
    // Set after makeBlank, so the first movement entry is ground movement.
    npc.Movement[0].Mode = QStringLiteral("Ground");
}

} // namespace

// Returns the steps in the order listed. Entries with a null action carry only a status text, and
// the last entry has no text. The designer-building steps call the slots obtained here when the
// list is built.
std::vector<GenerationStep> phaseOneSteps()
{
    const GenerationSlots& services = generationSlots();
    return {
        {nullptr, "NPC Generation: Phase 1"},
        {[](GenerationRun&) { LoadFeatScript(QString()); }, "NPC Generation: Phase 1: Finished Loading Feat Script"},
        {[](GenerationRun& run) { windowControl<forms::Label>(run.window, "QualityLabel").setVisible(false); }},
        {showStatBlockView, "NPC Generation: Phase 1: Established default formats"},
        {[](GenerationRun&) { LoadWeaponDamageTable(); }, "NPC Generation: Phase 1: Loaded Weapon System"},
        {clearCharacterNumbers, "NPC Generation: Phase 1: Establishing Default Numbers"},
        {[&services](GenerationRun&) {
             runSlot(services.BuildWeaponDesigner);
             runSlot(services.BuildFeatDesigner);
         },
         "NPC Generation: Phase 1: Weapon and Feat Designers Created"},
        {setUpDefaultLists, "NPC Generation: Setup default arrays"},
        {[&services](GenerationRun& run) {
            // The generation state is reset from the window's ability-gain choices before the
            // skill designer is built.
            ResetGenerationState(WindowAbilityGains(run.window));
            runSlot(services.BuildSkillDesigner);
        }},
    };
}
