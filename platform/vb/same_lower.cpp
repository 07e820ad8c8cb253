#include "platform/vb/same_lower.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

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

constexpr std::uint64_t FnvPrime = 1099511628211ULL;

// An ASCII unit lowered.
std::uint64_t lowerUnit(char16_t u) { return u >= u'A' && u <= u'Z' ? u + (u'a' - u'A') : u; }

// unitsHash of the text with its capitals lowered, when it is all ASCII;
// false otherwise.
bool foldedAsciiHash(QStringView text, std::uint64_t& h)
{
    constexpr std::uint64_t Lanes = 0x0001000100010001ULL; // one per unit
    h = 14695981039346656037ULL;
    const char16_t* p = text.utf16();
    size_t n = static_cast<size_t>(text.size());
    for (; n >= 4; p += 4, n -= 4) {
        std::uint64_t four;
        std::memcpy(&four, p, sizeof four);
        if (four & (0xFF80 * Lanes))
            return false;
        // Bit 7 of a lane is set where its unit is 'A' or more, and not 'Z' or less.
        const std::uint64_t fromA = four + (0x80 - u'A') * Lanes;
        const std::uint64_t pastZ = four + (0x80 - u'Z' - 1) * Lanes;
        four |= ((fromA & ~pastZ) & (0x80 * Lanes)) >> 2; // + 0x20 on capitals
        h = (h ^ four) * FnvPrime;
    }
    for (; n > 0; ++p, --n) {
        if (*p >= 0x80)
            return false;
        h = (h ^ lowerUnit(*p)) * FnvPrime;
    }
    return true;
}

} // namespace

// FNV-1a over the units, four at a time, then one by one.
std::uint64_t unitsHash(QStringView text)
{
    const char16_t* p = text.utf16();
    size_t n = static_cast<size_t>(text.size());
    std::uint64_t h = 14695981039346656037ULL;
    for (; n >= 4; p += 4, n -= 4) {
        std::uint64_t four;
        std::memcpy(&four, p, sizeof four);
        h = (h ^ four) * FnvPrime;
    }
    for (; n > 0; ++p, --n)
        h = (h ^ *p) * FnvPrime;
    return h;
}

std::size_t lowerHash(QStringView text)
{
    // Both give unitsHash(text.toLower()).
    std::uint64_t h;
    if (!foldedAsciiHash(text, h))
        h = unitsHash(text.toString().toLower());
    return static_cast<std::size_t>(h ^ (h >> 32));
}

std::size_t lowerTrimHash(QStringView text) { return lowerHash(spacesTrimmed(text)); }

bool sameLower(const QString& a, const QString& b) { return sameLowerView(a, b); }

bool sameLowerTrim(const QString& a, const QString& b) { return sameLowerView(spacesTrimmed(a), spacesTrimmed(b)); }

bool sameLowerTrim(QStringView a, QStringView b) { return sameLowerView(spacesTrimmed(a), spacesTrimmed(b)); }

} // namespace vb
