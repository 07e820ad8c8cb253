// The ability increase of every fourth character level, on the bundled
// classes through "Generate NPC": to the class's first ability, or where the
// stat-gain designer puts it.
#include "equipment/aspects.h"
#include "platform/forms/check_box.h"
#include "platform/forms/option_button.h"
#include "tests/rules/class_rows_window.h"

namespace {

// An ability score without what bought items add to it.
int levelScore(const char* ability, int score)
{
    for (const AspectEntry& entry : Aspects) {
        if (entry.Target.compare(QLatin1String(ability), Qt::CaseInsensitive) == 0)
            score -= entry.Value;
    }
    return score;
}

struct AbilityGains : ClassRowsWindow {};

} // namespace

TEST_F(AbilityGains, RaiseTheClassAbilityEveryFourthCharacterLevel)
{
    // The same seed rolls the same scores whatever the level, and the same
    // classes hand them out in the same order.
    const struct {
        const char* rows;
        const char* start; // the same classes at their first level
        int str, intelligence; // the gains
    } cases[] = {
        {"Fighter 1", "Fighter 1", 0, 0},  {"Fighter 3", "Fighter 1", 0, 0},  {"Fighter 4", "Fighter 1", 1, 0},
        {"Fighter 8", "Fighter 1", 2, 0},  {"Fighter 12", "Fighter 1", 3, 0}, {"Fighter 16", "Fighter 1", 4, 0},
        {"Fighter 20", "Fighter 1", 5, 0},
        // Character levels count: the wizard's fourth level is the eighth.
        {"Fighter 4, Wizard 4", "Fighter 1, Wizard 1", 1, 1}, {"Fighter 2, Wizard 2", "Fighter 1, Wizard 1", 0, 1},
    };
    for (const auto& c : cases) {
        generateRows(QStringLiteral("Human"), c.start, 11);
        const int str = levelScore("Str", CurrentNPC.Stats.Str);
        const int intelligence = levelScore("Int", CurrentNPC.Stats.Int);
        generateRows(QStringLiteral("Human"), c.rows, 11);
        expectCleanRun(c.rows);
        EXPECT_EQ(levelScore("Str", CurrentNPC.Stats.Str), str + c.str) << c.rows;
        EXPECT_EQ(levelScore("Int", CurrentNPC.Stats.Int), intelligence + c.intelligence) << c.rows;
    }
}

TEST_F(AbilityGains, RaiseACastersSpellsAndBonusSpells)
{
    generateRows(QStringLiteral("Human"), "Cleric 1", 11);
    const int rolled = levelScore("Wis", CurrentNPC.Stats.Wis);
    generateRows(QStringLiteral("Human"), "Cleric 20", 11);
    expectCleanRun("Cleric 20");
    const int wisdom = levelScore("Wis", CurrentNPC.Stats.Wis);
    EXPECT_EQ(wisdom, rolled + 5);
    // Wisdom 19 or more casts 9th-level spells, with their bonus spell above 15.
    ASSERT_GE(CurrentNPC.Stats.Wis, 19);
    EXPECT_TRUE(block().contains(QStringLiteral("9th"))) << block().toStdString();
}

TEST_F(AbilityGains, GoWhereTheStatGainDesignerPutsThem)
{
    control<forms::CheckBox>("SGSystem").setValue(1);
    control<forms::OptionButton>("SGOrder").setValue(true);
    for (int i = 0; i < 6; ++i)
        choose("cboStatGain", i, QStringLiteral("Cha"));
    generateRows(QStringLiteral("Human"), "Fighter 1", 11);
    const int str = levelScore("Str", CurrentNPC.Stats.Str);
    const int cha = levelScore("Cha", CurrentNPC.Stats.Cha);
    generateRows(QStringLiteral("Human"), "Fighter 8", 11);
    expectCleanRun("Fighter 8");
    EXPECT_EQ(levelScore("Str", CurrentNPC.Stats.Str), str);
    EXPECT_EQ(levelScore("Cha", CurrentNPC.Stats.Cha), cha + 2);
}
