#include "core/debug_log.h"
#include "core/files/paths.h"
#include "tests/support/full_disk.h"
#include "tests/support/qt_print.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class FakeBar : public ProgressBarControl {
public:
    FakeBar(int value, int maximum, bool visible = true) : value_(value), maximum_(maximum), visible_(visible) {}
    int value() const override { return value_; }
    int maximum() const override { return maximum_; }
    void setValue(int value) override { value_ = value; }
    bool isVisible() const override { return visible_; }

private:
    int value_;
    int maximum_;
    bool visible_;
};

class FakeHost : public DebugLogHost {
public:
    bool debugFileTicked() const override { return ticked; }
    void appendToDebugWindow(const QString& text) override { window += text; }
    ProgressBarControl& creationBar() override { return creation; }
    ProgressBarControl& encounterBar() override { return encounter; }

    bool ticked = false;
    QString window;
    FakeBar creation{0, 100};
    FakeBar encounter{0, 100, false};
};

class DebugLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        paths::setInstallFolder(dir.path());
        setDebugLogHost(&host);
        LastDebugLine.clear();
    }
    void TearDown() override { setDebugLogHost(nullptr); }

    QByteArray logFile() const
    {
        QFile f(DebugLogPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir dir;
    FakeHost host;
};

} // namespace

TEST_F(DebugLogTest, UntickedLogOnlyStepsAndRemembers)
{
    DebugLog("NPC Generation: Phase 1");
    EXPECT_EQ(LastDebugLine, "NPC Generation: Phase 1");
    EXPECT_EQ(host.creation.value(), 1);
    EXPECT_EQ(host.window, "");
    EXPECT_FALSE(QFile::exists(DebugLogPath()));
}

TEST_F(DebugLogTest, TickedLogWritesWindowAndFile)
{
    host.ticked = true;
    DebugLog("a");
    DebugLog("b");
    EXPECT_EQ(host.window, "\r\na\r\nb"); // the line end comes before each line
    EXPECT_EQ(logFile(), "a\r\nb\r\n");
    EXPECT_EQ(host.creation.value(), 2);
}

TEST_F(DebugLogTest, AlwaysWritesWithoutStepping)
{
    DebugLogAlways("Loading: Debug System");
    EXPECT_EQ(LastDebugLine, "Loading: Debug System");
    EXPECT_EQ(host.window, "\r\nLoading: Debug System");
    EXPECT_EQ(logFile(), "Loading: Debug System\r\n");
    EXPECT_EQ(host.creation.value(), 0);
}

TEST_F(DebugLogTest, AppendDebugWindowTouchesOnlyTheWindow)
{
    LastDebugLine = "before";
    AppendDebugWindow("equipment");
    EXPECT_EQ(host.window, "\r\nequipment");
    EXPECT_EQ(LastDebugLine, "before");
    EXPECT_FALSE(QFile::exists(DebugLogPath()));
}

TEST_F(DebugLogTest, StepProgressBar)
{
    struct Case {
        int value, maximum;
        bool encounterVisible;
        int creationAfter, encounterAfter;
    };
    const Case cases[] = {
        {5, 10, true, 6, 6},
        {10, 10, true, 2, 2}, // a bar at its maximum starts again
        {0, 10, false, 1, 0}, // the encounter bar steps only while visible
        {10, 10, false, 2, 10},
    };
    for (const Case& c : cases) {
        host.creation = FakeBar(c.value, c.maximum);
        host.encounter = FakeBar(c.value, c.maximum, c.encounterVisible);
        StepProgressBar();
        EXPECT_EQ(host.creation.value(), c.creationAfter) << c.value << "/" << c.maximum;
        EXPECT_EQ(host.encounter.value(), c.encounterAfter) << c.value << "/" << c.maximum;
    }
}

TEST_F(DebugLogTest, WithoutHostOnlyAlwaysLinesReachTheFile)
{
    setDebugLogHost(nullptr);
    DebugLog("quiet");
    DebugLogAlways("kept");
    EXPECT_EQ(LastDebugLine, "kept");
    EXPECT_EQ(logFile(), "kept\r\n");
}

TEST_F(DebugLogTest, UnwritableLogDropsTheLineAndGoesOn)
{
    const struct {
        const char* what;
        void (*breakLog)(const QString& installFolder);
    } cases[] = {
        {"missing install folder", [](const QString& folder) { paths::setInstallFolder(folder + "/missing"); }},
        {"Debug.log is a folder", [](const QString& folder) { QDir(folder).mkdir("Debug.log"); }},
    };
    for (const bool inRun : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (inRun ? " in a run" : ""));
            paths::setInstallFolder(dir.path());
            host.window.clear();
            host.ticked = true;
            c.breakLog(dir.path());
            std::optional<DebugLogPathHeld> run;
            if (inRun) {
                run.emplace();
                StartDebugLogAfresh();
            }
            EXPECT_NO_THROW(DebugLogAlways("line"));
            EXPECT_NO_THROW(DebugLog("ticked"));
            EXPECT_NO_THROW(run.reset());
            EXPECT_EQ(LastDebugLine, "ticked");
            EXPECT_EQ(host.window, "\r\nline\r\nticked"); // the window still gets the lines
        }
    }
    EXPECT_TRUE(QFileInfo(dir.path() + "/Debug.log").isDir());
}

// "Debug.log" as a link (from a rule set's archive, another user) is never
// appended to through: the start-up lines go to a log of its own that
// replaces the link, and the link's target, a setting file or one outside,
// stays as it was. A hard link is a second name of its target just the same.
TEST_F(DebugLogTest, LinkNamedDebugLogIsReplacedNotWrittenThrough)
{
    QTemporaryDir outside;
    const QString setting = dir.path() + "/Quorvane.cfg";
    const QString victim = outside.path() + "/victim.txt";
    const QString missing = outside.path() + "/made.txt";
    for (const QString& file : {setting, victim}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep");
    }
    const struct {
        QString target;
        bool hard;
    } cases[] = {
        {QStringLiteral("Quorvane.cfg"), false},
        {victim, false},
        {missing, false},
        {setting, true},
        {victim, true},
    };
    for (const bool inRun : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.target.toStdString() + (c.hard ? " hard" : "") + (inRun ? " in a run" : ""));
            QFile::remove(DebugLogPath());
            if (c.hard)
                ASSERT_EQ(::link(QFile::encodeName(c.target).constData(), QFile::encodeName(DebugLogPath()).constData()), 0);
            else
                ASSERT_TRUE(QFile::link(c.target, DebugLogPath()));
            {
                std::optional<DebugLogPathHeld> run;
                if (inRun)
                    run.emplace();
                DebugLogAlways("Loading: Debug System");
                DebugLogAlways("Loading: New Install Checking");
            }
            EXPECT_FALSE(QFileInfo(DebugLogPath()).isSymLink());
            EXPECT_EQ(logFile(), "Loading: Debug System\r\nLoading: New Install Checking\r\n");
        }
    }
    for (const QString& file : {setting, victim}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "keep") << file.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(missing));
}

// A run's log holds the lines of that run only, from its first line on, and is
// gone after a run that wrote none; an old log that cannot be written to is
// replaced, and one that links to another file is replaced without touching
// that file.
TEST_F(DebugLogTest, RunStartsTheLogAfresh)
{
    enum Old { None, Written, ReadOnly, Linked };
    const struct {
        const char* what;
        Old old;
        bool ticked;
        QByteArray expected;
    } cases[] = {
        {"debug info on", Written, true, "always\r\nticked\r\nlast\r\n"},
        {"debug info off", Written, false, "always\r\nlast\r\n"},
        {"no old log", None, true, "always\r\nticked\r\nlast\r\n"},
        {"read-only old log", ReadOnly, false, "always\r\nlast\r\n"},
        {"old log links to another file", Linked, false, "always\r\nlast\r\n"},
    };
    const QString linked = dir.path() + "/linked.txt";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(DebugLogPath());
        if (c.old != None) {
            QFile old(c.old == Linked ? linked : DebugLogPath());
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("an earlier run's lines\r\n");
            old.close();
            if (c.old == ReadOnly)
                old.setPermissions(QFileDevice::ReadOwner);
            if (c.old == Linked)
                ASSERT_TRUE(QFile::link(linked, DebugLogPath()));
        }
        host.ticked = c.ticked;
        {
            const DebugLogPathHeld run;
            StartDebugLogAfresh();
            DebugLogAlways("always");
            EXPECT_EQ(logFile(), "always\r\n");
            DebugLog("ticked");
            DebugLogAlways("last");
        }
        EXPECT_EQ(logFile(), c.expected);
    }
    QFile kept(linked);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "an earlier run's lines\r\n");
}

// An earlier run's log that cannot be removed (its folder is read-only to the
// user) is emptied in place, so the run's log still holds that run's lines
// only. Root may remove anything: as root the run goes in a child that
// becomes "nobody".
TEST_F(DebugLogTest, LogThatCannotBeRemovedIsEmptiedInPlace)
{
    if (geteuid() == 0 && !getpwnam("nobody"))
        GTEST_SKIP() << "no user \"nobody\" to run in a read-only folder as";
    const QByteArray log = QFile::encodeName(DebugLogPath());
    const QByteArray folder = QFile::encodeName(dir.path());
    {
        QFile old(DebugLogPath());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an earlier run's lines\r\n");
    }
    struct stat before {};
    ASSERT_EQ(::stat(log.constData(), &before), 0);
    ::chmod(log.constData(), 0666);
    ::chmod(folder.constData(), 0555);
    const auto run = [] {
        const DebugLogPathHeld held;
        StartDebugLogAfresh();
        DebugLogAlways("line");
    };
    if (geteuid() != 0) {
        run();
    } else {
        const passwd* nobody = getpwnam("nobody");
        const pid_t child = fork();
        if (child == 0) {
            if (setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0)
                _exit(2);
            run();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    ::chmod(folder.constData(), 0700);
    struct stat after {};
    ASSERT_EQ(::stat(log.constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino); // the same file, not one made anew
    EXPECT_EQ(logFile(), "line\r\n");
}

TEST_F(DebugLogTest, RunWithoutLinesLeavesNoLog)
{
    for (const bool oldLog : {false, true}) {
        if (oldLog)
            ASSERT_TRUE(QFile(DebugLogPath()).open(QIODevice::WriteOnly));
        {
            const DebugLogPathHeld run;
            StartDebugLogAfresh();
            DebugLog("unticked");
        }
        EXPECT_FALSE(QFile::exists(DebugLogPath())) << oldLog;
    }
}

// A run started again within a run (a nested generation) keeps only the
// lines written after the last start; outside a run the log goes at once.
TEST_F(DebugLogTest, StartingAfreshWithinAndOutsideARun)
{
    {
        const DebugLogPathHeld outer;
        StartDebugLogAfresh();
        DebugLogAlways("first run");
        {
            const DebugLogPathHeld inner;
            StartDebugLogAfresh();
            DebugLogAlways("second run");
        }
        DebugLogAlways("after");
    }
    EXPECT_EQ(logFile(), "second run\r\nafter\r\n");
    StartDebugLogAfresh();
    EXPECT_FALSE(QFile::exists(DebugLogPath()));
}

// A line that cannot be written (a full disk) is dropped; the run's next line
// is written once there is room again.
TEST_F(DebugLogTest, FailedWriteInARunDropsOnlyThatLine)
{
    host.ticked = true;
    {
        const DebugLogPathHeld run;
        StartDebugLogAfresh();
        {
            FullDisk full(0);
            EXPECT_NO_THROW(DebugLogAlways("lost"));
        }
        DebugLog("kept");
    }
    EXPECT_EQ(logFile(), "kept\r\n");
    EXPECT_EQ(host.window, "\r\nlost\r\nkept");
}

// Held for one run, the log is looked up once: the run deletes the log it
// found and writes to that same file; a changed install folder is followed at
// once, a file renamed on disk after the run.
TEST_F(DebugLogTest, PathHeldForOneRun)
{
    QTemporaryDir other;
    ASSERT_TRUE(QFile(dir.path() + "/DEBUG.LOG").open(QIODevice::WriteOnly));
    {
        const DebugLogPathHeld held;
        EXPECT_EQ(DebugLogPath(), dir.path() + "/DEBUG.LOG");
        ASSERT_TRUE(QFile::remove(DebugLogPath()));
        DebugLogAlways("line");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"DEBUG.LOG"});
        paths::setInstallFolder(other.path());
        EXPECT_EQ(DebugLogPath(), other.path() + "/Debug.log");
        paths::setInstallFolder(dir.path());
        EXPECT_EQ(logFile(), "line\r\n");
        ASSERT_TRUE(QDir(dir.path()).rename("DEBUG.LOG", "debug.log"));
    }
    EXPECT_EQ(DebugLogPath(), dir.path() + "/debug.log");
}
