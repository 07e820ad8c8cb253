#include "platform/vb/vb_error.h"
#include "platform/vbscript/engine.h"
#include "probe.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

std::string text(const QString& s) { return s.toStdString(); }

// An engine with a Probe as "P".
class Host : public ::testing::Test {
protected:
    void SetUp() override
    {
        probe = vb::make<Probe>();
        engine.addObject(QStringLiteral("P"), probe);
    }

    QString evalText(const QString& expression) { return engine.eval(expression).toString(); }

    vbs::Engine engine;
    vb::Ref<Probe> probe;
};

} // namespace

TEST_F(Host, EveryParameterKindArrivesConverted)
{
    const struct {
        const char* call;
        vb::VarType type;
        const char* value;
    } cases[] = {
        {"P.TakeBoolean(\"true\")", vb::VarType::Boolean, "True"},
        {"P.TakeByte(\"200\")", vb::VarType::Byte, "200"},
        {"P.TakeInteger(\"12.5\")", vb::VarType::Integer, "12"},
        {"P.TakeLong(100000.5)", vb::VarType::Long, "100000"},
        {"P.TakeSingle(\"1.5\")", vb::VarType::Single, "1.5"},
        {"P.TakeDouble(\"2.25\")", vb::VarType::Double, "2.25"},
        {"P.TakeCurrency(3.14159)", vb::VarType::Currency, "3.1416"},
        {"P.TakeString(42)", vb::VarType::String, "42"},
        {"P.TakeObject(o).Name", vb::VarType::String, "probe"},
        {"P.TakeVariant(7)", vb::VarType::Integer, "7"},
        {"P.TakeVariant(\"x\")", vb::VarType::String, "x"},
    };
    engine.executeStatement(QStringLiteral("Dim o : Set o = P"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        const vb::Variant result = engine.eval(QString::fromLatin1(c.call));
        EXPECT_EQ(result.type(), c.type);
        EXPECT_EQ(text(result.toString()), c.value);
    }
    const vb::Variant date = engine.eval(QStringLiteral("P.TakeDate(\"2024-01-02\")"));
    EXPECT_EQ(date.type(), vb::VarType::Date);
    EXPECT_EQ(date.asDate(), 45293.0);
    EXPECT_TRUE(engine.eval(QStringLiteral("P.TakeVariant(Null)")).isNull());
    EXPECT_EQ(engine.eval(QStringLiteral("P.TakeObject(Nothing)")).isNothing(), true);
}

TEST_F(Host, ConversionFailuresAreScriptErrors)
{
    const struct {
        const char* statement;
        int number;
    } cases[] = {
        {"P.TakeInteger 40000", 6},
        {"P.TakeByte -1", 6},
        {"P.TakeLong \"many\"", 13},
        {"P.TakeObject 5", 424},
        {"P.TakeString", 450},
        {"P.TakeString 1, 2", 450},
        {"P.NoSuchMember", 438},
    };
    engine.addCode(QStringLiteral(
        "Function Try(s)\n  On Error Resume Next\n  Execute s\n  Try = Err.Number\nEnd Function\n"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        vb::Variant statement(QString::fromLatin1(c.statement));
        EXPECT_EQ(engine.run(QStringLiteral("Try"), std::vector<vb::Variant*>{&statement}).toLong(), c.number);
    }
}

TEST_F(Host, ByRefParametersWriteBack)
{
    engine.addCode(QStringLiteral(
        "Dim n, copy, a(2)\n"
        "Sub Bumps()\n"
        "  n = 5 : copy = 5 : a(1) = 10\n"
        "  P.Bump n\n"
        "  P.Bump a(1), 4\n"
        "  P.Bump (copy)\n" // parentheses pass a copy
        "End Sub\n"));
    engine.run(QStringLiteral("Bumps"));
    const vb::Variant n = engine.eval(QStringLiteral("n"));
    EXPECT_EQ(n.type(), vb::VarType::Integer);
    EXPECT_EQ(n.toLong(), 6);
    EXPECT_EQ(engine.eval(QStringLiteral("a(1)")).toLong(), 14);
    EXPECT_EQ(engine.eval(QStringLiteral("copy")).toLong(), 5);
}

// A member that only reads its ByRef argument leaves the caller's value as it was,
// not converted to the parameter's type.
TEST_F(Host, UnchangedByRefArgumentsKeepTheirValue)
{
    engine.addCode(QStringLiteral("Dim v\nSub Look()\n  v = 1.5\n  P.Peek v\nEnd Sub\n"));
    engine.run(QStringLiteral("Look"));
    const vb::Variant v = engine.eval(QStringLiteral("v"));
    EXPECT_EQ(v.type(), vb::VarType::Double);
    EXPECT_DOUBLE_EQ(v.toDouble(), 1.5);
}

TEST_F(Host, RunChangesAReferencedHostVariable)
{
    // The generation driver passes a slot number and a class level this way and reads them back.
    struct {
        vb::Integer slot = 2;
        vb::Integer level = 1;
    } record;
    engine.addCode(QStringLiteral(
        "Sub PickSlot(ByRef slot, ByRef level)\n  slot = slot + 5\n  level = level * 3\nEnd Sub\n"
        "Sub Untouched(ByVal slot)\n  slot = 99\nEnd Sub\n"));
    vb::Variant slot(record.slot), level(record.level);
    engine.run(QStringLiteral("PickSlot"), std::vector<vb::Variant*>{&slot, &level});
    record.slot = slot.toInteger();
    record.level = level.toInteger();
    EXPECT_EQ(record.slot, 7);
    EXPECT_EQ(record.level, 3);
    EXPECT_EQ(slot.type(), vb::VarType::Integer);

    engine.run(QStringLiteral("Untouched"), std::vector<vb::Variant*>{&slot});
    EXPECT_EQ(slot.toInteger(), 7);
}

TEST_F(Host, OptionalParametersTakeTheirDefaults)
{
    EXPECT_EQ(text(evalText(QStringLiteral("P.Join3(\"a\")"))), "a-b-3/1");
    EXPECT_EQ(text(evalText(QStringLiteral("P.Join3(\"a\", \"x\")"))), "a-x-3/2");
    EXPECT_EQ(text(evalText(QStringLiteral("P.Join3(\"a\", , 9)"))), "a-b-9/3");
}

TEST_F(Host, PropertiesDefaultMemberAndCollections)
{
    engine.addCode(QStringLiteral(
        "Function Walk()\n"
        "  Dim x, s\n"
        "  P.Name = \"Kel\"\n"
        "  For Each x In P\n    s = s & x\n  Next\n"
        "  Walk = s & \" \" & P & \" \" & p.NAME\n"
        "End Function\n"
        "Sub Hold()\n  Set P.Held = P\nEnd Sub\n"
        "Sub Put()\n  P.Held = 5\nEnd Sub\n"));
    EXPECT_EQ(text(engine.run(QStringLiteral("Walk")).toString()), "abc Kel Kel");
    engine.run(QStringLiteral("Hold"));
    EXPECT_EQ(text(probe->lastAccess), "Set");
    EXPECT_EQ(probe->held.asObject(), probe.get());
    engine.run(QStringLiteral("Put"));
    EXPECT_EQ(text(probe->lastAccess), "Let");
    EXPECT_EQ(probe->held.toLong(), 5);
    probe->held = vb::Variant(); // no cycle left behind
    EXPECT_EQ(engine.eval(QStringLiteral("P.Self")).asObject(), probe.get());
}

TEST_F(Host, MembersAsGlobalsNeedNoPrefix)
{
    engine.addObject(QStringLiteral("QXMain"), probe, true);
    probe->name = QStringLiteral("Ada");
    EXPECT_EQ(text(evalText(QStringLiteral("Name & QXMain.Name"))), "AdaAda");
    EXPECT_EQ(text(evalText(QStringLiteral("Join3(\"m\")"))), "m-b-3/1");
}

// Inside a procedure, members added as globals are read, called and assigned
// as they are at global level.
TEST_F(Host, MemberGlobalsInsideProcedures)
{
    engine.addObject(QStringLiteral("QXMain"), probe, true);
    engine.addCode(QStringLiteral(
        "Function Bare()\n  Bare = Join3(\"m\") & Name\nEnd Function\n"
        "Sub Rename()\n  Name = \"Ada\"\nEnd Sub\n"));
    EXPECT_EQ(text(engine.run(QStringLiteral("Bare")).toString()), "m-b-3/1probe");
    engine.run(QStringLiteral("Rename"));
    EXPECT_EQ(text(probe->name), "Ada");
}

// Callers add the main window as "Me" (members as globals too); outside a
// class "Me" names that object.
TEST_F(Host, AnObjectAddedAsMeIsReachableByName)
{
    engine.addObject(QStringLiteral("Me"), probe, true);
    EXPECT_EQ(text(evalText(QStringLiteral("Me.Join3(\"m\")"))), "m-b-3/1");
    engine.addCode(QStringLiteral("Function ViaMe()\n  ViaMe = Me.Name\nEnd Function\n"));
    EXPECT_EQ(text(engine.run(QStringLiteral("ViaMe")).toString()), "probe");
}

TEST_F(Host, AnAddedObjectPassesAsAnArgument)
{
    EXPECT_EQ(text(evalText(QStringLiteral("P.TakeObject(P).Name"))), "probe");
    EXPECT_EQ(engine.eval(QStringLiteral("P.TakeVariant(P)")).asObject(), probe.get());
}

TEST_F(Host, HostErrorsAreCatchableScriptErrors)
{
    engine.addCode(QStringLiteral(
        "Function Caught()\n"
        "  On Error Resume Next\n"
        "  P.Fail 53\n"
        "  Caught = Err.Number & \"|\" & Err.Description\n"
        "End Function\n"
        "Sub Uncaught()\n"
        "  Dim x\n"
        "  P.Fail 75\n"
        "End Sub\n"));
    EXPECT_EQ(text(engine.run(QStringLiteral("Caught")).toString()), "53|Probe failed");
    try {
        engine.run(QStringLiteral("Uncaught"));
        FAIL() << "no error";
    } catch (const vbs::ScriptException& e) {
        EXPECT_EQ(e.error().number, 75);
        EXPECT_EQ(text(e.error().description), "Probe failed");
        EXPECT_EQ(e.error().line, 8);
        EXPECT_EQ(text(e.error().sourceLine), "  P.Fail 75");
        EXPECT_FALSE(e.error().compileError);
    }
    EXPECT_EQ(engine.error().number, 75);

    try {
        engine.run(QStringLiteral("NoSuchProcedure"));
        FAIL() << "no error";
    } catch (const vbs::ScriptException& e) {
        EXPECT_NE(e.error().number, 0);
    }
}

TEST_F(Host, RunsNestIntoASecondEngineAndBack)
{
    vbs::Engine second;
    auto other = vb::make<Probe>();
    second.addObject(QStringLiteral("Q"), other);
    second.addCode(QStringLiteral("Function Twice(x)\n  Twice = Q.Call(x * 2) + 1\nEnd Function\n"));
    // First engine -> host -> second engine -> host -> first engine again.
    probe->hook = [&](const vb::Variant& x) {
        vb::Variant arg = x;
        return second.run(QStringLiteral("Twice"), std::vector<vb::Variant*>{&arg});
    };
    other->hook = [&](const vb::Variant& x) {
        vb::Variant arg = x;
        return engine.run(QStringLiteral("Square"), std::vector<vb::Variant*>{&arg});
    };
    engine.addCode(QStringLiteral(
        "Function Square(x)\n  Square = x * x\nEnd Function\n"
        "Function Outer()\n  Outer = P.Call(3) & \"/\" & Square(2)\nEnd Function\n"));
    EXPECT_EQ(text(engine.run(QStringLiteral("Outer")).toString()), "37/4");

    // A failure in the inner engine reaches the outer script as a catchable error.
    other->hook = [](const vb::Variant&) -> vb::Variant { throw vb::VbError(9); };
    engine.addCode(QStringLiteral(
        "Function Inner()\n  On Error Resume Next\n  P.Call 1\n  Inner = Err.Number\nEnd Function\n"));
    EXPECT_EQ(engine.run(QStringLiteral("Inner")).toLong(), 9);
}

TEST_F(Host, ResettingTheRunningEngineLetsTheProcedureFinish)
{
    probe->hook = [&](const vb::Variant&) {
        engine.reset();
        return vb::Variant(vb::Long(1));
    };
    engine.addCode(QStringLiteral(
        "Dim g\n"
        "Function Helper()\n  Helper = 20\nEnd Function\n"
        "Function Outer()\n  g = 1\n  P.Call\n  g = g + Helper()\n  Outer = g\nEnd Function\n"));
    EXPECT_EQ(engine.run(QStringLiteral("Outer")).toLong(), 21);
    EXPECT_FALSE(engine.hasProcedure(QStringLiteral("Outer")));
    // The reset engine is empty and usable.
    engine.addCode(QStringLiteral("Function Again()\n  Again = \"[\" & g & \"]\"\nEnd Function\n"));
    EXPECT_EQ(text(engine.run(QStringLiteral("Again")).toString()), "[]");
}

TEST_F(Host, ReplacingTheRunningEngineIsSafe)
{
    auto owned = std::make_unique<vbs::Engine>();
    owned->addObject(QStringLiteral("P"), probe);
    owned->addCode(QStringLiteral("Function Outer()\n  P.Call\n  Outer = \"done\"\nEnd Function\n"));
    probe->hook = [&](const vb::Variant&) {
        owned = std::make_unique<vbs::Engine>(); // the old engine is destroyed mid-run
        return vb::Variant();
    };
    vbs::Engine* running = owned.get();
    EXPECT_EQ(text(running->run(QStringLiteral("Outer")).toString()), "done");
    EXPECT_FALSE(owned->hasProcedure(QStringLiteral("Outer")));
}

TEST_F(Host, ARunawayLoopStopsAtTheTimeout)
{
    engine.addCode(QStringLiteral(
        "Sub Forever()\n  On Error Resume Next\n  Do\n  Loop\nEnd Sub\n"
        "Sub Deep(n)\n  Deep n + 1\nEnd Sub\n"
        "Function Quick()\n  Quick = 1\nEnd Function\n"));
    engine.setTimeout(200); // the loop never ends of itself
    EXPECT_THROW(engine.run(QStringLiteral("Forever")), vbs::ScriptException);
    EXPECT_NE(engine.error().number, 0);
    // The next run gets a fresh limit.
    EXPECT_EQ(engine.run(QStringLiteral("Quick")).toLong(), 1);
}

TEST_F(Host, AddedCodeJoinsAndReplacesProcedures)
{
    engine.addCode(QStringLiteral("Function F()\n  F = 1\nEnd Function\nFunction G()\n  G = F() + 10\nEnd Function\n"));
    engine.addCode(QStringLiteral("Function F()\n  F = 2\nEnd Function\n"));
    EXPECT_EQ(engine.run(QStringLiteral("F")).toLong(), 2);
    EXPECT_EQ(engine.run(QStringLiteral("G")).toLong(), 12);
}

TEST_F(Host, ACompileErrorReportsWhereAndAddsNothing)
{
    const QString code = QStringLiteral("Function Fine()\n  Fine = 1\nEnd Function\nSub Broken()\n  x = (1 + \nEnd Sub\n");
    try {
        engine.addCode(code);
        FAIL() << "no error";
    } catch (const vbs::ScriptException& e) {
        const vbs::ScriptError& error = e.error();
        EXPECT_TRUE(error.compileError);
        EXPECT_EQ(error.line, 5);
        EXPECT_GE(error.column, 1);
        EXPECT_EQ(text(error.sourceLine), "  x = (1 + ");
        EXPECT_FALSE(error.description.isEmpty());
        EXPECT_EQ(text(error.source), "Microsoft VBScript compilation error");
    }
    EXPECT_TRUE(engine.error().compileError);
    EXPECT_FALSE(engine.hasProcedure(QStringLiteral("Fine")));
    EXPECT_FALSE(engine.hasProcedure(QStringLiteral("Broken")));
}

TEST_F(Host, EvalAndStatementsForTheConsole)
{
    engine.executeStatement(QStringLiteral("Dim total : total = 40 + 2"));
    EXPECT_EQ(engine.eval(QStringLiteral("total")).toLong(), 42);
    engine.executeStatement(QStringLiteral("P.Name = \"set by console\""));
    EXPECT_EQ(text(probe->name), "set by console");
}
