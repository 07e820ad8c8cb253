#include "core/paths.h"
#include "core/script_objects/script_api.h"
#include "core/script_objects/script_io.h"
#include "core/script_objects/script_strings.h"
#include "core/script_objects/script_utility.h"
#include "core/window_system.h"
#include "host_call.h"
#include "platform/vb/vb_error.h"
#include "tests/support/qt_print.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Scripts' files live below a fresh install folder.
class ScriptIO : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        paths::setInstallFolder(dir.path());
        QDir(dir.path()).mkpath(QStringLiteral("Settings"));
    }
    void TearDown() override { paths::setInstallFolder(QString()); }

    QString iniCall(const char* key, const char* file = "Settings\\tool.ini")
    {
        return callMember(io, QStringLiteral("ReadFromINI"),
            {QStringLiteral("Main"), QString::fromLatin1(key), QString::fromLatin1(file)})
            .toString();
    }

    QTemporaryDir dir;
    IO io;
};

} // namespace

TEST_F(ScriptIO, IniKeysAreWrittenInUpperCaseAndFoundInAnyCase)
{
    callMember(io, QStringLiteral("WriteToINI"),
        {QStringLiteral("Main"), QStringLiteral("Name"), QStringLiteral("Kel"), QStringLiteral("settings\\TOOL.ini")});
    EXPECT_EQ(fileBytes(dir.path() + "/Settings/TOOL.ini"), QByteArray("[Main]\r\nNAME=Kel\r\n"));
    EXPECT_EQ(iniCall("name", "Settings\\TOOL.ini"), QStringLiteral("Kel"));

    // A second write replaces the key; a new key joins its own section.
    io.WriteToINI(QStringLiteral("main"), QStringLiteral("name"), QStringLiteral("Ada"), QStringLiteral("Settings/TOOL.ini"));
    io.WriteToINI(QStringLiteral("Other"), QStringLiteral("Size"), QStringLiteral("\"large\""), QStringLiteral("Settings/TOOL.ini"));
    io.WriteToINI(QStringLiteral("Main"), QStringLiteral("Level"), QStringLiteral(" 3 "), QStringLiteral("Settings/TOOL.ini"));
    EXPECT_EQ(fileBytes(dir.path() + "/Settings/TOOL.ini"),
        QByteArray("[Main]\r\nNAME=Ada\r\nLEVEL= 3 \r\n[Other]\r\nSIZE=\"large\"\r\n"));
    EXPECT_EQ(io.ReadFromINI(QStringLiteral("OTHER"), QStringLiteral("size"), QStringLiteral("Settings/TOOL.ini")),
        QStringLiteral("large"));
    EXPECT_EQ(io.ReadFromINI(QStringLiteral("Main"), QStringLiteral("level"), QStringLiteral("Settings/TOOL.ini")),
        QStringLiteral("3"));
}

TEST_F(ScriptIO, IniValuesAreCutAndMissingOnesAreEmpty)
{
    const QString longValue(800, QChar(u'v'));
    io.WriteToINI(QStringLiteral("Main"), QStringLiteral("Long"), longValue, QStringLiteral("Settings/tool.ini"));
    EXPECT_EQ(iniCall("long"), longValue.left(749));
    EXPECT_EQ(iniCall("absent"), QString());
    EXPECT_EQ(io.ReadFromINI(QStringLiteral("Nowhere"), QStringLiteral("long"), QStringLiteral("Settings/tool.ini")),
        QString());
    EXPECT_EQ(iniCall("long", "Settings\\missing.ini"), QString());
    EXPECT_FALSE(QFile::exists(dir.path() + "/Settings/missing.ini"));
}

TEST_F(ScriptIO, SavedTextReadsBackWithALineEnd)
{
    const QString text = QStringLiteral("Line one\nLine two\r\nÄrger");
    callMember(io, QStringLiteral("SaveText"), {text, QStringLiteral("\\settings\\Out.txt")});
    EXPECT_EQ(callMember(io, QStringLiteral("OpenText"), {QStringLiteral("Settings/out.TXT")}).toString(),
        text + QStringLiteral("\r\n"));
    // A full path inside the program folder is fine too.
    EXPECT_EQ(io.OpenText(dir.path() + "/Settings/Out.txt"), text + QStringLiteral("\r\n"));
    EXPECT_EQ(io.OpenText(QStringLiteral("Settings/none.txt")), QString());
    EXPECT_FALSE(QFile::exists(dir.path() + "/Settings/none.txt"));
}

TEST_F(ScriptIO, NamesOutsideTheProgramFolderAreFailures)
{
    QTemporaryDir outside;
    const QString victim = outside.path() + "/victim.txt";
    QFile f(victim);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("keep");
    f.close();
    const QString escape = QStringLiteral("..\\") + QDir(dir.path()).relativeFilePath(victim).replace('/', '\\');
    for (const QString& name : {victim, escape, QStringLiteral("Settings\\..\\..\\x.txt")}) {
        SCOPED_TRACE(name.toStdString());
        io.SaveText(QStringLiteral("overwritten"), name);
        io.WriteToINI(QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), name);
        EXPECT_EQ(io.ReadFromINI(QStringLiteral("A"), QStringLiteral("B"), name), QString());
    }
    EXPECT_EQ(fileBytes(victim), QByteArray("keep"));
    EXPECT_EQ(io.OpenText(victim), QString());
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
