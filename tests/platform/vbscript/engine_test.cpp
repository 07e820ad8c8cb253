// The engine's host interface: host classes, Run with ByRef arguments, nested
// runs, resets and destruction during a run, time-outs and error reports.
#include "platform/vbscript/engine.h"
#include "platform/vbscript/host_class.h"
#include "platform/vbscript/run_limits.h"
#include "platform/vbscript/run_watch.h"

#include <QFile>
#include <QTemporaryDir>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

using vbs::Engine;
using vbs::HostArgs;
using vbs::ParamType;
using vb::Variant;

namespace {

class Probe : public vbs::HostObject {
public:
    Probe() : HostObject(probeClass()) {}
    QString name = QStringLiteral("probe");
    vb::Integer level = 1;
    std::function<void()> onPoke;

    static const vbs::HostClass& probeClass()
    {
        using vbs::on;
        static const vbs::HostClass cls = [] {
            vbs::HostClass c(QStringLiteral("Probe"));
            c.get("Name", on<Probe>([](Probe& p, HostArgs&) { return p.name; }))
                .let("Name", {{"Value", ParamType::String}}, on<Probe>([](Probe& p, HostArgs& a) { p.name = a.string(0); }))
                .get("Level", on<Probe>([](Probe& p, HostArgs&) { return p.level; }))
                .let("Level", {{"Value", ParamType::Integer}}, on<Probe>([](Probe& p, HostArgs& a) { p.level = a.integer(0); }))
                .method("Add", {{"A", ParamType::Long}, {"B", ParamType::Long, vbs::Optional, Variant(vb::Long(10))}},
                        on<Probe>([](Probe&, HostArgs& a) { return Variant(a.lng(0) + a.lng(1)); }))
                .method("Twice", {{"X", ParamType::Integer, vbs::ByRef}}, on<Probe>([](Probe&, HostArgs& a) {
                            a[0] = Variant(static_cast<vb::Integer>(a.integer(0) * 2));
                        }))
                .method("Fail", {}, on<Probe>([](Probe&, HostArgs&) -> Variant { throw vb::VbError(53); }))
                .method("Poke", {}, on<Probe>([](Probe& p, HostArgs&) {
                            if (p.onPoke)
                                p.onPoke();
                        }))
                .defaultMember("Name")
                .items([](vb::Object&) {
                    return std::vector<Variant>{Variant(QStringLiteral("x")), Variant(QStringLiteral("y"))};
                });
            return c;
        }();
        return cls;
    }
};

QString evalText(Engine& e, const QString& expr) { return e.eval(expr).toString(); }

int errorNumberOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const vbs::ScriptException& e) {
        return e.error().number;
    }
    return 0;
}

// Runs a script in the test driver, a process of its own: what it printed, the
// most memory the process held, in bytes (-1 where the system does not tell),
// and the processor time it took. That time measures the work the process
// did: other work on a busy machine hardly changes it, unlike a clock's time.
struct OwnProcess {
    QString printed;
    long long peak = -1;
    std::chrono::microseconds work{0};
};

OwnProcess runInOwnProcess(const QString& script)
{
    QTemporaryDir dir;
    const QByteArray scriptPath = QFile::encodeName(dir.filePath(QStringLiteral("case.vbs")));
    const QByteArray outputPath = QFile::encodeName(dir.filePath(QStringLiteral("printed.txt")));
    QFile file(QString::fromLocal8Bit(scriptPath));
    if (!file.open(QIODevice::WriteOnly) || file.write(script.toUtf8()) < 0)
        return {};
    file.close();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outputPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    char driver[] = QV_VBSRUN;
    char* argv[] = {driver, const_cast<char*>(scriptPath.constData()), nullptr};
    const QByteArray peakPath = QFile::encodeName(dir.filePath(QStringLiteral("peak.txt")));
    QByteArray peakSetting = "VBSRUN_PEAK_FILE=" + peakPath;
    std::vector<char*> env{peakSetting.data()};
    for (char** e = environ; *e; ++e)
        env.push_back(*e);
    env.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, driver, &actions, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return {};
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return {};
    QFile output(QString::fromLocal8Bit(outputPath));
    OwnProcess run;
    if (output.open(QIODevice::ReadOnly))
        run.printed = QString::fromUtf8(output.readAll()).trimmed();
    QFile peak(QString::fromLocal8Bit(peakPath));
    bool told = false;
    const long long peakBytes = peak.open(QIODevice::ReadOnly) ? peak.readAll().toLongLong(&told) : -1;
    if (told)
        run.peak = peakBytes;
    for (const timeval& t : {usage.ru_utime, usage.ru_stime})
        run.work += std::chrono::seconds(t.tv_sec) + std::chrono::microseconds(t.tv_usec);
    return run;
}

} // namespace

TEST(HostClass, EveryParameterKindRoundTrips)
{
    Engine e;
    auto probe = vb::make<Probe>();
    e.addObject(QStringLiteral("P"), probe);
    e.addCode(QStringLiteral(
        "Class Holder : Public V : End Class\n"
        "Dim n, out, arr(1), k\n"
        "P.Name = 42\n"
        "n = 21 : P.Twice n\n"
        "arr(1) = 5 : P.Twice arr(1) : Set k = New Holder : k.V = 7 : P.Twice k.V : P.Twice (n)\n"
        "out = P.Add(1) & \",\" & P.Add(1, 2) & \",\" & n & \",\" & P & \",\" & TypeName(P.Name)\n"
        "Dim item : For Each item In P : out = out & item : Next\n"
        "On Error Resume Next\n"
        "P.Fail : out = out & \",\" & Err.Number & \" \" & Err.Description : Err.Clear\n"
        "P.Level = 40000 : out = out & \",\" & Err.Number : Err.Clear\n"
        "P.Add : out = out & \",\" & Err.Number : Err.Clear\n"
        "P.Nope : out = out & \",\" & Err.Number\n"
        "out = out & \",\" & arr(1) & \",\" & k.V\n"));
    EXPECT_EQ(evalText(e, QStringLiteral("out")),
              QStringLiteral("11,3,42,42,Stringxy,53 File not found,6,450,438,10,14"));
    EXPECT_EQ(probe->name, QStringLiteral("42"));
    EXPECT_EQ(probe->level, 1);
}

TEST(Engine, RunPassesArgumentsByReference)
{
    Engine e;
    e.addCode(QStringLiteral("Function Bump(slot, level)\n slot = slot + 1 : level = \"x\" & level : Bump = slot * 10\nEnd Function"));
    Variant slot(vb::Integer(4));
    Variant level(QStringLiteral("3"));
    Variant* args[] = {&slot, &level};
    EXPECT_EQ(e.run(QStringLiteral("bump"), args).toLong(), 50);
    EXPECT_EQ(slot.toLong(), 5);
    EXPECT_EQ(level.toString(), QStringLiteral("x3"));

    EXPECT_EQ(errorNumberOf([&] { e.run(QStringLiteral("Missing")); }), 35);
    EXPECT_EQ(errorNumberOf([&] { e.run(QStringLiteral("Bump")); }), 450);
}

TEST(Engine, AddingAProcedureAgainReplacesIt)
{
    Engine e;
    e.addCode(QStringLiteral("Function F() : F = 1 : End Function"));
    e.addCode(QStringLiteral("Function F() : F = 2 : End Function\nFunction G() : G = F() : End Function"));
    EXPECT_EQ(e.run(QStringLiteral("G")).toLong(), 2);
}

TEST(Engine, CompileErrorReportsPlaceAndAddsNothing)
{
    Engine e;
    try {
        e.addCode(QStringLiteral("Sub Good()\nEnd Sub\nSub Bad()\n  x = (1 +\nEnd Sub"));
        FAIL() << "no compile error";
    } catch (const vbs::ScriptException& ex) {
        const vbs::ScriptError& err = ex.error();
        EXPECT_TRUE(err.compileError);
        EXPECT_EQ(err.number, 1023);
        EXPECT_EQ(err.description, QStringLiteral("Expected expression"));
        EXPECT_EQ(err.line, 4);
        EXPECT_EQ(err.column, 11);
        EXPECT_EQ(err.sourceLine, QStringLiteral("  x = (1 +"));
        EXPECT_EQ(e.error().number, 1023);
    }
    EXPECT_FALSE(e.hasProcedure(QStringLiteral("Good")));
}

// The place is the failing statement; for an array field that New makes, the
// field's declaration.
TEST(Engine, RunTimeErrorReportsLineColumnAndText)
{
    struct Case { const char* code; int number; int line; int column; const char* sourceLine; };
    const Case cases[] = {
        {"Sub S()\n  Dim a(1)\n  a(3) = 1\nEnd Sub", 9, 3, 3, "  a(3) = 1"},
        {"Sub S()\n  Dim b, a(99999999999)\nEnd Sub", 6, 2, 3, "  Dim b, a(99999999999)"},
        {"Class C\n  Public a(99999999999)\nEnd Class\nSub S() : Dim o : Set o = New C : End Sub", 6, 2, 3,
         "  Public a(99999999999)"},
        {"Class C : Private b, a(1, 1e300) : End Class\nSub S() : Dim o : Set o = New C : End Sub", 6, 1, 11,
         "Class C : Private b, a(1, 1e300) : End Class"},
        {"Class C\n Dim a(2147483648)\nEnd Class\nSub S() : Dim o : Set o = New C : End Sub", 6, 2, 2,
         " Dim a(2147483648)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Engine e;
        e.addCode(QString::fromLatin1(c.code), QStringLiteral("rules.vbs"));
        try {
            e.run(QStringLiteral("S"));
            FAIL() << "no error";
        } catch (const vbs::ScriptException& ex) {
            EXPECT_FALSE(ex.error().compileError);
            EXPECT_EQ(ex.error().number, c.number);
            EXPECT_EQ(ex.error().line, c.line);
            EXPECT_EQ(ex.error().column, c.column);
            EXPECT_EQ(ex.error().sourceLine, QString::fromLatin1(c.sourceLine));
            EXPECT_EQ(ex.error().sourceName, QStringLiteral("rules.vbs"));
            EXPECT_EQ(ex.error().source, QStringLiteral("Microsoft VBScript runtime error"));
        }
    }
}

TEST(Engine, NestedRunIntoASecondEngineAndBack)
{
    Engine outer;
    Engine inner;
    inner.addCode(QStringLiteral("Function Inner(x) : Inner = x & \"-inner\" : End Function\n"
                                 "Function Broken() : Broken = 1 / 0 : End Function"));
    auto probe = vb::make<Probe>();
    probe->onPoke = [&] {
        Variant arg(QStringLiteral("hi"));
        Variant* args[] = {&arg};
        probe->name = inner.run(QStringLiteral("Inner"), args).toString();
        inner.run(QStringLiteral("Broken")); // its error becomes the caller's
    };
    outer.addObject(QStringLiteral("P"), probe);
    outer.addCode(QStringLiteral("Function Go()\n On Error Resume Next\n P.Poke\n Go = P.Name & \" \" & Err.Number\nEnd Function"));
    EXPECT_EQ(outer.run(QStringLiteral("Go")).toString(), QStringLiteral("hi-inner 11"));
}

TEST(Engine, ResetOrDestroyDuringARunIsSafe)
{
    auto engine = std::make_unique<Engine>();
    auto probe = vb::make<Probe>();
    engine->addObject(QStringLiteral("P"), probe);
    engine->addCode(QStringLiteral("Class Box : Public V : End Class\n"
                                   "Function Go()\n Dim k : Set k = New Box : k.V = 7\n P.Poke\n Go = k.V + 1\nEnd Function"));
    probe->onPoke = [&] { engine->reset(); };
    EXPECT_EQ(engine->run(QStringLiteral("Go")).toLong(), 8);
    EXPECT_FALSE(engine->hasProcedure(QStringLiteral("Go")));

    engine->addObject(QStringLiteral("P"), probe);
    engine->addCode(QStringLiteral("Function Go()\n P.Poke\n Go = \"finished\"\nEnd Function"));
    probe->onPoke = [&] { engine.reset(); };
    EXPECT_EQ(engine->run(QStringLiteral("Go")).toString(), QStringLiteral("finished"));
    EXPECT_EQ(engine, nullptr);
}

TEST(Engine, TimeoutStopsARunawayLoop)
{
    // The loop never ends of itself: the run returns only when the time-out
    // stops it.
    Engine e;
    e.addCode(QStringLiteral("Sub Spin()\n On Error Resume Next\n Do : Loop\nEnd Sub"));
    e.setTimeout(200);
    const int number = errorNumberOf([&] { e.run(QStringLiteral("Spin")); });
    EXPECT_EQ(number, static_cast<int>(0x80004004u));
    EXPECT_EQ(e.error().description, QStringLiteral("Script timed out"));
    EXPECT_EQ(Engine::DefaultTimeoutMs, Engine().timeout());
}

TEST(Engine, ClassTerminateRunsUnderTheTimeout)
{
    // The handler loops forever: only the time-out ends it. The short
    // time-out is set only for the runs that reach it.
    const int timedOut = static_cast<int>(0x80004004u);
    const QString looping = QStringLiteral("Class C : Sub Class_Terminate() : Do : Loop : End Sub : End Class\n"
                                           "Dim o : Set o = New C");
    Engine e;
    e.addCode(looping);
    e.setTimeout(200);
    EXPECT_EQ(errorNumberOf([&] { e.addCode(QStringLiteral("Set o = Nothing : Dim after : after = 1")); }), timedOut);
    e.setTimeout(Engine::DefaultTimeoutMs);
    EXPECT_TRUE(e.eval(QStringLiteral("IsEmpty(after)")).toBool()); // the handler's time-out ended the run

    e.addCode(QStringLiteral("Set o = New C"));
    e.setTimeout(200);
    EXPECT_EQ(errorNumberOf([&] { e.reset(); }), timedOut);
    EXPECT_EQ(e.error().description, QStringLiteral("Script timed out"));
    EXPECT_EQ(e.timeout(), 200);
    e.setTimeout(Engine::DefaultTimeoutMs);
    e.addCode(QStringLiteral("Dim v : v = 5"));
    EXPECT_EQ(e.eval(QStringLiteral("v")).toLong(), 5);

    {
        Engine destroyed; // its handler runs as it goes
        destroyed.addCode(looping);
        destroyed.setTimeout(200);
    }
}

TEST(Engine, LoopingClassTerminateHoldsUpResetAndDestroyBriefly)
{
    // Generation runs with a long time-out; releasing the globals of a reset or
    // a destroyed engine, or an object outside a run, has a short one of its
    // own. Here the runs have an hour or no time-out at all, so that only the
    // short one ends the handlers' loops.
    const QString looping = QStringLiteral("Class C : Sub Class_Terminate() : Do : Loop : End Sub : End Class\n"
                                           "Dim o : Set o = New C");
    const int hour = 3600 * 1000;
    Engine e;
    e.setTimeout(hour);
    e.addCode(looping);
    EXPECT_EQ(errorNumberOf([&] { e.reset(); }), static_cast<int>(0x80004004u));
    EXPECT_EQ(e.timeout(), hour);
    {
        Engine destroyed;
        destroyed.setTimeout(Engine::NoTimeout);
        destroyed.addCode(looping);
    }
    // The host lets go of such an object outside a run.
    e.addCode(QStringLiteral("Class D : Sub Class_Terminate() : Do : Loop : End Sub : End Class\n"
                             "Function MakeD() : Set MakeD = New D : End Function"));
    vb::Variant held = e.run(QStringLiteral("MakeD"));
    held = vb::Variant();
}

TEST(Engine, LongBuiltinsAndCompilingStopAtTheTimeout)
{
    const int timedOut = static_cast<int>(0x80004004u);
    // The texts are made before the time-out is set; each call alone takes
    // seconds without the time-out. It stops each call inside, before the
    // call's result is there to assign.
    struct Case { const char* name; const char* prepare; const char* run; };
    const Case cases[] = {
        {"Escape", "s = String(10000000, ChrW(20000))", "t = Escape(s)"},
        {"Split", "s = String(10000000, \",\")", "t = Split(s, \",\")"},
        {"Replace", "s = String(10000000, \"a\")", "t = Replace(s, \"a\", \"bc\")"},
        {"Execute", "s = Replace(String(400000, \"x\"), \"x\", \"v = 1\" & vbLf)", "Execute s"},
        {"ExecuteGlobal", "s = Replace(String(400000, \"x\"), \"x\", \"v = 1\" & vbLf)", "ExecuteGlobal s"},
        {"Eval", "s = \"Array(\" & Replace(String(2000000, \"x\"), \"x\", \"1,\") & \"1)\"", "t = Eval(s)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        e.setTimeout(Engine::NoTimeout);
        e.addCode(QStringLiteral("Dim s, t, v\n") + QString::fromLatin1(c.prepare));
        e.setTimeout(100);
        EXPECT_EQ(errorNumberOf([&] { e.addCode(QStringLiteral("On Error Resume Next\n") + QString::fromLatin1(c.run)); }),
                  timedOut);
        e.setTimeout(Engine::DefaultTimeoutMs);
        EXPECT_TRUE(e.eval(QStringLiteral("IsEmpty(t) And IsEmpty(v)")).toBool());
    }

    // Compiling the host's own code counts too: none of it runs.
    Engine e;
    e.setTimeout(100);
    const QString code = QStringLiteral("v = 1\n").repeated(400000);
    EXPECT_EQ(errorNumberOf([&] { e.addCode(code); }), timedOut);
    e.setTimeout(Engine::DefaultTimeoutMs);
    EXPECT_TRUE(e.eval(QStringLiteral("IsEmpty(v)")).toBool());
}

TEST(Engine, SearchesForNearMatchesWorkInLinearTime)
{
    // A needle that matches all but one unit at every place of a long text: a
    // search that starts again at each place does work in proportion to the
    // needle, a minute or more of it for the longer one, 16 times as long as
    // the shorter; a linear one does about the same work for both. Each runs
    // in a process of its own.
    const QString prepare = QStringLiteral("Dim a, s, r\n a = String(%1, \"a\")\n"
                                           "s = String(6000000, \"a\") & \"b\" & a\n"
                                           "r = a & \"b\" & String(6000000, \"a\")\n");
    struct Case { const char* call; const char* result; };
    const Case cases[] = {
        {"InStr(s, \"b\" & a)", "6000001"},
        {"InStr(1, s, \"B\" & UCase(a), vbTextCompare)", "6000001"},
        {"InStrRev(r, a & \"b\")", "1"},
        {"InStrRev(r, UCase(a) & \"B\", -1, vbTextCompare)", "1"},
        {"UBound(Split(s, \"b\" & a))", "1"},
        {"Len(Replace(s, \"b\" & a, \"\"))", "6000000"},
        {"UBound(Filter(Array(s), \"b\" & a))", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        const auto work = [&](int needle) {
            const OwnProcess run =
                runInOwnProcess(prepare.arg(needle) + QStringLiteral("WScript.Echo ") + QString::fromLatin1(c.call));
            EXPECT_EQ(run.printed, QString::fromLatin1(c.result));
            return run.work;
        };
        const auto shortWork = work(1250);
        const auto longWork = work(20000);
        EXPECT_LT(longWork, 4 * shortWork);
    }
}

TEST(Engine, HostCallsIntoScriptObjectsRunUnderTheTimeout)
{
    Engine e;
    e.addCode(QStringLiteral("Class Spinner : Sub Spin() : Do : Loop : End Sub : End Class\n"
                             "Function MakeSpinner() : Set MakeSpinner = New Spinner : End Function"));
    const vb::ObjectRef spinner = e.run(QStringLiteral("MakeSpinner")).toObject();
    e.setTimeout(100); // the loop never ends of itself
    try {
        spinner->invoke(spinner->memberId(QStringLiteral("Spin")), vb::Object::Access::Get, {});
        ADD_FAILURE() << "the loop ended";
    } catch (const vb::VbError& err) {
        EXPECT_EQ(err.number(), static_cast<int>(0x80004004u));
    }
}

TEST(Engine, LongRegExpSearchesStopAtTheTimeout)
{
    const int timedOut = static_cast<int>(0x80004004u);
    // Each start position backtracks through a run of 25 "a"s; without the
    // time-out one call takes many seconds.
    const QString prepare = QStringLiteral("Dim r, s : Set r = New RegExp : r.Pattern = \"(a|aa)+c\"\n"
                                           "s = Replace(String(8000, \"x\"), \"x\", String(25, \"a\") & \"b\") & \"c\"");
    const QStringList calls = {QStringLiteral("r.Test s"), QStringLiteral("r.Execute s"),
                               QStringLiteral("r.Global = True : r.Replace s, \"x\"")};
    for (const QString& call : calls) {
        SCOPED_TRACE(call.toStdString());
        Engine e;
        e.addCode(prepare);
        e.setTimeout(300);
        EXPECT_EQ(errorNumberOf([&] { e.addCode(QStringLiteral("On Error Resume Next\n") + call); }), timedOut);
    }
}

TEST(Engine, GlobalRegExpSearchesWorkInLinearTime)
{
    // A match at every character of a text, with and without a lone surrogate
    // in its middle. On a text 8 times as long a linear search does about 8
    // times the work; one that looks at the whole text again for each match
    // some 60 times (minutes of it for a million units). Each runs in a
    // process of its own.
    const QString prepare = QStringLiteral("Dim r : Set r = New RegExp : r.Pattern = \".\" : r.Global = True\n"
                                           "s = String(%1, \"a\") & %2 & String(%1 - Len(%2), \"a\")\n");
    struct Case { const char* middle; const char* call; int perUnit; };
    const Case cases[] = {
        {"\"\"", "r.Execute(s).Count", 1},
        {"ChrW(&HD800)", "r.Execute(s).Count", 1},
        {"\"\"", "Len(r.Replace(s, \"xy\"))", 2},
        {"ChrW(&HD800)", "Len(r.Replace(s, \"xy\"))", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.call) + " " + c.middle);
        const auto work = [&](int units) {
            const OwnProcess run = runInOwnProcess(prepare.arg(units / 2).arg(QString::fromLatin1(c.middle))
                                                   + QStringLiteral("WScript.Echo ") + QString::fromLatin1(c.call));
            EXPECT_EQ(run.printed, QString::number(c.perUnit * units));
            return run.work;
        };
        const auto smallWork = work(125000);
        const auto largeWork = work(1000000);
        EXPECT_LT(largeWork, 3 * 8 * smallWork);
    }
}

TEST(Engine, StraightLineScriptsStopAtTheTimeout)
{
    // No loop and no call: the time-out holds between statements and between
    // the parts of one statement. Without it each script runs a second or more.
    const QString search = QStringLiteral("InStr(s, \"y\")");
    struct Case { const char* name; const char* prepare; QString run; };
    const Case cases[] = {
        {"many short statements", "s = Space(1000000)", (QStringLiteral("n = ") + search + u'\n').repeated(20000)},
        {"a few long statements", "s = Space(2 ^ 24)", (QStringLiteral("n = ") + search + u'\n').repeated(300)},
        {"one long statement", "s = Space(2 ^ 24)", QStringLiteral("n = 0") + (QStringLiteral(" + ") + search).repeated(300)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        e.setTimeout(Engine::NoTimeout);
        e.addCode(QStringLiteral("Dim s, n\n") + QString::fromLatin1(c.prepare) + QStringLiteral("\nSub Go\n")
                  + QStringLiteral("On Error Resume Next\n") + c.run + QStringLiteral("\nEnd Sub"));
        e.setTimeout(100); // compiling is done
        EXPECT_EQ(errorNumberOf([&] { e.run(QStringLiteral("Go")); }), static_cast<int>(0x80004004u));
        EXPECT_EQ(e.error().description, QStringLiteral("Script timed out"));
    }
}

namespace {
// A figure of /proc/self/status in bytes, such as "RssAnon" (Linux); -1 where
// the system gives none.
long long statusBytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

// What the process holds in memory that no file backs, in bytes (Linux).
long long residentAnonymous() { return statusBytes("RssAnon"); }

// While one lives the watch's beat stands still: runs see a new beat only
// where the test moves it on.
struct BeatStandsStill {
    BeatStandsStill() { vbs::watch::standStill = true; }
    ~BeatStandsStill() { vbs::watch::standStill = false; }
    BeatStandsStill(const BeatStandsStill&) = delete;
    BeatStandsStill& operator=(const BeatStandsStill&) = delete;
};

// The most the process's resident memory grew by while work ran, in bytes;
// -1 where the system does not tell.
template <class Work>
long long peakGrowth(Work work)
{
    QFile peak(QStringLiteral("/proc/self/clear_refs"));
    const bool reset = peak.open(QIODevice::WriteOnly) && peak.write("5") == 1 && peak.flush();
    const long long before = statusBytes("VmRSS");
    work();
    return reset && before >= 0 ? statusBytes("VmHWM") - before : -1;
}

// Built with AddressSanitizer, which holds freed memory back for its checks
// and gives every allocation a shadow. GCC defines __SANITIZE_ADDRESS__ for
// it; clang answers __has_feature(address_sanitizer) instead.
#if defined(__SANITIZE_ADDRESS__)
#define ADDRESS_SANITIZER_BUILD
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ADDRESS_SANITIZER_BUILD
#endif
#endif
#if defined(ADDRESS_SANITIZER_BUILD)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif

// What a run measured in a process of its own did: the number and
// description of the error that ended it (0 when none did), what On Error
// left in Err, and how far the process grew until its engine had let go of
// what the run kept.
struct CapRun {
    int number = -1;
    QString ended;
    QString caught;
    long long peak = -1;
};

// Runs work in a process of its own, so that no memory another case kept or
// let go of changes what it measures. A process that dies reports number -1.
CapRun inOwnProcess(const std::function<CapRun()>& work)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        try {
            const CapRun r = work();
            const QByteArray report = QByteArray::number(r.number) + '\n' + r.ended.toUtf8() + '\n' + r.caught.toUtf8()
                + '\n' + QByteArray::number(r.peak);
            for (qsizetype sent = 0; sent < report.size();) {
                const ssize_t n = ::write(channel[1], report.constData() + sent, report.size() - sent);
                if (n <= 0)
                    ::_exit(1);
                sent += n;
            }
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    QByteArray report;
    char buffer[4096];
    for (ssize_t n; child > 0 && (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, n);
    ::close(channel[0]);
    if (child > 0)
        ::waitpid(child, nullptr, 0);
    const QList<QByteArray> parts = report.split('\n');
    if (parts.size() != 4)
        return {};
    return {parts[0].toInt(), QString::fromUtf8(parts[1]), QString::fromUtf8(parts[2]), parts[3].toLongLong()};
}
} // namespace

TEST(Engine, StraightLineAllocationsStopAtTheMemoryCap)
{
    // Twelve big allocations in a row, twelve lines that each add 200,000
    // global names through ExecuteGlobal, or twelve RegExp searches. One the
    // script asks for by size, or a Replace or Join result whose room would
    // pass the cap, is refused before it is made, and On Error may pass over it;
    // memory taken any other way ends the run at its cap. Either way the
    // program never grows past the cap by a tenth, until the engine has let
    // go of what it kept, where the twelve allocations would take 1.5 to 3 GB
    // and the names about 600 MB. Where a case starts with big arrays or
    // texts, they fill most of the cap at the least cost; before the names
    // they leave the index of names to double (from 64 to 128 MB) just under
    // the cap. Searches that keep nothing (a built-in Replace that finds
    // nothing returns its text) pass with 422 MB kept, their text among it,
    // and 288 MB of arrays beside a 128 MB Replace result, whose room the
    // building left counts no longer. Each case runs in a process of its own.
    enum Outcome { Refused, Ends, Passes };
    struct Case {
        const char* name;
        const char* prepare;
        const char* first;
        const char* line;
        bool resumeNext;
        Outcome outcome;
        bool growsByMoving = false; // makes a long text a piece at a time
    };
    // Besides a, texts b and c of 128 MB and %1 texts of 1 MB.
    const QString fill = QStringLiteral("b = String(2 ^ 26, \"b\") : c = String(2 ^ 26, \"c\")\n"
                                        "For i = 1 To %1 : small(i) = String(2 ^ 19, \"s\") : Next");
    const QByteArray replaceAll = "a = String(2 ^ 26, \"q\") : " + fill.arg(20).toLatin1();
    const QByteArray replaceEach =
        "a = Replace(String(2 ^ 20, \"x\"), \"x\", String(63, \"q\") & \"x\") : " + fill.arg(100).toLatin1();
    const Case cases[] = {
        {"arrays", "", "", "ReDim a%1(2 ^ 24 - 1)", false, Ends},
        {"fields of new objects under On Error", "Class C : Dim f(16777215) : End Class", "", "Set a%1 = New C", true, Refused},
        {"joined texts", "s = Space(2 ^ 25)", "ReDim big(2 ^ 24 - 1)", "a%1 = s & s", false, Ends},
        {"copied arrays under On Error", "ReDim s(2 ^ 23 - 1)", "ReDim big(2 ^ 24 - 1)", "a%1 = s : a%1(0) = 1", true, Ends},
        {"global names",
         "Sub AddNames(prefix, count)\n"
         " Dim i, j, t\n"
         " For i = 1 To count\n"
         "  t = \"Dim \" & prefix & i & \"_0\"\n"
         "  For j = 1 To 99 : t = t & \", \" & prefix & i & \"_\" & j : Next\n"
         "  ExecuteGlobal t\n"
         " Next\n"
         "End Sub",
         "ReDim big(3 * 2 ^ 21 - 1)", "AddNames \"g%1_\", 2000", false, Ends},
        {"a RegExp Replace of the whole text under On Error",
         "Dim a, b, c, small(100), i, r : Set r = New RegExp : r.Pattern = \"q+\"", replaceAll.constData(),
         "x%1 = r.Replace(a, \"$&\")", true, Refused},
        {"a built-in Replace of the whole text under On Error", "Dim a, b, c, small(100), i", replaceAll.constData(),
         "x%1 = Replace(a, \"q\", \"r\")", true, Refused, true},
        {"a Join of the whole text under On Error", "Dim a, b, c, small(100), i", replaceAll.constData(),
         "x%1 = Join(Array(a, a), \"\")", true, Refused, true},
        {"a Global RegExp Replace under On Error",
         "Dim a, b, c, small(100), i, r : Set r = New RegExp : r.Pattern = \"q+\" : r.Global = True",
         replaceEach.constData(), "x%1 = r.Replace(a, \"<$&>\")", true, Refused, true},
        {"searches that keep nothing",
         "Dim kept, kept2, a, r, z : Set r = New RegExp : r.Pattern = \"^q\" : r.Global = True\n"
         "Set z = New RegExp : z.Pattern = \"z\"",
         "ReDim kept(2 ^ 24 - 1), kept2(44 * 2 ^ 16 - 1) : a = String(64000000, \"q\")",
         "Set m%1 = r.Execute(a) : t%1 = r.Test(a) : x%1 = z.Replace(a, \"y\")", false, Passes},
        {"a built-in Replace that finds nothing", "Dim kept, kept2, a",
         "ReDim kept(2 ^ 24 - 1), kept2(44 * 2 ^ 16 - 1) : a = String(64000000, \"q\")",
         "x%1 = Replace(a, \"z\", \"y\")", false, Passes},
        {"arrays beside a kept Replace result", "Dim a", "a = Replace(String(2 ^ 25, \"x\"), \"x\", \"qx\")",
         "ReDim k%1(3 * 2 ^ 19 - 1)", false, Passes, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Under AddressSanitizer such a text keeps each room it moves out of,
        // held back for checks, with shadows besides: the program holds far
        // more than the script made.
        if (sanitized && c.growsByMoving)
            continue;
        QString run = c.resumeNext ? QStringLiteral("On Error Resume Next\n") : QString();
        run += QString::fromLatin1(c.first) + u'\n';
        for (int i = 1; i <= 12; ++i)
            run += QString::fromLatin1(c.line).arg(i) + u'\n';
        run += QStringLiteral("failure = Err.Number & \" \" & Err.Description");
        const CapRun r = inOwnProcess([&] {
            CapRun out;
            Engine e;
            e.setTimeout(Engine::NoTimeout);
            e.addCode(QStringLiteral("Dim s, failure\n") + QString::fromLatin1(c.prepare));
            out.peak = peakGrowth([&] {
                out.number = errorNumberOf([&] { e.addCode(run); });
                out.ended = e.error().description;
                if (out.number == 0)
                    out.caught = e.eval(QStringLiteral("failure")).toString();
                e.reset();
            });
            return out;
        });
        switch (c.outcome) {
        case Refused:
            EXPECT_EQ(r.number, 0);
            EXPECT_EQ(r.caught, QStringLiteral("7 Out of memory"));
            break;
        case Ends:
            EXPECT_EQ(r.number, 7);
            EXPECT_EQ(r.ended, QStringLiteral("Out of memory"));
            break;
        case Passes:
            EXPECT_EQ(r.number, 0);
            EXPECT_EQ(r.caught, QStringLiteral("0 "));
            break;
        }
        if (r.peak >= 0)
            EXPECT_LT(r.peak, vbs::RunLimits::MemoryCap + vbs::RunLimits::MemoryCap / 10);
    }
}

TEST(Engine, ResetLetsGoOfManyGlobalsInPlace)
{
    // 100,000 globals, empty, constant or holding a text. A reset lets go of
    // them without a list of their values as long as theirs (16 bytes or more
    // each), which would take a program stopped at the memory cap past it.
    struct Case { const char* name; const char* first; const char* next; };
    const Case cases[] = {
        {"variables", "Dim k%1_0", ", k%1_%2"},
        {"constants", "Const k%1_0 = 1", ", k%1_%2 = 1"},
        {"texts", "k%1_0 = \"v\"", " : k%1_%2 = \"v\""},
    };
    constexpr int Texts = 1000;
    constexpr int NamesEach = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CapRun r = inOwnProcess([&] {
            CapRun out;
            Engine e;
            out.number = errorNumberOf([&] {
                for (int i = 0; i < Texts; ++i) {
                    QString code = QString::fromLatin1(c.first).arg(i);
                    for (int j = 1; j < NamesEach; ++j)
                        code += QString::fromLatin1(c.next).arg(i).arg(j);
                    e.addCode(code);
                }
            });
            out.peak = peakGrowth([&] { e.reset(); });
            return out;
        });
        EXPECT_EQ(r.number, 0);
        if (r.peak >= 0)
            EXPECT_LT(r.peak, Texts * NamesEach * 8);
    }
}

TEST(Engine, WhatEarlierRunsKeptCountsTowardTheMemoryCap)
{
    // Each run keeps arrays of 288 MB in globals: one run's are within the
    // cap, two runs' past it. A reset lets go of what the engine kept.
    const QString keep = QStringLiteral("Sub Keep(name)\n"
                                        " ExecuteGlobal \"ReDim \" & name & \"(2 ^ 24 - 1), \" & name & \"2(2 ^ 21 - 1)\"\n"
                                        "End Sub");
    const auto keepIn = [](Engine& e, const char* name) {
        Variant arg(QString::fromLatin1(name));
        Variant* args[] = {&arg};
        return errorNumberOf([&] { e.run(QStringLiteral("Keep"), args); });
    };
    Engine e;
    e.setTimeout(Engine::NoTimeout);
    e.addCode(keep);
    EXPECT_EQ(keepIn(e, "first"), 0);
    EXPECT_EQ(keepIn(e, "second"), 7);
    EXPECT_EQ(e.error().description, QStringLiteral("Out of memory"));
    e.reset();
    e.addCode(keep);
    EXPECT_EQ(keepIn(e, "third"), 0);
}

TEST(Engine, WhatShortRunsKeepCountsTowardTheMemoryCap)
{
    // 60,000 calls that see no beat of the watch (it stands still here, so
    // that how busy the machine is does not change where a call looks at the
    // memory) keep 40 kB of text, 20 small texts or a dictionary of them
    // (counted with more than their characters, but not twice as much), a
    // RegExp whose compiled pattern matches 4,000 characters (more than their
    // code units, less than ten times that), or 100 procedures ExecuteGlobal
    // adds (more than their text, less than 100 times that): the cap ends the
    // first call that takes what they keep past 512 MB, and every call after
    // it until a reset. Calls that let go of all they make run on, also when
    // each looks at the memory after making what it lets go of: the program
    // grows by nothing then, though the count falls.
    struct Case { const char* name; const char* body; long long leastBytes; long long mostBytes; }; // a call keeps
    const Case cases[] = {
        {"40 kB of text", "ReDim Preserve kept(n) : kept(n) = Space(20000) : n = n + 1", 40000, 80000},
        {"20 small texts", "For i = 1 To 20 : ReDim Preserve kept(n) : kept(n) = Space(300) & i : n = n + 1 : Next", 12000,
         24000},
        {"a dictionary of 20 small texts",
         "Set d = CreateObject(\"Scripting.Dictionary\") : d.CompareMode = 1\n"
         "For i = 1 To 20 : d.Add \"key \" & i, Space(300) : Next\n"
         "ReDim Preserve kept(n) : Set kept(n) = d : n = n + 1",
         12000, 24000},
        {"compiled patterns",
         "Set d = New RegExp : d.Pattern = \"(?:abcdefgh){500}\" : d.Test \"b\"\n"
         "If n Mod 1024 = 0 Then ReDim Preserve kept(n + 1023)\n"
         "Set kept(n) = d : n = n + 1",
         8000, 80000},
        {"code ExecuteGlobal adds",
         "d = \"\" : For i = 1 To 100 : d = d & \"Sub P\" & n & \"_\" & i & \"(a) : End Sub\" & vbLf : Next : ExecuteGlobal d : n = n + 1",
         5000, 100 * 5000},
        {"what they let go",
         "Dim t, a, b, d, o : t = Space(20000) : t = t & \"x\" : a = Array(t, t) : b = a : b(0) = 1\n"
         "ReDim Preserve a(40) : Set d = CreateObject(\"Scripting.Dictionary\") : d.Add t, a : Set o = New Item : o.Text = t\n"
         "Set o = New RegExp : o.Pattern = \"a\" & n : o.Test t\n"
         "Watch.Poke : n = n + 1",
         0, 0},
    };
    const long long cap = 512ll << 20;
    const BeatStandsStill still;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        auto watch = vb::make<Probe>(); // a poke has the next step look, as a beat would
        watch->onPoke = [] { vbs::watch::beats.fetch_add(1); };
        e.addObject(QStringLiteral("Watch"), watch);
        e.addCode(QStringLiteral("Dim kept(), n, i, d\nClass Item : Public Text : End Class\nSub Keep\n") + QString::fromLatin1(c.body)
                  + QStringLiteral("\nEnd Sub"));
        // Without the cap the calls would keep many GB: past four times the
        // cap (room for what the sanitizers hold besides) the loop stops.
        const long long before = residentAnonymous();
        const auto pastTheGuard = [&] { return before >= 0 && residentAnonymous() - before > 4 * cap; };
        int calls = 0;
        while (calls < 60000 && (calls % 1000 != 0 || !pastTheGuard())
               && errorNumberOf([&] { e.run(QStringLiteral("Keep")); }) == 0)
            ++calls;
        if (c.leastBytes == 0) {
            EXPECT_EQ(calls, 60000) << e.error().description.toStdString();
            continue;
        }
        EXPECT_LT(calls, cap / c.leastBytes);
        EXPECT_GT(calls, cap / c.mostBytes);
        EXPECT_EQ(e.error().number, 7);
        EXPECT_EQ(e.error().description, QStringLiteral("Out of memory"));
        EXPECT_EQ(errorNumberOf([&] { e.run(QStringLiteral("Keep")); }), 7);
        e.reset();
        e.addCode(QStringLiteral("Sub Keep : End Sub"));
        EXPECT_EQ(errorNumberOf([&] { e.run(QStringLiteral("Keep")); }), 0);
    }
}

TEST(Engine, WhatTheProgramLetsGoOfNoLongerCounts)
{
    // An engine's calls make 64 MB texts, 640 MB in all, which the host lets
    // go of after each call; then its calls make 192 MB, 576 MB in all, which
    // another engine takes and lets go of in a later run. It keeps nothing,
    // so no call hears "Out of memory".
    Engine maker;
    maker.setTimeout(Engine::NoTimeout);
    maker.addCode(QStringLiteral("Function Text : Text = Space(2 ^ 25) : End Function\n"
                                 "Function Texts : Texts = Array(Space(2 ^ 25), Space(2 ^ 25), Space(2 ^ 25)) : End Function"));
    for (int call = 1; call <= 10; ++call) {
        SCOPED_TRACE(call);
        EXPECT_EQ(errorNumberOf([&] { maker.run(QStringLiteral("Text")); }), 0);
    }
    Engine taker;
    taker.setTimeout(Engine::NoTimeout);
    taker.addCode(QStringLiteral("Dim held\nSub Take(x) : held = x : End Sub\nSub LetGo : held = Empty : End Sub"));
    for (int call = 1; call <= 3; ++call) {
        SCOPED_TRACE(call);
        EXPECT_EQ(errorNumberOf([&] {
                      Variant texts = maker.run(QStringLiteral("Texts"));
                      Variant* args[] = {&texts};
                      taker.run(QStringLiteral("Take"), args);
                  }),
                  0);
        EXPECT_EQ(errorNumberOf([&] { taker.run(QStringLiteral("LetGo")); }), 0);
    }
}

TEST(Engine, RegExpSearchesOverAKeptTextStayUnderTheMemoryCap)
{
    // Three texts of 2^26 units and 100 MiB of smaller ones are kept (484 MiB
    // counted), the first with a lone surrogate at its end, then searched, each
    // case in a process of its own. A search reads the text in place up to the
    // lone surrogate and copies only a stretch around it, as long as a match
    // there needs: a match at the start or none at all takes next to nothing,
    // and one that runs from the start across it would take a copy of the
    // whole text, which is refused before it is made.
    if (sanitized)
        GTEST_SKIP() << "the sanitizer's own memory counts in the driver's resident size, past the cap";
    const QString keep = QStringLiteral("Dim a, b, c, small(99), i, r\n"
                                        "a = String(2 ^ 26 - 1, \"a\") & ChrW(&HD800)\n"
                                        "b = String(2 ^ 26, \"b\") : c = String(2 ^ 26, \"c\")\n"
                                        "For i = 0 To 99 : small(i) = String(2 ^ 19, \"d\") : Next\n"
                                        "Set r = New RegExp\n");
    struct Case { const char* search; const char* printed; };
    const Case cases[] = {
        {"r.Pattern = \"^q\" : WScript.Echo r.Test(a)", "False"},
        {"r.Pattern = \"q\" : r.Global = True : WScript.Echo r.Execute(a).Count", "0"},
        {"r.Pattern = \"^a+.$\"\nOn Error Resume Next\nWScript.Echo r.Test(a)\nWScript.Echo Err.Number", "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.search);
        const OwnProcess run = runInOwnProcess(keep + QString::fromLatin1(c.search));
        EXPECT_EQ(run.printed, QString::fromLatin1(c.printed));
        if (run.peak >= 0)
            EXPECT_LT(run.peak, vbs::RunLimits::MemoryCap + vbs::RunLimits::MemoryCap / 10);
    }
}

TEST(Engine, TimeInMessageAndInputBoxesCountsTowardNoTimeout)
{
    // While a box waits for the user, the clocks of the runs in progress on
    // the thread stop: the engine's own and one the test holds around it,
    // whose deadline is none during the box and on by the time waited after
    // it. Then the clocks run on: a loop after the box times out.
    using Clock = vbs::RunLimits::Clock;
    const auto answerTime = std::chrono::milliseconds(100);
    vbs::RunLimits around;
    bool stopped = false;
    const auto slowUser = [&] {
        stopped = !around.deadline().has_value();
        std::this_thread::sleep_for(answerTime);
    };
    const auto runAround = [&](const std::function<void()>& run) {
        around.start(60000);
        const Clock::time_point deadline = *around.deadline();
        const Clock::time_point start = Clock::now();
        stopped = false;
        run();
        const Clock::duration moved = *around.deadline() - deadline;
        EXPECT_TRUE(stopped);
        EXPECT_GE(moved, answerTime);
        EXPECT_LE(moved, Clock::now() - start);
        around.stop();
    };
    const QStringList boxes = {QStringLiteral("MsgBox \"Go on?\""), QStringLiteral("InputBox \"Name?\"")};
    for (const QString& box : boxes) {
        SCOPED_TRACE(box.toStdString());
        Engine e;
        e.services().msgBox = [&](const QString&, int, const QString&) { slowUser(); return 1; };
        e.services().inputBox = [&](const QString&, const QString&, const QString&) { slowUser(); return QString(); };
        e.addCode(QStringLiteral("Sub AskThenSpin()\n ") + box + QStringLiteral("\n Do : Loop\nEnd Sub"));
        e.setTimeout(100); // the loop never ends of itself
        runAround([&] { EXPECT_EQ(errorNumberOf([&] { e.run(QStringLiteral("AskThenSpin")); }), static_cast<int>(0x80004004u)); });
    }

    // A box of an engine that a host member runs stops the clock of the run
    // that called the member as well.
    Engine outer;
    Engine inner;
    inner.services().msgBox = [&](const QString&, int, const QString&) { slowUser(); return 1; };
    inner.addCode(QStringLiteral("Sub Ask() : MsgBox \"Go on?\" : End Sub"));
    auto probe = vb::make<Probe>();
    probe->onPoke = [&] { inner.run(QStringLiteral("Ask")); };
    outer.addObject(QStringLiteral("P"), probe);
    outer.addCode(QStringLiteral("Dim answered\nSub Go() : P.Poke : answered = True : End Sub"));
    runAround([&] { EXPECT_EQ(errorNumberOf([&] { outer.run(QStringLiteral("Go")); }), 0); });
    EXPECT_TRUE(outer.eval(QStringLiteral("answered")).toBool());
}

// A box the program shows for a script's MsgBox is a wait inside a wait: the
// deadline moves on by the time waited once, not twice.
TEST(Engine, AWaitInsideAWaitMovesTheDeadlineOnce)
{
    using Clock = vbs::RunLimits::Clock;
    vbs::RunLimits run;
    run.start(60000);
    const Clock::time_point before = *run.deadline();
    const Clock::time_point waitStart = Clock::now();
    {
        const vbs::UserWait outer;
        {
            const vbs::UserWait inner;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        EXPECT_FALSE(run.deadline().has_value());
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const Clock::duration waited = Clock::now() - waitStart;
    const Clock::duration moved = *run.deadline() - before;
    EXPECT_GE(moved, std::chrono::milliseconds(100));
    EXPECT_LE(moved, waited);
    run.stop();
}

TEST(Engine, ResetOrDestroyWhileHandlersAddGlobals)
{
    const QString spawner = QStringLiteral("Class S\n Sub Class_Terminate()\n  Dim i\n"
                                           "  For i = 1 To 50 : ExecuteGlobal \"Dim v\" & i : Next\n"
                                           " End Sub\nEnd Class\nDim a, b : Set a = New S : Set b = New S");
    auto engine = std::make_unique<Engine>();
    engine->addCode(spawner);
    engine->reset();
    engine->addCode(spawner);
    engine.reset();
}

TEST(Engine, ResetOrDestroyFreesReferenceCycles)
{
    const QString cycles = QStringLiteral(
        "Class Node : Public Other, Held : End Class\n"
        "Dim a, b, d, arr(1)\n"
        "Set a = New Node : Set b = New Node : Set a.Other = b : Set b.Other = a : Set b.Held = P\n"
        "Set d = CreateObject(\"Scripting.Dictionary\") : d.Add \"self\", d : d.Add \"p\", P\n"
        "Set arr(0) = New Node : arr(1) = arr : Set arr(0).Held = P : Set arr(0).Other = arr(0)\n"
        "Function Kept() : Set Kept = CreateObject(\"Scripting.Dictionary\") : Kept.Add \"self\", Kept"
        " : Kept.Add \"p\", P : End Function");
    auto probe = vb::make<Probe>();
    for (const bool destroy : {false, true}) {
        auto engine = std::make_unique<Engine>();
        engine->addObject(QStringLiteral("P"), probe);
        engine->addCode(cycles);
        const Variant kept = engine->run(QStringLiteral("Kept"));
        if (destroy)
            engine.reset();
        else
            engine->reset();
        EXPECT_EQ(probe->refCount(), 2) << "only the test and the dictionary it keeps hold the probe";
        vb::Variant key(QStringLiteral("p"));
        vb::Variant* args[] = {&key};
        EXPECT_EQ(kept.asObject()->invoke(kept.asObject()->memberId(QStringLiteral("Item")), vb::Object::Access::Get, args)
                      .asObject(),
                  probe.get());
        kept.asObject()->invoke(kept.asObject()->memberId(QStringLiteral("RemoveAll")), vb::Object::Access::Get, {});
    }
}

TEST(Engine, MembersAsGlobalsAndEval)
{
    Engine e;
    e.addObject(QStringLiteral("Me2"), vb::make<Probe>(), true);
    e.addCode(QStringLiteral("Name = \"global member\"\nDim r : r = Add(5)"));
    EXPECT_EQ(evalText(e, QStringLiteral("Name & \" \" & r")), QStringLiteral("global member 15"));
    e.executeStatement(QStringLiteral("r = r * 2"));
    EXPECT_EQ(e.eval(QStringLiteral("r")).toLong(), 30);

    // Inside procedures too, and an object may be added under the name "Me".
    auto me = vb::make<Probe>();
    e.addObject(QStringLiteral("Me"), me, true);
    e.addCode(QStringLiteral("Function Inside()\n Level = 3\n Inside = Add(Level) & Me.Name\nEnd Function"));
    EXPECT_EQ(e.run(QStringLiteral("Inside")).toString(), QStringLiteral("13probe"));
}

TEST(Engine, LanguageIsVBScriptInAnyCase)
{
    Engine e;
    for (const char* name : {"VBScript", "VBscript", "vbscript"})
        EXPECT_NO_THROW(e.setLanguage(QString::fromLatin1(name))) << name;
    for (const char* name : {"JScript", "", "VBScript "}) {
        EXPECT_EQ(errorNumberOf([&] { e.setLanguage(QString::fromLatin1(name)); }), 380) << name;
        EXPECT_TRUE(e.error().description.contains(QStringLiteral("only VBScript"))) << name;
    }
    e.addCode(QStringLiteral("Function F() : F = 7 : End Function"));
    EXPECT_EQ(e.run(QStringLiteral("F")).toLong(), 7);
}

TEST(Engine, ManyEnginesAreIndependent)
{
    std::vector<std::unique_ptr<Engine>> engines;
    for (int i = 0; i < 20; ++i) {
        engines.push_back(std::make_unique<Engine>());
        engines.back()->addCode(QStringLiteral("Dim v : v = %1").arg(i));
    }
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(engines[i]->eval(QStringLiteral("v")).toLong(), i);
}

// One code text added to several engines: each gets its own variables, class
// instances and bindings, whatever the others ran or were given.
TEST(Engine, TheSameCodeInManyEnginesSharesNoState)
{
    const QString code = QStringLiteral(
        "Dim count : count = 0\n"
        "Class Counter\n Public N\n Public Sub Up() : N = N + 1 : count = count + 1 : End Sub\nEnd Class\n"
        "Dim c : Set c = New Counter\n"
        "Function Step() : c.Up : Step = c.N & \" \" & count & \" \" & TypeName(Probe) : End Function\n");
    Engine first;
    first.addCode(code);
    first.run(QStringLiteral("Step"));
    EXPECT_EQ(first.run(QStringLiteral("Step")).toString(), QStringLiteral("2 2 Empty"));

    Engine second; // here "Probe" names an object added before the code
    second.addObject(QStringLiteral("Probe"), vb::make<Probe>());
    second.addCode(code);
    EXPECT_EQ(second.run(QStringLiteral("Step")).toString(), QStringLiteral("1 1 Probe"));
    first.reset();
    first.addCode(code);
    EXPECT_EQ(first.run(QStringLiteral("Step")).toString(), QStringLiteral("1 1 Empty"));

    // An edited text is compiled anew; a text that does not compile fails every time.
    first.reset();
    first.addCode(QString(code).replace(QStringLiteral("count + 1"), QStringLiteral("count + 10")));
    EXPECT_EQ(first.run(QStringLiteral("Step")).toString(), QStringLiteral("1 10 Empty"));
    const int broken = errorNumberOf([&] { first.addCode(QStringLiteral("Sub Broken(")); });
    EXPECT_NE(broken, 0);
    EXPECT_EQ(errorNumberOf([&] { second.addCode(QStringLiteral("Sub Broken(")); }), broken);
}

// One code text in engines whose globals differ when it is added: each run
// sees what the names mean in its own engine, whichever engine had the text
// before it. The table is walked twice, so the second time every engine may
// get the text as another engine left it.
TEST(Engine, TheSameTextMeansWhatItsOwnEngineSays)
{
    const QString code = QStringLiteral(
        "Function Show()\n"
        " x = x + 1\n"
        " Show = x & \" \" & Len(\"abc\") & \" \" & Name & \" \" & Made()\n"
        "End Function\n"
        "Function Made()\n"
        " On Error Resume Next\n"
        " Dim b : Set b = New Box : b.V = \"v\"\n"
        " Made = TypeName(b) & b.V\n"
        " If Err.Number <> 0 Then Made = \"no box \" & Err.Number\n"
        "End Function");
    struct Case {
        const char* before;    // code added first
        const char* probeName; // an object whose members are globals, if any
        const char* shown;
    };
    const Case cases[] = {
        {"", nullptr, "1 3  no box 424"},
        {"Dim x : x = 10", nullptr, "11 3  no box 424"},
        {"Function Len(s) : Len = \"own\" : End Function", nullptr, "1 own  no box 424"},
        {"", "first", "1 3 first no box 424"},
        {"", "second", "1 3 second no box 424"},
        {"Class Box : Public V : End Class", nullptr, "1 3  Boxv"},
        {"Class Box : Public W : End Class", nullptr, "1 3  no box 438"},
        {"Dim Name : Name = \"global\"", "third", "1 3 global no box 424"},
    };
    std::vector<vb::ObjectRef> probes; // all kept, so that none takes the place of another
    for (int pass = 0; pass < 2; ++pass) {
        for (const Case& c : cases) {
            Engine e;
            if (c.probeName) {
                auto probe = vb::make<Probe>();
                probe->name = QString::fromLatin1(c.probeName);
                e.addObject(QStringLiteral("P"), probe, true);
                probes.push_back(probe);
            }
            e.addCode(QString::fromLatin1(c.before));
            e.addCode(code);
            EXPECT_EQ(e.run(QStringLiteral("Show")).toString(), QString::fromLatin1(c.shown)) << c.before << pass;
        }
    }
}

// The same text added to a second engine, and again to a reset engine, while
// the first run of it has not returned: every run keeps its own variables.
TEST(Engine, TheSameTextAddedWhileItRuns)
{
    const QString code = QStringLiteral("Dim calls\nFunction Go(tag)\n calls = calls + 1\n P.Poke\n Go = tag & calls\nEnd Function");
    auto addTo = [&](Engine& e, const vb::ObjectRef& probe) {
        e.addObject(QStringLiteral("P"), probe);
        e.addCode(code);
    };
    auto quiet = vb::make<Probe>();
    auto poking = vb::make<Probe>();
    Engine first;
    QString inner;
    poking->onPoke = [&] {
        Engine second;
        addTo(second, quiet);
        Variant tag(QStringLiteral("b"));
        Variant* args[] = {&tag};
        second.run(QStringLiteral("Go"), args);
        inner = second.run(QStringLiteral("Go"), args).toString();
        first.reset();
        addTo(first, quiet);
    };
    addTo(first, poking);
    Variant tag(QStringLiteral("a"));
    Variant* args[] = {&tag};
    EXPECT_EQ(first.run(QStringLiteral("Go"), args).toString(), QStringLiteral("a1"));
    EXPECT_EQ(inner, QStringLiteral("b2"));
    EXPECT_EQ(first.run(QStringLiteral("Go"), args).toString(), QStringLiteral("a1")); // the reset engine's own count
}

// A text handed on from another engine reports errors under the name it was
// added with here, and its calls reach this engine's procedures, also one
// replaced by later code.
TEST(Engine, TheSameTextReportsAndCallsAsItsOwnEngine)
{
    const QString code = QStringLiteral("Function G() : G = F() : End Function\nFunction F() : F = 1 / 0 : End Function");
    for (const char* name : {"first.vbs", "second.vbs"}) {
        Engine e;
        e.addCode(code, QString::fromLatin1(name));
        try {
            e.run(QStringLiteral("G"));
            FAIL() << "no error";
        } catch (const vbs::ScriptException& ex) {
            EXPECT_EQ(ex.error().number, 11);
            EXPECT_EQ(ex.error().line, 2);
            EXPECT_EQ(ex.error().sourceName, QString::fromLatin1(name));
        }
    }
    Engine e;
    e.addCode(code);
    e.addCode(QStringLiteral("Function F() : F = 2 : End Function"));
    EXPECT_EQ(e.run(QStringLiteral("G")).toLong(), 2);
}

// A text handed on from another engine defines the same names as one bound
// here: its procedures, classes, constants and variables, also where earlier
// code named them in another case or gave them another kind. Each pass adds
// the text in storage of its own, as a file read again would give it.
TEST(Engine, TheSameTextDefinesItsNamesInEveryEngine)
{
    const QString code = QStringLiteral(
        "Const Limit = 3\nDim Total, Items()\nReDim Items(1)\n"
        "Class Box : Public V : End Class\n"
        "Sub Go() : Total = Total + Limit : End Sub\n"
        "Function Made() : Set Made = New Box : End Function\n");
    struct Case {
        const char* before;
        const char* shown; // Total after Go, Limit, the class made, Items' bound, Go's kind
    };
    const Case cases[] = {
        {"", "3 3 Box 1 True"},
        {"Dim TOTAL : TOTAL = 10", "13 3 Box 1 True"},
        {"Sub go() : End Sub\nFunction LIMIT() : LIMIT = 7 : End Function", "3 3 Box 1 True"},
        {"Class BOX : Public W : End Class", "3 3 Box 1 True"},
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (const Case& c : cases) {
            Engine e;
            e.addCode(QString::fromLatin1(c.before));
            e.addCode(QString(code).append(u' ').chopped(1));
            e.run(QStringLiteral("go"));
            const QString shown = evalText(e, QStringLiteral(
                "total & \" \" & limit & \" \" & TypeName(Made()) & \" \" & UBound(items)"));
            EXPECT_EQ(shown + (e.hasProcedure(QStringLiteral("GO")) ? " True" : " False"),
                      QString::fromLatin1(c.shown)) << c.before << pass;
            EXPECT_EQ(errorNumberOf([&] { e.executeStatement(QStringLiteral("Limit = 4")); }), 501) << c.before;
            EXPECT_EQ(errorNumberOf([&] { e.eval(QStringLiteral("Made().V")); }), 0) << c.before;
        }
    }
}
