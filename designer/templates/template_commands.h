#pragma once
// The main window's template commands: "Save NPC Template", "Load NPC
// Template", and the load by name that scripts start through Designer.LoadSDT.
#include <QString>

class QXMain;

// "Save NPC Template": the save dialog in "Templates", ".SDT" appended when
// missing, then the 103 lines written whole (a failed write leaves any old
// file as it was and is logged).
void mnuSaveDesigner_Click(QXMain& window);

// "Load NPC Template", from the menu or a script (QXMain.mnuLoadDesigner_Click,
// Designer.LoadSDT): the template Designer.ScriptFile names below "Templates"
// without a dialog, or the dialog while it is empty. A name that leaves
// "Templates" fails with error 75; a template that does not exist loads nothing.
void mnuLoadDesigner_Click(QXMain& window);

// Reads a template file into the window's controls, letting the window
// process its pending events before each line. A missing or unreadable file
// changes nothing. A load started while one runs does nothing.
void LoadTemplateFile(QXMain& window, const QString& path);

// True while a template is being read; generation refuses to start then.
bool TemplateLoadRunning();
