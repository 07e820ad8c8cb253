// "Skyward" with class scripts of this test's own, through the real
// "Generate NPC" button: NPC.AlterTalentBranch gives every talent of the
// branch the new text, a known-spells row takes no reference slot of -1, and
// each save member takes only its own words.
#include "tests/rules/own_rules_window.h"

namespace {

// At its first class level Sailmaker adds two talents to Knots and renames the branch's talents to
// Splice. It then copies GetTalentList("Knots") into the extra text of "knot lore", so the renamed
// talents appear in Special Qualities.
const QStringList Sailmaker = {
    "' Sailmaker: ties every knot there is, and at first level learns to call",
    "' them all by the one name of the splice.",
    "Sub SailmakerSetup(slot, level)",
    "    Designer.ClassSetup slot, \"Slm\", \"Sailmaker\", level, \"d6\"",
    "End Sub",
    "Sub SailmakerLevelUp()",
    "    NPC.AddBAB 1",
    "    If NPC.WorkingClassLevel = 1 Then",
    "        NPC.AddTalent \"Knots\", \"Bowline\", \"\"",
    "        NPC.AddTalent \"Knots\", \"Sheet Bend\", \"\"",
    "        NPC.AlterTalentBranch \"Knots\", \"Splice\"",
    "        NPC.SetQuality \"knot lore\", \"\", \"0\", \"ropes\", \"add\"",
    "        NPC.SetQualityExt \"knot lore\", NPC.GetTalentList(\"Knots\")",
    "    End If",
    "End Sub",
    "Function StatPriority()",
    "    StatPriority = Array(\"Dex\", \"Str\", \"Con\", \"Wis\", \"Int\", \"Cha\")",
    "End Function",
};

// Chandler forces Strength to 14, makes it the primary ability, and loads spells known for "1"
// with reference slot -1.
const QStringList Chandler = {
    "' Chandler: keeps the ship's lamps; her lamp-lore grows with her strength.",
    "Sub ChandlerSetup(slot, level)",
    "    Designer.ClassSetup slot, \"Chd\", \"Chandler\", level, \"d6\"",
    "    Designer.ClassPrimaryStat slot, \"str\"",
    "    NPC.ForceStat \"str\", 14",
    "    NPC.LoadSpellsKnown \"1\", slot, -1",
    "End Sub",
    "Sub ChandlerLevelUp()",
    "    NPC.AddBAB 1",
    "End Sub",
    "Function StatPriority()",
    "    StatPriority = Array(\"Str\", \"Con\", \"Dex\", \"Wis\", \"Int\", \"Cha\")",
    "End Function",
};

// Every call with a word its member does not take is meant to change nothing.
const QStringList Lookout = {
    "' Lookout: sharp eyes and quick feet in the crow's nest.",
    "Sub LookoutSetup(slot, level)",
    "    Designer.ClassSetup slot, \"Lko\", \"Lookout\", level, \"d6\"",
    "End Sub",
    "Sub LookoutLevelUp()",
    "    NPC.AddBAB 1",
    "    If NPC.WorkingClassLevel = 1 Then",
    "        NPC.AddResist \"reflex\", 2",
    "        NPC.AddResist \"ref\", 10",
    "        NPC.AddEpicResist \"ref\", 10",
    "        NPC.RacialResist \"ref\", 1, \"Lookout\"",
    "        NPC.RacialResist \"reflex\", 10, \"Lookout\"",
    "        NPC.ReplaceResist \"Lookout\", \"reflex\", 10",
    "        NPC.ForceResist \"reflex\", 20",
    "    End If",
    "End Sub",
    "Function StatPriority()",
    "    StatPriority = Array(\"Dex\", \"Wis\", \"Con\", \"Str\", \"Int\", \"Cha\")",
    "End Function",
};

struct OwnRulesNpcObject : OwnRulesWindow {
    void addRules() override
    {
        OwnRulesWindow::addRules();
        // Each class row points at one of the three scripts above, so a row's class runs only its
        // own script.
        addRuleFile(QStringLiteral("npc_traits.txt"),
                    {"Sailmaker,Class,sailmaker.vbs,,10,,", "Chandler,Class,chandler.vbs,,10,,",
                     "Lookout,Class,lookout.vbs,,10,,"});
        addRuleFile(QStringLiteral("sailmaker.vbs"), Sailmaker);
        addRuleFile(QStringLiteral("chandler.vbs"), Chandler);
        addRuleFile(QStringLiteral("lookout.vbs"), Lookout);
    }
};

} // namespace

TEST_F(OwnRulesNpcObject, AlterTalentBranchGivesEveryTalentOfTheBranchTheNewText)
{
    generateRows(QStringLiteral("Stoneborn"), "Sailmaker 2", 5);
    expectCleanRun("sailmaker");
    // Every slot of the colon-separated list must read splice, so neither Bowline nor Sheet Bend
    // may keep its name.
    EXPECT_TRUE(field(QStringLiteral("Special Qualities")).contains(QStringLiteral("knot lore :splice:splice:splice:"), Qt::CaseInsensitive))
        << block().toStdString();
}

TEST_F(OwnRulesNpcObject, AKnownSpellsRowWithReferenceSlotMinusOneIsAScriptError)
{
    // There is no expectCleanRun here, because this run is expected to fail with the script error
    // shown in the block.
    generateRows(QStringLiteral("Stoneborn"), "Chandler 1", 5);
    // The check looks only for the error number in the block, so it does not depend on how the
    // rest of the error text is worded.
    EXPECT_TRUE(block().contains(QStringLiteral("Error Number: 9"))) << block().toStdString();
}

TEST_F(OwnRulesNpcObject, EachSaveMemberTakesOnlyItsOwnWords)
{
    generateRows(QStringLiteral("Stoneborn"), "Lookout 1", 5);
    expectCleanRun("lookout");
    // Only AddResist "reflex" 2 and RacialResist "ref" 1 may count, giving 3. Any of the other
    // five calls would push the value past 3 or force it to 20, so an extra call that took effect
    // would show here.
    EXPECT_EQ(CurrentNPC.Saves.Reflex.Value, 3) << "AddResist \"reflex\" 2 and RacialResist \"ref\" 1";
    // AddEpicResist with "ref" must leave the epic part at 0.
    EXPECT_EQ(CurrentNPC.Saves.Reflex.Epic, 0);
}
