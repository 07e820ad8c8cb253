#pragma once
// The Designer's steps of the main window's load sequence: the include script
// "Traits.vbs", the Traits.vbs engine anew, and its "LoadDesignerData".
void registerDesignerWindowParts();
