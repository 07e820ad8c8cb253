// The bundled Traits.vbs: the rule files it loads at start and its skill
// procedures.
#include "core/npc_record.h"
#include "designer/rule_lists.h"
#include "designer/scl_include.h"
#include "designer/skills/core_skills.h"
#include "designer/skills/name_list.h"
#include "designer/skills/skill_limits.h"
#include "designer/skills/skill_table.h"
#include "designer/text_data_store.h"
#include "designer/traits_engine.h"
#include "equipment/aspects.h"
#include "scripting/trait_catalogue.h"
#include "tests/scripting/fake_trait_lists.h"
#include "tests/startup/install_folder.h"

#include <gtest/gtest.h>

namespace {

// SetUp builds the state in order: bundled rules in a temporary install, the rules folder, a fresh
// NPC, cleared aspects and name lists, then Traits.vbs is included, the engine rehashed and its
// designer data loaded.
class BundledInclude : public ::testing::Test {
protected:
    void SetUp() override
    {
        install.addBundledRules();
        Config.RulesFolder = QStringLiteral("\\scriptInstall\\");
        CurrentNPC = NPCRecord{};
        // The NPC starts with one skill entry; the TraitHandler test expects the count still to be
        // one after the trade's skill is given.
        CurrentNPC.Skills.resize(1);
        ResetAspects();
        ClearNames(CoreSkills);
        ClearNames(ForbiddenSkills);
        QString name = QStringLiteral("Traits.vbs");
        // The included text must be in place before the engine is rehashed and the data-loading
        // procedure is run.
        SclInclude(name);
        RehashTraitsEngine();
        RunLoadDesignerData();
    }
    void TearDown() override
    {
        // The globals are cleared so the next test's SetUp starts from an empty trait set and NPC.
        Traits.clear();
        CurrentNPC = NPCRecord{};
    }

    // One argument is passed when second is empty, otherwise two, so a one-parameter procedure is
    // called with first alone; an empty second can therefore never be passed.
    void run(const QString& procedure, vb::Variant first = vb::Variant(), vb::Variant second = vb::Variant())
    {
        vb::Variant* args[] = {&first, &second};
        TraitsEngine().run(procedure, {args, second.isEmpty() ? std::size_t(1) : std::size_t(2)});
    }
    // Returns a pointer into CurrentNPC.Skills, valid until that vector changes, or null when no
    // skill has that name.
    const NPCSkill* held(const QString& name) const
    {
        for (const NPCSkill& skill : CurrentNPC.Skills) {
            if (skill.SkillName == name)
                return &skill;
        }
        return nullptr;
    }

    InstallFolder install;
    FakeTraitLists lists;
};

} // namespace

TEST_F(BundledInclude, LoadDesignerDataLoadsTheRuleFiles)
{
    EXPECT_FALSE(lists.list(QStringLiteral("cboRaceSelection")).isEmpty());
    // At least 80 skills must load, among them the six named below.
    ASSERT_GE(SkillTable.size(), 80u);
    for (const char* name : {"Appraise", "Craft (Alchemy)", "Knowledge (The Planes)", "Perform (Sing)",
                             "Profession (Sailor)", "Use Rope"}) {
        EXPECT_TRUE(std::any_of(SkillTable.begin(), SkillTable.end(),
                                [&](const SkillTableEntry& e) { return e.SkillName == QLatin1String(name); }))
            << name;
    }
    for (const SkillTableEntry& entry : SkillTable) {
        EXPECT_TRUE(QStringList({"Str", "Dex", "Con", "Int", "Wis", "Cha", "None"}).contains(entry.KeyAbility))
            << entry.SkillName.toStdString();
        // Every table entry repeats its skill name in Field5.
        EXPECT_EQ(entry.Field5, entry.SkillName);
    }
    EXPECT_TRUE(GetList(QStringLiteral("LanguageList"), QString()).contains(QStringLiteral(":Common:")));
    // Counting in the comma-joined list shows Elven is listed exactly once.
    EXPECT_EQ(GetList(QStringLiteral("LanguageList"), QStringLiteral(",")).count(u"Elven"), 1);
    EXPECT_EQ(Expressions.size(), 1u);
    // Any script error logged during loading would put "Error in" into Debug.log.
    EXPECT_FALSE(install.lines(QStringLiteral("Debug.log")).join(u'\n').contains(QStringLiteral("Error in")));
}

TEST_F(BundledInclude, RaceTraitsGiveRacialBonusesOnce)
{
    CurrentNPC.RaceName = QStringLiteral("Elf");
    // RaceTraits runs for levels 1, 2 and 3, yet Spot and Listen end at 2, so the racial bonus is
    // given once and not per level.
    for (int level = 1; level <= 3; ++level)
        run(QStringLiteral("RaceTraits"), vb::Variant(vb::Integer(level)));
    ASSERT_NE(held(QStringLiteral("Spot")), nullptr);
    EXPECT_EQ(held(QStringLiteral("Spot"))->RaceBonus, 2);
    EXPECT_EQ(held(QStringLiteral("Listen"))->RaceBonus, 2);
}

TEST_F(BundledInclude, ClassTraitsMakeTheSkillsOfTheClassesSetUpCore)
{
    // Rogue and Wizard are set up (their scripts named their class skills);
    // Ranger's levels come later, so its skills are not class skills yet.
    CurrentNPC.ClassSlots[0].ClassName = QStringLiteral("Rogue");
    CurrentNPC.ClassSlots[1].ClassName = QStringLiteral("Wizard");
    CurrentNPC.ClassSlots[2].ClassName = QStringLiteral("Ranger");
    // Each class gets named skills and skill families through the text data store before
    // ClassTraits runs.
    AddTDS(QStringLiteral("ClassSkills"), QStringLiteral("Rogue"), QStringLiteral("Hide:Tumble"));
    AddTDS(QStringLiteral("ClassSkillFamilies"), QStringLiteral("Rogue"), QStringLiteral("Craft"));
    AddTDS(QStringLiteral("ClassSkills"), QStringLiteral("Wizard"), QStringLiteral("Spellcraft"));
    AddTDS(QStringLiteral("ClassSkillFamilies"), QStringLiteral("Wizard"), QStringLiteral("Knowledge"));
    run(QStringLiteral("ClassTraits"), vb::Variant(vb::Integer(1)));
    EXPECT_TRUE(IsCore(QStringLiteral("Hide")));
    EXPECT_TRUE(IsCore(QStringLiteral("Spellcraft")));
    // A family makes every skill of that family core: Knowledge for the wizard, Craft for the
    // rogue.
    EXPECT_TRUE(IsCore(QStringLiteral("Knowledge (Nature)")));
    EXPECT_TRUE(IsCore(QStringLiteral("Craft (Alchemy)")));
    EXPECT_FALSE(IsCore(QStringLiteral("Ride")));
    EXPECT_FALSE(IsCore(QStringLiteral("Survival")));
}

TEST_F(BundledInclude, TraitHandlerFavoursTheBackgroundTrade)
{
    run(QStringLiteral("TraitHandler"), vb::Variant(QStringLiteral("Blacksmith")), vb::Variant(vb::Integer(1)));
    // The Female trait gives no skill, so only the trade's skill is held afterwards.
    run(QStringLiteral("TraitHandler"), vb::Variant(QStringLiteral("Female")), vb::Variant(vb::Integer(1)));
    ASSERT_EQ(CurrentNPC.Skills.size(), 1u);
    EXPECT_EQ(CurrentNPC.Skills[0].SkillName, "Craft (Weaponsmithing)");
}
