// The text-data records' index answers as a scan of every record would.
#include "core/text_data_records.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

namespace {

// The positions a scan finds: group and key equal lower-cased, spaces counting.
std::vector<std::size_t> scanned(const TextDataRecords& records, const QString& group, const QString& key)
{
    // Indices are pushed in ascending order, so comparing them with matching() also checks that
    // the index returns positions in record order.
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Both sides are lower-cased but never trimmed, so a space makes a different pair: "Detail
        // " does not match "Detail".
        if (records[i].Name.toLower() == group.toLower() && records[i].NamePart2.toLower() == key.toLower())
            found.push_back(i);
    }
    return found;
}

// Steps "+group|key|value" (add) and "-group|key" (remove), run in order.
void run(TextDataRecords& records, const QStringList& steps)
{
    for (const QString& step : steps) {
        // mid(1) drops the leading sign before splitting, so "+G|k|1" gives G, k, 1 and "-G|k"
        // gives G, k.
        const QStringList parts = step.mid(1).split(u'|');
        // Any step that does not start with '+' is run as a remove.
        if (step.startsWith(u'+'))
            records.add(parts[0], parts[1], parts[2]);
        else
            records.remove(parts[0], parts[1]);
    }
}

// Each record becomes Name/NamePart2/Text3 and the records are joined with '|', so a fresh store's
// single blank record reads "//".
QString listed(const TextDataRecords& records)
{
    QStringList all;
    for (const StringTriple& r : records)
        all << r.Name + u'/' + r.NamePart2 + u'/' + r.Text3;
    return all.join(u'|');
}

// Every pair the records hold, in other cases and with spaces, and some they do not.
QList<QStringList> probes(const TextDataRecords& records)
{
    // Fixed probes: the blank pair a fresh store holds, the pair that removed records read, a pair
    // never added, a key with a trailing space, and a lower-case non-ASCII group.
    QList<QStringList> pairs = {{"", ""}, {"Nothing", "Nothing"}, {"x", "y"}, {"G", "k "}, {"ärger", "k"}};
    for (const StringTriple& r : records) {
        // Each held pair is probed as stored, with the group upper-cased and the key lower-cased,
        // and with a space appended to the group.
        pairs.append({r.Name, r.NamePart2});
        pairs.append({r.Name.toUpper(), r.NamePart2.toLower()});
        pairs.append({r.Name + u' ', r.NamePart2});
    }
    return pairs;
}

} // namespace

TEST(TextDataRecords, FindsWhatAScanOfEveryRecordFinds)
{
    const struct {
        const char* name;
        QStringList steps;
        // The expected listing is read as UTF-8, so the cases with Ä compare as the characters
        // they hold.
        const char* records;
    } cases[] = {
        {"a fresh store holds one blank record", {}, "//"},
        {"record 0 is filled, then records append", {"+G|k|1", "+H|k|2"}, "G/k/1|H/k/2"},
        {"the same pair twice keeps both", {"+G|k|1", "+x|y|z", "+g|K|2"}, "G/k/1|x/y/z|g/K/2"},
        {"case and spaces", {"+Detail|k|1", "+Detail |k|2", "+DETAIL|k|3", "+Detail| k|4"},
         "Detail/k/1|Detail /k/2|DETAIL/k/3|Detail/ k/4"},
        {"a group of spaces leaves record 0 to be filled again", {"+   |k|1", "+G|k|2", "+G|k|3"}, "G/k/2|G/k/3"},
        {"a removed pair reads Nothing", {"+G|k|1", "+H|k|2", "+g|K|3", "-G|k"},
         "Nothing/Nothing/Nothing|H/k/2|Nothing/Nothing/Nothing"},
        {"a removed record 0 is not filled again", {"+G|k|1", "-G|k", "+G|k|2"}, "Nothing/Nothing/Nothing|G/k/2"},
        {"a pair added again after its removal", {"+G|k|1", "+H|k|2", "-g|k", "+G|k|3", "-H|k", "+h|k|4"},
         "Nothing/Nothing/Nothing|Nothing/Nothing/Nothing|G/k/3|h/k/4"},
        {"removing Nothing keeps the removed records", {"+G|k|1", "-G|k", "+H|k|2", "-h|k", "-nothing|NOTHING"},
         "Nothing/Nothing/Nothing|Nothing/Nothing/Nothing"},
        {"a pair of Nothing added by hand joins the removed ones", {"+G|k|1", "+Nothing|Nothing|v", "-G|k"},
         "Nothing/Nothing/Nothing|Nothing/Nothing/v"},
        {"letters beyond ASCII in any case", {"+Ärger|k|1", "+ÄRGER|K|2", "+arger|k|3"},
         "Ärger/k/1|ÄRGER/K/2|arger/k/3"},
        {"removing a missing pair changes nothing", {"+G|k|1", "-x|y"}, "G/k/1"},
    };
    // Each case starts from a new store, so no step of an earlier case reaches its index.
    for (const auto& c : cases) {
        TextDataRecords records;
        run(records, c.steps);
        EXPECT_EQ(listed(records), QString::fromUtf8(c.records)) << c.name;
        for (const QStringList& probe : probes(records)) {
            const auto found = records.matching(probe[0], probe[1]);
            // The result of matching() is copied into a vector so that it compares element by
            // element, order included, with the scan.
            EXPECT_EQ(std::vector<std::size_t>(found.begin(), found.end()), scanned(records, probe[0], probe[1]))
                << c.name << ": " << qPrintable(probe.join(u'|'));
        }
    }
}

TEST(TextDataRecords, ValuesChangeInPlaceAndCopiesKeepTheirOwnIndex)
{
    // Records 0 and 2 differ only in case, so both answer the pair G/k.
    TextDataRecords records{{"G", "k", "1"}, {"H", "k", "2"}, {"g", "K", "3"}};
    EXPECT_EQ(std::vector<std::size_t>(records.matching("G", "k").begin(), records.matching("G", "k").end()),
              (std::vector<std::size_t>{0, 2}));
    records.setValue(2, "7");
    EXPECT_EQ(records[2].Text3, "7");

    // Removing from the copy must leave the original with both matches, so the test fails if the
    // two share one index.
    TextDataRecords copy = records;
    copy.remove("G", "k");
    EXPECT_EQ(records.matching("G", "k").size(), 2u);
    EXPECT_TRUE(copy.matching("G", "k").empty());

    // A store cleared for the next character finds nothing of the last one.
    records = TextDataRecords();
    EXPECT_TRUE(records.matching("G", "k").empty());
    // The reset store again holds one blank record, which the empty pair matches.
    EXPECT_EQ(records.matching("", "").size(), 1u);
    // As in the fresh-store case, the first add fills blank record 0 instead of appending, so the
    // listing holds only H/k/4.
    records.add("H", "k", "4");
    EXPECT_EQ(listed(records), "H/k/4");
    EXPECT_EQ(records.matching("h", "K").size(), 1u);
}
