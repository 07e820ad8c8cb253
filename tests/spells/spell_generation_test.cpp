// "Generate NPC" on the bundled rules with the spell engine in place: the
// class scripts load their spell tables and the engine fills them.
#include "designer/rule_engine_slots.h"
#include "designer/skills/skill_list.h"
#include "equipment/equipment_neighbours.h"
#include "generation/generation_slots.h"
#include "skills_feats/feats/feat_list.h"
#include "spells/spell_choice.h"
#include "spells/spell_engine_driver.h"
#include "spells/spell_services.h"
#include "startup/main_window/debug_console.h"
#include "tests/generation/generate_window.h"

namespace {

struct SpellGeneration : GenerateWindow {
    void SetUp() override
    {
        installSpellServices(); // the load sequence reads the spell files
        GenerateWindow::SetUp();
        Config.MaxSpellLevel = 9; // as the bundled setting says
        generationSlots().RT_SpellGenEngine = [](vb::Integer slot, vb::Integer level) { RT_SpellGenEngine(slot, level); };
        generationSlots().PerRunResets = {ResetSpellChoiceState};
        ruleEngineSlots().AddFeatEntry = AddFeatEntry; // the War domain's feat
        equipmentNeighbours().AddSkill = AddSkill;      // a familiar's gift
    }
    void TearDown() override
    {
        ruleEngineSlots().AddFeatEntry = nullptr;
        equipmentNeighbours().AddSkill = nullptr;
        GenerateWindow::TearDown();
    }

    QStringList spellsOf(const char* className, int level)
    {
        combo("cboClassSelection", 0).setText(QString::fromLatin1(className));
        choose("cboClassLevel", 0, QString::number(level));
        generate();
        EXPECT_TRUE(statBlock().isEmpty()) << statBlock().toStdString();
        return DebugConsoleLines(QStringLiteral("spells"));
    }
};

TEST_F(SpellGeneration, AWizardWritesABookAndAClericGetsDomainSpells)
{
    const QStringList wizard = spellsOf("Wizard", 5);
    ASSERT_FALSE(wizard.isEmpty());
    EXPECT_EQ(wizard.first(), QStringLiteral("Wizard spell list"));
    EXPECT_GT(wizard.filter(QStringLiteral("[3|1|")).size(), 0) << wizard.join(u'\n').toStdString();
    EXPECT_GT(wizard.filter(QStringLiteral("[0|1|")).size(), 10); // every 0-level spell is in the book

    const QStringList cleric = spellsOf("Cleric", 5);
    ASSERT_FALSE(cleric.isEmpty());
    EXPECT_EQ(cleric.first(), QStringLiteral("Cleric spell list"));
    EXPECT_EQ(cleric.filter(QStringLiteral(" [D][")).size(), 3) << cleric.join(u'\n').toStdString();
    EXPECT_EQ(CurrentNPC.ClassSlots[0].Domains.count(u':'), 3);
}

} // namespace
