// The race, template, region, profession, domain and class lists of the
// option panel, driven through their handlers as a user's picks would.
#include "option_panel_form.h"

namespace {

struct TraitPickers : OptionPanelForm {
    void SetUp() override
    {
        OptionPanelForm::SetUp();
        trait("--Common Races--", "Race", "divider");
        trait("Human", "Race", "human.vbs", "[Class]x[/Class]");
        trait("Dwarf", "Race", "dwarf.vbs");
        trait("--Savage Races--", "Race", "divider");
        trait("Orc", "Race", "orc.vbs", "[Class] No [/Class][Alignment]:Chaotic Evil:[/Alignment]");
        trait("Ogre", "Race", "ogre.vbs", "[ma][MA]:Size-Large:5 HD:6 HD:Size-Huge:[/MA][rl][RL]:1:2:x:[/RL]");
        trait("Imp", "Race", "imp.vbs", "[MA] [ma]");
        trait("--Empty--", "Race", "divider");
        fill("cboRaceCat", {"Race", "Common Races", "Savage Races", "Empty"});
        fill("cboAlignment", {"Random", "Lawful Good", "Chaotic Evil"});
        combo("cboAlignment").setListIndex(0);
    }
    QStringList racesOf(const char* category)
    {
        combo("cboRaceCat").setText(QString::fromLatin1(category));
        return rows(combo("cboRaceSelection"));
    }
};

} // namespace

TEST_F(TraitPickers, ACategoryListsOnlyItsRaces)
{
    EXPECT_EQ(racesOf("Savage Races"), QStringList({"Orc", "Ogre", "Imp"}));
    EXPECT_EQ(combo("cboRaceSelection").Text(), u"Orc");
    EXPECT_EQ(racesOf("Common Races"), QStringList({"Human", "Dwarf"}));
    EXPECT_EQ(racesOf("Empty"), QStringList());
    EXPECT_EQ(combo("cboRaceSelection").ListIndex(), -1);
    EXPECT_EQ(racesOf("Race"),
              QStringList({"--Common Races--", "Human", "Dwarf", "--Savage Races--", "Orc", "Ogre", "Imp", "--Empty--"}));
}

TEST_F(TraitPickers, NoDividerStaysSelected)
{
    combo("cboRaceCat").setText(QStringLiteral("Race")); // selects the divider in row 0
    forms::ComboBox& races = combo("cboRaceSelection");
    EXPECT_EQ(races.Text(), u"Human");
    races.setText(QStringLiteral("--Savage Races--"));
    EXPECT_EQ(races.Text(), u"Dwarf");

    // Two dividers together, and a list of dividers only.
    fill("cboRaceSelection", {"--Savage Races--", "--Common Races--", "Orc"});
    races.setListIndex(0);
    EXPECT_EQ(races.Text(), u"Orc");
    races.setListIndex(1);
    EXPECT_EQ(races.Text(), u"Orc");
    fill("cboRaceSelection", {"--Savage Races--", "--Empty--"});
    races.setListIndex(1);
    EXPECT_EQ(races.ListIndex(), -1);

    trait("--Undead--", "Template", "divider");
    trait("--Coast--", "Region", "divider");
    trait("--Trades--", "Profession", "Divider ");
    const struct {
        const char* list;
        const char* divider;
    } lists[] = {{"cboTemplate", "--Undead--"}, {"cboRegion", "--Coast--"}, {"cboProfession", "--Trades--"}};
    for (const auto& c : lists) {
        fill(c.list, {"None", c.divider});
        combo(c.list).setListIndex(1);
        EXPECT_EQ(combo(c.list).ListIndex(), 0) << c.list;
    }
}

TEST_F(TraitPickers, TheRaceFillsAdvancementLevelsAlignmentAndNoClasses)
{
    forms::CheckBox& noClass = *form.findControl<forms::CheckBox>(QStringLiteral("CheckNoClass"));
    combo("cboRaceCat").setText(QStringLiteral("Race"));
    EXPECT_FALSE(combo("cboAdvanced").Visible());
    EXPECT_FALSE(label("lblRaceLevel").Visible());
    EXPECT_EQ(noClass.Value(), 0);

    combo("cboRaceSelection").setText(QStringLiteral("Orc"));
    EXPECT_EQ(noClass.Value(), 1); // " No " after trimming
    EXPECT_EQ(combo("cboAlignment").Text(), u"Chaotic Evil");
    combo("cboRaceSelection").setText(QStringLiteral("Dwarf")); // no background: the box stays
    EXPECT_EQ(noClass.Value(), 1);
    combo("cboRaceSelection").setText(QStringLiteral("Human")); // background without "No"
    EXPECT_EQ(noClass.Value(), 0);

    combo("cboRaceSelection").setText(QStringLiteral("Ogre"));
    EXPECT_TRUE(combo("cboAdvanced").Visible() && combo("cboAdvanced").Enabled() && label("Label24").Visible());
    EXPECT_EQ(rows(combo("cboAdvanced")), QStringList({"None", "Size-Large", "5 HD", "6 HD", "Size-Huge"}));
    EXPECT_EQ(rows(combo("cboRaceLevel")), QStringList({"None", "1", "2", "x"}));
    EXPECT_TRUE(label("lblRaceLevel").Visible());

    // A size entry leads to the step after it; the last row back to "None".
    combo("cboAdvanced").setText(QStringLiteral("Size-Large"));
    EXPECT_EQ(combo("cboAdvanced").Text(), u"5 HD");
    combo("cboAdvanced").setText(QStringLiteral("Size-Huge"));
    EXPECT_EQ(combo("cboAdvanced").Text(), u"None");
    combo("cboRaceLevel").setText(QStringLiteral("x"));
    EXPECT_EQ(combo("cboRaceLevel").Text(), u"None");
    combo("cboRaceLevel").setText(QStringLiteral("2"));
    EXPECT_EQ(combo("cboRaceLevel").Text(), u"2");

    // "[ma]" with an empty "MA" shows "None" alone.
    combo("cboRaceSelection").setText(QStringLiteral("Imp"));
    EXPECT_EQ(rows(combo("cboAdvanced")), QStringList({"None"}));
    EXPECT_TRUE(combo("cboAdvanced").Visible() && combo("cboAdvanced").Enabled());
    EXPECT_FALSE(combo("cboRaceLevel").Visible());
}

TEST_F(TraitPickers, TheSameDomainTwicePutsTheListBackOnDeity)
{
    for (int i = 0; i < 2; ++i) {
        fill("cboDomainSelection", {"Deity", "Fire", "Sun"}, i);
        combo("cboDomainSelection", i).setListIndex(0);
    }
    combo("cboDomainSelection", 0).setText(QStringLiteral("Fire"));
    combo("cboDomainSelection", 1).setText(QStringLiteral("Fire"));
    EXPECT_EQ(combo("cboDomainSelection", 1).Text(), u"Deity");
    combo("cboDomainSelection", 1).setText(QStringLiteral("Sun"));
    EXPECT_EQ(combo("cboDomainSelection", 0).Text(), u"Fire");
    EXPECT_EQ(combo("cboDomainSelection", 1).Text(), u"Sun");
}

namespace {

struct ClassLists : OptionPanelForm {
    void SetUp() override
    {
        OptionPanelForm::SetUp();
        trait("--Arcane--", "Prestige Class", "divider");
        trait("Archmage", "Prestige Class", "archmage.vbs", "[Deity]Mystra[/Deity]", 10);
        trait("Loremaster", "Prestige Class", "loremaster.vbs", "[Alignment]:Lawful Good:[/Alignment]", 99);
        trait("Cleric", "Class", "cleric.vbs", "[RBG]:priest:[/RBG]", 20);
        trait("Commoner", "Class", "commoner.vbs", "", 0);
        trait("Fighter", "Class", "fighter.vbs", "", 80);
        trait("Fighter", "Class", "fighter.vbs", "", 20); // the later record counts
        fill("cboDeity", {"None", "Random", "Mystra"});
        combo("cboDeity").setListIndex(0);
        fill("cboProfession", {"Random", "Smith", "Priest"});
        combo("cboProfession").setListIndex(0);
        fill("cboAlignment", {"Random", "Lawful Good"});
        combo("cboAlignment").setListIndex(0);
        for (int i = 0; i < 4; ++i)
            fill("cboClassSelection", {"None", "Cleric", "Commoner", "Fighter"}, i);
        for (int i = 4; i < 8; ++i)
            fill("cboClassSelection", {"--Arcane--", "Archmage", "Loremaster", "NONE"}, i);
    }
    QStringList levelsAfter(int list, const char* picked)
    {
        combo("cboClassSelection", list).setText(QString::fromLatin1(picked));
        return rows(combo("cboClassLevel", list));
    }
    static QStringList numbers(int highest)
    {
        QStringList all;
        for (int i = 1; i <= highest; ++i)
            all << QString::number(i);
        return all;
    }
};

} // namespace

TEST_F(ClassLists, LevelListsFollowTheClassUpToTheCap)
{
    EXPECT_EQ(levelsAfter(0, "Fighter"), numbers(20));
    EXPECT_EQ(combo("cboClassLevel", 0).Text(), u"1");
    EXPECT_EQ(levelsAfter(1, "Commoner"), QStringList());
    EXPECT_EQ(combo("cboClassLevel", 1).ListIndex(), -1);
    EXPECT_EQ(levelsAfter(1, "None"), QStringList({"0"}));
    EXPECT_EQ(combo("cboClassLevel", 1).Text(), u"0");
    EXPECT_EQ(levelsAfter(5, "Archmage"), numbers(10));
    EXPECT_EQ(levelsAfter(5, "Loremaster"), numbers(50)); // capped
    EXPECT_EQ(levelsAfter(5, "NONE"), QStringList({"0"}));
}

TEST_F(ClassLists, PresetsDeityProfessionAndAlignment)
{
    combo("cboClassSelection", 0).setText(QStringLiteral("Cleric"));
    EXPECT_EQ(combo("cboDeity").Text(), u"Random");
    EXPECT_EQ(combo("cboProfession").Text(), u"Priest");

    combo("cboClassSelection", 4).setText(QStringLiteral("Archmage"));
    EXPECT_EQ(combo("cboDeity").Text(), u"Mystra");
    combo("cboClassSelection", 4).setText(QStringLiteral("Loremaster")); // no "Deity" tag
    EXPECT_EQ(combo("cboDeity").Text(), u"Mystra");
    EXPECT_EQ(combo("cboAlignment").Text(), u"Lawful Good");

    combo("cboClassSelection", 6).setListIndex(0); // a divider in row 0
    EXPECT_EQ(combo("cboClassSelection", 6).Text(), u"Archmage");
}
