// The encounter tab's three commands on the main window with small encounter
// files: the random encounter's level, size, ratings and heading; the designed
// encounter's rating list and encounter level; the table-designer run's
// procedure names; and how each command fails and comes back.
#include "core/creature.h"
#include "core/files/paths.h"
#include "core/random_source.h"
#include "core/shared_state.h"
#include "designer/designer_neighbours.h"
#include "encounter/commands/design_encounter.h"
#include "encounter/commands/encounter_script_engine.h"
#include "encounter/ed_object.h"
#include "encounter/ed_reports.h"
#include "encounter/ed_store.h"
#include "encounter/editor/ms_editor.h"
#include "encounter/sync_ed.h"
#include "platform/vbscript/engine.h"
#include "tests/support/program_window.h"

#include <deque>

namespace {

// Each record holds a name and a kind, then the environment, activity and condition lists between
// colons. Next come the lowest and highest rating, the script file and the procedure, and for Lair
// a question block. The tests run "re" records from cRunEncounter, "de" records from the design
// rows and "sd" records from the table list. Escaper and Outside name a script outside the rules
// folder. Broken's script does not parse, and every Failing record ends in error 5.
const QStringList EncounterFile = {
    QStringLiteral("Wolves,re,\":Forest:\",\":Hunting:\",\":Night:\",3,6,enc.vbs,Wolves,"),
    QStringLiteral("Lair,re,\":Cave:\",\":Lurking:\",\":Day:\",5,5,enc.vbs,Lair,\"[Q1]:Pack?:Small:Large:[/Q1]\""),
    QStringLiteral("Escaper,re,,,,1,1,..\\outside.vbs,Wolves,"),
    QStringLiteral("Element,de,,,,0,0,enc.vbs,Element,"),
    QStringLiteral("Silent,de,,,,0,0,enc.vbs,Silent,"),
    QStringLiteral("Failing,re,,,,1,1,enc.vbs,Fails,"),
    QStringLiteral("Failing Element,de,,,,0,0,enc.vbs,FailsWith,"),
    QStringLiteral("Failing Entry,sd,,,,0,0,enc.vbs,Fails,"),
    QStringLiteral("Odd Name,sd,,,,0,0,enc.vbs,\"A-B (C) [D]\","),
    QStringLiteral("Other,sd,,,,0,0,enc.vbs,Other,"),
    QStringLiteral("Broken,sd,,,,0,0,broken.vbs,Broken,"),
    QStringLiteral("Outside,sd,,,,0,0,..\\outside.vbs,Other,"),
};

const QStringList EncounterScript = {
    QStringLiteral("Sub Wolves()"),
    QStringLiteral("    ED.SaveRawData \"<b>Ratings \" & ED.EncounterCR & \"</b>\""),
    QStringLiteral("End Sub"),
    QStringLiteral("Sub Lair()"),
    QStringLiteral("    ED.SaveRawData \"<b>Answer \" & ED.GetTDS(ED.EncounterName, \"Pack?\") & \"</b>\""),
    QStringLiteral("    ED.ExecSDT"),
    QStringLiteral("End Sub"),
    QStringLiteral("Sub Element(First, Second)"),
    QStringLiteral("    ED.ExecSDT"),
    QStringLiteral("    ED.SaveRawData \"<b>Made \" & First & \" \" & Second & \"</b>\""),
    QStringLiteral("End Sub"),
    QStringLiteral("Sub Silent(First, Second)"),
    QStringLiteral("End Sub"),
    QStringLiteral("Sub ABCD()"),
    QStringLiteral("    ED.ExecSDT"),
    QStringLiteral("    ED.SaveRawData \"<b>Ran ABCD</b>\""),
    QStringLiteral("End Sub"),
    QStringLiteral("Sub Fails()"),
    QStringLiteral("    ED.AddTDS \"Kept\", \"Key\", \"Value\""),
    QStringLiteral("    Err.Raise 5"),
    QStringLiteral("End Sub"),
    QStringLiteral("Sub FailsWith(First, Second)"),
    QStringLiteral("    Fails"),
    QStringLiteral("End Sub"),
    QStringLiteral("Sub Other()"),
    QStringLiteral("    ED.SaveRawData \"<b>Ran Other</b>\""),
    QStringLiteral("End Sub"),
};

// What the controls showed while a command ran, seen from inside ED.ExecSDT.
struct RunningState {
    // The defaults are the idle values of the controls. makeCreature replaces all four with what
    // it sees during a run.
    bool buttonShown = true;
    bool progressShown = false;
    int tabTop = 0;
    int tabHeight = 0;
};

// Runs the encounter commands against rules files written in SetUp. Each ED.ExecSDT is routed to
// makeCreature, which hands out queued ratings and records the controls' state mid-run.
struct EncounterCommands : ProgramWindow {
    // The program's own generator, saved in SetUp and put back in TearDown so later tests generate
    // normally.
    std::function<void()> realGenerator;
    // Ratings are handed out front first; once the queue is empty, each creature gets "1".
    std::deque<QString> ratings; // of the creatures ED.ExecSDT makes, in turn
    // The object name of the button whose visibility makeCreature records. Each case of the tab
    // test sets it to the command it presses.
    const char* watchedButton = "cRunEncounter";
    // This stays empty until a creature is made, so having a value proves that ED.ExecSDT ran.
    std::optional<RunningState> seen;

    void SetUp() override
    {
        ProgramWindow::SetUp();
        realGenerator = designerNeighbours().GenerateNPC;
        // From here on, ED.ExecSDT in any script calls makeCreature instead of generating a
        // character.
        designerNeighbours().GenerateNPC = [this] { makeCreature(); };
        writeRules(QStringLiteral("encounterdesigner.txt"), EncounterFile);
        writeRules(QStringLiteral("enc.vbs"), EncounterScript);
        writeRules(QStringLiteral("broken.vbs"), {QStringLiteral("Sub Broken("), QStringLiteral("End Sub")});
        // outside.vbs holds the same procedures but is written to the install folder, not the
        // rules folder. So only its place decides whether the "..\\outside.vbs" records run.
        install.write(QStringLiteral("outside.vbs"), EncounterScript);
        // Called after the rules files exist, so the encounter controls reflect them. The tests
        // call it again to put every design row back to "None".
        SyncED(*main, QString());
    }
    void TearDown() override
    {
        designerNeighbours().GenerateNPC = realGenerator;
        // The fixed random source is removed, so its draws cannot reach a later test.
        randomness::setSource(nullptr);
        ProgramWindow::TearDown();
    }

    void makeCreature()
    {
        // The new creature takes the next free index, the current count of creatures.
        const auto index = vb::Integer(Creatures.size());
        // With ratings {"1/2", "3"}, the first creature gets 1/2, the second 3, and any further
        // one 1.
        CreatureRecord(index)->challenge_rating = ratings.empty() ? QStringLiteral("1") : ratings.front();
        if (!ratings.empty())
            ratings.pop_front();
        CreatureIndex = index;
        const auto& tab = control<forms::TabStrip>("EDTab");
        // The snapshot is taken from inside the running command, before it restores its controls.
        seen = RunningState{control<forms::CommandButton>(watchedButton).Visible(),
                            control<forms::ProgressBar>("EDProg").Visible(), tab.Top(), tab.Height()};
    }

    void writeRules(const QString& name, const QStringList& lines) const
    {
        QDir().mkpath(paths::rulesFolder());
        textfile::writeLines(paths::rulesFolder() + u'/' + name, lines);
    }
    static void rollAlways(int value, int sides)
    {
        // A single fixed draw makes a pick from 1 to sides come out as value. For example,
        // rollAlways(3, 4) gives Wolves, rated 3 to 6, the level 5.
        randomness::setSource(std::make_unique<FixedRandomSource>(std::initializer_list<double>{drawFor(value, 1, sides)}));
    }
    void press(const char* button) { control<forms::CommandButton>(button).press(); }
    QString shown() const { return control<msEditor>("EDEdit").Text(); }
    // The editor separates report lines with CR LF.
    QStringList shownLines() const { return shown().split(QStringLiteral("\r\n")); }

    void runRandom(const char* name, const char* level, const char* size)
    {
        combo("cboEDName").setText(QString::fromLatin1(name));
        combo("cboEDECL").setText(QString::fromLatin1(level));
        combo("cboEDECS").setText(QString::fromLatin1(size));
        press("cRunEncounter");
    }
    // One design row: element, count and the two answers.
    void setRow(int row, const QString& element, int count, const QString& first = {}, const QString& second = {})
    {
        // Row r uses the control array e<r>Cbo: element 0 is the element, 1 the count, and 2 and 3
        // the two answers.
        const QString boxes = QStringLiteral("e%1Cbo").arg(row);
        main->findControl<forms::ComboBox>(boxes, 0)->setText(element);
        main->findControl<forms::ComboBox>(boxes, 1)->setText(QString::number(count));
        for (const auto& [index, answer] : {std::pair{2, first}, std::pair{3, second}}) {
            forms::ComboBox& box = *main->findControl<forms::ComboBox>(boxes, index);
            // Each answer list is emptied and given only this answer at index 0, which is then
            // selected.
            box.Clear();
            box.AddItem(answer);
            box.setListIndex(0);
        }
    }
    void choose(const QStringList& entries)
    {
        // The table list is replaced whole, so the entries run are exactly those given, blank ones
        // included.
        auto& chosen = control<forms::ListBox>("nSDList");
        chosen.Clear();
        for (const QString& entry : entries)
            chosen.AddItem(entry);
    }
    // These are the values the controls must show after any command, whether it succeeded or
    // failed.
    void expectIdle(const char* button) const
    {
        EXPECT_TRUE(control<forms::CommandButton>(button).Visible()) << button;
        EXPECT_FALSE(control<forms::ProgressBar>("EDProg").Visible()) << button;
        EXPECT_EQ(control<forms::TabStrip>("EDTab").Top(), 360) << button;
        EXPECT_EQ(control<forms::TabStrip>("EDTab").Height(), 2175) << button;
        EXPECT_TRUE(control<msEditor>("EDEdit").Enabled()) << button;
    }
};

// Wolves is rated 3 to 6. With four sides, roll 1 gives 3 and roll 4 gives 6, so both ends can be
// drawn. Lair's range 5 to 5 leaves only 5.
TEST_F(EncounterCommands, TheLevelIsDrawnFromTheLowestToTheHighestRatingBothIncluded)
{
    const struct {
        const char* name;
        int roll;
        int sides;
        const char* level;
    } cases[] = {{"Wolves", 1, 4, "3"}, {"Wolves", 2, 4, "4"}, {"Wolves", 3, 4, "5"},
                 {"Wolves", 4, 4, "6"}, {"Lair", 1, 1, "5"}};
    for (const auto& c : cases) {
        rollAlways(c.roll, c.sides);
        runRandom(c.name, "Any", "1");
        EXPECT_TRUE(shown().contains(QStringLiteral("Encounter ECL: %1  Size: 1").arg(c.level)))
            << c.name << " roll " << c.roll << ": " << shown().toStdString();
    }
}

// Level 6 with size 4 gives four creatures. Roll 1 of 2 rates each of them 3, and roll 2 rates
// each 4, never a mix.
TEST_F(EncounterCommands, ALevelAndASizeGiveEveryCreatureTheSameRating)
{
    const struct {
        int roll;
        const char* ratings;
    } cases[] = {{1, "Ratings :3:3:3:3:"}, {2, "Ratings :4:4:4:4:"}};
    for (const auto& c : cases) {
        rollAlways(c.roll, 2);
        runRandom("Wolves", "6", "4");
        EXPECT_TRUE(shown().contains(QLatin1String(c.ratings))) << shown().toStdString();
    }
}

TEST_F(EncounterCommands, TheReportOpensWithTheSixHeadingParagraphsAndHoldsOneRun)
{
    // Two runs: the report must hold the heading once, so each run replaces the report rather than
    // adding to it.
    for (int run = 0; run < 2; ++run)
        runRandom("Lair", "Any", "2");
    const QStringList lines = shownLines();
    ASSERT_GE(lines.size(), 7);
    // Each heading paragraph ends with a space, and the level and size share one line with two
    // spaces between them.
    EXPECT_EQ(lines.mid(0, 6), (QStringList{"Encounter Designer ", "Encounter Type: Lair ",
                                            "Encounter Environment: Cave ", "Encounter Activity: Lurking ",
                                            "Encounter Condition: Day ", "Encounter ECL: 5  Size: 2 "}));
    EXPECT_EQ(shown().count(QLatin1String("Encounter Designer")), 1);
    EXPECT_TRUE(install.exists(QStringLiteral("statblocks/Lair.RTF")));
}

TEST_F(EncounterCommands, TheAnswersAreReadableByTheScriptAndGoneAfterTheRun)
{
    combo("cboEDName").setText(QStringLiteral("Lair"));
    ASSERT_TRUE(control<forms::Label>("lEDQ", 0).Visible());
    combo("cboEDQ", 0).setText(QStringLiteral("Large"));
    press("cRunEncounter");
    EXPECT_TRUE(shown().contains(QLatin1String("Answer Large"))) << shown().toStdString();
    EXPECT_EQ(EDGetTDS(QStringLiteral("Lair"), QStringLiteral("Pack?")), "");
    EXPECT_EQ(EDTDS.size(), 1u);
}

TEST_F(EncounterCommands, WithNoMatchingEncounterOnlyTheHeadingIsWritten)
{
    // No record matches Cave with Hunting: Wolves hunts in the Forest and the Lair lurks in a
    // Cave.
    combo("cboEDEnv").setText(QStringLiteral("Cave"));
    combo("cboEDAction").setText(QStringLiteral("Hunting"));
    runRandom("Any", "Any", "1");
    EXPECT_TRUE(shown().contains(QLatin1String("Encounter Type: No Possible Encounter"))) << shown().toStdString();
    EXPECT_FALSE(shown().contains(QLatin1String("Ratings"))); // the first record's script did not run
    EXPECT_TRUE(install.exists(QStringLiteral("statblocks/No Possible Encounter.RTF")));
}

// BuildEncounterCRList adds ":" and a rating for each creature a row's script makes. A rating of
// "1/2" is listed as H. Silent never calls ED.ExecSDT and a count of 0 makes nothing, so both add
// nothing. EncounterName ends as the last row's element.
TEST_F(EncounterCommands, EachCreatureMadeAddsItsRatingToTheList)
{
    const struct {
        std::vector<std::pair<const char*, int>> rows;
        std::deque<QString> ratings;
        const char* list;
    } cases[] = {
        {{{"Element", 3}, {"Element", 1}}, {"2", "2", "2", "4"}, ":2:2:2:4:"},
        {{{"Element", 2}}, {"1/2", "3"}, ":H:3:"},
        {{{"Element", 1}, {"Silent", 2}, {"Element", 1}}, {"5", "6"}, ":5:6:"},
        {{{"Element", 0}}, {}, ":"},
    };
    SaveDesignerFile(QStringLiteral("Rows.RTF"));
    for (const auto& c : cases) {
        ratings = c.ratings;
        // Each case starts with a fresh object whose list is just ":".
        const vb::Ref<clsSEED> ed = vb::make<clsSEED>();
        ed->EncounterCR = QStringLiteral(":");
        vbs::Engine engine;
        for (const auto& [element, count] : c.rows) {
            setRow(1, QString::fromLatin1(element), count);
            BuildEncounterCRList(ed, engine, combo("e1Cbo", 0), combo("e1Cbo", 1), combo("e1Cbo", 2),
                                 combo("e1Cbo", 3));
        }
        EXPECT_EQ(ed->EncounterCR, QLatin1String(c.list));
        EXPECT_EQ(ed->EncounterName, QLatin1String(c.rows.back().first));
    }
}

TEST_F(EncounterCommands, TheDesignedReportOpensWithTheEncounterLevel)
{
    const struct {
        std::vector<std::pair<const char*, int>> rows; // rows 1 to 4; "None" for a row not in use
        std::deque<QString> ratings;
        const char* level;
    } cases[] = {
        {{{"Element", 3}, {"None", 0}, {"Element", 1}}, {"2", "2", "2", "4"}, "Encounter ECL: 8"},
        {{{"Element", 1}, {"Element", 2}}, {"4", "1/2", "1/2"}, "Encounter ECL: 5"},
    };
    for (const auto& c : cases) {
        SyncED(*main, QString());
        ratings = c.ratings;
        for (size_t row = 0; row < c.rows.size(); ++row)
            setRow(int(row) + 1, QString::fromLatin1(c.rows[row].first), c.rows[row].second, "Brave", "Tall");
        press("DE_Command");
        const QStringList lines = shownLines();
        EXPECT_EQ(lines.value(0).trimmed(), QLatin1String(c.level)) << shown().toStdString();
        EXPECT_EQ(shown().count(QLatin1String("Made Brave Tall")), qsizetype(c.ratings.size()));
    }
}

TEST_F(EncounterCommands, RowsThatMakeNoCreatureReportTheHeadingAlone)
{
    setRow(1, QStringLiteral("Element"), 1);
    press("DE_Command");
    ASSERT_TRUE(shown().contains(QLatin1String("Made"))) << shown().toStdString();
    // A "None" row and an Element row with count 0 make no creature. Either way there is no
    // message box, the report is the level line alone, the saved file holds no unfilled "[ECL
    // Rating]", and the controls return to idle.
    for (const auto& [element, count] : {std::pair{"None", 0}, std::pair{"Element", 0}}) {
        SyncED(*main, QString()); // every row "None"
        setRow(2, QString::fromLatin1(element), count);
        boxes.prompts.clear();
        press("DE_Command");
        EXPECT_TRUE(boxes.prompts.isEmpty()) << element;
        EXPECT_EQ(shown(), QStringLiteral("Encounter ECL: 1 ")) << element;
        const QString saved = install.lines(QStringLiteral("statblocks/DesignEncounter.RTF")).join(u'\n');
        EXPECT_TRUE(saved.contains(QLatin1String("Encounter ECL: 1"))) << saved.toStdString();
        EXPECT_FALSE(saved.contains(QLatin1String("[ECL Rating]"))) << saved.toStdString();
        expectIdle("DE_Command");
    }
}

TEST_F(EncounterCommands, TableEntriesRunInOrderUntilOneFails)
{
    const struct {
        QStringList chosen;
        QStringList shownPieces;
        QStringList absentPieces;
    } cases[] = {
        {{"Odd Name", "  ", "Other"}, {"Ran ABCD", "Ran Other"}, {"Error! "}},
        {{"Broken", "Other"}, {"Error! ", "Error Type: ", "Error Line: 1"}, {"Ran Other"}},
        {{"Other", "Outside", "Odd Name"}, {"Error! ", "Error Number: 75"}, {"Ran ABCD", "Ran Other"}},
    };
    for (const auto& c : cases) {
        choose(c.chosen);
        press("SD_Command");
        for (const QString& piece : c.shownPieces)
            EXPECT_TRUE(shown().contains(piece)) << piece.toStdString() << " in " << shown().toStdString();
        for (const QString& piece : c.absentPieces)
            EXPECT_FALSE(shown().contains(piece)) << piece.toStdString() << " in " << shown().toStdString();
    }
    // After the last case the report opens with the error, not with Other's marker.
    EXPECT_TRUE(shown().startsWith(QLatin1String("Error! ")));
}

TEST_F(EncounterCommands, AnEmptyTableListRunsNothing)
{
    choose({});
    press("SD_Command");
    EXPECT_FALSE(install.exists(QStringLiteral("statblocks/Designer.RTF")));
    // An empty list writes no Designer.RTF and leaves the report empty.
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(EncounterCommands, EveryCommandMovesTheTabWhileItRunsAndComesBackAfterAFailure)
{
    using Setup = std::function<void(EncounterCommands&)>;
    // Lair's script calls ED.ExecSDT, so makeCreature sees the controls mid-run.
    const Setup lair = [](EncounterCommands& t) { t.combo("cboEDName").setText("Lair"); };
    const struct {
        const char* button;
        Setup good;
        Setup failing;
        const char* errorPiece;
        // What Fails stores survives only in the table command's failure. Every other command
        // leaves the store without it.
        bool storeKept; // what the failing script stored
    } cases[] = {
        {"cRunEncounter", lair, [](EncounterCommands& t) { t.combo("cboEDName").setText("Failing"); },
         "Error Number: 5", false},
        {"cRunEncounter", lair, [](EncounterCommands& t) { t.combo("cboEDName").setText("Escaper"); },
         "Error Number: 75", false},
        {"DE_Command", [](EncounterCommands& t) { t.setRow(1, "Element", 1); },
         [](EncounterCommands& t) { t.setRow(1, "Failing Element", 1); }, "Error Number: 5", false},
        {"SD_Command", [](EncounterCommands& t) { t.choose({"Odd Name"}); },
         [](EncounterCommands& t) { t.choose({"Failing Entry"}); }, "Error Number: 5", true},
    };
    for (const auto& c : cases) {
        SyncED(*main, QString());
        watchedButton = c.button;
        seen.reset();
        c.good(*this);
        press(c.button);
        // A value here proves that the good run reached ED.ExecSDT while the command was still
        // running.
        ASSERT_TRUE(seen.has_value()) << c.button;
        EXPECT_FALSE(seen->buttonShown) << c.button;
        EXPECT_TRUE(seen->progressShown) << c.button;
        EXPECT_EQ(seen->tabTop, 600) << c.button;
        EXPECT_EQ(seen->tabHeight, 1935) << c.button;
        expectIdle(c.button);

        SyncED(*main, QString());
        c.failing(*this);
        press(c.button);
        EXPECT_TRUE(shown().startsWith(QLatin1String("Error! "))) << c.button << ": " << shown().toStdString();
        EXPECT_TRUE(shown().contains(QLatin1String(c.errorPiece))) << c.button << ": " << shown().toStdString();
        expectIdle(c.button);
        EXPECT_EQ(EDGetTDS(QStringLiteral("Kept"), QStringLiteral("Key")), c.storeKept ? "Value" : "") << c.button;
        // The store is emptied, so the next case's check of "Kept" starts from nothing.
        ResetEDTDS();
    }
}

TEST_F(EncounterCommands, EveryEngineHasTheFiveObjectsAndTheLongTimeOutAndStaysInTheRulesFolder)
{
    vbs::Engine engine;
    // The upper-case file name still loads enc.vbs, as the Wolves procedure shows below.
    PrepareEncounterEngine(engine, vb::make<clsSEED>(), QStringLiteral("ENC.VBS"));
    EXPECT_EQ(engine.timeout(), 200000);
    for (const char* name : {"ED", "NPC", "Weapons", "Designer", "Equipment"})
        EXPECT_TRUE(engine.eval(QStringLiteral("IsObject(%1)").arg(QLatin1String(name))).toBool()) << name;
    EXPECT_TRUE(engine.hasProcedure(QStringLiteral("Wolves")));

    // Both a "..\\" path and an absolute path must be refused with error 75 before the engine
    // reads them.
    for (const char* outside : {"..\\outside.vbs", "/etc/passwd"}) {
        try {
            PrepareEncounterEngine(engine, vb::make<clsSEED>(), QString::fromLatin1(outside));
            // This line is reached only when no error was thrown.
            ADD_FAILURE() << outside << " was read";
        } catch (const vb::VbError& refusal) {
            EXPECT_EQ(refusal.number(), 75) << outside;
        }
    }
}

} // namespace
