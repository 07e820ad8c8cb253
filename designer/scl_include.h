#pragma once
// The Designer's include script ("Traits.vbs" at start).
#include <QString>

// Turns fileName into its full path in the rules folder, logs "Loading: "
// and the path, and reads that file into CurrentNPC.Scripts.IncludeCode; a
// missing file reads as empty text. A failure (a rules folder that does not
// exist or is refused for its links, a name that leaves the folder) shows
// "Error Running <path> [Line: 0 Col: 0]" and the read's own error, and keeps
// the include code as it was; the program goes on.
void SclInclude(QString& fileName);
