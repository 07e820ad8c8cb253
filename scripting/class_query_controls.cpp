#include "scripting/class_query_controls.h"

namespace {
ClassQueryControls* installed = nullptr;
}

void setClassQueryControls(ClassQueryControls* controls)
{
    installed = controls;
}

bool NoClassTicked()
{
    return installed && installed->noClassTicked();
}

QString FirstClassText()
{
    return installed ? installed->firstClassText() : QString();
}
