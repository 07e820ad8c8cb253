#include "core/script_objects/script_write_area.h"

#include "core/files/paths.h"
#include "core/files/program_files.h"
#include "core/files/real_path.h"
#include "platform/vb/vb_error.h"

#include <QDir>

namespace scriptwrites {

namespace {

// True when real, a path with its links resolved, lies below the folder's real path.
bool inside(const QString& real, const QString& folder)
{
    const QString realFolder = paths::realPath(folder);
    return !realFolder.isEmpty() && real.startsWith(realFolder + u'/', Qt::CaseInsensitive);
}

// The folders scripts write to. A rules folder that leaves the work folder, or
// is the work folder itself (where the program and its settings lie), is not one.
QStringList writableFolders()
{
    QStringList folders{paths::inInstall(QStringLiteral("statblocks")), paths::inInstall(QStringLiteral("templates"))};
    try {
        const QString rules = paths::rulesFolder();
        if (paths::realPath(rules) != paths::realPath(paths::installFolder()))
            folders << rules;
    } catch (const vb::VbError&) {
    }
    return folders;
}

// Where a script's name really leads inside the work folder: a link in the
// rules folder to a setting file is that setting file.
QString resolved(const QString& name)
{
    const QString root = QDir::cleanPath(paths::installFolder());
    if (name.startsWith(u'/')) {
        const QString full = QDir::cleanPath(name);
        if (!full.startsWith(root + u'/'))
            throw vb::VbError(75, QStringLiteral("Path/File access error: '%1' leaves the work folder").arg(name));
        return paths::confinedReal(root, full.mid(root.size() + 1));
    }
    return paths::confinedReal(root, name);
}

} // namespace

QString target(const QString& name)
{
    // Judged, and written, where the name really leads.
    const QString path = resolved(name);
    bool allowed = false;
    for (const QString& folder : writableFolders())
        allowed = allowed || inside(path, folder);
    if (!allowed || paths::isProgramFile(path))
        throw vb::VbError(70, QStringLiteral("Permission denied: scripts may write only in the rules folder, "
                                             "\"statblocks\" and \"templates\", and never the program or a file it "
                                             "reads for itself (its settings, plug-ins, libraries, update packages "
                                             "or bundled rules): '%1'")
                                  .arg(name));
    return path;
}

} // namespace scriptwrites
