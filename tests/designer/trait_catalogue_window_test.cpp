// The trait catalogue in the loaded main window.
#include "designer/trait_catalogue_window_parts.h"
#include "platform/forms/forms.h"
#include "scripting/trait_catalogue.h"
#include "scripting/trait_lists.h"
#include "startup/main_window/frm_system_debug.h"
#include "startup/main_window/main_window_parts.h"
#include "startup/main_window/qx_main.h"
#include "tests/startup/install_folder.h"

#include <gtest/gtest.h>

namespace {

struct TraitCatalogueWindow : ::testing::Test {
    InstallFolder install;
    QXMain* main = nullptr;

    void SetUp() override
    {
        install.addBundledRules();
        registerTraitCatalogueWindowParts();
        main = &QXMain::load();
        mainWindowParts().LoadTraits(*main, QStringLiteral("traits.txt"));
    }
    void TearDown() override
    {
        QXMain::unload();
        frmSystemDebug::unload();
        mainWindowParts() = MainWindowParts{};
        setTraitListTargets(nullptr);
        Traits.clear();
    }

    QStringList entries(const char* name, int index = -1) const
    {
        const auto* combo = main->findControl<forms::ComboBox>(QString::fromLatin1(name), index);
        QStringList items;
        for (int i = 0; combo && i < combo->ListCount(); ++i)
            items << combo->List(i);
        return items;
    }
};

TEST_F(TraitCatalogueWindow, LoadTraitsFileFillsTheWindowsLists)
{
    EXPECT_EQ(entries("cboRaceCat"), QStringList({"Race", "Common Races", "Savage Races"}));
    EXPECT_EQ(entries("cboRaceSelection").value(1), "Human");
    EXPECT_EQ(entries("cboClassSelection", 1).value(0), "None");
    EXPECT_EQ(entries("cboClassSelection", 0).value(0), "Barbarian");
    EXPECT_EQ(entries("cboTemplate"), QStringList({"None", "Celestial", "Fiendish", "Shadow-touched", "Titanborn"}));
    EXPECT_EQ(main->findControl<forms::ComboBox>(QStringLiteral("cboStatBlockFormat"))->Text(), "Standard");
}

TEST_F(TraitCatalogueWindow, SortedListsAreRefilledFromTheCatalogue)
{
    main->findControl<forms::CheckBox>(QStringLiteral("SortTraits"))->setValue(1);
    main->SortTraits_Click();
    EXPECT_EQ(entries("cboRaceSelection"), QStringList({"Dwarf", "Elf", "Gnome", "Half-Elf", "Half-Orc", "Halfling", "Human", "Orc"}));
}

} // namespace
