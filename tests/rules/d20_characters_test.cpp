// "Generate NPC" on the bundled setting for every core class at levels 1 to
// 20, every race, multiclass pairs and the prestige classes, each with several
// seeds, every character checked against the d20 rules as a game master
// reads its block.
#include "tests/rules/class_rows_window.h"
#include "tests/rules/d20_rules.h"

namespace {

struct D20Case {
    std::string name;
    std::string race;
    std::string rows;  // the class and prestige rows as chosen
    std::string built;  // the classes the character gets; empty: the rows
    std::string notice; // what the main window says of the run; empty: not checked
};

void PrintTo(const D20Case& c, std::ostream* out) { *out << c.name; }

std::vector<D20Case> cases()
{
    std::vector<D20Case> all;
    for (const ClassRules& cls : coreClasses()) {
        if (bundledPrestigeClass(cls.name))
            continue;
        for (int level : {1, 2, 5, 10, 15, 20}) {
            const std::string name = cls.name.toStdString();
            all.push_back({name + "_" + std::to_string(level), "Human", name + ' ' + std::to_string(level), {}});
        }
    }
    const D20Case fixed[] = {
        {"Dwarf", "Dwarf", "Barbarian 4"},
        {"Elf", "Elf", "Wizard 3"},
        {"Gnome", "Gnome", "Barbarian 2"},
        {"HalfElf", "Half-Elf", "Bard 3"},
        {"Halfling", "Halfling", "Rogue 4"},
        {"HalfOrc", "Half-Orc", "Monk 6"},
        {"Orc", "Orc", "Fighter 4"},
        {"HalflingSorcerer", "Halfling", "Sorcerer 3"}, // a Strength penalty on a weapon in both hands
        {"Human", "Human", "Ranger 3"},
        {"FighterWizard", "Human", "Fighter 5, Wizard 5"},
        {"FighterBard", "Human", "Fighter 5, Bard 3"},
        {"BardBarbarian", "Half-Orc", "Bard 4, Barbarian 4"},
        {"FighterOneWizardNine", "Human", "Fighter 1, Wizard 9"},
        {"FighterRogue", "Halfling", "Fighter 4, Rogue 4"},
        {"ClericFighter", "Dwarf", "Cleric 6, Fighter 2"},
        {"RangerRogue", "Elf", "Ranger 6, Rogue 3"},
        {"BarbarianFighter", "Half-Orc", "Barbarian 8, Fighter 8"},
        {"MonkPaladin", "Human", "Monk 4, Paladin 2"},
        {"SorcererBard", "Half-Elf", "Sorcerer 6, Bard 2"},
        {"DruidRanger", "Gnome", "Druid 5, Ranger 3"},
        {"WizardRogue", "Gnome", "Wizard 7, Rogue 3"},
        {"PaladinCleric", "Human", "Paladin 6, Cleric 4"},
        {"BarbarianDruid", "Human", "Barbarian 3, Druid 3"},
        {"RangerRows", "Human", "Ranger 6, Ranger 2", "Ranger 8"},
        {"FighterRanger", "Human", "Fighter 6, Ranger 4"},
        {"PaladinRanger", "Dwarf", "Paladin 4, Ranger 2"},
        {"AshenScholar", "Human", "Wizard 5, Ashen Scholar 1"},
        {"EmberholdWarden", "Dwarf", "Fighter 5, Emberhold Warden 1"},
        {"RoadwardenScout", "Halfling", "Rogue 5, Roadwarden Scout 1"},
        {"RefusedPrestige", "Dwarf", "Cleric 7, Ashen Scholar 3", "Cleric 7",
         "Ashen Scholar needs 5 wizard or sorcerer levels"},
    };
    all.insert(all.end(), std::begin(fixed), std::end(fixed));
    return all;
}

struct D20Characters : ClassRowsWindow, ::testing::WithParamInterface<D20Case> {};

} // namespace

TEST_P(D20Characters, FollowTheRules)
{
    const D20Case& c = GetParam();
    const RulesCase expected{QString::fromStdString(c.race), classList(c.built.empty() ? c.rows : c.built)};
    choose("cboDeity", -1, QStringLiteral("Random")); // clerics serve a deity
    for (unsigned seed : {11u, 22u, 33u}) {
        const std::string what = c.name + " seed " + std::to_string(seed);
        generateRows(expected.race, c.rows, seed);
        expectCleanRun(what);
        const QStringList faults = RulesFaults(expected);
        EXPECT_TRUE(faults.isEmpty()) << what << ":\n  " << faults.join(QStringLiteral("\n  ")).toStdString() << "\n"
                                      << block().toStdString();
        if (!c.notice.empty())
            EXPECT_EQ(notice(), QString::fromStdString(c.notice)) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(Bundled, D20Characters, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.name; });
