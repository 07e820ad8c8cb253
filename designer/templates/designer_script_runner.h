#pragma once
// "Run Encounter": a designer script (*.EDT) run against the main window ("Me",
// its members also global) and "Designer", through its "ExecuteSDTGen". While
// it runs the window is in designer-script mode, so each finished stat block
// goes to Designer.Statblock. A failure, a time-out included, is reported in
// the stat-block box the way a failed generation is.
#include <QString>

class QXMain;

// A designer script may run this long, generation included.
constexpr int DesignerScriptTimeoutMs = 200000;

// The menu command: the open dialog in "Templates", then the chosen script.
void mnuRunEncounter_Click(QXMain& window);

// Runs the script file in designer-script mode; afterwards the mode is 0 and
// Designer.ScriptFile is empty, whatever happened.
void RunDesignerScript(QXMain& window, const QString& path, int timeoutMs = DesignerScriptTimeoutMs);
