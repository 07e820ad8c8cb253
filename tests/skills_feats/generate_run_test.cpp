#include "designer/feat_designer.h"
#include "skills_feats/background/background_packages.h"
#include "skills_feats/deities/deity_choice.h"
#include "tests/generation/generate_window.h"

namespace {

// The Generate command on the bundled rules with the deity and the package
// steps filled as the program fills them. The feat pick lists start empty, as
// the program's per-run reset leaves them: an earlier case's fighter picks
// would otherwise join the draw.
struct GenerateRun : GenerateWindow {
    void SetUp() override
    {
        GenerateWindow::SetUp();
        ClearFeatLists();
        GenerationSlots& run = generationSlots();
        run.PickDeityAndAlignment = PickDeityAndAlignment;
        run.PickDeityAlignment = PickDeityAlignment;
        run.ChooseDeityForAlignment = ChooseDeityForAlignment;
        run.PickDeityWeapon = PickDeityWeapon;
        run.PickAlignmentFromTable = PickAlignmentFromTable;
        run.ChooseBackgroundPackage = ChooseBackgroundPackage;
    }
    bool finished() const { return phaseLines().contains(QStringLiteral("NPC Generation: Phase 18: Cleanup")); }
    static QStringList feats()
    {
        QStringList names;
        for (const NPCFeat& f : CurrentNPC.Feats)
            names << f.FeatName;
        return names;
    }
};

TEST_F(GenerateRun, AurelianGivesTheHeavyMace)
{
    combo("cboDeity").setText(QStringLiteral("Aurelian"));
    generate();
    ASSERT_TRUE(finished()) << statBlock().toStdString();
    EXPECT_EQ(CurrentNPC.Deity, "Aurelian");
    EXPECT_EQ(CurrentNPC.DeityWeapon, "Heavy Mace");
    EXPECT_FALSE(CurrentNPC.Alignment.isEmpty());
}

TEST_F(GenerateRun, TheBundledPackagesFitTheProfession)
{
    LoadBackgroundPackages(main);
    choose("cboProfession", -1, QStringLiteral("Sailor"));
    generate();
    ASSERT_TRUE(finished()) << statBlock().toStdString();
    ASSERT_FALSE(ChosenBackground.empty());
    EXPECT_EQ(ChosenBackground.front().Profession, "Sailor");
}

TEST_F(GenerateRun, ClassScriptsTakeFeatsByTheRarityDrawAndByName)
{
    script("barbarian.vbs", {"Sub BarbarianSetup(slot, level)", "End Sub",
                             "Sub BarbarianLevelUp()",
                             "    Designer.AddFeat \"Toughness\", \"common\", \"bonus\"",
                             "    Designer.FeatSelectionList \"bonus\", 1",
                             "    Designer.AddNPCFeat \"Alertness\", \"\", 0",
                             "    Designer.AddNPCFeat \"Alertness\", \"\", 0",
                             "End Sub",
                             "Function StatPriority()", "    StatPriority = Array(\"Str\", \"Con\", \"Dex\", \"Wis\", \"Cha\", \"Int\")",
                             "End Function"});
    combo("cboClassSelection", 0).setText(QStringLiteral("Barbarian"));
    generate();
    ASSERT_TRUE(finished()) << statBlock().toStdString();
    EXPECT_EQ(feats(), (QStringList{"Alertness", "Toughness"})); // sorted by the run's end
    EXPECT_EQ(CurrentNPC.BonusFeatCount, 0);
    // Alertness was refused the second time, so its bonus counts once.
    vb::Integer listen = 0;
    for (const NPCSkill& skill : CurrentNPC.Skills) {
        if (skill.SkillName == u"Listen")
            listen = skill.FeatBonus;
    }
    EXPECT_EQ(listen, 2);
}

} // namespace
