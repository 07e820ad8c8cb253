#include "platform/vbscript/text_search.h"

#include "platform/vbscript/run_limits.h"

namespace vbs {

namespace {

// The unit at i case-folded as Qt's text compare reads it: the low half of a
// surrogate pair as the whole character (past the 16-bit range, so it equals
// no single unit), a high half and a lone low half as they are.
char32_t foldedUnit(QStringView text, qsizetype i)
{
    const char16_t u = text[i].unicode();
    if (u < 0x80)
        return u >= u'A' && u <= u'Z' ? char32_t(u + (u'a' - u'A')) : u;
    if (QChar::isLowSurrogate(u) && i > 0 && text[i - 1].isHighSurrogate())
        return QChar::toCaseFolded(QChar::surrogateToUcs4(text[i - 1].unicode(), u));
    return QChar::toCaseFolded(char32_t(u));
}

// For each prefix of the pattern (its m units read through at), the length
// of its longest border: a proper prefix that is also a suffix.
template <class At>
std::vector<int> bordersOf(qsizetype m, At at)
{
    std::vector<int> border(m);
    int k = 0;
    for (qsizetype q = 1; q < m; ++q) {
        while (k > 0 && at(q) != at(k))
            k = border[k - 1];
        if (at(q) == at(k))
            ++k;
        border[q] = k;
    }
    return border;
}

// Reads count units through unit(k) until the m units of pattern(k) have
// all matched (Knuth-Morris-Pratt): the k of the last unit of the first
// match, -1 when there is none. skip(k) is the first k' >= k whose unit may
// begin a match (count when none is left).
template <class Pattern, class Unit, class Skip>
qsizetype scan(qsizetype m, Pattern pattern, const std::vector<int>& border, qsizetype count, Unit unit, Skip skip,
               RunLimits& limits)
{
    int matched = 0;
    qsizetype sinceStep = 0;
    for (qsizetype k = 0; k < count; ++k) {
        if (matched == 0 && (k = skip(k)) >= count)
            return -1;
        const char32_t c = unit(k);
        while (matched > 0 && pattern(matched) != c)
            matched = border[matched - 1];
        if (pattern(matched) == c && ++matched == m)
            return k;
        if (++sinceStep == RunLimits::UnitsPerStep) {
            sinceStep = 0;
            limits.step();
        }
    }
    return -1;
}

} // namespace

TextSearch::Pattern& TextSearch::pattern()
{
    if (pattern_)
        return *pattern_;
    pattern_ = std::make_unique<Pattern>();
    const qsizetype m = needle_.size();
    limits_.reserve(m * std::int64_t(sizeof(char32_t)));
    pattern_->units.resize(m);
    for (qsizetype i = 0; i < m; ++i)
        pattern_->units[i] = cs_ == Qt::CaseSensitive ? needle_[i].unicode() : foldedUnit(needle_, i);
    return *pattern_;
}

qsizetype TextSearch::scanForward(QStringView text, qsizetype from)
{
    Pattern& p = pattern();
    const qsizetype m = needle_.size();
    const char32_t* units = p.units.data();
    const auto at = [units](qsizetype k) { return units[k]; };
    if (p.forward.empty()) {
        limits_.reserve(m * std::int64_t(sizeof(int)));
        p.forward = bordersOf(m, at);
    }
    // Qt finds a first unit that is no surrogate as this search folds it.
    const QChar first = needle_[0];
    const bool skips = !first.isSurrogate();
    const qsizetype count = text.size() - from;
    const auto skip = [&](qsizetype k) {
        if (!skips)
            return k;
        const qsizetype i = text.indexOf(first, from + k, cs_);
        return i < 0 ? count : i - from;
    };
    const qsizetype end = cs_ == Qt::CaseSensitive
        ? scan(m, at, p.forward, count, [&](qsizetype k) { return char32_t(text[from + k].unicode()); }, skip, limits_)
        : scan(m, at, p.forward, count, [&](qsizetype k) { return foldedUnit(text, from + k); }, skip, limits_);
    return end < 0 ? -1 : from + end - m + 1;
}

qsizetype TextSearch::scanBackward(QStringView text, qsizetype from)
{
    Pattern& p = pattern();
    const qsizetype m = needle_.size();
    const char32_t* units = p.units.data();
    const auto at = [units, m](qsizetype k) { return units[m - 1 - k]; };
    if (p.backward.empty()) {
        limits_.reserve(m * std::int64_t(sizeof(int)));
        p.backward = bordersOf(m, at);
    }
    // The text is read backwards from where a match starting at from ends.
    const qsizetype last = std::min(from + m, text.size()) - 1;
    const QChar first = needle_[m - 1];
    const bool skips = !first.isSurrogate();
    const qsizetype count = last + 1;
    const auto skip = [&](qsizetype k) {
        if (!skips)
            return k;
        const qsizetype i = text.lastIndexOf(first, last - k, cs_);
        return i < 0 ? count : last - i;
    };
    const qsizetype end = cs_ == Qt::CaseSensitive
        ? scan(m, at, p.backward, count, [&](qsizetype k) { return char32_t(text[last - k].unicode()); }, skip, limits_)
        : scan(m, at, p.backward, count, [&](qsizetype k) { return foldedUnit(text, last - k); }, skip, limits_);
    return end < 0 ? -1 : last - end;
}

} // namespace vbs
