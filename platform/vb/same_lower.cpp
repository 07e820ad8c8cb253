#include "platform/vb/same_lower.h"

#include <algorithm>

namespace vb {

namespace {

bool sameLowerView(QStringView a, QStringView b)
{
    const auto slow = [&] { return a.toString().toLower() == b.toString().toLower(); };
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c; };
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t x = a.at(i).unicode();
        const char16_t y = b.at(i).unicode();
        if (x >= 0x80 || y >= 0x80)
            return slow();
        if (lower(x) != lower(y))
            return false;
    }
    // Past the common part only a non-ASCII letter, whose lower case may be
    // of another length, could still make the two equal.
    const QStringView longer = a.size() > b.size() ? a : b;
    for (qsizetype i = common; i < longer.size(); ++i) {
        if (longer.at(i).unicode() >= 0x80)
            return slow();
    }
    return a.size() == b.size();
}

// The text without its leading and trailing spaces, as Trim leaves it.
QStringView spacesTrimmed(QStringView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start) == u' ')
        ++start;
    while (end > start && text.at(end - 1) == u' ')
        --end;
    return text.mid(start, end - start);
}

} // namespace

bool sameLower(const QString& a, const QString& b) { return sameLowerView(a, b); }

bool sameLowerTrim(const QString& a, const QString& b) { return sameLowerView(spacesTrimmed(a), spacesTrimmed(b)); }

bool sameLowerTrim(QStringView a, QStringView b) { return sameLowerView(spacesTrimmed(a), spacesTrimmed(b)); }

} // namespace vb
