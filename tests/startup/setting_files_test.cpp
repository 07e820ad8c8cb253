// Setting files: the first-run copy, listing, the default setting and applying one.
#include "core/debug_log.h"
#include "core/files/program_files.h"
#include "core/files/real_path.h"
#include "core/files/text_file.h"
#include "install_folder.h"
#include "startup/chooser/setting_files.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
QStringList names(const std::vector<SettingEntry>& settings)
{
    QStringList list;
    for (const SettingEntry& s : settings)
        list << s.name;
    return list;
}

QString readWholeLog() { return textfile::read(DebugLogPath()).value_or(QString()); }
} // namespace

TEST(SettingFilesTest, FirstRunCopiesConfigFilesOnce)
{
    InstallFolder install;
    install.write(QStringLiteral("ConfigFiles/Alpha_Setting.cfg"), {QStringLiteral(":Alpha:\\a\\::Std:no::")});
    install.write(QStringLiteral("ConfigFiles/Beta_Setting.cfg"), {QStringLiteral(":Beta:\\b\\::Std:yes::")});
    EXPECT_EQ(copyFirstRunSettings(), (QStringList{QStringLiteral("Alpha_Setting.cfg"), QStringLiteral("Beta_Setting.cfg")}));
    const std::vector<SettingEntry> settings = listSettings();
    EXPECT_EQ(names(settings), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta")}));
    EXPECT_EQ(defaultSetting(settings), QStringLiteral("Beta"));

    install.write(QStringLiteral("ConfigFiles/Gamma_Setting.cfg"), {QStringLiteral(":Gamma:\\g\\::Std:yes::")});
    EXPECT_TRUE(copyFirstRunSettings().isEmpty());
    EXPECT_FALSE(install.exists(QStringLiteral("Gamma_Setting.cfg")));
}

// The listing takes a look-alike of "_Setting.cfg" for a setting file as its
// caseless match does (a long s is an s, a dotless i is no i), and the files
// scripts and update packages may not replace are exactly the listed ones.
TEST(SettingFilesTest, ListedSettingFilesAreTheProtectedOnes)
{
    InstallFolder install;
    const QStringList files = {
        QStringLiteral("A_Setting.cfg"),
        QStringLiteral("B_\u017Fetting.cfg"),
        QStringLiteral("C_\u017FETTING.CFG"),
        QStringLiteral("D_Sett\u0131ng.cfg"),
        QStringLiteral("E_Sett\u0130ng.cfg"),
        QStringLiteral("F_Setting.cfg.txt"),
        QStringLiteral("G-Setting.cfg"),
        QStringLiteral("H_Setting.cfg\n"),
    };
    for (const QString& name : files)
        install.write(name, {QStringLiteral(":") + name.left(1) + QStringLiteral(":\\scripts\\::Std:no::")});
    const QStringList listed = settingFiles();
    QStringList listedNames;
    for (const QString& file : listed)
        listedNames << QFileInfo(file).fileName();
    EXPECT_EQ(listedNames, (QStringList{files[0], files[1], files[2], files[7]}));
    EXPECT_EQ(names(listSettings()), (QStringList{"A", "B", "C", "H"}));
    for (const QString& name : files)
        EXPECT_EQ(listed.contains(install.path(name)), paths::isProgramFile(paths::realPath(install.path(name))))
            << name.toStdString();
}

TEST(SettingFilesTest, ListingSkipsWhatItCannotReadAndLaterMarksWin)
{
    InstallFolder install;
    install.write(QStringLiteral("a_Setting.cfg"), {QStringLiteral(":First:\\a\\::Std:YES ::")});
    install.write(QStringLiteral("b_Setting.cfg"), {QStringLiteral("no colon at all")});
    install.write(QStringLiteral("c_Setting.cfg"), {QStringLiteral(":Short")});
    install.write(QStringLiteral("d_Setting.cfg"), {QStringLiteral(": Second :\\d\\::Std: yes::")});
    install.write(QStringLiteral("e_Setting.cfg"), {});
    install.write(QStringLiteral("f_Setting.cfg"), {QStringLiteral(": :\\f\\::Std:yes::")});
    const std::vector<SettingEntry> settings = listSettings();
    EXPECT_EQ(names(settings), (QStringList{QStringLiteral("First"), QStringLiteral("Short"), QStringLiteral("Second")}));
    EXPECT_EQ(defaultSetting(settings), QStringLiteral("Second"));
}

TEST(SettingFilesTest, ApplyingFillsConfigFromTheFirstMatch)
{
    InstallFolder install;
    install.write(QStringLiteral("0_Setting.cfg"), {}); // no first line: passed over
    install.write(QStringLiteral("a_Setting.cfg"),
                  {QStringLiteral(": Realms :\\realms\\: -M :Full:yes:[MaxSL]6[/MaxSL][SA]2[/SA]:ignored")});
    install.write(QStringLiteral("b_Setting.cfg"), {QStringLiteral(":realms:\\other\\::Short:no::")});
    applySetting(QStringLiteral("REALMS "));
    EXPECT_EQ(Config.SettingName, QStringLiteral("Realms"));
    EXPECT_EQ(Config.GameSystem, QStringLiteral("Realms"));
    EXPECT_EQ(Config.RulesFolder, QStringLiteral("\\realms\\"));
    EXPECT_EQ(Config.GameMode, QStringLiteral("-M"));
    EXPECT_EQ(Config.DefaultStatBlock, QStringLiteral("Full"));
    EXPECT_EQ(Config.SettingOptions, QStringLiteral("[MaxSL]6[/MaxSL][SA]2[/SA]"));
    EXPECT_EQ(Config.MaxSpellLevel, 6);

    applySetting(QStringLiteral("Nowhere"));
    EXPECT_EQ(Config.SettingName, QStringLiteral("Realms"));
    EXPECT_EQ(Config.RulesFolder, QStringLiteral("\\realms\\"));

    // A spell level past the 16-bit range cannot be applied: the file is
    // passed over, and Config stays.
    install.write(QStringLiteral("c_Setting.cfg"), {QStringLiteral(":Vast:\\vast\\::Std:no:[MaxSL]99999[/MaxSL]:")});
    applySetting(QStringLiteral("Vast"));
    EXPECT_EQ(Config.SettingName, QStringLiteral("Realms"));
    EXPECT_TRUE(readWholeLog().contains(QStringLiteral("\"c_Setting.cfg\": Overflow")));
}

// Passed over like a file that cannot be read, with the reason in "Debug.log".
TEST(SettingFilesTest, RulesFolderLeavingTheInstallFolderIsRefusedNamingTheFile)
{
    InstallFolder install;
    QTemporaryDir outside; // "linked" is a link to a folder outside the install folder
    ASSERT_TRUE(QFile::link(outside.path(), install.path(QStringLiteral("linked"))));
    for (const char* folder : {"..\\..\\..\\outside_rules", "/etc/", "\\rules\\..\\..\\x\\", "\\linked\\"}) {
        SCOPED_TRACE(folder);
        Config = ConfigRecord{};
        install.write(QStringLiteral("Bad_Setting.cfg"), {QStringLiteral(":Bad:%1::Std:yes::").arg(QString::fromLatin1(folder))});
        applySetting(QStringLiteral("Bad"));
        EXPECT_TRUE(readWholeLog().contains(
            QStringLiteral("\"Bad_Setting.cfg\" names the rules folder \"%1\", which leaves the install folder")
                .arg(QString::fromLatin1(folder))));
        EXPECT_TRUE(Config.RulesFolder.isEmpty());
    }
}

TEST(SettingFilesTest, MaxSpellLevelTag)
{
    const std::vector<std::pair<const char*, int>> cases = {
        {"[MaxSL]6[/MaxSL]", 6}, {"[MaxSL][/MaxSL]", 9}, {"[MaxSL]many[/MaxSL]", 9}, {"", 9},
        {"[MaxSL]0[/MaxSL]", 0}, {"[maxsl]6[/maxsl]", 9}, {"[MaxSL] 4.5 [/MaxSL]", 4},
    };
    for (const auto& [tags, level] : cases)
        EXPECT_EQ(maxSpellLevelFrom(QString::fromLatin1(tags)), level) << tags;
}
