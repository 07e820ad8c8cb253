// Effective caster classes of prestige classes and the small class helpers,
// driven from VBScript.
#include "designer_spell_test.h"

#include "tests/core/scoped_random.h"

namespace {

class EffectiveCasters : public DesignerSpellTest {
protected:
    // A wizard in slot 0, a cleric in slot 1 and a prestige class in slot 4.
    ClassSlot& prestige(vb::Integer wizardLevel, vb::Integer clericLevel)
    {
        caster(0, "Wizard", wizardLevel, "Arcane", "SpellBook");
        caster(1, "Cleric", clericLevel, "Divine", "Deity");
        ClassSlot& theurge = CurrentNPC.ClassSlots[4];
        theurge.ClassName = QStringLiteral("Theurge");
        theurge.ClassLevel = 1;
        return theurge;
    }
};

} // namespace

// Each row gives the wizard and cleric levels, the kind and source passed to the script, and the
// slot index expected in EffectiveArcane and EffectiveDivine, where -1 means no slot was chosen.
// With no filter the higher level wins: wizard 5 against cleric 7 picks slot 1 as the divine
// class. With kind "arcane" the wizard in slot 0 is chosen even though its level is lower. The
// source "SPELLBOOK" matches the wizard's "SpellBook" without regard to case. The cleric's source
// is "Deity", so the filter "divine", "Internal" finds nothing.
TEST_F(EffectiveCasters, SelectEffectiveLevelClassTakesTheHighestWorkingLevel)
{
    const struct {
        vb::Integer wizard;
        vb::Integer cleric;
        const char* kind;
        const char* source;
        int arcane;
        int divine;
    } cases[] = {
        {5, 7, "", "", -1, 1},
        {5, 5, "", "", 0, -1},  // a tie keeps the lower slot
        {7, 5, "", "", 0, -1},
        {5, 7, "arcane", "", 0, -1},
        {5, 7, " Arcane", "", -1, -1}, // the kind is compared untrimmed
        {5, 7, "", "SPELLBOOK", 0, -1},
        {5, 7, "divine", "Internal", -1, -1},
        {0, 0, "", "", -1, -1}, // level 0 is never chosen
    };
    for (const auto& c : cases) {
        // Runs the fixture's SetUp again for each case, so every case starts from the state the
        // fixture builds rather than from what the previous case's script wrote into CurrentNPC.
        SetUp();
        ClassSlot& theurge = prestige(c.wizard, c.cleric);
        // The kind and source are put inside quotes, so an empty field reaches the script as an
        // empty VBScript string.
        run(QStringLiteral("Designer.SelectEffectiveLevelClass 4, \"%1\", \"%2\"")
                .arg(QLatin1String(c.kind), QLatin1String(c.source)));
        EXPECT_EQ(theurge.EffectiveArcane, c.arcane) << c.wizard << c.cleric << c.kind << c.source;
        EXPECT_EQ(theurge.EffectiveDivine, c.divine) << c.wizard << c.cleric << c.kind << c.source;
    }
}

TEST_F(EffectiveCasters, EffectiveLevelsGoToTheAdvancedClass)
{
    // The wizard is level 5 and the cleric level 3, so the later calls can see which slot each
    // call reaches.
    ClassSlot& theurge = prestige(5, 3);
    // Writes a setup sub that stores its arguments in SpellExtension, so the test can read back
    // the level and slot it was called with.
    rules.write(QStringLiteral("wizard.vbs"), "Sub WizardSpellSetup(level, slot)\n"
                                              "    NPC.SpellExtension \"set up \" & level & \" \" & slot\n"
                                              "End Sub\n");
    CurrentNPC.ClassSlots[0].ScriptFile = QStringLiteral("wizard.vbs");
    // Class names and kinds are matched without regard to case. The two calls add 1 and then 2 to
    // the wizard's EffectiveLevel, which ends at 3. Only one engine run appears in calls, with
    // level 6 and slot 0, the same numbers the setup sub received.
    run(QStringLiteral("Designer.SelectEffectiveLevelClass 4, \"arcane\", \"\"\n"
                       "Designer.EffectiveLevel \"theurge\", \"Arcane\", 1, False\n"
                       "Designer.EffectiveLevel \"Theurge\", \"arcane\", 2, True"));
    EXPECT_EQ(theurge.EffectiveArcane, 0);
    EXPECT_EQ(CurrentNPC.ClassSlots[0].EffectiveLevel, 3);
    EXPECT_EQ(CurrentNPC.SpellExtension, "set up 6 0");
    EXPECT_EQ(calls, QStringList({"RT_SpellGenEngine 0 6"}));

    calls.clear();
    // No psion class is chosen and no divine class was chosen in this test, and "other" is not a
    // kind. Each of the three calls therefore adds one "cannot award EL" label, and the
    // EffectiveLevel of slots 0 and 1 stays as it was.
    run(QStringLiteral("Designer.SelectEffectiveLevelClass 4, \"psion\", \"\"\n"
                       "Designer.EffectiveLevel \"Theurge\", \"Psion\", 1, False\n"
                       "Designer.EffectiveLevel \"Theurge\", \"divine\", 1, False\n"
                       "Designer.EffectiveLevel \"Theurge\", \"other\", 1, False"));
    EXPECT_EQ(theurge.EffectivePsion, -1);
    EXPECT_EQ(calls, QStringList({"QualityLabel Theurge cannot award EL", "QualityLabel Theurge cannot award EL",
                                  "QualityLabel Theurge cannot award EL"}));
    EXPECT_EQ(CurrentNPC.ClassSlots[0].EffectiveLevel, 3);
    EXPECT_EQ(CurrentNPC.ClassSlots[1].EffectiveLevel, 0);

    // SetEffectiveLevel finds the cleric by name without regard to case. ModCasterLevel goes
    // through the theurge's arcane slot to the wizard's CasterLevelBonus. The "Bard" call names no
    // class present, and RunSpellEngine passes its two numbers straight to the engine call.
    run(QStringLiteral("Designer.SetEffectiveLevel \"CLERIC\", 2\nDesigner.ModCasterLevel \"Theurge\", \"arcane\", 2\n"
                       "Designer.ModCasterLevel \"Bard\", \"arcane\", 5\nDesigner.RunSpellEngine 1, 4"));
    EXPECT_EQ(CurrentNPC.ClassSlots[1].EffectiveLevel, 2);
    EXPECT_EQ(CurrentNPC.ClassSlots[0].CasterLevelBonus, 2);
    EXPECT_EQ(calls.back(), "RT_SpellGenEngine 1 4");

    // Slot 11 lies outside ClassSlots, so using it raises error 9, Subscript out of range.
    theurge.EffectiveDivine = 11;
    EXPECT_EQ(errorOf(QStringLiteral("Designer.EffectiveLevel \"Theurge\", \"divine\", 1, True")), 9);
    // 32767 is the top of the VBScript Integer range, so adding 1 raises error 6, Overflow.
    CurrentNPC.ClassSlots[0].EffectiveLevel = 32767;
    EXPECT_EQ(errorOf(QStringLiteral("Designer.EffectiveLevel \"Theurge\", \"arcane\", 1, True")), 6);
}

TEST_F(EffectiveCasters, QueriesOfTheAdvancedClasses)
{
    ClassSlot& theurge = prestige(5, 3);
    // The cleric gets an effective level, the theurge points divine at slot 1 and magic at slot 0,
    // and arcane is left unset for now.
    CurrentNPC.ClassSlots[1].EffectiveLevel = 1;
    theurge.EffectiveDivine = 1;
    theurge.EffectiveMagic = 0;
    const struct {
        const char* expression;
        const char* expected;
    } cases[] = {
        {"Designer.HasEffectiveClass(\"divine\", \"\")", "True"},
        {"Designer.HasEffectiveClass(\"DIVINE\", \"spellbook\")", "False"},
        {"Designer.HasEffectiveClass(\"\", \"\")", "True"}, // the theurge has no caster type
        {"Designer.HasEffectiveClass(\"Psion\", \"\")", "False"},
        {"Designer.GetEffectiveClassType(\"4\")", "Divine"},
        {"Designer.GetEffectiveClassType(\"0\")", ""},
        {"Designer.GetEffectiveClassIndex(4, \" Magic\")", "0"},
        {"Designer.GetEffectiveClassIndex(4, \"divine\")", "1"},
        {"Designer.GetEffectiveClassIndex(4, \"other\")", "0"},
    };
    // GetEffectiveClassType takes the slot as text and turns it into a number. "4" names the
    // theurge. "0" names the wizard, whose effective fields are not set, so the result is empty.
    // "DIVINE" with "spellbook" is False because the cleric's source is "Deity".
    for (const auto& c : cases)
        EXPECT_EQ(eval(QString::fromLatin1(c.expression)).toString(), c.expected) << c.expression;
    // Once arcane is set as well, the type of slot 4 reads "Arcane" instead of "Divine", so arcane
    // is looked at before divine.
    theurge.EffectiveArcane = 0;
    EXPECT_EQ(eval(QStringLiteral("Designer.GetEffectiveClassType(\"4\")")).toString(), "Arcane");
    // "four" cannot be turned into a slot number, so the call raises error 13, Type mismatch.
    EXPECT_EQ(errorOf(QStringLiteral("x = Designer.GetEffectiveClassType(\"four\")")), 13);
}

TEST_F(EffectiveCasters, SpellsOfTheAdvancedClass)
{
    ClassSlot& theurge = prestige(5, 3);
    theurge.EffectiveArcane = 0;
    theurge.EffectiveDivine = 1;
    ClassSlot& wizard = CurrentNPC.ClassSlots[0];
    wizard.PrimaryStat = QStringLiteral("int");
    wizard.Spells = {{"", "Light", 0, "", 0, 0, 0, 2}, {"", "Sleep", 1, "", 0, 0, 0, 0},
                     {"", "Shield", 1, "", 0, 0, 0, 1}, {"", "Web", 2, "", 0, 0, 0, 2}};
    // " Web " with spaces and "web" give two entries for the same name with different levels. Only
    // "web" matches the query "WEB", so the level comes back as 3: names are compared without
    // regard to case, but spaces are not trimmed.
    wizard.ClassSpellList = {{"Sleep", 1}, {" Web ", 2}, {"web", 3}};
    CurrentNPC.ClassSlots[1].Spells = {{"", "Bless", 1, "", 0, 0, 0, 0, 1}, {"", "Aid", 2, "", 0, 0, 0, 0, 1}};

    const struct {
        const char* expression;
        double draw;
        const char* expected;
    } cases[] = {
        {"Designer.GetECasterSpell(\"Theurge\", \"arcane\", \"\")", die(2, 1), "Shield"},
        {"Designer.GetECasterSpell(\"Theurge\", \"arcane\", \"\")", die(2, 2), "Web"},
        {"Designer.GetECasterSpell(\"Theurge\", \"arcane\", \":sleep:web:\")", die(1, 1), "Web"},
        {"Designer.GetECasterSpell(\"Theurge\", \"divine\", \":Light:\")", die(2, 2), "Aid"},
        {"Designer.GetECasterSpell(\"Bard\", \"arcane\", \"\")", die(2, 1), ""},
        {"Designer.GetECasterPrimStat(\"Theurge\", \"Arcane\")", 0, "int"},
        {"Designer.GetECasterPrimStat(\"Bard\", \"arcane\")", 0, ""},
        {"Designer.GetECasterPrimStat(\"Theurge\", \"other\")", 0, ""},
        {"Designer.GetECasterLevelofSpell(\"Theurge\", \"arcane\", \"WEB\")", 0, "3"},
        {"Designer.GetECasterLevelofSpell(\"Theurge\", \"arcane\", \"Haste\")", 0, "-1"},
        {"Designer.GetECasterLevelofSpell(\"Bard\", \"arcane\", \"Sleep\")", 0, "-1"},
    };
    for (const auto& c : cases) {
        // ScopedRandom supplies exactly one draw for each case, so the spell picked among the
        // class's spells is fixed for that case. Cases that draw nothing use 0.
        ScopedRandom draw({c.draw});
        EXPECT_EQ(eval(QString::fromLatin1(c.expression)).toString(), c.expected) << c.expression;
    }
    // The theurge advances no psion class: its field holds -1.
    for (const char* call : {"x = Designer.GetECasterSpell(\"Theurge\", \"psion\", \"\")",
                             "x = Designer.GetECasterPrimStat(\"Theurge\", \"Psion\")",
                             "x = Designer.GetECasterLevelofSpell(\"Theurge\", \"psion\", \"Sleep\")"})
        EXPECT_EQ(errorOf(QString::fromLatin1(call)), 9) << call;
}

TEST_F(EffectiveCasters, SpendingASpellOfTheClass)
{
    ClassSlot& wizard = caster(0, "Wizard", 5, "Arcane", "SpellBook");
    wizard.Spells = {{"", "Sleep", 1, "", 0, 0, 0, 1}, {"", "Shield", 1, "", 0, 0, 0, 2}, {"", "Web", 2, "", 0, 0, 0, 1}};
    ClassSlot& cleric = caster(1, "Cleric", 5, "Divine", "Deity");
    cleric.Spells = {{"", "Bless", 1, "", 0, 0, 0, 0, 1}, {"", "Doom", 1, "", 0, 0, 0, 0, 2}};

    // The leading space and the capitals in " SHIELD" still find Shield, and its PreparedCount
    // drops from 2 to 1.
    run(QStringLiteral("Designer.ModECasterSpellList \"wizard\", \" SHIELD\", 1"));
    EXPECT_EQ(wizard.Spells[1].PreparedCount, 1);
    {
        // This draw is in force only for the Web call. After that call Sleep's PreparedCount has
        // fallen from 1 to 0.
        ScopedRandom draw({die(2, 1)});
        run(QStringLiteral("Designer.ModECasterSpellList \"Wizard\", \"Web\", 1"));
    }
    EXPECT_EQ(wizard.Spells[0].PreparedCount, 0);
    // The cleric's spend shows up in TimesTaken and not in PreparedCount.
    run(QStringLiteral("Designer.ModECasterSpellList \"Cleric\", \"Doom\", 1"));
    EXPECT_EQ(cleric.Spells[1].TimesTaken, 1);

    // Shield and Sleep now both hold 0 prepared, so spending Sleep raises error 9. A class that is
    // not present raises the same error.
    wizard.Spells[1].PreparedCount = 0;
    EXPECT_EQ(errorOf(QStringLiteral("Designer.ModECasterSpellList \"Wizard\", \"Sleep\", 1")), 9);
    EXPECT_EQ(errorOf(QStringLiteral("Designer.ModECasterSpellList \"Bard\", \"Sleep\", 1")), 9);
}

TEST_F(EffectiveCasters, ClassChoicesOfTheMainWindow)
{
    // The eight entries are read by box index through the lambdas below. " wizard " has spaces
    // around it and level "x" is not a number, and the tests depend on both.
    const QStringList classes = {"Fighter", "None", " wizard ", "", "Loremaster", "", "", ""};
    const QStringList levels = {"3", "", "5", "", "x", "", "", ""};
    EXPECT_FALSE(eval(QStringLiteral("Designer.PL_ClassLevel(\"Wizard\", 1)")).toBool()); // no window
    casterWindow().ClassChoice = [&](int i) { return classes[i]; };
    casterWindow().ClassLevelChoice = [&](int i) { return levels[i]; };
    const struct {
        const char* className;
        vb::Integer minimum;
        bool expected;
    } cases[] = {
        {"WIZARD", 5, true}, {"Wizard", 6, false}, {"Fighter", 0, true},
        {"Loremaster", 0, true}, {"Bard", 0, false},
    };
    for (const auto& c : cases) {
        const QString call =
            QStringLiteral("Designer.PL_ClassLevel(\"%1\", %2)").arg(QLatin1String(c.className)).arg(c.minimum);
        EXPECT_EQ(eval(call).toBool(), c.expected) << call.toStdString();
    }
    // With minimum 1, the level "x" of Loremaster has to be read as a number, which raises error
    // 13.
    EXPECT_EQ(errorOf(QStringLiteral("x = Designer.PL_ClassLevel(\"Loremaster\", 1)")), 13);
}

TEST_F(EffectiveCasters, SmallHelpers)
{
    const struct {
        const char* number;
        const char* suffix;
    } cases[] = {{"1", "st"},   {"2", "nd"},   {"3", "rd"},   {"4", "th"},  {"11", "th"}, {"12", "th"},
                 {"13", "th"},  {"21", "st"},  {"22", "nd"},  {"101", "st"}, {"111", "th"}, {"0", "th"},
                 {"", ""},      {"abc", ""}};
    for (const auto& c : cases) {
        const QString call = QStringLiteral("Designer.AddSuffix(\"%1\")").arg(QLatin1String(c.number));
        EXPECT_EQ(eval(call).toString(), c.suffix) << c.number;
    }
    // The number 21 passed as a number, not as text, also gets "st".
    EXPECT_EQ(eval(QStringLiteral("Designer.AddSuffix(21)")).toString(), "st");
    // The spaces around the dice are dropped, and 1d8 comes back as 2d6.
    EXPECT_EQ(eval(QStringLiteral("Designer.ImproveDamage(\" 1d8 \")")).toString(), "2d6");
    run(QStringLiteral("Designer.PRCFailedtoQualify \"Not yet\""));
    EXPECT_EQ(calls, QStringList({"QualityLabel Not yet"}));
}
