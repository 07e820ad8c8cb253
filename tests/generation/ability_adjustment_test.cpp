// The ability boxes applied through "QXMain.AdjustStats", and the option panel
// as a start on the bundled rules leaves it.
#include "generate_window.h"
#include "generation/option_panel/qxmain_option_panel_members.h"
#include "platform/vbscript/engine.h"
#include "startup/main_window/qxmain_script_object.h"

namespace {

struct BundledPanel : GenerateWindow {
    void SetUp() override { loadWindow(); }

    forms::TextBox& box(const char* ability, int row) const
    {
        return *main->findControl<forms::TextBox>(QStringLiteral("s") + QString::fromLatin1(ability), row);
    }
    QStringList statRecords() const
    {
        QStringList all;
        for (const StringTriple& r : CurrentNPC.TDS) {
            if (r.Name == u"NPCStat")
                all << r.NamePart2 + u'=' + r.Text3;
        }
        return all;
    }
};

} // namespace

TEST_F(BundledPanel, AdjustStatsAppliesBaseMinAndBonusFromScripts)
{
    static const QXMainMemberArea areas[] = {addOptionPanelMembers};
    setQXMainMemberAreas(areas);
    vbs::Engine engine;
    engine.addObject(QStringLiteral("QXMain"), QXMainRef());
    const struct {
        const char* base;
        const char* min;
        const char* bonus;
        int rolled;
        int expected;
    } cases[] = {
        {"15", "12", "0", 10, 15}, {"0", "12", "0", 10, 12},   {"0", "12", "0", 14, 14},
        {"16", "18", "0", 10, 18}, {"18", "0", "2", 10, 20},   {"0", "0", "-2", 10, 10},
        {"0", "0", "3", 9, 12},    {"12.5", "0", "0", 10, 12}, {"13.5", "0", "0", 10, 14},
        {"abc", "1x", " ", 10, 10}, {" -5 ", "0", "0", 10, 10},
    };
    for (const auto& c : cases) {
        CurrentNPC = NPCRecord{};
        CurrentNPC.Stats = {c.rolled, c.rolled, 7, c.rolled, c.rolled, c.rolled, c.rolled};
        for (const char* ability : {"Str", "Dex", "Con", "Int", "Wis", "Cha"}) {
            box(ability, 0).setText(QString::fromLatin1(c.base));
            box(ability, 1).setText(QString::fromLatin1(c.min));
            box(ability, 2).setText(QString::fromLatin1(c.bonus));
        }
        engine.executeStatement(QStringLiteral("QXMain.AdjustStats"));
        const AbilityScores& s = CurrentNPC.Stats;
        for (vb::Integer score : {s.Str, s.Dex, s.Con, s.Int, s.Wis, s.Cha})
            EXPECT_EQ(score, c.expected) << c.base << " " << c.min << " " << c.bonus;
        EXPECT_EQ(s.ConMod, 7);
        EXPECT_EQ(statRecords().size(), 6);
    }

    CurrentNPC = NPCRecord{};
    CurrentNPC.Stats.Str = 11;
    for (int row = 0; row < 3; ++row)
        for (const char* ability : {"Str", "Dex", "Con", "Int", "Wis", "Cha"})
            box(ability, row).setText(QStringLiteral("0"));
    box("Str", 2).setText(QStringLiteral("32767"));
    EXPECT_ANY_THROW(engine.executeStatement(QStringLiteral("QXMain.AdjustStats")));
}

TEST_F(BundledPanel, StartsOnAHumanFighterAndGenerates)
{
    EXPECT_EQ(combo("cboRaceSelection").Text(), u"Human");
    combo("cboClassSelection", 0).setText(QStringLiteral("Fighter"));
    forms::ComboBox& levels = combo("cboClassLevel", 0);
    ASSERT_EQ(levels.ListCount(), 20);
    EXPECT_EQ(levels.List(0), u"1");
    EXPECT_EQ(levels.List(19), u"20");
    main->findControl<forms::CheckBox>(QStringLiteral("DebugFile"))->setValue(1);
    generate(); // with every other list as the start left it
    EXPECT_TRUE(statBlock().isEmpty()) << statBlock().toStdString();
    EXPECT_EQ(phaseLines().value(phaseLines().size() - 1), QStringLiteral("NPC Generation: Phase 18: Cleanup"));
    EXPECT_EQ(CurrentNPC.RaceName, QStringLiteral("Human"));
    EXPECT_EQ(CurrentNPC.ClassSlots[0].ClassLevel, 1);
}
