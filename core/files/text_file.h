#pragma once
// Whole-file text I/O. A file with a UTF-8 or UTF-16 byte-order mark is read in
// that encoding; otherwise UTF-8 when the bytes are valid UTF-8, else
// Windows-1252. Files written are UTF-8 with CRLF line ends. Reading never
// creates a file and opens only regular files (a FIFO or device is refused,
// never waited on). A written file replaces the old one only once its
// temporary copy, made in the same folder, is written whole: a failed write
// keeps the old file and leaves no temporary file behind.
#include <QString>
#include <QStringList>
#include <optional>

namespace textfile {

// Rule, script and setting files larger than this are refused rather than read whole.
constexpr qint64 MaxReadBytes = 4 * 1024 * 1024;

// How a read or write finds its file.
enum class Reach {
    // Through the symbolic links the path holds when the read or write starts.
    Links,
    // The path is one realPath gave and the caller checked: the file is read or
    // written there, reached without following a link, so a folder on the way
    // that has become a link since fails the read or write, a link now in the
    // file's place fails a read and is replaced by a written file.
    Checked,
};

// The whole file as text, or nothing when it cannot be read; why, when given,
// then says what is wrong ("is not a regular file", "is larger than 4 MB", ...).
// A checked read is never answered from the texts kept of earlier reads.
std::optional<QString> read(const QString& path, QString* why = nullptr, qint64 maxBytes = MaxReadBytes,
                            Reach reach = Reach::Links);
// The file's lines (CRLF, LF or CR end a line); no trailing empty line for a final line end.
std::optional<QStringList> readLines(const QString& path, QString* why = nullptr, Reach reach = Reach::Links);
// The lines of a text as readLines gives them.
QStringList splitLines(const QString& text);
// Decodes bytes by their byte-order mark, else as UTF-8 when valid, else as Windows-1252.
QString decode(const QByteArray& bytes);

// Replaces the file with bytes through a temporary file in its folder that is
// written and flushed before it takes the old file's place (CheckedFolder).
// False when that fails (a full disk, a folder in the way, a path that cannot
// be followed); the old file is then untouched and why, when given, holds the
// system's reason.
bool replace(const QString& path, const QByteArray& bytes, QString* why = nullptr, Reach reach = Reach::Links);

// Writes text (line ends turned into CRLF) as UTF-8 through replace.
bool write(const QString& path, const QString& text, QString* why = nullptr, Reach reach = Reach::Links);
bool writeLines(const QString& path, const QStringList& lines, QString* why = nullptr, Reach reach = Reach::Links);
// Writes text (line ends turned into CRLF) as Windows-1252 through replace,
// characters it cannot hold as "?".
bool writeCp1252(const QString& path, const QString& text, QString* why = nullptr);
QByteArray encodeCp1252(const QString& text);
// Appends text (line ends turned into CRLF) as AppendFile does; false when not
// all of it was written.
bool append(const QString& path, const QString& text, Reach reach = Reach::Links);

// A file held open to append to while it lives, for many writes with one open.
// Opened without waiting, so a FIFO named like the file cannot stall the writer,
// and never through a symbolic link in the file's place; a checked path is
// opened in its folder reached without following a link (CheckedFolder).
class AppendFile {
public:
    AppendFile() = default;
    ~AppendFile() { close(); }
    AppendFile(const AppendFile&) = delete;
    AppendFile& operator=(const AppendFile&) = delete;

    // Closes the file held and opens path, created when missing; false when it
    // cannot be opened.
    bool open(const QString& path, Reach reach = Reach::Links);
    // The path of the open file; empty while none is open.
    const QString& path() const { return path_; }
    // How many names the open file has (more than one for a hard link); 0 while none is open.
    int links() const;
    // Empties the open file; false when that fails.
    bool empty();
    // Appends text (line ends turned into CRLF); false when not all of it was written.
    bool write(const QString& text);
    // False when closing reports an error.
    bool close();

private:
    int fd_ = -1;
    QString path_;
};

// Line ends of text turned into CRLF.
QString toCrlf(const QString& text);

} // namespace textfile
