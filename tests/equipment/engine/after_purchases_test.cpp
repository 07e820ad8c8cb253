// What follows the purchase steps: the allowance, the tagged mundane gear, the
// add-on scripts' equipment functions and the purse.
#include "engine_fixture.h"
#include "equipment/engine/after_purchases.h"
#include "equipment/engine/gear_pass.h"
#include "equipment/engine/gear_tags.h"
#include "equipment/possessions.h"
#include "tests/core/scoped_random.h"

namespace {

class AfterPurchasesTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        EquipmentNeighbours& n = equipmentNeighbours();
        n.CompareClass = [](const QString& list) { return list.split(u':').contains(QStringLiteral("Fighter")); };
        n.CompareRace = [](const QString& list) { return list.split(u':').contains(QStringLiteral("Human")); };
        n.GetSkillRanks = [](const QString& skill) { return skill == u"Climb" ? vb::Integer(4) : vb::Integer(0); };
        n.GetClassLevel = [](const QString&) { return vb::Integer(3); };
        EquipmentList.assign(1, EquipmentListEntry{});
    }
    void TearDown() override
    {
        EquipmentList.assign(1, EquipmentListEntry{});
        EngineFixture::TearDown();
    }
    static EquipmentListEntry gear(const char* name, const char* price, const char* quantity, const char* tags,
                                   vb::Integer unique = 0)
    {
        return {QLatin1String(name), QLatin1String(price), QLatin1String(name), unique, QLatin1String(tags),
                QLatin1String(quantity)};
    }
    GearSelection select(const char* tags)
    {
        EquipmentRun run;
        run.Wealth = 500;
        run.StartWealth = 1000;
        return SelectGear(QLatin1String(tags), run);
    }
};

TEST_F(AfterPurchasesTest, TagsSelectAndRequiredConditionsBlock)
{
    const struct {
        const char* tags;
        bool chance;
        bool selected, blocked;
    } cases[] = {
        {"", true, false, false},
        {"[Skill]Climb|2|10|5[/Skill]", true, true, false},
        {"[Skill]Climb|6|10|5|r[/Skill]", true, false, true},
        {"[Class]Fighter||40[/Class]", true, true, false},
        {"[Class]Fighter||40|r[/Class]", false, false, true},
        {"[Class]Wizard||40[/Class]", true, false, false},
        {"[Class]|Wizard[/Class]", true, true, false},
        {"[ClassDetail]Fighter|5|50|5|r:Fighter|2|50|5[/ClassDetail]", true, true, true},
        {"[ClassDetail]Wizard|1|50|5:Fighter|2|50|5[/ClassDetail]", true, true, false},
        {"[Wealth]600[/Wealth]", true, true, false},
        {"[Wealth]400||r[/Wealth]", true, false, true},
        {"[Wealth]|1000[/Wealth]", true, true, false},
        {"[Race]|Elf:Dwarf[/Race]", true, true, false},
        {"[Race]Elf||r[/Race][Class]Fighter||100[/Class]", true, false, true},
    };
    for (const auto& c : cases) {
        chance = c.chance;
        const GearSelection s = select(c.tags);
        EXPECT_EQ(s.selected, c.selected) << c.tags;
        EXPECT_EQ(s.blocked, c.blocked) << c.tags;
    }
}

TEST_F(AfterPurchasesTest, GearIsCountedPricedAndBoughtOnce)
{
    EquipmentList = {gear("Rope", "1:0:0", "1", "[Wealth]|10[/Wealth]", 1),
                     gear("Torch", "0:0:1", "3", "[Wealth]|10[/Wealth]"),
                     gear("Rations", "0:5:0", "10", "[Wealth]|10[/Wealth]"),
                     gear("Tent", "10:0:0", "2", "[Wealth]|10[/Wealth]"),
                     gear("Lantern", "12:0:0", "1", "[Wealth]|10[/Wealth]"),
                     gear("Map", "1:0:0", "1", "")};
    AddPossession(QStringLiteral("Old rope"), QStringLiteral("Mundane"), QStringLiteral("Rope"), QString());
    EquipmentRun run;
    run.Wealth = 30;
    run.StartWealth = 30;
    GearPass(run);
    EXPECT_EQ(possessions(), (QStringList{QStringLiteral("Old rope - Mundane"), QStringLiteral("Torch(3) - Mundane"),
                                          QStringLiteral("Rations(10) - Mundane"), QStringLiteral("Tent(2) - Mundane")}));
    EXPECT_EQ(run.Wealth, 10) << "the silver and copper gear is free, the lantern no longer affordable";
}

TEST_F(AfterPurchasesTest, TheAllowanceRaisesTheWealthBeforeThePurse)
{
    const struct {
        double wealth;
        const char* assets;
    } cases[] = {{-5, ""}, {99, ""}, {100, ", 150 gp in other assets"}, {400, ", 450 gp in other assets"}};
    for (const auto& c : cases) {
        CurrentNPC.Possessions.assign(1, Possession{});
        EquipmentRun run;
        run.Wealth = c.wealth;
        AfterPurchases(run, false);
        const Possession& purse = CurrentNPC.Possessions.back();
        EXPECT_EQ(purse.Category, QStringLiteral("Wealth"));
        EXPECT_EQ(purse.Name.contains(QStringLiteral("other assets")), *c.assets != 0) << purse.Name.toStdString();
        EXPECT_TRUE(purse.Name.endsWith(QLatin1String(c.assets))) << purse.Name.toStdString();
    }
}

TEST_F(AfterPurchasesTest, EveryWealthHasAPurseBand)
{
    ScopedRandom fixed({0.0});
    const struct {
        double wealth;
        const char* purse;
    } cases[] = {
        {0, "2 sp, 2 cp"},
        {1.5, "2 sp, 2 cp"},
        {5, "1 gp, 2 sp, 2 cp"},
        {9.5, "1 gp, 2 sp, 2 cp"},
        {50, "4 gp, 2 sp, 2 cp"},
        {100.5, "2 pp, 4 gp, 2 sp, 2 cp, 50.5 gp in other assets"},
        {500, "2 pp, 4 gp, 2 sp, 2 cp, 450 gp in other assets"},
        {1500, "4 pp, 4 gp, 2 sp, 2 cp, 1400 gp in other assets"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CoinText(c.wealth), QLatin1String(c.purse)) << c.wealth;
}

TEST_F(AfterPurchasesTest, EquipmentFunctionsSpendInTurnUntilNothingIsLeft)
{
    write(QStringLiteral("a_equipment.vbs"), "");
    write(QStringLiteral("b_equipment.vbs"), "");
    write(QStringLiteral("c_equipment.vbs"), "");
    equipmentScript(QStringLiteral("Function AEquipmentFunction(wealth)\n    AEquipmentFunction = wealth - 40\nEnd Function\n"
                                   "Function BEquipmentFunction(wealth)\n    BEquipmentFunction = 0\nEnd Function\n"
                                   "Function CEquipmentFunction(wealth)\n    Err.Raise 5\nEnd Function\n"));
    for (const bool skip : {true, false}) {
        CurrentNPC.Possessions.assign(1, Possession{});
        EquipmentRun run;
        run.Wealth = 100;
        AfterPurchases(run, skip);
        EXPECT_EQ(run.Wealth, 0);
        EXPECT_EQ(CurrentNPC.Possessions.back().Name.isEmpty(), skip);
    }
    EXPECT_TRUE(debugLog().contains(QStringLiteral("Running: b_equipment.vbs")));
    EXPECT_FALSE(debugLog().contains(QStringLiteral("Running: c_equipment.vbs")));
}

} // namespace
