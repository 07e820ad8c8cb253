/*
 * Tests the wildcard matcher and the recursive clsFindFile search. Only * and ? are special in the
 * matcher, and case is ignored unless a sensitivity is passed. Search returns the match count as
 * text, followed by the full paths. A folder's own files come before its subfolders, and
 * subfolders are walked depth first. The optional ChangeDir callback sees each folder visited,
 * with a trailing slash.
 */
#include "core/files/find_file.h"
#include "core/wildcard.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void touch(const QString& path)
{
    // Creates any missing parent folders first, so nested paths can be set up in one call.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

} // namespace

TEST(Wildcard, MatchesStarAndQuestionMarkOnly)
{
    struct Case {
        const char* text;
        const char* pattern;
        bool match;
    };
    const Case cases[] = {
        {"names.tab", "*.tab", true},     {"NAMES.TAB", "names.tab", true}, {"names.tab", "name?.tab", true},
        {"names.tab", "n*s*.t?b", true},  {"names.tabx", "*.tab", false},   {"skill", "skill*", true},
        {"a[1]", "a[1]", true},           {"a1", "a[1]", false},            {"#x", "#?", true},
        {"", "*", true},                  {"", "?", false},                 {"abc", "a*c*", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wildcard::matches(c.text, c.pattern), c.match) << c.text << " ~ " << c.pattern;
    EXPECT_FALSE(wildcard::matches("Names", "names", Qt::CaseSensitive));
}

TEST(FindFile, NoMatchGivesOnlyTheCount)
{
    QTemporaryDir dir;
    touch(dir.path() + "/sub/other.txt");
    clsFindFile finder;
    EXPECT_EQ(finder.Search(dir.path(), "names.tab"), QStringList{"0"});
    // A folder that does not exist gives the same lone "0" as a search with no match.
    EXPECT_EQ(finder.Search(dir.path() + "/missing", "*"), QStringList{"0"});
}

TEST(FindFile, TopFolderFirstThenSubfoldersDepthFirst)
{
    QTemporaryDir dir;
    const QString root = dir.path() + "/";
    for (const char* name : {"a/deep/x.tab", "a/y.tab", "b/z.tab", "top.tab", "a/skip.txt"})
        touch(root + name);
    clsFindFile finder;
    QStringList folders;
    finder.ChangeDir = [&](const QString& f) { folders << f; };
    // y.tab in a comes before deep/x.tab, and a's whole tree comes before b. The txt file is not
    // matched.
    const QStringList expected{"4", root + "top.tab", root + "a/y.tab", root + "a/deep/x.tab", root + "b/z.tab"};
    EXPECT_EQ(finder.Search(dir.path(), "*.tab"), expected);
    // A root with or without a trailing slash gives the same paths.
    EXPECT_EQ(finder.Search(root, "*.tab"), expected);
    EXPECT_EQ(folders.first(), root);
    EXPECT_TRUE(folders.contains(root + "a/deep/"));
}

TEST(FindFile, ExactNameFoundInAnySubfolderAndAnyCase)
{
    QTemporaryDir dir;
    touch(dir.path() + "/Lists/Towns/NAMES.Tab");
    clsFindFile finder;
    EXPECT_EQ(finder.Search(dir.path(), "names.tab"), (QStringList{"1", dir.path() + "/Lists/Towns/NAMES.Tab"}));
}

TEST(FindFile, LinkedFolderLoopEnds)
{
    QTemporaryDir dir;
    touch(dir.path() + "/a/names.tab");
    ASSERT_TRUE(QFile::link(dir.path() + "/a", dir.path() + "/a/loop"));
    clsFindFile finder;
    // The symlinked folder points back at its parent. The walk must still end, listing names.tab
    // once.
    EXPECT_EQ(finder.Search(dir.path(), "names.tab"), (QStringList{"1", dir.path() + "/a/names.tab"}));
}
