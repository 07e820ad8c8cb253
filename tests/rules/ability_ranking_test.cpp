// How the bundled first class hands the rolled ability scores out: in its own
// order, then every casting ability that order leaves short of what its
// spells need (10 + the highest spell level) takes the lowest score that
// meets it, trading places with the ability that had it. Read from the
// scores the run records before the levels raise them.
#include "designer/text_data_store.h"
#include "platform/forms/check_box.h"
#include "tests/rules/class_rows_window.h"

namespace {

struct AbilityRanking : ClassRowsWindow {};

const QStringList Abilities = {"Str", "Dex", "Con", "Int", "Wis", "Cha"};

int recorded(const QString& ability) { return GetTDS(QStringLiteral("NPCStat"), ability, QStringLiteral("0")).toInt(); }

QString recordedScores()
{
    QStringList shown;
    for (const QString& ability : Abilities)
        shown << ability + u' ' + QString::number(recorded(ability));
    return shown.join(QStringLiteral(", "));
}

} // namespace

TEST_F(AbilityRanking, ACastingAbilityTakesTheLowestScoreItsSpellsNeed)
{
    // Heroic: 13 12 11 10 9 8; Average: 11 11 11 10 10 10.
    const struct {
        const char* race;
        const char* rows;
        const char* array;
        const char* scores; // Str Dex Con Int Wis Cha
    } cases[] = {
        // Fighter: Str Con Dex Wis Int Cha. Cha 10 for cantrips takes Wis's 10.
        {"Human", "Fighter 2, Bard 1", "Heroic", "Str 13, Dex 11, Con 12, Int 9, Wis 8, Cha 10"},
        {"Human", "Fighter 12, Wizard 1", "Heroic", "Str 13, Dex 9, Con 12, Int 11, Wis 10, Cha 8"},
        // Paladin: Str Cha Con Wis Dex Int. Wis 11 takes the later of the 11s.
        {"Human", "Paladin 5, Fighter 2", "Average", "Str 11, Dex 10, Con 10, Int 10, Wis 11, Cha 11"},
        {"Human", "Paladin 5", "Heroic", "Str 13, Dex 9, Con 10, Int 8, Wis 11, Cha 12"},
        {"Human", "Paladin 3", "Heroic", "Str 13, Dex 9, Con 11, Int 8, Wis 10, Cha 12"}, // no spells yet
        // Rogue: Dex Int Con Str Cha Wis. Wis 12 for 2nd-level spells.
        {"Human", "Rogue 3, Cleric 4", "Heroic", "Str 10, Dex 13, Con 11, Int 8, Wis 12, Cha 9"},
        // The race's adjustment stays on its ability: a dwarf's Cha -2 needs
        // the 12, and Con keeps its +2; an elf's Dex +2 goes with its ability.
        {"Dwarf", "Fighter 2, Bard 1", "Heroic", "Str 13, Dex 11, Con 10, Int 9, Wis 10, Cha 10"},
        {"Elf", "Fighter 12, Wizard 1", "Heroic", "Str 13, Dex 11, Con 10, Int 11, Wis 10, Cha 8"},
        // Elite: 15 14 13 12 10 8. Both need 14: the cleric's own order
        // already gives Wis the 15, and Int takes Con's 14.
        {"Human", "Cleric 7, Wizard 7", "Elite", "Str 13, Dex 10, Con 8, Int 14, Wis 15, Cha 12"},
        // No score reaches 19: Int takes the highest, from the later 11.
        {"Human", "Fighter 2, Wizard 17", "Average", "Str 11, Dex 10, Con 11, Int 11, Wis 10, Cha 10"},
        // Int needs 15 and already has the highest score.
        {"Human", "Wizard 9", "Heroic", "Str 9, Dex 12, Con 11, Int 13, Wis 10, Cha 8"},
    };
    for (const auto& c : cases) {
        choose("cboArrayType", -1, QString::fromLatin1(c.array));
        generateRows(QString::fromLatin1(c.race), c.rows, 1);
        const std::string what = std::string(c.race) + ' ' + c.rows;
        expectCleanRun(what);
        EXPECT_EQ(recordedScores(), QString::fromLatin1(c.scores)) << what;
    }
}

TEST_F(AbilityRanking, AnOrderTheUserFixesStaysAsItIs)
{
    choose("cboArrayType", -1, QStringLiteral("Heroic"));
    const QStringList order = {"Str", "Dex", "Con", "Int", "Cha", "Wis"};
    for (int i = 0; i < order.size(); ++i)
        choose("cboStatOrder", i, order[i]);
    control<forms::CheckBox>("pStatEnforcement").setValue(forms::CheckBox::Checked);
    generateRows(QStringLiteral("Human"), "Rogue 3, Cleric 4", 1);
    expectCleanRun("Rogue 3, Cleric 4");
    EXPECT_EQ(recordedScores(), QStringLiteral("Str 13, Dex 12, Con 11, Int 10, Wis 8, Cha 9"));
}

// Rolled scores: wherever a roll meets the need, the casting ability has it.
TEST_F(AbilityRanking, RolledScoresMeetTheNeedWhereARollAllows)
{
    const struct {
        const char* rows;
        const char* dice;
        const char* ability;
        int need;
    } cases[] = {
        {"Paladin 5", "Normal", "Wis", 11},
        {"Ranger 4", "Normal", "Wis", 11},
        {"Paladin 5, Fighter 2", "Normal", "Wis", 11},
        {"Fighter 2, Bard 1", "Heroic", "Cha", 10},
    };
    for (const auto& c : cases) {
        choose("cboStatType", -1, QString::fromLatin1(c.dice));
        for (unsigned seed = 1; seed <= 12; ++seed) {
            generateRows(QStringLiteral("Human"), c.rows, seed);
            expectCleanRun(c.rows);
            int highest = 0;
            for (const QString& ability : Abilities)
                highest = std::max(highest, recorded(ability));
            if (highest >= c.need)
                EXPECT_GE(recorded(QString::fromLatin1(c.ability)), c.need)
                    << c.rows << " seed " << seed << ": " << recordedScores().toStdString();
        }
    }
}
