// After the program's start-up wiring every slot and neighbour hook between
// the subsystems is filled: an empty one is a step the program silently skips.
// Each table lists every member of its struct; a struct that grows a member
// the table does not list fails the size check.
#include "designer/designer_neighbours.h"
#include "designer/rule_engine_slots.h"
#include "designer/skills/skill_neighbours.h"
#include "designer/statblock_neighbours.h"
#include "equipment/equipment_neighbours.h"
#include "generation/generation_slots.h"
#include "scripting/npc/spell_engine_neighbours.h"
#include "scripting/npc_list_keepers.h"
#include "scripting/npc_neighbours.h"
#include "skills_feats/skills/skill_engine_slots.h"
#include "startup/main_window/debug_console.h"
#include "startup/main_window/main_window_parts.h"
#include "startup/plugins/plugin_state.h"
#include "statblock_output/lines/output_neighbours.h"
#include "tests/support/program_window.h"

#include <gtest/gtest.h>

namespace {

// One row of a wiring table: the member's name as the SLOT macro spelled it, and whether that
// member held a callable when the row was built.
struct Slot {
    const char* name;
    bool filled;
};

// Every std::function has the same size, whatever its signature.
constexpr std::size_t FunctionSize = sizeof(std::function<void()>);

// The size check compares sizeof(Struct) with otherMembers bytes plus one FunctionSize per row. A
// struct of 20 functions and one vector passes only with 20 rows and the vector's size as
// otherMembers. It assumes no padding, so any member that is not a std::function must be counted
// in otherMembers and not listed as a row.
template <class Struct>
void expectAllFilled(const char* owner, const std::vector<Slot>& table, std::size_t otherMembers = 0)
{
    EXPECT_EQ(sizeof(Struct), otherMembers + table.size() * FunctionSize)
        << owner << " has a member this test does not list";
    for (const Slot& slot : table)
        EXPECT_TRUE(slot.filled) << owner << "." << slot.name << " is empty after start-up";
}

// #member turns the member's name into text for the failure message. The bool conversion of a
// std::function is true only when it holds a target, so an empty hook gives a false row.
#define SLOT(owner, member) Slot{#member, static_cast<bool>(owner.member)}

// SetUpTestSuite runs once before the suite's first test, so every test below inspects the state
// left by a single call to ProgramWindow::wireOnce.
struct ProgramWiring : ::testing::Test {
    static void SetUpTestSuite() { ProgramWindow::wireOnce(); }
};

} // namespace

TEST_F(ProgramWiring, GenerationSlots)
{
    const GenerationSlots& s = generationSlots();
    // PerRunResets is a container and not a function slot. It is checked for emptiness here, and
    // its byte size goes to the size check as otherMembers instead of a row.
    EXPECT_FALSE(s.PerRunResets.empty());
    expectAllFilled<GenerationSlots>(
        "GenerationSlots",
        {SLOT(s, ED), SLOT(s, BuildWeaponDesigner), SLOT(s, BuildFeatDesigner), SLOT(s, BuildSkillDesigner),
         SLOT(s, CorrectAlignment), SLOT(s, PickAlignmentFromTable), SLOT(s, PickDeityAndAlignment),
         SLOT(s, PickDeityAlignment), SLOT(s, ChooseDeityForAlignment), SLOT(s, PickDeityWeapon),
         SLOT(s, ChooseBackgroundPackage), SLOT(s, SkillUpdate), SLOT(s, RT_SpellGenEngine), SLOT(s, ArmNPC),
         SLOT(s, WeaponTable), SLOT(s, ApplySynergyBonus), SLOT(s, ResolveLanguages), SLOT(s, EquipmentEngine),
         SLOT(s, StatBlockMerge), SLOT(s, LoadStatBlockFormat)},
        sizeof(s.PerRunResets));
}

TEST_F(ProgramWiring, MainWindowParts)
{
    const MainWindowParts& p = mainWindowParts();
    // addControls is likewise not a function slot: it must be non-empty, and its size is passed as
    // otherMembers.
    EXPECT_FALSE(p.addControls.empty());
    expectAllFilled<MainWindowParts>(
        "MainWindowParts",
        {SLOT(p, ResetEDTDS), SLOT(p, LoadSpellSelections), SLOT(p, IncludeTraits), SLOT(p, LoadEquipmentScripts),
         SLOT(p, MagicItemNames), SLOT(p, Rehash), SLOT(p, LoadDesignerData), SLOT(p, LoadSpellLists),
         SLOT(p, ResetSpellWorkLists), SLOT(p, PopulateWeaponDesigner), SLOT(p, PopulateFeatDesigner),
         SLOT(p, LoadBackgroundPackages), SLOT(p, RaceSelectionClick), SLOT(p, TraitEntries), SLOT(p, LoadTraits),
         SLOT(p, PutDesignerOptions), SLOT(p, GetDesignerOptions)},
        sizeof(p.addControls));
}

TEST_F(ProgramWiring, StatBlockOutputNeighbours)
{
    const StatBlockOutputNeighbours& n = statBlockOutputNeighbours();
    // With no otherMembers argument the struct's size must equal exactly these 17 function sizes.
    expectAllFilled<StatBlockOutputNeighbours>(
        "StatBlockOutputNeighbours",
        {SLOT(n, SkillArmorCheckFactors), SLOT(n, SkillStatUpdate), SLOT(n, NameGeneration), SLOT(n, RunTableParser),
         SLOT(n, SetDesignerStatblock), SLOT(n, DesignerRTFBlock), SLOT(n, DesignerSaveFileName),
         SLOT(n, RunSSScript), SLOT(n, RunEventScripts), SLOT(n, RunFamiliarScript), SLOT(n, AddExpVar),
         SLOT(n, Expressions), SLOT(n, EquipmentScriptEngine), SLOT(n, ED), SLOT(n, EDAddTDS),
         SLOT(n, DisplaySkillBlock), SLOT(n, StatBlockMerge)});
}

TEST_F(ProgramWiring, RuleScriptNeighbours)
{
    const NpcNeighbours& n = npcNeighbours();
    // Each table is checked on its own. Because these are EXPECTs and not ASSERTs, an empty slot
    // in one struct still lets the next struct be checked.
    expectAllFilled<NpcNeighbours>(
        "NpcNeighbours", {SLOT(n, AddTDS), SLOT(n, Add_TDS), SLOT(n, NameDash), SLOT(n, SetRacialSkillPoints),
                          SLOT(n, SkillUpdate), SLOT(n, SkillPurchase), SLOT(n, HasFeat), SLOT(n, HasFeatDetail),
                          SLOT(n, LacksSkillRanks), SLOT(n, GetIndex), SLOT(n, SkillRankBonus),
                          SLOT(n, SkillTableSkills), SLOT(n, Expressions)});
    const NpcListKeepers& k = npcListKeepers();
    expectAllFilled<NpcListKeepers>("NpcListKeepers",
                                    {SLOT(k, ModifySA), SLOT(k, ModifySQ), SLOT(k, ModifySLA), SLOT(k, ModifyInit)});
    const SpellEngineNeighbours& s = spellEngineNeighbours();
    expectAllFilled<SpellEngineNeighbours>(
        "SpellEngineNeighbours", {SLOT(s, SpellTable), SLOT(s, CanCastLevel), SLOT(s, FindClassSpell),
                                  SLOT(s, SpellFitsAlignment), SLOT(s, RT_SpellGenEngine), SLOT(s, ClassHasSpell)});
}

TEST_F(ProgramWiring, DesignerNeighbours)
{
    const DesignerNeighbours& d = designerNeighbours();
    expectAllFilled<DesignerNeighbours>(
        "DesignerNeighbours", {SLOT(d, GenerateNPC), SLOT(d, LoadDesignerTemplate), SLOT(d, SaveStatBlock),
                               SLOT(d, SetGenFeatProgress), SLOT(d, SetGenFeatDetailLine), SLOT(d, Weapons)});
    const StatBlockNeighbours& b = statBlockNeighbours();
    expectAllFilled<StatBlockNeighbours>("StatBlockNeighbours",
                                         {SLOT(b, SkillStatUpdate), SLOT(b, StatBlockMerge), SLOT(b, Internal_SB_Gen)});
    const RuleEngineSlots& r = ruleEngineSlots();
    expectAllFilled<RuleEngineSlots>("RuleEngineSlots",
                                     {SLOT(r, ProcessFeat), SLOT(r, HasFeat), SLOT(r, HasFeatDetail),
                                      SLOT(r, AddFeatEntry), SLOT(r, SetCurrentFeatDetail), SLOT(r, AddWeaponsByType),
                                      SLOT(r, DoEpicStuff)});
    const SkillNeighbours& k = skillNeighbours();
    expectAllFilled<SkillNeighbours>("SkillNeighbours", {SLOT(k, ClassSkills), SLOT(k, BackgroundPackageSkills)});
}

TEST_F(ProgramWiring, SkillAndEquipmentNeighbours)
{
    const SkillEngineSlots& k = skillEngineSlots();
    expectAllFilled<SkillEngineSlots>("SkillEngineSlots", {SLOT(k, BackgroundSkillAI), SLOT(k, EDAddTDS)});
    const EquipmentNeighbours& e = equipmentNeighbours();
    expectAllFilled<EquipmentNeighbours>(
        "EquipmentNeighbours",
        {SLOT(e, AddSkill), SLOT(e, SkillCompBonus), SLOT(e, ModifyAC), SLOT(e, MagicItemChoice),
         SLOT(e, DesignerFree), SLOT(e, DMGenieFormat), SLOT(e, CheckException), SLOT(e, CheckExcludeWpn_Sole),
         SLOT(e, IsWeaponType), SLOT(e, NPC), SLOT(e, CompareRace), SLOT(e, AddFormat), SLOT(e, Designer),
         SLOT(e, GetTDS), SLOT(e, PerChance), SLOT(e, HasFeat), SLOT(e, CorrectNumber), SLOT(e, SetNPCWealth),
         SLOT(e, GetSkillRanks), SLOT(e, GetClassLevel), SLOT(e, CompareClass), SLOT(e, CompareBackground),
         SLOT(e, CompareRaceType), SLOT(e, CompareAlignment), SLOT(e, OptionTicked), SLOT(e, WealthCRModifier)});
}

TEST_F(ProgramWiring, PluginAndConsoleHooks)
{
    const PluginNeighbours& p = pluginNeighbours();
    expectAllFilled<PluginNeighbours>("PluginNeighbours", {SLOT(p, ED)});
    // This hook is a single value and not a struct, so its result is tested directly by its bool
    // conversion. The message names the console command that depends on it.
    EXPECT_TRUE(SpellWorkListSource()) << "the console's \"spells sorcerer\" has no list";
}
