#include "core/random_source.h"
#include "skills_feats/background/background_packages.h"
#include "skills_feats/deities/deity_choice.h"
#include "startup/rule_tables/deities.h"
#include "tests/generation/generate_window.h"

namespace {

struct DeityChoice : GenerateWindow {
    void SetUp() override
    {
        GenerateWindow::SetUp();
        DeityTable = {
            StringSextet{"Aurelian", "", "", ":Heavy Mace:", "", ":Lawful Good:"},
            StringSextet{"Mhorra", "", "", ":Scythe:", "", ":Lawful Neutral:"},
            StringSextet{"Zaranth", "", "", ":Short Sword:", "", ":Chaotic Neutral:"},
        };
    }
    void TearDown() override
    {
        randomness::setSource(nullptr);
        GenerateWindow::TearDown();
    }
    static void racialGods(const char* gods)
    {
        for (TraitRecord& trait : Traits) {
            if (trait.Name == u"Human")
                trait.Background = QStringLiteral("[RacialGod]%1[/RacialGod]").arg(QString::fromLatin1(gods));
        }
    }
    static void rolls(int roll, int sides)
    {
        randomness::setSource(std::make_unique<FixedRandomSource>(std::initializer_list<double>{drawFor(roll, 1, sides)}));
    }
};

TEST_F(DeityChoice, RacialGodsAreDrawnByWeight)
{
    racialGods("Aurelian|3: Mhorra |1:");
    for (int roll = 1; roll <= 4; ++roll) {
        SCOPED_TRACE(roll);
        rolls(roll, 4);
        const QString alignment = PickDeityAndAlignment();
        EXPECT_EQ(CurrentNPC.Deity, roll <= 3 ? "Aurelian" : "Mhorra");
        EXPECT_EQ(alignment, roll <= 3 ? "Lawful Good" : "Lawful Neutral");
    }
}

TEST_F(DeityChoice, ADeityForTheAlignment)
{
    EXPECT_EQ(ChooseDeityForAlignment("Chaotic Neutral"), "Zaranth");
    EXPECT_EQ(ChooseDeityForAlignment("chaotic neutral"), "");
    // Racial gods ignore letter case but never trim, and never fall back to the table.
    racialGods(":Zaranth|1: Aurelian|5:");
    EXPECT_EQ(ChooseDeityForAlignment("chaotic neutral"), "Zaranth");
    EXPECT_EQ(ChooseDeityForAlignment("Lawful Good"), "");
    EXPECT_EQ(ChooseDeityForAlignment("Lawful Neutral"), "");
}

TEST_F(DeityChoice, WeaponsAndAlignmentsOfANamedDeity)
{
    DeityTable.push_back(StringSextet{"Mhorra", "", "", ":Sickle:", "", "::"});
    EXPECT_EQ(PickDeityWeapon(" AURELIAN "), "Heavy Mace");
    EXPECT_EQ(PickDeityWeapon("Mhorra"), "Sickle");
    EXPECT_EQ(PickDeityAlignment("Mhorra"), "");
    EXPECT_EQ(PickDeityWeapon("Nobody"), "");
    EXPECT_EQ(PickAlignmentFromTable(" lawful good "), "LG");
    EXPECT_EQ(PickAlignmentFromTable("Nonsense"), "");
}

TEST_F(DeityChoice, ABrokenRacialGodFailsTheCall)
{
    racialGods("Aurelian|many");
    EXPECT_THROW(PickDeityAndAlignment(), vb::VbError);
}

} // namespace
