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
    bool resumed = false; // an interrupted first copy was taken up again
};

// A writable install folder is used as it is. Otherwise userFolder; when it does
// not exist yet (or is empty) it is created and every file below the install
// folder but the program file is copied into it, files it has never replaced.
// A copy that does not finish (a full disk, a crash) is taken up again at the
// next start, until every file is there. When userFolder cannot be created the
// install folder is used.
WorkFolder choose(const QString& installFolder, const QString& userFolder, bool installWritable,
                  const QString& programFile);

// Chooses for the running program (QStandardPaths::AppDataLocation), makes the
// choice the resolver's folder and logs what was seeded.
void enter();

} // namespace workfolder
