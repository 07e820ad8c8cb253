#include "core/config_record.h"
#include "core/files/file_stamp.h"
#include "core/files/paths.h"
#include "core/files/real_path.h"
#include "core/random_source.h"
#include "core/files/text_file.h"
#include "platform/vb/vb_error.h"
#include "tests/support/full_disk.h"
#include "tests/support/long_link.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {
void writeFile(const QString& path, const QByteArray& bytes = "x")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

TEST(Paths, ResolvesBackslashesAndCase)
{
    QTemporaryDir dir;
    writeFile(dir.path() + "/scripts/traits.vbs");
    paths::setInstallFolder(dir.path());
    Config.RulesFolder = "\\Scripts\\";
    EXPECT_EQ(paths::ruleFile("Traits.VBS"), dir.path() + "/scripts/traits.vbs");
    EXPECT_EQ(paths::inInstall("\\SCRIPTS\\traits.vbs"), dir.path() + "/scripts/traits.vbs");
    // A missing file keeps its spelling below the matched folders.
    EXPECT_EQ(paths::ruleFile("New.txt"), dir.path() + "/scripts/New.txt");
}

// Below a base folder that is missing or a file nothing is matched on disk:
// every component keeps its spelling, even one that leads back into the install folder.
TEST(Paths, BelowAMissingOrPlainBaseNamesKeepTheirSpelling)
{
    QTemporaryDir dir;
    writeFile(dir.path() + "/scripts/traits.vbs");
    const struct {
        const char* base;
        const char* name;
        const char* expected;
    } cases[] = {
        {"/missing", "\\Scripts\\Traits.VBS", "/missing/Scripts/Traits.VBS"},
        {"/scripts/traits.vbs", "Feats.txt", "/scripts/traits.vbs/Feats.txt"},
        {"/missing", "..\\SCRIPTS\\Traits.VBS", "/SCRIPTS/Traits.VBS"},
        {"/scripts", "..\\SCRIPTS\\Traits.VBS", "/scripts/traits.vbs"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(paths::resolve(dir.path() + c.base, c.name), dir.path() + c.expected) << c.base << " " << c.name;
}

TEST(Paths, FamilyBaseFirstThenSortedOnce)
{
    QTemporaryDir dir;
    for (const char* name : {"feats.txt", "z_feats.txt", "A_Feats.TXT", "other.txt"})
        writeFile(dir.path() + "/rules/" + name);
    paths::setInstallFolder(dir.path());
    Config.RulesFolder = "\\rules\\";
    const QStringList files = paths::ruleFamily("feats.txt", "*feats.txt");
    ASSERT_EQ(files.size(), 3);
    EXPECT_TRUE(files[0].endsWith("/feats.txt"));
    EXPECT_TRUE(files[1].endsWith("/A_Feats.TXT"));
    EXPECT_TRUE(files[2].endsWith("/z_feats.txt"));
}

TEST(Paths, ConfinedNamesStayInside)
{
    QTemporaryDir dir;
    EXPECT_EQ(paths::confined(dir.path(), "sub\\a.txt"), dir.path() + "/sub/a.txt");
    EXPECT_EQ(paths::confined(dir.path(), "\\a.txt"), dir.path() + "/a.txt");
    for (const char* bad : {"..\\..\\x.vbs", "a/../../x", "/etc/passwd", "C:\\x.txt"}) {
        try {
            paths::confined(dir.path(), bad);
            ADD_FAILURE() << bad;
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), 75);
            EXPECT_TRUE(e.description().contains(bad));
        }
    }
}

TEST(Paths, RulesFolderIsConfinedToTheInstallFolder)
{
    QTemporaryDir dir;
    paths::setInstallFolder(dir.path());
    for (const char* bad : {"..\\..\\outside_rules\\", "C:\\rules\\", "/etc/"}) {
        Config.RulesFolder = bad;
        EXPECT_THROW(paths::rulesFolder(), vb::VbError) << bad;
        EXPECT_THROW(paths::ruleFile("feats.txt"), vb::VbError) << bad;
        EXPECT_THROW(paths::ruleFamily("feats.txt", "*_feats.txt"), vb::VbError) << bad;
    }
    Config.RulesFolder = "\\rules\\";
    EXPECT_EQ(paths::ruleFile("feats.txt"), dir.path() + "/rules/feats.txt");
}

// A link whose way out spells a path too long to look at by name is not
// taken for a name inside its folder.
TEST(Paths, NamesThatCannotBeFollowedAllTheWayAreRefused)
{
    QTemporaryDir dir;
    QTemporaryDir outside;
    writeFile(outside.path() + "/victim.txt", "keep");
    paths::setInstallFolder(dir.path());
    QDir(dir.path()).mkpath("statblocks");
    const LongLink rules(dir.path() + "/rules", outside.path());
    const LongLink file(dir.path() + "/statblocks/block.rtf", outside.path() + "/victim.txt");

    EXPECT_EQ(paths::realPath(dir.path() + "/statblocks/block.rtf"), QString());
    Config.RulesFolder = "\\rules\\";
    EXPECT_THROW(paths::rulesFolder(), vb::VbError);
    EXPECT_THROW(paths::confined(dir.path() + "/statblocks", "block.rtf"), vb::VbError);
    Config.RulesFolder.clear();
    paths::setInstallFolder(QString());
}

TEST(TextFile, DecodingLineEndsAndNoCreation)
{
    QTemporaryDir dir;
    const QString missing = dir.path() + "/missing.txt";
    EXPECT_FALSE(textfile::read(missing).has_value());
    EXPECT_FALSE(QFile::exists(missing));

    writeFile(dir.path() + "/utf8.txt", "caf\xC3\xA9\r\nb\nc\r\n");
    EXPECT_EQ(*textfile::readLines(dir.path() + "/utf8.txt"), QStringList({"café", "b", "c"}));
    writeFile(dir.path() + "/cp1252.txt", "caf\xE9 \x93q\x94");
    EXPECT_EQ(*textfile::read(dir.path() + "/cp1252.txt"), QString::fromUtf8("café “q”"));

    ASSERT_TRUE(textfile::write(dir.path() + "/out.txt", "a\nb\r\nc"));
    QFile f(dir.path() + "/out.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("a\r\nb\r\nc"));
}

// Held for one run, the rules folder follows a changed setting at once and a
// change on disk once the run is over.
TEST(Paths, RulesFolderHeldForOneRun)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.path() + "/Rules");
    QDir().mkpath(dir.path() + "/other");
    paths::setInstallFolder(dir.path());
    Config.RulesFolder = "\\rules\\";
    {
        const paths::RulesFolderHeld held;
        EXPECT_EQ(paths::rulesFolder(), dir.path() + "/Rules");
        ASSERT_TRUE(QDir(dir.path()).rename("Rules", "RULES"));
        Config.RulesFolder = "\\Other\\";
        EXPECT_EQ(paths::rulesFolder(), dir.path() + "/other");
        Config.RulesFolder = "..\\outside\\";
        EXPECT_THROW(paths::rulesFolder(), vb::VbError);
        Config.RulesFolder = "\\rules\\";
    }
    EXPECT_EQ(paths::rulesFolder(), dir.path() + "/RULES");
}

// A run looks up names found in its rules folder and lists it once; the next
// run sees what changed on disk, and a name that escapes is refused every time.
TEST(Paths, RulesFolderAnswersKeptForOneRunOnly)
{
    QTemporaryDir dir;
    writeFile(dir.path() + "/rules/a_equipment.vbs");
    paths::setInstallFolder(dir.path());
    Config.RulesFolder = "\\rules\\";
    const QString folder = dir.path() + "/rules";
    {
        const paths::RulesFolderHeld run;
        ASSERT_EQ(paths::rulesFolder(), folder);
        for (int call = 1; call <= 2; ++call) {
            EXPECT_EQ(paths::confined(folder, "A_Equipment.vbs"), folder + "/a_equipment.vbs");
            EXPECT_EQ(paths::confined(folder, "missing.vbs"), folder + "/missing.vbs");
            EXPECT_THROW(paths::confined(folder, "..\\a_equipment.vbs"), vb::VbError);
            EXPECT_EQ(paths::rulesFolderFiles("*_equipment.vbs"), QStringList{folder + "/a_equipment.vbs"});
        }
    }
    writeFile(folder + "/b_equipment.vbs");
    writeFile(folder + "/Missing.vbs");
    ASSERT_TRUE(QDir(folder).rename("a_equipment.vbs", "A_equipment.vbs"));
    const paths::RulesFolderHeld run;
    EXPECT_EQ(paths::confined(folder, "A_Equipment.vbs"), folder + "/A_equipment.vbs");
    EXPECT_EQ(paths::confined(folder, "missing.vbs"), folder + "/Missing.vbs");
    EXPECT_THROW(paths::confined(folder, "..\\a_equipment.vbs"), vb::VbError);
    EXPECT_EQ(paths::rulesFolderFiles("*_equipment.vbs"),
              QStringList({folder + "/A_equipment.vbs", folder + "/b_equipment.vbs"}));
}

TEST(TextFile, LineEndsBecomeCrlf)
{
    const struct {
        const char* text;
        const char* crlf;
    } cases[] = {
        {"", ""}, {"line", "line"}, {"a\r\nb", "a\r\nb"}, {"a\nb\n", "a\r\nb\r\n"}, {"a\rb\r", "a\r\nb\r\n"},
        {"\r\r\n", "\r\n\r\n"}, {"\n\r", "\r\n\r\n"}, {"\r\n\n", "\r\n\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textfile::toCrlf(c.text), c.crlf) << c.text;
}

// Texts and listings are kept once the files have settled; a file rewritten
// (even to the same size) or a file added is seen at once.
TEST(TextFile, KeptTextsAndListingsFollowChangesOnDisk)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/rules/feats.txt";
    writeFile(path, "Alertness");
    while (!filestamp::settled(*filestamp::of(path)) || !filestamp::settled(*filestamp::of(dir.path() + "/rules")))
        QThread::msleep(100);
    EXPECT_EQ(*textfile::read(path), "Alertness");
    EXPECT_EQ(paths::matchingFiles(dir.path() + "/rules", "*feats.txt"), QStringList{path});

    writeFile(path, "Toughness");
    writeFile(dir.path() + "/rules/a_feats.txt");
    EXPECT_EQ(*textfile::read(path), "Toughness");
    EXPECT_EQ(paths::matchingFiles(dir.path() + "/rules", "*feats.txt"),
              QStringList({dir.path() + "/rules/a_feats.txt", path}));
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_FALSE(textfile::read(path).has_value());
}

// A run checks a rule file's stamp once, when it finds the file: the
// program's own write within the run is read back at once, and a change on
// disk after the run's look is read by the next run.
TEST(TextFile, RunReadsWhatItWritesAndTheNextRunReadsChanges)
{
    QTemporaryDir dir;
    const QString written = dir.path() + "/rules/feats.vbs";
    const QString changed = dir.path() + "/rules/skills.vbs";
    writeFile(written, "old");
    writeFile(changed, "old");
    while (!filestamp::settled(*filestamp::of(written)) || !filestamp::settled(*filestamp::of(changed)))
        QThread::msleep(100);
    paths::setInstallFolder(dir.path());
    Config.RulesFolder = "\\rules\\";
    EXPECT_EQ(*textfile::read(written), "old");
    EXPECT_EQ(*textfile::read(changed), "old");
    {
        const paths::RulesFolderHeld run;
        ASSERT_EQ(paths::confined(paths::rulesFolder(), "Feats.vbs"), written);
        ASSERT_EQ(paths::confined(paths::rulesFolder(), "skills.vbs"), changed);
        EXPECT_EQ(*textfile::read(written), "old");
        ASSERT_TRUE(textfile::write(written, "new"));
        EXPECT_EQ(*textfile::read(written), "new");
        ASSERT_TRUE(textfile::append(written, "er"));
        EXPECT_EQ(*textfile::read(written), "newer");
        EXPECT_EQ(*textfile::read(changed), "old");
        writeFile(changed, "one");
    }
    const paths::RulesFolderHeld next;
    EXPECT_EQ(*textfile::read(changed), "one");
}

TEST(TextFile, FailedWriteKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/traits.txt";
    writeFile(path, "Human,Race,human.vbs\r\n");
    QString why;
    {
        FullDisk full;
        EXPECT_FALSE(textfile::write(path, "Human,Race,human.vbs\nElf,Race,elf.vbs\n", &why));
        EXPECT_FALSE(textfile::writeCp1252(path, "Dwarf,Race,dwarf.vbs\n"));
    }
    EXPECT_FALSE(why.isEmpty());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("Human,Race,human.vbs\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"traits.txt"}); // no temporary left
}

// A checked path is written where it was checked: a folder on the way that
// has become a link since fails the write, a link now in the file's place is
// replaced (or, for an append, not opened), and nothing is made through either.
TEST(TextFile, CheckedWriteFollowsNoLinkThatAppearedSinceTheCheck)
{
    QTemporaryDir dir;
    QTemporaryDir outside;
    writeFile(outside.path() + "/victim.txt", "keep");
    writeFile(dir.path() + "/sub/notes.txt", "old");
    const QString checked = paths::realPath(dir.path() + "/sub/notes.txt");

    ASSERT_TRUE(QDir(dir.path()).rename("sub", "sub.moved"));
    ASSERT_TRUE(QFile::link(outside.path(), dir.path() + "/sub"));
    QString why;
    EXPECT_FALSE(textfile::write(checked, "new", &why, textfile::Reach::Checked));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_FALSE(textfile::append(checked, "new", textfile::Reach::Checked));

    ASSERT_TRUE(QFile::remove(dir.path() + "/sub"));
    ASSERT_TRUE(QDir(dir.path()).rename("sub.moved", "sub"));
    ASSERT_TRUE(QFile::remove(checked));
    ASSERT_TRUE(QFile::link(outside.path() + "/victim.txt", checked));
    EXPECT_FALSE(textfile::append(checked, "new", textfile::Reach::Checked));
    EXPECT_TRUE(textfile::write(checked, "new", nullptr, textfile::Reach::Checked));
    EXPECT_FALSE(QFileInfo(checked).isSymLink());
    EXPECT_EQ(*textfile::read(checked), "new");

    EXPECT_EQ(QDir(outside.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"victim.txt"});
    EXPECT_EQ(*textfile::read(outside.path() + "/victim.txt"), "keep");
    EXPECT_EQ(QDir(dir.path() + "/sub").entryList(QDir::Files | QDir::Hidden), QStringList{"notes.txt"});
}

TEST(TextFile, OnlyRegularFilesWithinTheLimitAreRead)
{
    QTemporaryDir dir;
    const QString fifo = dir.path() + "/feats.txt";
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    QFile big(dir.path() + "/big.txt");
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(textfile::MaxReadBytes + 1));
    big.close();
    const struct {
        QString path;
        const char* why;
    } cases[] = {
        {fifo, "is not a regular file"}, // opened without waiting for a writer
        {dir.path(), "is not a regular file"},
        {"/dev/null", "is not a regular file"},
        {big.fileName(), "is larger than 4 MB"},
        {dir.path() + "/missing.txt", "does not exist"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        QString why;
        EXPECT_FALSE(textfile::read(c.path, &why).has_value());
        EXPECT_EQ(why, c.why);
    }
    EXPECT_TRUE(textfile::read(big.fileName(), nullptr, textfile::MaxReadBytes + 1).has_value());
}

TEST(TextFile, ByteOrderMarksPickTheEncoding)
{
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"UTF-8 mark", QByteArray("\xEF\xBB\xBF" "caf\xC3\xA9,1\r\nb")},
        {"UTF-16LE mark", QByteArray("\xFF\xFE" "c\0a\0f\0\xE9\0,\0" "1\0\r\0\n\0b\0", 20)},
        {"UTF-16BE mark", QByteArray("\xFE\xFF" "\0c\0a\0f\0\xE9\0,\0" "1\0\r\0\n\0b", 20)},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(dir.path() + "/marked.txt", c.bytes);
        EXPECT_EQ(*textfile::readLines(dir.path() + "/marked.txt"), QStringList({"café,1", "b"}));
    }
}

TEST(RandomSource, FixedRollsForTests)
{
    randomness::setSource(std::make_unique<FixedRandomSource>(
        std::initializer_list<double>{drawFor(3, 1, 6), 0.99}));
    EXPECT_EQ(static_cast<int>(randomness::source().next() * 6) + 1, 3);
    EXPECT_DOUBLE_EQ(randomness::source().next(), 0.99);
    EXPECT_DOUBLE_EQ(randomness::source().next(), 0.99);
    randomness::setSource(nullptr);
    const double v = randomness::source().next();
    EXPECT_GE(v, 0.0);
    EXPECT_LT(v, 1.0);
}
