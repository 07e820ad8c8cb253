#include "scripting/script_error_report.h"

#include "core/debug_log.h"
#include "platform/vbscript/engine.h"

#include <QStringList>

namespace {

using L = ReportLine;

// A text box lays out a long unbroken line very slowly; a report shows only
// the start of a field that long.
constexpr qsizetype MaxFieldLength = 400;

QString shown(const QString& field)
{
    return field.size() <= MaxFieldLength ? field : field.left(MaxFieldLength) + QStringLiteral("...");
}

// The script error that error carries, when it is one.
const vbs::ScriptError* scriptErrorOf(const vb::VbError& error)
{
    const auto* failedScript = dynamic_cast<const vbs::ScriptException*>(&error);
    return failedScript ? &failedScript->error() : nullptr;
}

QString reportLine(ReportLine line, const vb::VbError& error, const vbs::ScriptError* script, const QString& warning)
{
    const auto number = [script](int value) { return script ? QString::number(value) : QString(); };
    switch (line) {
    case L::Type:
        return QStringLiteral("Error Type: ") + shown(script ? script->description : QString());
    case L::Text:
        return QStringLiteral("Error Text: ") + shown(script ? script->sourceLine : QString());
    case L::Number:
        return QStringLiteral("Error Number: ") + QString::number(error.number());
    case L::Description:
        return QStringLiteral("Error Description: ") + shown(error.description());
    case L::Position:
        return QStringLiteral("Error Line: ") + number(script ? script->line : 0) + QStringLiteral("  Error Column: ")
               + number(script ? script->column : 0);
    case L::Debug:
        return QStringLiteral("Debug Line: ") + shown(LastDebugLine);
    case L::Warning:
        return QStringLiteral("Warning Type: ") + warning;
    }
    return {};
}

} // namespace

const ScriptErrorSite& GenerateErrorSite()
{
    static const ScriptErrorSite site{QStringLiteral("Error! "),
                                      {L::Type, L::Text, L::Number, L::Description, L::Position, L::Debug}};
    return site;
}

const ScriptErrorSite& DomainErrorSite()
{
    static const ScriptErrorSite site{QStringLiteral("Error DL! "),
                                      {L::Type, L::Number, L::Description, L::Text, L::Position, L::Debug}};
    return site;
}

const ScriptErrorSite& ClassSkillsErrorSite()
{
    static const ScriptErrorSite site{QStringLiteral("Error! "), {L::Type, L::Text, L::Position, L::Debug, L::Warning}};
    return site;
}

const ScriptErrorSite& EncounterErrorSite() { return GenerateErrorSite(); }

QString ScriptErrorReport(const ScriptErrorSite& site, const vb::VbError& error, const QString& warning)
{
    const vbs::ScriptError* script = scriptErrorOf(error);
    QStringList lines{site.heading};
    for (ReportLine line : site.lines)
        lines << reportLine(line, error, script, warning);
    return lines.join(QStringLiteral("\r\n"));
}

void LogScriptErrorReport(const QString& report)
{
    if (DebugLinesWritten())
        DebugLogAlways(report);
}
