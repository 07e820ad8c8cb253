// The Designer's bridges to the main window: pick lists, option boxes, the
// template, generate and save commands.
#include "core/message_box.h"
#include "core/files/text_file.h"
#include "designer/designer_neighbours.h"
#include "designer/designer_object.h"
#include "designer/designer_window_parts.h"
#include "designer/trait_catalogue_window_parts.h"
#include "platform/forms/forms.h"
#include "platform/vbscript/engine.h"
#include "scripting/trait_catalogue.h"
#include "scripting/trait_lists.h"
#include "startup/chooser/lifecycle.h"
#include "startup/main_window/frm_system_debug.h"
#include "startup/main_window/main_window_parts.h"
#include "startup/main_window/qx_main.h"
#include "tests/startup/install_folder.h"

#include <QAction>
#include <gtest/gtest.h>

namespace {

class SilentBoxes : public msgbox::Presenter {
public:
    int show(const QString&, int, const QString&) override { return msgbox::OK; }
};

struct MainWindowBridges : ::testing::Test {
    InstallFolder install;
    SilentBoxes boxes;
    vbs::Engine engine;
    QXMain* main = nullptr;

    void SetUp() override
    {
        install.addBundledRules();
        registerTraitCatalogueWindowParts();
        registerDesignerWindowParts();
        msgbox::setPresenter(&boxes);
        lifecycle::setEndHandler([] {});
        main = &QXMain::load();
        engine.addObject(QStringLiteral("Designer"), DesignerRef());
    }
    void TearDown() override
    {
        QXMain::unload();
        frmSystemDebug::unload();
        mainWindowParts() = MainWindowParts{};
        setTraitListTargets(nullptr);
        Traits.clear();
        designerNeighbours() = DesignerNeighbours{};
        Designer().SaveFileName.clear();
        msgbox::setPresenter(nullptr);
        lifecycle::setEndHandler(nullptr);
    }

    forms::ComboBox& combo(const char* name, int index = -1)
    {
        return *main->findControl<forms::ComboBox>(QString::fromLatin1(name), index);
    }
    void fill(const char* name, const QStringList& entries)
    {
        forms::ComboBox& box = combo(name);
        box.Clear();
        for (const QString& entry : entries)
            box.AddItem(entry);
    }
    QString eval(const char* expression) { return engine.eval(QString::fromLatin1(expression)).toString(); }
    void run(const char* statement) { engine.executeStatement(QString::fromLatin1(statement)); }
};

} // namespace

TEST_F(MainWindowBridges, RaceAndFirstClassLevelPickLists)
{
    fill("cboRaceSelection",
         {QStringLiteral("Human"), QStringLiteral("Elf"), QStringLiteral("Dwarf"), QStringLiteral(" ELF ")});
    const struct {
        const char* race;
        int index;
    } cases[] = {{"elf", 3}, {"Dwarf  ", 2}, {"Orc", 0}};
    for (const auto& c : cases) {
        run((std::string("Designer.DI_Race = \"") + c.race + "\"").c_str());
        EXPECT_EQ(combo("cboRaceSelection").ListIndex(), c.index) << c.race;
    }
    EXPECT_EQ(eval("Designer.DI_Race"), QStringLiteral("Human"));

    run("Designer.DI_ClassLevel1 = 3");
    EXPECT_EQ(combo("cboClassLevel", 0).Text(), QStringLiteral("3"));
    EXPECT_EQ(eval("Designer.DI_ClassLevel1 + 1"), QStringLiteral("4"));
    EXPECT_THROW(run("Designer.DI_ClassLevel1 = 999"), vbs::ScriptException);
}

TEST_F(MainWindowBridges, OptionBoxes)
{
    run("Designer.SetHPType \"Average\" : Designer.SetStatType \"No Such Method\"");
    EXPECT_EQ(combo("cboHPType").Text(), QStringLiteral("Average"));
    EXPECT_EQ(combo("cboStatType").Text(), QStringLiteral("Heroic"));

    fill("cboRaceLevel", {QStringLiteral(" NONE"), QStringLiteral("2"), QStringLiteral("x")});
    const struct {
        int index;
        const char* level;
    } cases[] = {{0, "0"}, {1, "2"}};
    for (const auto& c : cases) {
        combo("cboRaceLevel").setListIndex(c.index);
        EXPECT_EQ(eval("Designer.GetRacialLevel"), QString::fromLatin1(c.level));
    }
    combo("cboRaceLevel").setListIndex(2);
    EXPECT_THROW(eval("Designer.GetRacialLevel"), vbs::ScriptException);
}

TEST_F(MainWindowBridges, PlainStatBlocksAreAppendedInsideTheStatBlocksFolder)
{
    main->mnuNormalText_Click();
    install.makeFolder(QStringLiteral("statblocks"));
    run("Designer.SaveFileName = \"npcs.txt\" : Designer.SaveStatBlock \"First\" : Designer.SaveStatBlock \"Second\"");
    EXPECT_EQ(install.lines(QStringLiteral("statblocks/npcs.txt")),
              (QStringList{QStringLiteral("First"), QStringLiteral("Second")}));
    EXPECT_EQ(Designer().RTFBlock, QString());

    for (const char* name : {"..\\Quorvane.cfg", "", "/tmp/x.txt"}) {
        Designer().SaveFileName = QString::fromLatin1(name);
        EXPECT_THROW(run("Designer.SaveStatBlock \"Third\""), vbs::ScriptException) << name;
    }
}

TEST_F(MainWindowBridges, CommandsRunTheMainWindowsCommands)
{
    QStringList calls;
    DesignerNeighbours& n = designerNeighbours();
    n.SaveStatBlock = [&] { calls << QStringLiteral("save ") + Designer().RTFBlock; };
    n.LoadDesignerTemplate = [&] { calls << QStringLiteral("load ") + Designer().ScriptFile; };
    n.GenerateNPC = [&] { calls << QStringLiteral("generate"); };
    main->mnuFormattedText_Click();
    run("Designer.SaveStatBlock \"{\\rtf1 x}\" : Designer.LoadSDT \"Fighter.SDT\" : "
        "Designer.ExecSDT : Designer.InitLoad");
    EXPECT_EQ(calls, (QStringList{QStringLiteral("save {\\rtf1 x}"), QStringLiteral("load Fighter.SDT"),
                                  QStringLiteral("generate")}));
    EXPECT_EQ(Designer().RTFBlock, QString());
    EXPECT_EQ(Designer().ScriptFile, QStringLiteral("Fighter.SDT"));
}
