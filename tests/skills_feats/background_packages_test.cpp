#include "core/designer_wishes.h"
#include "core/npc_record.h"
#include "core/random_source.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/form.h"
#include "skills_feats/background/background_packages.h"
#include "designer/skills/skill_table.h"
#include "tests/startup/install_folder.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct BackgroundPackages_ : ::testing::Test {
    InstallFolder install;

    void SetUp() override
    {
        Config.RulesFolder = QStringLiteral("\\scripts\\");
        install.makeFolder("scripts");
        CurrentNPC = NPCRecord{};
        CurrentNPC.Skills.assign(1, NPCSkill{});
        // Every decision roll draws 50.
        randomness::setSource(std::make_unique<FixedRandomSource>(std::initializer_list<double>{drawFor(50, 1, 99)}));
    }
    void TearDown() override
    {
        randomness::setSource(nullptr);
        BackgroundPackages.assign(1, BackgroundPackage{});
        ChosenBackground.assign(1, BackgroundPackage{});
    }
    void packages(const char* file, const QStringList& lines) const
    {
        install.write(QStringLiteral("scripts/") + QString::fromLatin1(file), lines);
    }
    static QStringList skills()
    {
        QStringList names;
        for (const NPCSkill& s : CurrentNPC.Skills)
            names << s.SkillName;
        return names;
    }
    static QStringList professions(const std::vector<BackgroundPackage>& table)
    {
        QStringList names;
        for (const BackgroundPackage& row : table)
            names << row.Profession;
        return names;
    }
};

TEST_F(BackgroundPackages_, FieldsMatchAnyTheValueOrAColonList)
{
    const struct {
        const char* value;
        const char* field;
        bool fits;
    } cases[] = {
        {"Dwarf", "ANY", true},       {"half-elf", ":Elf:Half-Elf:", true}, {"Elf", "Elf:Half-Elf", false},
        {"Half-Elf", "Elf:Half-Elf", false}, {"elf", " Elf", false},     {"Dwarf", "dwarf", true},
        {"elf", ":Elfish:Wood ELF:elf:", true}, {"elf", ":Elfish:Wood ELF:", false}, {"", "a::b", true},
        {"", "a:b", false},          {"Ärger", ":ärger:", true},          {"Ärger", "ÄRGER", true},
        {"Ärger", ":ärgerlich:", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " in " + c.field);
        EXPECT_EQ(MatchesPackageField(QString::fromUtf8(c.value), QString::fromUtf8(c.field)), c.fits);
    }
}

TEST_F(BackgroundPackages_, FilesAreReadWholeRecordsAtATime)
{
    packages("a_background.txt", {"Smith,any,any,any,Appraise,1,60,5,2", "\"Sailor, Deckhand\",any,any,any,Swim,1,60,5,2"});
    packages("b_background.txt", {});
    packages("c_background.txt", {"Thief,any,any,any,Hide,1,60,5,1.5", "Broken,any,any"});
    packages("d_background.txt", {"Farmer,any,any,any,Ride,x,60,5,1"});
    LoadBackgroundPackages(nullptr);
    EXPECT_EQ(professions(BackgroundPackages), (QStringList{"Smith", "Sailor, Deckhand", "Thief", "Farmer"}));
    EXPECT_EQ(BackgroundPackages[3].StartLevel, 0);
    EXPECT_EQ(BackgroundPackages[2].SkillFactor, "1.5");
}

TEST_F(BackgroundPackages_, ThePackagesOfTheCharacterAreChosen)
{
    packages("background.txt", {"Hunter,any,:Elf:Half-Elf:,any,Hide,1,60,5,2", "any,any,any,North,Swim,1,60,5,2",
                                "hunter,any,Dwarf,any,Climb,1,60,5,2"});
    LoadBackgroundPackages(nullptr);
    ChooseBackgroundPackage("Hunter", "half-elf", "South");
    EXPECT_EQ(professions(ChosenBackground), QStringList{"Hunter"});
    ChooseBackgroundPackage("Farmer", "Elf", "South");
    EXPECT_EQ(professions(ChosenBackground), QStringList{""});
}

TEST_F(BackgroundPackages_, PackageSkillsJoinOnceFromTheirStartLevel)
{
    packages("background.txt", {"any,:Fighter:,any,any,Ride,5,0,10,1.5", "any,any,any,any,Swim,1,60,0,2",
                                "any,Fighter,any,any,Swim,1,60,0,3", "any,any,any,any,Hide,1,10,0,1"});
    LoadBackgroundPackages(nullptr);
    ChooseBackgroundPackage("Farmer", "Human", "North");
    BackgroundSkillAI("Fighter", 4);
    EXPECT_EQ(skills(), QStringList{"Swim"});
    EXPECT_DOUBLE_EQ(CurrentNPC.Skills.front().Weight, 2);
    BackgroundSkillAI("fighter", 5);
    EXPECT_EQ(skills(), (QStringList{"Swim", "Ride"}));
    EXPECT_EQ(ChosenBackground[0].Applied, 1);
    EXPECT_EQ(ChosenBackground[2].Applied, 0);
}

TEST_F(BackgroundPackages_, WithoutPackagesTheSkillStepOnlyEntersAndLeaves)
{
    LoadBackgroundPackages(nullptr);
    ChooseBackgroundPackage("Farmer", "Human", "North");
    BackgroundSkillAI("Fighter", 1);
    EXPECT_EQ(skills(), QStringList{""});
}

TEST_F(BackgroundPackages_, TheSkillDesignerChoosersAreFilled)
{
    QWidget widget;
    forms::Form window{&widget};
    for (int i = 0; i < 7; ++i) {
        window.add<forms::ComboBox>(QStringLiteral("cboSkill"), nullptr, i);
        window.add<forms::ComboBox>(QStringLiteral("cboSkillRanks"), nullptr, i);
    }
    SkillTable = {SkillTableEntry{{}, "Dex", {}, {}, "Balance"}, SkillTableEntry{{}, "Str", {}, {}, "Climb"}};
    LoadBackgroundPackages(&window);
    const auto& skillsBox = *window.findControl<forms::ComboBox>("cboSkill", 6);
    const auto& ranks = *window.findControl<forms::ComboBox>("cboSkillRanks", 6);
    EXPECT_EQ(skillsBox.ListCount(), 2);
    EXPECT_EQ(skillsBox.Text(), "Balance");
    EXPECT_EQ(ranks.ListCount(), 51);
    EXPECT_EQ(ranks.List(50), "50");
    EXPECT_EQ(ranks.Text(), "0");
}

} // namespace
