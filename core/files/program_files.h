#pragma once
// The program's own files, which rule data, scripts and update packages never
// replace, wherever the rules folder is.
#include <QString>

namespace paths {

// True when real, a path realPath gave, is one of the program's own files: its
// executable, anything in the work folder's "Builders" (its plug-ins), a
// library, or a setting or configuration file ("*_Setting.cfg",
// "Quorvane.cfg", "DesignerOptions.cfg"). The executable is compared on the
// bytes the system is given; a path the system would cut or change could
// name any file, so it counts as one too.
bool isProgramFile(const QString& real);

} // namespace paths
