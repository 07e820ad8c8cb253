/*
 * Walks a folder tree depth first and collects the full paths of files whose names match a
 * wildcard pattern. Search fills the top folder's files and then lets walk go down each subfolder.
 * Each subfolder's own files are listed before its subfolders are walked. Canonical paths in
 * visited stop linked folders from being walked twice. announce passes each folder to ChangeDir
 * and then runs pending events.
 */
#include "core/files/find_file.h"

#include "core/wildcard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString withSeparator(QString folder)
{
    folder.replace(u'\\', u'/');
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

QFileInfoList entries(const QString& folder)
{
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name | QDir::IgnoreCase);
}

} // namespace

QStringList clsFindFile::Search(const QString& folder, const QString& pattern)
{
    // Element 0 is kept for the count and set at the end, so two matches give {"2", a, b}.
    QStringList found{QString()};
    const QString top = withSeparator(folder);
    // Seeding the top folder keeps a link that leads back to it from being walked again.
    QSet<QString> visited{QFileInfo(top).canonicalFilePath()};
    listMatching(top, pattern, found);
    walk(top, pattern, found, visited);
    found[0] = QString::number(found.size() - 1);
    return found;
}

void clsFindFile::listMatching(const QString& folder, const QString& pattern, QStringList& found)
{
    QFileInfoList matching;
    for (const QFileInfo& entry : entries(folder)) {
        if (wildcard::matches(entry.fileName(), pattern))
            matching << entry;
    }
    // A folder is announced only when something in it matches.
    if (matching.isEmpty())
        return;
    announce(folder);
    for (const QFileInfo& entry : matching) {
        // A matching folder is announced but is never added to the list.
        if (entry.isFile())
            found << folder + entry.fileName();
    }
}

void clsFindFile::walk(const QString& folder, const QString& pattern, QStringList& found, QSet<QString>& visited)
{
    for (const QFileInfo& entry : entries(folder)) {
        if (!entry.isDir())
            continue;
        // A linked folder seen before would make the walk endless.
        const QString canonical = entry.canonicalFilePath();
        if (visited.contains(canonical))
            continue;
        visited << canonical;
        // The path keeps the spelling of the link, not its canonical target.
        const QString sub = folder + entry.fileName() + u'/';
        listMatching(sub, pattern, found);
        announce(sub);
        walk(sub, pattern, found, visited);
    }
}

void clsFindFile::announce(const QString& folder)
{
    if (ChangeDir)
        ChangeDir(folder);
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}
