/*
 * Reads and writes whole text files. A read opens the file without waiting, checks the opened
 * file's stamp, reads everything and decodes it. Reads that follow links are also served from, and
 * stored in, one process-wide cache keyed by path and stamp. Writes turn line ends into CRLF,
 * encode the text and pass the bytes to replace, which forgets the path's in-run stamps before
 * CheckedFolder swaps the file in. AppendFile keeps one append-mode descriptor across many writes.
 */
#include "core/files/text_file.h"

#include "core/files/checked_folder.h"
#include "core/files/file_stamp.h"
#include "core/files/real_path.h"
#include "core/files/system_name.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace textfile {

namespace {
// Windows-1252 bytes 0x80..0x9F; the rest match Latin-1.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Each byte becomes exactly one UTF-16 unit, so the string is sized up front. Bytes 0x80 to 0x9F
// are looked up at their offset from 0x80 (0x85 reads entry 5); every other byte is its own code
// point.
QString decodeCp1252(const QByteArray& bytes)
{
    QString s(bytes.size(), Qt::Uninitialized);
    for (int i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        s[i] = QChar(b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : char16_t(b));
    }
    return s;
}

// Texts already read, by path: rule files and scripts are read again on every
// run. A text is used again only while its file keeps a settled stamp; a run
// checks the stamp its rules-folder look-up saw.
class ReadCache {
public:
    // A missing, non-regular or oversized file yields nothing, so read opens it itself and gives
    // its reason. A kept text counts only while the stamp stored with it equals the current one.
    std::optional<QString> find(const QString& path, qint64 maxBytes)
    {
        const auto stamp = filestamp::ofInRun(path);
        if (!stamp || !stamp->regularFile || stamp->size > maxBytes)
            return std::nullopt;
        const std::lock_guard<std::mutex> hold(lock_);
        const auto it = files_.constFind(path);
        if (it == files_.constEnd() || it->stamp != *stamp)
            return std::nullopt;
        return it->text;
    }

    void keep(const QString& path, const filestamp::Stamp& stamp, const QString& text)
    {
        if (!filestamp::settled(stamp) || text.size() > MaxChars)
            return;
        const std::lock_guard<std::mutex> hold(lock_);
        // Once MaxChars (UTF-16 units across all kept texts) would be passed, the whole cache is
        // dropped at once rather than only its oldest entries.
        if (chars_ + text.size() > MaxChars) {
            files_.clear();
            chars_ = 0;
        }
        files_.insert(path, Kept{stamp, text});
        chars_ += text.size();
    }

private:
    static constexpr qsizetype MaxChars = 16 * 1024 * 1024;
    struct Kept {
        filestamp::Stamp stamp;
        QString text;
    };
    std::mutex lock_;
    QHash<QString, Kept> files_;
    qsizetype chars_ = 0;
};

// One cache per process, made on first use and shared by every thread, hence the mutex inside
// ReadCache.
ReadCache& readCache()
{
    static ReadCache cache;
    return cache;
}

char encodeCp1252Char(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<char>(u);
    for (int i = 0; i < 32; ++i) {
        if (kCp1252High[i] == u)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}
} // namespace

QByteArray encodeCp1252(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text)
        bytes.append(encodeCp1252Char(c));
    return bytes;
}

// Marks are stripped before decoding. Without a mark, a single invalid UTF-8 byte anywhere makes
// the whole input decode as Windows-1252; empty input gives an empty text.
QString decode(const QByteArray& bytes)
{
    const struct {
        const char* bom;
        QStringDecoder::Encoding encoding;
    } marked[] = {
        {"\xEF\xBB\xBF", QStringDecoder::Utf8},
        {"\xFF\xFE", QStringDecoder::Utf16LE},
        {"\xFE\xFF", QStringDecoder::Utf16BE},
    };
    for (const auto& m : marked) {
        if (bytes.startsWith(m.bom)) {
            QStringDecoder decoder(m.encoding, QStringDecoder::Flag::Stateless);
            return decoder.decode(QByteArrayView(bytes).sliced(qstrlen(m.bom)));
        }
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return decodeCp1252(bytes);
}

namespace {
// Opened without waiting, so a FIFO named like the file cannot stall the reader.
int openToRead(const QString& path, Reach reach)
{
    const auto name = paths::systemName(path);
    // A name the system cannot take exactly fails as EINVAL, which read reports as "cannot be
    // opened" rather than "does not exist".
    if (!name) {
        errno = EINVAL;
        return -1;
    }
    constexpr int Flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC;
    if (reach == Reach::Links)
        return ::open(name->constData(), Flags);
    const QFileInfo file(path);
    // Only the last component is opened, inside the folder CheckedFolder reached, and O_NOFOLLOW
    // makes a link in that place fail the open.
    return ::openat(CheckedFolder(file.path()).fd(), QFile::encodeName(file.fileName()).constData(), Flags | O_NOFOLLOW);
}
} // namespace

std::optional<QString> read(const QString& path, QString* why, qint64 maxBytes, Reach reach)
{
    const auto refuse = [why](const QString& reason) -> std::optional<QString> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    if (reach == Reach::Links) {
        if (auto kept = readCache().find(path, maxBytes))
            return kept;
    }
    const int fd = openToRead(path, reach);
    if (fd < 0)
        return refuse(errno == ENOENT ? QStringLiteral("does not exist") : QStringLiteral("cannot be opened"));
    QFile file;
    // From here the QFile owns the descriptor and closes it on every later return; only when it
    // refuses the descriptor is it closed by hand.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return refuse(QStringLiteral("cannot be opened"));
    }
    // The stamp comes from the descriptor, so the type and size checks hold for the very file
    // being read, whatever the path names meanwhile.
    const auto stamp = filestamp::ofOpenFile(fd);
    if (!stamp || !stamp->regularFile)
        return refuse(QStringLiteral("is not a regular file"));
    // The limit is shown in whole MiB by integer division, so the default limit reads "4 MB".
    if (stamp->size > maxBytes)
        return refuse(QStringLiteral("is larger than %1 MB").arg(maxBytes / (1024 * 1024)));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return refuse(QStringLiteral("cannot be read (%1)").arg(file.errorString()));
    QString text = decode(bytes);
    if (reach == Reach::Links)
        readCache().keep(path, *stamp, text);
    return text;
}

std::optional<QStringList> readLines(const QString& path, QString* why, Reach reach)
{
    auto text = read(path, why, MaxReadBytes, reach);
    if (!text)
        return std::nullopt;
    return splitLines(*text);
}

QStringList splitLines(const QString& text)
{
    // CRLF is folded before any lone CR so it counts as one line end. "a\r\nb\r" gives "a" and
    // "b", "\n" gives one empty line, and an empty text gives no lines.
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    if (t.isEmpty())
        return QStringList();
    if (t.endsWith(u'\n'))
        t.chop(1);
    return t.split(u'\n');
}

QString toCrlf(const QString& text)
{
    // Most texts need no change: they are returned as they are, without a copy.
    const qsizetype size = text.size();
    qsizetype lone = 0;
    // Counts the line ends that are not already CRLF: a CR with no LF after it, or an LF with no
    // CR before it.
    for (qsizetype i = 0; i < size; ++i) {
        if (text[i] == u'\r' && (i + 1 == size || text[i + 1] != u'\n'))
            ++lone;
        else if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r'))
            ++lone;
    }
    if (lone == 0)
        return text;
    QString t;
    // Each counted end grows by exactly one unit, so the reserve is exact: "a\nb\r\n" (5 units,
    // one lone LF) becomes the 6 units "a\r\nb\r\n".
    t.reserve(size + lone);
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            t += QLatin1String("\r\n");
            if (c == u'\r' && i + 1 < size && text[i + 1] == u'\n')
                ++i;
        } else {
            t += c;
        }
    }
    return t;
}

bool replace(const QString& path, const QByteArray& bytes, QString* why, Reach reach)
{
    // The in-run stamps of both the given path and the real path are forgotten, because
    // ReadCache::find trusts them and would otherwise return the old text.
    filestamp::forgetInRun(path);
    const QString real = reach == Reach::Checked ? path : paths::realPath(path);
    if (real != path)
        filestamp::forgetInRun(real);
    const QFileInfo file(real);
    // An empty realPath result is reported as ELOOP; otherwise CheckedFolder::replace gives the
    // error number, with 0 meaning success.
    const int error = real.isEmpty() ? ELOOP : CheckedFolder(file.path()).replace(file.fileName(), bytes);
    if (error == 0)
        return true;
    if (why)
        *why = qt_error_string(error);
    return false;
}

bool write(const QString& path, const QString& text, QString* why, Reach reach)
{
    return replace(path, toCrlf(text).toUtf8(), why, reach);
}

bool writeCp1252(const QString& path, const QString& text, QString* why)
{
    return replace(path, encodeCp1252(toCrlf(text)), why);
}

bool writeLines(const QString& path, const QStringList& lines, QString* why, Reach reach)
{
    // Every line, the last included, gets a line end, so readLines returns the same list; an empty
    // list writes an empty file.
    return write(path, lines.isEmpty() ? QString() : lines.join(u'\n') + u'\n', why, reach);
}

bool append(const QString& path, const QString& text, Reach reach)
{
    AppendFile file;
    if (!file.open(path, reach))
        return false;
    const bool written = file.write(text);
    // close runs even after a failed write, so the descriptor is never left open.
    return file.close() && written;
}

bool AppendFile::open(const QString& path, Reach reach)
{
    close();
    filestamp::forgetInRun(path);
    if (!paths::systemName(path))
        return false;
    // O_APPEND puts each write at the current end even when others append to the file too. With
    // Links, folders on the way are still followed; only a link as the last component is refused.
    const int flags = O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC;
    if (reach == Reach::Checked) {
        const QFileInfo file(path);
        fd_ = ::openat(CheckedFolder(file.path()).fd(), QFile::encodeName(file.fileName()).constData(), flags, 0666);
    } else {
        fd_ = ::open(QFile::encodeName(path).constData(), flags, 0666);
    }
    if (fd_ < 0)
        return false;
    path_ = path;
    return true;
}

int AppendFile::links() const
{
    struct stat info {};
    return fd_ >= 0 && ::fstat(fd_, &info) == 0 ? static_cast<int>(info.st_nlink) : 0;
}

bool AppendFile::empty() { return fd_ >= 0 && ::ftruncate(fd_, 0) == 0; }

bool AppendFile::write(const QString& text)
{
    if (fd_ < 0)
        return false;
    const QByteArray bytes = toCrlf(text).toUtf8();
    qsizetype written = 0;
    // A partial write continues where it stopped, and EINTR retries. Any other error or a zero
    // count ends the loop, including EAGAIN from the non-blocking descriptor.
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += n;
    }
    return written == bytes.size();
}

bool AppendFile::close()
{
    if (fd_ < 0)
        return true;
    // The descriptor and path are reset whatever close reports, so a failed close is never retried
    // on the same descriptor.
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    path_.clear();
    return closed;
}

} // namespace textfile
