// Broken rule files are reported in the debug log with the file and the record.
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
};

const Reader Readers[] = {
    {"deity.txt", [] { LoadGods(); }},
    {"weapondamage.txt",
     [] {
         try {
             LoadWeaponDamageTable();
         } catch (const vb::VbError&) {
             // a short line also stops the loader; the log is what counts here
         }
     }},
    {"SpellChain.txt", [] { ResetSpellChains(); LoadSpellChains(); }},
    {"FeatSelection.txt", [] { LoadFSA(); }},
    {"feats.txt", [] { LoadFeatFile(QStringLiteral("feats.txt")); }},
    {"synergy.txt", [] { LoadSynergyFile(QStringLiteral("synergy.txt")); }},
    {"alignment.txt", [] { LoadAlignmentTable(); }},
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

TEST_F(BrokenRuleFiles, BrokenRecordsAreLoggedWithFileAndLine)
{
    const struct {
        const char* file;
        QByteArray content;
        const char* logged;
    } cases[] = {
        {"deity.txt", "Korv,a,b,c,d,e\nShort,a\n", "the record at line 2 is cut short"},
        {"deity.txt", "Korv,a,b,c,d,e\n,x,y,,,\n", "the record at line 2 names no deity"},
        {"deity.txt", "Ko\x01rv,a,b,c,d,e\n", "the record at line 1 holds characters that are not text"},
        {"weapondamage.txt", "1,1d2,1d3,1d4,1d6,1d8,2d6,3d6,4d6\n1d4,1d6\n",
         "the record at line 2 has fewer than nine damage fields"},
        {"weapondamage.txt", "1,1d2,1d3,1d4,1d6,1d8,2d6,3d6,4d6\x02\n",
         "the record at line 1 holds characters that are not text"},
        {"SpellChain.txt", ":Bless:,i|Prayer:Bane\n", "the record at line 1 has the link \"Bane\" without \"|\""},
        {"SpellChain.txt", ":Bless:,i|Prayer\n,r|Bane\n", "the record at line 2 names no chain"},
        {"SpellChain.txt", ":Bless:,i|Prayer\n:Bane:", "the record at line 2 is cut short"},
        {"FeatSelection.txt", "::core:talent:common:Alertness\n::core:talent:common\n",
         "the record at line 2 names no feat in its sixth field"},
        {"FeatSelection.txt", "\x01::core:talent:common:Alertness\n", "the record at line 1 holds characters that are not text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content.toStdString());
        EXPECT_EQ(load(c.file, c.content),
                  QStringList{QStringLiteral("Loading: Error in %1: %2").arg(c.file, QString::fromUtf8(c.logged))});
    }
}

TEST_F(BrokenRuleFiles, FilesWithoutRecordsAreLogged)
{
    for (const Reader& r : Readers) {
        for (const QByteArray& empty : {QByteArray(), QByteArray("\r\n  \r\n")}) {
            SCOPED_TRACE(r.file);
            EXPECT_EQ(load(r.file, empty),
                      QStringList{QStringLiteral("Loading: Error in %1: the file holds no records").arg(r.file)});
        }
    }
}

TEST_F(BrokenRuleFiles, RandomBytesAreReportedNamingTheFile)
{
    QRandomGenerator random(34);
    for (const Reader& r : Readers) {
        QByteArray bytes(2048, '\0');
        for (char& b : bytes)
            b = static_cast<char>(random.bounded(256));
        SCOPED_TRACE(r.file);
        const QStringList lines = load(r.file, bytes);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_TRUE(lines.first().startsWith(QStringLiteral("Loading: Error in %1: ").arg(r.file))) << lines.first().toStdString();
    }
}

TEST_F(BrokenRuleFiles, SpecialAndOversizedFilesAreReportedNotOpened)
{
    const QString rules = dir.path() + QStringLiteral("/rules/");
    const struct {
        const char* what;
        std::function<void(const QString&)> make;
        const char* problem;
    } kinds[] = {
        {"FIFO", [](const QString& path) { ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0644), 0); },
         "the file is not a regular file"},
        {"oversized",
         [](const QString& path) {
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(textfile::MaxReadBytes + 1));
         },
         "the file is larger than 4 MB"},
    };
    for (const auto& kind : kinds) {
        for (const Reader& r : Readers) {
            SCOPED_TRACE(std::string(kind.what) + " " + r.file);
            kind.make(rules + r.file);
            if (QLatin1String(r.file) == QLatin1String("weapondamage.txt")) {
                // Read by a generation run, whose error report names the problem.
                try {
                    ReadRuleFile(QString::fromLatin1(r.file));
                    ADD_FAILURE() << "read";
                } catch (const vb::VbError& e) {
                    EXPECT_EQ(e.description(), QString::fromLatin1(kind.problem));
                }
                QFile::remove(rules + r.file);
                continue;
            }
            QFile::remove(DebugLogPath());
            r.load();
            QFile::remove(rules + r.file);
            EXPECT_TRUE(debugLog().contains(QStringLiteral("Loading: Error in %1: %2").arg(r.file, kind.problem)))
                << debugLog().toStdString();
        }
    }
}

TEST_F(BrokenRuleFiles, SoundFilesLogNothing)
{
    const struct {
        const char* file;
        QByteArray content;
    } cases[] = {
        {"deity.txt", "Korv,\"The Smith, of oaths\",Greater,:Earth:,:Warhammer:,:LN:\n\n"},
        {"weapondamage.txt", "1,1d2,1d3,1d4,1d6,1d8,2d6,3d6,4d6\r\n"},
        {"SpellChain.txt", ":Bless:,i|Prayer:r|Bane\n:Light:,\n"},
        {"FeatSelection.txt", "::core:talent:common:Alertness\n\n"},
        {"feats.txt", "Alertness,text,0,,,\n"},
        {"synergy.txt", "Bluff,5,Diplomacy,2\n"},
        {"alignment.txt", "Random,1,:Lawful Good:\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(load(c.file, c.content), QStringList());
    }
}
