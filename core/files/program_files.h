#pragma once
// The program's own files, which rule data, scripts and update packages never
// replace, wherever the rules folder is.
#include <QString>

namespace paths {

// The program's folder, the executable's: Qt reads its "qt6.conf" or "qt.conf"
// there and the program loads its plug-ins from its "Builders".
// setProgramFolder sets another (a test's).
QString programFolder();
void setProgramFolder(const QString& folder);

// True when real, a path realPath gave, is one of the files the program, Qt
// or the system's loader read for themselves, where they read them: the
// executable, "qt6.conf", "qt.conf", anything in "Builders" and in the
// folders Qt looks for plug-ins in ("platforms", "styles", ...) of the
// program's folder; the setting files (isSettingFileName), "Quorvane.cfg" and
// "DesignerOptions.cfg" of the work folder, the setting files of its
// "ConfigFiles" and anything in its "scriptUpdate" and "scriptInstall"; and a
// library in any folder, by the suffix it is loaded by (".so", ".so.1",
// ".so.1.2", ".dll", ".dylib", ".exe"). Letter case is ignored as the
// resolver ignores it. The executable is compared on the bytes the system is
// given; a path the system would cut or change could name any file, so it
// counts as one too.
bool isProgramFile(const QString& real);

} // namespace paths
