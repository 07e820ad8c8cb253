// Phase 2: NPC options, the race, identity, alignment and deity, and the
// ability scores.
#include "core/colon_lists.h"
#include "core/config_record.h"
#include "core/dice.h"
#include "core/npc_record.h"
#include "core/text_helpers.h"
#include "designer/text_data_store.h"
#include "generation/ability_panel.h"
#include "generation/ability_scores.h"
#include "generation/generation_run.h"
#include "generation/generation_slots.h"
#include "generation/npc_options.h"
#include "generation/option_panel/script_questions.h"
#include "generation/window_controls.h"
#include "platform/vb/same_lower.h"
#include "scripting/trait_catalogue.h"
#include "scripting/trait_scripts.h"
#include "startup/main_window/qx_main.h"

namespace {

const QString NoneChoice = QStringLiteral("None");
const QString Random = QStringLiteral("Random");

// An entry of the list drawn from index 1 on: the first entry ("Random") never.
QString drawFromList(const forms::ComboBox& list)
{
    return list.List(static_cast<int>(RollDiceString(QStringLiteral("1d") + QString::number(list.ListCount() - 1))));
}

// The list's text, or an entry drawn from it when its text is "Random".
QString pickedOrDrawn(const QXMain& window, const char* name)
{
    const auto& list = windowControl<forms::ComboBox>(window, name);
    return list.Text() == Random ? drawFromList(list) : list.Text();
}

void recordDomains(GenerationRun& run)
{
    const QString chosen = GetTDS(QStringLiteral("NPC"), QStringLiteral("Domains"), QString());
    AddTDS(QStringLiteral("NPC"), QStringLiteral("Domains"),
           chosen + u':' + comboText(run.window, "cboDomainSelection", 0) + u':'
               + comboText(run.window, "cboDomainSelection", 1) + u':');
}

// A race whose "RR" tag lists races stands for one of them, drawn by weight
// when the entries carry weights.
void chooseRace(GenerationRun& run)
{
    const QString picked = comboText(run.window, "cboRaceSelection");
    const QString races = TagValue(GetTraitBackGround(picked, QStringLiteral("Race")), QStringLiteral("RR"));
    if (vb::Trim(races).isEmpty())
        run.raceChoice = vb::Trim(picked);
    else
        run.raceChoice = races.contains(u'|') ? WeightedPick(races) : RandomPick(races);
}

void setWealth(GenerationRun& run)
{
    const QString wealth = windowControl<forms::TextBox>(run.window, "txtWealth").Text();
    if (vb::IsNumeric(wealth))
        CurrentNPC.NPCWealth = wealth;
}

void chooseProfession(GenerationRun& run)
{
    const auto& list = windowControl<forms::ComboBox>(run.window, "cboProfession");
    if (list.Text() != Random) {
        CurrentNPC.BackGroundProfession = list.Text();
        return;
    }
    const QString classTags = GetTraitBackGround(comboText(run.window, "cboClassSelection", 0), QStringLiteral("Class"));
    const QString professions = TagValue(classTags, QStringLiteral("Background"));
    if (!CurrentNPC.Options.BackGroundList.isEmpty())
        CurrentNPC.BackGroundProfession = RandomPick(CurrentNPC.Options.BackGroundList);
    else if (!professions.isEmpty())
        CurrentNPC.BackGroundProfession = RandomPick(professions);
    else
        CurrentNPC.BackGroundProfession = drawFromList(list);
}

// Sets the member from a filled slot; an empty slot leaves it as it is.
template <class Slot, class... Args>
void setFrom(QString& member, const Slot& slot, Args&&... args)
{
    if (slot)
        member = slot(std::forward<Args>(args)...);
}

void chooseAlignmentAndDeity(GenerationRun& run)
{
    const GenerationSlots& services = generationSlots();
    NPCRecord& npc = CurrentNPC;
    const auto& alignment = windowControl<forms::ComboBox>(run.window, "cboAlignment");
    const auto& deity = windowControl<forms::ComboBox>(run.window, "cboDeity");
    const QString alignmentText = alignment.Text();
    const QString deityText = deity.Text();
    const bool noGod = vb::sameLowerTrim(deityText, u"none");
    const bool randomGod = vb::sameLowerTrim(deityText, u"random");
    if (vb::sameLowerTrim(Config.GameMode, u"-m")) {
        setFrom(npc.Alignment, services.PickAlignmentFromTable, alignmentText);
    } else if (alignment.Visible() && alignmentText == Random) {
        if (noGod) {
            setFrom(npc.Alignment, services.CorrectAlignment, vb::Trim(alignmentText), vb::Integer(1));
        } else if (randomGod && deity.Visible()) {
            setFrom(npc.Alignment, services.PickDeityAndAlignment);
        } else if (deity.Visible()) {
            npc.Deity = vb::Trim(deityText);
            setFrom(npc.Alignment, services.PickDeityAlignment, npc.Deity);
        }
    } else {
        if (alignment.Visible())
            setFrom(npc.Alignment, services.CorrectAlignment, vb::Trim(alignmentText), vb::Integer(1));
        if (deity.Visible() && !noGod) {
            if (!randomGod)
                npc.Deity = vb::Trim(deityText);
            else
                setFrom(npc.Deity, services.ChooseDeityForAlignment, npc.Alignment);
        }
    }
    setFrom(npc.DeityWeapon, services.PickDeityWeapon, npc.Deity);
}

// "4 HD" gives 4; "None" none. Any other text that is no number fails the run.
void setAdvancedHitDice(GenerationRun& run)
{
    const QString advanced = comboText(run.window, "cboAdvanced");
    CurrentNPC.RacialHD.AdvancedHD =
        advanced == NoneChoice ? vb::Integer(0) : vb::CInt(vb::Trim(advanced.toLower().remove(QStringLiteral("hd"))));
    ResolveAdvancedTag(run.window);
}

void findBloodlineBase(GenerationRun& run)
{
    run.bloodlineBase.clear();
    const QString bloodline = vb::Trim(comboText(run.window, "cboBloodline"));
    if (bloodline == NoneChoice)
        return;
    const QString script = GetTraitScriptName(bloodline, QStringLiteral("Bloodline"));
    if (script != NoneChoice)
        run.bloodlineBase = ScriptBaseName(script);
}

} // namespace

std::vector<GenerationStep> phaseTwoSteps()
{
    return {
        {nullptr, "NPC Generation: Phase 2"},
        {[](GenerationRun& run) { RunNPCOptions(run.window); }},
        {recordDomains},
        {chooseRace, "NPC Generation: Phase 2: Race Selection"},
        {[](GenerationRun& run) { ASO_TDS_Link(run.window); }, "NPC Generation: Phase 2: ASO TDS Link"},
        {setWealth, "NPC Generation: Phase 2: Wealth"},
        {[](GenerationRun& run) { CurrentNPC.Region = pickedOrDrawn(run.window, "cboRegion"); },
         "NPC Generation: Phase 2: Region"},
        {chooseProfession, "NPC Generation: Phase 2: Profession"},
        {[](GenerationRun& run) { CurrentNPC.NPCSex = pickedOrDrawn(run.window, "cboSex"); },
         "NPC Generation: Phase 2: Sex"},
        {nullptr, "NPC Generation: Phase 2: Domain Code"},
        {chooseAlignmentAndDeity, "NPC Generation: Phase 2: Alignment"},
        {[](GenerationRun& run) { RollStats(abilityRollChoice(run.window)); }, "NPC Generation: Phase 2: Roll Stats"},
        {nullptr, "NPC Generation: Phase 2: Adjust Stats"},
        {setAdvancedHitDice, "NPC Generation: Phase 2: Advanced"},
        {findBloodlineBase},
    };
}
