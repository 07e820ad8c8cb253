#pragma once
// Where rule scripts may write: the rules folder, "statblocks" and "templates"
// of the work folder. Never one of the program's own files
// (paths::isProgramFile), where the program reads them.
#include <QString>

namespace scriptwrites {

// The full path of a file a script names for writing (backslashes allowed, a
// leading one meaning the work folder, letter case matched on disk), every
// symbolic link on it resolved: the file the write reaches when it follows no
// link (textfile::Reach::Checked). Raises VbError 70 naming the file when that
// lies outside those folders or is one of the protected files, VbError 75 when
// the name leaves the work folder, also through a link.
QString target(const QString& name);

} // namespace scriptwrites
