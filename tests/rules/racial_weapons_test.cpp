// Weapon familiarity on the bundled races: a dwarf treats the dwarven waraxe
// and urgrosh as martial weapons, a gnome the gnome hooked hammer. A race of
// the rules folder's own is proficient with the exotic weapons its traits
// line tags "EWP". Picked on the weapon designer, such a weapon asks for no
// Exotic Weapon Proficiency, and the feat's own draw never spends itself on
// one.
#include "platform/forms/label.h"
#include "tests/rules/class_rows_window.h"
#include "tests/rules/combat_checker.h"

#include <algorithm>

namespace {

constexpr long ExoticLabel = 255; // the weapon designer's red

struct RacialWeapons : ClassRowsWindow {
    // Stonekin: the human's script under another name, and a traits line whose
    // tag makes the race proficient with the spiked chain.
    void addRules() override
    {
        ClassRowsWindow::addRules();
        QStringList script = install.lines(QStringLiteral("scriptInstall/human.vbs"));
        script.replaceInStrings(QStringLiteral("\"Human\""), QStringLiteral("\"Stonekin\""));
        install.write(QStringLiteral("scriptInstall/stonekin.vbs"), script);
        install.write(QStringLiteral("scriptInstall/stonekin_traits.txt"),
                      {QStringLiteral("Stonekin,Race,stonekin.vbs,,,,[Region]:Northern Marches:[/Region]"
                                      "[EWP]:Spiked Chain:[/EWP]")});
    }
};

// Only its own race sees a racial weapon's label black and no feat slot
// asked for; a fighter then carries it and attacks with it as with any
// martial weapon, with no feat spent on it.
TEST_F(RacialWeapons, PickedOnTheWeaponDesignerNeedNoFeatForTheirOwnRace)
{
    const struct {
        const char* race;
        const char* box;
        int label; // the box's label in lblWeapons
        const char* weapon;
        bool familiar;
    } cases[] = {
        {"Dwarf", "cboOneHanded1", 0, "Dwarven Waraxe", true},
        {"Dwarf", "cboOneHanded2", 1, "Dwarven Waraxe", true},
        {"Dwarf", "cboTwoHanded", 2, "Dwarven Urgrosh", true},
        {"Gnome", "cboTwoHanded", 2, "Gnome Hooked Hammer", true},
        {"Dwarf", "cboTwoHanded", 2, "Gnome Hooked Hammer", false},
        {"Gnome", "cboOneHanded1", 0, "Dwarven Waraxe", false},
        {"Human", "cboOneHanded1", 0, "Dwarven Waraxe", false},
        {"Human", "cboTwoHanded", 2, "Dwarven Urgrosh", false},
        {"Human", "cboTwoHanded", 2, "Gnome Hooked Hammer", false},
    };
    for (const auto& c : cases) {
        const QString weapon = QLatin1String(c.weapon);
        const std::string picked = std::string(c.race) + " picking " + c.weapon;
        clearPicks();
        choose("cboRaceSelection", -1, QLatin1String(c.race));
        choose(c.box, -1, weapon);
        EXPECT_EQ(control<forms::Label>("lblWeapons", c.label).ForeColor(), c.familiar ? 0 : ExoticLabel) << picked;
        EXPECT_EQ(combo("cboFeatDesigner", 0).Text(),
                  c.familiar ? QStringLiteral("Random") : QStringLiteral("Exotic Weapon Proficiency"))
            << picked;
        for (int level : {1, 6}) {
            for (unsigned seed = 1; seed <= 4; ++seed) {
                const std::string who = picked + ", Fighter " + std::to_string(level) + " seed " + std::to_string(seed);
                generateRows(QLatin1String(c.race), "Fighter " + std::to_string(level), seed);
                expectCleanRun(who);
                EXPECT_EQ(exoticProficiencies().contains(weapon), !c.familiar)
                    << who << ": " << exoticProficiencies().join(u'|').toStdString();
                EXPECT_TRUE(carriesWeapon(weapon)) << who;
                const QStringList faults = CombatFaults({QLatin1String(c.race), {{QStringLiteral("Fighter"), level}}});
                EXPECT_TRUE(faults.isEmpty()) << who << ":\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
            }
        }
    }
}

// The weapons of the race's tag need no feat and take no -4, whatever the
// class; a weapon outside the tag asks for the feat as for any race.
TEST_F(RacialWeapons, ARulesFolderRaceIsProficientWithTheWeaponsOfItsTag)
{
    const struct {
        const char* race;
        const char* rows;
        const char* weapon;
        bool tagged;    // black label, no feat slot asked for
        bool takesFeat; // the feat slot's Exotic Weapon Proficiency, where the character qualifies
    } cases[] = {
        {"Stonekin", "Fighter 1", "Spiked Chain", true, false},
        {"Stonekin", "Fighter 6", "Spiked Chain", true, false},
        {"Stonekin", "Wizard 1", "Spiked Chain", true, false},
        {"Stonekin", "Fighter 1", "Orc Double Axe", false, true},
        {"Stonekin", "Wizard 1", "Orc Double Axe", false, false},
        {"Human", "Wizard 1", "Spiked Chain", false, false},
    };
    for (const auto& c : cases) {
        const QString weapon = QLatin1String(c.weapon);
        const RulesCase character{QLatin1String(c.race), classList(c.rows)};
        const std::string picked = std::string(c.race) + " " + c.rows + " picking " + c.weapon;
        clearPicks();
        choose("cboRaceSelection", -1, character.race);
        choose("cboTwoHanded", -1, weapon);
        EXPECT_EQ(control<forms::Label>("lblWeapons", 2).ForeColor(), c.tagged ? 0 : ExoticLabel) << picked;
        EXPECT_EQ(combo("cboFeatDesigner", 0).Text(),
                  c.tagged ? QStringLiteral("Random") : QStringLiteral("Exotic Weapon Proficiency"))
            << picked;
        for (unsigned seed = 1; seed <= 4; ++seed) {
            const std::string who = picked + ", seed " + std::to_string(seed);
            generateRows(character.race, c.rows, seed);
            expectCleanRun(who);
            EXPECT_EQ(exoticProficiencies().contains(weapon), c.takesFeat)
                << who << ": " << exoticProficiencies().join(u'|').toStdString();
            EXPECT_TRUE(carriesWeapon(weapon)) << who;
            // The checker then wants -4 on the weapon exactly where the character is not proficient.
            EXPECT_EQ(ProficientWith(character, weapon), c.tagged || c.takesFeat) << who;
            const QStringList faults = CombatFaults(character);
            EXPECT_TRUE(faults.isEmpty()) << who << ":\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
        }
    }
}

// A fighter whose bonus feat can only be Exotic Weapon Proficiency.
struct ExoticBonusFeat : RacialWeapons {
    void addRules() override
    {
        RacialWeapons::addRules();
        const QString file = QStringLiteral("scriptInstall/FeatSelection.txt");
        QStringList lines;
        for (const QString& line : install.lines(file)) {
            if (!line.startsWith(QStringLiteral("Fighter::core:bonus:"))
                || line.endsWith(QStringLiteral(":Exotic Weapon Proficiency")))
                lines << line;
        }
        install.write(file, lines);
    }
};

// The feat draws its weapon among those the race needs no feat for: the ones
// it treats as martial and the ones of its tag. A race with neither draws the
// racial weapons like any other.
TEST_F(ExoticBonusFeat, DrawsNoWeaponTheRaceNeedsNoFeatFor)
{
    const QStringList racialWeapons = {"Dwarven Waraxe", "Dwarven Urgrosh", "Gnome Hooked Hammer", "Spiked Chain"};
    const struct {
        const char* race;
        QStringList needNoFeat; // martial to the race, or in its tag
        unsigned seeds;
    } cases[] = {
        {"Dwarf", {"Dwarven Waraxe", "Dwarven Urgrosh"}, 20},
        {"Gnome", {"Gnome Hooked Hammer"}, 20},
        {"Stonekin", {"Spiked Chain"}, 40},
        {"Human", {}, 20},
    };
    for (const auto& c : cases) {
        QStringList drawn;
        for (unsigned seed = 1; seed <= c.seeds; ++seed) {
            const std::string who = std::string(c.race) + " Fighter 1 seed " + std::to_string(seed);
            generateRows(QLatin1String(c.race), "Fighter 1", seed);
            expectCleanRun(who);
            drawn << exoticProficiencies();
        }
        for (const QString& weapon : c.needNoFeat)
            EXPECT_FALSE(drawn.contains(weapon)) << c.race << " drew " << weapon.toStdString();
        if (c.needNoFeat.isEmpty()) {
            EXPECT_TRUE(std::any_of(racialWeapons.begin(), racialWeapons.end(),
                                    [&](const QString& weapon) { return drawn.contains(weapon); }))
                << c.race << " drew " << drawn.join(u'|').toStdString();
        }
    }
}

} // namespace
