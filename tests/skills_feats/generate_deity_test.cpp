/*
 * Checks two outcomes of a full generation run: a deity typed into the deity box yields its
 * favoured weapon and some alignment, and loaded background packages match a chosen profession.
 * The fixture installs the deity, alignment and package functions into the generation slots after
 * the window's own setup, so generate() runs those steps.
 */
#include "skills_feats/background/background_packages.h"
#include "skills_feats/deities/deity_choice.h"
#include "tests/generation/generate_window.h"

namespace {

// The Generate command on the bundled rules with the deity and package steps filled.
struct GenerateWithDeity : GenerateWindow {
    void SetUp() override
    {
        GenerateWindow::SetUp();
        GenerationSlots& run = generationSlots();
        run.PickDeityAndAlignment = PickDeityAndAlignment;
        run.PickDeityAlignment = PickDeityAlignment;
        run.ChooseDeityForAlignment = ChooseDeityForAlignment;
        run.PickDeityWeapon = PickDeityWeapon;
        run.PickAlignmentFromTable = PickAlignmentFromTable;
        run.ChooseBackgroundPackage = ChooseBackgroundPackage;
    }
};

TEST_F(GenerateWithDeity, AurelianGivesTheHeavyMace)
{
    // Aurelian's weapon is expected to be the Heavy Mace, and the run must reach the cleanup
    // phase; on failure the stat block is printed.
    combo("cboDeity").setText(QStringLiteral("Aurelian"));
    generate();
    EXPECT_EQ(CurrentNPC.Deity, "Aurelian");
    EXPECT_EQ(CurrentNPC.DeityWeapon, "Heavy Mace");
    EXPECT_FALSE(CurrentNPC.Alignment.isEmpty());
    EXPECT_TRUE(phaseLines().contains(QStringLiteral("NPC Generation: Phase 18: Cleanup"))) << statBlock().toStdString();
}

TEST_F(GenerateWithDeity, TheBundledPackagesFitTheProfession)
{
    // Packages are loaded before generating so ChooseBackgroundPackage has some to pick from.
    LoadBackgroundPackages(main);
    choose("cboProfession", -1, QStringLiteral("Sailor"));
    generate();
    // ASSERT stops the test before front() could touch an empty list.
    ASSERT_FALSE(ChosenBackground.empty());
    EXPECT_EQ(ChosenBackground.front().Profession, "Sailor");
}

} // namespace
