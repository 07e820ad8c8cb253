// The rule-table loaders pass over content they cannot use without a word;
// only a file the program refuses to read is a load error naming it.
#include "rules_folder.h"

#include "platform/vb/vb_error.h"
#include "startup/rule_tables/alignment_table.h"
#include "startup/rule_tables/deities.h"
#include "startup/rule_tables/feat_selection.h"
#include "startup/rule_tables/feat_table.h"
#include "startup/rule_tables/rule_file.h"
#include "startup/rule_tables/spell_chains.h"
#include "startup/rule_tables/synergy_table.h"
#include "startup/rule_tables/weapon_damage.h"

#include <QRandomGenerator>
#include <functional>
#include <stdexcept>
#include <sys/stat.h>

namespace {
struct Reader {
    const char* file;
    std::function<void()> load;
    bool family; // found by a file search, which lists no folders
};

const Reader Readers[] = {
    {"deity.txt", [] { LoadGods(); }, true},
    {"SpellChain.txt", [] { ResetSpellChains(); LoadSpellChains(); }, true},
    {"FeatSelection.txt", [] { LoadFSA(); }, false},
    {"feats.txt", [] { LoadFeatFile(QStringLiteral("feats.txt")); }, false},
    {"synergy.txt", [] { LoadSynergyFile(QStringLiteral("synergy.txt")); }, false},
    {"alignment.txt", [] { LoadAlignmentTable(); }, false},
};

const Reader& reader(const QString& file)
{
    for (const Reader& r : Readers) {
        if (file == QLatin1String(r.file))
            return r;
    }
    throw std::logic_error("no reader");
}

class BrokenRuleFiles : public RulesFolderTest {
protected:
    // Loads one file of the given content and returns the log lines it caused.
    QStringList load(const QString& file, const QByteArray& content)
    {
        QFile::remove(DebugLogPath());
        write(file, content);
        reader(file).load();
        QFile::remove(dir.path() + QStringLiteral("/rules/") + file);
        return debugLog().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
};
} // namespace

TEST_F(BrokenRuleFiles, ContentTheLoadersPassOverLogsNothing)
{
    const struct {
        const char* file;
        QByteArray content;
    } cases[] = {
        {"deity.txt", "Korv,\"The Smith, of oaths\",Greater,:Earth:,:Warhammer:,:LN:\n\n"},
        {"deity.txt", "Korv,a,b,c,d,e\nShort,a\n"},
        {"deity.txt", "Korv,a,b,c,d,e\n,x,y,,,\n"},
        {"deity.txt", "Ko\x01rv,a,b,c,d,e\n"},
        {"SpellChain.txt", ":Bless:,i|Prayer:Bane\n"},
        {"SpellChain.txt", ":Bless:,i|Prayer\n,r|Bane\n"},
        {"SpellChain.txt", ":Bless:,i|Prayer\n:Bane:"},
        {"FeatSelection.txt", "::core:talent:common:Alertness\n::core:talent:common\n"},
        {"FeatSelection.txt", "\x01::core:talent:common:Alertness\n"},
        {"feats.txt", "Alertness,text,0,,,\nDodge,t"},
        {"feats.txt", "Alertness,text,many,,,\n"},
        {"synergy.txt", "Bluff,5,Diplomacy,2\nJump,5"},
        {"synergy.txt", "Bluff,five,Diplomacy,two\n"},
        {"alignment.txt", "Random,1,:N:\nGood,1"},
        {"alignment.txt", "Random,yes,:N:\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content.toStdString());
        EXPECT_EQ(load(c.file, c.content), QStringList());
    }
    QRandomGenerator random(34);
    for (const Reader& r : Readers) {
        SCOPED_TRACE(r.file);
        for (const QByteArray& empty : {QByteArray(), QByteArray("\r\n  \r\n")})
            EXPECT_EQ(load(r.file, empty), QStringList());
        QByteArray bytes(2048, '\0');
        for (char& b : bytes)
            b = static_cast<char>(random.bounded(256));
        EXPECT_EQ(load(r.file, bytes), QStringList());
    }
}

TEST_F(BrokenRuleFiles, SpecialAndOversizedFilesAreReportedNotOpened)
{
    const QString rules = dir.path() + QStringLiteral("/rules/");
    const struct {
        const char* what;
        std::function<void(const QString&)> make;
        const char* problem;
        bool listedByASearch;
    } kinds[] = {
        {"FIFO", [](const QString& path) { ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0644), 0); },
         "the file is not a regular file", true},
        {"folder", [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); }, "the file is not a regular file", false},
        {"oversized",
         [](const QString& path) {
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(textfile::MaxReadBytes + 1));
         },
         "the file is larger than 4 MB", true},
    };
    for (const auto& kind : kinds) {
        // Read by a generation run, whose error report names the problem.
        kind.make(rules + QStringLiteral("weapondamage.txt"));
        try {
            LoadWeaponDamageTable();
            ADD_FAILURE() << kind.what << " read";
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.description(), QString::fromLatin1(kind.problem)) << kind.what;
        }
        QDir(rules).rmdir(QStringLiteral("weapondamage.txt"));
        QFile::remove(rules + QStringLiteral("weapondamage.txt"));

        for (const Reader& r : Readers) {
            if (r.family && !kind.listedByASearch)
                continue;
            SCOPED_TRACE(std::string(kind.what) + " " + r.file);
            kind.make(rules + r.file);
            QFile::remove(DebugLogPath());
            r.load();
            QDir(rules).rmdir(QString::fromLatin1(r.file));
            QFile::remove(rules + r.file);
            EXPECT_EQ(debugLog().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts),
                      QStringList{QStringLiteral("Loading: Error in %1: %2").arg(r.file, kind.problem)});
        }
    }
}
