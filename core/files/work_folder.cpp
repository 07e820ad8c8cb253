#include "core/files/work_folder.h"

#include "core/debug_log.h"
#include "core/files/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace workfolder {

namespace {
// Made in a per-user folder once its first copy from the install folder is
// finished. Until then every start copies what the folder lacks: a folder that
// holds other files, or whose copy stopped (a full disk, a crash), is not taken
// for a finished one.
const QString FinishedMark = QStringLiteral(".first-copy-finished");
// The mark earlier versions kept while a first copy was unfinished.
const QString OldUnfinishedMark = QStringLiteral(".first-copy-unfinished");

// Copies every file below from into to, never replacing one; skip is left out.
void seed(const QString& from, const QString& to, const QString& skip, WorkFolder& result)
{
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        if (QFileInfo(source) == QFileInfo(skip) || it.fileName() == FinishedMark || it.fileName() == OldUnfinishedMark)
            continue;
        const QString name = QDir(from).relativeFilePath(source);
        const QString target = to + u'/' + name;
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
            continue;
        if (QDir().mkpath(QFileInfo(target).path()) && QFile::copy(source, target))
            result.copied << name;
        else
            result.failed << name;
    }
}

// The per-user folder the last enter could not make or write.
QString& unmade()
{
    static QString folder;
    return folder;
}
} // namespace

bool writable(const QString& folder)
{
    QTemporaryFile probe(folder + QStringLiteral("/.write-check-XXXXXX"));
    return probe.open();
}

WorkFolder choose(const QString& installFolder, const QString& userFolder, bool installWritable,
                  const QString& programFile)
{
    WorkFolder result{QDir::cleanPath(installFolder), {}, {}};
    if (installWritable || userFolder.isEmpty())
        return result;
    const QString folder = QDir::cleanPath(userFolder);
    if (!QDir().mkpath(folder)) {
        result.unmade = folder;
        return result;
    }
    const bool empty = QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (!QFileInfo::exists(folder + u'/' + FinishedMark)) {
        if (!writable(folder)) {
            if (empty)
                QDir().rmdir(folder);
            result.unmade = folder;
            return result;
        }
        result.resumed = !empty;
        seed(installFolder, folder, programFile, result);
        if (result.failed.isEmpty() && QFile(folder + u'/' + FinishedMark).open(QIODevice::WriteOnly))
            QFile::remove(folder + u'/' + OldUnfinishedMark);
    }
    result.folder = folder;
    return result;
}

void enter()
{
    const QString install = QCoreApplication::applicationDirPath();
    enter(install, writable(install), QCoreApplication::applicationFilePath());
}

void enter(const QString& installFolder, bool installWritable, const QString& programFile)
{
    const WorkFolder work = choose(installFolder, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                                   installWritable, programFile);
    paths::setInstallFolder(work.folder);
    unmade() = work.unmade;
    if (work.resumed)
        DebugLogAlways(QStringLiteral("Start: the first copy from the install folder is not finished; copying what is missing"));
    for (const QString& name : work.copied)
        DebugLogAlways(QStringLiteral("Start: copied %1 from the install folder").arg(name));
    for (const QString& name : work.failed)
        DebugLogAlways(QStringLiteral("Start: could not copy %1 from the install folder").arg(name));
    if (!work.failed.isEmpty())
        DebugLogAlways(QStringLiteral("Start: the next start copies what is missing"));
}

QString unmadeFolder() { return unmade(); }

} // namespace workfolder
