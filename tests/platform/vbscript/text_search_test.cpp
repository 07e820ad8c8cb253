// The linear search behind InStr, InStrRev, Replace, Split and Filter finds
// what Qt's own search finds, with a binary or a text compare, on texts long
// enough for it to take over from Qt's.
#include "platform/vbscript/run_limits.h"
#include "platform/vbscript/text_search.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

namespace {

// Characters by the one they fold to, in their spellings: the Kelvin sign and
// the long s fold to ASCII letters, Deseret letters are surrogate pairs.
const std::vector<QStringList> Folds = {
    {QStringLiteral("a"), QStringLiteral("A")},
    {QStringLiteral("b")},
    {QStringLiteral("k"), QStringLiteral("K"), QString(QChar(0x212A))},
    {QStringLiteral("s"), QStringLiteral("S"), QString(QChar(0x017F))},
    {QString(QChar(0x00DF))},
    {QString(QChar(0x0416)), QString(QChar(0x0436))},
    {QString::fromUcs4(U"\U00010400", 1), QString::fromUcs4(U"\U00010428", 1)},
};

// Characters, each given by its fold, with one spelling each.
struct Text {
    std::vector<int> folds;
    QStringList spellings;

    QString spelled(std::size_t first, std::size_t count) const { return spellings.mid(first, count).join(QString()); }
    // The same characters spelled anew at random.
    QString respelled(std::mt19937& random, std::size_t first, std::size_t count) const
    {
        QString text;
        for (std::size_t i = first; i < first + count; ++i) {
            const QStringList& spellings = Folds[folds[i]];
            text += spellings[std::uniform_int_distribution<qsizetype>(0, spellings.size() - 1)(random)];
        }
        return text;
    }
};

Text randomText(std::mt19937& random, std::size_t count, int kinds)
{
    Text text;
    for (std::size_t i = 0; i < count; ++i)
        text.folds.push_back(std::uniform_int_distribution<int>(0, kinds - 1)(random));
    for (std::size_t i = 0; i < count; ++i)
        text.spellings << text.respelled(random, i, 1);
    return text;
}

} // namespace

TEST(TextSearch, FindsWhatQtFinds)
{
    std::mt19937 random(7);
    vbs::RunLimits limits;
    for (int round = 0; round < 400; ++round) {
        // Few kinds of characters make long near matches, as periodic texts do.
        const int kinds = std::array{1, 2, 4, static_cast<int>(Folds.size())}[round % 4];
        const Text folds = randomText(random, std::uniform_int_distribution<std::size_t>(600, 3000)(random), kinds);
        const QString text = folds.spelled(0, folds.folds.size());
        // The needle is often a piece of the text, as it is or spelled anew
        // (so that it occurs under a text compare).
        const std::size_t length = std::uniform_int_distribution<std::size_t>(9, 60)(random);
        const std::size_t first = std::uniform_int_distribution<std::size_t>(0, folds.folds.size() - length)(random);
        const QString needle = round % 3 == 0 ? folds.spelled(first, length)
            : round % 3 == 1                  ? folds.respelled(random, first, length)
                                              : randomText(random, length, kinds).spelled(0, length);
        for (const Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
            SCOPED_TRACE(testing::Message() << "round " << round << (cs == Qt::CaseSensitive ? " binary" : " text"));
            vbs::TextSearch search(needle, cs, limits);
            for (const qsizetype from : {qsizetype(0), text.size() / 3, text.size() - needle.size() - 1}) {
                EXPECT_EQ(search.indexIn(text, from), text.indexOf(needle, from, cs));
                EXPECT_EQ(search.lastIndexIn(text, from), text.lastIndexOf(needle, from, cs));
            }
        }
    }
}
