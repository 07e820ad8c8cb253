// A monk's unarmed strike by size and level, in the note and among the
// attacks, and Stunning Fist listed once with a use a day per monk level.
#include "tests/rules/rules_window.h"
#include "tests/rules/seeded_random.h"

namespace {

struct MonkStrikes : BundledRulesWindow {
    void TearDown() override
    {
        randomness::setSource(nullptr);
        BundledRulesWindow::TearDown();
    }
};

} // namespace

TEST_F(MonkStrikes, UnarmedDamageFollowsSizeAndStunningFistIsListedOnce)
{
    const struct {
        const char* race;
        const char* templ;
        int level;
        const char* damage;
    } cases[] = {
        {"Halfling", "None", 1, "1d4"},  {"Gnome", "None", 8, "1d8"},       {"Gnome", "None", 16, "2d6"},
        {"Human", "None", 4, "1d8"},     {"Dwarf", "None", 8, "1d10"},      {"Human", "None", 20, "2d10"},
        {"Human", "Titanborn", 12, "3d6"}, {"Half-Orc", "Titanborn", 20, "4d8"},
    };
    unsigned seed = 40;
    int stunners = 0;
    for (const auto& c : cases) {
        for (int run = 0; run < 3; ++run) {
            const std::string what = std::string(c.race) + " " + c.templ + " monk " + std::to_string(c.level);
            randomness::setSource(std::make_unique<SeededRandom>(++seed));
            choose("cboTemplate", -1, QString::fromLatin1(c.templ));
            generate(QString::fromLatin1(c.race), QStringLiteral("Monk"), c.level);
            expectCleanRun(what);
            EXPECT_TRUE(block().contains(QStringLiteral("Unarmed strike deals %1 damage.").arg(QLatin1String(c.damage))))
                << what << "\n" << block().toStdString();
            for (const char* label : {"Attack:", "Full Attack:"}) {
                const QString strike = line(QLatin1String(label)).section(QStringLiteral("Unarmed Strike "), 1, 1);
                EXPECT_TRUE(strike.contains(QStringLiteral("(%1").arg(QLatin1String(c.damage)))) << what << "\n" << block().toStdString();
            }
            const QString attacks = line(QStringLiteral("Special Attacks:")).toLower();
            bool stunning = false;
            for (const NPCFeat& feat : CurrentNPC.Feats)
                stunning = stunning || feat.FeatName == u"Stunning Fist";
            stunners += stunning;
            EXPECT_EQ(attacks.count(QLatin1String("stunning fist")), stunning ? 1 : 0) << what << ": " << attacks.toStdString();
            if (stunning)
                EXPECT_TRUE(attacks.contains(QStringLiteral("stunning fist %1/day").arg(c.level))) << what << ": "
                                                                                              << attacks.toStdString();
        }
    }
    EXPECT_GT(stunners, 0) << "no monk took Stunning Fist";
}
