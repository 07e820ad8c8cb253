#pragma once
// The text that reports a failed rule script in place of its output. Each site
// that runs scripts shows its own choice of lines, in its own order.
#include "platform/vb/vb_error.h"

#include <QString>
#include <vector>

enum class ReportLine {
    Type,        // "Error Type: " and the script error's description
    Text,        // "Error Text: " and the source line in error
    Number,      // "Error Number: " and the error's number
    Description, // "Error Description: " and the error's description
    Position,    // "Error Line: " n "  Error Column: " n
    Debug,       // "Debug Line: " and LastDebugLine
    Warning,     // "Warning Type: " and the caller's stage label
};

struct ScriptErrorSite {
    QString heading;
    std::vector<ReportLine> lines;
};

// The Generate command, the domain-script loader, the class skill step and the
// encounter designer's script run.
const ScriptErrorSite& GenerateErrorSite();
const ScriptErrorSite& DomainErrorSite();
const ScriptErrorSite& ClassSkillsErrorSite();
const ScriptErrorSite& EncounterErrorSite();

// The report of error, lines joined by CR LF. The type, text and position
// lines describe the script error that error carries; for any other error they
// stay empty rather than repeat an earlier script's failure.
QString ScriptErrorReport(const ScriptErrorSite& site, const vb::VbError& error, const QString& warning = {});

// Writes the report to the debug log while its lines are written (DebugFile
// ticked); the progress bars keep their place.
void LogScriptErrorReport(const QString& report);
