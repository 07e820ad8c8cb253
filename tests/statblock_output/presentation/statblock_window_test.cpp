// The stat-block tab on the main window with the bundled rules: the display
// member and the list driven from VBScript through "QXMain", regeneration,
// and saved files read back by unrtf.
#include "core/creature.h"
#include "core/message_box.h"
#include "core/npc_record.h"
#include "core/shared_state.h"
#include "designer/designer_window_parts.h"
#include "designer/trait_catalogue_window_parts.h"
#include "encounter/ed_object.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/forms.h"
#include "platform/vbscript/engine.h"
#include "scripting/trait_catalogue.h"
#include "scripting/trait_lists.h"
#include "startup/chooser/lifecycle.h"
#include "startup/chooser/start_state.h"
#include "startup/main_window/frm_system_debug.h"
#include "startup/main_window/main_window_parts.h"
#include "startup/main_window/qx_main.h"
#include "startup/main_window/qxmain_script_object.h"
#include "statblock_output/lines/output_neighbours.h"
#include "statblock_output/presentation/npc_list.h"
#include "statblock_output/presentation/presentation_state.h"
#include "statblock_output/presentation/qxmain_presentation_members.h"
#include "statblock_output/presentation/statblock_file.h"
#include "statblock_output/presentation/statblock_step.h"
#include "statblock_output/presentation/statblock_window_parts.h"
#include "tests/startup/install_folder.h"
#include "tests/support/full_disk.h"
#include "tests/support/recorded_boxes.h"

#include <QApplication>
#include <QFocusEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct StatBlockTab : ::testing::Test {
    InstallFolder install;
    RecordedBoxes boxes;
    vbs::Engine engine;
    QXMain* main = nullptr;

    void SetUp() override
    {
        install.addBundledRules();
        Config.DefaultStatBlock = QStringLiteral("Standard");
        registerTraitCatalogueWindowParts();
        registerDesignerWindowParts();
        registerStatBlockWindowParts();
        static const QXMainMemberArea areas[] = {addStatBlockPresentationMembers};
        setQXMainMemberAreas(areas);
        statBlockOutputNeighbours().ED = EDRef;
        msgbox::setPresenter(&boxes);
        lifecycle::setEndHandler([] {});
        main = &QXMain::load();
        main->Form_Activate();
        CurrentNPC = NPCRecord();
        CurrentNPC.RaceName = QStringLiteral("Elf");
        CurrentNPC.NPCSex = QStringLiteral("Male");
        Creatures.clear();
        CreatureIndex = 0;
        ResetPresentationState();
        engine.addObject(QStringLiteral("QXMain"), QXMainRef());
    }
    void TearDown() override
    {
        QXMain::unload();
        frmSystemDebug::unload();
        mainWindowParts() = MainWindowParts{};
        statBlockOutputNeighbours() = StatBlockOutputNeighbours{};
        setQXMainMemberAreas({});
        setTraitListTargets(nullptr);
        Traits.clear();
        msgbox::setPresenter(nullptr);
        lifecycle::setEndHandler(nullptr);
    }

    template <class Control>
    Control& control(const char* name)
    {
        return *main->findControl<Control>(QString::fromLatin1(name));
    }
    void display(const QString& text)
    {
        engine.executeStatement(QStringLiteral("QXMain.DisplayNPCStatBlock \"%1\"").arg(text));
    }
    void displayAs(const char* name, const char* counter)
    {
        control<forms::TextBox>("txtNPCName").setText(QString::fromUtf8(name));
        control<forms::TextBox>("tNameCounter").setText(QString::fromUtf8(counter));
        display(QStringLiteral("<b><Name></b>"));
    }
    QStringList listLines()
    {
        QStringList lines;
        for (int i = 0; i < control<forms::ListBox>("StatBlockList").ListCount(); ++i)
            lines << control<forms::ListBox>("StatBlockList").List(i);
        return lines;
    }
    QString shown() { return control<forms::RichTextBox>("rtfNPCStatBlock").Text(); }
};

} // namespace

TEST_F(StatBlockTab, DisplayShowsFormattedAndListsTheCharacter)
{
    display(QStringLiteral("<b><Name></b> is <s/he>\" & vbCrLf & \"Level <%E_BL_L%>"));
    EXPECT_EQ(shown(), QStringLiteral("Elf is he\r\nLevel 0"));
    EXPECT_EQ(listLines(), QStringList{QStringLiteral("Elf")});
    EXPECT_TRUE(NPCList[0].Text2.startsWith(QLatin1String("{\\rtf1\\ansi\\ansicpg1252\\deff0")));
    EXPECT_EQ(CreatureRecord(0)->NPCName, QStringLiteral("Elf"));
    EXPECT_EQ(control<forms::TextBox>("txtNPCName").Text(), QStringLiteral("Random"));

    for (const char* stray : {"a < b", "< b", "<table>x"}) { // text the converter cannot take shows plain
        display(QString::fromUtf8(stray));
        EXPECT_EQ(shown(), QString::fromUtf8(stray));
    }
}

TEST_F(StatBlockTab, TheNameBoxIsWhiteOnlyWhileItHasTheFocus)
{
    auto& name = control<forms::TextBox>("txtNPCName");
    const auto focus = [&name](QEvent::Type type) {
        QFocusEvent event(type);
        QCoreApplication::sendEvent(name.widget(), &event);
    };
    focus(QEvent::FocusIn);
    EXPECT_EQ(name.BackColor(), 0xFFFFFF);
    EXPECT_EQ(name.widget()->palette().color(QPalette::Base), QColor(Qt::white));
    focus(QEvent::FocusOut);
    EXPECT_EQ(name.BackColor(), static_cast<forms::ColorRef>(0x8000000F));
    EXPECT_EQ(name.widget()->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Button));
}

TEST_F(StatBlockTab, TypedNamesAndTheirNumbers)
{
    for (const char* name : {"Bob", "Bob", "Bob", "bob"})
        displayAs(name, "0");
    EXPECT_EQ(listLines(), (QStringList{QStringLiteral("Bob"), QStringLiteral("Bob -[1]"), QStringLiteral("Bob -[2]"),
                                        QStringLiteral("bob -[3]")}));
    displayAs("Bob", "3");
    EXPECT_EQ(shown(), QStringLiteral("Bob 3"));
    EXPECT_EQ(control<forms::TextBox>("tNameCounter").Text(), QStringLiteral("4"));
    EXPECT_EQ(control<forms::TextBox>("txtNPCName").Text(), QStringLiteral("Bob"));
    EXPECT_EQ(control<forms::ListBox>("StatBlockList").ListIndex(), 4);
}

TEST_F(StatBlockTab, PlainViewShowsAndListsTheTrimmedTaggedText)
{
    main->mnuNormalText_Click();
    display(QStringLiteral("  <b><Name></b>  "));
    EXPECT_EQ(control<forms::TextBox>("txtNPCStatBlock").Text(), QStringLiteral("<b>Elf</b>"));
    EXPECT_EQ(NPCList[0].Text2, QStringLiteral("<b>Elf</b>"));
    // Export text keeps its tags.
    display(QStringLiteral("<npc><race>Elf</race><level>12</level></npc>"));
    EXPECT_EQ(control<forms::TextBox>("txtNPCStatBlock").Text(), QStringLiteral("<npc><race>Elf</race><level>12</level></npc>"));
    main->mnuFormattedText_Click();
    display(QStringLiteral("<b>second</b>"));
    main->mnuNormalText_Click();
    control<forms::ListBox>("StatBlockList").setListIndex(0);
    EXPECT_EQ(control<forms::TextBox>("txtNPCStatBlock").Text(), QStringLiteral("<b>Elf</b>"));
    control<forms::ListBox>("StatBlockList").setListIndex(2); // a formatted block shows as its text
    EXPECT_EQ(control<forms::TextBox>("txtNPCStatBlock").Text(), QStringLiteral("second"));
}

TEST_F(StatBlockTab, RegenerationReplacesTheListedBlock)
{
    displayAs("Bob", "0");
    displayAs("Ann", "2");
    statBlockOutputNeighbours().StatBlockMerge = [](vb::Integer& index) { CreatureRecord(index)->NPCRace = QStringLiteral("Orc"); };
    statBlockOutputNeighbours().RunEventScripts = [](const QString&) {};
    control<forms::TextBox>("tNameCounter").setText(QStringLiteral("3"));
    ReDoStatBlock(QStringLiteral("Ann 2"));
    EXPECT_EQ(listLines(), (QStringList{QStringLiteral("Bob"), QStringLiteral("Ann 2")}));
    EXPECT_TRUE(shown().contains(QLatin1String("Ann 2")));
    EXPECT_TRUE(shown().contains(QLatin1String("Orc")));
    EXPECT_TRUE(NPCList[1].Text2.contains(QLatin1String("Orc")));
    EXPECT_FALSE(NPCList[0].Text2.contains(QLatin1String("Orc")));
    EXPECT_EQ(control<forms::TextBox>("tNameCounter").Text(), QStringLiteral("3"));
    EXPECT_EQ(ReGenInProgress, vb::False);
    EXPECT_EQ(Creatures.size(), 2u);
    EXPECT_EQ(control<forms::Label>("QualityLabel").Caption(), QStringLiteral("Regeneration Complete"));

    statBlockOutputNeighbours().StatBlockMerge = nullptr;
    ReDoStatBlock(QStringLiteral("Ann 2"));
    EXPECT_EQ(ReGenInProgress, vb::False);
    EXPECT_TRUE(control<forms::Label>("QualityLabel").Caption().startsWith(QLatin1String("Regeneration failed: ")));
}

TEST_F(StatBlockTab, TheFormatProcedureShowsTheStandardBlock)
{
    CreatureRecord(0)->NPCRace = QStringLiteral("Elf");
    CreatureRecord(0)->hit_dice = QStringLiteral("1d8");
    LoadStatBlockFormat(QStringLiteral("Standard"));
    EXPECT_TRUE(shown().startsWith(QLatin1String("Elf\r\nElf")));
    EXPECT_TRUE(shown().contains(QLatin1String("Hit Dice: 1d8")));
    EXPECT_EQ(listLines(), QStringList{QStringLiteral("Elf")});
    LoadStatBlockFormat(QStringLiteral("No Such Format"));
    EXPECT_EQ(listLines(), QStringList{QStringLiteral("Elf")});
}

TEST_F(StatBlockTab, AFormatThatFailsBeforeItsBlockShowsItsErrorReport)
{
    const struct {
        const char* script; // statblock.vbs; nullptr: no such file
        const char* shown;  // the start of the box's text
    } cases[] = {
        {"", "Error! \r\nError Type: Sub or Function not defined: 'StandardBlock'"},
        {nullptr, "Error! \r\nError Type: Sub or Function not defined: 'StandardBlock'"},
        {"Sub StandardBlock()\r\n  x = \"cut short\r\nEnd Sub\r\n", "Error! \r\nError Type: Unterminated string constant"},
        {"Sub StandardBlock()\r\n  x = 1 / 0\r\nEnd Sub\r\n", "Error! \r\nError Type: Division by zero"},
        // a block shown before the error stays
        {"Sub StandardBlock()\r\n  QXMain.DisplayNPCStatBlock \"Shown\"\r\n  x = 1 / 0\r\nEnd Sub\r\n", "Shown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script ? c.script : "no file");
        const QString file = install.path(QStringLiteral("scripts/statblock.vbs"));
        QFile::remove(file);
        if (c.script)
            install.write(QStringLiteral("scripts/statblock.vbs"), {QString::fromUtf8(c.script)});
        control<forms::RichTextBox>("rtfNPCStatBlock").setText(QString());
        LoadStatBlockFormat(QStringLiteral("Standard"));
        EXPECT_TRUE(shown().startsWith(QString::fromUtf8(c.shown))) << shown().left(200).toStdString();
        EXPECT_TRUE(boxes.prompts.isEmpty());
    }
    // A format the catalogue gives no procedure: the block shown before must
    // not stay in view as if it were this character's.
    LoadStatBlockFormat(QStringLiteral("No Such Format"));
    EXPECT_TRUE(shown().startsWith(QStringLiteral("Error! \r\nError Type: \r\nError Text: \r\nError Number: 5\r\nError "
                                                  "Description: The trait catalogue names no procedure for the stat-block "
                                                  "format \"No Such Format\"")))
        << shown().left(300).toStdString();
}

TEST_F(StatBlockTab, AnInternalBlockReadsAFilledRecordAndAnIndexPastTheEndIsAnError)
{
    install.write(QStringLiteral("scripts/mount.vbs"),
                  {QStringLiteral("Function MountBlock()"), QStringLiteral("  MountBlock = \"<b>\" & ISB.NPCRace & \"</b>\""),
                   QStringLiteral("End Function")});
    CreatureRecord(1)->NPCRace = QStringLiteral("Warhorse");
    EXPECT_EQ(Internal_SB_Gen(QStringLiteral("MountBlock"), QStringLiteral("mount.vbs"), 1), QStringLiteral("<b>Warhorse</b>"));
    for (const vb::Integer index : {vb::Integer(2), vb::Integer(40), vb::Integer(-1)}) {
        SCOPED_TRACE(index);
        try {
            Internal_SB_Gen(QStringLiteral("MountBlock"), QStringLiteral("mount.vbs"), index);
            ADD_FAILURE() << "no error";
        } catch (const vb::VbError& error) {
            EXPECT_EQ(error.number(), 9);
        }
        EXPECT_EQ(Creatures.size(), 2u);
    }
}

namespace {

// What unrtf reads of a saved file; empty when unrtf is missing.
QString unrtfText(const QString& path)
{
    if (QStandardPaths::findExecutable(QStringLiteral("unrtf")).isEmpty())
        return QString();
    QProcess run;
    run.start(QStringLiteral("unrtf"), {QStringLiteral("--text"), path});
    run.waitForFinished(60000);
    return textfile::decode(run.readAllStandardOutput());
}

} // namespace

TEST_F(StatBlockTab, SavesGrowOneDocumentThatReadersShow)
{
    statBlockOutputNeighbours().DesignerSaveFileName = [] { return QStringLiteral("party.rtf"); };
    const QString path = install.path(QStringLiteral("statblocks/party.rtf"));
    displayAs("Zoë", "0");
    engine.executeStatement(QStringLiteral("QXMain.mnuSaveStatBlock_Click"));
    display(QStringLiteral("<font face=\"\"Times New Roman\"\" color=#ff0000>Second</font> block"));
    engine.executeStatement(QStringLiteral("QXMain.mnuSaveStatBlock_Click"));
    main->mnuNormalText_Click();
    control<forms::TextBox>("txtNPCStatBlock").setText(QStringLiteral("Third {plain}"));
    engine.executeStatement(QStringLiteral("QXMain.mnuSaveStatBlock_Click"));

    const QString saved = textfile::read(path).value_or(QString());
    EXPECT_EQ(saved.count(QLatin1String("{\\rtf")), 1);
    EXPECT_EQ(saved.count(QLatin1String("\\par }")), 1);
    EXPECT_TRUE(saved.endsWith(QLatin1String("\\par }\r\n")));
    EXPECT_TRUE(saved.contains(QLatin1String("TIMES NEW ROMAN;}")));
    EXPECT_TRUE(saved.contains(QLatin1String("Zo\\'eb")));
    EXPECT_TRUE(boxes.prompts.isEmpty()) << boxes.prompts.join(u'\n').toStdString();

    const QString text = unrtfText(path);
    ASSERT_FALSE(text.isEmpty()) << "unrtf reads the saved file";
    const int first = text.indexOf(QStringLiteral("Zoë"));
    const int second = text.indexOf(QStringLiteral("Second block"));
    const int third = text.indexOf(QStringLiteral("Third {plain}"));
    EXPECT_TRUE(first >= 0 && first < second && second < third) << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1String("\\par"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1String("colortbl"))) << text.toStdString();
}

TEST_F(StatBlockTab, SavingRefusesFilesThatAreNotRtfAndNamesThatLeaveTheFolder)
{
    displayAs("Bob", "0");
    install.write(QStringLiteral("statblocks/notes.rtf"), {QStringLiteral("just notes")});
    statBlockOutputNeighbours().DesignerSaveFileName = [] { return QStringLiteral("notes.rtf"); };
    engine.executeStatement(QStringLiteral("QXMain.mnuSaveStatBlock_Click"));
    EXPECT_EQ(install.lines(QStringLiteral("statblocks/notes.rtf")), QStringList{QStringLiteral("just notes")});
    statBlockOutputNeighbours().DesignerSaveFileName = [] { return QStringLiteral("..\\escape.rtf"); };
    engine.executeStatement(QStringLiteral("QXMain.mnuSaveStatBlock_Click"));
    EXPECT_FALSE(install.exists(QStringLiteral("escape.rtf")));
    ASSERT_EQ(boxes.prompts.size(), 2);
    EXPECT_TRUE(boxes.prompts[0].contains(QLatin1String("is not a rich-text file")));
    EXPECT_TRUE(boxes.prompts[1].contains(QLatin1String("leaves its folder")));
}

namespace {
// The save dialog answers with one path.
class AnsweringDialog : public forms::DialogBackend {
public:
    QString answer;
    std::optional<FileAnswer> file(const FileRequest&) override { return FileAnswer{{answer}, 1, std::nullopt}; }
    std::optional<QColor> color(const QColor&, bool, QWidget*) override { return std::nullopt; }
    std::optional<QFont> font(const QFont&, QWidget*) override { return std::nullopt; }
    std::optional<PrintAnswer> print(const PrintRequest&) override { return std::nullopt; }
    std::optional<PageAnswer> pageSetup(QWidget*) override { return std::nullopt; }
};
} // namespace

// A name chosen in the dialog gets ".rtf" when the file's own name does not
// contain it, whatever the folders on the way are called.
TEST_F(StatBlockTab, TheDialogsNameGetsRtfWhenItsOwnNameLacksIt)
{
    AnsweringDialog dialog;
    forms::setDialogBackend(&dialog);
    install.makeFolder(QStringLiteral("statblocks/x.rtf_y"));
    displayAs("Bob", "0");
    const struct {
        const char* chosen;
        const char* saved;
    } cases[] = {
        {"Goblins", "Goblins.rtf"},
        {"Orcs.rtf", "Orcs.rtf"},
        {"Elves.RTF", "Elves.RTF.rtf"},
        {"Camp.rtf.old", "Camp.rtf.old"},
        {"x.rtf_y/party", "x.rtf_y/party.rtf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        dialog.answer = install.path(QStringLiteral("statblocks/") + QLatin1String(c.chosen));
        engine.executeStatement(QStringLiteral("QXMain.mnuSaveStatBlock_Click"));
        EXPECT_TRUE(install.exists(QStringLiteral("statblocks/") + QLatin1String(c.saved)));
    }
    EXPECT_FALSE(install.exists(QStringLiteral("statblocks/x.rtf_y/party")));
    forms::setDialogBackend(nullptr);
}

TEST(StatBlockFile, MergeCutsOnlyALineBreakAndKeepsOneHeader)
{
    const QString first = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\r\n"
                                         "{\\colortbl ;\\red0\\green0\\blue0;}\r\n"
                                         "\\viewkind4\\uc1\\pard\\tx0\\lang1033\\fs17 One\\par }");
    const QString second = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}"
                                          "{\\f1\\fnil\\fcharset0 Times;}}\r\n{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
                                          "\\viewkind4\\uc1\\pard\\tx0\\lang1033\\fs17 \\f1\\cf1 Two\\f0\\cf0 \\par }");
    EXPECT_EQ(MergeStatBlock(first + QStringLiteral("\r\n"), second),
              QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}"
                             "{\\f1\\fnil\\fcharset0 Times;}}\r\n{\\colortbl ;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}\r\n"
                             "\\viewkind4\\uc1\\pard\\tx0\\lang1033\\fs17 One\\par \r\n"
                             "\\par \\f1\\cf2 Two\\f0\\cf0 \\par }\r\n"));
    // A file that does not end in a line break loses no characters.
    EXPECT_TRUE(MergeStatBlock(first, second).contains(QLatin1String("One\\par \r\n")));
}

namespace {

QString rtfBlock(const QString& text)
{
    return QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\r\n"
                          "{\\colortbl ;\\red0\\green0\\blue0;}\r\n"
                          "\\viewkind4\\uc1\\pard\\tx0\\lang1033\\fs17 %1\\par }")
        .arg(text);
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(StatBlockFile, FullDiskKeepsTheSavedBlocksAndSaysSo)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/party.rtf");
    SaveStatBlockFile(path, rtfBlock(QStringLiteral("First")));
    const QByteArray saved = fileBytes(path);
    try {
        FullDisk full;
        SaveStatBlockFile(path, rtfBlock(QStringLiteral("Second")));
        ADD_FAILURE() << "saved";
    } catch (const vb::VbError& e) {
        EXPECT_TRUE(e.description().endsWith(QLatin1String("the file is left as it was"))) << e.description().toStdString();
    }
    EXPECT_EQ(fileBytes(path), saved);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("party.rtf")});
}

// Two instances saving to one file at the same moment: the read, merge and
// write of one waits for the other's, so every block arrives.
TEST(StatBlockFile, TwoProcessesSavingAtOnceKeepEveryBlock)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/party.rtf");
    constexpr int Saves = 15;
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    std::vector<pid_t> children;
    for (int child = 0; child < 2; ++child) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(go[1]);
            char c;
            while (read(go[0], &c, 1) > 0) {
            }
            int failures = 0;
            for (int i = 0; i < Saves; ++i) {
                try {
                    SaveStatBlockFile(path, rtfBlock(QStringLiteral("Block-%1-%2").arg(child).arg(i)));
                } catch (const vb::VbError&) {
                    ++failures;
                }
            }
            _exit(failures);
        }
        children.push_back(pid);
    }
    close(go[0]);
    close(go[1]); // both start now
    for (const pid_t pid : children) {
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    const QString text = QString::fromLatin1(fileBytes(path));
    EXPECT_EQ(text.count(QLatin1String("{\\rtf")), 1);
    for (int child = 0; child < 2; ++child) {
        for (int i = 0; i < Saves; ++i)
            EXPECT_EQ(text.count(QStringLiteral("Block-%1-%2\\par").arg(child).arg(i)), 1) << child << " " << i;
    }
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".lock")));
}
