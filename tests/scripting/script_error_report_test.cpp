// The script error report of each site, for a script error and for any other error.
#include "core/debug_log.h"
#include "platform/vbscript/engine.h"
#include "scripting/script_error_report.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace {

vbs::ScriptException raceScriptFailure()
{
    vbs::Engine engine;
    engine.addCode(QStringLiteral("Sub RaceScript()\n  x = 1\n  y = x / 0\nEnd Sub\n"), QStringLiteral("elf.vbs"));
    try {
        engine.run(QStringLiteral("RaceScript"));
    } catch (const vbs::ScriptException& e) {
        return e;
    }
    ADD_FAILURE() << "the script did not fail";
    return vbs::ScriptException({});
}

} // namespace

TEST(ScriptErrorReport, EachSiteWritesItsLinesInItsOrder)
{
    LastDebugLine = QStringLiteral("NPC Generation: Phase 3: Template - Pre Race Function");
    const vbs::ScriptException failure = raceScriptFailure();
    const QString type = QStringLiteral("Error Type: ") + failure.error().description;
    const QString text = QStringLiteral("Error Text: ") + failure.error().sourceLine;
    const QString number = QStringLiteral("Error Number: 11");
    const QString description = QStringLiteral("Error Description: ") + failure.description();
    const QString script = QStringLiteral("Error Script: elf.vbs");
    const QString position = QStringLiteral("Error Line: 3  Error Column: %1").arg(failure.error().column);
    const QString debug = QStringLiteral("Debug Line: NPC Generation: Phase 3: Template - Pre Race Function");
    const struct {
        const ScriptErrorSite& site;
        QStringList lines;
    } cases[] = {
        {GenerateErrorSite(), {QStringLiteral("Error! "), type, text, number, description, script, position, debug}},
        {DomainErrorSite(), {QStringLiteral("Error DL! "), type, number, description, text, script, position, debug}},
        {ClassSkillsErrorSite(),
         {QStringLiteral("Error! "), type, text, script, position, debug, QStringLiteral("Warning Type: Pass 2")}},
        {EncounterErrorSite(), {QStringLiteral("Error! "), type, text, number, description, script, position, debug}},
    };
    EXPECT_EQ(failure.error().line, 3);
    EXPECT_TRUE(failure.error().sourceLine.contains(u"x / 0"));
    for (const auto& c : cases)
        EXPECT_EQ(ScriptErrorReport(c.site, failure, QStringLiteral("Pass 2")), c.lines.join(QStringLiteral("\r\n")))
            << c.site.heading.toStdString();
    LastDebugLine.clear();
}

TEST(ScriptErrorReport, AnErrorOutsideAScriptLeavesTheScriptLinesEmpty)
{
    LastDebugLine = QStringLiteral("NPC Generation: Phase 4: Paragon and Bloodlines");
    const QString report = ScriptErrorReport(GenerateErrorSite(), vb::VbError(13, QStringLiteral("Type mismatch")));
    EXPECT_EQ(report, QStringLiteral("Error! \r\nError Type: \r\nError Text: \r\nError Number: 13\r\n"
                                     "Error Description: Type mismatch\r\nError Script: \r\n"
                                     "Error Line:   Error Column: \r\n"
                                     "Debug Line: NPC Generation: Phase 4: Paragon and Bloodlines"));
    LastDebugLine.clear();
}
