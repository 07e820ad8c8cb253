// What the game master picks on the main window, and what a setting's script
// asks for, stands beside the bundled rules' own plans: an exotic weapon
// asked for keeps its proficiency, and a character that takes no equipment
// gets none from the equipment plan.
#include "tests/rules/class_rows_window.h"

namespace {

// A setting's races: Chainborn asks for a proficiency as a racial feat,
// Boltborn for one as an unrestricted feat once the character is armed, and
// Ghostkin takes no equipment.
QStringList raceScript(const char* race, const QStringList& more)
{
    QStringList lines = {QStringLiteral("Sub RaceScript()"),
                         QStringLiteral("    NPC.RaceName = \"%1\"").arg(QLatin1String(race)),
                         QStringLiteral("    NPC.RacialName \"%1\", \"Humanoid\"").arg(QLatin1String(race)),
                         QStringLiteral("    NPC.RaceType = \"Humanoid\""),
                         QStringLiteral("    NPC.RaceSize = \"Medium\""),
                         QStringLiteral("    NPC.Space = \"5\""),
                         QStringLiteral("    NPC.Reach = \"5\""),
                         QStringLiteral("    NPC.SetMovement \"Ground\", 30"),
                         QStringLiteral("    NPC.SetLanguages \"Common\"")};
    return lines + more;
}

struct SettingRaces : ClassRowsWindow {
    void addRules() override
    {
        ClassRowsWindow::addRules();
        install.write(QStringLiteral("scriptInstall/setting_traits.txt"),
                      {QStringLiteral("Chainborn,Race,chainborn.vbs"), QStringLiteral("Boltborn,Race,boltborn.vbs"),
                       QStringLiteral("Ghostkin,Race,ghostkin.vbs")});
        install.write(QStringLiteral("scriptInstall/chainborn.vbs"),
                      raceScript("Chainborn", {QStringLiteral("    Designer.AddNPCFeat \"Exotic Weapon Proficiency\", "
                                                              "\"Repeating Heavy Crossbow\", 2"),
                                               QStringLiteral("End Sub")}));
        install.write(QStringLiteral("scriptInstall/boltborn.vbs"),
                      raceScript("Boltborn",
                                 {QStringLiteral("    Designer.RegisterFunction \"boltborn.vbs\", "
                                                 "\"AskForCrossbow\", \"\", \"Pre-Equipment\", \"\""),
                                  QStringLiteral("End Sub"), QStringLiteral("Sub AskForCrossbow()"),
                                  QStringLiteral("    Designer.MaxEWP = Designer.TotalEWP + 1"),
                                  QStringLiteral("    Designer.AddUnRestrictedFeat \"Exotic Weapon Proficiency\", "
                                                 "\"Repeating Heavy Crossbow\""),
                                  QStringLiteral("End Sub")}));
        install.write(QStringLiteral("scriptInstall/ghostkin.vbs"),
                      raceScript("Ghostkin",
                                 {QStringLiteral("    Designer.NoEquipmentAllowed"), QStringLiteral("End Sub")}));
    }
};

// The bundled rules draw a first level's exotic weapon among those it can pay
// beside its armour, which a repeating heavy crossbow is not; a weapon asked
// for is kept at every level whatever it costs: one picked on the weapon
// designer (which asks for the feat with it on the feat designer), or one a
// script asks for with AddNPCFeat or AddUnRestrictedFeat.
TEST_F(SettingRaces, AnExoticWeaponAskedForKeepsItsProficiency)
{
    const struct {
        const char* race;
        const char* box; // the weapon designer's list, none when a script asks
        const char* weapon;
        int level;
    } cases[] = {
        {"Human", "cboTwoHanded", "Spiked Chain", 1},
        {"Human", "cboTwoHanded", "Spiked Chain", 2},
        {"Human", "cboTwoHanded", "Spiked Chain", 6},
        {"Human", "cboOneHanded1", "Bastard Sword", 1},
        {"Human", "cboRanged", "Repeating Heavy Crossbow", 1},
        {"Chainborn", nullptr, "Repeating Heavy Crossbow", 1},
        {"Boltborn", nullptr, "Repeating Heavy Crossbow", 1},
    };
    choose("cboDeity", -1, QStringLiteral("Random"));
    for (const auto& c : cases) {
        clearPicks();
        if (c.box)
            choose(c.box, -1, QLatin1String(c.weapon));
        for (unsigned seed = 1; seed <= 4; ++seed) {
            const std::string who =
                std::string(c.race) + " Fighter " + std::to_string(c.level) + " seed " + std::to_string(seed);
            generateRows(QLatin1String(c.race), "Fighter " + std::to_string(c.level), seed);
            expectCleanRun(who);
            EXPECT_TRUE(exoticProficiencies().contains(QLatin1String(c.weapon)))
                << who << " asked for " << c.weapon << ": " << exoticProficiencies().join(u'|').toStdString();
        }
    }
}

// Shuriken picked as the ranged weapon are bought ten at a time at their
// ammunition price where the money reaches masterwork or magic ones; a
// character without equipment carries them as they are, and buys nothing.
TEST_F(SettingRaces, ACharacterWithoutEquipmentGetsNoneFromThePlan)
{
    const struct {
        const char* race;
        const char* rows;
        const char* shuriken; // the possession; none without equipment
    } cases[] = {
        {"Ghostkin", "Fighter 2", nullptr},
        {"Ghostkin", "Fighter 8", nullptr},
        {"Ghostkin", "Monk 6", nullptr},
        {"Human", "Fighter 2", "mwk Shuriken (10)"},
        {"Human", "Fighter 8", "<i>+1 Shuriken (10)</i>"},
    };
    choose("cboDeity", -1, QStringLiteral("Random"));
    clearPicks();
    choose("cboRanged", -1, QStringLiteral("Shuriken"));
    for (const auto& c : cases) {
        const std::string who = std::string(c.race) + " " + c.rows;
        generateRows(QLatin1String(c.race), c.rows, 3);
        expectCleanRun(who);
        QStringList weapons;
        for (const NPCWeapon& weapon : CurrentNPC.WeaponItems) {
            if (!weapon.Name.isEmpty())
                weapons << weapon.Name;
        }
        ASSERT_TRUE(weapons.join(u'|').contains(QStringLiteral("Shuriken")))
            << who << ": " << weapons.join(u'|').toStdString();
        QStringList bought;
        for (const Possession& item : CurrentNPC.Possessions) {
            if (QStringList{"Weapons", "Armor", "Shield", "Potions", "Mundane", "Wealth"}.contains(item.Category))
                bought << item.Name;
        }
        if (c.shuriken) {
            EXPECT_TRUE(bought.contains(QLatin1String(c.shuriken))) << who << ": " << bought.join(u'|').toStdString();
            continue;
        }
        EXPECT_TRUE(bought.isEmpty()) << who << ": " << bought.join(u'|').toStdString();
        for (const NPCWeapon& weapon : CurrentNPC.WeaponItems) {
            EXPECT_EQ(weapon.Name, weapon.BaseName) << who;
            EXPECT_EQ(weapon.Enhanced, 0) << who << ": " << weapon.Name.toStdString();
        }
    }
}

} // namespace
