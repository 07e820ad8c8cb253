// Synergy bonuses, the default skill lists and the skill update's key abilities.
#include "skill_engine_fixture.h"
#include "startup/rule_tables/synergy_table.h"

namespace {

// SynergyTable is global, so it is restored to a single empty entry after each test.
class SkillListServices : public SkillEngine {
protected:
    void TearDown() override
    {
        SynergyTable.assign(1, PairEntry{});
        SkillEngine::TearDown();
    }
};

} // namespace

TEST_F(SkillListServices, SynergyNeedsTheRanksAndTheExactSourceName)
{
    // The cases fit each entry as source, target, ranks needed and bonus. The lowercase "tumble"
    // source never matches the held "Tumble", so Balance is never added.
    SynergyTable = {{QStringLiteral("Tumble"), QStringLiteral("Jump"), 5, 2},
                    {QStringLiteral("tumble"), QStringLiteral("Balance"), 5, 2}};
    const struct {
        vb::Integer tumbleRanks;
        bool jump;
    } cases[] = {{5, true}, {4, false}};
    for (const auto& c : cases) {
        CurrentNPC.Skills.assign(1, NPCSkill{});
        hold(QStringLiteral("Tumble"), c.tumbleRanks);
        run(QStringLiteral("QXMain.ApplySynergyBonus"));
        // Tumble at 5 ranks adds a Jump entry with +2 synergy and weight 50.5. At 4 ranks nothing
        // is added.
        ASSERT_EQ(CurrentNPC.Skills.size(), c.jump ? 2u : 1u) << c.tumbleRanks;
        if (c.jump) {
            EXPECT_EQ(skill(QStringLiteral("Jump")).SynergyBonus, 2);
            EXPECT_EQ(skill(QStringLiteral("Jump")).Weight, 50.5);
        }
    }
    // After the last case Tumble still has 4 ranks, so a repeated call still adds nothing.
    run(QStringLiteral("QXMain.ApplySynergyBonus"));
    EXPECT_EQ(CurrentNPC.Skills.size(), 1u);
}

TEST_F(SkillListServices, DefaultListsForRacesClassesAndTerrains)
{
    // The third argument sets IsCore and the fourth the weight. Spot is held as core and also
    // marked ConstantCore.
    hold(QStringLiteral("Craft (Alchemy)"), 0, 0);
    hold(QStringLiteral("Perform (Oratory)"), 0, 0);
    hold(QStringLiteral("Spot"), 0, 1, 70);
    CurrentNPC.Skills.back().ConstantCore = 1;
    run(QStringLiteral("QXMain.BuildSkillList \"Rogue\""));
    EXPECT_EQ(skill(QStringLiteral("Craft (Alchemy)")).IsCore, 1);
    EXPECT_EQ(skill(QStringLiteral("Perform (Oratory)")).IsCore, 1);
    // The Rogue list clears IsCore on a held skill outside it, even when ConstantCore is set, and
    // adds missing skills, bringing the total to 28 entries.
    EXPECT_EQ(skill(QStringLiteral("Spot")).IsCore, 0); // cleared, constant or not
    EXPECT_EQ(skill(QStringLiteral("Use Rope")).IsCore, 0);
    EXPECT_EQ(CurrentNPC.Skills.size(), 28u);

    run(QStringLiteral("QXMain.BuildSkillList \"fighter\""));
    EXPECT_EQ(skill(QStringLiteral("Handle Animal")).Weight, 50.5);

    // The name is trimmed before matching. The Elf list replaces the skills with 6 entries and
    // gives Listen a +2 racial bonus.
    run(QStringLiteral("QXMain.BuildSkillList \" Elf \""));
    ASSERT_EQ(CurrentNPC.Skills.size(), 6u);
    EXPECT_EQ(skill(QStringLiteral("Listen")).RaceBonus, 2);
    EXPECT_EQ(skill(QStringLiteral("Balance")).RaceBonus, 0);

    run(QStringLiteral("QXMain.BuildSkillList \"water\""));
    EXPECT_EQ(CurrentNPC.Skills.size(), 8u);
    run(QStringLiteral("QXMain.BuildSkillList \"dwarf\""));
    // An unmatched or empty list leaves one entry with no skill name.
    EXPECT_EQ(CurrentNPC.Skills.size(), 1u);
    EXPECT_TRUE(CurrentNPC.Skills[0].SkillName.isEmpty());
}

TEST_F(SkillListServices, AddSkillGivesOnlyPositiveBonuses)
{
    // A negative racial bonus (-2) is stored as 0, the positive feat bonus 3 is kept, and the
    // skill is added as non-core.
    run(QStringLiteral("Dim s, r, f : s = \"Hide\" : r = -2 : f = 3\nQXMain.AddSkill s, 0, 0, 0, r, f"));
    EXPECT_EQ(skill(QStringLiteral("Hide")).RaceBonus, 0);
    EXPECT_EQ(skill(QStringLiteral("Hide")).FeatBonus, 3);
    EXPECT_EQ(skill(QStringLiteral("Hide")).IsCore, 0);
}

TEST_F(SkillListServices, SkillUpdateRatesSkillsByTheirKeyAbility)
{
    table({{"Appraise", "Int"}, {"Perform (Sing)", "Cha"}, {"Concentration", "Con"}, {"Lore", "Intelligence"}});
    // The expected bonuses fit Str 12 (+1), Con 16 (+3) and Int 14 (+2).
    CurrentNPC.Stats = {12, 16, 4, 10, 14, 8, 17};
    hold(QStringLiteral(" appraise "));
    hold(QStringLiteral("Perform (Sing)"));
    hold(QStringLiteral("Concentration"));
    hold(QStringLiteral("Lore"));
    hold(QStringLiteral("Unlisted"));
    // A stat already set on the skill overrides the table's Cha; "int" is rated and rewritten as
    // "Int".
    CurrentNPC.Skills[1].SkillStat = QStringLiteral("int"); // a script's choice wins
    CurrentNPC.Skills[4].StatBonus = 5;
    run(QStringLiteral("QXMain.SkillUpdate"));
    EXPECT_EQ(CurrentNPC.Skills[0].StatBonus, 2);
    EXPECT_EQ(CurrentNPC.Skills[0].SkillStat, "Int");
    EXPECT_EQ(CurrentNPC.Skills[1].StatBonus, 2);
    EXPECT_EQ(CurrentNPC.Skills[1].SkillStat, "Int");
    EXPECT_EQ(CurrentNPC.Skills[2].StatBonus, 3); // Con 16 without ConMod
    // "Intelligence" is not a recognised ability, so Lore keeps an empty stat.
    EXPECT_EQ(CurrentNPC.Skills[3].SkillStat, "");
    // A skill missing from the table keeps its StatBonus of 5.
    EXPECT_EQ(CurrentNPC.Skills[4].StatBonus, 5);
}

TEST_F(SkillListServices, SkillUpdateReadsEveryTableEntryOfASkillInTableOrder)
{
    // An entry whose ability is unknown leaves the skill to the next entry;
    // once rated, the skill keeps its own ability in later entries.
    table({{"Search", "Intelligence"}, {"Climb", "Str"}, {" search ", "Int"}, {"SEARCH", "Wis"}, {"climb", "Dex"}});
    // " search " matches Search after trimming, and the first readable entry wins. Search is rated
    // Int +2 (after the unknown "Intelligence" entry is passed over), and the later Wis entry is
    // ignored. Climb takes Str +1, and the later Dex entry is ignored.
    CurrentNPC.Stats = {12, 16, 4, 10, 14, 8, 17};
    hold(QStringLiteral("Search"));
    hold(QStringLiteral("Climb"));
    hold(QStringLiteral("search"));
    run(QStringLiteral("QXMain.SkillUpdate"));
    for (int i : {0, 2}) {
        EXPECT_EQ(CurrentNPC.Skills[i].SkillStat, "Int") << i;
        EXPECT_EQ(CurrentNPC.Skills[i].StatBonus, 2) << i;
    }
    EXPECT_EQ(CurrentNPC.Skills[1].SkillStat, "Str");
    EXPECT_EQ(CurrentNPC.Skills[1].StatBonus, 1);
}
