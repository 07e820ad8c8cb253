#pragma once
// The two main-window controls the NPC object's class queries read at call
// time: the no-class check box "CheckNoClass" and the first class list
// "cboClassSelection" (element 0). The main window installs itself; tests
// install a double. Without one the box reads unticked and the list empty.
#include <QString>

class ClassQueryControls {
public:
    virtual ~ClassQueryControls() = default;
    virtual bool noClassTicked() const = 0;
    virtual QString firstClassText() const = 0;
};

// Installs the controls (not owned); nullptr when there is no main window.
void setClassQueryControls(ClassQueryControls* controls);
bool NoClassTicked();
QString FirstClassText();
