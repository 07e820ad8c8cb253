// The linear search behind InStr, InStrRev, Replace, Split and Filter finds
// what Qt's own search finds, with a binary or a text compare, on texts long
// enough for it to take over from Qt's; the built-ins answer alike on short
// and long texts.
#include "platform/vbscript/engine.h"
#include "platform/vbscript/run_limits.h"
#include "platform/vbscript/text_search.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Characters by the one they fold to, in their spellings: the Kelvin sign and
// the long s fold to ASCII letters, Deseret letters are surrogate pairs. The
// lone halves of those pairs come last: side by side they make pairs, and a
// piece cut from the text may start or end inside one.
const std::vector<QStringList> Folds = {
    {QStringLiteral("a"), QStringLiteral("A")},
    {QStringLiteral("b")},
    {QStringLiteral("k"), QStringLiteral("K"), QString(QChar(0x212A))},
    {QStringLiteral("s"), QStringLiteral("S"), QString(QChar(0x017F))},
    {QString(QChar(0x00DF))},
    {QString(QChar(0x0416)), QString(QChar(0x0436))},
    {QString::fromUcs4(U"\U00010400", 1), QString::fromUcs4(U"\U00010428", 1)},
    {QString(QChar(0xD801))},
    {QString(QChar(0xDC00)), QString(QChar(0xDC28))},
};

// The kinds of characters a round's text draws from, by their place in Folds.
// Few kinds make long near matches, as periodic texts do.
const std::vector<std::vector<int>> Alphabets = {
    {0}, {0, 1}, {0, 1, 2, 3}, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {0, 6, 7, 8}, {7, 8},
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

Text randomText(std::mt19937& random, std::size_t count, const std::vector<int>& kinds)
{
    Text text;
    for (std::size_t i = 0; i < count; ++i)
        text.folds.push_back(kinds[std::uniform_int_distribution<std::size_t>(0, kinds.size() - 1)(random)]);
    for (std::size_t i = 0; i < count; ++i)
        text.spellings << text.respelled(random, i, 1);
    return text;
}

} // namespace

TEST(TextSearch, FindsWhatQtFinds)
{
    std::mt19937 random(7);
    vbs::RunLimits limits;
    for (int round = 0; round < 600; ++round) {
        const std::vector<int>& kinds = Alphabets[round % Alphabets.size()];
        const std::size_t way = round / Alphabets.size() % 3;
        const Text folds = randomText(random, std::uniform_int_distribution<std::size_t>(600, 3000)(random), kinds);
        const QString text = folds.spelled(0, folds.folds.size());
        // The needle is often a piece of the text, as it is or spelled anew
        // (so that it occurs under a text compare).
        const std::size_t length = std::uniform_int_distribution<std::size_t>(9, 60)(random);
        const std::size_t first = std::uniform_int_distribution<std::size_t>(0, folds.folds.size() - length)(random);
        const QString needle = way == 0 ? folds.spelled(first, length)
            : way == 1                  ? folds.respelled(random, first, length)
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

TEST(TextSearch, LoneHalvesOfPairsAnswerAlikeOnShortAndLongTexts)
{
    // Under a text compare a needle that starts with a lone low half finds
    // no pair's low half, on a short text or past 600 characters, with a
    // needle of 10 units or of 71 (where Qt's own search of a short text
    // would find one); a lone low half in the text is found.
    const QString pair = QStringLiteral("ChrW(&HD801) & ChrW(&HDC28)");
    const QString loneLow = QStringLiteral("\"b\" & ChrW(&HDC28)");
    struct Case { QString text; int as; int found; };
    const Case cases[] = {
        {pair, 9, 0},
        {pair, 70, 0},
        {loneLow, 9, 2},
        {loneLow, 70, 2},
    };
    for (const Case& c : cases) {
        for (const int before : {0, 600}) {
            SCOPED_TRACE(testing::Message() << c.text.toStdString() << ", " << c.as << " a, " << before << " before");
            vbs::Engine e;
            e.addCode(QStringLiteral("Dim t, n, parts\nt = String(%1, \"x\") & %2 & String(%3, \"a\")\n"
                                     "n = ChrW(&HDC28) & String(%3, \"a\")\nparts = Split(t, n, -1, vbTextCompare)")
                          .arg(before).arg(c.text).arg(c.as));
            const int at = c.found ? before + c.found : 0;
            EXPECT_EQ(e.eval(QStringLiteral("InStr(1, t, n, vbTextCompare)")).toLong(), at);
            EXPECT_EQ(e.eval(QStringLiteral("InStrRev(t, n, -1, vbTextCompare)")).toLong(), at);
            EXPECT_EQ(e.eval(QStringLiteral("UBound(parts)")).toLong(), c.found ? 1 : 0);
            const QString replaced = e.eval(QStringLiteral("Replace(t, n, \"\", 1, -1, vbTextCompare)")).toString();
            const QString text = e.eval(QStringLiteral("t")).toString();
            EXPECT_EQ(replaced, c.found ? text.left(at - 1) : text);
        }
    }
}
