#pragma once
// Settings files of "[section]" and "key=value" lines, read and written the way
// the private-profile functions do: sections and keys match case-insensitively
// after trimming, the first match wins, values lose blanks and enclosing quotes.
// Paths are checked ones, read and written without following a link
// (textfile::Reach::Checked).
#include <QString>

namespace ini {

// The value of key in section, cut to maxLength characters; empty text when the
// file, the section or the key is missing.
QString readValue(const QString& path, const QString& section, const QString& key, int maxLength);

// Sets key=value in section, replacing the key's line or adding the key (and the
// section) when missing; creates the file. False, with why set and
// the file left as it was, when an existing file cannot be read or the file
// cannot be written.
bool writeValue(const QString& path, const QString& section, const QString& key, const QString& value,
                QString* why = nullptr);

} // namespace ini
