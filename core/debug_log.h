#pragma once
// The program's trace: debug window, "Debug.log" in the install folder and the
// progress bars. The main window installs a host that answers for its controls.
#include <QString>

class DebugLogHost {
public:
    virtual ~DebugLogHost() = default;
    virtual bool debugFileTicked() const = 0;                // main window's DebugFile box
    virtual void appendDebugWindow(const QString& text) = 0; // appends CRLF + text to the trace box
    virtual void stepProgressBars() = 0;                     // NPCCreationBar, and EDProg while visible
};

// Installs the host (not owned); nullptr: lines go to "Debug.log" only when
// written with DebugLogAlways.
void setDebugLogHost(DebugLogHost* host);

extern QString LastDebugLine;

void DebugLog(const QString& text);
void DebugLogAlways(const QString& text);
void AppendDebugWindow(const QString& text);
void StepProgressBar();
// The full path of "Debug.log".
QString DebugLogPath();
