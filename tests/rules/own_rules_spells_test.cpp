// "Skyward" casters through the real "Generate NPC" button: a spell the
// stat-block writer's engine run chooses (a count an End handler raised)
// follows the spells the run sorted before, and a spellbook caster leaves the
// text-data store to its scripts.
#include "core/creature.h"
#include "core/shared_state.h"
#include "tests/rules/own_rules_window.h"

namespace {

// A tidecaller prays for one first-level spell; at the end of the run high
// tide brings a second from another list. A lorekeeper writes a book.
struct OwnSpells : OwnRulesWindow {
    void addRules() override
    {
        // The base installs the Skyward set first, so the files added below sit beside its files
        // or replace those of the same name.
        OwnRulesWindow::addRules();
        addRuleFile(QStringLiteral("spells_traits.txt"),
                    {QStringLiteral("Tidecaller,Class,tidecaller.vbs,,10,,"), QStringLiteral("Lorekeeper,Class,lorekeeper.vbs,,10,,")});
        // One spell list shared by both classes; each class's own spell file names spells from it
        // by their first field, here all at level 1.
        addRuleFile(QStringLiteral("tides_spelllist.txt"),
                    {QStringLiteral("Zephyr Call,Air,,wind,,will neg,,"), QStringLiteral("Anchor Drop,Earth,,,,none,,"),
                     QStringLiteral("Tide Read,Water,,,,none,,"), QStringLiteral("Brine Ward,Water,,,,none,,")});
        addRuleFile(QStringLiteral("tidecaller_spells.txt"), {QStringLiteral("Zephyr Call,1,common")});
        // Anchor Drop appears only in this second list, which only the End handler loads, so it
        // can reach the tidecaller only after the run's End event.
        addRuleFile(QStringLiteral("tidecaller_more.txt"), {QStringLiteral("Anchor Drop,1,common")});
        // Setup registers TidecallerHighTide on the "End" event. Level-up asks for one first-level
        // spell known ("-1,1"). The handler then loads tidecaller_more.txt into slot 0 and raises
        // the first-level count to two ("-1,2"), so the second spell is chosen after the run has
        // sorted the first.
        addRuleFile(QStringLiteral("tidecaller.vbs"),
                    {QStringLiteral("' Tidecaller: the sea answers her prayers, in the first class row (slot 0)."),
                     QStringLiteral("Sub TidecallerSetup(slot, level)"),
                     QStringLiteral("    Designer.ClassSetup slot, \"Tdc\", \"Tidecaller\", level, \"d6\""),
                     QStringLiteral("    Designer.ClassPrimaryStat slot, \"wis\""),
                     QStringLiteral("    Designer.CasterType slot, \"divine\", 2"),
                     QStringLiteral("    Designer.ClassSpellList slot, \"tidecaller_spells.txt\""),
                     QStringLiteral("    Designer.RegisterFunction \"tidecaller.vbs\", \"TidecallerHighTide\", \"\", \"End\", \"\""),
                     QStringLiteral("End Sub"),
                     QStringLiteral("Sub TidecallerLevelUp()"),
                     QStringLiteral("    NPC.LoadSpellsCast \"-1,1\", 0, \"\", -1"),
                     QStringLiteral("    NPC.LoadSpellsKnown \"-1,1\", 0, 0"),
                     QStringLiteral("End Sub"),
                     QStringLiteral("Sub TidecallerHighTide()"),
                     QStringLiteral("    Designer.LoadClassSpellList 0, \"tidecaller_more.txt\""),
                     QStringLiteral("    NPC.LoadSpellsKnown \"-1,2\", 0, 0"),
                     QStringLiteral("End Sub"),
                     QStringLiteral("Function StatPriority()"),
                     QStringLiteral("    StatPriority = Array(\"Wis\", \"Con\", \"Dex\", \"Cha\", \"Str\", \"Int\")"),
                     QStringLiteral("End Function")});
        addRuleFile(QStringLiteral("lorekeeper_spells.txt"),
                    {QStringLiteral("Tide Read,1,common"), QStringLiteral("Brine Ward,1,common")});
        // The lorekeeper casts arcane from a list of two first-level spells and loads only spells
        // cast, not spells known, so its spells go through the spellbook.
        addRuleFile(QStringLiteral("lorekeeper.vbs"),
                    {QStringLiteral("' Lorekeeper: writes what the winds say into a book."),
                     QStringLiteral("Sub LorekeeperSetup(slot, level)"),
                     QStringLiteral("    Designer.ClassSetup slot, \"Lor\", \"Lorekeeper\", level, \"d4\""),
                     QStringLiteral("    Designer.ClassPrimaryStat slot, \"int\""),
                     QStringLiteral("    Designer.CasterType slot, \"arcane\", 1"),
                     QStringLiteral("    Designer.ClassSpellList slot, \"lorekeeper_spells.txt\""),
                     QStringLiteral("End Sub"),
                     QStringLiteral("Sub LorekeeperLevelUp()"),
                     QStringLiteral("    NPC.LoadSpellsCast \"-1,1\", 0, \"\", -1"),
                     QStringLiteral("End Sub"),
                     QStringLiteral("Function StatPriority()"),
                     QStringLiteral("    StatPriority = Array(\"Int\", \"Con\", \"Dex\", \"Wis\", \"Cha\", \"Str\")"),
                     QStringLiteral("End Function")});
    }
    // Returns the display names of one class slot's spells in the order CurrentNPC stores them;
    // the tests compare that order directly.
    static QStringList spellsOf(int slot)
    {
        QStringList names;
        for (const ClassSpell& spell : CurrentNPC.ClassSlots[slot].Spells)
            names << spell.DisplayName;
        return names;
    }
};

} // namespace

// The run sorts the spell lists before its End event; the writer's own engine
// run then adds what the End handler opened, after the sorted spells.
TEST_F(OwnSpells, ASpellTheWriterChoosesFollowsTheSortedOnes)
{
    generateRows(QStringLiteral("Aerin"), "Tidecaller 1", 5);
    expectCleanRun("tidecaller 1");
    // Zephyr Call, sorted during the run, must come before Anchor Drop, added by the writer's
    // engine run after the End handler.
    EXPECT_EQ(spellsOf(0), QStringList({"Zephyr Call", "Anchor Drop"}));
    // The block's spell text is lowered so the positions below match whatever capitalisation the
    // stat block uses.
    const QString spells = CreatureRecord(CreatureIndex)->NPCSpells.toLower();
    EXPECT_LT(spells.indexOf(QStringLiteral("zephyr call")), spells.indexOf(QStringLiteral("anchor drop"))) << spells.toStdString();
}

TEST_F(OwnSpells, ASpellbookLeavesTheTextDataStoreToTheScripts)
{
    // Two lorekeeper levels, so the spellbook path runs for more than the first level.
    generateRows(QStringLiteral("Stoneborn"), "Lorekeeper 2", 5);
    expectCleanRun("lorekeeper 2");
    // Tide Read must reach the slot; the failure message lists what did.
    EXPECT_TRUE(spellsOf(0).contains(QStringLiteral("Tide Read"))) << spellsOf(0).join(u',').toStdString();
    // No text-data entry may be named SB_Sized; the message prints the offending entry's second
    // name part.
    for (const StringTriple& entry : CurrentNPC.TDS)
        EXPECT_NE(entry.Name, QStringLiteral("SB_Sized")) << entry.NamePart2.toStdString();
}
