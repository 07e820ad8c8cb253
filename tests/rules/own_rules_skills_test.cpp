// "Skyward" skills through the real "Generate NPC" button: the skill file's
// third field is the rule set's own text, the skill line writes a skill by
// its ranks and bonuses alone, and the bonus languages are drawn from the
// race's own list.
#include "core/npc_record.h"
#include "platform/forms/text_box.h"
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

namespace {

// Cloudborn speak Windspeech and may learn Cloudsign or Gullcry; the set's
// language list also names Tradecant. Every Cloudborn has one rank of Speak
// Language and buys none.
struct OwnRulesLanguages : OwnRulesWindow {
    void addRules() override
    {
        OwnRulesWindow::addRules();
        addRuleFile(QStringLiteral("lang_skills.txt"), {QStringLiteral("Speak Language,Int,Sharp,0,Speak Language")});
        addRuleFile(QStringLiteral("lang_listbuilder.txt"),
                    {QStringLiteral("LanguageList=:Windspeech:Cloudsign:Gullcry:Tradecant:")});
        addRuleFile(QStringLiteral("lang_traits.txt"), {QStringLiteral("Cloudborn,Race,cloudborn.vbs")});
        addRuleFile(QStringLiteral("cloudborn.vbs"), QStringLiteral(R"(Sub RaceScript()
    NPC.RaceName = "Cloudborn"
    NPC.RacialName "Cloudborn", "Skyfolk"
    NPC.RaceType = "Skyfolk"
    NPC.RaceSize = "Medium"
    NPC.Space = "5"
    NPC.Reach = "5"
    NPC.SetMovement "Ground", 30
    NPC.SetLanguages "Windspeech"
    NPC.SetBonusLanguages "Cloudsign, Gullcry"
    Designer.LoadListBuilder "lang_listbuilder.txt"
    Designer.SkillRankBonus "Speak Language", 1
    Designer.ForbiddenSkill "Speak Language"
End Sub)").split(u'\n'));
    }
};

} // namespace

// The Intelligence modifier and the Speak Language rank pick bonus languages
// only; a rank is a pick even with a low Intelligence, and is used up.
TEST_F(OwnRulesLanguages, PicksComeFromTheBonusLanguagesAlone)
{
    const struct {
        const char* intelligence;
        int learnt;
    } cases[] = {
        {"14", 2}, // three picks, two bonus languages
        {"8", 1},
    };
    for (const auto& c : cases) {
        control<forms::TextBox>("sInt", 0).setText(QLatin1String(c.intelligence));
        generateRows(QStringLiteral("Cloudborn"), "Deckhand 1", 3);
        expectCleanRun(c.intelligence);
        const QStringList languages = field(QStringLiteral("Languages")).split(QStringLiteral(", "));
        EXPECT_EQ(languages.size(), 1 + c.learnt) << c.intelligence << ": " << languages.join(u'|').toStdString();
        EXPECT_EQ(languages.front(), QStringLiteral("Windspeech"));
        for (const QString& language : languages.mid(1))
            EXPECT_TRUE(language == u"Cloudsign" || language == u"Gullcry") << language.toStdString();
        for (const NPCSkill& skill : CurrentNPC.Skills)
            EXPECT_FALSE(skill.SkillName == u"Speak Language" && skill.Ranks != 0) << c.intelligence;
    }
}
