// Script questions, the advanced size and the paragon choice of the option panel.
#include "generation/option_panel/paragon_choice.h"
#include "generation/option_panel/script_questions.h"
#include "option_panel_form.h"
#include "platform/vb/vb_error.h"

namespace {

struct ScriptQuestions : OptionPanelForm {
    void SetUp() override
    {
        OptionPanelForm::SetUp();
        fill("cboTemplate", {"None", "Ghost"});
    }
    void pickRace(const char* race)
    {
        fill("cboRaceSelection", {QString::fromLatin1(race)});
        combo("cboRaceSelection").setListIndex(0);
    }
    // "caption=answer,answer" of every shown slot.
    QStringList shown() const
    {
        QStringList all;
        for (int i = 0; i < 8; ++i) {
            if (label("LblScriptQ", i).Visible())
                all << label("LblScriptQ", i).Caption() + u'=' + rows(combo("cboScriptQ", i)).join(u',');
        }
        return all;
    }
};

} // namespace

TEST_F(ScriptQuestions, TheRaceAndTemplateQuestionsFillTheSlotsInTableOrder)
{
    trait("Ghost", "Template", "ghost.vbs", "[Q]Haunt:house:ship[/Q]");
    trait("Elf", "Race", "elf.vbs", "[Q]Faith:devout:lapsed|  |Mood:random:none:calm[/Q]");
    pickRace("Elf");
    EXPECT_EQ(shown(), QStringList({"Faith=devout,lapsed", "Mood=random,none,calm"}));
    EXPECT_EQ(combo("cboScriptQ", 0).Text(), u"devout");
    EXPECT_EQ(combo("cboScriptQ", 1).Text(), u"random");
    EXPECT_EQ(form.findControl<forms::TabStrip>(QStringLiteral("SSTab3"))->Tab(), 2);

    combo("cboTemplate").setText(QStringLiteral("Ghost"));
    EXPECT_EQ(shown(), QStringList({"Haunt=house,ship", "Faith=devout,lapsed", "Mood=random,none,calm"}));

    ASO_TDS_Link(form);
    EXPECT_EQ(records(), QStringList({"NPCQ/Haunt/house", "NPCQ/Faith/devout", "NPCQ/Mood/calm"}));
}

TEST_F(ScriptQuestions, OnlyWholeQuestionsTakeASlot)
{
    const struct {
        const char* raceTags;
        QStringList expected;
    } cases[] = {
        {"[q]Faith:devout[/q]", {"Haunt=house"}},
        {"[Q]|:Faith::devout:| :: |Mood:calm:[/Q]", {"Faith=devout", "Mood=calm", "Haunt=house"}},
        {"[Q]Faith:devout|Alone|Mood:calm[/Q]", {"Faith=devout", "Haunt=house"}}, // a question without answers ends the race's
        {"[Q]Faith:devout[/Q", {"Haunt=house"}},
        {"[Q]A:1|B:2|C:3|D:4|E:5|F:6|G:7|H:8|I:9[/Q]", {"A=1", "B=2", "C=3", "D=4", "E=5", "F=6", "G=7", "H=8"}},
    };
    for (const auto& c : cases) {
        Traits.assign(1, TraitRecord{});
        trait("Elf", "Race", "elf.vbs", c.raceTags);
        trait("Ghost", "Template", "ghost.vbs", "[Q]Haunt:house[/Q]");
        combo("cboTemplate").setListIndex(0);
        pickRace("Elf");
        combo("cboTemplate").setText(QStringLiteral("Ghost"));
        EXPECT_EQ(shown(), c.expected) << c.raceTags;
    }
}

TEST_F(ScriptQuestions, AClassShowsItsQuestionsWithTheRace)
{
    trait("Elf", "Race", "elf.vbs", "[Q]Faith:devout[/Q]");
    trait("Fighter", "Class", "fighter.vbs", "[Q]Style: sword:axe[/Q]", 20);
    pickRace("Elf");
    fill("cboClassSelection", {"Fighter"}, 0);
    combo("cboClassSelection", 0).setListIndex(0);
    EXPECT_EQ(shown(), QStringList({"Faith=devout", "Style= sword,axe"}));
    combo("cboScriptQ", 1).setListIndex(0);
    ASO_TDS_Link(form);
    EXPECT_EQ(records(), QStringList({"NPCQ/Faith/devout", "NPCQ/Style/sword"})); // picked answers are trimmed
}

TEST_F(ScriptQuestions, TheAdvancedSizeIsTheLastSizeBeforeThePickedStep)
{
    const struct {
        const char* ma;
        const char* picked;
        QStringList expected;
    } cases[] = {
        {":Size-Large:9 HD:10 HD:", "9 HD", {"Advanced Size/NPC/Large"}},
        {":Size-Large:9 HD:Size-Huge:11 HD:", "11 HD", {"Advanced Size/NPC/Huge"}},
        {":Size-Large:9 HD:Size-Huge:11 HD:", "10 HD", {}},
        {":9 HD:Size-Large:", "9 HD", {"Advanced Size/NPC/"}},
    };
    for (const auto& c : cases) {
        CurrentNPC = NPCRecord{};
        Traits.assign(1, TraitRecord{});
        trait("Ogre", "Race", "ogre.vbs", QStringLiteral("[ma][MA]") + QString::fromLatin1(c.ma) + QStringLiteral("[/MA]"));
        pickRace("Ogre");
        fill("cboAdvanced", {QString::fromLatin1(c.picked)});
        combo("cboAdvanced").setListIndex(0);
        ResolveAdvancedTag(form);
        EXPECT_EQ(records(), c.expected) << c.ma << c.picked;
    }
    Traits.assign(1, TraitRecord{});
    trait("Ogre", "Race", "ogre.vbs", "[ma][MA]:Size-Large:9 HD:");
    EXPECT_THROW(ResolveAdvancedTag(form), vb::VbError);
}

namespace {

struct ParagonChoice : OptionPanelForm {
    void SetUp() override
    {
        OptionPanelForm::SetUp();
        trait("Elf", "Race", "elf.vbs");
        trait("Ghost", "Template", "ghost.vbs");
        trait("Dwarf", "Race", "dwarf.vbs");
        trait("Elf", "Paragon", "elfparagon.vbs", "[PL]: Level 1 :Level 2:Level 3:[/PL]");
        trait("Ghost", "Paragon", "ghostparagon.vbs", "[Note]none[/Note]");
        trait("Dwarf", "Paragon", "dwarfparagon.vbs", "[PL] : :[/PL]");
        for (TraitRecord& record : Traits)
            record.RPAFlag = record.Kind == u"Paragon" ? QString() : QStringLiteral(" Y");
        fill("cboParagonDetail", {"N/A"});
        fill("cboParagon", {"N/A"});
        fill("cboRaceSelection", {"Human", "Elf", "Dwarf"});
        fill("cboTemplate", {"None", "Ghost"});
        combo("cboTemplate").setListIndex(0);
    }
};

} // namespace

TEST_F(ParagonChoice, RaceAndTemplateOfferTheirParagons)
{
    combo("cboRaceSelection").setText(QStringLiteral("Human"));
    EXPECT_EQ(rows(combo("cboParagonDetail")), QStringList({"Paragon"}));
    EXPECT_FALSE(combo("cboParagonDetail").Visible() || combo("cboParagonDetail").Enabled());
    EXPECT_FALSE(combo("cboParagon").Visible());

    combo("cboRaceSelection").setText(QStringLiteral("Elf"));
    combo("cboTemplate").setText(QStringLiteral("Ghost"));
    EXPECT_EQ(rows(combo("cboParagonDetail")), QStringList({"Paragon", "Elf", "Ghost"}));
    EXPECT_EQ(combo("cboParagonDetail").Text(), u"Paragon");
    EXPECT_TRUE(combo("cboParagonDetail").Visible() && combo("cboParagon").Visible());
}

TEST_F(ParagonChoice, TheLevelListFollowsThePLTag)
{
    combo("cboRaceSelection").setText(QStringLiteral("Elf"));
    combo("cboTemplate").setText(QStringLiteral("Ghost"));
    forms::ComboBox& choice = combo("cboParagonDetail");
    forms::ComboBox& levels = combo("cboParagon");
    choice.setText(QStringLiteral("Elf"));
    EXPECT_EQ(rows(levels), QStringList({"Level 1", "Level 2", "Level 3"}));
    EXPECT_EQ(levels.Text(), u"Level 1");
    choice.setText(QStringLiteral("Ghost")); // no "PL" tag
    EXPECT_EQ(rows(levels), QStringList({"N/A"}));

    combo("cboRaceSelection").setText(QStringLiteral("Dwarf"));
    combo("cboParagonDetail").setText(QStringLiteral("Dwarf")); // only blank levels
    EXPECT_EQ(rows(levels), QStringList());
    EXPECT_EQ(levels.ListIndex(), -1);

    Traits.back().Background = QStringLiteral("[PL]:Level 1:"); // not closed
    fill("cboParagon", {"Level 4"});
    choice.setText(QStringLiteral("Paragon"));
    choice.setText(QStringLiteral("Dwarf"));
    EXPECT_EQ(rows(levels), QStringList({"Level 4"}));
    EXPECT_TRUE(levels.Enabled());

    fill("cboParagonDetail", {"N/A", "Paragon"});
    choice.setListIndex(1);
    choice.setListIndex(0);
    EXPECT_FALSE(levels.Enabled());
}
