// Spell modifiers, spells per day, caster types and spell types, driven from VBScript.
#include "designer_spell_test.h"

using SpellModifiers = DesignerSpellTest;

TEST_F(SpellModifiers, FactorsFillTheFreeFirstEntryThenAppend)
{
    // Four calls leave three entries. The DC call with an empty subject adds nothing, and the
    // other three are stored in the order they were called, each with its subject, descriptor,
    // kind and amount.
    run(QStringLiteral("Designer.ModSpellDC \"\", 3, \"\"\n"
                       "Designer.ModSpellFactor \"Evocation\", \"Inc\", \"\"\n"
                       "Designer.ModSpellDC \"Evocation\", -2, \"[fire]\"\n"
                       "Designer.ModSpellFactor \"Evocation\", \"Dec\", \"\""));
    ASSERT_EQ(SpellFactors.size(), 3u);
    const struct {
        const char* subject;
        const char* descriptor;
        const char* kind;
        const char* amount;
    } expected[] = {{"Evocation", "", "Factor", "Inc"}, {"Evocation", "[fire]", "DC", "-2"},
                    {"Evocation", "", "Factor", "Dec"}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(SpellFactors[i].Subject, expected[i].subject) << i;
        EXPECT_EQ(SpellFactors[i].Descriptor, expected[i].descriptor) << i;
        EXPECT_EQ(SpellFactors[i].Kind, expected[i].kind) << i;
        EXPECT_EQ(SpellFactors[i].Amount, expected[i].amount) << i;
    }
}

TEST_F(SpellModifiers, SpellsPerDayByClassOrCasterType)
{
    // The wizard's slot holds 1 in NewPerDay and 3 in PerDayTotal, and the sorcerer's holds 1 and
    // 4. "*" multiplies PerDayTotal: 3 × 2 = 6, and through "arcane" the sorcerer gets 4 × 2 = 8.
    // "+" adds to NewPerDay: 1 + 2 = 3, and for a named class 1 + (-1) = 0. "-" leaves the value
    // at 1 but still returns True.
    const struct {
        const char* op;
        vb::Integer amount;
        const char* className;
        int wizardPerDay; // NewPerDay of level 1, 1 before
        int sorcererPerDay;
        bool result;
    } cases[] = {
        {"*", 2, "Wizard", 6, 1, true},
        {"*", 2, "arcane", 6, 8, true},
        {"+", -1, "WIZARD", 0, 1, true},
        {"+", -1, "Arcane", 1, 1, true}, // a caster type only gains
        {"+", 2, "Arcane", 3, 3, true},
        {"-", 2, "Wizard", 1, 1, true},
        {"*", 2, "Bard", 1, 1, false},
        {"*", 2, "Divine", 1, 1, false},
    };
    for (const auto& c : cases) {
        SetUp();
        ClassSlot& wizard = caster(0, "Wizard", 3);
        ClassSlot& sorcerer = caster(1, "Sorcerer", 4);
        // The cleric has no spells of level 1, so the "Divine" case returns False and the cleric's
        // NewPerDay stays at 1 in every case.
        ClassSlot& cleric = caster(2, "Cleric", 5, "Divine");
        wizard.SpellSlots[1] = {0, 0, 1, 0, 0, 3};
        sorcerer.SpellSlots[1] = {0, 0, 1, 0, 0, 4};
        cleric.SpellSlots[1] = {0, 0, 1, 0, 0, 0}; // no spells of the level
        const QString call = QStringLiteral("Designer.ModSpellsCast(\"%1\", 1, %2, \"%3\")")
                                 .arg(QLatin1String(c.op))
                                 .arg(c.amount)
                                 .arg(QLatin1String(c.className));
        EXPECT_EQ(eval(call).toBool(), c.result) << call.toStdString();
        EXPECT_EQ(wizard.SpellSlots[1].NewPerDay, c.wizardPerDay) << call.toStdString();
        EXPECT_EQ(sorcerer.SpellSlots[1].NewPerDay, c.sorcererPerDay) << call.toStdString();
        EXPECT_EQ(cleric.SpellSlots[1].NewPerDay, 1) << call.toStdString();
    }
    // 20000 × 2 goes past the Integer range, so the call raises error 6 and NewPerDay is left at
    // 1.
    CurrentNPC.ClassSlots[0].SpellSlots[1].PerDayTotal = 20000;
    EXPECT_EQ(errorOf(QStringLiteral("x = Designer.ModSpellsCast(\"*\", 1, 2, \"Wizard\")")), 6);
    EXPECT_EQ(CurrentNPC.ClassSlots[0].SpellSlots[1].NewPerDay, 1);
    // Level 10 with an unknown class raises error 9.
    EXPECT_EQ(errorOf(QStringLiteral("x = Designer.ModSpellsCast(\"*\", 10, 2, \"Bard\")")), 9);
}

TEST_F(SpellModifiers, CasterTypeAndSpellSourceCodes)
{
    const struct {
        vb::Integer code;
        const char* source;
    } cases[] = {{-1, "None"}, {0, "Internal"}, {1, "SpellBook"}, {2, "Deity"}, {3, "before"}, {-2, "before"}};
    for (const auto& c : cases) {
        CurrentNPC.ClassSlots[3].SpellSource = QStringLiteral("before");
        run(QStringLiteral("Designer.CasterType 3, \"Psion\", %1").arg(c.code));
        EXPECT_EQ(CurrentNPC.ClassSlots[3].CasterType, "Psion");
        EXPECT_EQ(CurrentNPC.ClassSlots[3].SpellSource, c.source) << c.code;
    }
    EXPECT_TRUE(eval(QStringLiteral("Designer.IsCaster(\"PSION\")")).toBool());
    // The match ignores case but not the trailing space, so "Psion " is not found.
    EXPECT_FALSE(eval(QStringLiteral("Designer.IsCaster(\"Psion \")")).toBool());
    EXPECT_TRUE(eval(QStringLiteral("Designer.IsCaster(\"\")")).toBool()); // slots not in use
    // Slot 11 is outside ClassSlots and raises error 9.
    EXPECT_EQ(errorOf(QStringLiteral("Designer.CasterType 11, \"Arcane\", 0")), 9);
}

TEST_F(SpellModifiers, FavouredSpellsAndSpellLines)
{
    caster(0, "Wizard", 1);
    // Each FavoredSpell call adds one row to PlanarAllyTable, with the number stored as text in
    // Rarity. SpellDisplayKeyWords sets both keywords on slot 0, and SpellDisplay 2 sets slot 2's
    // display to "NONE".
    run(QStringLiteral("Designer.FavoredSpell \"Sleep\", 1\nDesigner.FavoredSpell \"Haste\", 0\n"
                       "Designer.SpellDisplayKeyWords 0, \"Powers\", \"Powers Readied\"\nDesigner.SpellDisplay 2"));
    ASSERT_EQ(PlanarAllyTable.size(), 2u);
    EXPECT_EQ(PlanarAllyTable[0].SpellName, "Sleep");
    EXPECT_EQ(PlanarAllyTable[0].Rarity, "1");
    EXPECT_EQ(PlanarAllyTable[1].Tag, "Yes");
    EXPECT_EQ(CurrentNPC.ClassSlots[0].SpellKeyWord, "Powers");
    EXPECT_EQ(CurrentNPC.ClassSlots[0].SpellKeyWord2, "Powers Readied");
    EXPECT_EQ(CurrentNPC.ClassSlots[2].SpellDisplay, "NONE");
}

TEST_F(SpellModifiers, SpellTypesAndSpecialIndexes)
{
    caster(0, "Wizard", 1);
    // "Fire" and " FIRE " become one entry, but " Cold" keeps its leading space. The second
    // "sonic" is dropped as a duplicate of "Sonic". Type lists are joined with ":" at both ends.
    run(QStringLiteral("Designer.SetSpellType \"Fire\", 0\n"
                       "Designer.SetSpellType \" FIRE \", 0\n"
                       "Designer.SetSpellType \" Cold\", 0\n"
                       "Designer.SetSpellType \"Acid\", 2\n"
                       "Designer.SetLevelSpellType 0, 3, \"Sonic\"\n"
                       "Designer.SetLevelSpellType 0, 3, \"sonic\"\n"
                       "Designer.SetSpecialIndex \" Combat Rite \", 4\n"
                       "Designer.SetSpecialIndex \"psion\", 7"));
    const struct {
        const char* expression;
        const char* expected;
    } cases[] = {
        {"Designer.GetSpellType(0)", ":Fire: Cold:"},
        {"Designer.GetSpellType(1)", ""},
        {"Designer.GetSpellType(2)", ""},
        {"Designer.GetLevelSpellType(0, 3)", ":Sonic:"},
        {"Designer.GetSpecialIndex(\"COMBAT RITE\")", "4"},
        {"Designer.GetSpecialIndex(\"magic\")", "-1"},
        {"Designer.GetSpecialIndex(\"psion\")", "-1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(eval(QString::fromLatin1(c.expression)).toString(), c.expected) << c.expression;
    // Level 10 is beyond the spell levels the lookup accepts, so it raises error 9.
    EXPECT_EQ(errorOf(QStringLiteral("x = Designer.GetLevelSpellType(0, 10)")), 9);
}
