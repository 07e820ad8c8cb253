#pragma once
// Plain wildcard matching: "*" matches any run of characters (also none), "?"
// exactly one character, every other character ("[" and "#" included) itself.
#include <QString>

namespace wildcard {

bool matches(const QString& text, const QString& pattern, Qt::CaseSensitivity cs = Qt::CaseInsensitive);

} // namespace wildcard
