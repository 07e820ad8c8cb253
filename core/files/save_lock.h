#pragma once
// An exclusive hold on "<file>.lock" while a save reads, merges and replaces a
// file that other instances of the program may save to as well. The hold is
// the kernel's, so a saver that dies leaves no stale hold behind; the lock
// file is removed when the hold ends. The file's path is a real one (realPath)
// and the lock file is made in that folder reached without following a link
// (CheckedFolder), as the save writes; a symbolic link in the lock file's
// place is not opened: no lock can be made there.
#include "core/files/checked_folder.h"

#include <QByteArray>
#include <QString>

class SaveLock {
public:
    enum class State {
        Held,
        Busy,        // another saver kept it for the whole wait
        Unavailable, // no lock file can be made here (a read-only folder)
    };

    SaveLock(const QString& path, int waitMs);
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    State state() const { return state_; }

private:
    CheckedFolder folder_;
    QByteArray lockName_;
    int fd_ = -1;
    State state_ = State::Unavailable;
};
