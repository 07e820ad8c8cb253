// The list keepers driven from VBScript through "QXMain".
#include "statblock_output/lines/qxmain_script_modifiers.h"

#include "fresh_lists.h"
#include "platform/vb/vb_error.h"
#include "platform/vbscript/engine.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace {

// Each test starts from fresh lists, so every list holds one default entry that the first modify
// call can take. Each test also gets its own engine over a shared class table.
class QXMainModifiers : public ::testing::Test {
protected:
    void SetUp() override
    {
        StartFreshLists();
        static const vbs::HostClass qxmain = [] {
            vbs::HostClass table(QStringLiteral("QXMain"));
            addScriptModifierMembers(table);
            return table;
        }();
        engine.addObject(QStringLiteral("QXMain"), vb::ObjectRef(new vbs::HostObject(qxmain)));
    }

    void run(const char* statements) { engine.executeStatement(QString::fromUtf8(statements)); }
    // Returns the VB error number of the failing statement, or 0 when all statements run.
    int errorOf(const char* statements)
    {
        try {
            run(statements);
        } catch (const vb::VbError& e) {
            return e.number();
        }
        return 0;
    }

    vbs::Engine engine;
};

} // namespace

TEST_F(QXMainModifiers, Initiative)
{
    // The mode is trimmed and matched without case. The default 0 is replaced by 2, then +1 makes
    // 3. The lowercase kind "dex" does not match "Dex", so it becomes a second entry.
    run("QXMain.ModifyInit 2, \"Dex\", \" replace \"\n"
        "QXMain.ModifyInit 1, \"Dex\", \"Add\"\n"
        "QXMain.ModifyInit 1, \"dex\", \"Add\"");
    ASSERT_EQ(CurrentNPC.InitiativeMods.size(), 2u);
    EXPECT_EQ(CurrentNPC.InitiativeMods[0].Value, 3);
    EXPECT_EQ(CurrentNPC.InitiativeMods[1].Kind, "dex");
    // 3 + 32767 overflows the VB Integer and raises error 6; the entry keeps 3.
    EXPECT_EQ(errorOf("QXMain.ModifyInit 32767, \"Dex\", \"add\""), 6);
    EXPECT_EQ(CurrentNPC.InitiativeMods[0].Value, 3);
}

TEST_F(QXMainModifiers, ArmourClass)
{
    // The first call fills the default item and the replace then sets it to 2. The natural bonus
    // adds a second item.
    run("QXMain.ModifyAC 1, \"deflection\", 0, \"Ring\", \"yes\", \"Add\", \" Ring \", 12\n"
        "QXMain.ModifyAC 2, \"Deflection\", 0, \"Ring\", \"yes\", \"Replace\"\n"
        "QXMain.ModifyAC 5, \"natural\", 0, \"Race\", \"yes\", \"add\"");
    ASSERT_EQ(CurrentNPC.ArmorItems.size(), 2u);
    EXPECT_EQ(CurrentNPC.ArmorItems[0].EnhancedAC, 2);
    EXPECT_EQ(CurrentNPC.ArmorItems[0].Name, ""); // the rewrite took the omitted label
    EXPECT_EQ(CurrentNPC.ArmorItems[0].ID, "0");
    EXPECT_EQ(CurrentNPC.ArmorItems[1].Name, "");
    // A replace with 4 leaves 5 in place. Only the larger 9 takes over, bringing its label
    // lowercased and its ID written as text.
    run("QXMain.ModifyAC 4, \"natural\", 0, \"Race\", \"yes\", \"Replace\", \"Hide\", 3");
    EXPECT_EQ(CurrentNPC.ArmorItems[1].EnhancedAC, 5);
    run("QXMain.ModifyAC 9, \"natural\", 0, \"Race\", \"yes\", \"Replace\", \"Hide\", 3");
    EXPECT_EQ(CurrentNPC.ArmorItems[1].EnhancedAC, 9);
    EXPECT_EQ(CurrentNPC.ArmorItems[1].Name, "hide");
    EXPECT_EQ(CurrentNPC.ArmorItems[1].ID, "3");
}

TEST_F(QXMainModifiers, SpecialAttacksAndQualities)
{
    // Two adds to the same attack sum their uses: 1 + 2 = 3. Replaces of the same quality, matched
    // without case, keep a single entry. "10" with parent DR wins over "5", and the later "3"
    // replace leaves it unchanged.
    run("QXMain.ModifySA \"Breath\", \"racial\", 1, \"day\", \"fire\", \"Add\"\n"
        "QXMain.ModifySA \"Breath\", \"racial\", 2, \"day\", \"fire\", \"Add\"\n"
        "QXMain.ModifySQ \"magic\", \"damage reduction\", \"5\", \"\", \"replace\"\n"
        "QXMain.ModifySQ \"Magic\", \"Damage Reduction\", \"10\", \"\", \"replace\", \"DR\"\n"
        "QXMain.ModifySQ \"Magic\", \"Damage Reduction\", \"3\", \"\", \"replace\"");
    EXPECT_EQ(CurrentNPC.SpecialAttacks[0].Per, 3);
    ASSERT_EQ(CurrentNPC.SpecialQualities.size(), 1u);
    EXPECT_EQ(CurrentNPC.SpecialQualities[0].Value, "10");
    EXPECT_EQ(CurrentNPC.SpecialQualities[0].Parent, "DR");
    run("QXMain.ModifySQ \"Magic\", \"Damage Reduction\", \"3\", \"\", \"Add\"");
    EXPECT_EQ(CurrentNPC.SpecialQualities[0].Value, "3");
    // A non-numeric amount on a replace raises error 13, the VB type-mismatch error.
    EXPECT_EQ(errorOf("QXMain.ModifySQ \"Magic\", \"damage reduction\", \"x\", \"\", \"replace\""), 13);
}

TEST_F(QXMainModifiers, SpellLikeAbilitiesAndTheirGroups)
{
    // The two adds of Light sum to 2 and keep the kind from the first, since the second omits it.
    // The second Fly replace takes the new count of 3 and the new kind, but keeps the first group,
    // Domain.
    run("QXMain.ModifySLA \"Light\", 10, -99, \"Cha\", 0, 1, \"day\", \"\", \"Racial\", \"Add\", \"Spell\"\n"
        "QXMain.ModifySLA \"Light\", 10, -99, \"Cha\", 0, 1, \"day\", \"\", \"Racial\", \"Add\"\n"
        "QXMain.ModifySLA \"Fly\", 0, 5, \"\", 0, 1, \"day\", \"\", \"Domain\", \"Replace\", \"Spell\"\n"
        "QXMain.ModifySLA \"Fly\", 0, 5, \"\", 0, 3, \"day\", \"\", \"Racial\", \"Replace\", \"Psionic\"");
    ASSERT_EQ(CurrentNPC.SpellLikeAbilities.size(), 2u);
    EXPECT_EQ(CurrentNPC.SpellLikeAbilities[0].Value4, 2);
    EXPECT_EQ(CurrentNPC.SpellLikeAbilities[0].Kind, "Spell");
    EXPECT_EQ(CurrentNPC.SpellLikeAbilities[1].Value4, 3);
    EXPECT_EQ(CurrentNPC.SpellLikeAbilities[1].Kind, "Psionic");
    EXPECT_EQ(CurrentNPC.SpellLikeAbilities[1].Text4, "Domain");
    // Each group is listed once, in the order it was first seen.
    const std::vector<QString> groups = {QStringLiteral("Racial"), QStringLiteral("Domain")};
    EXPECT_EQ(SLAList, groups);
}
