#pragma once
// One text looked for in another, for InStr, InStrRev, Replace, Split and
// Filter, in time linear in the text whatever the two hold. A binary compare
// matches UTF-16 units as they are; a text compare matches them case-folded,
// as Qt's case-insensitive comparison does. Long scans take steps of the run,
// so its time-out holds inside them.
#include <QString>
#include <vector>

namespace vbs {

class RunLimits;

class TextSearch {
public:
    TextSearch(QStringView needle, Qt::CaseSensitivity cs, RunLimits& limits);

    // Where the needle first starts at or after from; -1 when nowhere.
    qsizetype indexIn(QStringView text, qsizetype from);
    // Where it last starts at or before from; -1 when nowhere.
    qsizetype lastIndexIn(QStringView text, qsizetype from);

private:
    // A needle this short or a stretch of text this short is left to Qt's
    // search, whose time is then bounded by their product.
    static constexpr qsizetype ShortNeedle = 8;
    static constexpr qsizetype ShortText = 512;

    void prepare();

    QStringView needle_;
    Qt::CaseSensitivity cs_;
    RunLimits& limits_;
    QString folded_;                // the needle as the text is read: folded for a text compare
    std::vector<int> forward_;      // longest border of each prefix of folded_
    std::vector<int> backward_;     // the same for folded_ read backwards
};

} // namespace vbs
