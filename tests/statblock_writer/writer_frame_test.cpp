// The writer frame: the record it chooses, and its identity and racial
// hit-dice sections, driven directly and through "QXMain".
#include "statblock_writer/qxmain_writer_members.h"
#include "statblock_writer/writer_frame.h"
#include "statblock_writer/writer_identity.h"

#include "core/npc_record.h"
#include "core/shared_state.h"
#include "designer/rule_engine_slots.h"
#include "designer/text_data_store.h"
#include "platform/vbscript/engine.h"
#include "scripting/npc_object.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace {

// Fixture for the writer-frame tests: each test starts from a default character and a creature
// list holding one null slot, with the race and template order switch off.
struct WriterFrame : ::testing::Test {
    void SetUp() override
    {
        // CurrentNPC and Creatures are globals shared by every test, so values left by an earlier
        // test would change this one's results unless reset here.
        CurrentNPC = NPCRecord();
        Creatures.assign(1, nullptr);
        NPC().RaceTemplateSwitch = vb::False;
    }

    // Replaces the whole creature list with one new record per argument, each record's mName set
    // to that class list; an empty argument list leaves Creatures empty.
    void useRecords(std::initializer_list<const char*> classLists)
    {
        Creatures.clear();
        for (const char* classes : classLists) {
            Creatures.push_back(clsCreature::create());
            Creatures.back()->mName = QString::fromUtf8(classes);
        }
    }
};

} // namespace

TEST_F(WriterFrame, RecordChoice)
{
    // index goes into StatBlockMerge, chosen is what it must leave in index, and size is the
    // expected length of Creatures afterwards.
    struct Case {
        std::initializer_list<const char*> records; // class lists of the records there
        vb::Integer index;
        vb::Integer chosen;
        std::size_t size;
    };
    // Traced cases: {""} with -1 reuses element 0, whose class list is empty, so index is 0 and
    // size stays 1; {"Fighter 1/"} with -1 appends, giving 1 and size 2; {"a"} with 4 grows the
    // list to 5 and keeps 4; an empty list with -1 gives 0 and size 1.
    const Case cases[] = {
        {{""}, -1, 0, 1},           {{"Fighter 1/"}, -1, 1, 2}, {{"a", "b"}, 2, 2, 3},
        {{"a", "b", "c"}, 1, 1, 3}, {{"a"}, 4, 4, 5},           {{}, -1, 0, 1},
    };
    for (const Case& c : cases) {
        useRecords(c.records);
        // kept holds element 0 from before the merge, so the test can check that choosing another
        // index leaves the first record in place.
        const auto kept = Creatures.empty() ? nullptr : Creatures[0];
        vb::Integer index = c.index;
        StatBlockMerge(index);
        EXPECT_EQ(index, c.chosen) << c.index;
        EXPECT_EQ(Creatures.size(), c.size) << c.index;
        if (kept && c.chosen != 0)
            EXPECT_EQ(Creatures[0], kept) << "earlier records stay";
        // Whichever record is chosen, its mName is expected to come back empty after the merge.
        EXPECT_EQ(Creatures[c.chosen]->mName, QString()) << "the class list starts empty";
    }
    // A character without class levels leaves element 0's class list empty: -1 picks it again.
    useRecords({""});
    vb::Integer index = -1;
    StatBlockMerge(index);
    // After the first run, element 0's class list is still empty, so a second -1 lands on it again
    // rather than appending a new record.
    index = -1;
    StatBlockMerge(index);
    EXPECT_EQ(index, 0);
}

TEST_F(WriterFrame, IdentityAndTemplates)
{
    CurrentNPC.NPCSex = QStringLiteral(" Female ");
    CurrentNPC.RaceName = QStringLiteral("half elf");
    CurrentNPC.TemplateInfo.RaceNameOriginal = QStringLiteral("elf");
    CurrentNPC.TemplateInfo.TemplateName = QStringLiteral(" Lich");
    CurrentNPC.Options.TrueName = vb::True;
    vb::Integer index = 0;
    StatBlockMerge(index);
    // The original race name "elf" comes first and the trimmed template " Lich" follows, each
    // capitalised, while the sex loses its surrounding spaces.
    EXPECT_EQ(CreatureRecord(0)->NPCRace, QStringLiteral("Elf Lich"));
    EXPECT_EQ(CreatureRecord(0)->NPCSex, QStringLiteral("Female"));
    EXPECT_EQ(CreatureRecord(0)->TrueName, vb::True);
    // The Detail/RaceName entry comes from RaceName, not the original race, and is title-cased
    // from "half elf".
    EXPECT_EQ(GetTDS(QStringLiteral("Detail"), QStringLiteral("RaceName"), QString()), QStringLiteral("Half Elf"));
    NPC().RaceTemplateSwitch = vb::True;
    StatBlockMerge(index);
    // With the switch on, the template name is put before the race.
    EXPECT_EQ(CreatureRecord(0)->NPCRace, QStringLiteral("Lich Elf"));
}

TEST_F(WriterFrame, RacialHitDice)
{
    struct Case {
        const char* dice;
        const char* modDice;
        vb::Integer count, modCount, bonus, con, rolled;
        const char* hitDice;
        vb::Integer total;
    };
    // Traced with the Con modifier times the dice count: Con 8 gives -1×3 = -3, so "3d8-3" and
    // 10-3 = 7; Con 12 gives +1×2 = +2 after the bonus, 9+4+2 = 15; Con 10 writes no modifier; mod
    // dice only, Con 14, gives +2×2 = +4 and no dice text; no dice leaves hit_dice as it was.
    const Case cases[] = {
        {"3d8", "", 3, 0, 0, 8, 10, "3d8-3 plus ", 7},
        {"2d8", "", 2, 0, 4, 12, 9, "2d8+4+2 plus ", 15},
        {"1d8", "", 1, 0, 0, 10, 5, "1d8 plus ", 5},
        {"", "2d10", 0, 2, 0, 14, 0, "+4 plus ", 4},
        {"", "", 0, 0, 0, 30, 0, "kept", 0},
    };
    for (const Case& c : cases) {
        CurrentNPC = NPCRecord();
        CurrentNPC.RacialHD.RacialDice = QString::fromUtf8(c.dice);
        CurrentNPC.RacialHD.ModDice = QString::fromUtf8(c.modDice);
        CurrentNPC.RacialHD.RacialCount = c.count;
        CurrentNPC.RacialHD.ModCount = c.modCount;
        CurrentNPC.RacialHD.RacialBonus = c.bonus;
        CurrentNPC.RacialHD.RacialHP = c.rolled;
        CurrentNPC.Stats.Con = c.con;
        WriterRun run;
        run.chosen = clsCreature::create();
        // hit_dice starts as "kept" so that a case where the section writes nothing can be seen.
        run.record().hit_dice = QStringLiteral("kept");
        WriteRacialHitDice(run);
        EXPECT_EQ(run.record().hit_dice, QString::fromUtf8(c.hitDice)) << c.dice << c.modDice;
        EXPECT_EQ(run.hitPoints, c.total) << c.dice << c.modDice;
    }
    // An overflowing sum is skipped: the total keeps its value from before.
    CurrentNPC.RacialHD.RacialDice = QStringLiteral("1d8");
    // The loop's last case leaves RacialCount at 0, so no Con modifier is written; RacialHP at
    // 32767 plus the 5 already in hitPoints makes the sum overflow.
    CurrentNPC.RacialHD.RacialHP = 32767;
    WriterRun run;
    run.chosen = clsCreature::create();
    run.hitPoints = 5;
    WriteRacialHitDice(run);
    EXPECT_EQ(run.hitPoints, 5);
    EXPECT_EQ(run.record().hit_dice, QStringLiteral("1d8 plus "));
}

TEST_F(WriterFrame, FromVBScript)
{
    // The member table is built once, on first use, and shared by every run of this test.
    static const vbs::HostClass qxmain = [] {
        vbs::HostClass table(QStringLiteral("QXMain"));
        addStatBlockWriterMembers(table);
        return table;
    }();
    vbs::Engine engine;
    engine.addObject(QStringLiteral("QXMain"), vb::ObjectRef(new vbs::HostObject(qxmain)));
    CurrentNPC.RacialHD.RacialDice = QStringLiteral("3d8");
    CurrentNPC.RacialHD.RacialCount = 3;
    CurrentNPC.Stats.Con = 8;
    // HasFeat is stubbed before the script call and put back to default after it, so other tests
    // keep the default slots.
    ruleEngineSlots().HasFeat = [](const QString&) { return false; };
    engine.executeStatement(QStringLiteral("Dim i : i = -1 : QXMain.StatBlockMerge i"));
    ruleEngineSlots() = RuleEngineSlots();
    // The script's i is passed by reference, and -1 comes back as 0 because the list held only one
    // null slot.
    EXPECT_EQ(engine.eval(QStringLiteral("i")).toString(), QStringLiteral("0"));
    // The detail form ends with a space where hit_dice has " plus ".
    EXPECT_EQ(CreatureRecord(0)->Hit_Dice_Detail, QStringLiteral("3d8-3 "));
}
