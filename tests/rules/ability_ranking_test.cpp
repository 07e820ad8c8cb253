// The order in which the bundled first class hands the rolled ability scores
// out, read from the scores the run records before the levels raise them (a
// human's as rolled): the class's own order for one class; with two classes
// or more the casting abilities of the classes that cast come first.
#include "designer/text_data_store.h"
#include "tests/rules/class_rows_window.h"

namespace {

struct AbilityRanking : ClassRowsWindow {};

int rolled(const QString& ability) { return GetTDS(QStringLiteral("NPCStat"), ability, QStringLiteral("0")).toInt(); }

} // namespace

TEST_F(AbilityRanking, PutsTheCastingAbilitiesOfTwoClassesOrMoreFirst)
{
    const struct {
        const char* rows;
        const char* order; // highest score first
    } cases[] = {
        {"Paladin 10", "Str Cha Con Wis Dex Int"}, // one class: its own order
        {"Rogue 7", "Dex Int Con Str Cha Wis"},
        {"Rogue 3, Cleric 4", "Wis Dex Int Con Str Cha"},
        {"Ranger 5, Bard 5", "Cha Wis Dex Str Con Int"},    // Cha 12 for 2nd-level spells, Wis 11
        {"Cleric 7, Wizard 7", "Wis Int Con Str Cha Dex"},  // both need 14: the cleric's order
        {"Fighter 5, Paladin 3", "Str Con Dex Wis Int Cha"}, // no paladin spells before 4th level
        {"Paladin 6, Fighter 2", "Wis Str Cha Con Dex Int"},
        // The ashen scholar's levels raise the wizard's spells to 5th level.
        {"Cleric 7, Wizard 5, Ashen Scholar 5", "Int Wis Con Str Cha Dex"},
    };
    for (const auto& c : cases) {
        const QStringList order = QString::fromLatin1(c.order).split(u' ');
        for (unsigned seed = 1; seed <= 4; ++seed) {
            generateRows(QStringLiteral("Human"), c.rows, seed);
            expectCleanRun(c.rows);
            for (qsizetype i = 1; i < order.size(); ++i)
                EXPECT_GE(rolled(order[i - 1]), rolled(order[i]))
                    << c.rows << " seed " << seed << ": " << order[i - 1].toStdString() << " before "
                    << order[i].toStdString();
        }
    }
}
