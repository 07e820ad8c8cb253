// Background packages of the bundled setting: every profession and region
// gives its skills once the package's chance is certain.
#include "designer/skills/skill_table.h"
#include "skills_feats/background/background_packages.h"
#include "tests/rules/rules_window.h"

namespace {

using Backgrounds = BundledRulesWindow;

// Compares skill names without regard to case and returns on the first match; an NPC with no
// skills holds nothing.
bool holds(const QString& name)
{
    for (const NPCSkill& skill : CurrentNPC.Skills) {
        if (skill.SkillName.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

TEST_F(Backgrounds, EveryPackageNamesASkillOfTheSkillTable)
{
    // A table of more than 30 packages keeps the loop below from passing on an empty or cut-short
    // table.
    ASSERT_GT(BackgroundPackages.size(), 30u);
    for (const BackgroundPackage& package : BackgroundPackages) {
        bool known = false;
        for (const SkillTableEntry& skill : SkillTable)
            known = known || skill.SkillName.compare(package.Skill, Qt::CaseInsensitive) == 0;
        EXPECT_TRUE(known) << package.Profession.toStdString() << ": " << package.Skill.toStdString();
    }
}

TEST_F(Backgrounds, EveryProfessionAndRegionGivesItsSkills)
{
    constexpr int level = 14; // every package below reaches a certain chance by then
    const QString region = QStringLiteral("Sunward Coast");
    // Background generation is switched on before the profession and region are chosen.
    box("CheckBackGround").setValue(1);
    forms::ComboBox& professions = combo("cboProfession");
    QStringList names;
    for (int i = 0; i < professions.ListCount(); ++i)
        names << professions.List(i);
    ASSERT_GT(names.size(), 5);
    for (const QString& profession : names) {
        // "Random" names no profession of a package, so it is not checked.
        if (profession == u"Random")
            continue;
        const std::string what = profession.toStdString();
        choose("cboProfession", -1, profession);
        choose("cboRegion", -1, region);
        generate(QStringLiteral("Human"), QStringLiteral("Fighter"), level);
        expectCleanRun(what);
        EXPECT_EQ(CurrentNPC.BackGroundProfession, profession);
        int offered = 0;
        for (const BackgroundPackage& package : BackgroundPackages) {
            // A package fits only when its profession, class, race and region fields each match
            // this Human Fighter of the Sunward Coast, compared lower-case.
            const bool fits = MatchesPackageField(profession.toLower(), package.Profession.toLower())
                && MatchesPackageField(QStringLiteral("fighter"), package.ClassList.toLower())
                && MatchesPackageField(QStringLiteral("human"), package.Race.toLower())
                && MatchesPackageField(region.toLower(), package.Region.toLower());
            // Only packages certain by level 14 count: a base of 30 with 5 per level gives 30 + 5
            // × 14 = 100, which counts, while 98 would be skipped.
            if (!fits || package.StartLevel > level || package.DecisionBase + package.DecisionPerLevel * level < 99)
                continue;
            ++offered;
            EXPECT_TRUE(holds(package.Skill)) << what << ": " << package.Skill.toStdString();
        }
        // Requiring two certain packages per profession keeps the skill check from passing with
        // nothing to check.
        EXPECT_GE(offered, 2) << what;
    }
}
