#include "core/config_record.h"
#include "core/files/paths.h"
#include "core/script_objects/script_api.h"
#include "core/script_objects/script_io.h"
#include "core/script_objects/script_strings.h"
#include "core/script_objects/script_utility.h"
#include "core/window_system.h"
#include "host_call.h"
#include "platform/vb/vb_error.h"
#include "tests/support/long_link.h"
#include "tests/support/qt_print.h"

#include "core/files/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <atomic>
#include <functional>
#include <thread>
#include <unistd.h>

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Another process's work: swap runs over and over on a thread of its own
// while this lives.
class Swapping {
public:
    explicit Swapping(std::function<void()> swap)
        : thread_([this, swap = std::move(swap)] {
              while (!stop_)
                  swap();
          })
    {
    }
    ~Swapping()
    {
        stop_ = true;
        thread_.join();
    }

private:
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Scripts' files live below a fresh work folder whose rules folder is "scripts".
class ScriptIO : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        paths::setInstallFolder(dir.path());
        Config.RulesFolder = QStringLiteral("\\scripts\\");
        for (const char* folder : {"Settings", "statblocks", "templates", "scripts"})
            QDir(dir.path()).mkpath(QString::fromLatin1(folder));
    }
    void TearDown() override
    {
        paths::setInstallFolder(QString());
        Config.RulesFolder.clear();
    }

    QString iniCall(const char* key, const char* file = "Statblocks\\tool.ini")
    {
        return callMember(io, QStringLiteral("ReadFromINI"),
            {QStringLiteral("Main"), QString::fromLatin1(key), QString::fromLatin1(file)})
            .toString();
    }

    // SaveText and WriteToINI of name through the script interface: neither
    // raises an error, and each logs one line that begins with start and names the file.
    void expectRefused(const QString& name, const QString& start)
    {
        QFile::remove(dir.path() + "/Debug.log");
        EXPECT_NO_THROW(callMember(io, QStringLiteral("SaveText"), {QStringLiteral("#!/bin/sh"), name}));
        EXPECT_NO_THROW(callMember(io, QStringLiteral("WriteToINI"),
            {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), name}));
        const QStringList log = textfile::readLines(dir.path() + "/Debug.log").value_or(QStringList());
        ASSERT_EQ(log.size(), 2) << log.join(u'\n').toStdString();
        for (const QString& line : log) {
            EXPECT_TRUE(line.startsWith("IO: " + start)) << line.toStdString();
            EXPECT_TRUE(line.contains(name)) << line.toStdString();
        }
    }

    QTemporaryDir dir;
    IO io;
};

const QString Permission = QStringLiteral("Permission denied: scripts may write only in");
const QString Access = QStringLiteral("Path/File access error: ");

} // namespace

TEST_F(ScriptIO, IniKeysAreWrittenInUpperCaseAndFoundInAnyCase)
{
    callMember(io, QStringLiteral("WriteToINI"),
        {QStringLiteral("Main"), QStringLiteral("Name"), QStringLiteral("Kel"), QStringLiteral("statblocks\\TOOL.ini")});
    EXPECT_EQ(fileBytes(dir.path() + "/statblocks/TOOL.ini"), QByteArray("[Main]\r\nNAME=Kel\r\n"));
    EXPECT_EQ(iniCall("name", "Statblocks\\TOOL.ini"), QStringLiteral("Kel"));

    // A second write replaces the key; a new key joins its own section.
    io.WriteToINI(QStringLiteral("main"), QStringLiteral("name"), QStringLiteral("Ada"), QStringLiteral("statblocks/TOOL.ini"));
    io.WriteToINI(QStringLiteral("Other"), QStringLiteral("Size"), QStringLiteral("\"large\""), QStringLiteral("statblocks/TOOL.ini"));
    io.WriteToINI(QStringLiteral("Main"), QStringLiteral("Level"), QStringLiteral(" 3 "), QStringLiteral("statblocks/TOOL.ini"));
    EXPECT_EQ(fileBytes(dir.path() + "/statblocks/TOOL.ini"),
        QByteArray("[Main]\r\nNAME=Ada\r\nLEVEL= 3 \r\n[Other]\r\nSIZE=\"large\"\r\n"));
    EXPECT_EQ(io.ReadFromINI(QStringLiteral("OTHER"), QStringLiteral("size"), QStringLiteral("statblocks/TOOL.ini")),
        QStringLiteral("large"));
    EXPECT_EQ(io.ReadFromINI(QStringLiteral("Main"), QStringLiteral("level"), QStringLiteral("statblocks/TOOL.ini")),
        QStringLiteral("3"));
}

TEST_F(ScriptIO, IniValuesAreCutAndMissingOnesAreEmpty)
{
    const QString longValue(800, QChar(u'v'));
    io.WriteToINI(QStringLiteral("Main"), QStringLiteral("Long"), longValue, QStringLiteral("statblocks/tool.ini"));
    EXPECT_EQ(iniCall("long"), longValue.left(749));
    EXPECT_EQ(iniCall("absent"), QString());
    EXPECT_EQ(io.ReadFromINI(QStringLiteral("Nowhere"), QStringLiteral("long"), QStringLiteral("statblocks/tool.ini")),
        QString());
    EXPECT_EQ(iniCall("long", "statblocks\\missing.ini"), QString());
    EXPECT_FALSE(QFile::exists(dir.path() + "/statblocks/missing.ini"));
}

TEST_F(ScriptIO, SavedTextReadsBackWithALineEnd)
{
    const QString text = QStringLiteral("Line one\nLine two\r\nÄrger");
    callMember(io, QStringLiteral("SaveText"), {text, QStringLiteral("\\templates\\Out.txt")});
    EXPECT_EQ(callMember(io, QStringLiteral("OpenText"), {QStringLiteral("Templates/out.TXT")}).toString(),
        text + QStringLiteral("\r\n"));
    // A full path inside the program folder is fine too.
    EXPECT_EQ(io.OpenText(dir.path() + "/templates/Out.txt"), text + QStringLiteral("\r\n"));
    EXPECT_EQ(io.OpenText(QStringLiteral("templates/none.txt")), QString());
    EXPECT_FALSE(QFile::exists(dir.path() + "/templates/none.txt"));
}

TEST_F(ScriptIO, ReadsOutsideTheWorkFolderGiveNothing)
{
    QTemporaryDir outside;
    const QString victim = outside.path() + "/victim.txt";
    put(victim, "keep");
    const QString escape = QStringLiteral("..\\") + QDir(dir.path()).relativeFilePath(victim).replace('/', '\\');
    const LongLink deep(dir.path() + "/statblocks/deep.txt", victim);
    for (const QString& name : {victim, escape, QStringLiteral("Settings\\..\\..\\x.txt"), QStringLiteral("statblocks\\deep.txt")}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(io.OpenText(name), QString());
        EXPECT_EQ(io.ReadFromINI(QStringLiteral("A"), QStringLiteral("B"), name), QString());
    }
}

TEST_F(ScriptIO, WritesGoOnlyToTheRulesFolderStatblocksAndTemplates)
{
    for (const char* name : {"statblocks\\party.txt", "\\Templates\\a.SDT", "scripts\\notes.txt", "SCRIPTS\\traits.txt"}) {
        SCOPED_TRACE(name);
        io.SaveText(QStringLiteral("saved"), QString::fromLatin1(name));
        io.WriteToINI(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QString::fromLatin1(name) + ".ini");
        EXPECT_EQ(io.OpenText(QString::fromLatin1(name)), QStringLiteral("saved\r\n"));
        EXPECT_EQ(io.ReadFromINI(QStringLiteral("A"), QStringLiteral("B"), QString::fromLatin1(name) + ".ini"), "C");
    }

    QTemporaryDir outside;
    const QString victim = outside.path() + "/victim.txt";
    const struct {
        QString name;
        bool outside;
    } refused[] = {
        {"quorvane", false}, // the program beside the work folder's data
        {"Quorvane.cfg", false},
        {"DesignerOptions.cfg", false},
        {"Emberhold_Setting.cfg", false},
        {"ConfigFiles\\Emberhold_Setting.cfg", false},
        {"Builders\\tool.so", false},
        {"Builders\\notes.txt", false},
        {"Rules\\Brevolin.dll", false},
        {"scripts\\Brevolin.dll", false}, // no library, even in the rules folder
        {"scripts\\libtool.so.1", false},
        {victim, true},
        {"..\\victim.txt", true},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name.toStdString());
        const QString path = c.outside ? victim : paths::inInstall(c.name);
        put(path, "keep");
        expectRefused(c.name, c.outside ? Access : Permission);
        EXPECT_EQ(fileBytes(path), QByteArray("keep"));
    }
}

TEST_F(ScriptIO, RulesFolderThatIsTheWorkFolderGivesNoWritesThere)
{
    Config.RulesFolder = QStringLiteral("\\");
    expectRefused(QStringLiteral("notes.txt"), Permission);
    EXPECT_FALSE(QFile::exists(dir.path() + "/notes.txt"));
    io.SaveText(QStringLiteral("x"), QStringLiteral("statblocks\\notes.txt"));
    EXPECT_EQ(fileBytes(dir.path() + "/statblocks/notes.txt"), QByteArray("x\r\n"));
}

TEST_F(ScriptIO, IniLineBreaksAreRefused)
{
    const QString file = QStringLiteral("statblocks\\tool.ini");
    io.WriteToINI(QStringLiteral("Main"), QStringLiteral("Name"), QStringLiteral("Kel"), file);
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"Main", "Name", "Kel\r\n[Evil]\r\nRUN=1"},
        {"Main", "Name", "Kel\nRUN=1"},
        {"Main", "Name\rRUN", "1"},
        {"Main]\r\n[Evil", "Name", "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        QFile::remove(dir.path() + "/Debug.log");
        EXPECT_NO_THROW(callMember(io, QStringLiteral("WriteToINI"), {QString::fromLatin1(c.section),
            QString::fromLatin1(c.key), QString::fromLatin1(c.value), file}));
        EXPECT_EQ(fileBytes(dir.path() + "/Debug.log"),
                  "IO: WriteToINI takes no line break in a section, key or value: 'statblocks\\tool.ini'\r\n");
    }
    EXPECT_EQ(fileBytes(dir.path() + "/statblocks/tool.ini"), QByteArray("[Main]\r\nNAME=Kel\r\n"));
}

TEST_F(ScriptIO, IniFileThatCannotBeReadIsNotReplaced)
{
    const QString path = dir.path() + "/statblocks/big.ini";
    QFile big(path);
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(textfile::MaxReadBytes + 1));
    big.close();
    io.WriteToINI(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("statblocks\\big.ini"));
    EXPECT_EQ(QFileInfo(path).size(), textfile::MaxReadBytes + 1);
}

TEST(ScriptStrings, CountsAndPicksLines)
{
    const struct {
        QString text;
        vb::Long count;
    } counts[] = {{"", 0}, {"abc", 1}, {"a\nb", 1}, {"a\r\nb", 2}, {"a\r\nb\r\n", 3}};
    for (const auto& c : counts)
        EXPECT_EQ(Strings::LineCount(c.text), c.count) << c.text.toStdString();

    const struct {
        QString text;
        vb::Long line;
        QString expected;
    } lines[] = {
        {"a\r\nb", 1, "a"},
        {"a\r\nb", 2, "b"},
        {"a\r\nb", 3, ""},
        {"one\ntwo", 1, "one\ntwo"},
        {"x\ny\rz", 1, "xy"},
        {"a\rb\n\rc", 2, "b"},
        {"a\rb\rc", 3, "c"},
        {"", 1, ""},
    };
    Strings strings;
    for (const auto& c : lines) {
        SCOPED_TRACE(c.text.toStdString() + " line " + std::to_string(c.line));
        EXPECT_EQ(callMember(strings, QStringLiteral("LineFromString"), {c.text, c.line}).toString(), c.expected);
    }
}

TEST(ScriptStrings, BadLineNumbersRaiseScriptErrors)
{
    Strings strings;
    const struct {
        vb::Variant line;
        int error;
    } cases[] = {{vb::Long(0), 5}, {vb::Long(-3), 5}, {QStringLiteral("two"), 13}};
    for (const auto& c : cases) {
        try {
            callMember(strings, QStringLiteral("LineFromString"), {QStringLiteral("a\rb"), c.line});
            ADD_FAILURE() << "no error for " << c.line.toString().toStdString();
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), c.error);
        }
    }
}

TEST(ScriptUtility, PauseCountsFromTheRoundedStartSecond)
{
    const struct {
        vb::Long seconds;
        vb::Long startMs;
        vb::Long waitMs;
    } cases[] = {
        {0, 1400, 0},   // the start rounds down: already reached
        {0, 1600, 400}, // the start rounds up: a pause of 0 still waits
        {2, 1600, 2400},
        {2, 1400, 1600},
        {1, 86399700, 1300}, // across midnight: measured from the start, not the clock
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utility::pauseMilliseconds(c.seconds, c.startMs), c.waitMs) << c.seconds << " at " << c.startMs;
}

namespace {
class FixedPlatform : public OSVersionSource {
public:
    explicit FixedPlatform(long platformId) : platformId_(platformId) {}
    std::optional<OSVersionRecord> version() const override
    {
        return OSVersionRecord{6, 2, 9200, platformId_, {}};
    }
    std::optional<OSVersionRecordEx> versionEx() const override { return std::nullopt; }
    bool tabletMetric() const override { return false; }

private:
    long platformId_;
};
} // namespace

TEST(ScriptUtility, VersionAndProgramFolder)
{
    const struct {
        long platformId;
        const char* text;
    } cases[] = {{1, "Windows95 6.2 Build 9200"}, {2, "WindowsNT 6.2 Build 9200"}, {3, "Windows98 6.2 Build 9200"}};
    for (const auto& c : cases) {
        FixedPlatform source(c.platformId);
        Utility utility(&source);
        EXPECT_EQ(callMember(utility, QStringLiteral("WindowsVersion")).toString(), QString::fromLatin1(c.text));
    }
    QTemporaryDir dir;
    paths::setInstallFolder(dir.path() + "/");
    EXPECT_EQ(Utility().AppPath(), QDir::cleanPath(dir.path()));
    paths::setInstallFolder(QString());
}

namespace {
// Records what API sends and answers from a fixed window text.
class RecordingWindows : public WindowSystem {
public:
    vb::Long findWindow(const QString& className, const QString& windowName) override
    {
        return className == u"QXMain" && (windowName.isEmpty() || windowName == u"Quorvane") ? 7 : 0;
    }
    vb::Long findChildWindow(vb::Long, vb::Long, const QString&, const QString&) override { return 0; }
    vb::Long sendMessage(vb::Long window, vb::Long message, vb::Long, vb::Long) override
    {
        messages.push_back(message);
        return window == 7 && message == wm::GetTextLength ? vb::Long(text.size()) : 0;
    }
    vb::Long sendTextMessage(vb::Long window, vb::Long message, vb::Long wParam, QString& buffer) override
    {
        messages.push_back(message);
        if (window != 7 || message != wm::GetText)
            return 0;
        buffer = text.left(wParam - 1);
        return vb::Long(buffer.size());
    }
    vb::Long menuBar(vb::Long) override { return 0; }
    vb::Long menuItemCount(vb::Long) override { return -1; }
    vb::Long menuItemId(vb::Long, vb::Long) override { return -1; }
    vb::Long menuTextLength(vb::Long, vb::Long, vb::Long maxLength, vb::Long) override { return maxLength; }
    vb::Long subMenu(vb::Long, vb::Long) override { return 0; }

    QString text = QStringLiteral("Quorvane");
    std::vector<vb::Long> messages;
};
} // namespace

TEST(ScriptApi, MessageNamesAreExact)
{
    const struct {
        const char* name;
        vb::Long number;
    } cases[] = {{"WM_GETTEXT", 13}, {"WM_GETTEXTLENGTH", 14}, {"WM_COMMAND", 273}, {"WM_KEYDOWN", 256},
        {"WM_KEYUP", 257}, {"WM_LBUTTONDBLCLK", 515}, {"WM_LBUTTONDOWN", 513}, {"WM_SETTEXT", 12},
        {"WM_SYSCOMMAND", 274}, {"WM_MOVE", -4078}, {"wm_gettext", 0}, {"WM_CLOSE", 0}, {"", 0}};
    RecordingWindows windows;
    setWindowSystem(&windows);
    API api;
    for (const auto& c : cases) {
        callMember(api, QStringLiteral("SendMessage"), {vb::Long(7), QString::fromLatin1(c.name), vb::Long(0), vb::Long(0)});
        EXPECT_EQ(windows.messages.back(), c.number) << c.name;
    }
    callMember(api, QStringLiteral("SendMessageByString"),
        {vb::Long(7), QStringLiteral("WM_SETTEXT"), vb::Long(0), QStringLiteral("x")});
    EXPECT_EQ(windows.messages.back(), wm::SetText);
    setWindowSystem(nullptr);
}

TEST(ScriptApi, FindsAndReadsWindowsThroughTheWindowSystem)
{
    RecordingWindows windows;
    setWindowSystem(&windows);
    API api;
    const vb::Long main = callMember(api, QStringLiteral("FindWindow"), {QStringLiteral("QXMain"), QString()}).toLong();
    EXPECT_EQ(main, 7);
    EXPECT_EQ(api.FindWindow(QStringLiteral("QXMain"), QStringLiteral("Other")), 0);
    EXPECT_EQ(callMember(api, QStringLiteral("GetText"), {main}).toString(), QStringLiteral("Quorvane"));
    // GetMenuString passes the largest length on, whatever text the script gave.
    EXPECT_EQ(callMember(api, QStringLiteral("GetMenuString"),
                  {vb::Long(1), vb::Long(0), QStringLiteral("x"), vb::Long(64), vb::Long(0x400)})
                  .toLong(),
        64);
    EXPECT_THROW(callMember(api, QStringLiteral("GetText"), {QStringLiteral("main")}), vb::VbError);
    setWindowSystem(nullptr);
}

TEST(ScriptApi, WithoutWindowsEveryCallFindsNothing)
{
    API api;
    EXPECT_EQ(api.FindWindow(QStringLiteral("QXMain"), QString()), 0);
    EXPECT_EQ(api.FindWindowEx(0, 0, QStringLiteral("QXMain"), QString()), 0);
    EXPECT_EQ(api.GetText(1), QString());
    EXPECT_EQ(api.SendMessage(1, QStringLiteral("WM_GETTEXTLENGTH"), 0, 0), 0);
    EXPECT_EQ(api.SendMessageByString(1, QStringLiteral("WM_SETTEXT"), 0, QStringLiteral("x")), 0);
    EXPECT_EQ(api.GetMenu(1), 0);
    EXPECT_EQ(api.GetMenuItemCount(1), -1);
    EXPECT_EQ(api.GetMenuItemID(1, 0), -1);
    EXPECT_EQ(api.GetMenuString(1, 0, 10, 0x400), 0);
    EXPECT_EQ(api.GetSubMenu(1, 0), 0);
}

namespace {
void symlinkAt(const QString& link, const QString& target)
{
    QDir().mkpath(QFileInfo(link).path());
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()), 0)
        << link.toStdString();
}
} // namespace

// A rule set unpacked from an archive may hold links: a file is judged by
// where it really is, so a link out of the allowed folders is refused as the
// name of its target would be, and nothing is written or made through it.
TEST_F(ScriptIO, LinksAreJudgedByTheFileTheyLeadTo)
{
    QTemporaryDir outside;
    put(outside.path() + "/victim.txt", "keep");
    for (const char* name : {"Quorvane.cfg", "Emberhold_Setting.cfg", "quorvane"})
        put(dir.path() + u'/' + QLatin1String(name), "keep");
    const struct {
        const char* link;
        QString target;
        const char* name; // what the script writes to
        bool outside;
    } cases[] = {
        {"scripts/cfglink.txt", "../Quorvane.cfg", "scripts\\cfglink.txt", false},
        {"scripts/setting.txt", "../Emberhold_Setting.cfg", "scripts\\setting.txt", false},
        {"scripts/lnk.vbs", "../quorvane", "scripts\\lnk.vbs", false},
        {"statblocks/cfg.txt", dir.path() + "/Quorvane.cfg", "statblocks\\cfg.txt", false},
        {"scripts/out.txt", outside.path() + "/victim.txt", "scripts\\out.txt", true},
        {"templates/dangling.txt", outside.path() + "/made.txt", "templates\\dangling.txt", true},
        {"scripts/outdir", outside.path(), "scripts\\outdir\\made.txt", true},
        {"scripts/inner/up", "../..", "scripts\\inner\\up\\Quorvane.cfg", false},
    };
    for (const auto& c : cases)
        symlinkAt(dir.path() + u'/' + QLatin1String(c.link), c.target);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        expectRefused(QString::fromLatin1(c.name), c.outside ? Access : Permission);
        EXPECT_TRUE(QFileInfo(dir.path() + u'/' + QLatin1String(c.link)).isSymLink());
    }
    for (const char* name : {"Quorvane.cfg", "Emberhold_Setting.cfg", "quorvane"})
        EXPECT_EQ(fileBytes(dir.path() + u'/' + QLatin1String(name)), QByteArray("keep")) << name;
    EXPECT_EQ(fileBytes(outside.path() + "/victim.txt"), QByteArray("keep"));
    EXPECT_EQ(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"victim.txt"});

    // Reads through a link out of the work folder give nothing, as the target's own name does.
    symlinkAt(dir.path() + "/scripts/passwd", "/etc/passwd");
    for (const char* name : {"scripts\\passwd", "scripts\\out.txt", "scripts\\outdir\\victim.txt"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(io.OpenText(QString::fromLatin1(name)), QString());
        EXPECT_EQ(io.ReadFromINI(QStringLiteral("A"), QStringLiteral("B"), QString::fromLatin1(name)), QString());
    }
    EXPECT_EQ(io.OpenText(QStringLiteral("/etc/passwd")), QString());
}

TEST_F(ScriptIO, LinksWithinTheAllowedFoldersWriteTheirTarget)
{
    symlinkAt(dir.path() + "/scripts/notes.txt", "../statblocks/notes.txt");
    io.SaveText(QStringLiteral("saved"), QStringLiteral("scripts\\notes.txt"));
    EXPECT_TRUE(QFileInfo(dir.path() + "/scripts/notes.txt").isSymLink());
    EXPECT_EQ(fileBytes(dir.path() + "/statblocks/notes.txt"), QByteArray("saved\r\n"));
    EXPECT_EQ(io.OpenText(QStringLiteral("scripts\\notes.txt")), QStringLiteral("saved\r\n"));
}

// Another process swaps names for links while scripts write: the folder
// "statblocks" for a link out of the work folder, and the file for a link to
// a file outside. Nothing lands outside, and no temporary file is left.
TEST_F(ScriptIO, NamesSwappedForLinksDuringWritesLeadNowhere)
{
    QTemporaryDir outside;
    put(outside.path() + "/victim.txt", "keep");
    const QByteArray folder = QFile::encodeName(dir.path() + "/statblocks");
    const QByteArray out = QFile::encodeName(outside.path());
    {
        const Swapping swapping([&] {
            ::symlink(out + "/victim.txt", folder + "/party.lnk");
            ::rename(folder + "/party.lnk", folder + "/party.txt");
            ::rename(folder, folder + ".real");
            ::symlink(out, folder);
            ::unlink(folder);
            ::rename(folder + ".real", folder);
        });
        for (int i = 0; i < 200; ++i) {
            io.SaveText(QStringLiteral("junk"), QStringLiteral("statblocks\\party.txt"));
            io.WriteToINI(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("statblocks\\party.txt"));
        }
    }

    EXPECT_EQ(QDir(outside.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"victim.txt"});
    EXPECT_EQ(fileBytes(outside.path() + "/victim.txt"), QByteArray("keep"));
    for (const QString& name : QDir(dir.path() + "/statblocks").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        EXPECT_TRUE(name == "party.txt" || name == "party.lnk") << name.toStdString();
}

// Another process swaps the file a script reads for a link to a file outside,
// and its folder for a link to a folder outside, and back: a read gives the
// file's own text or nothing, never the outside text.
TEST_F(ScriptIO, NamesSwappedForLinksDuringReadsLeadNowhere)
{
    QTemporaryDir outside;
    put(outside.path() + "/notes.txt", "[A]\r\nB=outside\r\n");
    put(dir.path() + "/statblocks/notes.keep", "[A]\r\nB=inside\r\n");
    const QByteArray folder = QFile::encodeName(dir.path() + "/statblocks");
    const QByteArray out = QFile::encodeName(outside.path());
    ASSERT_EQ(::link(folder + "/notes.keep", folder + "/notes.txt"), 0);
    const Swapping swapping([&] {
        ::symlink(out + "/notes.txt", folder + "/notes.lnk");
        ::rename(folder + "/notes.lnk", folder + "/notes.txt");
        ::link(folder + "/notes.keep", folder + "/notes.new");
        ::rename(folder + "/notes.new", folder + "/notes.txt");
        ::rename(folder, folder + ".real");
        ::symlink(out, folder);
        ::unlink(folder);
        ::rename(folder + ".real", folder);
    });
    for (int i = 0; i < 3000; ++i) {
        const QString text = io.OpenText(QStringLiteral("statblocks\\notes.txt"));
        ASSERT_TRUE(text.isEmpty() || text == "[A]\r\nB=inside\r\n") << text.toStdString();
        const QString value = io.ReadFromINI(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("statblocks\\notes.txt"));
        ASSERT_TRUE(value.isEmpty() || value == "inside") << value.toStdString();
    }
}

// A name the system would cut at a NUL, or one that is no valid text, is
// refused: nothing is read or written, and the write is noted in the log.
TEST_F(ScriptIO, NamesTheSystemWouldCutAreRefused)
{
    put(dir.path() + "/statblocks/party.txt", "keep");
    const QString names[] = {
        QStringLiteral("statblocks\\party.txt") + QChar(u'\0'),
        QStringLiteral("statblocks\\party.txt") + QChar(u'\0') + QStringLiteral(".ini"),
        QStringLiteral("statblocks\\party") + QChar(0xD800) + QStringLiteral(".txt"),
    };
    for (const QString& name : names) {
        SCOPED_TRACE(name.size());
        QFile::remove(dir.path() + "/Debug.log");
        io.SaveText(QStringLiteral("junk"), name);
        io.WriteToINI(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), name);
        const QStringList log = textfile::readLines(dir.path() + "/Debug.log").value_or(QStringList());
        ASSERT_EQ(log.size(), 2) << log.join(u'\n').toStdString();
        for (const QString& line : log)
            EXPECT_TRUE(line.startsWith("IO: Bad file name or number: 'statblocks\\party")) << line.toStdString();
        EXPECT_EQ(io.OpenText(name), QString());
        EXPECT_EQ(io.ReadFromINI(QStringLiteral("A"), QStringLiteral("B"), name), QString());
    }
    EXPECT_EQ(fileBytes(dir.path() + "/statblocks/party.txt"), QByteArray("keep"));
    EXPECT_EQ(QDir(dir.path() + "/statblocks").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"party.txt"});
}

// A rules folder that is a link to a folder outside the work folder is not
// written through; "statblocks" as such a link neither.
TEST_F(ScriptIO, LinkedFoldersLeadingOutAreNotWrittenThrough)
{
    QTemporaryDir outside;
    symlinkAt(dir.path() + "/linked", outside.path());
    Config.RulesFolder = QStringLiteral("\\linked\\");
    EXPECT_THROW(paths::rulesFolder(), vb::VbError);
    QDir(dir.path()).rename("statblocks", "statblocks.old");
    symlinkAt(dir.path() + "/statblocks", outside.path());
    for (const char* name : {"linked\\made.txt", "statblocks\\made.txt"}) {
        SCOPED_TRACE(name);
        expectRefused(QString::fromLatin1(name), Access);
        EXPECT_EQ(io.OpenText(QString::fromLatin1(name)), QString());
    }
    EXPECT_TRUE(QDir(outside.path()).isEmpty());
}
