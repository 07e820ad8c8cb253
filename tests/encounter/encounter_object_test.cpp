// The encounter object through a script engine: the shared store, the
// encounter-level arithmetic, sizes and ratings from fixed rolls, and reports.
#include "core/files/paths.h"
#include "designer/designer_object.h"
#include "encounter/ed_object.h"
#include "encounter/encounter_table.h"
#include "platform/richtext/rtf_tokens.h"
#include "platform/vbscript/engine.h"
#include "tests/core/scoped_random.h"
#include "tests/startup/install_folder.h"
#include "tests/support/long_link.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Each test starts from an empty shared store, an empty encounter table and no designer save name,
// with a fresh clsSEED registered as "ED". TearDown clears the same globals again, because the
// later tests and the page tests read them directly.
struct EncounterObject : ::testing::Test {
    InstallFolder install;
    vbs::Engine engine;

    void SetUp() override
    {
        ResetEDTDS();
        EncounterTable.clear();
        Designer().SaveFileName.clear();
        engine.addObject(QStringLiteral("ED"), vb::ObjectRef(new clsSEED));
    }
    void TearDown() override
    {
        ResetEDTDS();
        EncounterTable.clear();
        Designer().SaveFileName.clear();
    }
    // Script results come back as text, so numbers are compared in their string form, for example
    // "6" and not 6.
    QString eval(const QString& expression) { return engine.eval(expression).toString(); }
    // Script errors are not caught here; they reach the test as vbs::ScriptException.
    void run(const QString& statement) { engine.executeStatement(statement); }
};

// Builds a table entry of kind "re" with the given tags; every other field keeps its default, so
// MinCR, MaxCR and Environment stay unset unless a test fills them.
EncounterEntry randomEncounter(const char* name, const char* tags = "")
{
    EncounterEntry entry;
    entry.Name = QString::fromLatin1(name);
    entry.Kind = QStringLiteral("re");
    entry.Tags = QString::fromLatin1(tags);
    return entry;
}

} // namespace

// The second AddTDS differs only in case, so it replaces the value and the size stays 1. Leading
// spaces are kept, so " G" is found by " g" but not by "G".
TEST_F(EncounterObject, TheStoreMatchesPairsInAnyCaseButUntrimmed)
{
    run(QStringLiteral("ED.AddTDS \"Detail\", \"AC\", \"one\""));
    EXPECT_EQ(EDTDS.size(), 1u);
    run(QStringLiteral("ED.AddTDS \"DETAIL\", \"ac\", \"two\""));
    EXPECT_EQ(EDTDS.size(), 1u);
    EXPECT_EQ(eval(QStringLiteral("ED.GetTDS(\"detail\", \"AC\")")), "two");

    run(QStringLiteral("ED.AddTDS \"Q\", \"Answer\", \" \""));
    run(QStringLiteral("ED.AddTDS \"Q\", \"Answer\", \"yes\""));
    EXPECT_EQ(EDTDS.size(), 3u); // a blank value is appended to, not replaced
    EXPECT_EQ(eval(QStringLiteral("ED.GetTDS(\"Q\", \"Answer\")")), "yes");

    run(QStringLiteral("ED.AddTDS \" G\", \"K\", \"spaced\""));
    // The third argument is what GetTDS returns when no stored pair matches.
    EXPECT_EQ(eval(QStringLiteral("ED.GetTDS(\"G\", \"K\", \"none\")")), "none");
    EXPECT_EQ(eval(QStringLiteral("ED.GetTDS(\" g\", \"k\")")), "spaced");

    // AlterTDS changes a stored value but never adds a pair: after altering the unknown
    // "Never"/"Stored" pair the size is still 4.
    run(QStringLiteral("ED.AlterTDS \" G\", \"K\", \"altered\""));
    EXPECT_EQ(eval(QStringLiteral("ED.GetTDS(\" G\", \"K\")")), "altered");
    run(QStringLiteral("ED.AlterTDS \"Never\", \"Stored\", \"x\""));
    EXPECT_EQ(EDTDS.size(), 4u);
}

// A removed pair stays in the store with its name and key set to "Nothing", so the pair
// "Nothing"/"Nothing" answers "Nothing". The next AddTDS is appended after it, at index 1, giving
// size 2.
TEST_F(EncounterObject, ARemovedPairBecomesNothingAndEntryZeroIsNotReused)
{
    run(QStringLiteral("ED.AddTDS \"Detail\", \"AC\", \"one\""));
    run(QStringLiteral("ED.RemoveTDS \"detail\", \"ac\""));
    EXPECT_EQ(eval(QStringLiteral("ED.GetTDS(\"Detail\", \"AC\", \"gone\")")), "gone");
    EXPECT_EQ(eval(QStringLiteral("ED.GetTDS(\"Nothing\", \"Nothing\")")), "Nothing");
    run(QStringLiteral("ED.AddTDS \"New\", \"Pair\", \"v\""));
    ASSERT_EQ(EDTDS.size(), 2u);
    EXPECT_EQ(EDTDS[0].Name, "Nothing");
}

// Called from a script with three strings, ED_HandleQ fails with error 13. The error text names
// ED.AddTDS, and the lookup afterwards shows that nothing was stored.
TEST_F(EncounterObject, AQuestionRowFromAScriptIsATypeMismatchAndStoresNothing)
{
    try {
        run(QStringLiteral("ED.ED_HandleQ \"Which road?\", \"North\", \"Bandits\""));
        FAIL() << "no error";
    } catch (const vbs::ScriptException& e) {
        EXPECT_EQ(e.number(), 13);
        EXPECT_TRUE(e.description().contains(QStringLiteral("ED.AddTDS"))) << e.description().toStdString();
    }
    EXPECT_EQ(eval(QStringLiteral("ED.GetTDS(\"Bandits\", \"Which road?\", \"none\")")), "none");
}

// Each case pairs a colon-delimited list of ratings with the level CalcECL must return. Examples:
// one 4 gives 4, two 4s give 6, six 4s give 9, and 4 with 3 gives 5. The edge cases are "H"
// ratings, an empty list (1), zeros, negatives and a fraction (2.5 gives 2).
TEST_F(EncounterObject, EncounterLevels)
{
    const struct {
        const char* ratings;
        const char* level;
    } cases[] = {
        {":4:", "4"},       {":4:4:", "6"},     {":4:4:4:4:4:4:", "9"}, {":4:3:", "5"},
        {":5:2:", "6"},     {":6:3:", "6"},     {":5:2:2:", "7"},       {":5:2:2:2:", "8"},
        {":H:H:", "1"},     {":H:H:H:H:", "2"}, {"", "1"},              {":0:0:", "2"},
        {":-3:-3:", "2"},   {":9:-3:", "9"},    {":10:4:", "10"},       {":2.5:", "2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(eval(QStringLiteral("ED.CalcECL(\"%1\")").arg(QLatin1String(c.ratings))), QLatin1String(c.level))
            << c.ratings;
}

// ScopedRandom fixes the rolls for its scope. With ResolveEncounterCR(5, 3), a roll of 1 gives
// three 3s and a roll of 2 gives three 4s. With size 4 and a level of 1, every entry is -2.
TEST_F(EncounterObject, RatingsAndSizesFromRolls)
{
    {
        ScopedRandom rolls({die(2, 1)});
        EXPECT_EQ(eval(QStringLiteral("ED.ResolveEncounterCR(5, 3)")), ":3:3:3:");
    }
    {
        ScopedRandom rolls({die(2, 2)});
        EXPECT_EQ(eval(QStringLiteral("ED.ResolveEncounterCR(5, 3)")), ":4:4:4:");
    }
    {
        ScopedRandom rolls({die(2, 1)});
        EXPECT_EQ(eval(QStringLiteral("ED.ResolveEncounterCR(1, 4)")), ":-2:-2:-2:-2:");
        EXPECT_EQ(eval(QStringLiteral("ED.ResolveEncounterCR(5, 0)")), ":"); // no endless list below size 1
    }
    // The roll on a twelve-sided die becomes the size. Rolls of 1 and 6 are kept as they are, 7
    // and 9 both give 4, and 11 and 12 both give 6.
    const struct {
        int roll;
        int size;
    } sizes[] = {{1, 1}, {6, 6}, {7, 4}, {9, 4}, {11, 6}, {12, 6}};
    for (const auto& c : sizes) {
        ScopedRandom rolls({die(12, c.roll)});
        EXPECT_EQ(eval(QStringLiteral("ED.ResolveEncounterSize(12)")), QString::number(c.size)) << c.roll;
    }
}

// Wolves' sizes are x, 0 and 3. The first two rolls land on x and 0, which are not positive whole
// numbers, so a third roll is drawn and lands on 3. The name " Wolves " is matched after trimming.
TEST_F(EncounterObject, SizesByNameDrawAgainUntilAPositiveWholeNumber)
{
    EncounterTable = {randomEncounter("Wolves", "[ECS]:x:0:3:[/ECS]"), randomEncounter("Bats", "[ECS]:x:0:[/ECS]"),
                      randomEncounter("Rats")};
    {
        ScopedRandom rolls({die(3, 1), die(3, 2), die(3, 3)});
        EXPECT_EQ(eval(QStringLiteral("ED.ResolveEncounterSizebyName(\" Wolves \")")), "3");
    }
    // Bats has only an unusable size, Rats has no size tags and Nobody is not in the table. All
    // three fall back to a roll of one to eight.
    for (const char* name : {"Bats", "Rats", "Nobody"}) { // no usable size: one to eight
        ScopedRandom rolls({die(8, 5)});
        EXPECT_EQ(eval(QStringLiteral("ED.ResolveEncounterSizebyName(\"%1\")").arg(QLatin1String(name))), "5") << name;
    }
}

// The environment must equal the stored ":Forest:Hills:"; "Forest" alone finds nothing. The kind
// matches in any case. A level of 5 is outside Wolves' 2 to 4 and finds nothing. A level that is
// not a number raises a script error.
TEST_F(EncounterObject, ResolutionFiltersAndIndexes)
{
    EncounterEntry wolves = randomEncounter("Wolves");
    wolves.Environment = QStringLiteral(":Forest:Hills:");
    wolves.MinCR = 2;
    wolves.MaxCR = 4;
    EncounterEntry later = randomEncounter(" Wolves ");
    later.Kind = QStringLiteral("de");
    EncounterTable = {randomEncounter("Bats"), wolves, later};
    ScopedRandom rolls({die(1, 1)});
    EXPECT_EQ(eval(QStringLiteral("ED.ResolveEncounter(\"3\", \":Forest:Hills:\", \"Any\", \"Any\", \"RE\")")), "Wolves");
    EXPECT_EQ(eval(QStringLiteral("ED.ResolveEncounter(\"3\", \"Forest\", \"Any\", \"Any\", \"RE\")")),
              "No Possible Encounter");
    EXPECT_EQ(eval(QStringLiteral("ED.ResolveEncounter(\"5\", \"Any\", \"Any\", \"Any\", \"re\")")),
              "No Possible Encounter");
    // GetEDIndex returns 2 for "Wolves" in this three-entry table, and 0 for the no-result text.
    EXPECT_EQ(eval(QStringLiteral("ED.GetEDIndex(\"Wolves\")")), "2");
    EXPECT_EQ(eval(QStringLiteral("ED.GetEDIndex(\"No Possible Encounter\")")), "0");
    EXPECT_THROW(eval(QStringLiteral("ED.ResolveEncounter(\"x\", \"Any\", \"Any\", \"Any\", \"re\")")),
                 vbs::ScriptException);
}

// The body texts of an RTF file that is one document: its outer group
// closes with its last token. Empty when it is not.
QStringList textsOfOneDocument(const QString& rtf)
{
    // The depth counts open groups. Only non-blank text directly inside the outer group is
    // collected, trimmed.
    const std::vector<rtf::Token> tokens = rtf::tokenize(rtf);
    QStringList texts;
    int depth = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        depth += tokens[i].kind == rtf::Token::GroupStart ? 1 : tokens[i].kind == rtf::Token::GroupEnd ? -1 : 0;
        if (tokens[i].kind == rtf::Token::Text && depth == 1 && !tokens[i].text.trimmed().isEmpty())
            texts << tokens[i].text.trimmed().toString();
        // Depth reaching zero while tokens remain means the outer group closed early, or text came
        // before any group; both count as more than one document.
        if (depth <= 0 && i + 1 < tokens.size())
            return {};
    }
    // Any group still open at the end also makes the result empty.
    return depth == 0 ? texts : QStringList();
}

// SaveDesignerFile deletes an existing report of that name in StatBlocks and keeps the name in
// Designer().SaveFileName. Each later SaveRawData then writes into that file.
TEST_F(EncounterObject, RawSavesMakeOneDocumentAndANewReportStartsAfresh)
{
    install.makeFolder(QStringLiteral("StatBlocks"));
    install.write(QStringLiteral("StatBlocks/Camp.RTF"), {QStringLiteral("an earlier run")});
    run(QStringLiteral("ED.SaveDesignerFile \"Camp.RTF\""));
    EXPECT_FALSE(install.exists(QStringLiteral("StatBlocks/Camp.RTF")));
    EXPECT_EQ(Designer().SaveFileName, "Camp.RTF");

    // Parts that end in a paragraph and parts that do not.
    const char* const parts[] = {"<b>Encounter Designer</b><br>", "<i>Second part</i>", "<b>Third part</b>", "Fourth<br>"};
    for (const char* part : parts)
        run(QStringLiteral("ED.SaveRawData \"<font>%1</font>\"").arg(QLatin1String(part)));
    const QString text = install.lines(QStringLiteral("StatBlocks/Camp.RTF")).join(u'\n');
    EXPECT_EQ(textsOfOneDocument(text),
              (QStringList{QStringLiteral("Encounter Designer"), QStringLiteral("Second part"), QStringLiteral("Third part"),
                           QStringLiteral("Fourth")}))
        << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("{\\rtf1")), 1) << text.toStdString();
}

// Names that climb out of the folder or hold wildcards are refused by both saving and loading. So
// is a stored save name with "../". The file outside StatBlocks keeps its one line.
TEST_F(EncounterObject, ScriptNamedReportsStayInsideStatBlocks)
{
    install.write(QStringLiteral("keep.txt"), {QStringLiteral("keep")});
    for (const char* name : {"..\\\\keep.txt", "*.txt", "Camp?.RTF"}) {
        EXPECT_THROW(run(QStringLiteral("ED.SaveDesignerFile \"%1\"").arg(QLatin1String(name))), vbs::ScriptException)
            << name;
        EXPECT_THROW(run(QStringLiteral("ED.LoadFile \"%1\"").arg(QLatin1String(name))), vbs::ScriptException) << name;
    }
    Designer().SaveFileName = QStringLiteral("../keep.txt");
    EXPECT_THROW(run(QStringLiteral("ED.SaveRawData \"x\"")), vbs::ScriptException);
    EXPECT_EQ(install.lines(QStringLiteral("keep.txt")), QStringList{QStringLiteral("keep")});

    // A link whose way out is too long to look at by name is not taken for a report.
    install.makeFolder(QStringLiteral("StatBlocks"));
    // The link sits inside StatBlocks but points at keep.txt through a long path. Naming it either
    // directly or through SaveFileName must fail and leave keep.txt unchanged.
    const LongLink deep(install.path(QStringLiteral("StatBlocks/deep.rtf")), install.path(QStringLiteral("keep.txt")));
    EXPECT_THROW(run(QStringLiteral("ED.SaveDesignerFile \"deep.rtf\"")), vbs::ScriptException);
    Designer().SaveFileName = QStringLiteral("deep.rtf");
    EXPECT_THROW(run(QStringLiteral("ED.SaveRawData \"x\"")), vbs::ScriptException);
    EXPECT_EQ(install.lines(QStringLiteral("keep.txt")), QStringList{QStringLiteral("keep")});
}

TEST_F(EncounterObject, DiceAndTables)
{
    {
        ScopedRandom rolls({die(6, 4)});
        EXPECT_EQ(eval(QStringLiteral("ED.RandomDice(\"1D6\")")), "4");
    }
    // A malformed dice string with a trailing "+" yields "1".
    EXPECT_EQ(eval(QStringLiteral("ED.RandomDice(\"1d6+\")")), "1");
    // A selection list with no colon gives an empty string.
    EXPECT_EQ(eval(QStringLiteral("ED.SelectionList(\"nocolon\")")), "");
    install.makeFolder(QStringLiteral("Rules"));
    // names.tab is copied from the source data into Rules. The "names.Full" result must be
    // non-empty, free of "Parser Error" and contain a space.
    ASSERT_TRUE(QFile::copy(QStringLiteral(QV_SOURCE_DIR "/data/Rules/names.tab"),
                            install.path(QStringLiteral("Rules/names.tab"))));
    const QString name = eval(QStringLiteral("ED.GetResults(\"names.Full\")"));
    EXPECT_FALSE(name.isEmpty());
    EXPECT_FALSE(name.contains(QLatin1String("Parser Error"))) << name.toStdString();
    EXPECT_TRUE(name.contains(u' ')) << name.toStdString();
}
