#include "core/config_record.h"
#include "core/debug_log.h"
#include "core/files/paths.h"
#include "core/files/text_file.h"
#include "spells/spell_tables.h"
#include "startup/chooser/start_state.h"
#include "tests/support/qt_print.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class SpellFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        paths::setInstallFolder(dir.path());
        Config = ConfigRecord{};
        Config.RulesFolder = QStringLiteral("\\scripts\\");
        QDir().mkpath(dir.path() + QStringLiteral("/scripts"));
    }
    void write(const QString& name, const QStringList& lines)
    {
        textfile::writeLines(dir.path() + QStringLiteral("/scripts/") + name, lines);
    }
    QTemporaryDir dir;
};

TEST_F(SpellFiles, BaseFileFirstThenFamilyEveryCommaSplitsNothingTrimmed)
{
    write("spelllist.txt", {"Bless,Ench,,[simple],x,will neg,y,z,extra", "   ", " Aid,Ench,,[simple]"});
    write("more_spelllist.txt", {"Shield,Abj", ",,,", "Sleep,Ench,,[simple]"});
    LoadSpellLists();
    ASSERT_EQ(SpellTable.size(), 5u);
    EXPECT_EQ(SpellTable[0].SpellName, "Bless");
    EXPECT_EQ(SpellTable[0].DisplayName, "Bless");
    EXPECT_EQ(SpellTable[0].Save, "will neg");
    EXPECT_EQ(SpellTable[0].Text8, "z");
    EXPECT_EQ(SpellTable[1].SpellName, " Aid");
    EXPECT_EQ(SpellTable[1].Tags, "[simple]");
    EXPECT_EQ(SpellTable[1].Alignment, "");
    // A short line is kept with empty fields and its file reads on.
    EXPECT_EQ(SpellTable[2].SpellName, "Shield");
    EXPECT_EQ(SpellTable[2].Tags, "");
    EXPECT_EQ(SpellTable[3].SpellName, "");
    EXPECT_EQ(SpellTable[4].SpellName, "Sleep");
}

TEST_F(SpellFiles, NoFilesLeaveOneEmptyRecord)
{
    LoadSpellLists();
    LoadSpellSelections();
    ASSERT_EQ(SpellTable.size(), 1u);
    EXPECT_EQ(SpellTable[0].SpellName, "");
    ASSERT_EQ(SpellSelections.size(), 1u);
    EXPECT_EQ(SpellSelections[0].SelectionName, "");
}

TEST_F(SpellFiles, SelectionsOfEveryFileEndingInSpellSelection)
{
    write("spellselection.txt", {"evo,Wizard,1,:Magic Missile:Shield:"});
    write("my_spellselection.txt", {"", "abj,Cleric,2,:Aid:", "short"});
    LoadSpellSelections();
    ASSERT_EQ(SpellSelections.size(), 3u);
    EXPECT_EQ(SpellSelections[0].SelectionSpells, ":Aid:");
    EXPECT_EQ(SpellSelections[1].SelectionName, "short");
    EXPECT_EQ(SpellSelections[1].SelectionSpells, "");
    EXPECT_EQ(SpellSelections[2].SelectionLevel, "1");
}

TEST_F(SpellFiles, UnreadableFilesAreLoadErrorsNamingThemAndTheRestLoads)
{
    write("spelllist.txt", {"Bless,Ench,,[simple]"});
    write("spellselection.txt", {"evo,Wizard,1,:Magic Missile:"});
    const QString folder = dir.path() + QStringLiteral("/scripts/");
    for (const char* name : {"x_spelllist.txt", "x_spellselection.txt"})
        ASSERT_EQ(mkfifo(QFile::encodeName(folder + QLatin1String(name)).constData(), 0644), 0);
    QFile big(folder + QStringLiteral("big_spelllist.txt"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly) && big.resize(textfile::MaxReadBytes + 1));
    big.close();

    LoadSpellLists();
    LoadSpellSelections();

    ASSERT_EQ(SpellTable.size(), 1u);
    EXPECT_EQ(SpellTable[0].SpellName, "Bless");
    ASSERT_EQ(SpellSelections.size(), 1u);
    EXPECT_EQ(SpellSelections[0].SelectionName, "evo");
    EXPECT_EQ(textfile::readLines(DebugLogPath()).value_or(QStringList()),
              QStringList({"Loading: Error in big_spelllist.txt: the file is larger than 4 MB",
                           "Loading: Error in x_spelllist.txt: the file is not a regular file",
                           "Loading: Error in x_spellselection.txt: the file is not a regular file"}));
}

} // namespace

namespace {

class BundledSpells : public ::testing::Test {
protected:
    void SetUp() override
    {
        paths::setInstallFolder(QStringLiteral(QV_SOURCE_DIR "/data"));
        Config = ConfigRecord{};
        Config.RulesFolder = QStringLiteral("\\scriptInstall\\");
        LoadSpellLists();
        for (const SpellTableEntry& spell : SpellTable)
            schoolOf.insert(spell.SpellName, spell.Descriptor);
    }
    QStringList ruleLines(const QString& pattern) const
    {
        QStringList lines;
        for (const QString& path : paths::matchingFiles(paths::rulesFolder(), pattern))
            lines << textfile::readLines(path).value_or(QStringList{});
        return lines;
    }
    QHash<QString, QString> schoolOf;
};

TEST_F(BundledSpells, EveryClassListAndDomainSpellIsInTheSpellList)
{
    for (const QString& line : ruleLines(QStringLiteral("*spells.txt"))) {
        if (!line.trimmed().isEmpty())
            EXPECT_TRUE(schoolOf.contains(line.section(u',', 0, 0))) << line.toStdString();
    }
    // A domain's line carries each spell's alignment descriptor as the spell list gives it.
    QHash<QString, QString> alignmentOf;
    for (const SpellTableEntry& spell : SpellTable)
        alignmentOf.insert(spell.SpellName, spell.Alignment);
    const QStringList domains = ruleLines(QStringLiteral("domains.vbs")).filter(QStringLiteral("    DomainSpells slot, "));
    EXPECT_EQ(domains.size(), 22);
    const QRegularExpression marked(QStringLiteral("^(.*?)(?: \\[(\\w+)\\])?$"));
    for (const QString& line : domains) {
        const QStringList spells = line.section(u'"', 1, 1).split(u',');
        EXPECT_EQ(spells.size(), 9) << line.toStdString();
        for (const QString& entry : spells) {
            const QRegularExpressionMatch parts = marked.match(entry);
            EXPECT_TRUE(schoolOf.contains(parts.captured(1))) << entry.toStdString();
            EXPECT_EQ(parts.captured(2), alignmentOf.value(parts.captured(1))) << entry.toStdString();
        }
    }
}

TEST_F(BundledSpells, EverySpellHasASchoolAnAlignmentWordOrNoneAndASave)
{
    FillSpellSchools();
    QSet<QString> schools;
    for (const StringSextet& school : SpellSchools)
        schools.insert(school.Text4);
    const QSet<QString> alignments = {"", "Good", "Evil", "Law", "Chaos"};
    ASSERT_GT(SpellTable.size(), 500u);
    for (const SpellTableEntry& spell : SpellTable) {
        EXPECT_TRUE(schools.contains(spell.Descriptor)) << spell.SpellName.toStdString();
        EXPECT_TRUE(alignments.contains(spell.Alignment)) << spell.SpellName.toStdString();
        EXPECT_FALSE(spell.Save.isEmpty()) << spell.SpellName.toStdString();
    }
}

TEST_F(BundledSpells, SelectionsAreNamedByTheSchoolOfTheirSpells)
{
    LoadSpellSelections();
    QSet<QString> classes;
    for (const SpellSelection& selection : SpellSelections) {
        classes.insert(selection.SelectionClass);
        for (const QString& spell : selection.SelectionSpells.split(u':', Qt::SkipEmptyParts))
            EXPECT_EQ(schoolOf.value(spell).toLower(), selection.SelectionName) << spell.toStdString();
    }
    EXPECT_EQ(classes, QSet<QString>({"Bard", "Cleric", "Druid", "Paladin", "Ranger", "Sorcerer", "Wizard"}));
}

} // namespace
