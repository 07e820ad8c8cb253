// The writer's sections that read the main window's boxes: the DM Genie
// hit-point format, physical aspects and the "Fantasy Grounds" information.
#include "statblock_writer/writer_frame.h"

#include "core/creature.h"
#include "core/message_box.h"
#include "core/npc_record.h"
#include "core/shared_state.h"
#include "designer/rule_engine_slots.h"
#include "platform/forms/forms.h"
#include "startup/chooser/lifecycle.h"
#include "startup/main_window/frm_system_debug.h"
#include "startup/main_window/main_window_parts.h"
#include "startup/main_window/qx_main.h"
#include "statblock_output/lines/output_neighbours.h"
#include "statblock_output/presentation/npc_info.h"
#include "tests/startup/install_folder.h"

#include <gtest/gtest.h>

namespace {

struct WriterWindow : ::testing::Test {
    InstallFolder install;
    QXMain* main = nullptr;

    void SetUp() override
    {
        install.addBundledRules();
        lifecycle::setEndHandler([] {});
        main = &QXMain::load();
        CurrentNPC = NPCRecord();
        Creatures.assign(1, nullptr);
        ruleEngineSlots().HasFeat = [](const QString&) { return false; };
        statBlockOutputNeighbours().EDAddTDS = [](const QString&, const QString&, const QString&) {};
    }
    void TearDown() override
    {
        QXMain::unload();
        frmSystemDebug::unload();
        mainWindowParts() = MainWindowParts{};
        ruleEngineSlots() = RuleEngineSlots{};
        statBlockOutputNeighbours() = StatBlockOutputNeighbours{};
        lifecycle::setEndHandler(nullptr);
    }

    void tick(const char* box, int value) { main->findControl<forms::CheckBox>(QString::fromLatin1(box))->setValue(value); }
    clsCreature& merge()
    {
        vb::Integer index = 0;
        StatBlockMerge(index);
        return *CreatureRecord(0);
    }
};

} // namespace

TEST_F(WriterWindow, HitPointFormats)
{
    ClassSlot& fighter = CurrentNPC.ClassSlots[0];
    fighter.ClassName = QStringLiteral("Fighter");
    fighter.ClassType = QStringLiteral("F");
    fighter.HitDice = QStringLiteral("5d10");
    fighter.ClassLevel = 5;
    fighter.HitPoints = 45;
    CurrentNPC.Stats.Con = 10;
    tick("CheckDMG", 1);
    EXPECT_EQ(merge().hit_dice, "5d10 ; HP 45");
    EXPECT_EQ(CreatureRecord(0)->Hit_Dice_Detail, "");
    tick("CheckDMG", 0);
    Creatures.assign(1, nullptr);
    EXPECT_EQ(merge().hit_dice, "5d10  (HP 45)");
    EXPECT_EQ(CreatureRecord(0)->Hit_Dice_Detail, "5d10 ");
}

TEST_F(WriterWindow, PhysicalAspects)
{
    struct Case {
        int ticked;
        const char* deity;
        const char* physical;
        const char* info;
        const char* front;
    };
    const Case cases[] = {
        {1, "Pelor", " tall ", "<b>Personal Info:</b> Deity: Pelor; tall\r\n", "Languages: Common.\r\ntall<br>"},
        {1, "", "tall", "<b>Personal Info:</b> tall\r\n", "Languages: Common.\r\ntall<br>"},
        {1, "Pelor", "", "", "Languages: Common.<br>"},
        {0, "Pelor", "tall", "", "Languages: Common.<br>"},
    };
    for (const Case& c : cases) {
        CurrentNPC = NPCRecord();
        CurrentNPC.Languages = QStringLiteral("Common");
        CurrentNPC.Deity = QString::fromUtf8(c.deity);
        CurrentNPC.NPCPhysical = QString::fromUtf8(c.physical);
        tick("CheckPhysicalAspects", c.ticked);
        Creatures.assign(1, nullptr);
        clsCreature& record = merge();
        EXPECT_EQ(record.NPCInfo, QString::fromUtf8(c.info)) << c.ticked << c.deity << c.physical;
        EXPECT_EQ(record.SBInfo, QString::fromUtf8(c.front)) << c.ticked << c.deity << c.physical;
    }
}

TEST_F(WriterWindow, InformationParagraphs)
{
    forms::ComboBox& format = *main->findControl<forms::ComboBox>(QStringLiteral("cboStatBlockFormat"));
    format.AddItem(QStringLiteral("Standard"));
    format.AddItem(QStringLiteral("My FANTASY Grounds export"));
    format.setText(QStringLiteral("Standard"));
    NPC_Info(2, QStringLiteral("first"));
    format.setText(QStringLiteral("My FANTASY Grounds export"));
    NPC_Info(2, QStringLiteral("second"));
    EXPECT_EQ(CreatureRecord(2)->NPCInfo, "first\r\n<P>second</P> \r\n");
}
