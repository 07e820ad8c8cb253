// The character's spells, spell templates, extra spell text and domains,
// driven from VBScript.
#include "spell_script_test.h"

#include "tests/core/scoped_random.h"

using CharacterSpells = SpellScriptTest;

TEST_F(CharacterSpells, AddSpellFillsTheRecordFromEverySpellListEntry)
{
    ClassSlot& wizard = caster(0, 18, QStringLiteral("SpellBook"));
    wizard.SpellSlots[3].NewKnown = 2;
    run(QStringLiteral("NPC.AddSpell 0, \" haste\", 3"));
    ASSERT_EQ(wizard.Spells.size(), 1u); // the empty first record is used
    const ClassSpell& haste = wizard.Spells[0];
    EXPECT_EQ(haste.SpellName, " haste");
    EXPECT_EQ(haste.DisplayName, "Haste");
    EXPECT_EQ(haste.Descriptor, "Transmutation");
    EXPECT_EQ(haste.SpellLevel, 3);
    EXPECT_EQ(haste.InSpellBook, 1);
    EXPECT_EQ(haste.TimesTaken, 2); // listed twice
    EXPECT_EQ(wizard.SpellSlots[3].NewKnown, 0);
    EXPECT_EQ(SpellAddFlag, 0);

    run(QStringLiteral("NPC.AddSpell 0, \"Magic Missile\", 1"));
    ASSERT_EQ(wizard.Spells.size(), 2u);
    EXPECT_EQ(wizard.Spells[1].DisplayName, "Magic Missile");
    EXPECT_EQ(wizard.SpellSlots[1].NewKnown, -1);
}

TEST_F(CharacterSpells, AddSpellRefusals)
{
    ClassSlot& cleric = caster(1, 18, QStringLiteral("Deity"));
    run(QStringLiteral("NPC.AddSpell 1, \"Bless\", 1\n"
                       "NPC.AddSpell 1, \"BLESS\", 1\n"
                       "NPC.AddSpell 1, \"Unholy Blight\", 4\n"
                       "NPC.AddSpell 1, \"Fireball\", 3"));
    ASSERT_EQ(cleric.Spells.size(), 2u);
    EXPECT_EQ(cleric.Spells[0].TimesTaken, 1);
    EXPECT_EQ(cleric.Spells[0].InSpellBook, 0);
    EXPECT_EQ(cleric.SpellSlots[1].NewKnown, -1);
    EXPECT_EQ(cleric.SpellSlots[4].NewKnown, 0);
    // A spell the spell list lacks keeps only its name.
    EXPECT_EQ(cleric.Spells[1].SpellName, "Fireball");
    EXPECT_EQ(cleric.Spells[1].DisplayName, "");
    EXPECT_EQ(cleric.Spells[1].SpellLevel, 0);
    EXPECT_EQ(cleric.SpellSlots[3].NewKnown, 0);

    EXPECT_EQ(errorOf(QStringLiteral("NPC.AddSpell 11, \"Bless\", 1")), 9);
    EXPECT_EQ(errorOf(QStringLiteral("NPC.AddSpell 1, \"Haste\", 12")), 9);
    spellEngineNeighbours().SpellTable = nullptr;
    EXPECT_EQ(errorOf(QStringLiteral("NPC.AddSpell 1, \"Darkness\", 2")), 438);
}

TEST_F(CharacterSpells, SpellQueries)
{
    ClassSlot& wizard = caster(0);
    wizard.CasterType = QStringLiteral("Arcane");
    wizard.Spells = {{"a", "Magic Missile", 1, "Evocation"}, {"b", "Darkness", 2, "Evocation"},
                     {"c", "Sleep", 1, "Enchantment"}};
    ClassSlot& other = caster(3);
    other.CasterType = QStringLiteral("Arcane");
    other.Spells = {{"d", "Light", 0, "Evocation"}};
    caster(5).ClassName = QStringLiteral("Mystic");
    CurrentNPC.ClassSlots[5].SpellListName.clear();
    CurrentNPC.ClassSlots[5].Spells = {{"e", "Shield", 1, "Abjuration"}};
    const struct {
        const char* expression;
        int expected;
    } cases[] = {
        {"NPC.CheckNPCSpell(\"darkness\")", -1},
        {"NPC.CheckNPCSpell(\" darkness\")", 0},
        {"NPC.CheckNPCSpell(\"Shield\")", 0}, // a slot without a class list
        {"NPC.SpellStats(\" evocation\", 3, 2, \"\")", -1},
        {"NPC.SpellStats(\"evocation\", 4, 2, \"\")", 0},
        {"NPC.SpellStats(\"evocation\", 3, 3, \"\")", 0},
        {"NPC.SpellStats(\"Evocation\", 3, 2, \" ARCANE \")", -1},
        {"NPC.SpellStats(\"Evocation\", 1, 0, \"Divine\")", 0},
        {"NPC.SpellStats(\"Enchantment\", 0, -1, \"\")", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(eval(QString::fromLatin1(c.expression)).toInteger(), c.expected) << c.expression;
}

TEST_F(CharacterSpells, RandomSpellOfAClassAndDescriptor)
{
    caster(0).Spells = {{"a", "Magic Missile", 1, "Evocation"}, {"b", "Sleep", 1, "Enchantment"}};
    caster(2).Spells = {{"c", "Darkness", 2, "Evocation"}, {"d", "Fireball", 3, "Evocation"}};
    const struct {
        int roll;
        const char* expected;
    } cases[] = {{1, "Magic Missile"}, {2, "Darkness"}, {3, "Fireball"}};
    for (const auto& c : cases) {
        ScopedRandom roll({die(3, c.roll)});
        EXPECT_EQ(eval(QStringLiteral("NPC.GetRandomSpell(\"WIZARD\", \"evocation\")")).toString(), c.expected);
    }
    EXPECT_EQ(eval(QStringLiteral("NPC.GetRandomSpell(\"Wizard\", \"Necromancy\")")).toString(), "None");
    EXPECT_EQ(eval(QStringLiteral("NPC.GetRandomSpell(\"Wizard \", \"Evocation\")")).toString(), "None");
}

TEST_F(CharacterSpells, DomainSpellsJoinTheClassList)
{
    ClassSlot& cleric = caster(1);
    cleric.ClassSpellList.resize(1);
    run(QStringLiteral("NPC.DomainSpells 1, \"Bless, Darkness\""));
    ASSERT_EQ(cleric.ClassSpellList.size(), 3u); // after the empty first entry
    const SpellListEntry& bless = cleric.ClassSpellList[1];
    const SpellListEntry& darkness = cleric.ClassSpellList[2];
    EXPECT_EQ(bless.SpellName, "Bless");
    EXPECT_EQ(bless.SpellLevel, 1);
    EXPECT_EQ(bless.Rarity, "COMMON");
    EXPECT_EQ(bless.Tag, "Domain");
    EXPECT_EQ(bless.SpellID, 1);
    EXPECT_EQ(darkness.SpellName, " Darkness");
    EXPECT_EQ(darkness.SpellLevel, 2);
    EXPECT_EQ(darkness.SpellID, 2);
    run(QStringLiteral("NPC.DomainSpells 1, \"Wish\""));
    EXPECT_EQ(cleric.ClassSpellList.back().SpellID, -1);
    EXPECT_EQ(errorOf(QStringLiteral("NPC.DomainSpells -1, \"Bless\"")), 9);
}

TEST_F(CharacterSpells, SpellTemplatesAndExtraText)
{
    CurrentNPC.Options.SpellTemplates = QStringLiteral(":");
    run(QStringLiteral("NPC.AddSpellTemplate \"Fire Caller\"\n"
                       "NPC.AddSpellTemplate \"FIRE CALLER\"\n"
                       "NPC.AddSpellTemplate \" Frost \"\n"
                       "NPC.AddSpellTemplate \"Frost\""));
    EXPECT_EQ(CurrentNPC.Options.SpellTemplates, ":Fire Caller:Frost:");
    EXPECT_TRUE(eval(QStringLiteral("NPC.HasSpellTemplate(\"fire caller\")")).toBool());
    EXPECT_TRUE(eval(QStringLiteral("NPC.HasSpellTemplate(\"FROST\")")).toBool());
    EXPECT_FALSE(eval(QStringLiteral("NPC.HasSpellTemplate(\" Frost \")")).toBool()) << "the test is untrimmed";
    EXPECT_FALSE(eval(QStringLiteral("NPC.HasSpellTemplate(\"Fire\")")).toBool());

    run(QStringLiteral("NPC.SpellExtension \" Ring of the Owl \"\nNPC.SpellExtension \"Staff \""));
    EXPECT_EQ(CurrentNPC.SpellExtension, "Ring of the Owl\r\nStaff");
}

TEST_F(CharacterSpells, DomainsOfASlot)
{
    CurrentNPC.ClassSlots[2].Domains = QStringLiteral(":fire:Sun:");
    const struct {
        const char* expression;
        const char* expected;
    } cases[] = {
        {"NPC.GetDomains(\"2\")", ":fire:Sun:"},
        {"NPC.GetDomains(2)", ":fire:Sun:"},
        {"NPC.HasDomain(\"2\", \"Sun\")", "True"},
        {"NPC.HasDomain(\" 2 \", \"Fire\")", "False"},
        {"NPC.HasDomain(\"2\", \"Sun \")", "False"},
        {"NPC.HasDomain(\"0\", \"Sun\")", "False"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(eval(QString::fromLatin1(c.expression)).toString(), c.expected) << c.expression;
    EXPECT_EQ(errorOf(QStringLiteral("x = NPC.GetDomains(\"two\")")), 13);
    EXPECT_EQ(errorOf(QStringLiteral("x = NPC.HasDomain(\"11\", \"Sun\")")), 9);
}
