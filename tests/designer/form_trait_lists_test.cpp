#include "core/config_record.h"
#include "core/files/paths.h"
#include "designer/form_trait_lists.h"
#include "designer/trait_loader.h"
#include "platform/forms/combo_box.h"
#include "platform/forms/list_box.h"
#include "scripting/trait_catalogue.h"
#include "tests/scripting/host_calls.h"
#include "tests/scripting/rules_folder.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

QStringList entries(const forms::ComboBox& combo)
{
    QStringList items;
    for (int i = 0; i < combo.ListCount(); ++i)
        items << combo.List(i);
    return items;
}

class FormTraitListsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"cboRegion", "cboRaceCat", "cboRaceSelection", "cboProfession", "cboTemplate",
                                 "cboBloodline", "cboStatBlockFormat"})
            form.add<forms::ComboBox>(QString::fromLatin1(name));
        for (int index = 0; index < 8; ++index)
            form.add<forms::ComboBox>(QStringLiteral("cboClassSelection"), nullptr, index);
        form.add<forms::ListBox>(QStringLiteral("iScriptOptions"));
        setTraitListTargets(&lists);
        rules.write("traits.txt", "Fighter,Class,fighter.vbs,,20\r\nOrc,Race,orc.vbs,,,,[Deity]Gruumsh[/Deity]\r\n"
                                  "Hardy,NPC Options,hardy.vbs\r\n");
    }
    void TearDown() override
    {
        setTraitListTargets(nullptr);
        Traits.clear();
    }
    forms::ComboBox& combo(const char* name, int index = -1)
    {
        return *form.findControl<forms::ComboBox>(QString::fromLatin1(name), index);
    }

    ScratchRulesFolder rules;
    QWidget window;
    forms::Form form{&window};
    FormTraitLists lists{form};
};

TEST_F(FormTraitListsTest, TheLoaderFillsAndSelectsTheWindowsLists)
{
    int raceClicks = 0;
    combo("cboRaceSelection").Click = [&] { ++raceClicks; };
    LoadTraits(QStringLiteral("traits.txt"));

    EXPECT_EQ(entries(combo("cboClassSelection", 0)), QStringList({"Fighter"}));
    EXPECT_EQ(entries(combo("cboClassSelection", 2)), QStringList({"None", "Fighter"}));
    EXPECT_EQ(entries(combo("cboRaceCat")), QStringList({"Race"}));
    EXPECT_EQ(combo("cboRaceSelection").ListIndex(), 0);
    EXPECT_EQ(raceClicks, 1);
    EXPECT_EQ(combo("cboRegion").ListIndex(), -1);
    EXPECT_EQ(form.findControl<forms::ListBox>(QStringLiteral("iScriptOptions"))->List(0), "Hardy");
    EXPECT_EQ(lists.listText(QStringLiteral("cboTemplate")), "None");
}

TEST_F(FormTraitListsTest, AHiddenRaceListHidesRaceBackgrounds)
{
    LoadTraits(QStringLiteral("traits.txt"));
    EXPECT_EQ(GetTraitBackGround(QStringLiteral("Orc"), QStringLiteral("Race")), "[Deity]Gruumsh[/Deity]");
    combo("cboRaceSelection").setVisible(false);
    EXPECT_EQ(GetTraitBackGround(QStringLiteral("Orc"), QStringLiteral("Race")), "");
}

} // namespace
