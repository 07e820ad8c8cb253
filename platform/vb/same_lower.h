#pragma once
// The names of records and lists compared as a.toLower() == b.toLower(),
// without making the lower-case texts when both are ASCII.
#include <QString>
#include <cstddef>
#include <cstdint>

namespace vb {

bool sameLower(const QString& a, const QString& b);
// The same after trimming the spaces of both: lowerTrim(a) == lowerTrim(b).
bool sameLowerTrim(const QString& a, const QString& b);
bool sameLowerTrim(QStringView a, QStringView b);

// FNV-1a over the text's UTF-16 units.
std::uint64_t unitsHash(QStringView text);
// A hash that texts sameLower finds equal share.
std::size_t lowerHash(QStringView text);
// A hash that texts sameLowerTrim finds equal share.
std::size_t lowerTrimHash(QStringView text);

// Hash and equality of a table keyed by names in any case: a name is found
// whatever its case, without making its lower-case text.
struct LowerHash {
    std::size_t operator()(const QString& text) const { return lowerHash(text); }
};
struct SameLower {
    bool operator()(const QString& a, const QString& b) const { return sameLower(a, b); }
};

} // namespace vb
