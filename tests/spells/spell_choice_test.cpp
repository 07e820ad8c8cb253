#include "tests/spells/spell_fixture.h"

namespace {

using SpellChoice = SpellFixture;

TEST_F(SpellChoice, RarityEntryShareIsTheWeightOfTheNext)
{
    const std::vector<SpellRarity> table{
        {"a", "", "", "common", ""}, {"b", "", "", "uncommon", ""}, {"c", "", "", "rare", ""}};
    struct Case {
        int roll;
        const char* key;
    };
    for (const Case& c : {Case{1, "a"}, Case{7, "a"}, Case{8, "b"}, Case{9, "b"}, Case{10, "c"}, Case{30, "c"}}) {
        ScopedRandom random({die(30, c.roll)});
        EXPECT_EQ(DrawRarityEntry(table), c.key) << c.roll;
    }
    ScopedRandom random({die(1, 1)});
    EXPECT_EQ(DrawRarityEntry({{"n", "", "", "never", ""}}), "None");
}

// The profiles after a third "ModSpellDC" step for one school: its DC
// profile at COMMON*5 weighs 100, as multiplied forms do, so each profile
// keeps its share (the weight of the one after it).
TEST_F(SpellChoice, RarityEntryWeighsSteppedProfiles)
{
    const std::vector<SpellRarity> table{
        {"any", "", "", "UNCOMMON", ""}, {"dc", "", "", "COMMON*5", ""}, {"school", "", "", "COMMON*3", ""}};
    struct Case {
        int roll;
        const char* key;
    };
    for (const Case& c : {Case{1, "any"}, Case{99, "any"}, Case{100, "dc"}, Case{159, "dc"}, Case{160, "school"},
                          Case{168, "school"}}) {
        ScopedRandom random({die(168, c.roll)});
        EXPECT_EQ(DrawRarityEntry(table), c.key) << c.roll;
    }
}

// A rarity changed in place between two draws weighs as it now is.
TEST_F(SpellChoice, RarityEntryDrawWeighsTheTableAsItNowIs)
{
    std::vector<SpellRarity> table{
        {"a", "", "", "rare", ""}, {"b", "", "", "rare", ""}, {"c", "", "", "rare", ""}};
    {
        ScopedRandom random({0.5});
        EXPECT_EQ(DrawRarityEntry(table), "c"); // a roll of 4 in 6
    }
    table[2].Rarity = QStringLiteral("common*4");
    ScopedRandom random({0.5});
    EXPECT_EQ(DrawRarityEntry(table), "b"); // 43 in 84
}

TEST_F(SpellChoice, AlignmentBarsOpposedDescriptors)
{
    SpellTable = {{"Evil", "", "", "Evil", ""}, {"Good", "", "", "Good", ""},
                  {"Law", "", "", "Law", ""}, {"Chaos", "", "", "Chaos", ""}};
    struct Case {
        const char* alignment;
        const char* allowed; // one letter per spell: E G L C
    };
    for (const Case& c : {Case{"LG", "-G L-"}, Case{"N", "----"}, Case{"NG", "-GLC"}, Case{"CE", "E--C"}, Case{"lg", "EGLC"}}) {
        CurrentNPC.Alignment = QString::fromLatin1(c.alignment);
        const QString allowed = QString::fromLatin1(c.allowed).remove(u' ');
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(SpellFitsAlignment(SpellTable[i].SpellName), allowed[i] != u'-') << c.alignment << " " << SpellTable[i].SpellName.toStdString();
    }
    EXPECT_TRUE(SpellFitsAlignment("Not A Spell"));
}

TEST_F(SpellChoice, HeldSpellsComplexityAndCandidates)
{
    ClassSlot& own = caster();
    own.Spells[0].SpellName = QStringLiteral("Bless");
    own.Spells[0].DisplayName = QStringLiteral("Bless [D]");
    EXPECT_FALSE(FindClassSpell(0, " bless ", 0));
    EXPECT_FALSE(FindClassSpell(0, "BLESS [d]", 1));
    EXPECT_TRUE(FindClassSpell(0, "Bless", 2));

    EXPECT_EQ(SpellComplexity("[Complex] fire", "fire"), "simple");
    EXPECT_EQ(SpellComplexity("[Complex] fire", ""), "complex");
    EXPECT_EQ(SpellComplexity("[exotic] cold", ":cold:"), "complex");
    EXPECT_EQ(SpellComplexity("fire", "fire"), "");
    EXPECT_EQ(SaveKind("Will negates"), "Yes");
    EXPECT_EQ(SaveKind("none"), "Any");

    const SpellCandidates only = RemoveCandidate({{" SHIELD ", "common", ""}}, "Shield");
    ASSERT_EQ(only.size(), 1u);
    EXPECT_TRUE(NoCandidates(only));
}

TEST_F(SpellChoice, FactorsStepFromTheListedRarityAndTheLastMatchDecides)
{
    SpellFactors = {{"", "Fireball", "", "Factor", "Inc"}, {"", "Evo", "", "Factor", "Dec"}};
    EXPECT_EQ(AdjustSpellRarity("fireball", "common"), "UNCOMMON");
    EXPECT_EQ(AdjustSpellRarity("Unknown", "rare"), "rare");
    // An empty type word is in the tags of every spell that has tags.
    SpellFactors = {{"", "Nothing", "", "Factor", "Dec"}};
    EXPECT_EQ(AdjustSpellRarity("Bless", "common"), "UNCOMMON");
    EXPECT_EQ(AdjustSpellRarity("Shield", "common"), "common");
}

// A profile's descriptor is looked for in a spell's tags: an empty one fits
// every spell that has tags.
TEST_F(SpellChoice, AnEmptyProfileDescriptorFitsTheSpellsWithTags)
{
    SpellRarityTable = {{":x:", "Any", "", "COMMON", "Any"}};
    for (const auto& [spell, fits] : {std::pair{"Bless", true}, std::pair{"Shield", false}}) {
        ScopedRandom random({0.0});
        EXPECT_EQ(DrawClassSpell({{spell, "common", ""}}, "Wizard", 1), fits ? QString::fromLatin1(spell) : QString())
            << spell;
    }
}

// A level's candidates draw with the rarity of their name's last entry in the
// list, at whatever level, stepped by the factors that match them.
TEST_F(SpellChoice, LevelCandidatesDrawWithTheLastEntryOfTheirName)
{
    ClassSlot& own = caster();
    own.ClassSpellList = {
        {"Bless", 1, "common", "", {}, 0},
        {"Magic Missile", 1, "rare", "", {}, 0},
        {"Shield", 1, "common", "Domain", {}, 0},
        {"Bless", 1, "uncommon", "", {}, 0},
        {"Fireball", 3, "common", "", {}, 0},
        {"Magic Missile", 4, "uncommon", "", {}, 0},
    };
    SpellFactors = {{"", "Evo", "no such tag", "Factor", "Inc"}};
    struct Case {
        int level;
        bool withDomain;
        std::vector<std::pair<const char*, const char*>> expected; // name, rarity
    };
    const Case cases[] = {
        {1, false, {{"Bless", "uncommon"}, {"Magic Missile", "COMMON"}, {"Bless", "uncommon"}}},
        {1, true, {{"Bless", "uncommon"}, {"Magic Missile", "COMMON"}, {"Shield", "common"}, {"Bless", "uncommon"}}},
        {3, false, {{"Fireball", "common*2"}}},
        {2, true, {{"", ""}}},
    };
    for (const Case& c : cases) {
        const SpellCandidates candidates = LevelCandidates(0, c.level, c.withDomain);
        ASSERT_EQ(candidates.size(), c.expected.size()) << c.level;
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            EXPECT_EQ(candidates[i].Name, c.expected[i].first) << c.level << " " << i;
            EXPECT_EQ(candidates[i].NamePart2, c.expected[i].second) << c.level << " " << i;
        }
    }
}

// A level's candidates follow every change of the list between two asks: a
// rarity, tag, level or name changed in place, an entry added, a list loaded anew.
TEST_F(SpellChoice, LevelCandidatesFollowTheListAsItChanges)
{
    using List = std::vector<SpellListEntry>;
    ClassSlot& own = caster();
    own.ClassSpellList = {{"Bless", 1, "common", "", {}, 0}, {"Shield", 1, "rare", "", {}, 0}};
    const auto candidates = [] {
        QStringList shown;
        for (const StringTriple& c : LevelCandidates(0, 1, false))
            shown << c.Name + u'/' + c.NamePart2;
        return shown.join(u' ');
    };
    EXPECT_EQ(candidates(), "Bless/common Shield/rare");
    struct Step {
        const char* change;
        void (*apply)(List&);
        const char* expected;
    };
    const Step steps[] = {
        {"rarity", [](List& l) { l[1].Rarity = "uncommon"; }, "Bless/common Shield/uncommon"},
        {"tag", [](List& l) { l[0].Tag = "Domain"; }, "Shield/uncommon"},
        {"level", [](List& l) { l[0].Tag.clear(); l[1].SpellLevel = 2; }, "Bless/common"},
        {"name", [](List& l) { l[0].SpellName = "Sleep"; }, "Sleep/common"},
        {"added", [](List& l) { l.push_back({"Sleep", 3, "rare", "", {}, 0}); }, "Sleep/rare"},
        {"loaded", [](List& l) { l = {{"Aid", 1, "common", "", {}, 0}, {"Bless", 1, "rare", "", {}, 0}, {"Aid", 2, "never", "", {}, 0}}; },
         "Aid/never Bless/rare"},
    };
    for (const Step& step : steps) {
        step.apply(own.ClassSpellList);
        EXPECT_EQ(candidates(), step.expected) << step.change;
    }
}

// A level's candidates are stepped by the factors and spell records as they
// are at each ask.
TEST_F(SpellChoice, LevelCandidatesFollowTheFactorsAndSpellRecords)
{
    ClassSlot& own = caster();
    own.ClassSpellList = {{"Magic Missile", 1, "common", "", {}, 0}, {"Bless", 1, "common", "", {}, 0}};
    const auto candidates = [] {
        QStringList shown;
        for (const StringTriple& c : LevelCandidates(0, 1, false))
            shown << c.Name + u'/' + c.NamePart2;
        return shown.join(u' ');
    };
    struct Step {
        const char* change;
        void (*apply)();
        const char* expected;
    };
    const Step steps[] = {
        {"none", [] {}, "Magic Missile/common Bless/common"},
        {"school", [] { SpellFactors.push_back({"", "Evo", "0", "Factor", "Inc"}); }, "Magic Missile/common*2 Bless/common"},
        {"amount", [] { SpellFactors.back().Amount = "Dec"; }, "Magic Missile/UNCOMMON Bless/common"},
        {"subject", [] { SpellFactors.back().Subject = "Ench"; }, "Magic Missile/common Bless/UNCOMMON"},
        {"record", [] { SpellTable[0].Descriptor = "Abj"; }, "Magic Missile/common Bless/common"},
        {"tag", [] { SpellFactors.back().Descriptor = "force"; }, "Magic Missile/UNCOMMON Bless/common"},
        {"kind", [] { SpellFactors.back().Kind = "DC"; }, "Magic Missile/common Bless/common"},
    };
    for (const Step& step : steps) {
        step.apply();
        EXPECT_EQ(candidates(), step.expected) << step.change;
    }
}

TEST_F(SpellChoice, FavoursAreUsedOnce)
{
    PlanarAllyTable = {{"Shield", 0, "0", "Yes", {}, 0}, {"shield", 0, "0", "Yes", {}, 0}};
    SpellCandidates candidates{{"Shield", "common", ""}};
    EXPECT_EQ(PickFavoredSpell(candidates, 0), "shield");
    EXPECT_EQ(PlanarAllyTable[0].Tag, "No");
    EXPECT_EQ(PlanarAllyTable[1].Tag, "No");
    EXPECT_EQ(PickFavoredSpell(candidates, 0), "");
}

TEST_F(SpellChoice, SelectionLookupIgnoresCaseAndTakesTheLast)
{
    SpellSelections = {{"evo", "Wizard", "1", ":A:"}, {"EVO", "wizard", "1", ":B:"}};
    EXPECT_EQ(FindSpellSelection("WIZARD", "evo", "1"), ":B:");
    EXPECT_EQ(FindSpellSelection("Wizard", "evo", "2"), "");
    // A table changed between two look-ups is searched as it now is.
    SpellSelections[1].SelectionLevel = QStringLiteral("2");
    EXPECT_EQ(FindSpellSelection("Wizard", "evo", "1"), ":A:");
    EXPECT_EQ(FindSpellSelection("Wizard", "evo", "2"), ":B:");
    SpellSelections.push_back({"\u00c9vo", "wizard", "2", ":C:"});
    EXPECT_EQ(FindSpellSelection("wizard", "\u00e9VO", "2"), ":C:");
}

TEST_F(SpellChoice, ChoiceForALevelGivesUpWhenNothingFits)
{
    ClassSlot& own = caster();
    CurrentNPC.Alignment = QStringLiteral("LG");
    listSpell(own, "Unholy Blight", 4);
    own.SpellSlots[4].NewKnown = 1;
    ScopedRandom random({0.5});
    EXPECT_EQ(ChooseSpellForLevel(0, "WizardSpellSelection", 4), "");
}

} // namespace
