// Core skills and the random skill draws.
#include "designer_script.h"

#include "designer/skills/core_skills.h"
#include "tests/core/scoped_random.h"

namespace {

class CoreSkillsTest : public DesignerScript {
protected:
    void hold(const char* name, vb::Integer ranks = 0)
    {
        run(QStringLiteral("Designer.AddSkill \"%1\", 50, 0, 0").arg(QString::fromLatin1(name)));
        skill(QString::fromLatin1(name)).Ranks = ranks;
    }
    QString call(const QString& member) { return eval(QStringLiteral("Designer.") + member).toString(); }
    // The draw that picks entry (1-based) of n candidates.
    static double pick(int entry, int n) { return drawFor(entry, 1, n); }
};

std::vector<QString> names(std::initializer_list<const char*> list)
{
    std::vector<QString> result;
    for (const char* name : list)
        result.push_back(QString::fromLatin1(name));
    return result;
}

} // namespace

TEST_F(CoreSkillsTest, CoreSkillMarksHeldSkillsAndListsEveryName)
{
    hold("Hide");
    hold("Spot");
    run(QStringLiteral("Designer.CoreSkill \"Hide: spot :\"\nDesigner.CoreSkill \"Hide\""));
    EXPECT_EQ(skill(QStringLiteral("Hide")).IsCore, 1);
    EXPECT_EQ(skill(QStringLiteral("Spot")).IsCore, 1);
    EXPECT_EQ(CoreSkills, names({"Hide", " spot ", "Hide"}));
    EXPECT_TRUE(eval(QStringLiteral("Designer.IsCore(\"HIDE\")")).toBool());
    EXPECT_FALSE(eval(QStringLiteral("Designer.IsCore(\"spot\")")).toBool()); // no trimming
}

TEST_F(CoreSkillsTest, ASkillAddedLaterIsAClassSkillWhenAClassListsIt)
{
    tableOf({"Craft (Armorsmithing)", "Diplomacy", "Hide"});
    run(QStringLiteral("Designer.CoreSkill \"Diplomacy\"\nDesigner.CoreSkillCat \"Craft\""));
    for (const char* name : {"Diplomacy", "Craft (Armorsmithing)", "Hide"})
        hold(name);
    EXPECT_EQ(skill(QStringLiteral("Diplomacy")).IsCore, 1);
    EXPECT_EQ(skill(QStringLiteral("Craft (Armorsmithing)")).IsCore, 1);
    EXPECT_EQ(skill(QStringLiteral("Hide")).IsCore, 0);
}

TEST_F(CoreSkillsTest, CoreSkillCatByFamily)
{
    tableOf({"Knowledge (Arcana)", "Spot", "Knowledge (Local)"});
    const struct {
        const char* family;
        bool marksHeld;
    } cases[] = {{"Knowledge", true}, {"Know", false}};
    for (const auto& c : cases) {
        CurrentNPC.Skills.assign(1, NPCSkill{});
        clearSkillLists();
        hold("Knowledge (Local)");
        run(QStringLiteral("Designer.CoreSkillCat \"%1\"").arg(QString::fromLatin1(c.family)));
        EXPECT_EQ(CoreSkills, names({"Knowledge (Arcana)", "Knowledge (Local)"})) << c.family;
        EXPECT_EQ(skill(QStringLiteral("Knowledge (Local)")).IsCore, c.marksHeld ? 1 : 0) << c.family;
    }
    run(QStringLiteral("Designer.ClearCoreSkills\nDesigner.CoreSkillCat \" : \""));
    EXPECT_EQ(CoreSkills, names({""}));
}

TEST_F(CoreSkillsTest, ConstantCoreSkillsSurviveClearing)
{
    hold("Hide");
    run(QStringLiteral("Designer.CoreSkill_Constant \"Spot\"\nDesigner.CoreSkill \"Spot:Hide\"\nDesigner.ClearCoreSkills"));
    EXPECT_EQ(skill(QStringLiteral("Spot")).IsCore, 1);
    EXPECT_EQ(skill(QStringLiteral("Spot")).Weight, 61.41);
    EXPECT_EQ(skill(QStringLiteral("Hide")).IsCore, 0);
    EXPECT_TRUE(eval(QStringLiteral("Designer.IsConstantCoreSkill(\"SPOT\")")).toBool());
    EXPECT_EQ(CoreSkills, names({""}));

    // Names the list cannot match end after the one extra pass.
    run(QStringLiteral("Designer.CoreSkill_Constant \"None\"\nDesigner.CoreSkill_Constant \" Hide\""));
    EXPECT_EQ(CurrentNPC.Skills.size(), 2u);
}

TEST_F(CoreSkillsTest, RandomCoreSkillsTakeTheHighestRanksFirst)
{
    hold("Climb", 4);
    hold("Hide", 6);
    hold("Spot", 6);
    run(QStringLiteral("Designer.RandomCoreSkills 2"));
    EXPECT_EQ(CoreSkills, names({"Hide", "Spot"}));
    EXPECT_EQ(skill(QStringLiteral("Climb")).IsCore, 0);

    clearSkillLists();
    tableOf({"Climb", "Jump", "Swim"});
    ScopedRandom draws({pick(2, 3), pick(1, 3), pick(3, 3)}); // Jump, then Climb (held), then Swim
    run(QStringLiteral("Designer.RandomCoreSkills 5"));
    EXPECT_EQ(CoreSkills, names({"Hide", "Spot", "Climb", "Jump", "Swim"}));
}

TEST_F(CoreSkillsTest, DrawsSkipHeldAndForbiddenSkills)
{
    tableOf({"Climb", "Hide", "Spot"});
    hold("Climb");
    run(QStringLiteral("Designer.ForbiddenSkill \"hide\""));
    {
        ScopedRandom draws({pick(1, 3), pick(2, 3), pick(3, 3)});
        EXPECT_EQ(call(QStringLiteral("RandomSkill")), "Spot");
    }
    {
        ScopedRandom draws({pick(2, 3)});
        EXPECT_EQ(call(QStringLiteral("RandomSkillCat(\"h\")")), "Hide"); // family draws ignore forbidden skills
    }
    {
        ScopedRandom draws({pick(2, 2)});
        EXPECT_EQ(call(QStringLiteral("RandomSkillList(\"Spot, Swim\")")), " Swim");
    }
    hold("Spot");
    EXPECT_EQ(call(QStringLiteral("RandomSkill")), "None");
    EXPECT_EQ(call(QStringLiteral("GetRandomSkill")), "None"); // bounded, however often it is asked
    EXPECT_EQ(call(QStringLiteral("RandomSkillCat(\"Jump\")")), "None");
}

TEST_F(CoreSkillsTest, RandomSkillCoreDrawsFromTheCoreList)
{
    hold("Hide");
    run(QStringLiteral("Designer.CoreSkill \"Hide:Listen:Search\"\nDesigner.ForbiddenSkill \"SEARCH\""));
    ScopedRandom draws({pick(1, 3), pick(3, 3), pick(2, 3)});
    EXPECT_EQ(call(QStringLiteral("RandomSkillCore")), "Listen");
}

TEST_F(CoreSkillsTest, GetRandomRankedSkillDrawsDifferentRankedSkills)
{
    EXPECT_EQ(call(QStringLiteral("GetRandomRankedSkill(2)")), "");
    hold("Hide", 2);
    hold("Spot", 0);
    hold("Listen", 1);
    {
        ScopedRandom draws({pick(1, 2), pick(1, 2), pick(2, 2)});
        EXPECT_EQ(call(QStringLiteral("GetRandomRankedSkill(2)")), ":Hide:Listen:");
    }
    {
        ScopedRandom draws({pick(2, 2)});
        EXPECT_EQ(call(QStringLiteral("GetRandomRankedSkill(0)")), ":Listen:");
    }
    {
        ScopedRandom draws({pick(1, 2)});
        EXPECT_EQ(call(QStringLiteral("GetRandomRankedSkill(5)")), ":Hide:"); // 25 draws at most
    }
}
