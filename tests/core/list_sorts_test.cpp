/*
 * Tests the list sorts on the global CurrentNPC against a plain exchange sort. exchangedOneByOne
 * is that reference: it swaps each later entry that sorts before the one at position i, and it
 * marks both entries as moved. The production exchangeSorted must give the same order and the same
 * moved flags, including where case-only duplicates end up, while avoiding comparing every pair.
 * The fixture resets CurrentNPC before and after each test, since the sorts read and write that
 * global.
 */
#include "core/exchange_sort.h"
#include "core/list_sorts.h"
#include "core/npc_record.h"
#include "tests/support/qt_print.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <random>

namespace {

// The sort as written: for each position, each later entry that sorts before
// the one there changes places with it.
ExchangeSorted exchangedOneByOne(const std::vector<QString>& keys)
{
    ExchangeSorted sorted;
    sorted.moved.assign(keys.size(), false);
    for (std::size_t i = 0; i < keys.size(); ++i)
        sorted.order.push_back(i);
    std::vector<std::size_t>& at = sorted.order;
    for (std::size_t i = 0; i + 1 < at.size(); ++i) {
        for (std::size_t j = i + 1; j < at.size(); ++j) {
            if (vb::compareText(keys[at[j]], keys[at[i]]) < 0) {
                // Both entries of a swap are marked, and a mark is never cleared, even if an entry
                // later returns to its first place.
                sorted.moved[at[i]] = sorted.moved[at[j]] = true;
                std::swap(at[i], at[j]);
            }
        }
    }
    return sorted;
}

// Keys drawn from a few names, some equal but for case.
std::vector<QString> randomKeys(std::mt19937& random, std::size_t count, int names)
{
    // The pool mixes case-only duplicates with an empty name, so equal keys appear often. Only the
    // first "names" entries are drawn from.
    static const QStringList pool = {"Common", "common", "Elven", "ELVEN", "Abyssal", "", "Draconic", "draconic", "Orc"};
    std::uniform_int_distribution<int> pick(0, names - 1);
    std::vector<QString> keys;
    for (std::size_t i = 0; i < count; ++i)
        keys.push_back(pool[pick(random)]);
    return keys;
}

class ListSortsTest : public ::testing::Test {
protected:
    void SetUp() override { CurrentNPC = NPCRecord{}; }
    void TearDown() override { CurrentNPC = NPCRecord{}; }

    static ClassSlot& spellSlot(int index)
    {
        ClassSlot& slot = CurrentNPC.ClassSlots[index];
        // A slot is sorted only when it has both a class name and a spell list name.
        slot.ClassName = "Wizard";
        slot.SpellListName = "Wizard";
        return slot;
    }

    static std::vector<ClassSpell> spells(const QStringList& displayNames)
    {
        std::vector<ClassSpell> list;
        for (const QString& name : displayNames) {
            ClassSpell spell;
            // SpellLevel is set to the length of the display name, so a test can tell whether the
            // whole record moved with its name.
            spell.SpellName = name.isEmpty() ? QStringLiteral("unnamed") : name.toLower();
            spell.DisplayName = name;
            spell.SpellLevel = static_cast<vb::Integer>(name.size());
            list.push_back(spell);
        }
        return list;
    }

    static QStringList displayNames(const std::vector<ClassSpell>& list)
    {
        QStringList names;
        for (const ClassSpell& spell : list)
            names << spell.DisplayName;
        return names;
    }
};

} // namespace

TEST_F(ListSortsTest, SkillsIgnoreCaseAndMoveWholeRecords)
{
    for (const char* name : {"Spot", "climb", "Appraise"}) {
        NPCSkill skill;
        skill.SkillName = name;
        skill.Ranks = static_cast<vb::Integer>(qstrlen(name));
        skill.Weight = skill.Ranks + 0.5;
        CurrentNPC.Skills.push_back(skill);
    }
    SortSkillList();
    ASSERT_EQ(CurrentNPC.Skills.size(), 3u);
    EXPECT_EQ(CurrentNPC.Skills[0].SkillName, "Appraise");
    EXPECT_EQ(CurrentNPC.Skills[1].SkillName, "climb");
    EXPECT_EQ(CurrentNPC.Skills[2].SkillName, "Spot");
    // Appraise started last; its Ranks of 8 and Weight of 8.5 must come along with it.
    EXPECT_EQ(CurrentNPC.Skills[0].Ranks, 8);
    EXPECT_EQ(CurrentNPC.Skills[0].Weight, 8.5);
}

TEST_F(ListSortsTest, FeatsSortByNameAndSource)
{
    // Names are compared first and sources break ties: the two Dodge entries order by source "a"
    // before "b", and each marker stays with its own entry.
    CurrentNPC.Feats = {{"Dodge", "", "b", "1"}, {"Alertness", "", "", ""}, {"Dodge", "", "a", "2"}};
    SortFeatList();
    EXPECT_EQ(CurrentNPC.Feats[0].FeatName, "Alertness");
    EXPECT_EQ(CurrentNPC.Feats[1].FeatSource, "a");
    EXPECT_EQ(CurrentNPC.Feats[1].FeatMarker, "2");
    EXPECT_EQ(CurrentNPC.Feats[2].FeatSource, "b");
}

TEST_F(ListSortsTest, SpellListsSortAndLoseOnlyNamelessSpells)
{
    struct Case {
        QStringList before;
        QStringList after;
    };
    const Case cases[] = {
        {{"Light", "", "Bless"}, {"Bless", "Light"}},
        {{"Light"}, {"Light"}},
        {{""}, {""}}, // one entry is left as it was
        {{"Bless", "Light"}, {"Bless", "Light"}},
        {{"zap", "  ", "Aid", ""}, {"Aid", "zap"}},
        // A real name after "ZZZZZZZZ" is kept; the blanks go.
        {{"Zzzzzzzzz", "", "Bless", ""}, {"Bless", "Zzzzzzzzz"}},
        {{"Éclair", "", "Bless"}, {"Bless", "Éclair"}},
        {{"", ""}, {""}}, // never shorter than one entry
        // Names equal but for case end where the exchanges leave them.
        {{"Light", "light", "Bless"}, {"Bless", "light", "Light"}},
        {{"light", "Bless", "Light", "Aid"}, {"Aid", "Bless", "Light", "light"}},
    };
    for (const Case& c : cases) {
        ClassSlot& slot = spellSlot(2);
        slot.Spells = spells(c.before);
        SortClassSpellLists();
        EXPECT_EQ(displayNames(slot.Spells), c.after) << c.before.join('|').toStdString();
    }
}

TEST_F(ListSortsTest, SpellsMoveWithAllTheirMembers)
{
    ClassSlot& slot = spellSlot(10);
    slot.Spells = spells({"Light", "Bless"});
    slot.Spells[1].TimesTaken = 2;
    slot.Spells[1].Text2 = "note";
    SortClassSpellLists();
    EXPECT_EQ(slot.Spells[0].SpellName, "bless");
    EXPECT_EQ(slot.Spells[0].SpellLevel, 5);
    EXPECT_EQ(slot.Spells[0].TimesTaken, 2);
    EXPECT_EQ(slot.Spells[0].Text2, "note");
}

TEST_F(ListSortsTest, SlotsWithoutClassOrSpellListAreLeftAlone)
{
    CurrentNPC.ClassSlots[0].ClassName = "Fighter";
    CurrentNPC.ClassSlots[0].Spells = spells({"Light", "", "Bless"});
    // One slot has a class but no spell list, and the other has a spell list but no class; neither
    // is sorted or cleaned.
    CurrentNPC.ClassSlots[1].SpellListName = "Cleric";
    CurrentNPC.ClassSlots[1].Spells = spells({"Light", "", "Bless"});
    SortClassSpellLists();
    for (int i : {0, 1})
        EXPECT_EQ(displayNames(CurrentNPC.ClassSlots[i].Spells), (QStringList{"Light", "", "Bless"}));
}

TEST(ListSorts, EndWhereTheExchangesLeaveEachEntry)
{
    std::mt19937 random(11);
    for (int round = 0; round < 3000; ++round) {
        // The first 2900 rounds try lengths 0 to 39, and the last 100 use 1000 entries. The number
        // of pool names drawn from cycles from 1 to 9.
        const std::size_t count = round < 2900 ? round % 40 : 1000;
        const auto keys = randomKeys(random, count, 1 + round % 9);
        const ExchangeSorted expected = exchangedOneByOne(keys);
        const ExchangeSorted sorted = exchangeSorted(keys);
        ASSERT_EQ(sorted.order, expected.order) << "round " << round;
        ASSERT_EQ(sorted.moved, expected.moved) << "round " << round;
    }
}

TEST(ListSorts, SortLongListsWithoutComparingEveryPair)
{
    // Each entry against each other would be 2 * 10^10 comparisons.
    std::mt19937 random(5);
    const auto keys = randomKeys(random, 200000, 9);
    const ExchangeSorted sorted = exchangeSorted(keys);
    ASSERT_EQ(sorted.order.size(), keys.size());
    for (std::size_t k = 1; k < keys.size(); ++k)
        ASSERT_LE(vb::compareText(keys[sorted.order[k - 1]], keys[sorted.order[k]]), 0);
}
