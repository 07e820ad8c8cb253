// Templates loaded by name from scripts, and designer scripts ("Run
// Encounter") that load a template, generate and save the block.
#include "designer/templates/designer_script_runner.h"
#include "designer/templates/template_commands.h"
#include "platform/vbscript/engine.h"
#include "startup/main_window/qxmain_script_object.h"
#include "startup/chooser/start_state.h"

#include "tests/support/program_window.h"

#include <QAction>
#include <QTimer>

namespace {

struct DesignerScripts : ProgramWindow {
    // The engine exposes the Designer and QXMain objects under those names, the same names the
    // test scripts use.
    vbs::Engine engine;

    void SetUp() override
    {
        ProgramWindow::SetUp();
        engine.addObject(QStringLiteral("Designer"), DesignerRef());
        engine.addObject(QStringLiteral("QXMain"), QXMainRef());
        // Fighter.SDT fills in race, class, level, name and sex. The template in the elves
        // subfolder sets only the race.
        writeTemplate(QStringLiteral("Fighter.SDT"), {QStringLiteral("Race=Human"), QStringLiteral("Class1=Fighter"),
                                                      QStringLiteral("ClassLevel1=3"), QStringLiteral("Name=Borin"),
                                                      QStringLiteral("Sex=Male")});
        writeTemplate(QStringLiteral("elves/Ranger.SDT"), {QStringLiteral("Race=Elf")});
    }
    void script(const char* name, const QStringList& lines) const
    {
        install.write(QStringLiteral("templates/") + QString::fromLatin1(name), lines);
    }
    // Runs the named file from the templates folder. The default timeout is the one used for real
    // runs, and tests lower it only to stop a loop.
    void runScript(const char* name, int timeoutMs = DesignerScriptTimeoutMs)
    {
        RunDesignerScript(*main, templatePath(QString::fromLatin1(name)), timeoutMs);
    }
    QString race() const { return combo("cboRaceSelection").Text(); }
    QString shownBlock() const { return control<forms::RichTextBox>("rtfNPCStatBlock").Text(); }
};

} // namespace

TEST_F(DesignerScripts, LoadSDTReadsTheNamedTemplateBelowTemplatesOnly)
{
    // A backslash in the name reaches a subfolder below templates.
    engine.executeStatement(QStringLiteral("Designer.LoadSDT \"elves\\Ranger.SDT\""));
    EXPECT_EQ(race(), QStringLiteral("Elf"));
    // "FIGHTER.sdt" loads Fighter.SDT even though the case is different, and no file dialog is
    // opened.
    engine.executeStatement(QStringLiteral("Designer.LoadSDT \"FIGHTER.sdt\""));
    EXPECT_EQ(race(), QStringLiteral("Human"));
    EXPECT_EQ(combo("cboClassLevel", 0).Text(), QStringLiteral("3"));
    EXPECT_TRUE(dialogs.requests.empty());

    install.write(QStringLiteral("Outside.SDT"), {QStringLiteral("Race=Dwarf")});
    // Both a ".." name and an absolute path reach outside the templates folder, so the call raises
    // error 75, Path/File access error.
    for (const QString& name : {QStringLiteral("..\\Outside.SDT"), install.path(QStringLiteral("Outside.SDT"))}) {
        EXPECT_THROW(engine.executeStatement(QStringLiteral("Designer.LoadSDT \"%1\"").arg(name)), vbs::ScriptException)
            << name.toStdString();
        EXPECT_EQ(engine.error().number, 75);
    }
    // A missing template raises no error and leaves the loaded fields as they were.
    engine.executeStatement(QStringLiteral("Designer.LoadSDT \"Missing.SDT\""));
    EXPECT_EQ(race(), QStringLiteral("Human"));
}

TEST_F(DesignerScripts, TheTemplateAScriptNamedReloadsWithoutAsking)
{
    engine.executeStatement(QStringLiteral("Designer.LoadSDT \"elves\\Ranger.SDT\""));
    combo("cboRaceSelection").setText(QStringLiteral("Dwarf"));
    // After LoadSDT, the load menu reloads the same template without a dialog. This holds both
    // from a script and from the menu, and it overwrites the manual change to "Dwarf".
    engine.executeStatement(QStringLiteral("QXMain.mnuLoadDesigner_Click"));
    EXPECT_EQ(race(), QStringLiteral("Elf"));

    combo("cboRaceSelection").setText(QStringLiteral("Dwarf"));
    menu("mnuLoadDesigner")->trigger();
    EXPECT_EQ(race(), QStringLiteral("Elf"));
    EXPECT_TRUE(dialogs.requests.empty());

    // Clearing ScriptFile makes the menu ask for a file. No answer is queued, so the dialog counts
    // as cancelled.
    engine.executeStatement(QStringLiteral("Designer.ScriptFile = \"\""));
    menu("mnuLoadDesigner")->trigger(); // asks, and is cancelled
    EXPECT_EQ(dialogs.requests.size(), 1u);
}

TEST_F(DesignerScripts, TheTemplateItemsAreOfferedAndRunEncounterStaysHidden)
{
    for (const char* name : {"mnuSaveDesigner", "mnuLoadDesigner"}) {
        ASSERT_NE(menu(name), nullptr) << name;
        EXPECT_TRUE(menu(name)->isVisible() && menu(name)->isEnabled()) << name;
    }
    ASSERT_NE(menu("mnuRunEncounter"), nullptr);
    EXPECT_FALSE(menu("mnuRunEncounter")->isVisible());
    EXPECT_FALSE(menu("mnuRunEncounter")->isEnabled());
}

TEST_F(DesignerScripts, ASampleScriptLoadsGeneratesAndSavesTheBlock)
{
    // Switches to the plain text view, so the block is saved as text rather than in the rich
    // format tested below.
    main->mnuNormalText_Click();
    // Creates the statblocks folder, where SaveStatBlock writes the file named in SaveFileName.
    install.makeFolder(QStringLiteral("statblocks"));
    script("Batch.EDT", {
                            QStringLiteral("Sub ExecuteSDTGen()"),
                            QStringLiteral("    Designer.SaveFileName = \"batch.txt\""),
                            QStringLiteral("    Designer.LoadSDT \"Fighter.SDT\""),
                            QStringLiteral("    Designer.ExecSDT"),
                            QStringLiteral("    Dim block : block = Designer.Statblock"),
                            QStringLiteral("    Designer.SaveStatBlock block"),
                            QStringLiteral("    PutDesignerOptions GetDesignerOptions(), \"No\""),
                            QStringLiteral("End Sub"),
                        });
    // Queues the answer to the file dialog that asks for the script.
    dialogs.answers.push_back(templatePath(QStringLiteral("Batch.EDT")));
    // Sets a stale ScriptFile so the test can check that the run clears it.
    Designer().ScriptFile = QStringLiteral("Stale.SDT");
    mnuRunEncounter_Click(*main);

    EXPECT_EQ(dialogs.requests.back().filters[0].pattern, QStringLiteral("*.EDT"));
    const QString block = Designer().Statblock;
    EXPECT_TRUE(block.contains(QLatin1String("Borin"))) << block.toStdString();
    EXPECT_EQ(CurrentNPC.ClassSlots[0].ClassName, QStringLiteral("Fighter"));
    EXPECT_EQ(CurrentNPC.ClassSlots[0].ClassLevel, 3);
    // The saved lines match the block split at CRLF.
    EXPECT_EQ(install.lines(QStringLiteral("statblocks/batch.txt")).join(u'\n'), block.split(QStringLiteral("\r\n")).join(u'\n'));
    EXPECT_EQ(NPCList.back().Text1, QStringLiteral("Borin"));
    EXPECT_EQ(main->DesignerScriptMode, 0);
    EXPECT_TRUE(Designer().ScriptFile.isEmpty());

    // ScriptFile was cleared by the run, so the load menu opens the SDT dialog instead of
    // reloading.
    menu("mnuLoadDesigner")->trigger(); // after the run the menu asks again
    EXPECT_EQ(dialogs.requests.back().title, QStringLiteral("Open File"));
    EXPECT_EQ(dialogs.requests.back().filters[0].pattern, QStringLiteral("*.SDT"));
}

TEST_F(DesignerScripts, TheFormattedViewSavesThroughTheSaveCommandAsRichText)
{
    script("Rich.EDT", {QStringLiteral("Sub ExecuteSDTGen()"), QStringLiteral("    Designer.SaveFileName = \"batch.rtf\""),
                        QStringLiteral("    Designer.LoadSDT \"Fighter.SDT\""), QStringLiteral("    Designer.ExecSDT"),
                        QStringLiteral("    Designer.SaveStatBlock Designer.Statblock"), QStringLiteral("End Sub")});
    runScript("Rich.EDT");
    // With the formatted view still on, Statblock holds rich text starting with "{\rtf1". The
    // saved file keeps that text, and RTFBlock stays empty.
    EXPECT_TRUE(Designer().Statblock.startsWith(QLatin1String("{\\rtf1"))) << Designer().Statblock.toStdString();
    const QString saved = install.lines(QStringLiteral("statblocks/batch.rtf")).join(u'\n');
    EXPECT_TRUE(saved.startsWith(QLatin1String("{\\rtf1")) && saved.contains(QLatin1String("Borin")))
        << saved.toStdString();
    EXPECT_TRUE(Designer().RTFBlock.isEmpty());
    EXPECT_TRUE(boxes.prompts.isEmpty()) << boxes.prompts.join(u'|').toStdString();
}

TEST_F(DesignerScripts, CancellingTheDialogOnlyClearsTheScriptFileAndTheMode)
{
    combo("cboRaceSelection").setText(QStringLiteral("Dwarf"));
    Designer().ScriptFile = QStringLiteral("Fighter.SDT");
    // No answer is queued, so the script dialog is cancelled. Only ScriptFile and the mode are
    // reset, and the race set by hand stays.
    mnuRunEncounter_Click(*main);
    EXPECT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(main->DesignerScriptMode, 0);
    EXPECT_TRUE(Designer().ScriptFile.isEmpty());
    EXPECT_EQ(race(), QStringLiteral("Dwarf"));
}

TEST_F(DesignerScripts, FailuresAreReportedInTheStatBlockBoxAndTheModeEnds)
{
    const struct {
        const char* what;
        QStringList code;
        int timeoutMs;
        const char* number;
    } cases[] = {
        {"run-time error", {QStringLiteral("Sub ExecuteSDTGen()"), QStringLiteral("  Designer.LoadSDT \"Fighter.SDT\" : x = 1 / 0"), QStringLiteral("End Sub")}, DesignerScriptTimeoutMs, "11"},
        {"no entry procedure", {QStringLiteral("Sub Other()"), QStringLiteral("End Sub")}, DesignerScriptTimeoutMs, ""},
        {"compile error", {QStringLiteral("Sub ExecuteSDTGen("), QStringLiteral("End Sub")}, DesignerScriptTimeoutMs, ""},
        {"endless loop", {QStringLiteral("Sub ExecuteSDTGen()"), QStringLiteral("  Designer.LoadSDT \"Fighter.SDT\""), QStringLiteral("  Do : Loop"), QStringLiteral("End Sub")}, 300, ""},
    };
    for (const auto& c : cases) {
        script("Broken.EDT", c.code);
        runScript("Broken.EDT", c.timeoutMs);
        // Every failure is written into the stat block box under the same heading, and the number
        // line is checked only where the case names a number.
        const QString report = shownBlock();
        EXPECT_TRUE(report.startsWith(QStringLiteral("Error! \r\nError Type: "))) << c.what << ": " << report.toStdString();
        if (*c.number)
            EXPECT_TRUE(report.contains(QStringLiteral("Error Number: ") + QString::fromLatin1(c.number))) << c.what;
        EXPECT_EQ(main->DesignerScriptMode, 0) << c.what;
        EXPECT_TRUE(Designer().ScriptFile.isEmpty()) << c.what;
    }
    // A script file that does not exist is reported with error 53, File not found.
    runScript("NoSuchFile.EDT");
    EXPECT_TRUE(shownBlock().contains(QLatin1String("Error Number: 53"))) << shownBlock().toStdString();
}

TEST_F(DesignerScripts, EachRunStartsFromAnEmptyEngine)
{
    // First.EDT sets the variable kept at script level. If Second.EDT could still see it, it would
    // skip the load and the race would not become Human.
    script("First.EDT", {QStringLiteral("Dim kept : kept = \"Elf\""), QStringLiteral("Sub ExecuteSDTGen()"),
                         QStringLiteral("End Sub")});
    script("Second.EDT", {QStringLiteral("Sub ExecuteSDTGen()"),
                          QStringLiteral("  If IsEmpty(kept) Then Designer.LoadSDT \"Fighter.SDT\""),
                          QStringLiteral("End Sub")});
    runScript("First.EDT");
    runScript("Second.EDT");
    EXPECT_EQ(race(), QStringLiteral("Human"));
}

TEST_F(DesignerScripts, GenerateWaitsOutATemplateLoad)
{
    bool ranDuringLoad = false;
    // A zero-delay timer fires while LoadSDT is still running. It records that a template load is
    // in progress and presses Generate.
    QTimer::singleShot(0, main, [&] {
        ranDuringLoad = TemplateLoadRunning();
        control<forms::CommandButton>("cmdGenerateNPC").press();
    });
    engine.executeStatement(QStringLiteral("Designer.LoadSDT \"Fighter.SDT\""));
    EXPECT_TRUE(ranDuringLoad);
    // Generate pressed during the load adds no NPC, or only one with an empty name, and the load
    // still finishes with race Human.
    EXPECT_TRUE(NPCList.empty() || NPCList.back().Text1.isEmpty());
    EXPECT_EQ(race(), QStringLiteral("Human"));
}
