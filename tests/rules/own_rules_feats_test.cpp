// "Skyward" with three trait scripts of this test's own, through the real
// "Generate NPC" button: bonus feats come from the one shared bonus list,
// NPC.GetQualityExt answers a quality's description, and a prestige class
// its prerequisites refused still gets its set-up call and its events.
#include "tests/rules/own_rules_window.h"

namespace {

// The set-up adds "sea legs" with the description "steady on a rolling deck". SetQualityExt then
// replaces its extra text with that description in parentheses, "(steady on a rolling deck)". At
// its first class level Bosun puts Storm Born on the "bonus" list instead of taking it.
const QStringList Bosun = {
    "' Bosun: keeps the crew at work; his first level teaches a knack that any",
    "' class he takes later may pick as a bonus feat.",
    "Sub BosunSetup(slot, level)",
    "    Designer.ClassSetup slot, \"Bsn\", \"Bosun\", level, \"d8\"",
    "    NPC.SetQuality \"sea legs\", \"\", \"0\", \"steady on a rolling deck\", \"add\"",
    "    NPC.SetQualityExt \"sea legs\", \"(\" & NPC.GetQualityExt(\"sea legs\") & \")\"",
    "End Sub",
    "Sub BosunLevelUp()",
    "    NPC.AddBAB 1",
    "    If NPC.WorkingClassLevel = 1 Then Designer.AddFeat \"Storm Born\", \"common\", \"bonus\"",
    "End Sub",
    "Function StatPriority()",
    "    StatPriority = Array(\"Str\", \"Con\", \"Dex\", \"Wis\", \"Cha\", \"Int\")",
    "End Function",
};

// Lamplighter draws one feat from the "bonus" list at its first class level and adds no base
// attack.
const QStringList Lamplighter = {
    "' Lamplighter: a bonus feat at first level, from the crew's bonus list.",
    "Sub LamplighterSetup(slot, level)",
    "    Designer.ClassSetup slot, \"Lmp\", \"Lamplighter\", level, \"d6\"",
    "End Sub",
    "Sub LamplighterLevelUp()",
    "    If NPC.WorkingClassLevel = 1 Then Designer.FeatSelectionList \"bonus\", 1",
    "End Sub",
    "Function StatPriority()",
    "    StatPriority = Array(\"Int\", \"Wis\", \"Dex\", \"Cha\", \"Con\", \"Str\")",
    "End Function",
};

// PreReq sets level to 0, which refuses the class. The set-up still gives Bilge Cant and registers
// StowawayEnd for the "End" event. AddBAB 5 per level would show in base attack if any Stowaway
// levels were taken.
const QStringList Stowaway = {
    "' Stowaway: no one gets a berth, but the hiding teaches the bilge cant.",
    "Sub StowawayPreReq(slot, level)",
    "    level = 0",
    "End Sub",
    "Sub StowawaySetup(slot, level)",
    "    NPC.SetLanguages \"Bilge Cant\"",
    "    Designer.RegisterFunction \"stowaway.vbs\", \"StowawayEnd\", \"\", \"End\", \"\"",
    "End Sub",
    "Sub StowawayEnd()",
    "    NPC.SetLanguages \"Bilge Cant, Deck Whistle\"",
    "End Sub",
    "Sub StowawayLevelUp()",
    "    NPC.AddBAB 5",
    "End Sub",
};

struct OwnRulesFeats : OwnRulesWindow {
    void addRules() override
    {
        OwnRulesWindow::addRules();
        addRuleFile(QStringLiteral("feats_traits.txt"), {"Bosun,Class,bosun.vbs,,10,,", "Lamplighter,Class,lamplighter.vbs,,10,,",
                                                         "Stowaway,Prestige Class,stowaway.vbs,,5,,"});
        addRuleFile(QStringLiteral("bosun.vbs"), Bosun);
        addRuleFile(QStringLiteral("lamplighter.vbs"), Lamplighter);
        addRuleFile(QStringLiteral("stowaway.vbs"), Stowaway);
    }
    // A class row and a prestige row, then "Generate NPC".
    void generateWithPrestige(const QString& cls, const QString& prestige)
    {
        // Rows 1 to 7 are cleared so that no earlier choice joins the build. Row 0 then takes the
        // class at level 2 and row 4 the prestige class at level 3.
        for (int row = 1; row < 8; ++row) {
            choose("cboClassSelection", row, QStringLiteral("None"));
            choose("cboClassLevel", row, QStringLiteral("0"));
        }
        choose("cboClassSelection", 0, cls);
        choose("cboClassLevel", 0, QStringLiteral("2"));
        choose("cboClassSelection", 4, prestige);
        choose("cboClassLevel", 4, QStringLiteral("3"));
        choose("cboRaceSelection", -1, QStringLiteral("Stoneborn"));
        // Seed 3 keeps the rolls the same on every run. Clearing the prompts drops any left over
        // from an earlier press.
        randomness::setSource(std::make_unique<SeededRandom>(3));
        boxes.prompts.clear();
        control<forms::CommandButton>("cmdGenerateNPC").press();
    }
};

} // namespace

TEST_F(OwnRulesFeats, AFeatAClassAddsToTheBonusListAfterItsSetUpIsDrawnByAnotherClass)
{
    generateRows(QStringLiteral("Aerin"), "Bosun 1, Lamplighter 1", 5);
    expectCleanRun("bosun / lamplighter");
    // A Feats field that is exactly "Storm Born" shows that Lamplighter's single pick was the feat
    // Bosun added, since Bosun takes no feat itself.
    EXPECT_EQ(field(QStringLiteral("Feats")), u"Storm Born") << block().toStdString();
}

TEST_F(OwnRulesFeats, GetQualityExtAnswersTheQualitysDescription)
{
    generateRows(QStringLiteral("Aerin"), "Bosun 1", 5);
    expectCleanRun("bosun");
    EXPECT_TRUE(field(QStringLiteral("Special Qualities")).contains(QStringLiteral("sea legs (steady on a rolling deck)")))
        << block().toStdString();
}

TEST_F(OwnRulesFeats, ARefusedPrestigeClassGetsItsSetUpCallAndNoLevels)
{
    generateWithPrestige(QStringLiteral("Deckhand"), QStringLiteral("Stowaway"));
    expectCleanRun("deckhand / stowaway");
    EXPECT_TRUE(field(QStringLiteral("Languages")).contains(QStringLiteral("Bilge Cant"))) << block().toStdString();
    // Deckhand 2 gives base attack 2, and even one Stowaway level would add 5.
    EXPECT_EQ(field(QStringLiteral("Base Atk")), u"2") << "no stowaway levels";
    EXPECT_FALSE(block().contains(QStringLiteral("Stowaway"))) << block().toStdString();
    // The refused class must leave no zero-dice entry in Hit Dice.
    EXPECT_FALSE(field(QStringLiteral("Hit Dice")).contains(QStringLiteral("0d"))) << block().toStdString();
    EXPECT_EQ(notice(), "") << "the script gave no reason";

    // With no class levels either, nothing is built, but only after the
    // set-up call and the late events.
    box("CheckNoClass").setValue(forms::CheckBox::Checked);
    // The same rows are generated again, now with the box checked, so the only change is the
    // checkbox.
    generateWithPrestige(QStringLiteral("Deckhand"), QStringLiteral("Stowaway"));
    EXPECT_EQ(notice(), u"Nothing to build: no class levels or hit dice");
    // Only StowawayEnd sets Deck Whistle, so finding it shows the End event ran before the build
    // was given up.
    EXPECT_TRUE(CurrentNPC.Languages.contains(QStringLiteral("Deck Whistle"))) << CurrentNPC.Languages.toStdString();
    EXPECT_EQ(block(), "");
}
