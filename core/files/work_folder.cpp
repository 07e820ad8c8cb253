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
// Present in a per-user folder while its first copy from the install folder is
// unfinished (stopped by a full disk or a crash); the next start finishes it.
const QString UnfinishedMark = QStringLiteral(".first-copy-unfinished");

// Copies every file below from into to, never replacing one; skip is left out.
void seed(const QString& from, const QString& to, const QString& skip, WorkFolder& result)
{
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        if (QFileInfo(source) == QFileInfo(skip) || it.fileName() == UnfinishedMark)
            continue;
        const QString name = QDir(from).relativeFilePath(source);
        const QString target = to + u'/' + name;
        if (QFileInfo::exists(target))
            continue;
        if (QDir().mkpath(QFileInfo(target).path()) && QFile::copy(source, target))
            result.copied << name;
        else
            result.failed << name;
    }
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
    if (!QDir().mkpath(userFolder))
        return result;
    const QString mark = QDir::cleanPath(userFolder) + u'/' + UnfinishedMark;
    const bool empty = QDir(userFolder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    const bool unfinished = QFileInfo::exists(mark);
    if (empty || unfinished) {
        // Without the mark an interrupted copy could not be told from a finished one.
        if (!unfinished && !QFile(mark).open(QIODevice::WriteOnly)) {
            QDir().rmdir(userFolder);
            return result;
        }
        result.resumed = unfinished;
        seed(installFolder, QDir::cleanPath(userFolder), programFile, result);
        if (result.failed.isEmpty())
            QFile::remove(mark);
    }
    result.folder = QDir::cleanPath(userFolder);
    return result;
}

void enter()
{
    const QString install = QCoreApplication::applicationDirPath();
    const WorkFolder work = choose(install, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                                   writable(install), QCoreApplication::applicationFilePath());
    paths::setInstallFolder(work.folder);
    if (work.resumed)
        DebugLogAlways(QStringLiteral("Start: finishing the first copy from the install folder, which was interrupted"));
    for (const QString& name : work.copied)
        DebugLogAlways(QStringLiteral("Start: copied %1 from the install folder").arg(name));
    for (const QString& name : work.failed)
        DebugLogAlways(QStringLiteral("Start: could not copy %1 from the install folder").arg(name));
    if (!work.failed.isEmpty())
        DebugLogAlways(QStringLiteral("Start: the next start copies what is missing"));
}

} // namespace workfolder
