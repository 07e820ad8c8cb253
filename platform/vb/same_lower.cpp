#include "platform/vb/same_lower.h"

#include <algorithm>

namespace vb {

bool sameLower(const QString& a, const QString& b)
{
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c; };
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t x = a.at(i).unicode();
        const char16_t y = b.at(i).unicode();
        if (x >= 0x80 || y >= 0x80)
            return a.toLower() == b.toLower();
        if (lower(x) != lower(y))
            return false;
    }
    // Past the common part only a non-ASCII letter, whose lower case may be
    // of another length, could still make the two equal.
    const QString& longer = a.size() > b.size() ? a : b;
    for (qsizetype i = common; i < longer.size(); ++i) {
        if (longer.at(i).unicode() >= 0x80)
            return a.toLower() == b.toLower();
    }
    return a.size() == b.size();
}

} // namespace vb
