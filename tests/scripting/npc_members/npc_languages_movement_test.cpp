#include "scripting/npc_languages_movement.h"

#include "fresh_npc.h"
#include "platform/vb/vb_error.h"
#include "tests/core/scoped_random.h"

using NpcLanguagesMovement = FreshNPC;

TEST_F(NpcLanguagesMovement, LanguageTexts)
{
    npc::SetLanguages(QStringLiteral("Common"));
    npc::SetLanguages(QStringLiteral("Elven"));
    EXPECT_EQ(CurrentNPC.Languages, "Common, Elven");

    npc::AddBonusLanguages(QStringLiteral("Draconic"));
    EXPECT_EQ(CurrentNPC.BonusLanguages, ", Draconic");
    npc::AddBonusLanguages(QStringLiteral("Giant"));
    EXPECT_EQ(CurrentNPC.BonusLanguages, ", Draconic, Giant");
    npc::SetBonusLanguages(QStringLiteral("Orc"));
    EXPECT_EQ(CurrentNPC.BonusLanguages, "Orc");
}

TEST_F(NpcLanguagesMovement, RandomLanguageSkipsKnownOnes)
{
    const QString list = QStringLiteral(":Elven:Dwarven:Elv:");
    CurrentNPC.Languages = QStringLiteral("Common, Elven");
    {
        // Elven, then Elv (a part of Elven), then Dwarven.
        ScopedRandom draws({die(3, 1), die(3, 3), die(3, 2)});
        npc::AddRandomLanguage(list);
    }
    EXPECT_EQ(CurrentNPC.Languages, "Common, Elven, Dwarven");
    {
        ScopedRandom draws({die(3, 1), die(3, 2), die(3, 3)});
        npc::AddRandomLanguage(list);
    }
    EXPECT_EQ(CurrentNPC.Languages, "Common, Elven, Dwarven");
    npc::AddRandomLanguage(QString());
    EXPECT_EQ(CurrentNPC.Languages, "Common, Elven, Dwarven");
}

TEST_F(NpcLanguagesMovement, MovementModes)
{
    npc::SetMovement(QStringLiteral(" ground "), 30);
    npc::SetMovement(QStringLiteral("Fly"), 60, QStringLiteral("good"));
    npc::SetMovement(QStringLiteral("fly"), 80);
    ASSERT_EQ(CurrentNPC.Movement.size(), 2u);
    EXPECT_EQ(CurrentNPC.Movement[0].Mode, "Ground");
    EXPECT_EQ(CurrentNPC.Movement[0].Speed, 30);
    EXPECT_EQ(CurrentNPC.Movement[1].Mode, "Fly");

    const struct {
        const char* mode;
        const char* speed;
        const char* quality;
    } cases[] = {{"FLY ", "80", "good"}, {"swim", "0", ""}, {"Ground", "30", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(npc::GetMovementSpeed(QString::fromLatin1(c.mode)), c.speed) << c.mode;
        EXPECT_EQ(npc::GetMovementQuality(QString::fromLatin1(c.mode)), c.quality) << c.mode;
    }
}

TEST_F(NpcLanguagesMovement, AlterMovementChangesOnlyTheModifier)
{
    npc::SetMovement(QStringLiteral("fly"), 60);
    npc::AlterMovement(QStringLiteral("All"), -10);
    npc::AlterMovement(QStringLiteral(" fly"), 5);
    npc::AlterMovement(QStringLiteral("FLY"), 20);
    EXPECT_EQ(CurrentNPC.Movement[0].SpeedModifier, -10);
    EXPECT_EQ(CurrentNPC.Movement[1].SpeedModifier, 10);
    EXPECT_EQ(CurrentNPC.Movement[1].Speed, 60);
    EXPECT_EQ(npc::GetMovementSpeed(QStringLiteral("fly")), "60");

    CurrentNPC.Movement[1].SpeedModifier = 32767;
    EXPECT_THROW(npc::AlterMovement(QStringLiteral("all"), 1), vb::VbError);
    EXPECT_EQ(CurrentNPC.Movement[0].SpeedModifier, -9); // changed before the failure
}

TEST_F(NpcLanguagesMovement, ArmoredSpeedWords)
{
    const struct {
        const char* text;
        bool before;
        bool after;
    } cases[] = {{" TRUE ", false, true}, {"false", true, false}, {"yes", false, false}, {"no", true, true}};
    for (const auto& c : cases) {
        bool flag = c.before;
        npc::SetArmoredSpeed(QString::fromLatin1(c.text), flag);
        EXPECT_EQ(flag, c.after) << c.text;
    }
}

TEST_F(NpcLanguagesMovement, VisionEntries)
{
    npc::SetVision(QStringLiteral("Darkvision"), QStringLiteral("60"));
    npc::SetVision(QStringLiteral("Tremorsense"), QStringLiteral("30"));
    npc::SetVision(QStringLiteral("darkvision"), QStringLiteral("90"));
    EXPECT_EQ(npc::GetVision(QStringLiteral("DARKVISION")), 90);
    EXPECT_EQ(npc::GetVision(QStringLiteral("Blindsense")), -1);

    npc::RemoveVision(QStringLiteral("darkvision"));
    EXPECT_EQ(npc::GetVision(QStringLiteral("Darkvision")), -1);
    ASSERT_EQ(CurrentNPC.Vision.size(), 2u);

    // The blanked first entry takes the next sense, even one held further down.
    npc::SetVision(QStringLiteral("Tremorsense"), QStringLiteral("40"));
    ASSERT_EQ(CurrentNPC.Vision.size(), 2u);
    EXPECT_EQ(CurrentNPC.Vision[0].Kind, "Tremorsense");
    EXPECT_EQ(CurrentNPC.Vision[1].Range, 30);
    EXPECT_EQ(npc::GetVision(QStringLiteral("tremorsense")), 30);
}

TEST_F(NpcLanguagesMovement, VisionRangeThatIsNoNumberChangesNothing)
{
    npc::SetVision(QStringLiteral("Darkvision"), QStringLiteral("60"));
    EXPECT_THROW(npc::SetVision(QStringLiteral("Darkvision"), QStringLiteral("far")), vb::VbError);
    EXPECT_EQ(npc::GetVision(QStringLiteral("Darkvision")), 60);
}
