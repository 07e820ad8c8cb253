// "Skyward" full attacks: a weapon a script adds as unarmed joins the full
// attack only through a format entry that names it.
#include "tests/rules/own_rules_window.h"

namespace {

// The class's first level-up step adds Headbutt as weapon type "0", keyed on
// NPC.WorkingClassLevel. When ownFormat is true, a format entry naming it is added in the same
// step.
QStringList brawlerScript(const QString& name, bool ownFormat)
{
    QStringList lines = {
        QStringLiteral("' %1: fights with head and fists.").arg(name),
        QStringLiteral("Sub %1Setup(slot, level)").arg(name),
        QStringLiteral("    Designer.ClassSetup slot, \"Brl\", \"%1\", level, \"d10\"").arg(name),
        QStringLiteral("    Designer.ResistType \"fort\", \"Good\""),
        QStringLiteral("    Designer.ResistType \"reflex\", \"Poor\""),
        QStringLiteral("    Designer.ResistType \"will\", \"Poor\""),
        QStringLiteral("End Sub"),
        QStringLiteral("Sub %1LevelUp()").arg(name),
        QStringLiteral("    NPC.AddBAB 1"),
        QStringLiteral("    NPC.MaxClassSkillRank = NPC.WorkingNPCLevel + 3"),
        QStringLiteral("    NPC.MaxNonSkillRank = (NPC.WorkingNPCLevel + 3) \\ 2"),
        QStringLiteral("    Designer.ClassSkills \"%1\", 2").arg(name),
        QStringLiteral("    If NPC.WorkingClassLevel = 1 Then NPC.AddWeapon \"Headbutt\", \"1d4\", \"0\""),
    };
    // The format entry names Headbutt between colons. This line is the only difference between the
    // two classes' scripts.
    if (ownFormat)
        lines << QStringLiteral("    If NPC.WorkingClassLevel = 1 Then NPC.AddFormat \":Headbutt:\", \":0:\"");
    lines << QStringLiteral("End Sub") << QStringLiteral("Function StatPriority()")
          << QStringLiteral("    StatPriority = Array(\"Str\", \"Con\", \"Dex\", \"Wis\", \"Cha\", \"Int\")")
          << QStringLiteral("End Function");
    return lines;
}

// A brawler's headbutt (weapon type 0, "unarmed") has no format entry of its
// own; a pit fighter's has.
struct OwnFullAttacks : OwnRulesWindow {
    void addRules() override
    {
        OwnRulesWindow::addRules();
        addRuleFile(QStringLiteral("equipment_traits.txt"),
                    {QStringLiteral("Brawler,Class,brawler.vbs,,10,,"), QStringLiteral("Pitfighter,Class,pitfighter.vbs,,10,,")});
        addRuleFile(QStringLiteral("brawler.vbs"), brawlerScript(QStringLiteral("Brawler"), false));
        // Pitfighter gets the format entry and Brawler does not, so each class covers one side of
        // the rule.
        addRuleFile(QStringLiteral("pitfighter.vbs"), brawlerScript(QStringLiteral("Pitfighter"), true));
    }
};

} // namespace

TEST_F(OwnFullAttacks, AnUnarmedWeaponJoinsTheFullAttackOnlyThroughAFormatEntry)
{
    const struct {
        const char* rows;
        bool inFullAttack;
    } cases[] = {
        {"Brawler 3", false},
        {"Pitfighter 3", true},
    };
    for (const auto& c : cases) {
        // Both cases use the same race, level 3 and seed 4, so only the format line differs.
        generateRows(QStringLiteral("Stoneborn"), c.rows, 4);
        const std::string what = c.rows;
        expectCleanRun(what);
        // Both classes list the headbutt among their single attacks, so the weapon exists either
        // way.
        EXPECT_TRUE(field(QStringLiteral("Attack")).contains(QStringLiteral("Headbutt +"))) << what << "\n" << block().toStdString();
        // Only the full attack line, "Melee", depends on the format entry.
        EXPECT_EQ(field(QStringLiteral("Melee")).contains(QStringLiteral("Headbutt")), c.inFullAttack)
            << what << "\n" << block().toStdString();
    }
}
