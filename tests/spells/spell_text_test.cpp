#include "designer/spells/spell_modifiers.h"
#include "tests/spells/spell_fixture.h"

namespace {

using SpellText = SpellFixture;

TEST_F(SpellText, PerDayLineOfBasesDomainAndBonus)
{
    ClassSlot& own = caster();
    own.SpellSlots.assign(4, SpellLevelSlot{});
    const int bases[] = {3, 2, 1, -1};
    const int bonus[] = {1, 1, 0, 1};
    for (int i = 0; i < 4; ++i) {
        own.SpellSlots[i].KnownTotal = static_cast<vb::Integer>(bases[i]);
        own.SpellSlots[i].AbilityBonus = static_cast<vb::Integer>(bonus[i]);
        own.SpellSlots[i].DomainTotal = i == 0 ? -1 : 1;
    }
    EXPECT_EQ(BuildSpellBookLine(0, ""), "3+1/3+1/2+0");
    own.SpellSlots.assign(1, SpellLevelSlot{});
    own.SpellSlots[0].AbilityBonus = 1;
    EXPECT_EQ(BuildSpellBookLine(0, " Spellbook "), "0+1");
}

TEST_F(SpellText, LevelHeadings)
{
    EXPECT_EQ(SpellLevelOrdinal(0, ""), "0--");
    EXPECT_EQ(SpellLevelOrdinal(2, ""), "2nd--");
    EXPECT_EQ(SpellLevelOrdinal(4, " (2/day)"), "4th (2/day)--");
}

TEST_F(SpellText, NamesWithDomainAndCasterLevelMarks)
{
    EXPECT_EQ(FormatSpellName("Bless [D]"), "Bless<sup>D</sup>");
    EXPECT_EQ(FormatSpellName("Cure Wounds [d]"), "Cure Wounds<sup>D</sup>");
    CasterLevelNotes = {{"Evo", "", 1}, {"", "[complex] fire", 1}, {"", "", 1}};
    EXPECT_EQ(FormatSpellName("Fireball"), "Fireball<sup>**</sup>");
    EXPECT_EQ(FormatSpellName("Fireball"), "Fireball<sup>**</sup>");
    EXPECT_EQ(FormatSpellName("Magic Missile"), "Magic Missile<sup>*</sup>");
    EXPECT_EQ(FormatSpellName("Bless"), "Bless");
    EXPECT_EQ(GetSpellFootnotes(), "* +1 caster level\r\n** +2 caster level");
    ClearSpellFootnotes();
    EXPECT_EQ(GetSpellFootnotes(), "");
}

TEST_F(SpellText, SaveDCs)
{
    SpellFactors = {{"", "Evo", "", "DC", "1"}, {"", "Nothing", "fire", "DC", "2"}};
    struct Case {
        const char* spell;
        int level, bonus;
        const char* text;
    };
    for (const Case& c : {Case{"Hold Person", 3, 3, " (DC 16/W)"}, Case{"Fireball", 3, 3, " (DC 19/R)"},
             Case{"Unholy Blight", 4, 0, " (DC 15/W)"}, Case{"Unholy Blight [D]", 4, 0, " (DC 15/W)"},
             Case{"Fireball [d]", 3, 3, " (DC 19/R)"}, Case{"Shield [D]", 1, 3, ""}, Case{"Shield", 1, 3, ""},
             Case{"Unknown", 1, 3, ""}}) {
        EXPECT_EQ(SpellSaveDCText(c.spell, c.level, -1, c.bonus), c.text) << c.spell;
    }
}

TEST_F(SpellText, ListsAndBookValue)
{
    EXPECT_EQ(StripLeadingCommas(", , Bless, Aid "), "Bless, Aid");
    EXPECT_EQ(StripLeadingCommas(" ,, , "), "");
    ClassSlot& own = caster();
    EXPECT_EQ(SpellListValue(0), 0.0);
    own.Spells = {{"A", "A", 0}, {"B", "B", 1}, {"C", "C", 1}, {"D", "D", 2}};
    EXPECT_EQ(SpellListValue(0), 250.0);
    EXPECT_EQ(ClassHasSpell(0, " C "), 2);
    EXPECT_EQ(ClassHasSpell(0, "d"), 3);
    EXPECT_EQ(ClassHasSpell(0, "Z"), -1);
}

} // namespace
