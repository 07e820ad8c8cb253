// The script error report of each site, for a script error and for any other error.
#include "core/debug_log.h"
#include "platform/vbscript/engine.h"
#include "scripting/script_error_report.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace {

vbs::ScriptException raceScriptFailure(const QString& code = QStringLiteral("Sub RaceScript()\n  x = 1\n  y = x / 0\nEnd Sub\n"))
{
    vbs::Engine engine;
    engine.addCode(code, QStringLiteral("elf.vbs"));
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
    const QString position = QStringLiteral("Error Line: 3  Error Column: %1").arg(failure.error().column);
    const QString debug = QStringLiteral("Debug Line: NPC Generation: Phase 3: Template - Pre Race Function");
    const struct {
        const ScriptErrorSite& site;
        QStringList lines;
    } cases[] = {
        {GenerateErrorSite(), {QStringLiteral("Error! "), type, text, number, description, position, debug}},
        {DomainErrorSite(), {QStringLiteral("Error DL! "), type, number, description, text, position, debug}},
        {ClassSkillsErrorSite(),
         {QStringLiteral("Error! "), type, text, position, debug, QStringLiteral("Warning Type: Pass 2")}},
        {EncounterErrorSite(), {QStringLiteral("Error! "), type, text, number, description, position, debug}},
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
                                     "Error Description: Type mismatch\r\n"
                                     "Error Line:   Error Column: \r\n"
                                     "Debug Line: NPC Generation: Phase 4: Paragon and Bloodlines"));
    LastDebugLine.clear();
}

TEST(ScriptErrorReport, LongFieldsShowOnlyTheirStart)
{
    // A text box takes minutes to lay out a line of a few hundred thousand characters.
    const QString word(300000, u'x');
    LastDebugLine = word;
    const QString cases[] = {
        QStringLiteral("Sub RaceScript()\n  y = 1 / 0 ' %1\nEnd Sub\n").arg(word),
        QStringLiteral("Sub RaceScript()\n  Err.Raise 5, , \"%1\"\nEnd Sub\n").arg(word),
    };
    for (const QString& code : cases) {
        const QString report = ScriptErrorReport(GenerateErrorSite(), raceScriptFailure(code));
        for (const QString& line : report.split(QStringLiteral("\r\n"))) {
            SCOPED_TRACE(line.left(40).toStdString());
            EXPECT_LE(line.size(), 500);
            if (line.size() > 400)
                EXPECT_TRUE(line.endsWith(QStringLiteral("xxx..."))) << line.right(10).toStdString();
        }
        EXPECT_TRUE(report.contains(QStringLiteral("Error Line: 2"))) << report.left(300).toStdString();
    }
    LastDebugLine.clear();
}
