// "Generate NPC" on the bundled rules: the whole run, the ability scores in
// the store, and the reports of a failing run in the box and "Debug.log".
#include "designer/text_data_store.h"
#include "generate_window.h"
#include "tests/core/scoped_random.h"
#include "tests/support/recorded_boxes.h"

#include <QAction>

namespace {

struct GenerateCommand : GenerateWindow {
    const forms::Label& quality() const { return *main->findControl<forms::Label>(QStringLiteral("QualityLabel")); }
};

// Starts on the setting's rules folder "rules", which the test lays out.
struct UnusableRulesFolder : GenerateWindow {
    RecordedBoxes boxes;

    void SetUp() override { msgbox::setPresenter(&boxes); }
    void TearDown() override { msgbox::setPresenter(nullptr); }

    struct Seen {
        QStringList startBoxes;
        QString report; // of "Generate NPC"
    };
    Seen startAndGenerate()
    {
        boxes.prompts.clear();
        Config.RulesFolder = QStringLiteral("\\rules\\");
        loadWindow();
        Seen seen{boxes.prompts, {}};
        generate();
        seen.report = statBlock();
        GenerateWindow::TearDown();
        return seen;
    }
};

} // namespace

TEST_F(GenerateCommand, FighterRunsEveryPhaseAndStoresItsScores)
{
    generate();
    const QStringList lines = phaseLines();
    ASSERT_FALSE(lines.isEmpty()) << statBlock().toStdString();
    EXPECT_EQ(lines.first(), QStringLiteral("NPC Generation: Phase 1"));
    EXPECT_EQ(lines.last(), QStringLiteral("NPC Generation: Phase 18: Cleanup"));
    for (const char* line : {"NPC Generation: Phase 2: Roll Stats", "NPC Generation: Phase 3: Templates - Normal",
                             "NPC Generation: Phase 4: Paragon and Bloodlines"})
        EXPECT_TRUE(lines.contains(QString::fromLatin1(line))) << line;
    EXPECT_TRUE(statBlock().isEmpty()) << statBlock().toStdString();

    const struct {
        const char* key;
        const char* score;
    } stored[] = {{"Str", "15"}, {"Con", "14"}, {"Dex", "13"}, {"Wis", "12"}, {"Int", "10"}, {"Cha", "8"}};
    for (const auto& s : stored)
        EXPECT_EQ(GetTDS(QStringLiteral("NPCStat"), QString::fromLatin1(s.key), QString()), QLatin1String(s.score));
    EXPECT_EQ(CurrentNPC.ClassSlots[0].ClassName, QStringLiteral("Fighter"));
    EXPECT_EQ(CurrentNPC.ClassSlots[RaceSlot].ClassName, QStringLiteral("Human"));
    EXPECT_EQ(CurrentNPC.RaceName, QStringLiteral("Human"));
    EXPECT_FALSE(quality().Visible());
}

TEST_F(GenerateCommand, TheMenuCommandAndF5AreEnabled)
{
    QAction* item = main->menuItem(QStringLiteral("mnu_GenerateNPC"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::Key_F5));
    item->trigger();
    EXPECT_EQ(phaseLines().last(), QStringLiteral("NPC Generation: Phase 18: Cleanup"));
}

TEST_F(GenerateCommand, ARaceScriptErrorEndsTheRunWithTheReport)
{
    install.write(QStringLiteral("scripts/human.vbs"), {QStringLiteral("Sub RaceScript()"),
                                                        QStringLiteral("    NPC.RaceName = 1 / 0"),
                                                        QStringLiteral("End Sub")});
    generate(); // with "Enable Debug Info" ticked
    const QStringList report = statBlock().split(QStringLiteral("\r\n"));
    ASSERT_EQ(report.size(), 7) << statBlock().toStdString();
    EXPECT_EQ(report[0], QStringLiteral("Error! "));
    EXPECT_TRUE(report[1].startsWith(QStringLiteral("Error Type: "))) << report[1].toStdString();
    EXPECT_EQ(report[2], QStringLiteral("Error Text:     NPC.RaceName = 1 / 0"));
    EXPECT_EQ(report[3], QStringLiteral("Error Number: 11"));
    EXPECT_TRUE(report[4].startsWith(QStringLiteral("Error Description: "))) << report[4].toStdString();
    EXPECT_TRUE(report[5].startsWith(QStringLiteral("Error Line: 2  Error Column: ")));
    EXPECT_EQ(report[6], QStringLiteral("Debug Line: NPC Generation: Phase 3: Template - Pre Race Function"));
    // The log ends with the report.
    const QStringList log = install.lines(QStringLiteral("Debug.log"));
    ASSERT_GE(log.size(), report.size() + 1);
    EXPECT_EQ(log.mid(log.size() - report.size()), report);
    EXPECT_EQ(log[log.size() - report.size() - 1], QStringLiteral("NPC Generation: Phase 3: Template - Pre Race Function"));
    // The progress bar stays where the run stopped.
    EXPECT_GT(main->findControl<forms::ProgressBar>(QStringLiteral("NPCCreationBar"))->Value(), 1);

    // Without "Enable Debug Info" the report is not logged.
    main->findControl<forms::CheckBox>(QStringLiteral("DebugFile"))->setValue(0);
    generate();
    EXPECT_TRUE(statBlock().startsWith(QStringLiteral("Error! ")));
    EXPECT_FALSE(install.lines(QStringLiteral("Debug.log")).contains(QStringLiteral("Error! ")));
}

TEST_F(GenerateCommand, ALevelThatIsNoNumberGivesTheReportInTheVisibleBox)
{
    main->mnuNormalText_Click();
    combo("cboClassSelection", 1).setText(QStringLiteral("Fighter"));
    combo("cboClassLevel", 1).AddItem(QStringLiteral("three"));
    combo("cboClassLevel", 1).setText(QStringLiteral("three"));
    generate();
    const QString shown = main->findControl<forms::TextBox>(QStringLiteral("txtNPCStatBlock"))->Text();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Error! \r\nError Type: \r\nError Text: \r\nError Number: 13\r\n")))
        << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("Debug Line: NPC Generation: Phase 4: Paragon and Bloodlines")));
    EXPECT_EQ(statBlock(), shown);
}

TEST_F(GenerateCommand, AFirstClassWithoutItsScriptStopsBeforePhaseOne)
{
    Traits.push_back({QStringLiteral("Outsider"), QStringLiteral("Class"), QStringLiteral("..\\quorvane.cfg")});
    combo("cboClassSelection", 0).AddItem(QStringLiteral("Outsider"));
    QFile::remove(install.path(QStringLiteral("scripts/fighter.vbs")));
    for (const char* firstClass : {"Fighter", "Outsider"}) {
        combo("cboClassSelection", 0).setText(QString::fromLatin1(firstClass));
        generate();
        EXPECT_EQ(quality().Caption(), QStringLiteral("Script Missing Error")) << firstClass;
        EXPECT_TRUE(quality().Visible()) << firstClass;
        EXPECT_TRUE(phaseLines().isEmpty()) << firstClass;
    }
}

TEST_F(GenerateCommand, RandomRegionAndSexNeverDrawTheFirstEntry)
{
    combo("cboRegion").setText(QStringLiteral("Random"));
    combo("cboSex").setText(QStringLiteral("Random"));
    const struct {
        double draw;
        const char* region;
        const char* sex;
    } cases[] = {{0.0, "Northern Marches", "Male"}, {0.999, "Emberhold Heartlands", "Female"}};
    for (const auto& c : cases) {
        ScopedRandom draws({c.draw});
        generate();
        EXPECT_EQ(CurrentNPC.Region, QLatin1String(c.region));
        EXPECT_EQ(CurrentNPC.NPCSex, QLatin1String(c.sex));
    }
}

TEST_F(GenerateCommand, ARaceTagOfRacesStandsForOneOfThem)
{
    const struct {
        const char* tag;
        double draw;
        const char* race;
    } cases[] = {
        {"[RR]:Elf:Dwarf:[/RR]", 0.0, "Elf"},
        {"[RR]:Elf:Dwarf:[/RR]", 0.999, "Dwarf"},
        {"[RR]:Elf|1:Dwarf|3:[/RR]", 0.3, "Dwarf"}, // roll 2 of 4 falls in Dwarf's share
    };
    combo("cboRaceSelection").AddItem(QStringLiteral("Mixed Folk"));
    for (const auto& c : cases) {
        Traits.push_back({QStringLiteral("Mixed Folk"), QStringLiteral("Race"), QStringLiteral("human.vbs"),
                          QString::fromLatin1(c.tag)});
        combo("cboRaceSelection").setText(QStringLiteral("Mixed Folk"));
        ScopedRandom draws({c.draw});
        generate();
        EXPECT_EQ(CurrentNPC.ClassSlots[RaceSlot].ClassName, QLatin1String(c.race)) << c.tag << statBlock().toStdString();
        Traits.pop_back();
    }
}

// A rules folder refused for its link is reported as a missing one: the start
// names its "Traits.vbs", and "Generate NPC" gives the same report.
TEST_F(UnusableRulesFolder, ARulesFolderRefusedForItsLinkIsReportedAsAMissingOne)
{
    const Seen missing = startAndGenerate();
    QTemporaryDir outside;
    ASSERT_TRUE(QFile::link(outside.path(), install.path(QStringLiteral("rules"))));
    const Seen refused = startAndGenerate();

    const QString named = QStringLiteral("Error Running ") + install.path(QStringLiteral("rules/Traits.vbs"))
                        + QStringLiteral(" [Line: 0 Col: 0]\r\nError: ");
    EXPECT_EQ(missing.startBoxes, QStringList{named + QStringLiteral("Path not found")});
    EXPECT_EQ(refused.startBoxes,
              QStringList{named + QStringLiteral("Path/File access error: '\\rules\\' leaves its folder through a link")});
    EXPECT_TRUE(missing.report.startsWith(QStringLiteral("Error! "))) << missing.report.toStdString();
    EXPECT_EQ(refused.report, missing.report);
    EXPECT_TRUE(QDir(outside.path()).isEmpty());
}
