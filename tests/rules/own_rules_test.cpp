// "Skyward", a rule set of our own that is not d20, through the real
// "Generate NPC" button: every race and class of it makes a character whose
// figures are the ones its scripts give, however many languages a script
// teaches it.
#include "tests/rules/own_rules_window.h"

#include "designer/text_data_store.h"

namespace {
using OwnRules = OwnRulesWindow;

// Linguist: learns forty thousand tongues at first level, a thousand names
// forty times over, from the last to the first.
const QStringList Linguist = {
    "Sub LinguistSetup(slot, level)",
    "    Designer.ClassSetup slot, \"Lng\", \"Linguist\", level, \"d6\"",
    "End Sub",
    "Sub LinguistLevelUp()",
    "    Dim i",
    "    NPC.AddBAB 1",
    "    For i = 40000 To 1 Step -1 : NPC.SetLanguages \"Tongue \" & (i Mod 1000) : Next",
    "End Sub",
    "Function StatPriority()",
    "    StatPriority = Array(\"Int\", \"Wis\", \"Cha\", \"Dex\", \"Con\", \"Str\")",
    "End Function",
};

struct OwnRulesLinguist : OwnRulesWindow {
    void addRules() override
    {
        OwnRulesWindow::addRules();
        addRuleFile(QStringLiteral("npc_traits.txt"), {"Linguist,Class,linguist.vbs,,10,,"});
        addRuleFile(QStringLiteral("linguist.vbs"), Linguist);
    }
};
} // namespace

TEST_F(OwnRules, EveryRaceAndClassMakesTheCharacterItsScriptsDescribe)
{
    struct Case {
        const char* rows;
        int baseAttack; // a deckhand gains 1 a level, a navigator 1 every second level
    };
    const Case cases[] = {{"Deckhand 1", 1}, {"Navigator 4", 2}, {"Deckhand 3, Navigator 3", 4}};
    for (const char* race : {"Aerin", "Stoneborn"}) {
        for (const Case& c : cases) {
            const std::string what = std::string(race) + " " + c.rows;
            generateRows(QString::fromLatin1(race), c.rows, 7);
            expectCleanRun(what);
            EXPECT_EQ(field(QStringLiteral("Base Atk")), QString::number(c.baseAttack)) << what;
            const bool aerin = QLatin1String(race) == QLatin1String("Aerin");
            EXPECT_EQ(field(QStringLiteral("Skills")).contains(QStringLiteral("+4 racial")), aerin) << what << "\n"
                                                                                                   << block().toStdString();
        }
    }
}

TEST_F(OwnRulesLinguist, FortyThousandLanguagesAreFiledInOrder)
{
    generateRows(QStringLiteral("Stoneborn"), "Linguist 1", 3);
    expectCleanRun("linguist");
    const QStringList filed = GetTDS(QStringLiteral("NPC"), QStringLiteral("LangaugeList"), QString()).split(QStringLiteral(", "));
    ASSERT_EQ(filed.size(), 40002); // and the race's two
    EXPECT_EQ(filed.front(), QStringLiteral("Deeptongue"));
    for (qsizetype i = 1; i < filed.size(); ++i)
        ASSERT_LE(vb::compareText(filed[i - 1], filed[i]), 0) << i;
}
