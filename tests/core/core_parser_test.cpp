/*
 * Tests the CoreParser random tables against fixture .tab files. A reference of the form
 * "file.Table" loads that file and draws from the named table, while a bare table name draws only
 * from tables the parser has already loaded. The RandomTables fixture points the install folder at
 * the fixtures and replaces the random source with fixed draws, handed out in order. Failures come
 * back either as the kParserError text or as thrown vb::VbError numbers. The last test draws from
 * every table of the bundled rules.
 */
#include "core/core_parser.h"
#include "core/files/paths.h"
#include "core/random_source.h"
#include "core/shared_state.h"
#include "platform/vb/vb_error.h"
#include "platform/vbscript/host_class.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace {

// GetResult returns this text when a draw can give no text. Some tests compare it whole, others as
// a prefix.
const QString kParserError = "Parser Error: Please Check file";

class RandomTables : public ::testing::Test {
protected:
    void SetUp() override { paths::setInstallFolder(QV_TEST_DATA_DIR "/fixtures/tables"); }
    // Resets the random source, so later tests do not inherit this test's fixed draws.
    void TearDown() override { randomness::setSource(nullptr); }

    // Installs a source that gives these draws one by one, in order.
    static void rolls(std::initializer_list<double> draws)
    {
        randomness::setSource(std::make_unique<FixedRandomSource>(draws));
    }
};

// Returns the number of the VbError the call raises, or 0 when it raises none. Other exceptions
// are not caught.
int errorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const vb::VbError& e) {
        return e.number();
    }
    return 0;
}

} // namespace

// Each roll uses a fresh parser, so no loaded table carries over between rolls. Rolls 1 and 2 give
// "Ann"; rolls 3 and 4 give "Bob".
TEST_F(RandomTables, StandardRangesPickTheEntryTheRollHits)
{
    for (int roll = 1; roll <= 4; ++roll) {
        rolls({drawFor(roll, 1, 4)});
        EXPECT_EQ(CoreParser().GetResult("names.Names"), roll <= 2 ? "Ann" : "Bob") << roll;
    }
}

// The expected mapping is: roll 1 gives gold, rolls 2 to 5 give silver, and rolls 6 to 10 give
// copper.
TEST_F(RandomTables, AlternateRangesFallFromTheTop)
{
    const struct {
        int roll;
        const char* text;
    } cases[] = {{1, "gold"}, {2, "silver"}, {5, "silver"}, {6, "copper"}, {10, "copper"}};
    for (const auto& c : cases) {
        rolls({drawFor(c.roll, 1, 10)});
        EXPECT_EQ(CoreParser().GetResult("loot.Loot"), c.text) << c.roll;
    }
}

// The draws 0.0, one, one, two give "Ruby and Jade": the repeated "one" hits the Ruby already used
// and is drawn again.
TEST_F(RandomTables, NoRepeatEntriesAreUsedOncePerLoadedCopy)
{
    const double one = drawFor(1, 1, 2), two = drawFor(2, 1, 2);
    // Without a file part both references draw from the copy loaded already.
    rolls({0.0, one, one, two});
    EXPECT_EQ(CoreParser().GetResult("gems.Pair"), "Ruby and Jade");
    for (int run = 0; run < 50; ++run) {
        // The fixed source is removed, so each of these 50 runs draws freely, and the same gem
        // must still never come up twice.
        randomness::setSource(nullptr);
        const QString pair = CoreParser().GetResult("gems.Pair");
        EXPECT_TRUE(pair == "Ruby and Jade" || pair == "Jade and Ruby") << pair.toStdString();
    }
    // Each file reference loads fresh, unused copies.
    rolls({0.0, one, one});
    // Here the repeated draw gives "Ruby" twice, because each reference has its own copy of the
    // table.
    EXPECT_EQ(CoreParser().GetResult("gems.PairReloaded"), "Ruby and Ruby");
}

TEST_F(RandomTables, MacrosCapitalise)
{
    rolls({0.0, 0.0, 0.0});
    EXPECT_EQ(CoreParser().GetResult("names.Titles"), "a Ann");
    rolls({0.99});
    EXPECT_EQ(CoreParser().GetResult("names.Titles"), "The Old Mill");
    // A letter is capitalised after an apostrophe and after a digit as well as after a space.
    // Capitalize changes only the first letter, and that includes non-ASCII letters such as "é".
    EXPECT_EQ(CoreParser::CapitalizeEachWord("o'neil the 3rd"), "O'Neil The 3Rd");
    EXPECT_EQ(CoreParser::Capitalize(""), "");
    EXPECT_EQ(CoreParser::Capitalize("élan vital"), "Élan vital");
    CoreParser parser;
    // Every {Cap~x} is replaced, and an unknown macro such as {Other} is left as written.
    EXPECT_EQ(parser.FunctionMacro("{Cap~x} {Other} {Cap~x}"), "X {Other} X");
}

// The bare "Names" uses the table already loaded, which the unchanged entry count confirms. A
// fresh parser has no tables loaded, so the same bare name gives the parser error.
TEST_F(RandomTables, ReferenceWithoutFileDrawsFromLoadedTables)
{
    rolls({0.0});
    CoreParser parser;
    EXPECT_EQ(parser.GetResult("names.Names"), "Ann");
    const auto loaded = parser.entries().size();
    EXPECT_EQ(parser.GetResult("Names"), "Ann");
    EXPECT_EQ(parser.entries().size(), loaded);
    EXPECT_EQ(CoreParser().GetResult("Names"), kParserError);
}

// Loads the file directly and checks the four entries its lines give.
TEST_F(RandomTables, LoadingFollowsTheLineRules)
{
    CoreParser parser;
    parser.LoadFile("layout.tab");
    const auto& e = parser.entries();
    ASSERT_EQ(e.size(), 4);
    // The entry before any header was overwritten by the next one; the header
    // holding a comma is an entry of the table "Kept".
    const struct {
        const char *table, *kind, *low, *high, *text;
    } expected[] = {
        {"Kept", "Standard", ":Comma", ":Comma", "Header"},
        {"Kept", "Standard", "1", "3", "kept, with commas"},
        {"Alt", "Alternate", "0", "0", "zero"},
        {"Alt", "Alternate", "", "", "never"},
    };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(e[i].TableName, expected[i].table) << i;
        EXPECT_EQ(e[i].TableKind, expected[i].kind) << i;
        EXPECT_EQ(e[i].Low, expected[i].low) << i;
        EXPECT_EQ(e[i].High, expected[i].high) << i;
        EXPECT_EQ(e[i].Text, expected[i].text) << i;
        // An entry not marked otherwise reads "No" for NoRepeat, and SourceFile holds the file
        // name as it was given.
        EXPECT_EQ(e[i].NoRepeat, "No") << i;
        EXPECT_EQ(e[i].SourceFile, "layout.tab") << i;
    }
    // A missing file adds no entries and raises nothing.
    parser.LoadFile("missing.tab");
    EXPECT_EQ(parser.entries().size(), 4);
}

TEST_F(RandomTables, DrawsThatCanNeverGiveTextEndWithTheParserError)
{
    rolls({0.0});
    EXPECT_EQ(CoreParser().GetResult("single.Only"), kParserError);
    EXPECT_EQ(CoreParser().GetResult("missing.Names"), kParserError);
    EXPECT_EQ(CoreParser().GetResult("names.Nothing"), kParserError);
    EXPECT_EQ(CoreParser().GetResult("faulty.Empty"), kParserError);
    EXPECT_EQ(CoreParser().GetResult("gems.Loop"), kParserError);
    // A table that refers to itself twice ends too, instead of doubling its draws 64 times.
    const QString echo = CoreParser().GetResult("echo.Echo");
    EXPECT_TRUE(echo.startsWith(kParserError + " and ")) << echo.left(80).toStdString();

    // Ruby and Jade are no-repeat entries of this parser's one loaded copy. The second call
    // redraws past the used Ruby to Jade, and the third finds no entry left.
    const double one = drawFor(1, 1, 2), two = drawFor(2, 1, 2);
    rolls({one, one, two, one});
    CoreParser parser;
    EXPECT_EQ(parser.GetResult("gems.Gems"), "Ruby");
    EXPECT_EQ(parser.GetResult("Gems"), "Jade");
    EXPECT_EQ(parser.GetResult("Gems"), kParserError);
}

// Broken data raises 13 for faulty.Bad and 5 for faulty.Unclosed. An unclosed reference or macro
// at the very start of the text is returned as written.
TEST_F(RandomTables, BrokenTableDataRaisesOrStaysAsWritten)
{
    rolls({0.0});
    EXPECT_EQ(errorOf([] { CoreParser().GetResult("faulty.Bad"); }), 13);
    EXPECT_EQ(errorOf([] { CoreParser().GetResult("faulty.Unclosed"); }), 5);
    EXPECT_EQ(CoreParser().GetResult("faulty.UnclosedFirst"), "[names.Names");
    EXPECT_EQ(CoreParser().GetResult("faulty.BraceFirst"), "{Cap~open");
}

TEST_F(RandomTables, ResourcesComeFromTheFirstFileBelowTheMiscFolder)
{
    QTemporaryDir home;
    paths::setInstallFolder(home.path());
    // Error 9 is raised both when the ~Misc folder is missing and when it holds no files.
    EXPECT_EQ(errorOf([] { CoreParser().LoadResources("icons"); }), 9) << "no ~Misc folder";
    QDir(home.path()).mkpath("Rules/~Misc/Deep");
    EXPECT_EQ(errorOf([] { CoreParser().LoadResources("icons"); }), 9) << "an empty ~Misc folder";

    for (const char* name : {"Rules/~Misc/Deep/later.txt", "Rules/~Misc/misc.dat"}) {
        QFile file(home.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Both files hold an ":Icons" header followed by two "number,text" lines, ending in CRLF.
        file.write(":Icons\r\n1,Shield\r\n2,Sword\r\n");
    }
    CoreParser parser;
    // Resources are stored apart from the table entries, and each one's SourceFile is the name
    // passed to LoadResources.
    parser.LoadResources("icons");
    const auto& r = parser.resources();
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[1].Text, "Sword");
    EXPECT_EQ(r[1].TableName, "Icons");
    EXPECT_EQ(r[1].SourceFile, "icons");
    EXPECT_EQ(parser.entries().size(), 1) << "the table entries stay as they were";
}

TEST(RandomTableSync, SyncObjectsTakesTheProgramFolderFromTheForm)
{
    class Form : public vbs::HostObject {
    public:
        Form() : HostObject(formClass()) {}
        static const vbs::HostClass& formClass()
        {
            static const vbs::HostClass cls = vbs::HostClass("QXMain").method(
                "GetDesignerPath", {}, [](vb::Object&, vbs::HostArgs&) { return vb::Variant(QStringLiteral("/opt/q")); });
            return cls;
        }
    };
    // DesignerPath is shared global state, so its value is saved here and put back at the end.
    const QString before = DesignerPath;
    CoreParser().SyncObjects(vb::ObjectRef(new Form), vb::ObjectRef());
    EXPECT_EQ(DesignerPath, "/opt/q");
    // A null form raises 91, and a form whose class lacks GetDesignerPath raises 438.
    EXPECT_EQ(errorOf([] { CoreParser().SyncObjects(vb::ObjectRef(), vb::ObjectRef()); }), 91);
    class Nameless : public vbs::HostObject {
    public:
        Nameless() : HostObject(cls()) {}
        static const vbs::HostClass& cls()
        {
            static const vbs::HostClass table = vbs::HostClass("Form");
            return table;
        }
    };
    EXPECT_EQ(errorOf([] { CoreParser().SyncObjects(vb::ObjectRef(new Nameless), vb::ObjectRef()); }), 438);
    DesignerPath = before;
}

// Draws 30 times from each table of each bundled .tab file, with free draws. A result that is
// empty, holds the parser error, or still holds "[" or "{" fails the test.
TEST(BundledRandomTables, EveryTableGivesText)
{
    paths::setInstallFolder(QV_SOURCE_DIR "/data");
    const QStringList files = QDir(QV_SOURCE_DIR "/data/Rules").entryList({"*.tab"}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        CoreParser loader;
        loader.LoadFile(file);
        QStringList tables;
        for (const RandomTableEntry& e : loader.entries()) {
            if (!tables.contains(e.TableName))
                tables << e.TableName;
        }
        for (const QString& table : tables) {
            // The reference is the file name without its extension, a dot, then the table name.
            const QString reference = QFileInfo(file).completeBaseName() + "." + table;
            for (int run = 0; run < 30; ++run) {
                const QString text = CoreParser().GetResult(reference);
                EXPECT_FALSE(text.isEmpty() || text.contains(kParserError) || text.contains('[') || text.contains('{'))
                    << reference.toStdString() << " -> " << text.toStdString();
            }
        }
    }
}
