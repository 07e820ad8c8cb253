#include "core/files/file_stamp.h"

#include "core/held_for_run.h"

#include <QFile>
#include <QHash>
#include <sys/stat.h>
#include <time.h>

namespace filestamp {

namespace {

constexpr long long SettleNs = 2'000'000'000LL;

long long nanoseconds(const timespec& t) { return t.tv_sec * 1'000'000'000LL + t.tv_nsec; }

Stamp fromStat(const struct stat& info)
{
    Stamp s;
    s.device = info.st_dev;
    s.inode = info.st_ino;
    s.size = info.st_size;
    s.modifiedNs = nanoseconds(info.st_mtim);
    s.changedNs = nanoseconds(info.st_ctim);
    s.regularFile = S_ISREG(info.st_mode);
    s.folder = S_ISDIR(info.st_mode);
    return s;
}

HeldForRun<QHash<QString, Stamp>>& heldRunStamps()
{
    thread_local HeldForRun<QHash<QString, Stamp>> held;
    return held;
}

} // namespace

std::optional<Stamp> of(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return fromStat(info);
}

std::optional<Stamp> ofEntry(const QString& path, bool& link)
{
    struct stat info {};
    link = false;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    link = S_ISLNK(info.st_mode);
    return link ? of(path) : fromStat(info);
}

std::optional<Stamp> ofOpenFile(int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return std::nullopt;
    return fromStat(info);
}

RunStampsHeld::RunStampsHeld() { heldRunStamps().hold(); }

RunStampsHeld::~RunStampsHeld() { heldRunStamps().release(); }

void seenInRun(const QString& path, const Stamp& stamp)
{
    if (QHash<QString, Stamp>* seen = heldRunStamps().answers())
        seen->insert(path, stamp);
}

std::optional<Stamp> ofInRun(const QString& path)
{
    if (const QHash<QString, Stamp>* seen = heldRunStamps().answers()) {
        if (const auto it = seen->constFind(path); it != seen->constEnd())
            return *it;
    }
    return of(path);
}

void forgetInRun(const QString& path)
{
    if (QHash<QString, Stamp>* seen = heldRunStamps().answers())
        seen->remove(path);
}

bool settled(const Stamp& stamp)
{
    timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const long long latest = std::max(stamp.modifiedNs, stamp.changedNs);
    return nanoseconds(now) - latest > SettleNs;
}

} // namespace filestamp
