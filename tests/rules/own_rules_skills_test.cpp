// "Skyward" skills through the real "Generate NPC" button: the skill file's
// third field is the rule set's own text, and the skill line writes a skill
// by its ranks and bonuses alone.
#include "core/npc_record.h"
#include "tests/rules/own_rules_window.h"

namespace {

// A race with a racial bonus in a skill it never buys ranks in, which its own
// skill file marks "Trained".
struct OwnRulesSkills : OwnRulesWindow {
    void addRules() override
    {
        OwnRulesWindow::addRules();
        addRuleFile(QStringLiteral("watch_skills.txt"), {QStringLiteral("Nightwatch,Wis,Trained,0,Nightwatch")});
        addRuleFile(QStringLiteral("watch_traits.txt"), {QStringLiteral("Gullkin,Race,gullkin.vbs")});
        addRuleFile(QStringLiteral("gullkin.vbs"), QStringLiteral(R"(Sub RaceScript()
    NPC.RaceName = "Gullkin"
    NPC.RacialName "Gullkin", "Skyfolk"
    NPC.RaceType = "Skyfolk"
    NPC.RaceSize = "Medium"
    NPC.Space = "5"
    NPC.Reach = "5"
    NPC.SetMovement "Ground", 20
    NPC.SetLanguages "Windspeech"
    Designer.SkillRaceBonus "Nightwatch", 3, "Gullkin"
    Designer.ForbiddenSkill "Nightwatch"
End Sub)").split(u'\n'));
    }
};

} // namespace

TEST_F(OwnRulesSkills, ASkillMarkedInTheThirdFieldShowsItsRacialBonusWithoutRanks)
{
    for (const char* rows : {"Deckhand 1", "Navigator 3"}) {
        generateRows(QStringLiteral("Gullkin"), rows, 7);
        expectCleanRun(rows);
        const auto watch = std::find_if(CurrentNPC.Skills.begin(), CurrentNPC.Skills.end(),
                                        [](const NPCSkill& skill) { return skill.SkillName == u"Nightwatch"; });
        ASSERT_NE(watch, CurrentNPC.Skills.end()) << rows;
        EXPECT_EQ(watch->Ranks, 0) << rows;
        const int total = 3 + watch->StatBonus;
        const QString skills = field(QStringLiteral("Skills"));
        EXPECT_TRUE(skills.contains(QStringLiteral("Nightwatch %1%2").arg(total >= 0 ? "+" : "").arg(total)))
            << rows << "\n" << block().toStdString();
        EXPECT_TRUE(skills.contains(QLatin1String("+3 racial"))) << rows;
    }
}
