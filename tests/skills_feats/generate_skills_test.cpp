// "Generate NPC" on the bundled rules spends the fighter's skill points
// within the rank limits and gives the character a skill line.
#include "core/shared_state.h"
#include "skills_feats/skills/languages.h"
#include "skills_feats/skills/skill_line.h"
#include "skills_feats/skills/skill_update.h"
#include "skills_feats/skills/synergies.h"
#include "tests/generation/generate_window.h"

#include <QRegularExpression>

namespace {

// Installs the skill update, synergy and language steps into the generation slots.
struct GenerateSkills : GenerateWindow {
    void SetUp() override
    {
        GenerateWindow::SetUp();
        GenerationSlots& run = generationSlots();
        run.SkillUpdate = SkillUpdate;
        run.ApplySynergyBonus = ApplySynergyBonus;
        run.ResolveLanguages = ResolveLanguages;
        // Creatures is set to one null entry both here and in TearDown, so no creature from
        // another test is seen.
        Creatures.assign(1, nullptr);
    }
    void TearDown() override
    {
        Creatures.assign(1, nullptr);
        GenerateWindow::TearDown();
    }
};

} // namespace

TEST_F(GenerateSkills, AHumanFighterSpendsItsPointsWithinTheLimits)
{
    for (int level : {1, 4}) {
        choose("cboClassLevel", 0, QString::number(level));
        generate();
        // An empty stat block counts as a clean run, and its text is printed when it isn't empty.
        ASSERT_TRUE(statBlock().isEmpty()) << statBlock().toStdString();
        // Elite array: Int 10. Fighter 2 + human 1 a level, four times at the first.
        EXPECT_EQ(CurrentNPC.TotalSkillPoints, 12 + 3 * (level - 1)) << level;
        int spent = 0;
        for (const NPCSkill& skill : CurrentNPC.Skills) {
            spent += skill.PointsSpent;
            // Worked numbers: at level 4 a core skill may reach 7 ranks and a cross-class one 3,
            // half of 7 rounded down.
            const int limit = skill.IsCore == 1 ? level + 3 : (level + 3) / 2;
            EXPECT_LE(skill.Ranks, limit) << skill.SkillName.toStdString() << " at level " << level;
            // A cross-class rank costs two points.
            EXPECT_EQ(skill.PointsSpent, skill.IsCore == 1 ? skill.Ranks : 2 * skill.Ranks)
                << skill.SkillName.toStdString();
        }
        // Points spent plus points left must equal the total: nothing is lost or created.
        EXPECT_EQ(spent + CurrentNPC.SkillPoints, CurrentNPC.TotalSkillPoints);

        const QString line = DisplaySkillBlock(0, false, {});
        // Expects entries "Name +n" joined by ", " and ending with a full stop.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^([A-Z][A-Za-z ()]+ [+-]\\d+, )*[A-Z][A-Za-z ()]+ [+-]\\d+\\.$"))
                        .match(line)
                        .hasMatch())
            << line.toStdString();
    }
}
