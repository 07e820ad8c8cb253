#include "scripting/class_query_controls.h"

namespace {
ClassQueryControls* installedControls = nullptr;
}

void setClassQueryControls(ClassQueryControls* controls)
{
    installedControls = controls;
}

bool NoClassTicked()
{
    return installedControls && installedControls->noClassTicked();
}

QString FirstClassText()
{
    return installedControls ? installedControls->firstClassText() : QString();
}
