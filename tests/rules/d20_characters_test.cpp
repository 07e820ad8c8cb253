// "Generate NPC" on the bundled setting for every core class at levels 1 to
// 20, every race, multiclass pairs, the prestige classes and the templates,
// each with several seeds, every character checked against the d20 rules as a
// game master reads its block. QUORVANE_D20_SWEEP=<count> adds a seeded sweep
// of that many random characters (a long run, outside CI).
#include "platform/forms/check_box.h"
#include "tests/rules/class_rows_window.h"
#include "tests/rules/d20_rules.h"

#include <QRegularExpression>
#include <cstdlib>
#include <random>

namespace {

struct D20Case {
    std::string name;
    std::string race;
    std::string rows;         // the class and prestige rows as chosen
    std::string built = {};   // the classes the character gets; empty: the rows
    std::string notice = {};  // what the main window says of the run; empty: not checked
    std::string templ = "None";
    std::string armour = "Random"; // the game master's pick
    std::string format = "Standard";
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
            all.push_back({name + "_" + std::to_string(level), "Human", name + ' ' + std::to_string(level)});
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
        // Small barbarians in medium armour: fast movement, then the armour.
        {"HalflingBarbarianInChainmail", "Halfling", "Barbarian 3", {}, {}, "None", "Chainmail"},
        {"GnomeBarbarianInBreastplate", "Gnome", "Barbarian 7", {}, {}, "None", "Breastplate"},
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
        // Two-Weapon Fighting as a fighter bonus feat, then the ranger's style:
        // the choice given back is a fighter bonus feat.
        {"FighterThenTwoWeaponRanger", "Halfling", "Fighter 8, Ranger 2"},
        {"PaladinRanger", "Dwarf", "Paladin 4, Ranger 2"},
        {"AshenScholar", "Human", "Wizard 5, Ashen Scholar 1"},
        {"EmberholdWarden", "Dwarf", "Fighter 5, Emberhold Warden 1"},
        {"RoadwardenScout", "Halfling", "Rogue 5, Roadwarden Scout 1"},
        {"RefusedPrestige", "Dwarf", "Cleric 7, Ashen Scholar 3", "Cleric 7",
         "Ashen Scholar needs 5 wizard or sorcerer levels"},
        {"CelestialGnomeBarbarian", "Gnome", "Barbarian 5", {}, {}, "Celestial"},
        {"FiendishFighterWizard", "Human", "Fighter 3, Wizard 3", {}, {}, "Fiendish"},
        {"ShadowTouchedElfRogue", "Elf", "Rogue 7", {}, {}, "Shadow-touched"},
        {"TitanbornHalflingFighter", "Halfling", "Fighter 4", {}, {}, "Titanborn"},
    };
    all.insert(all.end(), std::begin(fixed), std::end(fixed));
    return all;
}

struct D20Run : ClassRowsWindow {
    void SetUp() override
    {
        ClassRowsWindow::SetUp();
        choose("cboDeity", -1, QStringLiteral("Random")); // clerics serve a deity
    }
    // Generates the character from the seed and checks it against the rules.
    void check(const D20Case& c, unsigned seed)
    {
        const std::string what = c.name + " seed " + std::to_string(seed);
        const RulesCase expected{QString::fromStdString(c.race), classList(c.built.empty() ? c.rows : c.built)};
        choose("cboTemplate", -1, QString::fromStdString(c.templ));
        choose("cboArmor", -1, QString::fromStdString(c.armour));
        choose("cboStatBlockFormat", -1, QString::fromStdString(c.format));
        generateRows(expected.race, c.rows, seed);
        expectCleanRun(what);
        const QStringList faults = RulesFaults(expected);
        EXPECT_TRUE(faults.isEmpty()) << what << ":\n  " << faults.join(QStringLiteral("\n  ")).toStdString() << "\n"
                                      << block().toStdString();
        if (!c.notice.empty())
            EXPECT_EQ(notice(), QString::fromStdString(c.notice)) << what;
    }
};

struct D20Characters : D20Run, ::testing::WithParamInterface<D20Case> {};

} // namespace

TEST_P(D20Characters, FollowTheRules)
{
    for (unsigned seed : {11u, 22u, 33u})
        check(GetParam(), seed);
}

INSTANTIATE_TEST_SUITE_P(Bundled, D20Characters, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.name; });

// A fighter bonus feat spent on Improved Unarmed Strike before the monk's
// first level grants it: the choice given back is a fighter bonus feat (a
// seed the fixed cases do not meet).
TEST_F(D20Run, MonkAfterAFighterBonusUnarmedStrike)
{
    check({"FighterMonk", "Human", "Fighter 6, Monk 1"}, 18);
}

// Two classes that cast: the first class's ranking gives the second class's
// casting ability the score its spells need.
TEST_F(D20Run, MulticlassCastersHaveTheirCastingAbility)
{
    for (const char* rows : {"Rogue 3, Cleric 4", "Ranger 5, Bard 5", "Cleric 7, Wizard 7"}) {
        for (unsigned seed = 1; seed <= 20; ++seed)
            check({rows, "Human", rows}, seed);
    }
}

// Rolled with 3d6, low scores: a mounted feat with one rank of Ride beside a
// Dexterity penalty (the block leaves out a skill whose ranks and ability
// modifier come to 0), wizards whose Intelligence of 10 prepares cantrips
// only, and the seeds where a game master met both.
TEST_F(D20Run, ThreeD6CharactersFollowTheRules)
{
    choose("cboStatType", -1, QStringLiteral("Normal"));
    const struct {
        D20Case c;
        unsigned seed;
    } cases[] = {
        {{"Fighter1", "Human", "Fighter 1"}, 1},
        {{"Fighter2", "Human", "Fighter 2"}, 1},
        {{"Fighter3", "Human", "Fighter 3"}, 1},
        {{"Paladin1", "Human", "Paladin 1"}, 3},
        {{"Paladin2", "Human", "Paladin 2"}, 3},
        {{"MountedPaladin", "Human", "Paladin 1"}, 125},
        {{"MountedGnomeFighter", "Gnome", "Fighter 4"}, 91},
        {{"MountedHalfOrcPaladin", "Half-Orc", "Paladin 3"}, 54},
        {{"HalfOrcWizard", "Half-Orc", "Wizard 1"}, 10},
        {{"OrcFighterWizard", "Orc", "Fighter 2, Wizard 1"}, 10},
        {{"HalfOrcWizardFromNine", "Half-Orc", "Wizard 4"}, 46},
    };
    for (const auto& [c, seed] : cases)
        check(c, seed);
}

// A wizard whose Intelligence of 10 prepares cantrips only, or whose
// Intelligence under 10 prepares nothing, still holds the first spellbook:
// every cantrip and three first-level spells, which its block lists; once
// Intelligence opens the first spell level they count toward the book's
// growth. Intelligence rolled with 3d6, or given its place in the fixed
// array 13 12 11 10 9 8 (less a half-orc's 2).
TEST_F(D20Run, AWizardOfLowIntelligenceHoldsTheFirstBook)
{
    const struct {
        const char* race;
        const char* rows;
        int intelligenceAt; // in the array; -1: rolled with 3d6 from the seed
        unsigned seed;
        int intelligence;   // at the last level
        int book;           // spells above cantrips
    } cases[] = {
        {"Human", "Wizard 1", 3, 1, 10, 3},
        {"Human", "Wizard 3", 3, 1, 10, 3},
        {"Human", "Fighter 2, Wizard 1", 3, 1, 10, 3},
        {"Half-Orc", "Wizard 1", 1, 1, 10, 3},
        {"Human", "Wizard 1", 4, 1, 9, 3},
        {"Human", "Wizard 2", 5, 1, 8, 3},
        {"Half-Orc", "Fighter 2, Wizard 1", 2, 1, 9, 3},
        {"Half-Orc", "Wizard 1", -1, 83, 8, 3},
        {"Orc", "Wizard 1", -1, 46, 9, 3},
        {"Half-Orc", "Fighter 2, Wizard 1", -1, 46, 7, 3},
        {"Half-Orc", "Wizard 5", -1, 83, 9, 3}, // 8 before the fourth level
        {"Half-Orc", "Wizard 4", 2, 1, 10, 3},  // 9 before the fourth level
        {"Human", "Wizard 4", 3, 1, 11, 9},     // 10 before the fourth level
        {"Human", "Wizard 5", 3, 1, 11, 11},
        {"Human", "Wizard 8", 4, 1, 11, 17},    // 9, 10 from the fourth level
    };
    for (const auto& c : cases) {
        const bool rolled = c.intelligenceAt < 0;
        choose("cboArrayType", -1, QLatin1String(rolled ? "None" : "Heroic"));
        choose("cboStatType", -1, QLatin1String(rolled ? "Normal" : "Heroic"));
        control<forms::CheckBox>("pStatEnforcement")
            .setValue(rolled ? forms::CheckBox::Unchecked : forms::CheckBox::Checked);
        if (!rolled) {
            QStringList order = {"Str", "Dex", "Con", "Wis", "Cha"};
            order.insert(c.intelligenceAt, QStringLiteral("Int"));
            for (int i = 0; i < order.size(); ++i)
                choose("cboStatOrder", i, order[i]);
        }
        check({c.rows, c.race, c.rows}, c.seed);
        const std::string what = std::string(c.race) + ' ' + c.rows + "\n" + block().toStdString();
        QStringList book;
        int aboveCantrips = 0;
        for (const ClassSlot& slot : CurrentNPC.ClassSlots) {
            for (const ClassSpell& spell : slot.Spells) {
                if (slot.ClassName != u"Wizard" || spell.InSpellBook != 1)
                    continue;
                book << spell.DisplayName.toLower();
                aboveCantrips += spell.SpellLevel > 0;
            }
        }
        EXPECT_EQ(CurrentNPC.Stats.Int, c.intelligence) << what;
        EXPECT_EQ(aboveCantrips, c.book) << what;
        if (CurrentNPC.Stats.Int >= 10)
            continue;
        // Nothing prepared: the block lists the whole book under its heading.
        const QString text = block();
        const qsizetype from = text.indexOf(QLatin1String("spells prepared plus: "));
        if (from < 0) {
            ADD_FAILURE() << "no spellbook shown\n" << what;
            continue;
        }
        QStringList shown;
        for (const QString& row : text.mid(from).section(QStringLiteral("Spell Book value:"), 0, 0).split(u'\n'))
            shown << row.trimmed().section(QStringLiteral("--"), 1).split(QStringLiteral(", "), Qt::SkipEmptyParts);
        book.sort();
        shown.sort();
        EXPECT_EQ(shown, book) << what;
        static const QRegularExpression spellLine(QStringLiteral("^\\d+(st|nd|rd|th)?--"),
                                                  QRegularExpression::MultilineOption);
        EXPECT_FALSE(text.left(from).contains(spellLine)) << "a spell prepared\n" << what;
    }
}

namespace {

// The alignments a class row allows under a template: a celestial is good, a
// fiendish evil.
QStringList allowedAlignments(const std::vector<const ClassRules*>& classes, const std::string& templ)
{
    QStringList allowed = {"LG", "NG", "CG", "LN", "N", "CN", "LE", "NE", "CE"};
    for (const ClassRules* cls : classes) {
        if (!cls->alignments.isEmpty())
            allowed.removeIf([&](const QString& a) { return !cls->alignments.contains(a); });
    }
    if (templ == "Celestial" || templ == "Fiendish") {
        const QChar end = templ == "Celestial" ? u'G' : u'E';
        allowed.removeIf([&](const QString& a) { return !a.endsWith(end); });
    }
    return allowed;
}

// A random character of the sweep: a race, now and then a template, and one
// core class (levels 1 to 20), two of them, or a prestige class after five or
// more levels of a class that opens it, in either bundled format. Every tenth
// is a Small barbarian in medium armour.
D20Case sweepCase(unsigned seed)
{
    std::mt19937 random(seed);
    const auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    const auto between = [&](int low, int high) { return low + pick(high - low + 1); };
    static const char* const templates[] = {"Celestial", "Fiendish", "Shadow-touched", "Titanborn"};
    static const struct {
        const char* prestige;
        std::vector<const char*> feeders;
    } prestiges[] = {{"Ashen Scholar", {"Wizard", "Sorcerer"}},
                     {"Emberhold Warden", {"Fighter", "Paladin", "Barbarian", "Ranger"}},
                     {"Roadwarden Scout", {"Rogue", "Ranger"}}};
    static const char* const mediumArmours[] = {"Hide", "Scale Mail", "Chainmail", "Breastplate"};
    std::vector<const ClassRules*> core;
    for (const ClassRules& cls : coreClasses()) {
        if (!bundledPrestigeClass(cls.name))
            core.push_back(&cls);
    }
    for (;;) {
        D20Case c;
        c.name = "Sweep" + std::to_string(seed);
        c.race = races()[pick(int(races().size()))].name.toStdString();
        c.templ = pick(3) == 0 ? templates[pick(4)] : "None";
        c.format = pick(2) ? "Standard" : "Compact";
        std::vector<const ClassRules*> classes;
        const int kind = pick(10);
        if (seed % 10 == 0) {
            c.race = pick(2) ? "Halfling" : "Gnome";
            c.armour = mediumArmours[pick(4)];
            classes = {&classRules(QStringLiteral("Barbarian"))};
            c.rows = "Barbarian " + std::to_string(between(1, 20));
        } else if (kind < 5) {
            classes = {core[pick(int(core.size()))]};
            c.rows = classes[0]->name.toStdString() + ' ' + std::to_string(between(1, 20));
        } else if (kind < 8) {
            classes = {core[pick(int(core.size()))], core[pick(int(core.size()))]};
            if (classes[0] == classes[1])
                continue;
            const int first = between(1, 19);
            c.rows = classes[0]->name.toStdString() + ' ' + std::to_string(first) + ", " + classes[1]->name.toStdString()
                     + ' ' + std::to_string(between(1, 20 - first));
        } else {
            const auto& p = prestiges[pick(3)];
            const char* feeder = p.feeders[pick(int(p.feeders.size()))];
            classes = {&classRules(QLatin1String(feeder)), &classRules(QLatin1String(p.prestige))};
            const int first = between(5, 15);
            c.rows = std::string(feeder) + ' ' + std::to_string(first) + ", " + p.prestige + ' '
                     + std::to_string(between(1, std::min(5, 20 - first)));
        }
        if (!allowedAlignments(classes, c.templ).isEmpty())
            return c;
    }
}

// The program keeps at most 32,767 characters a session, so the sweep starts
// its main window afresh, as a game master restarts the program, every
// CharactersASession characters.
struct D20Sweep : D20Run {
    static constexpr unsigned CharactersASession = 10000;
    void restart()
    {
        QXMain::unload();
        main = &QXMain::load();
        main->Form_Activate();
        choose("cboDeity", -1, QStringLiteral("Random"));
    }
};

} // namespace

TEST_F(D20Sweep, RandomCharactersFollowTheRules)
{
    const char* count = std::getenv("QUORVANE_D20_SWEEP");
    if (!count)
        GTEST_SKIP() << "QUORVANE_D20_SWEEP=<count> runs the sweep";
    const unsigned characters = unsigned(std::strtoul(count, nullptr, 10));
    for (unsigned seed = 1; seed <= characters; ++seed) {
        if (seed % CharactersASession == 0)
            restart();
        const D20Case c = sweepCase(seed);
        SCOPED_TRACE(c.race + " " + c.templ + " " + c.rows + " in " + c.armour + ", " + c.format);
        check(c, seed);
    }
}
