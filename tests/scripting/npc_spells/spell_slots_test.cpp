// Spell counts per spell level: the three table loaders, spell types per
// level and the script-side adjustments, driven from VBScript.
#include "spell_script_test.h"

namespace {

struct Counts {
    int newCount;
    int total;
};

Counts known(int slot, int level)
{
    const SpellLevelSlot& s = CurrentNPC.ClassSlots[slot].SpellSlots[level];
    return {s.NewKnown, s.KnownTotal};
}

Counts perDay(int slot, int level)
{
    const SpellLevelSlot& s = CurrentNPC.ClassSlots[slot].SpellSlots[level];
    return {s.NewPerDay, s.PerDayTotal};
}

bool operator==(Counts a, Counts b)
{
    return a.newCount == b.newCount && a.total == b.total;
}

std::ostream& operator<<(std::ostream& out, Counts c)
{
    return out << "(" << c.newCount << ", " << c.total << ")";
}

QString call(const char* member, const char* row, const char* rest = ", 0, 0")
{
    return QStringLiteral("NPC.%1 \"%2\"%3").arg(QLatin1String(member), QLatin1String(row), QLatin1String(rest));
}

} // namespace

using SpellSlots = SpellScriptTest;

TEST_F(SpellSlots, KnownRowsBecomeTotalsAndTheirGrowth)
{
    const struct {
        const char* stat;
        vb::Integer score;
        std::vector<const char*> rows;
        int level;
        Counts expected;
    } cases[] = {
        {"int", 12, {"3,2,1"}, 0, {3, 3}},
        {"int", 12, {"3,2,1"}, 2, {1, 1}},
        {"int", 11, {"3,2,1"}, 1, {2, 2}},
        {"int", 11, {"3,2,1"}, 2, {-1, -1}}, // too low a score for level 2
        {"Intelligence", 18, {"3,2"}, 0, {-1, -1}},
        {"int", 18, {"0,2"}, 1, {2, 2}},
        {"int", 18, {"0,2", "0,4"}, 1, {2, 4}},
        {"int", 18, {"0,4", "0,4"}, 1, {0, 4}},
        {"int", 18, {"-99"}, 0, {-99, -99}},
        {"int", 18, {"-99", "3"}, 0, {3, 3}}, // "all" is no count to grow from
        {"int", 18, {"-99", "0"}, 0, {0, 0}},
        {"int", 18, {"-99", "-66"}, 0, {0, 0}},
        {"int", 18, {"2", "-66"}, 0, {2, 2}},
    };
    for (const auto& c : cases) {
        SetUp();
        caster(0, c.score).PrimaryStat = QString::fromLatin1(c.stat);
        for (const char* row : c.rows)
            run(call("LoadSpellsKnown", row));
        EXPECT_EQ(known(0, c.level), c.expected) << c.stat << " " << c.score << " " << c.rows.back();
    }
}

TEST_F(SpellSlots, LoadedTablesAndHighestLevel)
{
    ClassSlot& wizard = caster(0);
    run(call("LoadSpellsKnown", "0,0"));
    EXPECT_EQ(wizard.SpellTablesLoaded, 0); // only a positive growth counts
    run(call("LoadSpellsDomain", "0,0", ", 0"));
    EXPECT_EQ(wizard.SpellTablesLoaded, 0);
    run(call("LoadSpellsCast", "0", ", 0, \"\", -1"));
    EXPECT_EQ(wizard.SpellTablesLoaded, vb::True); // a per-day row of 0 counts
    EXPECT_EQ(wizard.HighestSpellLevel, 0);

    wizard.SpellTablesLoaded = 0;
    run(call("LoadSpellsKnown", "4,3,0,2"));
    EXPECT_EQ(wizard.SpellTablesLoaded, vb::True);
    EXPECT_EQ(wizard.HighestSpellLevel, 3);
    run(call("LoadSpellsCast", "3,2,1", ", 0, \"\", 0"));
    EXPECT_EQ(wizard.HighestSpellLevel, 2);
}

TEST_F(SpellSlots, ReferenceSlotsKeepTheRowAndTheSlotGrowsByTheDifference)
{
    caster(0);
    caster(4);
    run(call("LoadSpellsKnown", "2,1", ", 0, 0"));
    run(call("LoadSpellsKnown", "3,2", ", 4, 0"));
    EXPECT_EQ(known(0, 0), (Counts{1, 3}));
    EXPECT_EQ(known(4, 0), (Counts{1, 1}));
    EXPECT_EQ(known(4, 1), (Counts{1, 1}));

    run(call("LoadSpellsCast", "3,1", ", 0, \"\", -1"));
    run(call("LoadSpellsCast", "4,3", ", 4, \"\", 0"));
    EXPECT_EQ(perDay(0, 1), (Counts{2, 3}));
    EXPECT_EQ(perDay(4, 1), (Counts{2, 2}));
}

TEST_F(SpellSlots, TheSlotAsItsOwnReferenceOrNoneForThePerDayRow)
{
    caster(1, 11);
    run(call("LoadSpellsKnown", "2,1,1", ", 1, 1"));
    run(call("LoadSpellsCast", "2,1,1", ", 1, \"\", -1"));
    EXPECT_EQ(known(1, 1), (Counts{1, 1}));
    EXPECT_EQ(known(1, 2), (Counts{-1, -1}));
    EXPECT_EQ(perDay(1, 0), (Counts{2, 2}));
    EXPECT_EQ(perDay(1, 2), (Counts{-1, -1}));

    // A level that became castable grows from nothing, not from -1.
    CurrentNPC.Stats.Int = 12;
    run(call("LoadSpellsKnown", "2,1,1", ", 1, 1"));
    run(call("LoadSpellsCast", "2,1,0", ", 1, \"\", -1"));
    run(call("LoadSpellsDomain", "0,0,0", ", 1"));
    EXPECT_EQ(known(1, 2), (Counts{1, 1}));
    EXPECT_EQ(perDay(1, 2), (Counts{0, 0}));
    EXPECT_EQ(CurrentNPC.ClassSlots[1].SpellSlots[2].NewDomain, 0);
}

TEST_F(SpellSlots, DomainRows)
{
    caster(0, 11);
    run(call("LoadSpellsDomain", "0,1,1", ", 0"));
    run(call("LoadSpellsDomain", "0,2,1", ", 0"));
    const SpellLevelSlot& one = CurrentNPC.ClassSlots[0].SpellSlots[1];
    const SpellLevelSlot& two = CurrentNPC.ClassSlots[0].SpellSlots[2];
    EXPECT_EQ(one.NewDomain, 1);
    EXPECT_EQ(one.DomainTotal, 2);
    EXPECT_EQ(two.NewDomain, -1);
    EXPECT_EQ(two.DomainTotal, -1);
    EXPECT_EQ(CurrentNPC.ClassSlots[0].HighestSpellLevel, 0);
}

TEST_F(SpellSlots, SpellTypesOfALevel)
{
    caster(0);
    run(QStringLiteral("NPC.AddSpellType 0, 1, \":Fire:\""));
    run(QStringLiteral("NPC.LoadSpellsCast \"0,1\", 0, \"Fire: cold\", 0"));
    const QString& types = CurrentNPC.ClassSlots[0].SpellSlots[1].LevelSpellType;
    EXPECT_EQ(types, ":Fire: cold:");
    run(QStringLiteral("NPC.LoadSpellsCast \"0,1\", 0, \"FIRE: cold\", 0"));
    run(QStringLiteral("NPC.AddSpellType 0, 1, \"::cold :acid\""));
    EXPECT_EQ(types, ":Fire: cold:acid:");
    EXPECT_EQ(CurrentNPC.ClassSlots[0].SpellSlots[0].LevelSpellType, ":Fire: cold:");
    run(QStringLiteral("NPC.LoadSpellsCast \"0,-1\", 0, \"sonic\", 0"));
    EXPECT_EQ(types, ":Fire: cold:acid:"); // no types for a level without spells
}

TEST_F(SpellSlots, ModSpellSlotBySpellSource)
{
    const struct {
        const char* source;
        vb::Integer amount;
        Counts perDay;
        int newKnown;
        int slotAdjust;
        int prepared0; // the two spells of level 1
        int prepared1;
        const char* firstName;
    } cases[] = {
        {"Internal", 2, {3, 0}, 0, 0, 2, 1, "Bless"},
        {"Internal", -3, {1, 0}, 0, -3, 2, 1, "Bless"},
        {" spellbook ", 2, {3, 0}, 0, 0, 2, 1, "Bless"},
        {"SpellBook", -3, {1, 0}, 0, 0, 1, 1, "Bless"}, // one preparation, whatever the amount
        {"Deity", 1, {1, 0}, 1, 0, 2, 1, "Bless"},
        {"deity", 0, {1, 0}, 0, 0, 2, 1, ""},
        {"None", 5, {1, 0}, 0, 0, 2, 1, "Bless"},
    };
    for (const auto& c : cases) {
        SetUp();
        ClassSlot& s = caster(0, 18, QString::fromLatin1(c.source));
        s.SpellSlots[1].NewPerDay = 1;
        s.Spells = {{"Shield", "Shield", 2, "", 0, 0, 0, 3}, {"Bless", "Bless", 1, "", 0, 0, 0, 2},
                    {"Sleep", "Sleep", 1, "", 0, 0, 0, 1}};
        run(QStringLiteral("NPC.ModSpellSlot 0, 1, %1").arg(c.amount));
        EXPECT_EQ(perDay(0, 1), c.perDay) << c.source << c.amount;
        EXPECT_EQ(s.SpellSlots[1].NewKnown, c.newKnown) << c.source << c.amount;
        EXPECT_EQ(s.SpellSlots[1].SlotAdjust, c.slotAdjust) << c.source << c.amount;
        EXPECT_EQ(s.Spells[1].PreparedCount, c.prepared0) << c.source << c.amount;
        EXPECT_EQ(s.Spells[2].PreparedCount, c.prepared1) << c.source << c.amount;
        EXPECT_EQ(s.Spells[1].DisplayName, c.firstName) << c.source << c.amount;
        EXPECT_EQ(s.Spells[1].SpellLevel, *c.firstName ? 1 : -1) << c.source << c.amount;
        EXPECT_EQ(s.Spells[0].PreparedCount, 3);
    }
}

TEST_F(SpellSlots, HighestSpellLevels)
{
    EXPECT_EQ(eval(QStringLiteral("NPC.GetHighestSpellLevel(\"\")")).toInteger(), 0);
    ClassSlot& wizard = caster(0);
    wizard.CasterType = QStringLiteral("Arcane");
    ClassSlot& cleric = caster(2);
    cleric.ClassName = QStringLiteral("Cleric");
    cleric.CasterType = QStringLiteral("Divine");
    run(QStringLiteral("NPC.HighestSpellLevel 0, 4 : NPC.HighestSpellLevel 2, 3 : NPC.HighestSpellLevel -1, 9"));
    const struct {
        const char* expression;
        int expected;
    } cases[] = {
        {"NPC.GetHighestSpellLevel(\"\")", 4},
        {"NPC.GetHighestSpellLevel(\"2\")", 3},
        {"NPC.GetHighestSpellLevel(\" cleric \")", 3},
        {"NPC.GetHighestSpellLevel(\"arcane\")", 4},
        {"NPC.GetHighestSpellLevel(\"Bard\")", 0},
        {"NPC.CompareSpellLevel(3, \" DIVINE\")", -1},
        {"NPC.CompareSpellLevel(4, \"Divine\")", 0},
        {"NPC.CompareSpellLevel(4, \"arcane\")", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(eval(QString::fromLatin1(c.expression)).toInteger(), c.expected) << c.expression;

    run(QStringLiteral("NPC.NoSpellGeneration 2, -1"));
    EXPECT_EQ(cleric.NoSpellGeneration, vb::True);
}

TEST_F(SpellSlots, BadSlotsLevelsAndEntriesAreScriptErrors)
{
    caster(0, 11);
    CurrentNPC.ClassSlots[0].SpellSlots.resize(3);
    const struct {
        const char* statements;
        int error;
    } cases[] = {
        {"NPC.LoadSpellsKnown \"1\", 11, 11", 9},
        {"NPC.LoadSpellsKnown \"1\", 0, -2", 9},
        {"NPC.LoadSpellsKnown \"1\", 0, -1", 9}, // the known-spells row has no "none"
        {"NPC.LoadSpellsCast \"1,1,1,1\", 0, \"\", 0", 9},
        {"NPC.LoadSpellsDomain \"1,x\", 0", 13},
        {"NPC.LoadSpellsKnown \"\", 0, 0", 13},
        {"NPC.LoadSpellsKnown \"1,1,x\", 0, 0", 0}, // level 2 is never read at score 11
        {"NPC.ModSpellSlot 0, 7, 1", 9},
        {"NPC.GetHighestSpellLevel(\"12\")", 9},
        {"NPC.HighestSpellLevel 11, 1", 9},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorOf(QString::fromLatin1(c.statements)), c.error) << c.statements;
    // The levels loaded before a failure keep their counts.
    EXPECT_EQ(perDay(0, 2), (Counts{-1, -1}));
    EXPECT_EQ(perDay(0, 0), (Counts{1, 1}));

    CurrentNPC.ClassSlots[0].SpellSlots[0].PerDayTotal = 32767;
    EXPECT_EQ(errorOf("NPC.LoadSpellsCast \"-2\", 0, \"\", 0"), 6);
}
