#pragma once
// The folder the program reads and writes: the install folder when it can be
// written, else the per-user data folder, seeded from the install folder on
// first start.
#include <QString>
#include <QStringList>

namespace workfolder {

// True when a file can be created in folder.
bool writable(const QString& folder);

struct WorkFolder {
    QString folder;
    QStringList copied; // install-relative names seeded into a new per-user folder
    QStringList failed; // names that could not be seeded
    bool resumed = false; // a first copy was taken up in a folder that held files already
    QString unmade;       // the per-user folder that could not be made or written
};

// A writable install folder is used as it is. Otherwise userFolder; until its
// first copy is finished it is created when missing and every file below the
// install folder but the program file that it lacks is copied into it, never
// replacing a file or link it has. A copy that does not finish (a full disk, a
// crash) is taken up again at the next start, until every file is there; a
// folder that held other files is copied into all the same. When userFolder
// cannot be created or written the install folder is used, and unmade names it.
WorkFolder choose(const QString& installFolder, const QString& userFolder, bool installWritable,
                  const QString& programFile);

// Chooses for the running program, makes the choice the resolver's folder and
// logs what was seeded.
void enter();
// enter for an install folder, with the platform's application-data location
// (QStandardPaths::AppDataLocation) as the per-user folder.
void enter(const QString& installFolder, bool installWritable, const QString& programFile);

// The per-user folder the last enter could not make or write, which leaves the
// program in an install folder it cannot write; empty when there is none.
QString unmadeFolder();

} // namespace workfolder
