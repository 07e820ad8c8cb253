#include "core/files/real_path.h"

#include "core/files/system_name.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <cerrno>
#include <climits>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace paths {

namespace {

// As the system counts links on one path before it gives up.
constexpr int MaxLinks = 40;

QStringList splitPath(const QString& path) { return path.split(u'/', Qt::SkipEmptyParts); }

// The target a link holds, as written in it; nothing when it cannot be read whole.
std::optional<QString> linkTarget(const QString& link)
{
    QByteArray target(PATH_MAX, '\0');
    const ssize_t size = ::readlink(QFile::encodeName(link).constData(), target.data(), target.size());
    if (size <= 0 || size >= target.size())
        return std::nullopt;
    return QFile::decodeName(target.left(size));
}

} // namespace

QString realPath(const QString& path)
{
    if (!systemName(path))
        return {};
    QStringList pending = splitPath(QDir::isAbsolutePath(path) ? path : QDir::currentPath() + u'/' + path);
    QString current; // "" is the root
    bool onDisk = true;
    int links = 0;
    while (!pending.isEmpty()) {
        const QString part = pending.takeFirst();
        if (part == u".")
            continue;
        if (part == u"..") {
            current.truncate(std::max<qsizetype>(current.lastIndexOf(u'/'), 0));
            continue;
        }
        const QString next = current + u'/' + part;
        struct stat info {};
        if (onDisk && ::lstat(QFile::encodeName(next).constData(), &info) == 0) {
            if (S_ISLNK(info.st_mode)) {
                const auto target = linkTarget(next);
                if (!target || ++links > MaxLinks)
                    return {};
                if (target->startsWith(u'/'))
                    current.clear();
                pending = splitPath(*target) + pending;
                continue;
            }
        } else if (onDisk && errno != ENOENT && errno != ENOTDIR) {
            return {}; // a component that cannot be looked at (a path too long, no access) may be a link
        } else {
            onDisk = false; // nothing below a missing component is on disk either
        }
        current = next;
    }
    return current.isEmpty() ? QStringLiteral("/") : current;
}

bool realPathWithin(const QString& real, const QString& realFolder)
{
    if (real.isEmpty() || realFolder.isEmpty())
        return false;
    return real == realFolder || realFolder == u"/" || real.startsWith(realFolder + u'/');
}

bool linkBelow(const QString& base, const QString& path)
{
    QString current = QDir::cleanPath(base);
    for (const QString& part : splitPath(QDir::cleanPath(path).mid(current.size()))) {
        current += u'/' + part;
        struct stat info {};
        if (::lstat(QFile::encodeName(current).constData(), &info) == 0 && S_ISLNK(info.st_mode))
            return true;
    }
    return false;
}

} // namespace paths
