// Modifier texts, short names, alignments and the pre-pass, driven through "QXMain".
#include "statblock_output/lines/qxmain_line_members.h"
#include "statblock_output/lines/output_neighbours.h"

#include "designer/text_data_store.h"
#include "fresh_lists.h"
#include "platform/vbscript/engine.h"
#include "startup/rule_tables/alignment_table.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace {

class StatBlockText : public ::testing::Test {
protected:
    void SetUp() override
    {
        StartFreshLists();
        static const vbs::HostClass qxmain = [] {
            vbs::HostClass table(QStringLiteral("QXMain"));
            addStatBlockLineMembers(table);
            return table;
        }();
        engine.addObject(QStringLiteral("QXMain"), vb::ObjectRef(new vbs::HostObject(qxmain)));
        StatBlockOutputNeighbours& neighbours = statBlockOutputNeighbours();
        neighbours.SkillArmorCheckFactors = [] {
            return std::vector<std::pair<QString, QString>>{
                {QStringLiteral("Climb"), QStringLiteral("1")}, {QStringLiteral("Swim"), QStringLiteral("0")},
                {QStringLiteral("Swim"), QStringLiteral("2")},  {QStringLiteral("Hide"), QStringLiteral("0")}};
        };
        neighbours.SkillStatUpdate = [this] { ++skillUpdates; };
    }
    void TearDown() override { statBlockOutputNeighbours() = StatBlockOutputNeighbours(); }

    QString eval(const char* expression) { return engine.eval(QString::fromUtf8(expression)).toString(); }

    vbs::Engine engine;
    int skillUpdates = 0;
};

NPCSkill skill(const char* name)
{
    NPCSkill s;
    s.SkillName = QString::fromUtf8(name);
    return s;
}

} // namespace

TEST_F(StatBlockText, ModifiersAndShortNames)
{
    const std::pair<const char*, const char*> cases[] = {
        {"QXMain.CorrectNumber(0, 1)", ""},          {"QXMain.CorrectNumber(0, 0)", "+0"},
        {"QXMain.CorrectNumber(0, 2)", "+0"},        {"QXMain.CorrectNumber(5, 1)", "+5"},
        {"QXMain.CorrectNumber(-1, 1)", "-1"},       {"QXMain.CorrectNumber(-32768, 0)", "-32768"},
        {"QXMain.CorrectNumber(32767, 0)", "+32767"}, {"QXMain.GetShortName(\" Wizard \")", "Wiz"},
        {"QXMain.GetShortName(\"WIZARD\")", ""},     {"QXMain.GetShortName(\"fighter\")", ""},
        {"QXMain.GetShortName(\"Paladin\")", "Pdn"},
    };
    for (const auto& [expression, expected] : cases)
        EXPECT_EQ(eval(expression), QString::fromUtf8(expected)) << expression;
}

TEST_F(StatBlockText, AlignmentsComeFromTheLastMatchingRow)
{
    AlignmentTable = {{QStringLiteral("Good"), QStringLiteral(":LG:"), 1},
                      {QStringLiteral("Good"), QStringLiteral(":NG:"), 1},
                      {QStringLiteral("Evil"), QStringLiteral(":CE:"), 2}};
    EXPECT_EQ(eval("QXMain.CorrectAlignment(\"Good\", 1)"), QStringLiteral("NG"));
    EXPECT_EQ(eval("QXMain.CorrectAlignment(\"Evil\", 1)"), QString());
    EXPECT_EQ(eval("QXMain.CorrectAlignment(\"good\", 1)"), QString());
    AlignmentTable.clear();
}

TEST_F(StatBlockText, SkillPenaltiesAndArmourClass)
{
    CurrentNPC.Skills = {skill("Climb"), skill("Swim"), skill("Hide"), skill("Spot")};
    CurrentNPC.Skills[3].ACP = 7;
    CurrentNPC.ACP = -1;
    CurrentNPC.Stats.Dex = 18;
    CurrentNPC.MaxDex = 2;
    CurrentNPC.SizeModifier = -1;
    engine.executeStatement(QStringLiteral("QXMain.StatBlock_Pre"));
    EXPECT_EQ(CurrentNPC.Skills[0].ACP, -1);
    EXPECT_EQ(CurrentNPC.Skills[1].ACP, -2); // the last matching row counts
    EXPECT_EQ(CurrentNPC.Skills[2].ACP, 0);
    EXPECT_EQ(CurrentNPC.Skills[3].ACP, 7);
    ASSERT_EQ(CurrentNPC.ArmorItems.size(), 2u);
    EXPECT_EQ(CurrentNPC.ArmorItems[0].Type, QStringLiteral("Dex"));
    EXPECT_EQ(CurrentNPC.ArmorItems[0].EnhancedAC, 2);
    EXPECT_EQ(CurrentNPC.ArmorItems[1].Type, QStringLiteral("Size"));
    EXPECT_EQ(CurrentNPC.ArmorItems[1].EnhancedAC, -1);
    EXPECT_EQ(skillUpdates, 1);

    const std::pair<int, int> passes[] = {{1, 2}, {-99, 4}, {5, 4}}; // maximum Dex, entry after the pass
    for (const auto& [maxDex, entry] : passes) {
        CurrentNPC.MaxDex = maxDex;
        CurrentNPC.ACP = -99;
        engine.executeStatement(QStringLiteral("QXMain.StatBlock_Pre"));
        EXPECT_EQ(CurrentNPC.ArmorItems[0].EnhancedAC, entry) << maxDex;
    }
    EXPECT_EQ(CurrentNPC.Skills[1].ACP, -198);
}

TEST_F(StatBlockText, SortsAndLanguages)
{
    CurrentNPC.SpecialAttacks.resize(3);
    CurrentNPC.SpecialAttacks[0].Name = QStringLiteral("Trample");
    CurrentNPC.SpecialAttacks[1].Name = QStringLiteral("breath weapon");
    CurrentNPC.SpecialAttacks[2].Name = QStringLiteral(" Rake");
    engine.executeStatement(QStringLiteral("QXMain.SortSpecialAbilities"));
    EXPECT_EQ(CurrentNPC.SpecialAttacks[0].Name, QStringLiteral("breath weapon"));
    EXPECT_EQ(CurrentNPC.SpecialAttacks[1].Name, QStringLiteral(" Rake"));

    // Only the entries of an exchange are stored trimmed; equal names end
    // where the exchanges leave them.
    const std::pair<const char*, const char*> languages[] = {
        {"Common, Elven, Draconic", "Common, Draconic, Elven"},
        {"Common, Elven", "Common,  Elven"},
        {"", ""},
        {" , Orc, abyssal,  Orc", "abyssal, Orc,   Orc"},
        {"Orc, Common, orc, common, Orc", "Common, common,  orc, Orc,  Orc"},
    };
    for (const auto& [list, sorted] : languages) {
        CurrentNPC.Languages = QString::fromUtf8(list);
        EXPECT_EQ(eval("QXMain.LanguageSort()"), QString::fromUtf8(sorted)) << list;
    }
    CurrentNPC.Languages = QStringLiteral("Orc");
    CurrentNPC.ExtraLines.LanguageLine = QStringLiteral("Abyssal");
    engine.executeStatement(QStringLiteral("QXMain.StatBlock_Pre"));
    EXPECT_EQ(GetTDS(QStringLiteral("npc"), QStringLiteral("langaugelist"), QStringLiteral("none")), QStringLiteral("Abyssal, Orc"));
}

TEST_F(StatBlockText, LanguageSortOfALongList)
{
    // Each language against each other would be 2 * 10^10 comparisons.
    QStringList languages;
    for (int i = 0; i < 200000; ++i)
        languages << QStringLiteral("Tongue %1").arg(i * 7919 % 1000);
    CurrentNPC.Languages = languages.join(QStringLiteral(", "));
    const QStringList sorted = eval("QXMain.LanguageSort()").split(QStringLiteral(", "));
    ASSERT_EQ(sorted.size(), languages.size());
    for (qsizetype i = 1; i < sorted.size(); ++i)
        ASSERT_LE(vb::compareText(sorted[i - 1], sorted[i]), 0) << i;
}
