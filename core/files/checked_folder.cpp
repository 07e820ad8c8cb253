#include "core/files/checked_folder.h"

#include "core/files/system_name.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int FolderFlags = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// A hidden name for a temporary file that nothing in the folder has yet.
QByteArray temporaryName()
{
    return ".save-" + QByteArray::number(QRandomGenerator::system()->generate64(), 16);
}

bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += n;
    }
    return true;
}

} // namespace

CheckedFolder::CheckedFolder(const QString& realFolder)
{
    const auto folder = paths::systemName(realFolder);
    if (!realFolder.startsWith(u'/') || !folder) {
        error_ = folder ? ENOENT : EINVAL;
        return;
    }
    fd_ = ::open("/", FolderFlags);
    for (const QByteArray& part : folder->split('/')) {
        if (fd_ < 0)
            break;
        if (part.isEmpty())
            continue;
        const int next = ::openat(fd_, part.constData(), FolderFlags);
        const int error = errno;
        ::close(fd_);
        fd_ = next;
        errno = error;
    }
    struct stat info {};
    if (fd_ >= 0 && (::fstat(fd_, &info) != 0 || !S_ISDIR(info.st_mode))) {
        ::close(fd_);
        fd_ = -1;
        errno = ENOTDIR;
    }
    if (fd_ < 0)
        error_ = errno ? errno : ENOENT;
}

CheckedFolder::~CheckedFolder()
{
    if (fd_ >= 0)
        ::close(fd_);
}

int CheckedFolder::replace(const QString& name, const QByteArray& bytes) const
{
    if (fd_ < 0)
        return error_;
    const auto systemName = paths::systemName(name);
    if (!systemName)
        return EINVAL;
    const QByteArray& target = *systemName;
    struct stat old {};
    const bool replacing = ::fstatat(fd_, target.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(old.st_mode);
    if (replacing && ::faccessat(fd_, target.constData(), W_OK, AT_EACCESS) != 0)
        return errno;
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = temporaryName();
        fd = ::openat(fd_, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return errno;
    }
    if (fd < 0)
        return EEXIST;
    int error = 0;
    if (!writeAll(fd, bytes) || (replacing && ::fchmod(fd, old.st_mode & 07777) != 0) || ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::renameat(fd_, temporary.constData(), fd_, target.constData()) != 0)
        error = errno;
    if (error != 0)
        ::unlinkat(fd_, temporary.constData(), 0);
    return error;
}

int CheckedFolder::remove(const QString& name) const
{
    if (fd_ < 0)
        return error_;
    const auto systemName = paths::systemName(name);
    if (!systemName)
        return EINVAL;
    return ::unlinkat(fd_, systemName->constData(), 0) == 0 ? 0 : errno;
}

int CheckedFolder::rename(const QString& from, const QString& to) const
{
    if (fd_ < 0)
        return error_;
    const auto source = paths::systemName(from);
    const auto target = paths::systemName(to);
    if (!source || !target)
        return EINVAL;
    return ::renameat(fd_, source->constData(), fd_, target->constData()) == 0 ? 0 : errno;
}

int removeChecked(const QString& real)
{
    const QFileInfo info(real);
    return CheckedFolder(info.path()).remove(info.fileName());
}
