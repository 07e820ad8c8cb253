#include "core/files/save_lock.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int RetryMs = 5;

// The hold is good while the name still leads to the locked file: the last
// holder removes the file, and a saver that locked it meanwhile must lock the new one.
bool stillNamed(int fd, const CheckedFolder& folder, const QByteArray& name)
{
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && ::fstatat(folder.fd(), name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0
           && held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

} // namespace

SaveLock::SaveLock(const QString& path, int waitMs)
    : folder_(QFileInfo(path).path())
    , lockName_(QFile::encodeName(QFileInfo(path).fileName() + QStringLiteral(".lock")))
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        // Never through a link: one in the lock file's place must not create or hold its target.
        const int fd = ::openat(folder_.fd(), lockName_.constData(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0)
            return;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            if (stillNamed(fd, folder_, lockName_)) {
                fd_ = fd;
                state_ = State::Held;
                return;
            }
            ::close(fd);
            continue;
        }
        const int error = errno;
        ::close(fd);
        if (error != EWOULDBLOCK && error != EINTR)
            return;
        if (waited.elapsed() >= waitMs) {
            state_ = State::Busy;
            return;
        }
        QThread::msleep(RetryMs);
    }
}

SaveLock::~SaveLock()
{
    if (fd_ < 0)
        return;
    ::unlinkat(folder_.fd(), lockName_.constData(), 0); // while still held, so a waiting saver sees it gone
    ::close(fd_);
}
