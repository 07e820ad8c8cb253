// The skill table loaded from the skill files of the rules folder.
#include "designer_script.h"

using SkillTableLoad = DesignerScript;

TEST_F(SkillTableLoad, RecordsAreFiveFieldsWhateverTheLines)
{
    rules.write(QStringLiteral("skills.txt"),
                "Climb, Str, Yes, 1, Climb\r\n"
                "\"Knowledge (arcana, lore)\",Int\r\nNo,0\r\n\"Knowledge, Arcana\"\r\n"
                "\r\n"
                "Hide,Dex,Yes,1,Hide,Extra\r\n"
                "Spot,Wis,Yes,0\r\n"
                "Listen,Wis\r\n");
    run(QStringLiteral("Designer.LoadSkills \"Skills.txt\""));
    const struct {
        const char* name;
        const char* ability;
        const char* field3;
        const char* acp;
        const char* field5;
    } expected[] = {
        {"Climb", "Str", "Yes", "1", "Climb"},
        {"Knowledge (arcana, lore)", "Int", "No", "0", "Knowledge, Arcana"},
        {"Hide", "Dex", "Yes", "1", "Hide"},
        {"Extra", "Spot", "Wis", "Yes", "0"}, // a sixth field shifts what follows
        {"Listen", "Wis", "", "", ""},         // cut short by the end of the file
    };
    ASSERT_EQ(SkillTable.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const SkillTableEntry& e = SkillTable[i];
        EXPECT_EQ(e.SkillName, expected[i].name) << i;
        EXPECT_EQ(e.KeyAbility, expected[i].ability) << i;
        EXPECT_EQ(e.Field3, expected[i].field3) << i;
        EXPECT_EQ(e.ArmorCheckFactor, expected[i].acp) << i;
        EXPECT_EQ(e.Field5, expected[i].field5) << i;
    }
    EXPECT_TRUE(debugLog().contains(QStringLiteral("Loading: ") + rules.path() + QStringLiteral("/rules/skills.txt")));
    EXPECT_EQ(debugLog().last(), "Loading: Loaded Skills");
    EXPECT_TRUE(debugLog().filter(QStringLiteral("Loading: Error in ")).isEmpty());
}

TEST_F(SkillTableLoad, FamilyFilesAppendAfterTheNamedFile)
{
    QByteArray ten;
    for (int i = 0; i < 10; ++i)
        ten += "Base" + QByteArray::number(i) + ",Int,No,0,x\n";
    rules.write(QStringLiteral("skills.txt"), ten);
    rules.write(QStringLiteral("b_skills.txt"), "B1,Dex,No,0,x\nB2,Dex,No,0,x\nB3,Dex,No,0,x\n");
    rules.write(QStringLiteral("a_skills.txt"), "A1,Dex,No,0,x\nA2,Dex,No,0,x\nA3,Dex,No,0,x\n");
    run(QStringLiteral("Designer.LoadSkills \"skills.txt\""));
    ASSERT_EQ(SkillTable.size(), 16u);
    EXPECT_EQ(SkillTable[0].SkillName, "Base0");
    EXPECT_EQ(SkillTable[10].SkillName, "A1");
    EXPECT_EQ(SkillTable[15].SkillName, "B3");

    // A named family file is read once; a missing or escaping name adds
    // nothing, and only the escaping name is a load error.
    run(QStringLiteral("Designer.LoadSkills \"a_skills.txt\""));
    EXPECT_EQ(SkillTable.size(), 6u);
    for (const auto& [name, errors] : {std::pair{"missing.txt", 0}, std::pair{"..\\skills.txt", 1}}) {
        run(QStringLiteral("Designer.LoadSkills \"%1\"").arg(QString::fromLatin1(name)));
        ASSERT_EQ(SkillTable.size(), 7u) << name;
        EXPECT_EQ(SkillTable[0].SkillName, "") << name;
        EXPECT_EQ(SkillTable[1].SkillName, "A1") << name;
        const QStringList logged = debugLog().filter(QStringLiteral("Loading: Error in "));
        ASSERT_EQ(logged.size(), errors) << name;
        if (errors)
            EXPECT_TRUE(logged.last().contains(QString::fromLatin1(name))) << name;
    }
}
