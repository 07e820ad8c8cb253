// "NPC Edit: Modify Abilities" on a small character: ability modifiers, the
// bar, and the hit points of each listed element.
#include "core/npc_record.h"
#include "generation/editors/frm_mod_ability.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace {

struct ModAbility : ::testing::Test {
    void SetUp() override
    {
        CurrentNPC = NPCRecord{};
        CurrentNPC.Stats = {12, 12, 0, 13, 14, 10, 11};
        CurrentNPC.ClassSlots[0].ClassName = QStringLiteral("Fighter");
        CurrentNPC.ClassSlots[0].HitDice = QStringLiteral("3d10");
        CurrentNPC.ClassSlots[0].HitPoints = 28;
        CurrentNPC.RaceName = QStringLiteral("Gnoll");
        CurrentNPC.RacialHD.RacialDice = QStringLiteral("2d8");
        CurrentNPC.RacialHD.RacialHP = 9;
    }
    void TearDown() override { CurrentNPC = NPCRecord{}; }

    static QStringList rows(const forms::ComboBox& list)
    {
        QStringList all;
        for (int i = 0; i < list.ListCount(); ++i)
            all << list.List(i);
        return all;
    }
};

} // namespace

TEST_F(ModAbility, ApplyAddsTheModifierToTheChosenAbility)
{
    const struct {
        const char* ability;
        vb::Integer start;
        const char* modifier;
        vb::Integer expected;
    } cases[] = {
        {"Strength", 12, "2", 14}, {"Strength", 12, "-20", 3}, {"Strength", 12, "-99", 0},
        {"Strength", 0, "5", 0},   {"Widsom", 10, "1", 11},    {"Strength", 12, "40000", 12},
        {"Strength", 12, "x", 12},
    };
    for (const auto& c : cases) {
        CurrentNPC.Stats.Str = c.start;
        CurrentNPC.Stats.Wis = c.ability == std::string("Widsom") ? c.start : 10;
        frmModAbility editor;
        editor.cboAbility.setText(QString::fromLatin1(c.ability));
        editor.txtMod.setText(QString::fromLatin1(c.modifier));
        editor.cmdapply.press();
        const vb::Integer score = c.ability == std::string("Widsom") ? CurrentNPC.Stats.Wis : CurrentNPC.Stats.Str;
        EXPECT_EQ(score, c.expected) << c.ability << " " << c.modifier;
        EXPECT_EQ(editor.txtMod.Text(), u"0");
        EXPECT_EQ(editor.VScroll1.Value(), 0);
    }
    CurrentNPC.Stats.Str = 14;
    frmModAbility editor;
    EXPECT_EQ(editor.StatMarker.Caption(), u"Str 14 Dex 13 Con 12 Int 14 Wis 10 Cha 11");
    EXPECT_EQ(rows(editor.cboAbility).value(4), u"Widsom");
}

TEST_F(ModAbility, TheBarShowsItsValueNegated)
{
    frmModAbility editor;
    const std::pair<int, const char*> cases[] = {{5, "-5"}, {-5, "5"}, {0, "0"}};
    for (const auto& [value, shown] : cases) {
        editor.VScroll1.setValue(value);
        EXPECT_EQ(editor.txtMod.Text(), QString::fromLatin1(shown));
    }
    editor.txtMod.setText(QStringLiteral("abc"));
    editor.txtMod_LostFocus();
    EXPECT_EQ(editor.txtMod.Text(), u"0");
}

TEST_F(ModAbility, HitPointsChangeOnlyTheChosenElement)
{
    frmModAbility editor;
    EXPECT_EQ(rows(editor.cboHPName), (QStringList{"Fighter", "Gnoll"}));
    EXPECT_EQ(editor.Text1.Text(), u"28");
    editor.cboHPName.setListIndex(1);
    EXPECT_EQ(editor.Text1.Text(), u"9");
    editor.Text1.setText(QStringLiteral("12"));
    editor.Command1.press();
    EXPECT_EQ(CurrentNPC.RacialHD.RacialHP, 12);
    EXPECT_EQ(CurrentNPC.ClassSlots[0].HitPoints, 28);

    // Letters and numbers beyond 16 bits go back to the stored value.
    for (const char* typed : {"lots", "70000"}) {
        editor.Text1.setText(QString::fromLatin1(typed));
        editor.Text1_LostFocus();
        EXPECT_EQ(editor.Text1.Text(), u"12") << typed;
    }
    editor.Text1.setText(QStringLiteral("-4"));
    editor.Command1.press();
    EXPECT_EQ(CurrentNPC.RacialHD.RacialHP, -4);

    editor.cboHPName.setListIndex(0);
    editor.cboHPType.setText(QStringLiteral("Maximum"));
    editor.Command3.press();
    EXPECT_EQ(editor.Text1.Text(), u"30");
    EXPECT_EQ(CurrentNPC.ClassSlots[0].HitPoints, 28); // shown only until "Apply"
}

TEST_F(ModAbility, ElementsOfOneNameStayApart)
{
    CurrentNPC.RaceName = QStringLiteral("Fighter");
    CurrentNPC.ClassSlots[1].ClassName = QStringLiteral("Fighter");
    frmModAbility editor;
    EXPECT_EQ(rows(editor.cboHPName), (QStringList{"Fighter", "Fighter"}));
    editor.cboHPName.setListIndex(1);
    EXPECT_EQ(editor.Text1.Text(), u"9");
    editor.Text1.setText(QStringLiteral("11"));
    editor.Command1.press();
    EXPECT_EQ(CurrentNPC.RacialHD.RacialHP, 11);
    EXPECT_EQ(CurrentNPC.ClassSlots[0].HitPoints, 28);
    EXPECT_EQ(CurrentNPC.ClassSlots[1].HitPoints, 0);
}

TEST_F(ModAbility, OpensEmptyWhenNoElementHasHitPoints)
{
    CurrentNPC.ClassSlots[0].HitPoints = 0;
    CurrentNPC.RacialHD.RacialHP = 0;
    frmModAbility editor;
    EXPECT_EQ(editor.cboHPName.ListCount(), 0);
    EXPECT_EQ(editor.Text1.Text(), u"0");
    editor.Text1.setText(QStringLiteral("5"));
    editor.Command1.press();
    editor.Command3.press();
    EXPECT_EQ(CurrentNPC.ClassSlots[0].HitPoints, 0);
    EXPECT_EQ(CurrentNPC.RacialHD.RacialHP, 0);
}

TEST_F(ModAbility, ALineSeparatesTheTwoSections)
{
    frmModAbility editor;
    const forms::Line* line = editor.findControl<forms::Line>(QStringLiteral("Line1"));
    ASSERT_NE(line, nullptr);
    const QRect rule = line->widget()->geometry();
    EXPECT_GT(rule.top(), editor.StatMarker.widget()->geometry().bottom());
    EXPECT_LT(rule.bottom(), editor.Label2.widget()->geometry().top());
}
