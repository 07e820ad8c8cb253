// The writer's sections that read the main window's boxes: the DM Genie
// hit-point format, physical aspects, the "Fantasy Grounds" information and
// the spell book.

#include "core/config_record.h"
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
#include "statblock_writer/qxmain_writer_members.h"
#include "designer/text_data_store.h"
#include "platform/vbscript/engine.h"
#include "tests/statblock_writer/casting_slots.h"
#include "tests/startup/install_folder.h"

#include <gtest/gtest.h>

namespace {

// Expected texts are built with CRLF because the writer joins its lines that way.
const QString LineEnd = QStringLiteral("\r\n");

// Loads the real main window with the bundled rules from a test install folder, because these
// sections read its check boxes and combo box.
struct WriterWindow : ::testing::Test {
    InstallFolder install;
    QXMain* main = nullptr;

    void SetUp() override
    {
        install.addBundledRules();
        // The end handler is a no-op while the window is loaded, and it is cleared again in
        // TearDown.
        lifecycle::setEndHandler([] {});
        main = &QXMain::load();
        CurrentNPC = NPCRecord();
        Creatures.assign(1, nullptr);
        ruleEngineSlots().HasFeat = [](const QString&) { return false; };
        statBlockOutputNeighbours().EDAddTDS = [](const QString&, const QString&, const QString&) {};
    }
    void TearDown() override
    {
        // Unloads the window and debug form and resets the shared slots so the next test loads
        // everything fresh.
        QXMain::unload();
        frmSystemDebug::unload();
        mainWindowParts() = MainWindowParts{};
        ruleEngineSlots() = RuleEngineSlots{};
        statBlockOutputNeighbours() = StatBlockOutputNeighbours{};
        lifecycle::setEndHandler(nullptr);
    }

    // Sets a named check box on the loaded main window; the writer reads these boxes while
    // merging.
    void tick(const char* box, int value) { main->findControl<forms::CheckBox>(QString::fromLatin1(box))->setValue(value); }
    // Each call empties the creature list and runs a fresh engine. The host class is built once
    // and shared.
    clsCreature& merge()
    {
        static const vbs::HostClass qxmain = [] {
            vbs::HostClass table(QStringLiteral("QXMain"));
            addStatBlockWriterMembers(table);
            return table;
        }();
        Creatures.assign(1, nullptr);
        vbs::Engine engine;
        engine.addObject(QStringLiteral("QXMain"), vb::ObjectRef(new vbs::HostObject(qxmain)));
        engine.executeStatement(QStringLiteral("Dim i : i = 0 : QXMain.StatBlockMerge i"));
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
    // With CheckDMG ticked the dice line becomes "dice ; HP n" and no dice detail is stored. Con
    // 10 adds nothing to the 5d10.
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
    // Physical text is trimmed and only used when the box is ticked. The info line puts "Deity:
    // ..." first when a deity is set. The front text adds the physical line after CRLF, and an
    // empty physical text adds nothing.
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
    // NPC_Info is called directly on entry 2. Under a format whose name contains "Fantasy Grounds"
    // in any case, the paragraph is wrapped in <P> tags and followed by a space before CRLF.
    NPC_Info(2, QStringLiteral("first"));
    format.setText(QStringLiteral("My FANTASY Grounds export"));
    NPC_Info(2, QStringLiteral("second"));
    EXPECT_EQ(CreatureRecord(2)->NPCInfo, "first\r\n<P>second</P> \r\n");
}

TEST_F(WriterWindow, SpellbookCaster)
{
    tick("checkSpellDC", 1);
    Config.MaxSpellLevel = 9;
    tick("CompleteSpellBook", 0);
    tick("CheckDMG", 0);
    ResetTDS();
    // BAB 1 with Str 10 gives +1 melee touch, and Dex 12 gives +2 ranged touch. Int 15 lets the
    // wizard prepare spells of level 0 and 1st.
    CurrentNPC.BAB = 1;
    CurrentNPC.Stats = {10, 10, 0, 12, 15, 10, 10};
    ClassSlot& wizard = caster("Wizard", "SpellBook", "int", 3);
    // Slot 0 is cleared so its ability bonus is 0, giving the "[4+0/2+1]" and "(4/3)" counts,
    // where 3 is 2 + 1.
    wizard.SpellSlots[0] = {};
    wizard.SpellSlots[0].PerDayTotal = 4;
    wizard.SpellSlots[1].PerDayTotal = 2;
    wizard.SpellSlots[1].AbilityBonus = 1;
    wizard.SpellSlots[1].NewPerDay = 0;
    // The last argument is the prepared count: the spells with 1 or 2 are listed as memorized, and
    // those with 0 are listed in the book as prepared plus.
    spell(wizard, "Detect Magic", 0, 1, 1, 1);
    spell(wizard, "Light", 0, 1, 1, 0);
    spell(wizard, "Magic Missile", 1, 1, 1, 2);
    spell(wizard, "Shield", 1, 1, 1, 0);
    clsCreature& record = merge();
    EXPECT_EQ(record.SpellBook, "Wizard: spells prepared plus: 0--<i>light</i>" + LineEnd + "1st--<i>shield</i>" + LineEnd
                                    + "Spell Book value: 200 gp.");
    EXPECT_EQ(record.NPCSpells, "<b>Wizard Spells Memorized</b> (CL 3, +1 melee touch, +2 ranged touch) " + LineEnd
                                    + "1st--<i>magic missile</i> (2)" + LineEnd + "0--<i>detect magic</i>\r");
    EXPECT_EQ(record.NPCSpells_Old, "<b>Wizard Spells Memorized</b> (4/3): 0--<i>detect magic</i>, 1st--<i>magic missile</i> (2)");
    EXPECT_EQ(GetTDS("Detail", "SpellBlock", ""), "<b>Spells memorized</b> (CL 3): [4+0/2+1] " + LineEnd + "1st--<i>magic missile</i> (2)" + LineEnd
                                        + "0--<i>detect magic</i>\r");

    // Key words, info lines; Intelligence 10 prepares level 0 only while the
    // book lists every level.
    wizard.SpellKeyWord2 = QStringLiteral(" Spellbook");
    wizard.SpellBookInfoLine = QStringLiteral("Bound in red.");
    wizard.SpellInfoLine = QStringLiteral("Prohibited: none.");
    CurrentNPC.Stats.Int = 10;
    ResetTDS();
    clsCreature& low = merge();
    EXPECT_EQ(low.NPCSpells, "<b>Wizard Spellbook</b> (CL 3, +1 melee touch, +2 ranged touch) " + LineEnd + "0--<i>detect magic</i>\r"
                                 + LineEnd + "Prohibited: none.");
    EXPECT_TRUE(low.SpellBook.endsWith("200 gp.\r\nBound in red.")) << qPrintable(low.SpellBook);
    EXPECT_TRUE(GetTDS("Detail", "SpellBlock", "").endsWith("<br>Prohibited: none.")) << qPrintable(GetTDS("Detail", "SpellBlock", ""));

    // Intelligence 9 prepares nothing: the header line over no spells, while
    // the book is listed; a book without spells is not.
    CurrentNPC.Stats.Int = 9;
    ResetTDS();
    clsCreature& dull = merge();
    EXPECT_EQ(dull.NPCSpells, "<b>Wizard Spellbook</b> (CL 3, +1 melee touch, +2 ranged touch) " + LineEnd + LineEnd
                                  + "Prohibited: none.");
    EXPECT_EQ(dull.NPCSpells_Old, "<b>Wizard Spells Memorized</b> (4): ");
    EXPECT_TRUE(GetTDS("Detail", "SpellBlock", "").startsWith("<b>Spells memorized</b> (CL 3): ["))
        << qPrintable(GetTDS("Detail", "SpellBlock", ""));
    EXPECT_TRUE(GetTDS("Detail", "SpellBlock", "").endsWith("] " + LineEnd + "<br>Prohibited: none."))
        << qPrintable(GetTDS("Detail", "SpellBlock", ""));
    EXPECT_TRUE(dull.SpellBook.startsWith("Wizard: spells prepared plus: 0--<i>light</i>")) << qPrintable(dull.SpellBook);

    // A book with nothing to list (every spell prepared, or no spell at all)
    // gets no heading, but keeps its value and info lines.
    for (ClassSpell& s : wizard.Spells)
        s.PreparedCount = 1;
    EXPECT_EQ(merge().SpellBook, LineEnd + "Spell Book value: 200 gp." + LineEnd + "Bound in red.");
    // With no spells the book's value falls to 0 gp, and the info line is still kept.
    wizard.Spells.clear();
    EXPECT_EQ(merge().SpellBook, LineEnd + "Spell Book value: 0 gp." + LineEnd + "Bound in red.");
}

TEST_F(WriterWindow, CompleteSpellbook)
{
    tick("checkSpellDC", 1);
    Config.MaxSpellLevel = 9;
    // Int 15 with the same slots as the test above. Each case ticks both boxes again before
    // merging.
    CurrentNPC.Stats.Int = 15;
    ClassSlot& wizard = caster("Wizard", "SpellBook", "int", 3);
    wizard.SpellSlots[0].PerDayTotal = 4;
    wizard.SpellSlots[1].PerDayTotal = 2;
    wizard.SpellSlots[1].NewPerDay = 0;
    spell(wizard, "Detect Magic", 0, 1, 1, 1);
    spell(wizard, "Light", 0, 1, 1, 0);
    spell(wizard, "Magic Missile", 1, 1, 1, 2);
    spell(wizard, "Shield", 1, 1, 1, 0);
    spell(wizard, "Sleep", 1, 1, 0, 0);
    struct Case {
        int complete;
        int dmGenie;
        const char* book;
    };
    // A complete book lists the known spells by level. DM Genie format joins levels with "; ",
    // numbers them "1--" rather than "1st--", and adds the per-day counts. Sleep is in no list.
    const Case cases[] = {
        {1, 0, "Wizard spells known: 0--<i>detect magic</i>, <i>light</i>\r\n1st--<i>magic missile</i>, <i>shield</i>"},
        {1, 1, "Wizard spells known (4/3): 0--<i>detect magic</i>, <i>light</i>; 1--<i>magic missile</i>, <i>shield</i>"},
        {0, 1, "Wizard: spells prepared plus: 0--<i>light</i>; 1--<i>shield</i>"},
    };
    for (const Case& c : cases) {
        tick("CompleteSpellBook", c.complete);
        tick("CheckDMG", c.dmGenie);
        EXPECT_EQ(merge().SpellBook, QString::fromUtf8(c.book) + "\r\nSpell Book value: 250 gp.") << c.complete << c.dmGenie;
    }
}
