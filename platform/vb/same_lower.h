#pragma once
// The names of records and lists compared as a.toLower() == b.toLower(),
// without making the lower-case texts when both are ASCII.
#include <QString>

namespace vb {

bool sameLower(const QString& a, const QString& b);
// The same after trimming the spaces of both: lowerTrim(a) == lowerTrim(b).
bool sameLowerTrim(const QString& a, const QString& b);
bool sameLowerTrim(QStringView a, QStringView b);

} // namespace vb
