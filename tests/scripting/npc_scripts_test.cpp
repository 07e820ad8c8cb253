#include "core/random_source.h"
#include "equipment/equipment_object.h"
#include "equipment/qxmain_weapon_members.h"
#include "npc_fixture.h"
#include "platform/vbscript/engine.h"
#include "scripting/npc_object.h"

#include <memory>

namespace {

vb::ObjectRef weaponListWindow()
{
    static const vbs::HostClass table = [] {
        vbs::HostClass t(QStringLiteral("QXMain"));
        addWeaponListMembers(t);
        return t;
    }();
    return vb::ObjectRef(new vbs::HostObject(table));
}

// Rule scripts reach the character through "NPC", "Equipment" and "QXMain".
class NpcScripts : public NpcFixture {
protected:
    void SetUp() override
    {
        NpcFixture::SetUp();
        engine.addObject(QStringLiteral("NPC"), NPCRef());
        engine.addObject(QStringLiteral("Equipment"), EquipmentRef());
        engine.addObject(QStringLiteral("QXMain"), weaponListWindow());
    }
    void TearDown() override
    {
        randomness::setSource(nullptr);
        NpcFixture::TearDown();
    }
    void run(const char* statements)
    {
        for (const QString& statement : QString::fromUtf8(statements).split(u'\n', Qt::SkipEmptyParts))
            engine.executeStatement(statement);
    }
    vb::Variant eval(const char* expression) { return engine.eval(QString::fromUtf8(expression)); }

    vbs::Engine engine;
};

TEST_F(NpcScripts, RacialBABStackingAndReplaceBAB)
{
    const struct {
        const char* script;
        vb::Long bab;
    } cases[] = {
        {"NPC.RacialBAB 2\nNPC.RacialBAB 2", 4},
        {"NPC.RacialBAB 2, \"Racial\", \"Script\", False\nNPC.RacialBAB 2, \"Racial\", \"Script\", False", 2},
        {"NPC.RacialBAB 2, , , False\nNPC.RacialBAB 2, , , False\nNPC.RacialBAB 3, , , False", 3},
        {"NPC.RacialBAB 3, \"Giant\", \"Script\", False\nNPC.RacialBAB 2, \"giant\", \"Script\", False", 3},
        {"NPC.RacialBAB 2\nNPC.RacialBAB 2\nNPC.ReplaceBAB 1", 1},
        {"NPC.AddBAB 1, \"class\"\nNPC.AddEpicBAB 2", 1},
    };
    for (const auto& c : cases) {
        reset();
        run(c.script);
        EXPECT_EQ(CurrentNPC.BAB, c.bab) << c.script;
    }
    EXPECT_EQ(CurrentNPC.EpicBAB, 2);
    EXPECT_TRUE(calls.isEmpty()) << "no detail without a detail text";
}

TEST_F(NpcScripts, AspectsAreSharedWithTheEquipmentObject)
{
    run("NPC.RacialResist \"all\", 2\nNPC.RacialResist \"Ref\", 1, \"Racial\", \"Script\", False");
    EXPECT_EQ(eval("NPC.GetAspect(\"racial\", \"Ref\")").toInteger(), 2);
    EXPECT_EQ(eval("Equipment.CheckAspect(\"Racial\", \"Will\")").toInteger(), 2);
    EXPECT_EQ(CurrentNPC.Saves.Reflex.Value, 2);
    run("NPC.ReplaceResist \"Racial\", \"ref\", 5\nNPC.AddResist \"reflex\", 1, \"race\", \"Elf\"");
    EXPECT_EQ(CurrentNPC.Saves.Reflex.Value, 6);
    run("NPC.AddEpicResist \"Will\", 2\nNPC.AddEpicResist \"reflex\", 1");
    EXPECT_EQ(CurrentNPC.Saves.Will.Epic, 2);
    EXPECT_EQ(CurrentNPC.Saves.Reflex.Epic, 1);
    EXPECT_EQ(calls, QStringList({"Add_TDS Detail_reflex|Elf|1"}));
}

TEST_F(NpcScripts, RacialHitDice)
{
    run("NPC.RacialHD 2, \"2d8\", 0\nNPC.RacialHD 3, \"3d8\", 0\nNPC.ModRacialHD 1, \"1d8\", 0");
    EXPECT_EQ(eval("NPC.TotalRacialHD()").toInteger(), 4);
    EXPECT_EQ(eval("NPC.RacialHitDice").toInteger(), 4);
    EXPECT_EQ(CurrentNPC.WorkingNPCLevel, 6) << "each RacialHD call adds its dice to the working level";
    EXPECT_EQ(CurrentNPC.RacialHD.RacialCount + CurrentNPC.RacialHD.ModCount, 4);
}

TEST_F(NpcScripts, ClawsFromAScript)
{
    CurrentNPC.RaceSize = "Medium";
    run("NPC.NewWeaponType \"Claws\", \"natural\", \"Primary\"\nNPC.AttackFlavor \"Claws\", \"rake\"\n"
        "NPC.WeaponMaxAttacks \"claws\", \"Natural\", \"\", 2");
    ASSERT_EQ(CurrentNPC.WeaponItems.size(), 1u);
    const NPCWeapon& claws = CurrentNPC.WeaponItems[0];
    EXPECT_EQ(claws.Name, "2 Claws");
    EXPECT_EQ(claws.Crit, "2");
    EXPECT_EQ(claws.CritRange, 1);
    EXPECT_EQ(claws.Damage, "1d4");
    EXPECT_EQ(claws.Flavor, "rake");
    EXPECT_EQ(claws.MaxAttacks, 2);
}

TEST_F(NpcScripts, RaceIdentityFromAScript)
{
    run("NPC.RacialName \"Orc\", \"Humanoid\"\nNPC.TemplateName \"Ghost\", \"Undead\"\n"
        "NPC.WeaponFamiliarity \"Orc Double Axe\"");
    EXPECT_EQ(eval("NPC.CompareRaceType(\":humanoid:\")").toBool(), true);
    EXPECT_EQ(CurrentNPC.TemplateInfo.TemplateName, " Ghost");
    EXPECT_EQ(CurrentNPC.Options.WeaponFamiliarity, "Orc Double Axe");
    run("NPC.SetRaceType \"Giant\"");
    EXPECT_EQ(CurrentNPC.TemplateInfo.BaseRaceType, "Giant");
}

TEST_F(NpcScripts, GetSkillFromAScript)
{
    CurrentNPC.Skills = {NPCSkill{.SkillName = "Climb", .Ranks = 2}, NPCSkill{.SkillName = "Listen"},
                         NPCSkill{.SkillName = "Jump", .Ranks = 1}};
    randomness::setSource(std::make_unique<FixedRandomSource>(std::vector<double>{0.9}));
    EXPECT_EQ(eval("NPC.GetSkill(\"ranked\", 2)").toString(), "Climb, Jump");
    EXPECT_EQ(eval("NPC.GetSkill(\"ranked\", 3, \"Jump\")").toString(), "Climb");
    EXPECT_EQ(eval("NPC.GetSkill(\"all\", 2)").toString(), "");
    EXPECT_EQ(eval("NPC.GetSkillRanks(\"climb\")").toInteger(), 0);
}

TEST_F(NpcScripts, BadArgumentsAreScriptErrors)
{
    const char* bad[] = {"NPC.ModCR \"lots\"", "NPC.RacialHD 2", "NPC.ModifyBaseAC 40000",
                         "NPC.ModRacialHD 1, \"d8\", 0 : x = NPC.TotalRacialHD()"};
    for (const char* statement : bad)
        EXPECT_THROW(engine.executeStatement(QString::fromUtf8(statement)), vbs::ScriptException) << statement;
    EXPECT_EQ(CurrentNPC.BaseAC, 10);
}

TEST_F(NpcScripts, OnErrorResumeNextPassesAMissingService)
{
    npcNeighbours().SkillUpdate = nullptr;
    engine.addCode(QStringLiteral("Function Spend()\nOn Error Resume Next\nNPC.RacialSkillSelection\n"
                                  "Spend = Err.Number\nEnd Function"));
    EXPECT_EQ(engine.run(QStringLiteral("Spend")).toLong(), 438);
    EXPECT_TRUE(calls.isEmpty()) << "nothing recorded for points that cannot be spent";
}

} // namespace
