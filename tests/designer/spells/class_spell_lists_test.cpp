// Class spell lists from the rules folder, spell ids and spell schools.
#include "designer_spell_test.h"

#include "startup/chooser/start_state.h"

namespace {

QStringList names(const std::vector<SpellListEntry>& list)
{
    QStringList out;
    for (const SpellListEntry& e : list)
        out << QStringLiteral("%1|%2|%3|%4").arg(e.SpellName).arg(e.SpellLevel).arg(e.Rarity).arg(e.SpellID);
    return out;
}

} // namespace

using ClassSpellLists = DesignerSpellTest;

TEST_F(ClassSpellLists, BaseFileThenAddOnFiles)
{
    rules.write(QStringLiteral("wizard.spells.txt"), "Sleep,1,common\r\n\r\n  \nWish,9,rare\nShield,1,uncommon,extra\n");
    rules.write(QStringLiteral("b_wizard.txt"), "Magic Missile,1,common\n");
    rules.write(QStringLiteral("A_WIZARD.TXT"), " bless ,x\nCure Light Wounds\n");
    rules.write(QStringLiteral("c_wizard.txt.bak"), "Bless,1,common\n");
    caster(0, "Wizard", 1);
    run(QStringLiteral("Designer.ClassSpellList 0, \"Wizard.Spells.txt\""));
    const QStringList expected = {"Sleep|1|common|3",         "Shield|1|uncommon|2", " bless |0||0",
                                  "Cure Light Wounds|0||4", "Magic Missile|1|common|1"};
    EXPECT_EQ(names(CurrentNPC.ClassSlots[0].ClassSpellList), expected);
    EXPECT_EQ(CurrentNPC.ClassSlots[0].SpellListName, "Wizard.Spells.txt");

    // Named again, the list is loaded afresh; one file loaded twice holds its spells twice.
    run(QStringLiteral("Designer.ClassSpellList 0, \"Wizard.Spells.txt\""));
    EXPECT_EQ(names(CurrentNPC.ClassSlots[0].ClassSpellList), expected);
    run(QStringLiteral("Designer.LoadClassSpellList 0, \"b_wizard.txt\""));
    EXPECT_EQ(CurrentNPC.ClassSlots[0].ClassSpellList.size(), 6u);
}

// A list loaded again gives its file's text as it now is, with the ids the
// spell list now gives.
TEST_F(ClassSpellLists, ALoadFollowsTheFileAndTheSpellList)
{
    rules.write(QStringLiteral("sorc.txt"), "Sleep,1,common\nWish,9,rare\n");
    ClassSlot& sorcerer = caster(0, "Sorcerer", 1);
    const auto load = [&] {
        run(QStringLiteral("Designer.ClassSpellList 0, \"sorc.txt\""));
        return names(sorcerer.ClassSpellList);
    };
    EXPECT_EQ(load(), QStringList({"Sleep|1|common|3"}));
    table.push_back({"Wish"});
    EXPECT_EQ(load(), QStringList({"Sleep|1|common|3", "Wish|9|rare|6"}));
    rules.write(QStringLiteral("sorc.txt"), "Shield,2,rare\n");
    EXPECT_EQ(load(), QStringList({"Shield|2|rare|2"}));
}

TEST_F(ClassSpellLists, MissingFiles)
{
    caster(1, "Bard", 1);
    run(QStringLiteral("Designer.ClassSpellList 1, \"bard.txt\""));
    EXPECT_EQ(names(CurrentNPC.ClassSlots[1].ClassSpellList), QStringList({"|0||0"}));

    rules.write(QStringLiteral("x_bard.txt"), "Sleep,1,common\n");
    run(QStringLiteral("Designer.ClassSpellList 1, \"bard.txt\""));
    EXPECT_EQ(names(CurrentNPC.ClassSlots[1].ClassSpellList), QStringList({"Sleep|1|common|3"}));

    EXPECT_EQ(errorOf(QStringLiteral("Designer.ClassSpellList 1, \"..\\..\\bard.txt\"")), 75);
    EXPECT_EQ(errorOf(QStringLiteral("Designer.LoadClassSpellList 11, \"x_bard.txt\"")), 9);
}

TEST_F(ClassSpellLists, AListKeepsDomainSpellsAddedBeforeIt)
{
    rules.write(QStringLiteral("cleric.txt"), "Bless,1,common\nShield,1,common\n");
    ClassSlot& cleric = caster(2, "Cleric", 1, "Divine", "Deity");
    run(QStringLiteral("NPC.DomainSpells 2, \"Sleep\"\nDesigner.LoadClassSpellList 2, \"cleric.txt\""));
    EXPECT_EQ(names(cleric.ClassSpellList), QStringList({"Bless|1|common|0", "Sleep|1|COMMON|3", "Shield|1|common|2"}));
}

TEST_F(ClassSpellLists, SpellIds)
{
    const struct {
        const char* spell;
        int expected;
    } cases[] = {{"bless", 0}, {"  BLESS ", 0}, {"Magic Missile", 1}, {"Wish", -1}, {"", -1}};
    for (const auto& c : cases) {
        const QString expression = QStringLiteral("Designer.GetSpellID(\"%1\")").arg(QLatin1String(c.spell));
        EXPECT_EQ(eval(expression).toInteger(), c.expected) << c.spell;
    }
}

TEST_F(ClassSpellLists, SchoolRarities)
{
    FillSpellSchools();
    run(QStringLiteral("Designer.AddSchool \"ALL\", \"rare\"\nDesigner.AddSchool \"evocation\", \"common\""));
    for (const StringSextet& school : SpellSchools) {
        const bool evocation = school.Text2.toLower() == u"evocation";
        EXPECT_EQ(school.Text6, evocation ? "common" : "rare") << school.Text2.toStdString();
    }
    ResetSpellSchools();
}
