// A weapon picked on the weapon designer that none of the character's
// classes, its race or its feats make it proficient with is carried all the
// same and attacked with at -4; one it is proficient with is not.
#include "tests/rules/class_rows_window.h"
#include "tests/rules/combat_checker.h"

namespace {

struct PickedWeapons : ClassRowsWindow {
    // The weapon in its box, every other box open, and every feat slot a
    // named feat, so that no Exotic Weapon Proficiency comes with the pick.
    void pick(const char* box, const QString& weapon)
    {
        for (const char* each : {"cboOneHanded1", "cboOneHanded2", "cboTwoHanded", "cboRanged"})
            choose(each, -1, QStringLiteral("Random"));
        choose(box, -1, weapon);
        const char* const feats[] = {"Alertness", "Improved Initiative", "Iron Will", "Great Fortitude",
                                     "Lightning Reflexes", "Toughness", "Dodge"};
        for (int slot = 0; slot < 7; ++slot)
            choose("cboFeatDesigner", slot, QLatin1String(feats[slot]));
    }
};

TEST_F(PickedWeapons, WithoutProficiencyAttackAtMinusFour)
{
    const struct {
        const char* race;
        const char* rows;
        const char* box;
        const char* weapon;
        bool proficient;
    } cases[] = {
        // No martial weapons: wizard, sorcerer, cleric, rogue; a dwarf's
        // waraxe is martial to it, not simple.
        {"Human", "Wizard 1", "cboOneHanded1", "Longsword", false},
        {"Human", "Wizard 6", "cboRanged", "Longbow", false},
        {"Human", "Sorcerer 1", "cboTwoHanded", "Greatsword", false},
        {"Human", "Cleric 3", "cboOneHanded1", "Battleaxe", false},
        {"Human", "Rogue 1", "cboOneHanded1", "Longsword", false},
        {"Dwarf", "Wizard 1", "cboOneHanded1", "Dwarven Waraxe", false},
        // No exotic weapon, and no feat slot left for one.
        {"Human", "Fighter 1", "cboTwoHanded", "Spiked Chain", false},
        {"Human", "Fighter 4", "cboOneHanded1", "Bastard Sword", false},
        // A list of their own, not a group.
        {"Human", "Monk 2", "cboOneHanded1", "Longsword", false},
        {"Human", "Druid 1", "cboOneHanded1", "Longsword", false},
        {"Human", "Druid 1", "cboRanged", "Light Crossbow", false},
        // A prestige class adds no proficiency.
        {"Human", "Wizard 5, Ashen Scholar 1", "cboOneHanded1", "Longsword", false},
        // Proficient: by class group, class list, race, a second class.
        {"Human", "Wizard 1", "cboRanged", "Light Crossbow", true},
        {"Human", "Sorcerer 1", "cboTwoHanded", "Longspear", true},
        {"Human", "Rogue 1", "cboOneHanded1", "Rapier", true},
        {"Human", "Bard 1", "cboOneHanded1", "Whip", true},
        {"Human", "Monk 2", "cboOneHanded1", "Kama", true},
        {"Human", "Druid 1", "cboOneHanded1", "Scimitar", true},
        {"Dwarf", "Fighter 1", "cboOneHanded1", "Dwarven Waraxe", true},
        {"Elf", "Wizard 1", "cboOneHanded1", "Longsword", true},
        {"Human", "Wizard 1, Fighter 1", "cboOneHanded1", "Longsword", true},
    };
    for (const auto& c : cases) {
        const QString weapon = QLatin1String(c.weapon);
        const RulesCase character{QLatin1String(c.race), classList(c.rows)};
        ASSERT_EQ(ProficientWith(character, weapon), c.proficient) << c.race << " " << c.rows << " with " << c.weapon;
        pick(c.box, weapon);
        for (unsigned seed = 1; seed <= 2; ++seed) {
            const std::string who = std::string(c.race) + " " + c.rows + " with " + c.weapon + ", seed " + std::to_string(seed);
            generateRows(character.race, c.rows, seed);
            expectCleanRun(who);
            ASSERT_TRUE(carriesWeapon(weapon)) << who;
            const QStringList faults = CombatFaults(character);
            EXPECT_TRUE(faults.isEmpty()) << who << ":\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
        }
    }
}

} // namespace
