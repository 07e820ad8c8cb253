#pragma once
// The program's trace: debug window, "Debug.log" in the install folder and the
// progress bars. The main window installs a host that answers for its controls.
#include <QString>

// A progress bar of the main window.
class ProgressBarControl {
public:
    virtual ~ProgressBarControl() = default;
    virtual int value() const = 0;
    virtual int maximum() const = 0;
    virtual void setValue(int value) = 0;
    virtual bool isVisible() const = 0;
};

class DebugLogHost {
public:
    virtual ~DebugLogHost() = default;
    virtual bool debugFileTicked() const = 0;                 // main window's DebugFile box
    virtual void appendToDebugWindow(const QString& text) = 0; // appends text as is to the trace box
    virtual ProgressBarControl& creationBar() = 0;             // NPCCreationBar
    virtual ProgressBarControl& encounterBar() = 0;            // EDProg
};

// Installs the host (not owned); nullptr: lines go to "Debug.log" only when
// written with DebugLogAlways.
void setDebugLogHost(DebugLogHost* host);

extern QString LastDebugLine;

// Remembers the line, steps the progress bars and, while DebugFile is ticked,
// writes the line to the window and "Debug.log". A line the file cannot take
// (read-only folder, "Debug.log" a folder) is dropped; a symbolic or hard
// link named "Debug.log" is replaced by the log, never written through.
void DebugLog(const QString& text);
// Advances NPCCreationBar, and EDProg while it is visible; a bar at its
// maximum starts again at 2.
void StepProgressBar();
// True while DebugLog writes its lines (DebugFile ticked).
bool DebugLinesWritten();
// DebugLog of a line that another DebugLog follows at once, so that it never
// stays LastDebugLine: the bars step, and the line is made and written only
// while DebugLog writes lines.
template <class MakeLine>
void DebugLogPassing(MakeLine makeLine)
{
    if (DebugLinesWritten())
        DebugLog(makeLine());
    else
        StepProgressBar();
}
// Remembers the line and always writes it to the window and "Debug.log".
void DebugLogAlways(const QString& text);
// Writes a line to the debug window only.
void AppendDebugWindow(const QString& text);
// The full path of "Debug.log".
QString DebugLogPath();

// Removes "Debug.log", so that a run's log holds only its own lines. While a
// DebugLogPathHeld lives, the log is instead removed and made anew by the
// run's first line, and removed at the end of the run only when no line came.
void StartDebugLogAfresh();

// While one lives on a thread (a generation run), DebugLogPath looks on disk
// once for each install folder, and the log is held open from the first line
// written to the end of the run.
class DebugLogPathHeld {
public:
    DebugLogPathHeld();
    ~DebugLogPathHeld();
    DebugLogPathHeld(const DebugLogPathHeld&) = delete;
    DebugLogPathHeld& operator=(const DebugLogPathHeld&) = delete;
};
