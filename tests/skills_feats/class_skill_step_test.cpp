// The class skill step: the points of a level, the Traits.vbs procedures it
// runs and its own error box.
#include "designer/skills/skill_neighbours.h"
#include "designer/text_data_store.h"
#include "skill_engine_fixture.h"
#include "skills_feats/skills/class_skill_step.h"

namespace {

class ClassSkillStep : public SkillEngine {
protected:
    void SetUp() override
    {
        SkillEngine::SetUp();
        skillNeighbours().ClassSkills = [](vb::Integer classLevel, vb::Integer npcLevel, vb::Integer points,
                                           const QString& className) {
            ClassSkills(classLevel, npcLevel, points, className);
        };
        CurrentNPC.Stats.Int = 10;
    }
    void TearDown() override
    {
        skillNeighbours().ClassSkills = nullptr;
        SkillEngine::TearDown();
    }
    void traits(const QString& code)
    {
        CurrentNPC.Scripts.IncludeCode = code;
    }
    // The level-up of a class script: class and character level, then the step.
    void levelUp(vb::Integer classLevel, vb::Integer npcLevel, vb::Integer points)
    {
        CurrentNPC.WorkingClassLevel = classLevel;
        CurrentNPC.WorkingNPCLevel = npcLevel;
        run(QStringLiteral("Designer.ClassSkills \"Fighter\", %1").arg(points));
    }
};

} // namespace

TEST_F(ClassSkillStep, LevelPointsAreAtLeastOneAndFourfoldAtTheFirstLevel)
{
    const struct {
        vb::Integer base, intBonus, extra;
        bool first;
        vb::Integer points;
    } cases[] = {
        {2, -3, 0, true, 4}, {2, -3, 0, false, 1}, {2, 0, 1, true, 12}, {2, 0, 1, false, 3},
        {1, 0, 0, true, 4},  {8, 2, 0, true, 40},  {1, 0, -3, false, 1}, // never takes points away
    };
    for (const auto& c : cases)
        EXPECT_EQ(LevelSkillPoints(c.base, c.intBonus, c.extra, c.first), c.points)
            << c.base << " " << c.intBonus << " " << c.extra << " " << c.first;
}

TEST_F(ClassSkillStep, OnlyTheCharactersFirstLevelIsFourfold)
{
    CurrentNPC.Stats.Int = 4; // -3
    const struct {
        vb::Integer classLevel, npcLevel, racialCount;
        const char* modRacialHD;
        vb::Integer added;
    } cases[] = {
        {1, 1, 0, "", 4},
        {2, 2, 0, "", 1},
        {1, 3, 0, "", 1},  // a second class's first level
        {1, 3, 2, "", 1},  // racial hit dice come first
        {1, 3, 2, "2", 4}, // unless they are the advanced ones of "ModRacialHD"
    };
    for (const auto& c : cases) {
        ResetTDS();
        if (*c.modRacialHD)
            AddTDS(QStringLiteral("NPC"), QStringLiteral("ModRacialHD"), QString::fromLatin1(c.modRacialHD));
        CurrentNPC.RacialHD.RacialCount = c.racialCount;
        CurrentNPC.SkillPoints = CurrentNPC.TotalSkillPoints = 0;
        levelUp(c.classLevel, c.npcLevel, 2);
        EXPECT_EQ(CurrentNPC.SkillPoints, c.added) << c.classLevel << "/" << c.npcLevel;
        EXPECT_TRUE(boxes.prompts.isEmpty()) << boxes.prompts.join(u'\n').toStdString();
    }
    EXPECT_TRUE(debugLog().contains(QStringLiteral("Level 1/3 Skill Points (4) Intelligence Bonus (-3)")));
}

TEST_F(ClassSkillStep, LeftOverPointsAreSpentButCountedOnce)
{
    CurrentNPC.SkillPoints = 3;
    CurrentNPC.TotalSkillPoints = 3;
    levelUp(2, 2, 2);
    EXPECT_EQ(CurrentNPC.SkillPoints, 5);
    EXPECT_EQ(CurrentNPC.TotalSkillPoints, 5);
}

TEST_F(ClassSkillStep, TraitProceduresRunInOrderWithTheRaceAndClassCode)
{
    traits(QStringLiteral("Sub Trace(text)\nDesigner.AddTDS \"Trace\", \"x\", text\nEnd Sub\n"
                          "Sub TraitHandler(text, level)\nTrace \"handler \" & text & \" \" & level\nEnd Sub\n"
                          "Sub RaceTraits(level)\nTrace \"race \" & RaceWord() & \" \" & level\nEnd Sub\n"
                          "Sub ClassTraits(level)\nTrace \"class \" & ClassWord() & \" \" & level\nEnd Sub\n"));
    CurrentNPC.Scripts.RaceCode = QStringLiteral("Function RaceWord()\nRaceWord = \"elf\"\nEnd Function");
    CurrentNPC.Scripts.ClassCode = QStringLiteral("Function ClassWord()\nClassWord = \"fighter\"\nEnd Function");
    CurrentNPC.BackGroundProfession = QStringLiteral("Farmer");
    CurrentNPC.NPCSex = QStringLiteral("Female");
    levelUp(2, 5, 2);
    QStringList trace;
    for (const StringTriple& record : CurrentNPC.TDS) {
        if (record.Name == u"Trace")
            trace << record.Text3;
    }
    EXPECT_EQ(trace.mid(0, 5), QStringList({"handler Farmer 2", "race elf 5", "handler Female 5", "class fighter 2",
                                  "handler  0"})); // the skill update's call with the race name
}

TEST_F(ClassSkillStep, AScriptErrorShowsItsBoxAndTheLevelUpGoesOn)
{
    traits(QString::fromLatin1(QuietTraits).replace(QStringLiteral("Sub RaceTraits(level)\n"),
                                                    QStringLiteral("Sub RaceTraits(level)\nlevel = 1 / 0\n")));
    levelUp(1, 1, 2);
    run(QStringLiteral("NPC.FeatCount = 7"));
    ASSERT_EQ(boxes.titles, QStringList({"Class Skills Error!"}));
    const QStringList lines = boxes.prompts.first().split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.first(), "Error! ");
    EXPECT_EQ(lines.last(), "Warning Type: Check RaceTraits");
    EXPECT_TRUE(lines.contains(QStringLiteral("Error Text: level = 1 / 0"))) << lines.join(u'|').toStdString();
    EXPECT_EQ(CurrentNPC.SkillPoints, 0);
    EXPECT_EQ(CurrentNPC.FeatCount, 7);
}

TEST_F(ClassSkillStep, NothingHappensWithoutSkills)
{
    NPC().NoSkills = vb::True;
    levelUp(1, 1, 8);
    EXPECT_EQ(CurrentNPC.SkillPoints, 0);
}
