/*
 * Picks random encounters and works out group sizes, ratings and encounter levels from the global
 * EncounterTable, making every random draw by rolling "1d" and a number of sides through
 * RollDiceString. ResolveEncounter filters entries by kind and by the four filters. GetEDIndex and
 * ResolveEncounterSizebyName look entries up by trimmed name. ResolveEncounterCR builds a colon
 * list of equal ratings of the form that CalcECL reads back into a level. Values narrowed to
 * vb::Integer are first kept within 1 to 32767.
 */
#include "encounter/encounter_resolution.h"

#include "core/colon_lists.h"
#include "core/dice.h"
#include "core/text_helpers.h"
#include "encounter/encounter_table.h"
#include "platform/vb/vb_error.h"

#include <QStringList>
#include <algorithm>

namespace {

// The fallback size list for an entry without a usable "ECS" tag; every entry in it is a positive
// whole number, so the draw loop in ResolveEncounterSizebyName always ends.
const QString DefaultSizes = QStringLiteral(":1:2:3:4:5:6:7:8:");

long roll(long sides) { return RollDiceString(QStringLiteral("1d") + QString::number(sides)); }

long rounded(double value) { return static_cast<long>(vb::roundHalfEven(value)); }

// The entry read as a whole number, when it is one of at least 1.
std::optional<long> positiveWhole(const QString& entry)
{
    if (!vb::IsNumeric(entry))
        return std::nullopt;
    const long value = rounded(vb::CDbl(entry));
    // Entries that round to below 1, such as "0" or "-2", count as giving no size.
    return value >= 1 ? std::optional<long>(value) : std::nullopt;
}

// Whether a draw from between the list's first and last colon can give a size.
bool anyPositiveWhole(const QString& list)
{
    const qsizetype first = list.indexOf(u':');
    const qsizetype last = list.lastIndexOf(u':');
    // Only text strictly between the first and last colon is inspected, so a list with fewer than
    // two colons, such as ":3", can give no size.
    if (first < 0 || last == first)
        return false;
    const QStringList entries = list.mid(first + 1, last - first - 1).split(u':');
    // For ":a:4:" the entries are "a" and "4", and "4" makes the result true.
    return std::any_of(entries.begin(), entries.end(), [](const QString& e) { return positiveWhole(e).has_value(); });
}

// The comparison is exact, letter case included; only the filter text "Any" accepts every field
// value.
bool passes(const QString& filter, const QString& field) { return filter == u"Any" || filter == field; }

} // namespace

QString ResolveEncounter(const QString& rating, const QString& environment, const QString& condition,
                         const QString& action, const QString& kind)
{
    QStringList candidates;
    const QString wanted = kind.toLower();
    for (const EncounterEntry& entry : EncounterTable) {
        // Entries with a blank name, such as an unused record 0, are never candidates; the kind is
        // compared trimmed and in lower case.
        if (vb::Trim(entry.Name).isEmpty() || vb::Trim(entry.Kind).toLower() != wanted)
            continue;
        bool ratingPasses = rating == u"Any";
        if (!ratingPasses) {
            const long value = vb::CLng(rating);
            // The range includes both MinCR and MaxCR.
            ratingPasses = value >= entry.MinCR && value <= entry.MaxCR;
        }
        if (ratingPasses && passes(environment, entry.Environment) && passes(condition, entry.Condition)
            && passes(action, entry.Action))
            candidates << entry.Name;
    }
    if (candidates.isEmpty())
        return QStringLiteral("No Possible Encounter");
    // The roll gives 1 to the candidate count, so subtracting 1 gives a zero-based index; with
    // three candidates, a roll of 3 picks the last one.
    return candidates.at(int(roll(candidates.size())) - 1);
}

vb::Integer GetEDIndex(const QString& name)
{
    vb::Integer index = 0;
    // Only indexes up to 32767 are scanned so the result fits vb::Integer; a later match
    // overwrites an earlier one, and a match at record 0 also returns 0.
    for (std::size_t i = 0; i < EncounterTable.size() && i <= 32767; ++i)
        if (vb::Trim(EncounterTable[i].Name) == name)
            index = vb::Integer(i);
    return index;
}

vb::Integer ResolveEncounterSize(vb::Integer sides)
{
    long size = roll(sides);
    // A roll of 7 becomes 3.5 and rounds to 4, and a roll of 8 gives 4; the clamp keeps the
    // narrowed value between 1 and 32767.
    if (size > 6)
        size = rounded(size / 2.0);
    return vb::Integer(std::clamp(size, 1L, 32767L));
}

vb::Integer ResolveEncounterSizebyName(const QString& name)
{
    QString sizes;
    const QString wanted = vb::Trim(name);
    for (const EncounterEntry& entry : EncounterTable)
        if (vb::Trim(entry.Name) == wanted && vb::Trim(entry.Kind).toLower() == u"re")
            sizes = TagValue(entry.Tags, QStringLiteral("ECS"));
    // This check comes first so that the loop below always has some positive whole entry to land
    // on.
    if (vb::Trim(sizes).isEmpty() || !anyPositiveWhole(sizes))
        sizes = DefaultSizes;
    // Draws repeat until an entry reads as a positive whole number; a larger value is capped at
    // 32767.
    for (;;) {
        if (const auto size = positiveWhole(RandomPick(sizes)))
            return vb::Integer(std::min(*size, 32767L));
    }
}

QString ResolveEncounterCR(vb::Integer level, vb::Integer size)
{
    const long drawn = roll(2);
    // A size of 1 or less deducts 1, sizes 2 to 4 deduct the size itself, 5 to 6 deduct 5, 7 to 9
    // deduct 6, 10 to 12 deduct 7, and larger sizes deduct 8; for example, level 5, size 3 and a
    // draw of 2 give 5+2-3 = 4 and the list ":4:4:4:".
    const int deduction = size <= 1 ? 1 : size <= 4 ? size : size <= 6 ? 5 : size <= 9 ? 6 : size <= 12 ? 7 : 8;
    const QString rating = QString::number(level + drawn - deduction);
    QString list = QStringLiteral(":");
    // A size of 0 or less leaves just ":".
    for (int i = 0; i < size; ++i)
        list += rating + u':';
    return list;
}

QString CalcECL(const QString& ratings)
{
    std::vector<long> values;
    long textPieces = 0;
    for (const QString& piece : ratings.split(u':')) {
        // Blank pieces, including those before the first and after the last colon, are skipped;
        // pieces that are not numbers are only counted, and they raise the level at the end.
        if (vb::Trim(piece).isEmpty())
            continue;
        if (vb::IsNumeric(piece))
            values.push_back(rounded(vb::CDbl(piece)));
        else
            ++textPieces;
    }
    long highest = 0;
    long count = 0;
    // Finds the highest rating and how often it occurs; highest starts at 0, so only positive
    // ratings can raise it, zeros count as ties, and negative ratings do neither.
    for (const long value : values) {
        if (value > highest) {
            highest = value;
            count = 1;
        } else if (value == highest) {
            ++count;
        }
    }
    // Uses the same steps as the deduction in ResolveEncounterCR; for example, three ratings of 4
    // give a bonus of 3 and a base of 7.
    const long bonus = count <= 1 ? 0 : count <= 4 ? count : count <= 6 ? 5 : count <= 9 ? 6 : count <= 12 ? 7 : 8;
    const long base = count == 0 ? 0 : highest + bonus;
    long oneBelow = 0;
    long farBelow = 0;
    // Each rating exactly one below the highest adds 1; ratings two to five below the highest add
    // half each.
    for (const long value : values) {
        if (value == highest - 1)
            ++oneBelow;
        else if (value > highest - 6 && value < highest - 1)
            ++farBelow;
    }
    // Trace for ":5:4:2:2:": highest 5 with count 1 gives base 5, oneBelow 1 and farBelow 2 give
    // 7, and farBelow of 2 or more adds its half again, giving 8.
    long level = rounded(base + oneBelow + farBelow / 2.0);
    if (farBelow >= 2)
        level = rounded(level + farBelow / 2.0);
    // Two text pieces add 1, so ":H:H:" goes from 0 to 1.
    if (textPieces >= 2)
        level = rounded(level + textPieces / 2.0);
    // A level of 0 or below, such as from a list with no positive ratings, is reported as "1".
    return level > 0 ? QString::number(level) : QStringLiteral("1");
}
