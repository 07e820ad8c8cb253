#pragma once
// Whole-file text I/O. A file with a UTF-8 or UTF-16 byte-order mark is read in
// that encoding; otherwise UTF-8 when the bytes are valid UTF-8, else
// Windows-1252. Files written are UTF-8 with CRLF line ends. Reading never
// creates a file.
#include <QString>
#include <QStringList>
#include <optional>

namespace textfile {

// The whole file as text, or nothing when it cannot be read.
std::optional<QString> read(const QString& path);
// The file's lines (CRLF, LF or CR end a line); no trailing empty line for a final line end.
std::optional<QStringList> readLines(const QString& path);
// Decodes bytes by their byte-order mark, else as UTF-8 when valid, else as Windows-1252.
QString decode(const QByteArray& bytes);

// Writes text (line ends turned into CRLF) as UTF-8; false when it cannot be written.
bool write(const QString& path, const QString& text);
bool writeLines(const QString& path, const QStringList& lines);
// Writes text (line ends turned into CRLF) as Windows-1252, characters it
// cannot hold as "?"; a replaced file changes only when the write succeeds.
bool writeCp1252(const QString& path, const QString& text);
QByteArray encodeCp1252(const QString& text);
// Appends text (line ends turned into CRLF).
bool append(const QString& path, const QString& text);

// Line ends of text turned into CRLF.
QString toCrlf(const QString& text);

} // namespace textfile
