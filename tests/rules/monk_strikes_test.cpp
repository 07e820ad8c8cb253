// A monk's unarmed strike by size and level, in the note and among the
// attacks, and Stunning Fist listed once with a use a day per monk level; a
// monk's belt counts five levels more for the strike and gives one more stun.
#include "tests/rules/rules_window.h"
#include "tests/rules/seeded_random.h"

namespace {

// Clearing the random source before the base teardown keeps the SeededRandom that each run
// installs from reaching any later test.
struct MonkStrikes : BundledRulesWindow {
    void TearDown() override
    {
        randomness::setSource(nullptr);
        BundledRulesWindow::TearDown();
    }
};

// A monk's unarmed damage at a level, by size; a monk's belt counts five
// levels more.
QString unarmedDamage(int size, int level)
{
    // Rows are Small, Medium and Large, and columns step every four levels. For example, Medium
    // level 8 takes column 8/4 = 2, "1d10"; with a belt, 8 + 5 = 13 takes column 3, "2d6".
    static const char* const dice[3][6] = {{"1d4", "1d6", "1d8", "1d10", "2d6", "2d8"},
                                           {"1d6", "1d8", "1d10", "2d6", "2d8", "2d10"},
                                           {"1d8", "2d6", "2d8", "3d6", "3d8", "4d8"}};
    // Capping at 20 keeps a belt-raised level in the last column: 20 + 5 gives 20/4 = 5, not an
    // index of 6.
    return QLatin1String(dice[size][std::min(level, 20) / 4]);
}

} // namespace

TEST_F(MonkStrikes, UnarmedDamageFollowsSizeAndStunningFistIsListedOnce)
{
    // Small, Medium and Large are 0, 1 and 2, the row indexes of the dice table in unarmedDamage.
    enum { Small, Medium, Large };
    const struct {
        const char* race;
        const char* templ;
        int level;
        int size;
    } cases[] = {
        {"Halfling", "None", 1, Small},   {"Gnome", "None", 8, Small},       {"Gnome", "None", 16, Small},
        {"Human", "None", 4, Medium},     {"Dwarf", "None", 8, Medium},      {"Human", "None", 20, Medium},
        {"Human", "Titanborn", 12, Large}, {"Half-Orc", "Titanborn", 20, Large},
    };
    // The seed is raised before each use, so the 8 cases of 3 runs each use seeds 61 to 84, one
    // per run.
    unsigned seed = 60;
    int stunners = 0;
    int belts = 0;
    for (const auto& c : cases) {
        for (int run = 0; run < 3; ++run) {
            const std::string what = std::string(c.race) + " " + c.templ + " monk " + std::to_string(c.level);
            randomness::setSource(std::make_unique<SeededRandom>(++seed));
            choose("cboTemplate", -1, QString::fromLatin1(c.templ));
            generate(QString::fromLatin1(c.race), QStringLiteral("Monk"), c.level);
            expectCleanRun(what);
            const bool belt = line(QStringLiteral("Possessions:")).contains(QStringLiteral("monk's belt"));
            belts += belt;
            // A monk's belt adds five levels to the lookup only; the level passed to generate
            // stays the same.
            const QString damage = unarmedDamage(c.size, c.level + (belt ? 5 : 0));
            EXPECT_TRUE(block().contains(QStringLiteral("Unarmed strike deals %1 damage.").arg(damage)))
                << what << "\n" << block().toStdString();
            for (const char* label : {"Attack:", "Full Attack:"}) {
                // This takes the text after the first "Unarmed Strike " up to any second one, so
                // the damage check looks only at that weapon's entry.
                const QString strike = line(QLatin1String(label)).section(QStringLiteral("Unarmed Strike "), 1, 1);
                EXPECT_TRUE(strike.contains(QStringLiteral("(%1").arg(damage))) << what << "\n" << block().toStdString();
            }
            const QString attacks = line(QStringLiteral("Special Attacks:")).toLower();
            bool stunning = false;
            // Whether the monk has Stunning Fist comes from the feat list, not from the printed
            // text, so the printed line can be checked against it.
            for (const NPCFeat& feat : CurrentNPC.Feats)
                stunning = stunning || feat.FeatName == u"Stunning Fist";
            stunners += stunning;
            // Stunning Fist must be printed exactly once when the feat was taken and never
            // otherwise.
            EXPECT_EQ(attacks.count(QLatin1String("stunning fist")), stunning ? 1 : 0) << what << ": " << attacks.toStdString();
            // The number of uses a day is the monk level, plus one with a belt.
            if (stunning)
                EXPECT_TRUE(attacks.contains(QStringLiteral("stunning fist %1/day").arg(c.level + (belt ? 1 : 0))))
                    << what << ": " << attacks.toStdString();
        }
    }
    // Across all 24 runs at least one monk must take the feat and one must wear a belt, so both
    // branches above were checked.
    EXPECT_GT(stunners, 0) << "no monk took Stunning Fist";
    EXPECT_GT(belts, 0) << "no monk wore a monk's belt";
}
