// The character-value members of "NPC" driven from VBScript.
#include "script_host.h"

#include "core/creature.h"
#include "core/shared_state.h"

namespace {

class NpcCharacterValues : public ScriptDriven {
protected:
    void SetUp() override
    {
        ScriptDriven::SetUp();
        CurrentNPC.NPCWealth = QStringLiteral("0");
    }
    void TearDown() override
    {
        Creatures.clear();
        CreatureIndex = 0;
    }
};

TEST_F(NpcCharacterValues, TextValues)
{
    CurrentNPC.RaceSize = QStringLiteral("Large");
    CurrentNPC.BackGroundProfession = QStringLiteral("Sailor");
    CurrentNPC.Reach = QStringLiteral("10");
    CurrentNPC.Space = QStringLiteral("10");
    run("NPC.SetDiety \"Pelor\"\n"
        "NPC.ReachExtended \"15 ft. with spiked chain\"\n"
        "NPC.SetRacialQualifier \"a\"\n"
        "NPC.SetRacialQualifier \" b\"");
    const struct {
        const char* expression;
        const char* result;
    } cases[] = {
        {"NPC.GetSize", "Large"},       {"NPC.GetBackground", "Sailor"}, {"NPC.GetDiety", "Pelor"},
        {"NPC.GetReach", "10"},         {"NPC.GetSpace", "10"},          {"NPC.GetRacialQualifier", ":a: b:"},
        {"NPC.LanguagesKnownCount", "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(eval(c.expression).toString(), c.result) << c.expression;
    EXPECT_EQ(CurrentNPC.ReachExtended, "15 ft. with spiked chain");
}

TEST_F(NpcCharacterValues, ForceResistWords)
{
    const struct {
        const char* save;
        vb::Integer fort, reflex, will;
    } cases[] = {
        {"All", 3, 3, 3}, {"fort", 3, 0, 0}, {"REF", 0, 3, 0}, {"Will", 0, 0, 3},
        {"reflex", 0, 0, 0}, {" will", 0, 0, 0}, {"fortitude", 0, 0, 0},
    };
    for (const auto& c : cases) {
        CurrentNPC.Saves = {};
        run(QStringLiteral("NPC.ForceResist \"%1\", 3").arg(c.save));
        const SavesRecord& s = CurrentNPC.Saves;
        EXPECT_EQ(s.Fort.Value, c.fort) << c.save;
        EXPECT_EQ(s.Reflex.Value, c.reflex) << c.save;
        EXPECT_EQ(s.Will.Value, c.will) << c.save;
    }
}

TEST_F(NpcCharacterValues, HitPointsAndAttackBonus)
{
    CurrentNPC.HitPoints = 10;
    CurrentNPC.BAB = 6;
    CurrentNPC.EpicBAB = 2;
    run("NPC.BonusHitPoints 5\nNPC.BonusBAB 2\nNPC.BonusBAB -3");
    EXPECT_EQ(CurrentNPC.HitPoints, 15);
    EXPECT_EQ(CurrentNPC.BonusBAB, -1);
    EXPECT_EQ(eval("NPC.GetBAB").toInteger(), 8);
    run("NPC.ForceBAB 3");
    EXPECT_EQ(CurrentNPC.BAB, 3);

    CurrentNPC.HitPoints = 32767;
    EXPECT_EQ(errorOf("NPC.BonusHitPoints 1"), 6);
    EXPECT_EQ(CurrentNPC.HitPoints, 32767);
    CurrentNPC.BAB = 32767;
    EXPECT_EQ(errorOf("x = NPC.GetBAB"), 6);
}

TEST_F(NpcCharacterValues, ModInitStacksOrReplaces)
{
    const struct {
        const char* call;
        vb::Integer value;
    } steps[] = {
        {"NPC.ModInit 2, \"Improved Initiative\", \" Stack \"", 2},
        {"NPC.ModInit 2, \"Improved Initiative\", \"STACK\"", 4},
        {"NPC.ModInit 1, \"Improved Initiative\", \"\"", 1},
    };
    for (const auto& step : steps) {
        run(step.call);
        ASSERT_EQ(CurrentNPC.InitiativeMods.size(), 1u) << step.call;
        EXPECT_EQ(CurrentNPC.InitiativeMods[0].Value, step.value) << step.call;
    }
}

TEST_F(NpcCharacterValues, FirstNumericWealthWins)
{
    const struct {
        const char* calls;
        const char* wealth;
    } cases[] = {
        {"NPC.NPCWealth \"500\"\nNPC.NPCWealth \"700\"", "500"},
        {"NPC.NPCWealth \"lots\"", "0"},
        {"NPC.NPCWealth \"\"\nNPC.NPCWealth 300", "300"},
        {"NPC.NPCWealth \" 0 \"\nNPC.NPCWealth \"20\"", "20"},
    };
    for (const auto& c : cases) {
        CurrentNPC.NPCWealth = QStringLiteral("0");
        run(c.calls);
        EXPECT_EQ(CurrentNPC.NPCWealth, c.wealth) << c.calls;
    }
}

TEST_F(NpcCharacterValues, ChallengeRatingAsShown)
{
    const struct {
        vb::Integer cr;
        const char* forced;
        vb::Integer raceLevel;
        const char* raceHitDice;
        const char* shown;
    } cases[] = {
        {0, "1/3", 0, "", "1/3"},   {0, " 1/4 ", 2, "", "1/4"}, {0, "", 0, "", "1/2"},
        {5, "", 2, "", "3"},        {5, "", 2, "2d8", "5"},     {5, "", 0, "2d8", "5"},
        {4, "1/3", 0, "", "4"},     {-2, "1/3", 0, "", "1/2"},  {1, "  ", 0, "", "1"},
    };
    for (const auto& c : cases) {
        CurrentNPC.CR = c.cr;
        CurrentNPC.ForcedCR.clear();
        run(QStringLiteral("NPC.ForceCR \"%1\"").arg(c.forced));
        CurrentNPC.ClassSlots[RaceSlot].ClassLevel = c.raceLevel;
        CurrentNPC.ClassSlots[RaceSlot].HitDice = QString::fromUtf8(c.raceHitDice);
        EXPECT_EQ(eval("NPC.GetCR").toString(), c.shown) << "CR " << c.cr << " forced " << c.forced;
    }
}

TEST_F(NpcCharacterValues, BonusLateChangesTheFinishedRecord)
{
    CreatureIndex = 1;
    CreatureRecord(1)->NPCHP = QStringLiteral("12");
    run("NPC.Bonus_Late \"HP \", 5\nNPC.Bonus_Late \"hit points\", 5");
    EXPECT_EQ(CreatureRecord(1)->NPCHP, "17");

    CreatureIndex = 2;
    EXPECT_EQ(errorOf("NPC.Bonus_Late \"hp\", 5"), 13) << "a record the writer has not filled";
    EXPECT_EQ(Creatures.size(), 3u);
}

} // namespace
