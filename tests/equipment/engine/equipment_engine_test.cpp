// The engine's frame: the wealth budget and level, the seventeen steps with
// their step ends, and what follows them.
#include "engine_fixture.h"
#include "equipment/engine/equipment_engine.h"
#include "equipment/magic_gear.h"
#include "platform/vbscript/engine.h"

namespace {

const QByteArray ArmourFile = "Chainmail,15000,5,2,-5,30,20,15,40,,2\n"
                              "Buckler,1500,1,-,-1,5,-,-,5,,4\n";
const QByteArray ItemFile = "Cloak of Resistance +1,Buy,eqcloak,1000,resistance\n";

class EquipmentEngineRun : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        write(QStringLiteral("armor.txt"), ArmourFile);
        write(QStringLiteral("items.txt"), ItemFile);
        wealthScript(QStringLiteral("900"));
    }
    void wealthScript(const QString& answer)
    {
        write(QStringLiteral("equipment.vbs"), QStringLiteral("Dim askedLevel\n"
                                                              "Sub ExeLoad()\n"
                                                              "    Armor.LoadItems \"armor.txt\"\n"
                                                              "    Equipment.LoadItems \"items.txt\"\n"
                                                              "End Sub\n"
                                                              "Function NPCWealth(level)\n"
                                                              "    askedLevel = level\n"
                                                              "    NPCWealth = \"%1\"\n"
                                                              "End Function\n"
                                                              "Function Buy()\n"
                                                              "    Buy = True\n"
                                                              "End Function\n")
                                                   .arg(answer)
                                                   .toUtf8());
    }
    void run(vb::Integer skipPurchases = 0) { EquipmentEngine(weaponListWindow(), skipPurchases); }
    QStringList checks() const { return linesStartingWith("NPC Wealth (Check):"); }
};

TEST_F(EquipmentEngineRun, AFixedWealthWinsOnlyAsAPositiveNumber)
{
    const struct {
        const char* fixed;
        const char* budget;
    } cases[] = {{"250", "NPC Wealth:250"}, {"0", "NPC Wealth:900"}, {"-5", "NPC Wealth:900"},
                 {"abc", "NPC Wealth:900"}, {"", "NPC Wealth:900"}};
    for (const auto& c : cases) {
        window.lines.clear();
        CurrentNPC.NPCWealth = QLatin1String(c.fixed);
        run(vb::True);
        EXPECT_EQ(linesStartingWith("NPC Wealth:"), QStringList{QLatin1String(c.budget)}) << c.fixed;
    }
    EXPECT_TRUE(checks().isEmpty());
    EXPECT_EQ(CurrentNPC.Possessions.front().Name, QString()) << "no purse when purchases are skipped";
}

TEST_F(EquipmentEngineRun, TheWealthLevelLeavesOutRacialAndModifierHitDice)
{
    const struct {
        vb::Integer level, racial, modifierDice;
        const char* modifierBox;
        bool monsterCR;
        int asked;
    } cases[] = {
        {7, 4, 1, "0", false, 2}, {7, 4, 1, "0", true, 7}, {2, 0, 0, "-3", false, 0},
        {5, 0, 0, "2", false, 7}, {5, 0, 0, "abc", false, 0},
    };
    for (const auto& c : cases) {
        CurrentNPC.WorkingNPCLevel = c.level;
        CurrentNPC.RacialHD.RacialCount = c.racial;
        CurrentNPC.RacialHD.ModCount = c.modifierDice;
        wealthModifier = QLatin1String(c.modifierBox);
        ticked = c.monsterCR ? QSet<QString>{QStringLiteral("CreatureCR")} : QSet<QString>{};
        run(vb::True);
        EXPECT_EQ(EquipmentScriptEngine()->eval(QStringLiteral("askedLevel")).toInteger(), c.asked)
            << c.level << " " << c.modifierBox;
    }
}

TEST_F(EquipmentEngineRun, EveryKindEndsWithACheckLineAndThePurseIsLast)
{
    run();
    EXPECT_EQ(checks(), QStringList(17, QStringLiteral("NPC Wealth (Check):900")));
    EXPECT_TRUE(debugLog().contains(QStringLiteral("Loading: Loaded Exp"))) << debugLog().toStdString();
    EXPECT_EQ(npcWealth, QList<double>(17, 900));
    const Possession& purse = CurrentNPC.Possessions.back();
    EXPECT_EQ(purse.Category, QStringLiteral("Wealth"));
    EXPECT_TRUE(purse.Name.endsWith(QStringLiteral(", 950 gp in other assets"))) << purse.Name.toStdString();
}

TEST_F(EquipmentEngineRun, AFixedQualityCostsOneGoldPieceOnlyWhenBought)
{
    CurrentNPC.ArmorType = 2;
    ArmorChoice = {QStringLiteral("Random"), QStringLiteral("Masterwork")};
    const struct {
        const char* wealth;
        const char* afterArmour;
        bool bought;
    } cases[] = {{"100", "NPC Wealth (Check):100", false}, {"1000", "NPC Wealth (Check):999", true}};
    for (const auto& c : cases) {
        window.lines.clear();
        CurrentNPC.Possessions.assign(1, Possession{});
        wealthScript(QLatin1String(c.wealth));
        run();
        ASSERT_EQ(checks().size(), 17);
        EXPECT_EQ(checks()[1], QLatin1String(c.afterArmour));
        EXPECT_EQ(possessions().contains(QStringLiteral("mwk Chainmail - Armor")), c.bought) << c.wealth;
    }
}

TEST_F(EquipmentEngineRun, AFreeDesignerItemCostsOneGoldPieceAndLaterStepsNothing)
{
    equipmentNeighbours().DesignerFree = [] { return true; };
    equipmentNeighbours().MagicItemChoice = [](int box) {
        return box == MagicItemBox(QStringLiteral("eqcloak")) ? QStringLiteral("Cloak of Resistance +1")
                                                              : QStringLiteral("None");
    };
    run();
    const QStringList expected = {QStringLiteral("NPC Wealth (Check):900"), QStringLiteral("NPC Wealth (Check):899")};
    EXPECT_EQ(checks().mid(3, 2), expected);
    EXPECT_EQ(checks().mid(5), QStringList(12, QStringLiteral("NPC Wealth (Check):899")));
    EXPECT_TRUE(possessions().contains(QStringLiteral("<i>Cloak of Resistance +1</i> - Misc")));
}

} // namespace
