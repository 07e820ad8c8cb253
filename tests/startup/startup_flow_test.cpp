// A fresh install started offscreen: the chooser, "Design!", the main window
// and the load lines in "Debug.log" and the debug window.
#include "core/debug_log.h"
#include "core/message_box.h"
#include "core/files/text_file.h"
#include "core/files/work_folder.h"
#include "install_folder.h"
#include "platform/forms/forms.h"
#include "startup/chooser/frm_setting_selection.h"
#include "startup/main_window/frm_system_debug.h"
#include "startup/chooser/lifecycle.h"
#include "startup/main_window/load_sequence.h"
#include "startup/main_window/main_window_parts.h"
#include "startup/main_window/qx_main.h"
#include "tests/support/recorded_boxes.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {
// The lines of a complete start, in order.
const QStringList ExpectedLines = {
    QStringLiteral("Loading: Debug System"),
    QStringLiteral("Loading: New Install Checking"),
    QStringLiteral("Loading: NPC Configuration"),
    QStringLiteral("Loading: NPC Configuration 1"),
    QStringLiteral("Loading: NPC Configuration 2"),
    QStringLiteral("Loading: Initializing System"),
    QStringLiteral("Loading: Created Default Directory Structure"),
    QStringLiteral("Loading: Some Default Data Loaded "),
    QStringLiteral("Loading: Monster DB Loaded"),
    QStringLiteral("Loading: Building Main Arrays"),
    QStringLiteral("Loading: Loading Main List"),
    QStringLiteral("Loading: Rehash Script Engine"),
    QStringLiteral("Loading: Max Class Level:50"),
    QStringLiteral("Loading: Max PrC Level:50"),
    QStringLiteral("Loading: Level Assignment"),
    QStringLiteral("Loading: NPC Sex"),
    QStringLiteral("Loading: Combo Templates"),
    QStringLiteral("Loading: Run LoadDesignerData from Traits.vbs"),
    QStringLiteral("Loading: Finished LoadDesignerData from Traits.vbs"),
    QStringLiteral("Loading: Rebuild Menus"),
    QStringLiteral("Loading: Factor System Engaged"),
    QStringLiteral("Loading: Pre Data In Place"),
    QStringLiteral("Loading: Spell Data Loaded"),
    QStringLiteral("Loading: Specific Data Loaded"),
    QStringLiteral("Loading: Weapon Designer Loaded"),
    QStringLiteral("Loading: Feat Designer Loaded"),
    QStringLiteral("Loading: Skill AI Operational"),
    QStringLiteral("Loading: Loaded Gods"),
    QStringLiteral("Loading: Reset NPC Structure"),
    QStringLiteral("Loading: Establish Default Statblock"),
};

// Every file and folder below folder, relative to it.
QStringList tree(const QString& folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << QDir(folder).relativeFilePath(it.next());
    entries.sort();
    return entries;
}

void settleEvents()
{
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
}

struct FreshInstall : ::testing::Test {
    InstallFolder install;
    RecordedBoxes boxes;
    int ends = 0;

    void SetUp() override
    {
        install.write(QStringLiteral("ConfigFiles/Emberhold_Setting.cfg"),
                      {QStringLiteral(":Emberhold:\\scripts\\::Standard:yes:[MaxSL]9[/MaxSL]:")});
        install.write(QStringLiteral("ConfigFiles/Dusk_Setting.cfg"), {QStringLiteral(":Dusk:\\scripts\\:-m:Short:no::")});
        install.addBundledRules();
        msgbox::setPresenter(&boxes);
        lifecycle::setEndHandler([this] { ++ends; });
        // The stat-block formats of the trait catalogue, which "Rebuild Info" lists.
        mainWindowParts().LoadDesignerData = [](QXMain& w) {
            w.findControl<forms::ComboBox>(QStringLiteral("cboStatBlockFormat"))->AddItem(QStringLiteral("Standard"));
        };
    }

    void TearDown() override
    {
        frmSettingSelection::unload();
        QXMain::unload();
        frmSystemDebug::unload();
        settleEvents();
        msgbox::setPresenter(nullptr);
        lifecycle::setEndHandler(nullptr);
        mainWindowParts() = MainWindowParts{};
    }

    frmSettingSelection& chooser()
    {
        frmSettingSelection& window = frmSettingSelection::instance();
        window.show();
        settleEvents();
        return window;
    }
};
} // namespace

TEST_F(FreshInstall, DesignOpensTheMainWindowAndLogsTheLoadLinesInOrder)
{
    frmSettingSelection& window = chooser();
    ASSERT_EQ(window.cboSetting.ListCount(), 2);
    EXPECT_EQ(window.cboSetting.Text(), QStringLiteral("Emberhold"));

    window.Command1.button()->click();
    settleEvents();

    QXMain* main = QXMain::instance();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Quorvane - Emberhold [Version 1.0.199] "));
    EXPECT_EQ(main->size(), QSize(625, 583));
    EXPECT_FALSE(frmSettingSelection::loaded());
    EXPECT_TRUE(main->StatOrderArmed);
    EXPECT_EQ(Config.RulesFolder, QStringLiteral("\\scripts\\"));
    EXPECT_EQ(Config.GameSystem, QStringLiteral("Fantasy"));
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(boxes.prompts.isEmpty());

    EXPECT_EQ(install.lines(QStringLiteral("Debug.log")).join(u'\n'), ExpectedLines.join(u'\n'));
    EXPECT_EQ(frmSystemDebug::instance().Text1.Text(), QStringLiteral("\r\n") + ExpectedLines.join(QStringLiteral("\r\n")));
    EXPECT_FALSE(frmSystemDebug::instance().isVisible());
    EXPECT_TRUE(QFileInfo(install.path(QStringLiteral("statblocks"))).isDir());
    EXPECT_TRUE(QFileInfo(install.path(QStringLiteral("templates"))).isDir());
    EXPECT_TRUE(install.exists(QStringLiteral("Quorvane.cfg")));
    EXPECT_EQ(install.lines(QStringLiteral("DesignerOptions.cfg")),
              (QStringList{QStringLiteral("SCREENW:625"), QStringLiteral("SCREENH:583")}));
}

TEST_F(FreshInstall, AFailedStepKeepsItsLineAndLogsTheFailureAfterIt)
{
    install.makeFolder(QStringLiteral("Quorvane.cfg")); // cannot be written
    chooser().Command1.press();
    settleEvents();

    const QStringList lines = install.lines(QStringLiteral("Debug.log"));
    const int config = lines.indexOf(QStringLiteral("Loading: NPC Configuration 1"));
    ASSERT_GE(config, 0);
    ASSERT_LT(config + 1, lines.size());
    EXPECT_TRUE(lines[config + 1].startsWith(QStringLiteral("Failed: LoadNPCConfig: "))) << lines[config + 1].toStdString();
    EXPECT_EQ(lines.size(), ExpectedLines.size() + 1);
    EXPECT_TRUE(QXMain::instance()->isVisible());
}

TEST_F(FreshInstall, AFileNamedLikeAFolderIsLeftAlone)
{
    install.write(QStringLiteral("statblocks"), {QStringLiteral("not a folder")});
    chooser().Command1.press();
    settleEvents();
    EXPECT_EQ(install.lines(QStringLiteral("statblocks")), QStringList{QStringLiteral("not a folder")});
    EXPECT_TRUE(QFileInfo(install.path(QStringLiteral("templates"))).isDir());
    EXPECT_EQ(install.lines(QStringLiteral("Debug.log")), ExpectedLines);
}

TEST_F(FreshInstall, CloseEndsWithoutTheMainWindow)
{
    chooser().Command2.press();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(QXMain::instance(), nullptr);
    EXPECT_FALSE(install.exists(QStringLiteral("Quorvane.cfg")));
}

TEST_F(FreshInstall, EnterDesignsAndEscapeClosesFromTheStart)
{
    const auto key = [](QWidget* target, Qt::Key pressed) {
        QKeyEvent press(QEvent::KeyPress, pressed, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        settleEvents();
    };
    key(chooser().cboSetting.widget(), Qt::Key_Escape);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(QXMain::instance(), nullptr);

    key(chooser().cboSetting.widget(), Qt::Key_Return); // the list has the focus, as at the start
    EXPECT_NE(QXMain::instance(), nullptr);
    EXPECT_FALSE(frmSettingSelection::loaded());
    QXMain::unload();

    frmSettingSelection& window = chooser();
    window.Command2.button()->setFocus(); // the user tabbed to "Close"
    key(window.Command2.button(), Qt::Key_Return);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(QXMain::instance(), nullptr);
}

TEST_F(FreshInstall, ClosingTheMainWindowReleasesTheHookAndEnds)
{
    chooser().Command1.press();
    settleEvents();
    QXMain& main = *QXMain::instance();
    EXPECT_TRUE(main.windowHooked());
    main.close();
    EXPECT_FALSE(main.windowHooked());
    EXPECT_EQ(ends, 1);
}

TEST_F(FreshInstall, ModernSettingTurnsTheGameSystem)
{
    frmSettingSelection& window = chooser();
    window.cboSetting.setText(QStringLiteral("dusk"));
    window.Command1.press();
    settleEvents();
    EXPECT_EQ(Config.GameSystem, QStringLiteral("Modern"));
    EXPECT_EQ(QXMain::instance()->windowTitle(), QStringLiteral("Quorvane - Dusk [Version 1.0.199] "));
    // The deities load later and stay hidden, though the setting has some.
    const QXMain& main = *QXMain::instance();
    EXPECT_GT(main.findControl<forms::ComboBox>(QStringLiteral("cboDeity"))->ListCount(), 2);
    for (const char* name : {"cboDeity", "Label22", "cboBloodline", "cboAdvanced", "cboParagon"})
        EXPECT_FALSE(main.control(QString::fromLatin1(name))->Visible()) << name;
    EXPECT_TRUE(main.control(QStringLiteral("cboAlignment"))->Visible());
}

TEST_F(FreshInstall, ReadOnlyInstallWorksInTheUserFolder)
{
    const QStringList installed = tree(install.path(QString()));
    QTemporaryDir home;
    const QString user = home.path() + QStringLiteral("/Quorvane");
    const workfolder::WorkFolder work = workfolder::choose(install.path(QString()), user, false, QString());
    EXPECT_EQ(work.folder, user);
    EXPECT_TRUE(work.copied.contains(QStringLiteral("ConfigFiles/Emberhold_Setting.cfg")));
    EXPECT_TRUE(work.failed.isEmpty());
    paths::setInstallFolder(work.folder);

    chooser().Command1.press();
    settleEvents();

    ASSERT_NE(QXMain::instance(), nullptr);
    EXPECT_TRUE(QXMain::instance()->isVisible());
    EXPECT_TRUE(boxes.prompts.isEmpty());
    for (const char* written : {"Debug.log", "Quorvane.cfg", "DesignerOptions.cfg", "Emberhold_Setting.cfg", "statblocks",
                                "templates", "scripts/traits.txt"})
        EXPECT_TRUE(QFileInfo::exists(user + u'/' + QLatin1String(written))) << written;
    EXPECT_EQ(tree(install.path(QString())), installed);

    // Later starts use the folder as it is: nothing is copied again.
    EXPECT_TRUE(workfolder::choose(install.path(QString()), user, false, QString()).copied.isEmpty());
}

// A read-only install run by a user whose data folder cannot be made: the
// start names the work folder that could not be made first, in a box of its
// own, before the chooser opens, and never again. As nothing can be copied out
// of "ConfigFiles" or "scriptInstall", the chooser lists no setting.
TEST_F(FreshInstall, AWorkFolderThatCannotBeMadeIsNamedFirst)
{
    QTemporaryDir home;
    QFile file(home.path() + QStringLiteral("/file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The tests after this one start with a work folder that was made.
    struct Reentered {
        QString install;
        ~Reentered() { workfolder::enter(install, true, QString()); }
    } reentered{install.path(QString())};
    const bool dataHomeSet = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(file.fileName() + QStringLiteral("/share")));
    const QString user = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    workfolder::enter(install.path(QString()), false, QString());
    if (dataHomeSet)
        qputenv("XDG_DATA_HOME", dataHome);
    else
        qunsetenv("XDG_DATA_HOME");
    ASSERT_TRUE(user.startsWith(file.fileName() + QStringLiteral("/share/"))) << user.toStdString();
    EXPECT_EQ(workfolder::unmadeFolder(), user);
    EXPECT_EQ(paths::installFolder(), QDir::cleanPath(install.path(QString())));
    QDir(install.path(QStringLiteral("ConfigFiles"))).removeRecursively();
    QDir(install.path(QStringLiteral("scriptInstall"))).removeRecursively();
    const QString unmade = QStringLiteral("The work folder \"") + user
                         + QStringLiteral("\" could not be made, and the install folder cannot be written: "
                                          "nothing can be installed or saved.");

    frmSettingSelection& window = frmSettingSelection::instance();
    EXPECT_EQ(boxes.prompts, QStringList{unmade});
    EXPECT_EQ(boxes.titles, QStringList{QStringLiteral("Quorvane")});
    EXPECT_EQ(window.cboSetting.ListCount(), 0);
    window.show();
    settleEvents();
    window.Command1.press();
    settleEvents();
    ASSERT_NE(QXMain::instance(), nullptr);
    EXPECT_EQ(boxes.prompts, QStringList{unmade});
}

TEST_F(FreshInstall, DebugLogThatIsAFolderDoesNotStopTheStart)
{
    install.makeFolder(QStringLiteral("Debug.log"));
    chooser().Command1.press();
    settleEvents();
    ASSERT_NE(QXMain::instance(), nullptr);
    EXPECT_TRUE(QXMain::instance()->isVisible());
    EXPECT_EQ(frmSystemDebug::instance().Text1.Text(), QStringLiteral("\r\n") + ExpectedLines.join(QStringLiteral("\r\n")));
    EXPECT_EQ(ends, 0);
}

TEST_F(FreshInstall, UserRuleFilesSurviveAMissingTraitCatalogue)
{
    install.write(QStringLiteral("scripts/weapons.txt"), {QStringLiteral("user's weapons")});
    install.write(QStringLiteral("scripts/Human.vbs"), {QStringLiteral("' user's human")});
    chooser().Command1.press();
    settleEvents();
    EXPECT_EQ(install.lines(QStringLiteral("scripts/weapons.txt")), QStringList{QStringLiteral("user's weapons")});
    EXPECT_EQ(install.lines(QStringLiteral("scripts/Human.vbs")), QStringList{QStringLiteral("' user's human")});
    EXPECT_FALSE(install.exists(QStringLiteral("scripts/human.vbs")));
    EXPECT_TRUE(install.exists(QStringLiteral("scripts/traits.txt")));
}

// The setting is passed over as one that cannot be read, the reason written
// to "Debug.log": the main window opens on the default rules folder.
TEST_F(FreshInstall, RulesFolderLeavingTheInstallFolderIsPassedOverInTheChooser)
{
    install.write(QStringLiteral("Emberhold_Setting.cfg"),
                  {QStringLiteral(":Emberhold:..\\..\\..\\outside_rules::Standard:yes::")});
    frmSettingSelection& window = chooser();
    window.Command1.press();
    settleEvents();
    EXPECT_TRUE(boxes.prompts.isEmpty()) << boxes.prompts.join(u'|').toStdString();
    EXPECT_FALSE(frmSettingSelection::loaded());
    ASSERT_NE(QXMain::instance(), nullptr);
    EXPECT_TRUE(Config.SettingName.isEmpty());
    EXPECT_EQ(Config.RulesFolder, QStringLiteral("\\scripts\\"));
    EXPECT_TRUE(textfile::read(DebugLogPath()).value_or(QString()).contains(QStringLiteral(
        "\"Emberhold_Setting.cfg\" names the rules folder \"..\\..\\..\\outside_rules\", which leaves the install folder")));
    EXPECT_FALSE(QFileInfo::exists(install.path(QStringLiteral("../../../outside_rules"))));
}

TEST_F(FreshInstall, SettingFilesThatCannotBeReadArePassedOver)
{
    install.write(QStringLiteral("Emberhold_Setting.cfg"), {QStringLiteral(":Emberhold:\\rules\\::Standard:yes::")});
    install.write(QStringLiteral("Empty_Setting.cfg"), {});
    frmSettingSelection& window = chooser();
    EXPECT_EQ(window.cboSetting.ListCount(), 1);

    // A setting file gone between listing and "Design!": nothing matches, and
    // the main window opens with Config as it was.
    QFile::remove(install.path(QStringLiteral("Emberhold_Setting.cfg")));
    window.Command1.press();
    settleEvents();
    EXPECT_TRUE(boxes.prompts.isEmpty()) << boxes.prompts.join(u'|').toStdString();
    EXPECT_FALSE(frmSettingSelection::loaded());
    ASSERT_NE(QXMain::instance(), nullptr);
    EXPECT_TRUE(QXMain::instance()->isVisible());
    EXPECT_TRUE(Config.SettingName.isEmpty());
}

TEST_F(FreshInstall, WithNoSettingListedDesignOpensTheMainWindow)
{
    QDir(install.path(QStringLiteral("ConfigFiles"))).removeRecursively();
    install.write(QStringLiteral("Empty_Setting.cfg"), {});
    frmSettingSelection& window = chooser();
    EXPECT_EQ(window.cboSetting.ListCount(), 0);
    window.Command1.press();
    settleEvents();
    EXPECT_TRUE(boxes.prompts.isEmpty()) << boxes.prompts.join(u'|').toStdString();
    EXPECT_FALSE(frmSettingSelection::loaded());
    ASSERT_NE(QXMain::instance(), nullptr);
    EXPECT_TRUE(QXMain::instance()->isVisible());
    EXPECT_EQ(QXMain::instance()->windowTitle(), QStringLiteral("Quorvane -  [Version 1.0.199] "));
    EXPECT_EQ(ends, 0);
}
