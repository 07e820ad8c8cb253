#include "statblock_output/lines/script_modifiers.h"

#include "fresh_lists.h"
#include "platform/vb/vb_error.h"

#include <gtest/gtest.h>

namespace {

class ScriptModifiers : public ::testing::Test {
protected:
    void SetUp() override { StartFreshLists(); }
};

NPCArmor acItem(vb::Integer value, const QString& type, const QString& source,
    const QString& label = QString())
{
    NPCArmor item;
    item.EnhancedAC = value;
    item.Type = type;
    item.DefaultAC = 1;
    item.Source = source;
    item.FlagText = QStringLiteral("yes");
    item.Name = label;
    item.ID = QStringLiteral("7");
    return item;
}

SpecialAttackRecord attack(const QString& name, vb::Integer uses, const QString& per,
    const QString& description = QString())
{
    SpecialAttackRecord a;
    a.Name = name;
    a.AttackType = QStringLiteral("racial");
    a.Per = uses;
    a.PerWhat = per;
    a.Description = description;
    return a;
}

SpecialQualityRecord quality(const QString& name, const QString& category, const QString& amount,
    const QString& description = QString())
{
    SpecialQualityRecord q;
    q.Name = name;
    q.QualityType = category;
    q.Value = amount;
    q.Description = description;
    return q;
}

SLARecord sla(const QString& name, vb::Integer casterLevel, vb::Integer uses,
    const QString& frequency, const QString& group)
{
    SLARecord s;
    s.Name = name;
    s.DCBase = 10;
    s.Value2 = casterLevel;
    s.DCAbility = QStringLiteral("Cha");
    s.Value3 = 4;
    s.Value4 = uses;
    s.Text2 = frequency;
    s.Text3 = QStringLiteral("aux");
    s.Text4 = group;
    s.Kind = QStringLiteral("Spell");
    return s;
}

} // namespace

TEST_F(ScriptModifiers, InitiativeKindIsExactAndModeIsTrimmedAnyCase)
{
    ModifyInit(2, QStringLiteral("Dex"), QStringLiteral(" replace "));
    ASSERT_EQ(CurrentNPC.InitiativeMods.size(), 1u);
    EXPECT_EQ(CurrentNPC.InitiativeMods[0].Value, 2);

    ModifyInit(1, QStringLiteral("Dex"), QStringLiteral("Add"));
    ASSERT_EQ(CurrentNPC.InitiativeMods.size(), 1u);
    EXPECT_EQ(CurrentNPC.InitiativeMods[0].Value, 3);

    ModifyInit(1, QStringLiteral("dex"), QStringLiteral("Add"));
    ASSERT_EQ(CurrentNPC.InitiativeMods.size(), 2u);
    EXPECT_EQ(CurrentNPC.InitiativeMods[1].Kind, "dex");
    EXPECT_EQ(CurrentNPC.InitiativeMods[1].Value, 1);

    ModifyInit(5, QStringLiteral("Dex"), QStringLiteral("other"));
    EXPECT_EQ(CurrentNPC.InitiativeMods.size(), 2u);
    EXPECT_EQ(CurrentNPC.InitiativeMods[0].Value, 3);
}

TEST_F(ScriptModifiers, InitiativeOverflowKeepsTheOldNumber)
{
    ModifyInit(32000, QStringLiteral("Dex"), QStringLiteral("replace"));
    try {
        ModifyInit(1000, QStringLiteral("Dex"), QStringLiteral("add"));
        FAIL() << "expected overflow";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), 6);
    }
    EXPECT_EQ(CurrentNPC.InitiativeMods[0].Value, 32000);
}

TEST_F(ScriptModifiers, ArmourClassFillsTheEmptyEntryThenAppends)
{
    ModifyAC(acItem(2, QStringLiteral("natural"), QStringLiteral("Race")), QStringLiteral("Add"));
    ModifyAC(acItem(1, QStringLiteral("deflection"), QStringLiteral("Ring")), QStringLiteral("Add"));
    ASSERT_EQ(CurrentNPC.ArmorItems.size(), 2u);
    EXPECT_EQ(CurrentNPC.ArmorItems[0].Type, "natural");
    EXPECT_EQ(CurrentNPC.ArmorItems[0].EnhancedAC, 2);
    EXPECT_EQ(CurrentNPC.ArmorItems[0].DefaultAC, 1);
    EXPECT_EQ(CurrentNPC.ArmorItems[0].FlagText, "yes");
    EXPECT_EQ(CurrentNPC.ArmorItems[0].ID, "7");
    EXPECT_EQ(CurrentNPC.ArmorItems[1].Type, "deflection");
}

TEST_F(ScriptModifiers, ArmourClassLabelOfAnAppendedEntry)
{
    const struct {
        vb::Integer value;
        QString label;
        QString stored;
    } cases[] = {
        {1, QStringLiteral(" Ring "), QStringLiteral("<i>ring</i>")},
        {1, QStringLiteral("   "), QString()},
        {0, QStringLiteral(" Ring "), QStringLiteral(" ring ")},
        {-1, QStringLiteral("Mud"), QStringLiteral("mud")},
    };
    for (const auto& c : cases) {
        StartFreshLists();
        ModifyAC(acItem(c.value, QStringLiteral("deflection"), QStringLiteral("x"), c.label),
            QStringLiteral("Add"));
        EXPECT_EQ(CurrentNPC.ArmorItems[0].Name, c.stored) << c.label.toStdString();
    }
}

TEST_F(ScriptModifiers, ArmourClassModes)
{
    const struct {
        const char* mode;
        vb::Integer value;
        vb::Integer enhanced; // of the matching entry afterwards
        const char* label;
    } cases[] = {
        {"Add", 2, 5, "ring"},          // added; label written lower case, no italics
        {"add", 2, 3, "<i>old</i>"},    // not a mode word: unchanged
        {"Replace", 2, 3, "<i>old</i>"}, // not above the stored 3
        {"Replace", 4, 4, "ring"},
    };
    for (const auto& c : cases) {
        StartFreshLists();
        ModifyAC(acItem(3, QStringLiteral("Deflection"), QStringLiteral("Ring"), QStringLiteral("Old")),
            QStringLiteral("Add"));
        ModifyAC(acItem(c.value, QStringLiteral("deflection"), QStringLiteral("Ring"), QStringLiteral("RING")),
            QString::fromLatin1(c.mode));
        ASSERT_EQ(CurrentNPC.ArmorItems.size(), 1u) << c.mode;
        EXPECT_EQ(CurrentNPC.ArmorItems[0].EnhancedAC, c.enhanced) << c.mode << c.value;
        EXPECT_EQ(CurrentNPC.ArmorItems[0].Name, c.label) << c.mode << c.value;
    }
}

TEST_F(ScriptModifiers, ArmourClassSourceIsExactAndUnknownModeStillAppends)
{
    ModifyAC(acItem(2, QStringLiteral("natural"), QStringLiteral("Race")), QStringLiteral("Add"));
    ModifyAC(acItem(2, QStringLiteral("natural"), QStringLiteral("race")), QStringLiteral("add"));
    EXPECT_EQ(CurrentNPC.ArmorItems.size(), 2u);
}

TEST_F(ScriptModifiers, SpecialAttackModes)
{
    ModifySA(attack(QStringLiteral("Breath"), 1, QStringLiteral("day"), QStringLiteral("a")),
        QStringLiteral("Add"));
    ModifySA(attack(QStringLiteral("Breath"), 2, QStringLiteral("day"), QStringLiteral("b")),
        QStringLiteral("Add"));
    ASSERT_EQ(CurrentNPC.SpecialAttacks.size(), 1u);
    EXPECT_EQ(CurrentNPC.SpecialAttacks[0].Per, 3);
    EXPECT_EQ(CurrentNPC.SpecialAttacks[0].Description, "b");

    ModifySA(attack(QStringLiteral("Breath"), 1, QStringLiteral("day"), QStringLiteral("c")),
        QStringLiteral("Replace"));
    ASSERT_EQ(CurrentNPC.SpecialAttacks.size(), 1u);
    EXPECT_EQ(CurrentNPC.SpecialAttacks[0].Per, 1);
    EXPECT_EQ(CurrentNPC.SpecialAttacks[0].Description, "c");

    ModifySA(attack(QStringLiteral("Breath"), 9, QStringLiteral("day")), QStringLiteral("add"));
    EXPECT_EQ(CurrentNPC.SpecialAttacks.size(), 1u);
    EXPECT_EQ(CurrentNPC.SpecialAttacks[0].Per, 1);

    // The key is exact: another frequency or spelling is another attack.
    ModifySA(attack(QStringLiteral("Breath"), 1, QStringLiteral("Day")), QStringLiteral("Add"));
    ModifySA(attack(QStringLiteral("breath"), 1, QStringLiteral("day")), QStringLiteral("Add"));
    EXPECT_EQ(CurrentNPC.SpecialAttacks.size(), 3u);
}

TEST_F(ScriptModifiers, SpecialQualityModes)
{
    const struct {
        const char* mode;
        const char* amount;
        const char* stored;
    } cases[] = {
        {"replace", "10", "10"},
        {"replace", "3", "5"},
        {"REPLACE", "10", "10"},
        {"Add", "3", "3"},   // overwrites, nothing is added up
        {" add", "3", "5"},  // blanks count: no mode word
    };
    for (const auto& c : cases) {
        StartFreshLists();
        ModifySQ(quality(QStringLiteral("Magic"), QStringLiteral("damage reduction"), QStringLiteral("5")),
            QStringLiteral("add"));
        ModifySQ(quality(QStringLiteral("magic"), QStringLiteral("Damage Reduction"),
                     QString::fromLatin1(c.amount)),
            QString::fromLatin1(c.mode));
        ASSERT_EQ(CurrentNPC.SpecialQualities.size(), 1u) << c.mode;
        EXPECT_EQ(CurrentNPC.SpecialQualities[0].Value, c.stored) << c.mode << " " << c.amount;
    }
}

TEST_F(ScriptModifiers, SpecialQualityWritesParentButNotExt)
{
    ModifySQ(quality(QStringLiteral("fire"), QStringLiteral("resistance"), QStringLiteral("5")),
        QStringLiteral("add"));
    CurrentNPC.SpecialQualities[0].Ext = QStringLiteral("ext");
    SpecialQualityRecord q = quality(QStringLiteral("fire"), QStringLiteral("resistance"), QStringLiteral("10"));
    q.Parent = QStringLiteral("energy");
    ModifySQ(q, QStringLiteral("add"));
    EXPECT_EQ(CurrentNPC.SpecialQualities[0].Parent, "energy");
    EXPECT_EQ(CurrentNPC.SpecialQualities[0].Ext, "ext");
}

TEST_F(ScriptModifiers, SpecialQualityReplaceOfATextAmountIsATypeMismatch)
{
    ModifySQ(quality(QStringLiteral("Magic"), QStringLiteral("damage reduction"), QStringLiteral("5")),
        QStringLiteral("add"));
    ModifySQ(quality(QStringLiteral("Magic"), QStringLiteral("other"), QStringLiteral("5/silver")),
        QStringLiteral("add"));
    for (const char* amount : {"10/magic", "ten"}) {
        try {
            ModifySQ(quality(QStringLiteral("Magic"), QStringLiteral("damage reduction"),
                         QString::fromLatin1(amount)),
                QStringLiteral("replace"));
            FAIL() << "expected a type mismatch for " << amount;
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), 13);
        }
        EXPECT_EQ(CurrentNPC.SpecialQualities[0].Value, "5");
    }
}

TEST_F(ScriptModifiers, SpellLikeAbilityModes)
{
    ModifySLA(sla(QStringLiteral("Light"), 3, 1, QStringLiteral("day"), QStringLiteral("Racial")),
        QStringLiteral("Add"));
    SLARecord again = sla(QStringLiteral("Light"), 3, 1, QStringLiteral("day"), QStringLiteral("Other"));
    again.DCBase = 99;
    again.DCAbility = QStringLiteral("Wis");
    again.Text3 = QStringLiteral("new");
    ModifySLA(again, QStringLiteral("Add"));
    ASSERT_EQ(CurrentNPC.SpellLikeAbilities.size(), 1u);
    EXPECT_EQ(CurrentNPC.SpellLikeAbilities[0].Value4, 2);
    EXPECT_EQ(CurrentNPC.SpellLikeAbilities[0].DCBase, 10);
    EXPECT_EQ(CurrentNPC.SpellLikeAbilities[0].Text3, "aux");
    EXPECT_EQ(CurrentNPC.SpellLikeAbilities[0].Text4, "Racial");

    again.Kind = QStringLiteral("Psionic");
    ModifySLA(again, QStringLiteral("Replace"));
    const SLARecord& entry = CurrentNPC.SpellLikeAbilities[0];
    EXPECT_EQ(entry.Value4, 1);
    EXPECT_EQ(entry.DCBase, 99);
    EXPECT_EQ(entry.Text3, "new");
    EXPECT_EQ(entry.Kind, "Psionic");
    EXPECT_EQ(entry.DCAbility, "Cha");
    EXPECT_EQ(entry.Value3, 4);
    EXPECT_EQ(entry.Text2, "day");
    EXPECT_EQ(entry.Text4, "Racial");

    // Another caster level is another ability.
    ModifySLA(sla(QStringLiteral("Light"), -99, 1, QStringLiteral("day"), QStringLiteral("Racial")),
        QStringLiteral("Add"));
    EXPECT_EQ(CurrentNPC.SpellLikeAbilities.size(), 2u);
}

TEST_F(ScriptModifiers, SLAListHoldsEachGroupOnce)
{
    ModifySLA(sla(QStringLiteral("Light"), 3, 1, QStringLiteral("day"), QStringLiteral("Racial")),
        QStringLiteral("Add"));
    ModifySLA(sla(QStringLiteral("Light"), 3, 1, QStringLiteral("day"), QStringLiteral("Racial")),
        QStringLiteral("Add"));
    ModifySLA(sla(QStringLiteral("Fly"), 3, 1, QStringLiteral("day"), QStringLiteral("Domain")),
        QStringLiteral("neither"));
    ModifySLA(sla(QStringLiteral("Fly"), 3, 1, QStringLiteral("day"), QStringLiteral("racial")),
        QStringLiteral("Replace"));
    const std::vector<QString> expected = {QStringLiteral("Racial"), QStringLiteral("Domain"),
        QStringLiteral("racial")};
    EXPECT_EQ(SLAList, expected);
}

TEST_F(ScriptModifiers, SLAUsesOverflowLeavesTheListButRecordsTheGroup)
{
    ModifySLA(sla(QStringLiteral("Light"), 3, 32767, QStringLiteral("day"), QStringLiteral("Racial")),
        QStringLiteral("Add"));
    EXPECT_THROW(ModifySLA(sla(QStringLiteral("Light"), 3, 1, QStringLiteral("day"), QStringLiteral("Late")),
                     QStringLiteral("Add")),
        vb::VbError);
    EXPECT_EQ(CurrentNPC.SpellLikeAbilities[0].Value4, 32767);
    EXPECT_EQ(SLAList.back(), "Late");
}
