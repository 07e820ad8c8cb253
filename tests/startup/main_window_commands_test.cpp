// The main window's menus and the start-up commands behind them.
#include "install_folder.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/forms.h"
#include "platform/vb/vb_error.h"
#include "startup/chooser/frm_about.h"
#include "startup/chooser/frm_setting_selection.h"
#include "startup/chooser/frm_splash.h"
#include "startup/main_window/frm_system_debug.h"
#include "startup/main_window/main_window_parts.h"
#include "startup/main_window/qx_main.h"
#include "startup/rule_tables/spell_chains.h"
#include "startup/chooser/start_state.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {
struct Commands : ::testing::Test {
    InstallFolder install;
    QXMain* main = nullptr;

    void SetUp() override
    {
        install.addBundledRules();
        main = &QXMain::load();
    }
    void TearDown() override
    {
        QXMain::unload();
        frmSystemDebug::unload();
        mainWindowParts() = MainWindowParts{};
    }

    template <class T>
    T& control(const char* name)
    {
        return *main->findControl<T>(QString::fromLatin1(name));
    }
    QString tabCaption() { return control<forms::TabStrip>("SSTab3").TabCaption(0); }
    bool ticked(const char* item) { return main->menuItem(QString::fromLatin1(item))->isChecked(); }
};
} // namespace

TEST_F(Commands, MenuCaptionsShortcutsAndStates)
{
    struct Case {
        const char* name;
        const char* caption;
        const char* key;
        bool visible;
        bool enabled;
    };
    const Case cases[] = {
        {"mnu_GenerateNPC", "Generate NPC", "F5", true, false},
        {"mnuSystemDebug", "System Debug", "Ctrl+D", true, true},
        {"mnuSaveStatBlock", "Save Stat Block", "Ctrl+S", true, false},
        {"mnuQuit", "Exit Quorvane", "", true, true},
        {"mnuClearNPCList", "Clear NPC List", "", true, true},
        {"mnuResetQRVN", "Reset Quorvane", "", true, true},
        {"mnuSaveAsDefeaultDO", "Save as Default Designer Options", "", true, true},
        {"mnuRebuildInfo", "Rebuild Info", "", false, false},
        {"mnuRunEncounter", "Run Encounter", "", false, false},
        {"mnuTestScreen", "Test Screen", "", false, false},
        {"mnuModifyHP", "Modify Hit Points", "", false, false},
        {"mnuReloadDC", "Reload Designer Config", "", true, true},
        {"mnuloadtraitsfile", "Load Traits File", "", true, true},
        {"mnuAboutScreen", "About", "", true, true},
        {"mnuNPCGen", "NPC Options", "", true, true},
        {"mnuDO", "Designer Options", "", true, true},
        {"mnuInterfaces", "Builder Options", "", true, true},
        {"mnuAbout", "About", "", true, true},
        {"mnuCoreTask", "CoreTask", "", true, false},
        {"mnuSaveDesigner", "Save NPC Template", "", true, false},
        {"mnuLoadDesigner", "Load NPC Template", "", true, false},
        {"mnuNormalText", "Normal Text", "", true, true},
        {"mnuFormattedText", "Formatted Text", "", true, true},
    };
    for (const Case& c : cases) {
        QAction* item = main->menuItem(QString::fromLatin1(c.name));
        ASSERT_NE(item, nullptr) << c.name;
        EXPECT_EQ(item->iconText(), QString::fromLatin1(c.caption)) << c.name; // the caption without its "&"
        EXPECT_EQ(item->shortcut().toString(), QString::fromLatin1(c.key)) << c.name;
        EXPECT_EQ(item->isVisible(), c.visible) << c.name;
        if (c.visible) // Qt disables every hidden action
            EXPECT_EQ(item->isEnabled(), c.enabled) << c.name;
    }
    EXPECT_FALSE(main->menuItem(QStringLiteral("mnssbd"))->isVisible());
    EXPECT_FALSE(main->menuItem(QStringLiteral("mnuMonster"))->isVisible());
}

TEST_F(Commands, DropDownHeightsOfTheRaceAndClassLists)
{
    EXPECT_EQ(control<forms::ComboBox>("cboRaceSelection").combo()->maxVisibleItems(), 15);
    for (int slot = 0; slot < 8; ++slot) {
        EXPECT_EQ(main->findControl<forms::ComboBox>(QStringLiteral("cboClassSelection"), slot)->combo()->maxVisibleItems(), 11);
        EXPECT_EQ(main->findControl<forms::ComboBox>(QStringLiteral("cboClassLevel"), slot)->combo()->maxVisibleItems(), 10);
    }
}

TEST_F(Commands, SaveAsDefaultWritesTheCheckBoxesFlags)
{
    const QString flags = QStringLiteral(":0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:1:");
    mainWindowParts().GetDesignerOptions = [&](QXMain&) { return flags; };
    main->mnuSaveAsDefeaultDO_Click();
    const QStringList lines = install.lines(QStringLiteral("Quorvane.cfg"));
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[6], flags);
    EXPECT_EQ(lines[0], QStringLiteral("\\scripts\\"));
}

TEST_F(Commands, MaximisingKeepsTheSizeAtTheCorner)
{
    main->show();
    main->move(40, 30);
    main->showMaximized();
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    EXPECT_EQ(main->size(), QSize(625, 583));
    EXPECT_EQ(main->pos(), QPoint(0, 0));
}

TEST_F(Commands, AboutShowsTheMainTitleAndAClickOnThePictureClosesIt)
{
    main->setCaption(QStringLiteral("Quorvane - Realms [Version 1.0.199] "));
    frmAbout about(main);
    about.show();
    EXPECT_EQ(about.Caption(), QStringLiteral("Quorvane - Realms [Version 1.0.199] "));
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(about.Image1.widget(), &release);
    EXPECT_FALSE(about.isVisible());
}

TEST_F(Commands, SplashTickOpensTheChooserOnce)
{
    frmSplash splash;
    splash.show();
    EXPECT_TRUE(splash.Timer1.isActive());
    EXPECT_EQ(splash.Timer1.interval(), 750);
    splash.Timer1_Timer();
    EXPECT_TRUE(frmSettingSelection::loaded());
    EXPECT_TRUE(frmSettingSelection::instance().isVisible());
    EXPECT_FALSE(splash.Timer1.isActive());
    EXPECT_FALSE(splash.isVisible());
    frmSettingSelection::unload();
}

TEST_F(Commands, FormattedAndNormalViewsSwitchTheTabCaption)
{
    EXPECT_TRUE(ticked("mnuFormattedText"));
    main->mnuFormattedText_Click(); // already ticked: nothing changes
    EXPECT_EQ(tabCaption(), QStringLiteral("Stat Block [Formatted]"));
    main->mnuNormalText_Click();
    EXPECT_EQ(tabCaption(), QStringLiteral("Stat Block [Text]"));
    EXPECT_TRUE(ticked("mnuNormalText"));
    EXPECT_FALSE(ticked("mnuFormattedText"));
    EXPECT_TRUE(control<forms::TextBox>("txtNPCStatBlock").Visible());
    EXPECT_FALSE(control<forms::RichTextBox>("rtfNPCStatBlock").Visible());
    main->mnuNormalText_Click();
    EXPECT_EQ(tabCaption(), QStringLiteral("Stat Block [Text]"));
    main->menuItem(QStringLiteral("mnuFormattedText"))->trigger(); // through the menu
    EXPECT_EQ(tabCaption(), QStringLiteral("Stat Block [Formatted]"));
    EXPECT_TRUE(ticked("mnuFormattedText"));
    EXPECT_FALSE(ticked("mnuNormalText"));
}

TEST_F(Commands, ClearNPCListEmptiesTheListAndTheView)
{
    NPCList.push_back({QStringLiteral("Guard"), QStringLiteral("Guard, Human Warrior 1")});
    control<forms::ListBox>("StatBlockList").AddItem(QStringLiteral("Guard"));
    control<forms::RichTextBox>("rtfNPCStatBlock").setText(QStringLiteral("Guard, Human Warrior 1"));
    main->mnuClearNPCList_Click();
    EXPECT_EQ(control<forms::ListBox>("StatBlockList").ListCount(), 0);
    EXPECT_EQ(control<forms::RichTextBox>("rtfNPCStatBlock").Text(), QString());
    ASSERT_EQ(NPCList.size(), 1u); // one empty entry, not none
    EXPECT_EQ(NPCList[0].Text1, QString());
    EXPECT_EQ(NPCList[0].Text2, QString());
}

TEST_F(Commands, ResetQuorvaneRestoresTheLastActivation)
{
    auto& name = control<forms::TextBox>("txtNPCName");
    name.setText(QStringLiteral("12"));
    control<forms::ListBox>("sScriptOptions").AddItem(QStringLiteral("Q1"));
    main->Form_Activate();
    EXPECT_EQ(name.Tag(), QStringLiteral("[Default]12[/Default]"));
    name.setText(QStringLiteral("Bob"));
    main->mnuResetQRVN_Click();
    EXPECT_EQ(name.Text(), QStringLiteral("12"));
    EXPECT_EQ(control<forms::ListBox>("sScriptOptions").ListCount(), 0);
}

TEST_F(Commands, CopyPutsRichAndPlainText)
{
    control<forms::RichTextBox>("rtfNPCStatBlock").setFormattedText(QStringLiteral("<b>Guard</b> CR 1"));
    main->CommandCopy_Click();
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->text(), QStringLiteral("Guard CR 1"));
    EXPECT_TRUE(copied->hasHtml());
    EXPECT_TRUE(copied->html().contains(QStringLiteral("font-weight"))) << copied->html().toStdString();
    EXPECT_EQ(control<forms::RichTextBox>("rtfNPCStatBlock").SelLength(), 0);
}

TEST_F(Commands, LoadTraitsFilePassesTheNameOnly)
{
    struct PickFile : forms::DialogBackend {
        QString picked;
        QString startedIn;
        std::optional<FileAnswer> file(const FileRequest& r) override
        {
            startedIn = r.initDir;
            if (picked.isEmpty())
                return std::nullopt; // cancelled
            return FileAnswer{{picked}, 1};
        }
        std::optional<QColor> color(const QColor&, bool, QWidget*) override { return std::nullopt; }
        std::optional<QFont> font(const QFont&, QWidget*) override { return std::nullopt; }
        std::optional<PrintAnswer> print(const PrintRequest&) override { return std::nullopt; }
        std::optional<PageAnswer> pageSetup(QWidget*) override { return std::nullopt; }
    } dialogs;
    install.write(QStringLiteral("elsewhere/more_traits.txt"), {QStringLiteral("Orc,Race,orc.vbs")});
    dialogs.picked = install.path(QStringLiteral("elsewhere/more_traits.txt"));
    forms::setDialogBackend(&dialogs);
    QStringList loaded;
    mainWindowParts().LoadTraits = [&](QXMain&, const QString& name) { loaded << name; };

    main->mnuloadtraitsfile_Click();
    dialogs.picked = install.path(QStringLiteral("elsewhere/missing.txt"));
    main->mnuloadtraitsfile_Click();
    dialogs.picked.clear();
    main->mnuloadtraitsfile_Click();
    forms::setDialogBackend(nullptr);

    EXPECT_EQ(loaded, QStringList{QStringLiteral("more_traits.txt")});
    EXPECT_TRUE(dialogs.startedIn.endsWith(QStringLiteral("/scripts")));
}

TEST_F(Commands, RightClickOnTheCharacterListShowsTheEditorMenu)
{
    main->show();
    auto* list = qobject_cast<QAbstractScrollArea*>(control<forms::ListBox>("StatBlockList").widget());
    ASSERT_NE(list, nullptr);
    auto* editor = main->findChild<QMenu*>(QStringLiteral("mnuStatBlockList"));
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->isVisible());
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5), list->viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(list->viewport(), &rightClick);
    EXPECT_TRUE(editor->isVisible());
    QStringList captions;
    for (QAction* item : editor->actions()) {
        if (item->isVisible() && !item->isSeparator())
            captions << item->iconText();
    }
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Modify Abilities"), QStringLiteral("Modify Armor/Shield"),
                                     QStringLiteral("Modify Spells"), QStringLiteral("Generate StatBlock"),
                                     QStringLiteral("Game Ready Card")}));
    editor->hide();
}

TEST_F(Commands, AFailingMenuCommandIsLoggedAndTheWindowStays)
{
    mainWindowParts().LoadDesignerData = [](QXMain&) { throw vb::VbError(9, QStringLiteral("Subscript out of range")); };
    QAction* rebuild = main->menuItem(QStringLiteral("mnuRebuildInfo"));
    rebuild->setVisible(true); // hidden items take no clicks
    rebuild->trigger();
    const QStringList lines = install.lines(QStringLiteral("Debug.log"));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last(), QStringLiteral("Failed: mnuRebuildInfo: Subscript out of range"));
    EXPECT_EQ(QXMain::instance(), main);
}

TEST_F(Commands, MainListsAndRebuildInfoFillTheirEntries)
{
    struct Case {
        const char* name;
        int index;
        int count;
        const char* first;
        const char* selected;
    };
    const Case cases[] = {
        {"cboAdvanced", -1, 51, "None", "None"},
        {"cboClassLevel", 0, 50, "1", "1"},
        {"cboClassLevel", 1, 51, "0", "0"},
        {"cboClassLevel", 3, 51, "0", "0"},
        {"cboClassLevel", 4, 51, "0", "0"},
        {"cboClassLevel", 7, 51, "0", "0"},
        {"cboSex", -1, 3, "Random", "Random"},
        {"cboTemplate", -1, 1, "None", "None"},
        {"cboParagon", -1, 1, "N/A", "N/A"},
        {"cboParagonDetail", -1, 1, "N/A", "N/A"},
    };
    for (int run = 0; run < 2; ++run) { // a second "Rebuild Info" gives the same lists
        for (const Case& c : cases) {
            const auto* combo = main->findControl<forms::ComboBox>(QString::fromLatin1(c.name), c.index);
            ASSERT_NE(combo, nullptr) << c.name;
            EXPECT_EQ(combo->ListCount(), c.count) << c.name << c.index;
            EXPECT_EQ(combo->List(0), QString::fromLatin1(c.first)) << c.name << c.index;
            EXPECT_EQ(combo->Text(), QString::fromLatin1(c.selected)) << c.name << c.index;
        }
        EXPECT_EQ(main->findControl<forms::ComboBox>(QStringLiteral("cboAdvanced"))->List(50), QStringLiteral("50 HD"));
        EXPECT_EQ(main->findControl<forms::ComboBox>(QStringLiteral("cboClassLevel"), 7)->List(50), QStringLiteral("50"));
        main->mnuRebuildInfo_Click();
    }
    ASSERT_FALSE(SpellChains.empty()); // loaded with the fixed lists
    EXPECT_EQ(SpellChains.front().Name, QStringLiteral(":Cure Light Wounds:"));
}
