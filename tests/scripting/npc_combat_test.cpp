#include "npc_fixture.h"
#include "platform/vb/vb_error.h"
#include "scripting/npc_combat.h"

#include <functional>
#include <map>
#include <string>

namespace {

using NpcCombatTest = NpcFixture;

int errorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const vb::VbError& e) {
        return e.number();
    }
    return 0;
}

TEST_F(NpcCombatTest, RacialHitDiceReplaceTheCountAndAddToTheWorkingLevel)
{
    vb::Variant hitDice;
    RacialHD(2, "2d8", 0, hitDice);
    EXPECT_EQ(CurrentNPC.WorkingNPCLevel, 2);
    EXPECT_EQ(hitDice.toInteger(), 2);

    RacialHD(3, "3d8", 1, hitDice);
    EXPECT_EQ(CurrentNPC.RacialHD.RacialCount, 3);
    EXPECT_EQ(CurrentNPC.RacialHD.RacialBonus, 1);
    EXPECT_EQ(hitDice.toInteger(), 3);
    EXPECT_EQ(CurrentNPC.WorkingNPCLevel, 5) << "a second call adds its dice to the working level";

    ModRacialHD(2, "2d8", 0, hitDice);
    EXPECT_EQ(CurrentNPC.RacialHD.ModCount, 2) << "the racial dice are not counted again";
    EXPECT_EQ(hitDice.toInteger(), 5);
    EXPECT_EQ(CurrentNPC.WorkingNPCLevel, 7);
    EXPECT_EQ(TotalRacialHD(), 5);
}

TEST_F(NpcCombatTest, TotalRacialHDReadsTheDiceTexts)
{
    EXPECT_EQ(TotalRacialHD(), 0);
    CurrentNPC.RacialHD.ModDice = "4d10";
    EXPECT_EQ(TotalRacialHD(), 4);
    CurrentNPC.RacialHD.RacialDice = "d8";
    EXPECT_EQ(errorOf([] { TotalRacialHD(); }), 13);
}

struct BabStep {
    vb::Integer value;
    bool stack;
    vb::Long rise;
};

TEST_F(NpcCombatTest, RacialBABStacking)
{
    const std::vector<std::vector<BabStep>> sequences = {
        {{2, true, 2}, {2, true, 2}},
        {{2, false, 2}, {2, false, 0}, {3, false, 1}},
        {{3, false, 3}, {2, false, 0}},
    };
    for (const auto& sequence : sequences) {
        reset();
        for (const BabStep& step : sequence) {
            const vb::Long before = CurrentNPC.BAB;
            RacialBAB(step.value, "Racial", "Script", step.stack);
            EXPECT_EQ(CurrentNPC.BAB - before, step.rise) << "value " << step.value;
        }
    }
}

TEST_F(NpcCombatTest, ReplaceBABSetsTheSourcesBonus)
{
    CurrentNPC.BAB = 5;
    RacialBAB(2);
    RacialBAB(2);
    EXPECT_EQ(CurrentNPC.BAB, 9);
    ReplaceBAB(1);
    EXPECT_EQ(CurrentNPC.BAB, 6);
    EXPECT_EQ(GetAspect("racial", "bab"), 1);
}

TEST_F(NpcCombatTest, AddBABWritesADetailOnlyWithSourceAndDetail)
{
    AddBAB(1, "class");
    AddBAB(2, " ", "Fighter");
    AddBAB(3, "class", "Fighter");
    EXPECT_EQ(CurrentNPC.BAB, 6);
    EXPECT_EQ(calls, QStringList({"Add_TDS Detail_BAB|Fighter|3"}));
    AddEpicBAB(2);
    EXPECT_EQ(CurrentNPC.EpicBAB, 2);
}

struct SaveWordCase {
    const char* member;
    const char* save;
    vb::Integer fort, reflex, will;
};

// Each save member takes its own words; the totals count base and epic values.
TEST_F(NpcCombatTest, EachSaveMemberTakesItsOwnWords)
{
    const std::map<std::string, std::function<void(const QString&)>> members = {
        {"RacialResist", [](const QString& save) { RacialResist(save, 2); }},
        {"ReplaceResist", [](const QString& save) { ReplaceResist("Racial", save, 2); }},
        {"AddResist", [](const QString& save) { AddResist(save, 2); }},
        {"AddEpicResist", [](const QString& save) { AddEpicResist(save, 2); }},
    };
    const SaveWordCase cases[] = {
        {"RacialResist", "all", 2, 2, 2},   {"RacialResist", "ALL", 2, 2, 2},    {"RacialResist", "Ref", 0, 2, 0},
        {"RacialResist", "FORT", 2, 0, 0},  {"RacialResist", "reflex", 0, 0, 0}, {"RacialResist", "fortitude", 0, 0, 0},
        {"RacialResist", " will", 0, 0, 0}, {"ReplaceResist", "ref", 0, 2, 0},   {"ReplaceResist", "reflex", 0, 0, 0},
        {"ReplaceResist", "all", 2, 2, 2},  {"AddResist", "Reflex", 0, 2, 0},    {"AddResist", "ref", 0, 0, 0},
        {"AddResist", "will", 0, 0, 2},     {"AddResist", "all", 0, 0, 0},       {"AddEpicResist", "reflex", 0, 2, 0},
        {"AddEpicResist", "ref", 0, 0, 0},  {"AddEpicResist", "Fort", 2, 0, 0},
    };
    for (const SaveWordCase& c : cases) {
        reset();
        members.at(c.member)(c.save);
        const SavesRecord& s = CurrentNPC.Saves;
        EXPECT_EQ(s.Fort.Value + s.Fort.Epic, c.fort) << c.member << " " << c.save;
        EXPECT_EQ(s.Reflex.Value + s.Reflex.Epic, c.reflex) << c.member << " " << c.save;
        EXPECT_EQ(s.Will.Value + s.Will.Epic, c.will) << c.member << " " << c.save;
    }
}

TEST_F(NpcCombatTest, AddResistDetailOfAnUnknownSaveWord)
{
    AddResist("Fortitude", 2, "race", "Dwarf");
    EXPECT_EQ(calls, QStringList({"Add_TDS Detail_Fortitude|Dwarf|2"}));
    EXPECT_EQ(CurrentNPC.Saves.Fort.Value, 0);
}

TEST_F(NpcCombatTest, ReplaceResistSetsTheSourcesBonus)
{
    RacialResist("ref", 2);
    RacialResist("ref", 2);
    EXPECT_EQ(CurrentNPC.Saves.Reflex.Value, 4);
    ReplaceResist("Racial", "REF", 1);
    EXPECT_EQ(CurrentNPC.Saves.Reflex.Value, 1);
    EXPECT_EQ(GetAspect("Racial", "Ref"), 1);
}

TEST_F(NpcCombatTest, ReplaceResistOfAllReplacesEachSave)
{
    RacialResist("all", 2);
    RacialResist("will", 1, "Racial", "Script", true);
    ReplaceResist("Racial", "ALL", 1);
    EXPECT_EQ(CurrentNPC.Saves.Fort.Value, 1);
    EXPECT_EQ(CurrentNPC.Saves.Reflex.Value, 1);
    EXPECT_EQ(CurrentNPC.Saves.Will.Value, 1);
    EXPECT_EQ(GetAspect("Racial", "Will"), 1);
}

TEST_F(NpcCombatTest, ChallengeRatingArmourClassAndNaturalArmour)
{
    ModCR(-1);
    EXPECT_EQ(CurrentNPC.CR, -1);
    ModifyBaseAC(2);
    EXPECT_EQ(CurrentNPC.BaseAC, 12);
    NaturalArmorMod(3, "thick hide");
    EXPECT_EQ(calls, QStringList({"ModifyAC 3|natural|0|thick hide|yes|Add||0"}));
}

TEST_F(NpcCombatTest, OverflowFailsAndKeepsTheValue)
{
    CurrentNPC.CR = 30000;
    EXPECT_EQ(errorOf([] { ModCR(5000); }), 6);
    EXPECT_EQ(CurrentNPC.CR, 30000);

    vb::Variant hitDice(vb::Integer(2));
    CurrentNPC.WorkingNPCLevel = 32000;
    EXPECT_EQ(errorOf([&] { ModRacialHD(1000, "1000d8", 0, hitDice); }), 6);
    EXPECT_EQ(CurrentNPC.RacialHD.ModCount, 0);
    EXPECT_TRUE(CurrentNPC.RacialHD.ModDice.isEmpty());
    EXPECT_EQ(hitDice.toInteger(), 2);
}

} // namespace
