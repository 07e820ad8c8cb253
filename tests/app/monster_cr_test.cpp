// "Monster CR" beside "Wealth CR": ticked, the equipment engine's wealth level
// counts the racial and modifier hit dice too.
#include "equipment/engine/equipment_engine.h"
#include "tests/support/program_window.h"

using MonsterCR = ProgramWindow;

TEST_F(MonsterCR, TickedTheWealthLevelIsTheFullLevel)
{
    CurrentNPC.WorkingNPCLevel = 7;
    CurrentNPC.RacialHD.RacialCount = 4;
    CurrentNPC.RacialHD.ModCount = 1;
    EXPECT_EQ(box("CreatureCR").Caption(), QStringLiteral("Monster CR"));
    EXPECT_EQ(WealthLevel(), 2);
    box("CreatureCR").setValue(1);
    EXPECT_EQ(WealthLevel(), 7);
}
