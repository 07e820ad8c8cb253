// The NPC members driven from VBScript, as rule scripts call them.
#include "script_host.h"

#include "scripting/class_query_controls.h"

namespace {

class FakeClassControls : public ClassQueryControls {
public:
    FakeClassControls() { setClassQueryControls(this); }
    ~FakeClassControls() override { setClassQueryControls(nullptr); }
    bool noClassTicked() const override { return noClass; }
    QString firstClassText() const override { return firstClass; }

    bool noClass = false;
    QString firstClass;
};

} // namespace

using NpcScriptMembers = ScriptDriven;

TEST_F(NpcScriptMembers, AbilityScores)
{
    CurrentNPC.Stats.Str = 12;
    CurrentNPC.Stats.Con = 14;
    run("NPC.StatModifier \"str\", -20\n"
        "a = \"con\" : d = -99 : NPC.StatModifier a, d\n"
        "NPC.ForceStat \"Dex\", 17");
    EXPECT_EQ(CurrentNPC.Stats.Str, 3);
    EXPECT_EQ(CurrentNPC.Stats.Con, 0);
    EXPECT_EQ(eval("NPC.GetStat(\"dex\")").toInteger(), 17);
    EXPECT_EQ(eval("NPC.GetStatBonus(\"Dexterity\")").toInteger(), 3);
    EXPECT_EQ(eval("NPC.GetStat(\"Dexterity\")").toInteger(), 0);
    EXPECT_EQ(errorOf("NPC.StatModifier \"str\", \"lots\""), 13);
    EXPECT_EQ(errorOf("NPC.ForceStat \"str\", 40000"), 6);
    EXPECT_EQ(CurrentNPC.Stats.Str, 3);
}

TEST_F(NpcScriptMembers, ClassQueries)
{
    FakeClassControls controls;
    controls.firstClass = QStringLiteral("Fighter");
    CurrentNPC.ClassSlots[0].ClassName = QStringLiteral("Fighter");
    CurrentNPC.ClassSlots[0].ClassLevel = 3;
    CurrentNPC.RacialHD.RacialCount = 2;
    EXPECT_FALSE(eval("NPC.HasClass(\":Wizard:\")").toBool());
    EXPECT_TRUE(eval("NPC.HasClass(\":Wizard:Fighter:\")").toBool());
    EXPECT_EQ(eval("NPC.IsClass(\"fighter\")").toInteger(), 3);
    EXPECT_EQ(eval("NPC.CombinedLevel").toInteger(), 5);
    EXPECT_EQ(eval("NPC.Class1").toString(), "Fighter");
    EXPECT_EQ(eval("NPC.GetClassName(0)").toString(), "Fighter");
    EXPECT_EQ(eval("NPC.IsArcane").toInteger(), 0);

    // With the no-class box ticked IsClass answers -1 for any name.
    controls.noClass = true;
    EXPECT_EQ(eval("NPC.IsClass(\"Wizard\")").toInteger(), -1);
    EXPECT_EQ(eval("NPC.IsClass(\"Fighter\")").toInteger(), -1);
    EXPECT_FALSE(eval("NPC.HasClass(\"Fighter\")").toBool());
    run("NPC.InitLoad");
}

TEST_F(NpcScriptMembers, SpecialAttacks)
{
    run("NPC.SetAbility \"Rage\", \"class\", \"1\", \"day\", \"<AbilityArg1>/day\"\n"
        "NPC.SetAbility \"Rage\", \"class\", \"2\", \"day\", \"<AbilityArg1>/day\"\n"
        "p = \"many\" : NPC.SetAbility \"Smite\", \"class\", p, \"day\", \"\"");
    ASSERT_EQ(CurrentNPC.SpecialAttacks.size(), 2u);
    EXPECT_EQ(CurrentNPC.SpecialAttacks[0].Per, 3);
    EXPECT_EQ(eval("p").toString(), "0");
    EXPECT_EQ(eval("NPC.AbilityPer(\"rage\")").toInteger(), 3);
    EXPECT_EQ(eval("NPC.AbilityPerWhat(\"rage\")").toString(), "day");
    EXPECT_TRUE(eval("NPC.CheckSA(\"SMITE\")").toBool());
    run("NPC.AddAbility \"Rage\", 2, \"Day\"\n"
        "NPC.AlterSA \"Smite\", \"Smite Evil\", \"\"\n"
        "NPC.SetAbilityExt \"Smite Evil\", \"against evil\"");
    EXPECT_EQ(CurrentNPC.SpecialAttacks[0].Per, 5);
    EXPECT_EQ(CurrentNPC.SpecialAttacks[1].Name, "Smite Evil");
    EXPECT_EQ(CurrentNPC.SpecialAttacks[1].Description, "against evil");
}

TEST_F(NpcScriptMembers, SpellLikeAbilityHeadingsOnce)
{
    run("NPC.SetSLA \"Light\", 10, -99, \"Cha\", 0, 1, \"day\", \"\", \"Racial\"\n"
        "NPC.SetSLA \"Darkness\", 12, -99, \"Cha\", 0, 1, \"day\", \"\", \"Racial\"\n"
        "NPC.SetPLA \"Float\", 0, 3, \"\", 0, 1, \"at will\", \"\", \"Psionic\"");
    ASSERT_EQ(CurrentNPC.SpecialAttacks.size(), 2u);
    EXPECT_EQ(CurrentNPC.SpecialAttacks[0].Name, "spell-like abilities");
    EXPECT_EQ(CurrentNPC.SpecialAttacks[0].AttackType, "racial");
    EXPECT_EQ(CurrentNPC.SpecialAttacks[1].Name, "psionic-like abilities");
    ASSERT_EQ(CurrentNPC.SpellLikeAbilities.size(), 3u);
    EXPECT_EQ(CurrentNPC.SpellLikeAbilities[1].DCBase, 12);
    EXPECT_EQ(CurrentNPC.SpellLikeAbilities[2].Kind, "Psionic");
    const std::vector<QString> groups = {QStringLiteral("Racial"), QStringLiteral("Psionic")};
    EXPECT_EQ(SLAList, groups);
}

TEST_F(NpcScriptMembers, NoSAStopsAbilitiesButNotQualities)
{
    run("NPC.NoSA = True\n"
        "NPC.SetAbility \"Rage\", \"class\", \"1\", \"day\", \"\"\n"
        "NPC.SetSLA \"Light\", 10, -99, \"Cha\", 0, 1, \"day\", \"\", \"Racial\"\n"
        "NPC.SetQuality \"Darkvision\", \"vision\", \"60\", \"\", \"add\"");
    EXPECT_TRUE(CurrentNPC.SpecialAttacks[0].Name.isEmpty());
    EXPECT_TRUE(CurrentNPC.SpellLikeAbilities[0].Name.isEmpty());
    EXPECT_EQ(CurrentNPC.SpecialQualities[0].Name, "Darkvision");
    EXPECT_EQ(eval("NPC.QualityType(\"darkvision\")").toString(), "60");
}

TEST_F(NpcScriptMembers, SpecialQualities)
{
    run("NPC.SetQuality \"Damage Reduction\", \"damage reduction\", \"5/magic\", \"\", \"add\"\n"
        "NPC.SetQuality \"Scent\", \"racial\", \"\", \"\", \"add\"\n"
        "NPC.AddQuality \"damage reduction\", \"5/Magic\"");
    EXPECT_EQ(CurrentNPC.SpecialQualities[0].Value, "10/Magic");
    EXPECT_EQ(CurrentNPC.SpecialQualities[1].Value, "0");
    EXPECT_TRUE(eval("NPC.CheckSQ(\"damage reduction\", \"5/MAGIC\")").toBool());
    EXPECT_FALSE(eval("NPC.CheckSQ(\"damage reduction\", \"5/silver\")").toBool());
    EXPECT_EQ(errorOf("x = NPC.CheckSQ(\"damage reduction\")"), 9);
    run("On Error Resume Next\n"
        "NPC.AddQuality \"Scent\", \"strong\"\n"
        "n = Err.Number\n"
        "On Error GoTo 0");
    EXPECT_EQ(eval("n").toInteger(), 13);

    // Extension text and renaming beside a damage reduction.
    run("NPC.SetQualityExt \"scent\", \"(30 ft.)\"\n"
        "NPC.AlterSQ \"Scent\", \"Keen Scent\", \"smells\"");
    EXPECT_EQ(eval("NPC.GetQualityExt(\"keen scent\")").toString(), "smells");
    EXPECT_EQ(CurrentNPC.SpecialQualities[1].Description, "smells");
    EXPECT_EQ(eval("NPC.GetQualityExt(\"damage reduction\")").toString(), "");
}

TEST_F(NpcScriptMembers, Languages)
{
    run("NPC.SetLanguages \"Common\"\n"
        "NPC.SetLanguages \"Elven\"\n"
        "NPC.AddBonusLanguages \"Draconic\"");
    EXPECT_EQ(CurrentNPC.Languages, "Common, Elven");
    EXPECT_EQ(CurrentNPC.BonusLanguages, ", Draconic");
    run("NPC.SetBonusLanguages \"Giant\"\n"
        "NPC.AddRandomLanguage \":Common:\"");
    EXPECT_EQ(CurrentNPC.BonusLanguages, "Giant");
    EXPECT_EQ(CurrentNPC.Languages, "Common, Elven");
}

TEST_F(NpcScriptMembers, MovementAndVision)
{
    run("NPC.SetMovement \" ground \", 30\n"
        "NPC.SetMovement \"fly\", 60, \"good\"\n"
        "NPC.AlterMovement \"All\", -10\n"
        "NPC.SetArmoredSpeed \"True\"");
    EXPECT_EQ(eval("NPC.GetMovementSpeed(\"swim\")").toString(), "0");
    EXPECT_EQ(eval("TypeName(NPC.GetMovementSpeed(\"swim\"))").toString(), "String");
    EXPECT_EQ(eval("NPC.GetMovementSpeed(\"Ground\")").toString(), "30");
    EXPECT_EQ(eval("NPC.GetMovementQuality(\"FLY\")").toString(), "good");
    EXPECT_EQ(CurrentNPC.Movement[1].SpeedModifier, -10);
    EXPECT_TRUE(eval("NPC.ArmoredSpeed").toBool());

    run("NPC.SetVision \"Darkvision\", \"60\"");
    EXPECT_EQ(eval("NPC.GetVision(\"darkvision\")").toInteger(), 60);
    run("NPC.RemoveVision \"Darkvision\"");
    EXPECT_EQ(eval("NPC.GetVision(\"darkvision\")").toInteger(), -1);
    EXPECT_EQ(errorOf("NPC.SetVision \"Darkvision\", \"far\""), 13);
}
