#pragma once
// Copies files to names in one folder that do not exist yet, all made lasting
// by one sync:
// each copy is written whole under a hidden temporary name in its target's
// folder, the file system is synced once, then the copies take their names in
// order. A sync per file costs milliseconds on a journalling file system.
#include <QString>

#include <vector>

struct FileCopy {
    QString source;
    QString target;
};

// Copies in order. A copy that cannot be made (unreadable source, full disk, a
// target that appeared meanwhile) stops the batch: the copies before it still
// take their names, the ones from it on leave nothing behind. The index of
// that copy, or -1 when all were made.
int copyAllOrStop(const std::vector<FileCopy>& copies);
