#pragma once
// Where a path really leads: symbolic links followed to the file they name,
// so that a name inside a folder cannot carry a read or write out of it.
#include <QString>

namespace paths {

// The absolute path with every symbolic link on it resolved, the target of a
// dangling one too: the file a read finds or a write makes. Components that
// do not exist keep their spelling. Empty when it cannot be followed all the
// way: the links loop, or a component cannot be looked at (the path the links
// spell out is too long, a folder cannot be searched), or the path holds what
// no file name can (systemName).
QString realPath(const QString& path);

// True when real, a path realPath gave, is realFolder or lies below it.
bool realPathWithin(const QString& real, const QString& realFolder);

// True when a component of path below base is a symbolic link.
bool linkBelow(const QString& base, const QString& path);

} // namespace paths
