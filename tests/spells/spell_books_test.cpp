#include "core/npc_record.h"
#include "designer/text_data_store.h"
#include "scripting/npc/npc_spell_slots.h"
#include "scripting/npc/spell_engine_neighbours.h"
#include "spells/class_spell_generation.h"
#include "spells/spell_books.h"
#include "spells/spell_engine_driver.h"
#include "spells/spellbook_casters.h"
#include "startup/rule_tables/spell_chains.h"
#include "tests/spells/spell_fixture.h"

namespace {

using SpellBooks = SpellFixture;

// Class level - (2 x spell level - 1), 3 more at the first spell level, the
// Intelligence bonus less the spell level, the scripts' "SB_Bonus" when above
// 0, and one more when the sum is 1 or less.
TEST_F(SpellBooks, BookSizeByClassLevelIntelligenceAndTheScriptsBonus)
{
    const struct {
        vb::Integer intelligence;
        int spellLevel, classLevel;
        const char* scriptBonus;
        vb::Integer size;
    } cases[] = {
        {16, 1, 1, "", 5},   // 3 + (3 - 1)
        {16, 1, 3, "", 7},
        {16, 1, 1, "2", 7},
        {16, 1, 1, "-2", 5}, // only a bonus above 0 counts
        {10, 2, 1, "", 1},   // no count, no bonus: the least book
        {12, 1, 2, "", 4},   // the bonus at its own level (+1 - 1)
    };
    ClassSlot& own = caster();
    own.HighestSpellLevel = 9;
    for (const auto& c : cases) {
        own.SpellSlots.assign(10, SpellLevelSlot{});
        ResetTDS();
        CurrentNPC.Stats.Int = c.intelligence;
        own.SpellSlots[c.spellLevel].PerDayTotal = 1;
        if (*c.scriptBonus)
            AddTDS(QString::number(c.spellLevel), QStringLiteral("SB_Bonus"), QLatin1String(c.scriptBonus));
        SizeSpellbook(0, c.classLevel);
        EXPECT_EQ(own.SpellSlots[c.spellLevel].KnownTotal, c.size) << c.intelligence << " " << c.classLevel;
        EXPECT_EQ(own.SpellSlots[c.spellLevel].NewKnown, c.size);
    }
}

// A later class level turns the growth of the book into the spells to add.
TEST_F(SpellBooks, ALaterClassLevelAddsTheGrowth)
{
    ClassSlot& own = caster();
    own.HighestSpellLevel = 1;
    CurrentNPC.Stats.Int = 16;
    own.SpellSlots[1].PerDayTotal = 1;
    SizeSpellbook(0, 1);
    own.SpellSlots[1].NewKnown = 0; // written into the book
    SizeSpellbook(0, 3);
    EXPECT_EQ(own.SpellSlots[1].KnownTotal, 7);
    EXPECT_EQ(own.SpellSlots[1].NewKnown, 2);
}

// The stat-block writer and a regeneration run the engine again at the class
// level the book was sized for: its rolled size stays, nothing is rolled.
TEST_F(SpellBooks, ASecondSizingAtTheSameClassLevelKeepsTheRolledSize)
{
    ClassSlot& own = caster();
    own.HighestSpellLevel = 5;
    CurrentNPC.Stats.Int = 10;
    for (int level = 1; level <= 5; ++level)
        own.SpellSlots[level].PerDayTotal = level == 5 ? 2 : 1;
    {
        ScopedRandom low({die(4, 1), die(4, 1)});
        SizeSpellbook(0, 9);
    }
    EXPECT_EQ(own.SpellSlots[5].KnownTotal, 1);
    own.SpellSlots[5].NewKnown = 0; // written into the book
    {
        ScopedRandom high({die(4, 4), die(4, 4)});
        SizeSpellbook(0, 9);
    }
    EXPECT_EQ(own.SpellSlots[5].KnownTotal, 1);
    EXPECT_EQ(own.SpellSlots[5].NewKnown, 0);
    EXPECT_EQ(CurrentNPC.TDS.size(), 1u) << "the text-data store holds no entry of the program's own";
    {
        ScopedRandom high({die(4, 4), die(4, 4)});
        SizeSpellbook(0, 10); // the next class level rolls again
    }
    EXPECT_EQ(own.SpellSlots[5].KnownTotal, 1 + 2 + 1);
}

TEST_F(SpellBooks, RepeatChanceNeverForTheLastButOne)
{
    for (double draw : {0.0, 0.5, 0.999}) {
        ScopedRandom random({draw});
        EXPECT_FALSE(RepeatSpellChance(2, 3));
    }
    ScopedRandom sure({die(99, 1)});
    EXPECT_TRUE(RepeatSpellChance(3, 3));
}

TEST_F(SpellBooks, DomainSpellsAreMarkedAndBoundedWhenMissing)
{
    ClassSlot& own = caster();
    listSpell(own, "Bless", 2, "domain");
    listSpell(own, "Hold Person", 2, "DOMAIN");
    listSpell(own, "Missing", 3, "domain");
    own.SpellSlots[2].NewDomain = 1;
    own.SpellSlots[3].NewDomain = 1;
    ScopedRandom random({0.1});
    ChooseDomainSpells(0);
    EXPECT_EQ(own.Spells[0].DisplayName, "Bless [D]");
    EXPECT_EQ(own.Spells[0].DomainCount, 1);
    EXPECT_EQ(own.SpellSlots[2].NewDomain, 0);
    EXPECT_EQ(own.SpellSlots[3].NewDomain, 1);
    EXPECT_EQ(own.Spells.size(), 1u);
}

TEST_F(SpellBooks, AddingAWholeLevelTwiceAddsNothingMore)
{
    ClassSlot& own = caster();
    listSpell(own, "Shield", 1);
    listSpell(own, "Magic Missile", 1);
    AddSpellbookLevel(0, 1);
    AddSpellbookLevel(0, 1);
    ASSERT_EQ(own.Spells.size(), 2u);
    EXPECT_EQ(own.Spells[1].InSpellBook, 1);
}

// The highest level the slot casts: a level of -1, a level its row leaves out
// (still 0) and a level of 0 spells a day without a bonus spell cast nothing.
TEST_F(SpellBooks, HighestCastableLevelCountsLevelsWithSpellsADay)
{
    const struct {
        const char* row;
        vb::Integer intelligence;
        int bonusAtLevel2;
        int highest;
    } cases[] = {
        {"-1,-1,-1,-1,-1,-1,-1,-1,-1,-1", 16, 0, 0},
        {"3,1,-1,-1,-1,-1,-1,-1,-1,-1", 16, 0, 1},
        {"4,3,2,1,-1,-1,-1,-1,-1,-1", 16, 0, 3},
        {"4,3,2,1,-1,-1,-1,-1,-1,-1", 12, 0, 2}, // Int 12 casts up to the second level
        {"3,1", 16, 0, 1},                       // the levels a short row leaves out
        {"3,1,0", 12, 0, 1},
        {"3,1,0", 12, 1, 2},
    };
    ClassSlot& own = caster();
    spellEngineNeighbours().CanCastLevel = CanCastLevel;
    for (const auto& c : cases) {
        own.SpellSlots.assign(10, SpellLevelSlot{});
        CurrentNPC.Stats.Int = c.intelligence;
        npc::LoadSpellsCast(QString::fromLatin1(c.row), 0, QString(), -1);
        own.SpellSlots[2].AbilityBonus = static_cast<vb::Integer>(c.bonusAtLevel2);
        EXPECT_EQ(HighestCastableLevel(0), c.highest) << c.row << " Int " << c.intelligence;
    }
    spellEngineNeighbours() = SpellEngineNeighbours{};
}

TEST_F(SpellBooks, TwoMasteryFeatsAtIntelligence16MasterSix)
{
    ClassSlot& own = caster();
    CurrentNPC.Stats.Int = 16;
    for (const char* name : {"Shield", "Magic Missile", "Bless", "Hold Person", "Fireball", "Protection from Evil"})
        listSpell(own, name, 1);
    for (SpellLevelSlot& counts : own.SpellSlots)
        counts.PerDayTotal = -1;
    own.SpellSlots[1].PerDayTotal = 2;
    own.SpellSlots[1].NewPerDay = 2;
    own.SpellSlots[1].NewKnown = 6;
    CurrentNPC.Feats = {{"Spell Mastery", "", "", ""}, {"spell mastery", "", "", ""}};
    MasterSpells(0, "WizardSpellSelection");
    EXPECT_EQ(CurrentNPC.Feats[1].FeatName, "");
    EXPECT_EQ(CurrentNPC.Feats[0].FeatDetail.split(", ").size(), 6);
    int mastered = 0;
    for (const ClassSpell& spell : own.Spells)
        mastered += spell.Mastered;
    EXPECT_EQ(mastered, 6);
    MasterSpells(0, "WizardSpellSelection"); // a feat with its detail is not counted again
    EXPECT_EQ(CurrentNPC.Feats[0].FeatDetail.split(", ").size(), 6);
}

// Spell Mastery taken again at a later level masters the spells not yet
// mastered and lists them after the new feat only.
TEST_F(SpellBooks, ALaterMasteryFeatMastersNewSpellsUnderItsOwnName)
{
    ClassSlot& own = caster();
    CurrentNPC.Stats.Int = 14;
    for (const char* name : {"Shield", "Magic Missile", "Bless", "Hold Person"})
        listSpell(own, name, 1);
    for (SpellLevelSlot& counts : own.SpellSlots)
        counts.PerDayTotal = -1;
    own.SpellSlots[1].PerDayTotal = 2;
    own.SpellSlots[1].NewPerDay = 2;
    own.Spells.clear();
    for (const char* name : {"Shield", "Bless"}) {
        ClassSpell held{name, name, 1};
        held.Mastered = 1;
        held.InSpellBook = 1;
        own.Spells.push_back(held);
    }
    CurrentNPC.Feats = {{"Spell Mastery", "Shield, Bless", "", ""}, {"Spell Mastery", "", "", ""}};
    MasterSpells(0, "WizardSpellSelection");
    EXPECT_EQ(CurrentNPC.Feats[0].FeatDetail, "Shield, Bless");
    QStringList later = CurrentNPC.Feats[1].FeatDetail.split(", ");
    later.sort();
    EXPECT_EQ(later, QStringList({"Hold Person", "Magic Missile"}));
    QStringList mastered;
    for (const ClassSpell& spell : own.Spells) {
        if (spell.Mastered == 1)
            mastered << spell.SpellName;
    }
    EXPECT_EQ(mastered.size(), 4) << mastered.join(", ").toStdString();
    EXPECT_EQ(mastered.removeDuplicates(), 0);
}

TEST_F(SpellBooks, ChainsChangeTheRarityOfLinkedSpells)
{
    ClassSlot& own = caster();
    listSpell(own, "Shield", 1);
    listSpell(own, "Magic Missile", 1);
    listSpell(own, "Bless", 1);
    SpellChains = {{":Fireball:", {{"Shield", "r"}, {"Magic Missile", "I"}, {"Bless", "f"}, {"Elsewhere", "r"}}}};
    SpellChainsAfterPick(" fireball ", 0);
    EXPECT_EQ(own.ClassSpellList[0].Rarity, "None");
    EXPECT_EQ(own.ClassSpellList[1].Rarity, "common*2");
    EXPECT_EQ(PlanarAllyTable[0].SpellName, "Bless");
    SpellChainsAfterPick("Shield", 0);
    EXPECT_EQ(own.ClassSpellList[1].Rarity, "common*2");
    ResetSpellChains();
}

TEST_F(SpellBooks, APickInOtherCapitalsIsStillFound)
{
    ClassSlot& own = caster();
    own.SpellSlots[1].NewKnown = 1;
    EXPECT_TRUE(AddChosenSpell(0, "magic missile", 1));
    EXPECT_EQ(own.Spells[0].DisplayName, "Magic Missile");
    EXPECT_EQ(own.SpellSlots[1].NewKnown, 0);
}

} // namespace
