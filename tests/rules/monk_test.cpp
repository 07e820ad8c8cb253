// The bundled monk unarmoured: Wisdom and the monk bonus in the armour class,
// and the fast movement in the speed line; in armour no flurry or fast movement.
#include "tests/rules/class_rows_window.h"

namespace {

using Monks = BundledRulesWindow;

// The armour-class entry of a kind; -1 when there is none.
int armourEntry(const char* type)
{
    int value = -1;
    for (const NPCArmor& item : CurrentNPC.ArmorItems) {
        if (item.Type == QString::fromLatin1(type))
            value = item.DefaultAC + item.EnhancedAC;
    }
    return value;
}

} // namespace

TEST_F(Monks, UnarmouredMonksAddWisdomAndTheirBonusToArmourAndSpeed)
{
    const struct {
        int level;
        int monkBonus;
        int speed; // a human's 30 ft. and the fast movement
    } cases[] = {{1, 0, 30}, {3, 0, 40}, {5, 1, 40}, {10, 2, 60}, {20, 4, 90}};
    for (const auto& c : cases) {
        const std::string what = "monk " + std::to_string(c.level);
        control<forms::TextBox>("sWis", 0).setText(QStringLiteral("14"));
        generate(QStringLiteral("Human"), QStringLiteral("Monk"), c.level);
        expectCleanRun(what);
        EXPECT_FALSE(CurrentNPC.ArmorItems.empty());
        for (const NPCArmor& item : CurrentNPC.ArmorItems) // bracers of armour are allowed
            EXPECT_FALSE(item.Type == u"armor" && !item.Name.contains(u"bracers")) << what << ": " << item.Name.toStdString();
        EXPECT_EQ(armourEntry("shield"), -1) << what;

        const int wisdom = CurrentNPC.Stats.Wis / 2 - 5;
        EXPECT_GE(wisdom, 2) << what;
        EXPECT_EQ(armourEntry("Wis"), wisdom) << what;
        const QString armourClass = line(QStringLiteral("AC:"));
        EXPECT_TRUE(armourClass.contains(QStringLiteral("+%1 Wis").arg(wisdom))) << what << ": "
                                                                                  << armourClass.toStdString();
        if (c.monkBonus > 0) {
            EXPECT_EQ(armourEntry("monk"), c.monkBonus) << what;
            EXPECT_TRUE(armourClass.contains(QStringLiteral("+%1 monk").arg(c.monkBonus)))
                << what << ": " << armourClass.toStdString();
        } else {
            EXPECT_EQ(armourEntry("monk"), -1) << what;
        }
        const int boots = block().toLower().contains(QStringLiteral("boots of striding")) ? 10 : 0;
        const int speed = c.speed + boots;
        EXPECT_EQ(CurrentNPC.Movement.front().Speed + CurrentNPC.Movement.front().SpeedModifier, speed) << what;
        EXPECT_TRUE(line(QStringLiteral("Speed:")).contains(QStringLiteral("%1 ft.").arg(speed)))
            << what << ": " << line(QStringLiteral("Speed:")).toStdString();
    }
}

namespace {

using ArmouredMonks = ClassRowsWindow;

// Armour or a shield in the armour class that no bracers of armour give.
bool armoured(const QString& armourClass, const QString& possessions)
{
    const bool worn = armourClass.contains(QStringLiteral(" armor")) || armourClass.contains(QStringLiteral(" shield"));
    return worn && !possessions.contains(QStringLiteral("bracers of armor"));
}

} // namespace

TEST_F(ArmouredMonks, ArmourTakesAwayFlurryOfBlowsAndFastMovement)
{
    int inArmour = 0;
    int without = 0;
    for (unsigned seed = 1; seed <= 8; ++seed) {
        const char* rows = seed % 4 == 0 ? "Monk 5" : "Monk 5, Rogue 3";
        generateRows(QStringLiteral("Human"), rows, seed);
        const std::string what = std::string(rows) + " seed " + std::to_string(seed);
        expectCleanRun(what);
        const bool unarmoured = !armoured(line(QStringLiteral("AC:")), line(QStringLiteral("Possessions:")));
        (unarmoured ? without : inArmour) += 1;
        const QString attacks = line(QStringLiteral("Special Attacks:")).toLower();
        const QString qualities = line(QStringLiteral("Special Qualities:")).toLower();
        EXPECT_EQ(attacks.contains(QStringLiteral("flurry of blows")), unarmoured) << what << ": " << attacks.toStdString();
        EXPECT_EQ(qualities.contains(QStringLiteral("fast movement")), unarmoured) << what << ": " << qualities.toStdString();
    }
    EXPECT_GT(inArmour, 0) << "no monk wore armour";
    EXPECT_GT(without, 0) << "every monk wore armour";
}
