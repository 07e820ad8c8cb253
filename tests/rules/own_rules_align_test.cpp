// "Skyward" with classes and a template that name alignments, and a class
// that names a designer template: the alignment tag presets the alignment
// list and the list stays the user's choice, and "Load NPC Template" reloads
// the template a script named without asking.
#include "designer/designer_object.h"
#include "tests/rules/own_rules_window.h"

#include <QAction>

namespace {

// A class of one level-up step: base attack 1 a level; setUp is the set-up's own line.
QStringList classScript(const QString& name, const QString& setUp = {})
{
    // The set-up's own line goes third, so an empty setUp leaves a blank line inside the set-up
    // Sub. With base attack 1 from each level-up step, a row of level 2 gives base attack 2, and
    // the base attack check in the alignment test counts on that.
    return {QStringLiteral("Sub %1Setup(slot, level)").arg(name),
            QStringLiteral("    Designer.ClassSetup slot, \"%1\", \"%2\", level, \"d8\"").arg(name.left(3), name),
            setUp,
            QStringLiteral("End Sub"),
            QStringLiteral("Sub %1LevelUp()").arg(name),
            QStringLiteral("    NPC.AddBAB 1"),
            QStringLiteral("    Designer.ClassSkills \"%1\", 2").arg(name),
            QStringLiteral("End Sub"),
            QStringLiteral("Function StatPriority()"),
            QStringLiteral("    StatPriority = Array(\"Wis\", \"Str\", \"Dex\", \"Con\", \"Cha\", \"Int\")"),
            QStringLiteral("End Function")};
}

struct OwnRulesAlignment : OwnRulesWindow {
    void addRules() override
    {
        OwnRulesWindow::addRules();
        // Each class row's last column holds a tag between "[Alignment]:" and ":[/Alignment]".
        // Quartermaster has none and Thunderborn is a template, so the tests can tell a class tag
        // apart from no tag and from a template's tag.
        addRuleFile(QStringLiteral("align_traits.txt"),
                    {QStringLiteral("Stormwarden,Class,stormwarden.vbs,,10,,[Alignment]:Lawful Neutral:[/Alignment]"),
                     QStringLiteral("Galehand,Class,galehand.vbs,,10,,[Alignment]:Chaotic Good:[/Alignment]"),
                     QStringLiteral("Quartermaster,Class,quartermaster.vbs,,10,,"),
                     QStringLiteral("Thunderborn,Template,thunderborn.vbs,,,,[Alignment]:Chaotic Good:[/Alignment]")});
        addRuleFile(QStringLiteral("stormwarden.vbs"), classScript(QStringLiteral("Stormwarden")));
        addRuleFile(QStringLiteral("galehand.vbs"), classScript(QStringLiteral("Galehand")));
        // Only Quartermaster's set-up names a designer template file, and that is the file the
        // menu test reloads.
        addRuleFile(QStringLiteral("quartermaster.vbs"),
                    classScript(QStringLiteral("Quartermaster"), QStringLiteral("    Designer.ScriptFile = \"crew.SDT\"")));
        addRuleFile(QStringLiteral("thunderborn.vbs"), {QStringLiteral("Sub ThunderbornTemplate()"),
                                                        QStringLiteral("    NPC.TemplateName \"Thunderborn\", \"Base Creature\""),
                                                        QStringLiteral("End Sub")});
    }
};

} // namespace

TEST_F(OwnRulesAlignment, ChoosingAClassPresetsTheAlignmentListFromItsTag)
{
    // Starting from Random shows that it is the class choice that moves the list, not a default.
    choose("cboAlignment", -1, QStringLiteral("Random"));
    choose("cboClassSelection", 0, QStringLiteral("Stormwarden"));
    EXPECT_EQ(combo("cboAlignment").Text(), u"Lawful Neutral");
    // Row 1's tag replaces the preset from row 0, so the last tagged class chosen wins.
    choose("cboClassSelection", 1, QStringLiteral("Galehand"));
    EXPECT_EQ(combo("cboAlignment").Text(), u"Chaotic Good");
    choose("cboClassSelection", 0, QStringLiteral("Deckhand")); // no tag: the list keeps its choice
    EXPECT_EQ(combo("cboAlignment").Text(), u"Chaotic Good");
}

TEST_F(OwnRulesAlignment, TheCharacterHasTheAlignmentTheUserChose)
{
    const struct {
        const char* rows;
        const char* templ;
        const char* alignment;
    } cases[] = {
        {"Stormwarden 2", "None", "Chaotic Good"},
        {"Stormwarden 2, Galehand 2", "None", "True Neutral"}, // both rows are built
        {"Deckhand 2", "Thunderborn", "Lawful Neutral"},      // a template's tag is no rule
    };
    for (const auto& c : cases) {
        // The template is set in every case, so one case's choice does not carry into the next.
        choose("cboTemplate", -1, QString::fromLatin1(c.templ));
        // The alignment passed here is the user's choice. It goes against Stormwarden's Lawful
        // Neutral tag in the first case and against the template's Chaotic Good tag in the last.
        generateRows(QStringLiteral("Aerin"), c.rows, 5, QString::fromLatin1(c.alignment));
        expectCleanRun(c.rows);
        EXPECT_EQ(field(QStringLiteral("Alignment")), QString::fromLatin1(c.alignment)) << c.rows;
        EXPECT_EQ(notice(), "") << c.rows;
        // The check expects base attack 2 for each row. "Stormwarden 2, Galehand 2" must give 2 ×
        // 2 = 4, which only holds if both rows were built.
        EXPECT_EQ(field(QStringLiteral("Base Atk")), QString::number(classList(c.rows).size() * 2)) << c.rows;
    }
}

TEST_F(OwnRulesAlignment, LoadNPCTemplateReloadsTheTemplateAScriptNamedWithoutAsking)
{
    // The template holds both a race and an alignment, so the reload can be seen in both lists.
    writeTemplate(QStringLiteral("crew.SDT"), {QStringLiteral("Race=Stoneborn"), QStringLiteral("Alignment=True Neutral")});
    generateRows(QStringLiteral("Aerin"), "Quartermaster 1", 5);
    expectCleanRun("quartermaster");
    // The set-up's assignment to Designer.ScriptFile is still there after the run, and the menu
    // step below depends on it.
    EXPECT_EQ(Designer().ScriptFile, u"crew.SDT");

    menu("mnuLoadDesigner")->trigger();
    // An empty request list means the menu used the file the script named and opened no file
    // dialog.
    EXPECT_TRUE(dialogs.requests.empty());
    EXPECT_EQ(combo("cboRaceSelection").Text(), u"Stoneborn");
    EXPECT_EQ(combo("cboAlignment").Text(), u"True Neutral");
}
