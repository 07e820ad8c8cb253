#pragma once
// One text looked for in another, for InStr, InStrRev, Replace, Split and
// Filter, in time linear in the text whatever the two hold. A binary compare
// matches UTF-16 units as they are; a text compare matches them case-folded,
// as Qt's case-insensitive comparison does: the low half of a surrogate pair
// as the whole character, so a lone low half never matches one inside a
// pair. Long scans take steps of the run, so its time-out holds inside them.
#include <QString>
#include <memory>
#include <vector>

namespace vbs {

class RunLimits;

class TextSearch {
public:
    TextSearch(QStringView needle, Qt::CaseSensitivity cs, RunLimits& limits)
        : needle_(needle), cs_(cs), limits_(limits)
    {
    }

    // Where the needle first starts at or after from; -1 when nowhere.
    qsizetype indexIn(QStringView text, qsizetype from)
    {
        if (needle_.size() <= ShortNeedle || (text.size() - from <= ShortText && !startsWithLowHalf()))
            return text.indexOf(needle_, from, cs_);
        return scanForward(text, from);
    }
    // Where it last starts at or before from; -1 when nowhere.
    qsizetype lastIndexIn(QStringView text, qsizetype from)
    {
        if (needle_.size() <= ShortNeedle || from + needle_.size() <= ShortText)
            return text.lastIndexOf(needle_, from, cs_);
        return scanBackward(text, from);
    }

private:
    // A needle this short or a stretch of text this short is left to Qt's
    // search, whose time is then bounded by their product.
    static constexpr qsizetype ShortNeedle = 8;
    static constexpr qsizetype ShortText = 512;

    // Made for the first long search.
    struct Pattern {
        std::vector<char32_t> units; // the needle as the text is read (folded for a text compare)
        std::vector<int> forward;    // longest border of each prefix of units
        std::vector<int> backward;   // the same for units read backwards
    };

    // A text compare of a long needle that starts with a lone low half, which
    // Qt's search of a short text may match with the low half of a pair.
    bool startsWithLowHalf() const { return cs_ == Qt::CaseInsensitive && needle_.front().isLowSurrogate(); }
    Pattern& pattern();
    qsizetype scanForward(QStringView text, qsizetype from);
    qsizetype scanBackward(QStringView text, qsizetype from);

    QStringView needle_;
    Qt::CaseSensitivity cs_;
    RunLimits& limits_;
    std::unique_ptr<Pattern> pattern_;
};

} // namespace vbs
