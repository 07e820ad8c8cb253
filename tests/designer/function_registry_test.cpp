// The function registry as rule scripts use it through "Designer".
#include "designer/designer_object.h"
#include "designer/function_registry.h"
#include "platform/vbscript/engine.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace {

struct FunctionRegistryTest : ::testing::Test {
    vbs::Engine engine;

    void SetUp() override
    {
        engine.addObject(QStringLiteral("Designer"), DesignerRef());
        ResetFunctionRegistry();
    }
    void TearDown() override { ResetFunctionRegistry(); }

    // Every record as file/procedure/free text/event/option, joined by "|".
    static QString registry()
    {
        QStringList records;
        for (const StringQuintet& r : FunctionRegistry)
            records << QStringList{r.Text1, r.Text2, r.Text3, r.Text4, r.Text5}.join(QLatin1Char('/'));
        return records.join(QLatin1Char('|'));
    }
};

} // namespace

TEST_F(FunctionRegistryTest, ScriptsRegisterReplaceAndUnregister)
{
    struct Case {
        const char* name;
        const char* statements;
        const char* registry;
    };
    const Case cases[] = {
        {"first fills record 0, second appends",
         R"(Designer.RegisterFunction "a.vbs", "P", "t", "End", "o" : Designer.RegisterFunction "b.vbs", "Q", "", "End", "")",
         "a.vbs/P/t/End/o|b.vbs/Q//End/"},
        {"the same file, procedure and event are kept once",
         R"(Designer.RegisterFunction "a.vbs", "P", "", "X", "" : Designer.RegisterFunction "a.vbs", "P", "t", "End", "o" : )"
         R"(Designer.RegisterFunction "a.vbs", "P", "u", "End", "p")",
         "a.vbs/P//X/|a.vbs/P/t/End/o"},
        {"duplicates are exact: case and spaces count",
         R"(Designer.RegisterFunction "x", "z", "", "X", "" : Designer.RegisterFunction "a.vbs", "P", "", "End", "" : )"
         R"(Designer.RegisterFunction "A.vbs", "P", "", "End", "" : Designer.RegisterFunction "a.vbs", "p", "", "End", "" : )"
         R"(Designer.RegisterFunction "a.vbs", "P", "", "end", "" : Designer.RegisterFunction "a.vbs", "P ", "", "End", "")",
         "x/z//X/|a.vbs/P//End/|A.vbs/P//End/|a.vbs/p//End/|a.vbs/P//end/|a.vbs/P //End/"},
        {"replace matches trimmed and case-insensitive, every record, any fourth argument",
         R"(Designer.RegisterFunction "a.vbs", "P", "", "End", "o" : Designer.RegisterFunction "a.vbs", "P", "", "Sorting", "" : )"
         R"(Designer.RegisterFunction "b.vbs", "P", "", "End", "" : Designer.ReplaceFunction " p ", "A.VBS ", "Q", 42)",
         "a.vbs/Q//End/o|a.vbs/Q//Sorting/|b.vbs/P//End/"},
        {"replace by option exchanges file and procedure, keeping each event",
         R"(Designer.RegisterFunction "a.vbs", "P", "", "End", "Opt" : Designer.RegisterFunction "b.vbs", "Q", "", "Sorting", " opt " : )"
         R"(Designer.RegisterFunction "c.vbs", "R", "", "End", "other" : Designer.ReplaceFunctionbyOption "OPT", "N", "n.vbs")",
         "n.vbs/N//End/Opt|n.vbs/N//Sorting/ opt |c.vbs/R//End/other"},
        {"unregister sets the event to Never; registering again appends",
         R"(Designer.RegisterFunction "a.vbs", "P", "", "End", "" : Designer.RegisterFunction "b.vbs", "Q", "", "End", "" : )"
         R"(Designer.UnRegisterFunction " p", "A.vbs " : Designer.RegisterFunction "a.vbs", "P", "", "Never", "" : )"
         R"(Designer.RegisterFunction "a.vbs", "P", "", "End", "")",
         "a.vbs/P//Never/|b.vbs/Q//End/|a.vbs/P//End/"},
        {"an emptied record 0 is filled again and the records after it stay",
         R"(Designer.RegisterFunction "a.vbs", "P", "", "End", "" : Designer.RegisterFunction "b.vbs", "Q", "", "End", "" : )"
         R"(Designer.RegisterFunction "c.vbs", "R", "", "End", "" : Designer.ReplaceFunction "P", "a.vbs", "", "" : )"
         R"(Designer.RegisterFunction "d.vbs", "S", "t", "Sorting", "o")",
         "d.vbs/S/t/Sorting/o|b.vbs/Q//End/|c.vbs/R//End/"},
    };
    for (const Case& c : cases) {
        ResetFunctionRegistry();
        engine.executeStatement(QString::fromUtf8(c.statements));
        EXPECT_EQ(registry(), QString::fromUtf8(c.registry)) << c.name;
    }
}

TEST_F(FunctionRegistryTest, CheckFunctionIsExactAndIgnoresTheEvent)
{
    engine.executeStatement(QStringLiteral(R"(Designer.RegisterFunction "a.vbs", "Proc", "", "End", "" : )"
                                           R"(Designer.UnRegisterFunction "Proc", "a.vbs")"));
    const struct {
        const char* call;
        bool expected;
    } cases[] = {
        {R"(Designer.CheckFunction("Proc", "a.vbs"))", true}, // "Never" still counts
        {R"(Designer.CheckFunction("proc", "a.vbs"))", false},
        {R"(Designer.CheckFunction("Proc", "A.vbs"))", false},
        {R"(Designer.CheckFunction(" Proc", "a.vbs"))", false},
        {R"(Designer.CheckFunction("a.vbs", "Proc"))", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine.eval(QString::fromUtf8(c.call)).toBool(), c.expected) << c.call;
}

TEST_F(FunctionRegistryTest, RegistrationStopsAtTheLastSixteenBitIndex)
{
    FunctionRegistry.assign(32768, StringQuintet{QStringLiteral("a.vbs"), QStringLiteral("P")});
    try {
        engine.executeStatement(QStringLiteral(R"(Designer.RegisterFunction "b.vbs", "Q", "", "End", "")"));
        ADD_FAILURE() << "no overflow";
    } catch (const vbs::ScriptException& e) {
        EXPECT_EQ(e.error().number, 6);
    }
    EXPECT_EQ(FunctionRegistry.size(), 32768u);
}
