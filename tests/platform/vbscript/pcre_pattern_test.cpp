// A search over a text that holds lone surrogates finds what the same search
// finds over the text with each of them replaced by U+FFFD, which it reads
// whole: on texts long enough to be searched piece by piece, with lone
// surrogates far apart or close together, and patterns whose matches look
// behind and ahead of them or run across them.
#include "platform/vbscript/pcre_pattern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using vbs::PcrePattern;

// A match's groups as "start-end", or "none".
QString spans(const std::optional<PcrePattern::Match>& match)
{
    if (!match)
        return QStringLiteral("none");
    QString groups;
    for (const PcrePattern::Span& group : *match)
        groups += QStringLiteral("%1-%2 ").arg(group.start).arg(group.end);
    return groups;
}

// Every match a global search finds.
QStringList allMatches(PcrePattern& pattern, const QString& text)
{
    PcrePattern::Search search(pattern, text, nullptr);
    QStringList found;
    qsizetype pos = 0;
    bool notEmpty = false;
    while (const auto m = search.find(pos, notEmpty)) {
        found += spans(m);
        pos = (*m)[0].end;
        notEmpty = (*m)[0].start == (*m)[0].end;
    }
    return found;
}

QString withReplacementCharacters(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

// A text of `length` units of letters, spaces, line breaks, an accented
// letter and a surrogate pair, with `lone` lone halves at random places;
// two of them side by side may make a pair.
QString randomText(std::mt19937& random, qsizetype length, int lone)
{
    const QString pieces[] = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral(" "),
                              QStringLiteral("\n"), QString(QChar(0xE9)), QString::fromUcs4(U"\U0001F600", 1)};
    const char16_t halves[] = {0xD800, 0xDBFF, 0xDC00, 0xDFFF};
    QString text;
    while (text.size() < length)
        text += pieces[std::uniform_int_distribution<int>(0, std::size(pieces) - 1)(random)];
    for (int i = 0; i < lone; ++i) {
        const qsizetype at = std::uniform_int_distribution<qsizetype>(0, text.size() - 1)(random);
        text[at] = QChar(halves[std::uniform_int_distribution<int>(0, std::size(halves) - 1)(random)]);
    }
    return text;
}

} // namespace

TEST(RegExpSearch, LoneSurrogatesReadAsReplacementCharacters)
{
    struct Case { const char* pattern; bool ignoreCase; bool multiline; };
    const Case cases[] = {
        {"a", false, false},
        {".", false, false},
        {"", false, false},
        {"\\w+", false, false},
        {"[^a]+", false, false},
        {"\\S{4,}", false, false},
        {"a.{0,3}b", false, false},
        {"b[^\\n]*a", false, false},
        {"(a|b)\\1", false, false},
        {"(?:ab)*?c", false, false},
        {"\\bab|c\\b", false, false},
        {"(?<=a.)b", false, false},
        {"(?<!b)a", false, false},
        {"(?<=(?<=a)\\x{FFFD})c", false, false},
        {"(?<=(?<=(?<=(?<=.).).).)a", false, false},
        {"a(?=.b)|b(?!.c)", false, false},
        {"\\x{FFFD}+|\\x{1F600}", false, false},
        {"A+B", true, false},
        {"^.{2}|.$", false, true},
        {".(?![\\s\\S])", false, false},
        {"^[^\\n]*", false, false},
        {"\\n^.|$\\n^", false, true},
        {"x|\\n^b", false, true},
    };
    std::mt19937 random(85);
    const auto expectSameMatches = [&](const QString& text) {
        const QString whole = withReplacementCharacters(text);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "pattern " << c.pattern);
            PcrePattern pattern(QString::fromLatin1(c.pattern), c.ignoreCase, c.multiline);
            const QStringList found = allMatches(pattern, text);
            const QStringList expected = allMatches(pattern, whole);
            EXPECT_EQ(found.size(), expected.size());
            const auto [got, want] = std::mismatch(found.begin(), found.end(), expected.begin(), expected.end());
            if (got != found.end() && want != expected.end())
                ADD_FAILURE() << "match " << (got - found.begin()) << ": " << got->toStdString() << "instead of "
                              << want->toStdString();
            // A search's first find further on sees as far behind it as the
            // pattern looks, as one that has read the text from its start.
            PcrePattern::Search fromStart(pattern, whole, nullptr);
            fromStart.find(0, false);
            for (int i = 0; i < 20; ++i) {
                const qsizetype from = std::uniform_int_distribution<qsizetype>(0, text.size())(random);
                PcrePattern::Search further(pattern, text, nullptr);
                EXPECT_EQ(spans(further.find(from, false)), spans(fromStart.find(from, false))) << "from " << from;
            }
        }
    };
    for (int round = 0; round < 24; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        // Short texts, texts longer than a piece, lone halves far apart or close together.
        const qsizetype length = std::uniform_int_distribution<qsizetype>(round % 2 ? 5000 : 1, round % 2 ? 40000 : 300)(random);
        const int lone = round % 3 == 0 ? 1 : std::uniform_int_distribution<int>(1, round % 3 == 1 ? 4 : 400)(random);
        expectSameMatches(randomText(random, length, lone));
    }
    // A piece that ends just after a line feed: at a lone surrogate, and where
    // a copied piece stops.
    const QChar loneHalf(0xD800);
    expectSameMatches(QStringLiteral("\n") + loneHalf);
    expectSameMatches(QStringLiteral("x") + loneHalf + QString(4093, u'a') + QStringLiteral("\nb"));
}
