// "Skyward", a rule set of our own that is not d20, through the real
// "Generate NPC" button: every race and class of it makes a character whose
// figures are the ones its scripts give.
#include "tests/rules/own_rules_window.h"

namespace {
using OwnRules = OwnRulesWindow;
}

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
