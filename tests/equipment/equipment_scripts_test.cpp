#include "fresh_character.h"
#include "platform/vbscript/engine.h"
#include "script_engine.h"

#include <QStringList>

namespace {

class EquipmentScriptTest : public FreshCharacter {
protected:
    EquipmentScripts scripts;

    QString answers(const QString& calls)
    {
        QStringList results;
        for (const QString& call : calls.split(u';'))
            results << scripts.eval(call).toString();
        return results.join(u' ');
    }
};

TEST_F(EquipmentScriptTest, CheckAspectKeepsTheBestBonus)
{
    const struct {
        const char* calls;
        const char* answers;
    } cases[] = {
        {"Equipment.Check_Aspect(\"Str\", \"enhancement\", 2, \"belt\", False);"
         "Equipment.Check_Aspect(\"str\", \"Enhancement\", 3, \"gauntlets\", False);"
         "Equipment.CheckAspect(\"Str\", \"enhancement\")",
         "2 1 3"},
        {"Equipment.Check_Aspect(\"Str\", \"enhancement\", 3, \"belt\", False);"
         "Equipment.Check_Aspect(\"Str\", \"enhancement\", 2, \"gauntlets\", False);"
         "Equipment.CheckAspect(\"Str\", \"enhancement\")",
         "3 0 3"},
        {"Equipment.AddAspect(\"Listen\", \"luck\", 1, \"coin\", False);"
         "Equipment.AddAspect(\"Listen\", \"luck\", 1, \"coin\", False);"
         "Equipment.AddAspect(\"Listen\", \"luck\", 1, \"coin\", True);"
         "Equipment.CheckAspect(\"Listen\", \"luck\")",
         "True False True 2"},
    };
    for (const auto& c : cases) {
        reset();
        EXPECT_EQ(answers(QString::fromUtf8(c.calls)), QString::fromUtf8(c.answers)) << c.calls;
    }
    EXPECT_EQ(Aspects.back().Source, "coin");
}

TEST_F(EquipmentScriptTest, RemoveAndModifyAspect)
{
    scripts.run("Equipment.Add_Aspect \"Spot\", \"competence\", 2, \"lens\"");
    scripts.run("Equipment.ModifyAspect \"spot\", \"competence\", 5");
    EXPECT_EQ(scripts.eval("Equipment.CheckAspect(\"Spot\", \"competence\")").toInteger(), 5);
    scripts.run("Equipment.RemoveAspect \"Spot\", \"Competence\"");
    EXPECT_EQ(scripts.eval("Equipment.CheckAspect(\"Spot\", \"competence\")").toInteger(), 0);
}

TEST_F(EquipmentScriptTest, StatModifierFloorsScoresAtOne)
{
    CurrentNPC.Stats.Str = 8;
    EXPECT_EQ(scripts.eval("Equipment.StatModifier(\"enhancement\", \"STR\", -10, \"curse\")").toBool(), true);
    EXPECT_EQ(CurrentNPC.Stats.Str, 1);
    EXPECT_EQ(scripts.eval("Equipment.StatModifier(\"enhancement\", \"Strength\", 2, \"belt\")").toBool(), false);
}

TEST_F(EquipmentScriptTest, SkillBonusGoesToTheNamedSkill)
{
    QStringList calls;
    equipmentNeighbours().AddSkill = [&](const QString& skill, double, vb::Integer, vb::Integer) {
        calls << QStringLiteral("add ") + skill;
    };
    equipmentNeighbours().SkillCompBonus = [&](const QString& skill, vb::Integer bonus) {
        calls << skill + u' ' + QString::number(bonus);
    };
    CurrentNPC.Skills.assign(1, NPCSkill{.SkillName = "Listen"});
    EXPECT_TRUE(scripts.eval("Equipment.SkillBonus(\"competence\", \"Listen\", 2, \"ring\")").toBool());
    EXPECT_TRUE(scripts.eval("Equipment.SkillBonus(\"morale\", \"Spot\", 1, \"horn\")").toBool());
    EXPECT_EQ(calls, QStringList({"Listen 2", "add Spot", "Spot 1"}));
}

TEST_F(EquipmentScriptTest, ResistBonusAllIsAllOrNothing)
{
    scripts.run("Equipment.ResistBonus \"resistance\", \"fort\", 1, \"amulet\"");
    EXPECT_EQ(scripts.eval("Equipment.ResistBonus(\"resistance\", \"all\", 2, \"cloak\")").toBool(), false);
    EXPECT_EQ(CurrentNPC.Saves.Fort.Value, 1);
    EXPECT_EQ(CurrentNPC.Saves.Will.Value, 0);
    EXPECT_EQ(scripts.eval("Equipment.ResistBonus(\"luck\", \"All\", 2, \"stone\")").toBool(), true);
    EXPECT_EQ(CurrentNPC.Saves.Fort.Value, 3);
    EXPECT_EQ(CurrentNPC.Saves.Reflex.Value, 2);
    EXPECT_EQ(CurrentNPC.Saves.Will.Value, 2);
}

TEST_F(EquipmentScriptTest, MovementAndFlatFootedMembers)
{
    CurrentNPC.Movement = {MovementRecord{.Mode = "Ground", .Speed = 30}};
    scripts.run("Equipment.MovementModifier \"Ground\", 10");
    scripts.run("Equipment.MovementModifier \"fly\", 10");
    scripts.run("Equipment.NeverFlatFoot = True");
    scripts.run("Equipment.Wizardry \"anything\"");
    EXPECT_EQ(CurrentNPC.Movement.at(0).SpeedModifier, 10);
    EXPECT_EQ(CurrentNPC.NeverFlatFooted, vb::True);
}

TEST_F(EquipmentScriptTest, BadArgumentIsAScriptError)
{
    EXPECT_THROW(scripts.eval("Equipment.CheckAspect(\"Str\")"), vbs::ScriptException);
    EXPECT_THROW(scripts.run("Equipment.Add_Aspect \"Str\", \"luck\", \"lots\", \"stone\""), vbs::ScriptException);
    EXPECT_THROW(scripts.run("Equipment.Add_Aspect \"Str\", \"luck\", 40000, \"stone\""), vbs::ScriptException);
}

// Arms weapons by the callers' protocol: count first, then add and type.
const char* const ArmScript = R"vbs(
Dim oneHanded
Function Arm(name, kind)
    If QXMain.WeaponCount(kind) Then
        Arm = "refused"
        Exit Function
    End If
    QXMain.AddWeapon name, "1d6"
    Select Case LCase(kind)
    Case "light melee", "one handed melee", "unarmed melee"
        oneHanded = oneHanded + 1
        QXMain.WeaponType name, "melee", LCase(kind), "", oneHanded & " of " & oneHanded & " (one)"
    Case "ranged"
        QXMain.WeaponType name, "ranged", "ranged", "", "1 of 1 (ranged)"
    Case Else
        QXMain.WeaponType name, "melee", LCase(kind), "", "1 of 1 (two)"
    End Select
    Arm = "accepted"
End Function
)vbs";

TEST_F(EquipmentScriptTest, WeaponCountSequences)
{
    const struct {
        const char* kinds; // comma-separated
        const char* answers;
        const char* combination;
    } cases[] = {
        {"light melee,light melee,light melee", "accepted accepted refused", "Light - Light"},
        {"one handed melee,light melee", "accepted accepted", "Light - One Handed"},
        {"one handed melee,one handed melee,light melee", "accepted refused accepted", "Light - One Handed"},
        {"light melee,one handed melee", "accepted accepted", "Light - One Handed"},
        {"unarmed melee,Ranged,ranged,two handed melee", "refused accepted refused accepted", ""},
    };
    for (const auto& c : cases) {
        reset();
        EquipmentScripts fresh;
        fresh.engine.addCode(QString::fromUtf8(ArmScript));
        QStringList results;
        int n = 0;
        for (const QString& kind : QString::fromUtf8(c.kinds).split(u',')) {
            results << fresh.eval(QStringLiteral("Arm(\"W%1\", \"%2\")").arg(++n).arg(kind)).toString();
        }
        EXPECT_EQ(results.join(u' '), QString::fromUtf8(c.answers)) << c.kinds;
        EXPECT_EQ(CurrentNPC.TWFCombination, QString::fromUtf8(c.combination)) << c.kinds;
    }
    QStringList hands;
    for (const NPCWeapon& weapon : CurrentNPC.WeaponItems)
        hands << weapon.HandText;
    EXPECT_EQ(hands.join(u','), "1 of 1 (ranged),1 of 1 (two)");
}

TEST_F(EquipmentScriptTest, SecondLightWeaponRelabelsTheFirst)
{
    scripts.run("QXMain.AddWeapon \"Shortsword\", \"1d6\"");
    scripts.run("QXMain.WeaponType \"Shortsword\", \"melee\", \"light melee\", \"\", \"1 of 1 (one)\"");
    scripts.run("QXMain.AddWeapon \"Dagger\", \"1d4\", 1, 2");
    scripts.run("QXMain.WeaponType \"Dagger\", \"melee\", \"light melee\", \"\", \"2 of 2 (one)\"");
    ASSERT_EQ(CurrentNPC.WeaponItems.size(), 2u);
    EXPECT_EQ(CurrentNPC.WeaponItems[0].HandText, "1 of 2 (one)");
    EXPECT_EQ(CurrentNPC.WeaponItems[1].HandText, "2 of 2 (one)");
    EXPECT_EQ(CurrentNPC.WeaponItems[1].DamageBonus, 1);
    EXPECT_EQ(CurrentNPC.WeaponItems[1].AttackBonus, 2);
}

TEST_F(EquipmentScriptTest, NaturalAttackDamageBySize)
{
    const struct {
        const char* size;
        const char* damage; // slam, bite, claw
    } rows[] = {{"Fine", "1 1 0"},      {"tiny", "1d3 1d3 1d2"},       {"Medium", "1d6 1d6 1d4"},
                {"HUGE", "2d6 2d6 1d8"}, {"gargantuan", "2d8 3d6 2d6"}, {"colossal", "4d6 4d6 3d6"},
                {"big", "  "}};
    for (const auto& row : rows) {
        const QString size = QString::fromUtf8(row.size);
        const QString calls = QStringLiteral("QXMain.GetSlam(\"%1\");QXMain.GetBite(\"%1\");QXMain.GetClaw(\"%1\")");
        EXPECT_EQ(answers(calls.arg(size)), QString::fromUtf8(row.damage))
            << row.size;
    }
}

} // namespace
