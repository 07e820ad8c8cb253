// A fresh start with the bundled rules: Traits.vbs, included by the Designer,
// fills the main window's trait lists through "LoadDesignerData".
#include "core/message_box.h"
#include "designer/designer_window_parts.h"
#include "designer/trait_catalogue_window_parts.h"
#include "platform/forms/forms.h"
#include "scripting/trait_catalogue.h"
#include "scripting/trait_lists.h"
#include "startup/main_window/frm_system_debug.h"
#include "startup/chooser/lifecycle.h"
#include "startup/main_window/main_window_parts.h"
#include "startup/main_window/qx_main.h"
#include "tests/support/recorded_boxes.h"
#include "tests/startup/install_folder.h"

#include <gtest/gtest.h>

namespace {

struct FreshStart : ::testing::Test {
    InstallFolder install;
    RecordedBoxes boxes;
    int ends = 0;

    void SetUp() override
    {
        install.addBundledRules();
        Config.DefaultStatBlock = QStringLiteral("Standard"); // as the chosen setting gives it
        registerTraitCatalogueWindowParts();
        registerDesignerWindowParts();
        msgbox::setPresenter(&boxes);
        lifecycle::setEndHandler([this] { ++ends; });
    }
    void TearDown() override
    {
        QXMain::unload();
        frmSystemDebug::unload();
        mainWindowParts() = MainWindowParts{};
        setTraitListTargets(nullptr);
        Traits.clear();
        msgbox::setPresenter(nullptr);
        lifecycle::setEndHandler(nullptr);
    }

    QXMain& start()
    {
        QXMain& main = QXMain::load();
        main.Form_Activate();
        return main;
    }
    QStringList entries(const char* name, int index = -1) const
    {
        const auto* combo = QXMain::instance()->findControl<forms::ComboBox>(QString::fromLatin1(name), index);
        QStringList items;
        for (int i = 0; combo && i < combo->ListCount(); ++i)
            items << combo->List(i);
        return items;
    }
    QStringList failures() const { return install.lines(QStringLiteral("Debug.log")).filter(QStringLiteral("Failed: ")); }
};

} // namespace

TEST_F(FreshStart, TheBundledRulesFillTheTraitLists)
{
    QXMain& main = start();
    EXPECT_EQ(failures(), QStringList());
    EXPECT_TRUE(boxes.prompts.isEmpty());
    EXPECT_EQ(entries("cboRaceSelection").mid(0, 3),
              (QStringList{QStringLiteral("--Common Races--"), QStringLiteral("Human"), QStringLiteral("Dwarf")}));
    EXPECT_EQ(entries("cboClassSelection", 0).size(), 11);
    EXPECT_EQ(entries("cboClassSelection", 1).first(), QStringLiteral("None"));
    EXPECT_EQ(entries("cboTemplate"), QStringList({"None", "Celestial", "Fiendish", "Shadow-touched", "Titanborn"}));
    EXPECT_EQ(entries("cboRegion").size(), 4);
    EXPECT_EQ(entries("cboProfession").size(), 11);
    EXPECT_EQ(entries("cboStatBlockFormat"), QStringList({"Standard", "Compact"}));
    EXPECT_EQ(main.findControl<forms::ComboBox>(QStringLiteral("cboStatBlockFormat"))->Text(), QStringLiteral("Standard"));
    // Activation stored the filled lists as the defaults that "Reset Quorvane" restores.
    EXPECT_EQ(main.findControl<forms::ComboBox>(QStringLiteral("cboTemplate"))->Tag(),
              QStringLiteral("[Default]None[/Default]"));
}

TEST_F(FreshStart, ABrokenTraitsScriptIsLoggedAndTheStartGoesOn)
{
    const struct {
        QStringList script;
        const char* failure; // of the rebuild step
        int sexes;           // the entries filled before the script failed
    } cases[] = {
        {{QStringLiteral("Sub LoadDesignerData()"), QStringLiteral("    Designer.NoSuchMember"), QStringLiteral("End Sub")},
         "Object doesn't support this property or method: 'NoSuchMember' (Traits.vbs line 2)", 3},
        {{QStringLiteral("Sub LoadDesignerData()"), QStringLiteral("    x = \"cut short"), QStringLiteral("End Sub")},
         "Unterminated string constant (Traits.vbs line 2)", 0},
        {{}, "Sub or Function not defined: 'LoadDesignerData' (line 0)", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failure);
        install.write(QStringLiteral("scriptInstall/Traits.vbs"), c.script);
        if (install.exists(QStringLiteral("scripts"))) // installed by the start before
            install.write(QStringLiteral("scripts/Traits.vbs"), c.script);
        QFile::remove(install.path(QStringLiteral("Debug.log")));
        QXMain& main = start();
        ASSERT_EQ(failures().size(), 2) << failures().join(u'\n').toStdString(); // the rebuild step, then the default format that is not listed
        EXPECT_EQ(failures()[0], QStringLiteral("Failed: mnuRebuildInfo_Click: ") + QString::fromUtf8(c.failure));
        const QStringList lines = install.lines(QStringLiteral("Debug.log"));
        EXPECT_TRUE(lines.contains(QStringLiteral("Loading: Rebuild Menus")));
        EXPECT_TRUE(lines.contains(QStringLiteral("Loading: Establish Default Statblock")));
        EXPECT_EQ(entries("cboRaceSelection"), QStringList());
        EXPECT_EQ(entries("cboSex").size(), c.sexes);
        EXPECT_EQ(ends, 0);
        EXPECT_TRUE(main.StatOrderArmed);
    }
}

TEST_F(FreshStart, AMissingRulesFolderShowsItsMessageAndTheStartGoesOn)
{
    Config.RulesFolder = QStringLiteral("\\rules\\"); // the chosen setting's folder
    install.write(QStringLiteral("rules"), {QStringLiteral("a file where the rules folder belongs")});
    QXMain::load();
    ASSERT_EQ(boxes.prompts.size(), 1);
    EXPECT_TRUE(boxes.prompts[0].startsWith(QStringLiteral("Error Running ")));
    EXPECT_TRUE(boxes.prompts[0].endsWith(QStringLiteral("Traits.vbs [Line: 0 Col: 0]\r\nError: Path not found")))
        << boxes.prompts[0].toStdString();
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(install.lines(QStringLiteral("Debug.log")).contains(QStringLiteral("Loading: Monster DB Loaded")));
}
