#include "startup/chooser/batch_copy.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The source's bytes in a new hidden file beside target, or an empty name.
QString writeTemporary(const FileCopy& copy)
{
    QFile in(copy.source);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    QTemporaryFile out(QFileInfo(copy.target).absolutePath() + QStringLiteral("/.copy-XXXXXX"));
    out.setAutoRemove(false);
    if (!out.open())
        return {};
    bool written = true;
    while (written && !in.atEnd()) {
        const QByteArray chunk = in.read(1 << 16);
        written = !chunk.isEmpty() && out.write(chunk) == chunk.size();
    }
    written = written && out.flush() && out.setPermissions(in.permissions());
    out.close();
    if (!written || out.error() != QFileDevice::NoError) {
        out.remove();
        return {};
    }
    return out.fileName();
}

// Waits until the written files of folder's file system are on the disk.
void syncFileSystemOf(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::syncfs(fd);
    ::close(fd);
}

} // namespace

int copyAllOrStop(const std::vector<FileCopy>& copies)
{
    std::vector<QString> temporaries;
    int failed = -1;
    for (const FileCopy& copy : copies) {
        QString temporary = QFileInfo::exists(copy.target) ? QString() : writeTemporary(copy);
        if (temporary.isEmpty()) {
            failed = static_cast<int>(temporaries.size());
            break;
        }
        temporaries.push_back(std::move(temporary));
    }
    if (!temporaries.empty())
        syncFileSystemOf(QFileInfo(copies.front().target).absolutePath());
    for (std::size_t i = 0; i < temporaries.size(); ++i) {
        // QFile::rename never replaces a file that is there.
        if (failed < 0 || static_cast<int>(i) < failed) {
            if (QFile::rename(temporaries[i], copies[i].target))
                continue;
            failed = static_cast<int>(i);
        }
        QFile::remove(temporaries[i]);
    }
    return failed;
}
