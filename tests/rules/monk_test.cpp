// The bundled monk unarmoured: Wisdom and the monk bonus in the armour class,
// and the fast movement in the speed line.
#include "tests/rules/rules_window.h"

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
