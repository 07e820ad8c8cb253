// "Quorvane.cfg" and "DesignerOptions.cfg": defaults, the older layouts and rewriting.
#include "install_folder.h"
#include "platform/vb/vb_error.h"

#include <gtest/gtest.h>
#include <optional>

namespace {
const QString Defaults = QStringLiteral(":1:1:0:0:0:0:1:0:0:1:1:1:1:1:1:1:1:0:");
const QString Seventeen = QStringLiteral(":1:0:1:0:1:0:1:0:1:0:1:0:1:0:1:0:1:");
const QString Eighteen = QStringLiteral(":0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:1:");

struct NpcCase {
    const char* what;
    std::optional<QStringList> file; // nothing: no file
    QString settingFolder;
    bool rewritten;
    QStringList written; // the file afterwards
    QString rulesFolder;
    QString alt;
    QString separator;
    QString options;
};
} // namespace

TEST(NPCConfigTest, LinesDefaultsAndRewrites)
{
    using namespace npcconfig;
    const QStringList complete = {QStringLiteral("\\scripts\\"), QStringLiteral("<%WPNName%>"), QStringLiteral("<%WPNType%>"),
                                  QStringLiteral(" / "), QStringLiteral("five"), QStringLiteral("six"), Eighteen};
    QStringList blankFirst = complete;
    blankFirst[0] = QStringLiteral("   ");
    QStringList rewrittenFirst = complete;
    rewrittenFirst[0] = QStringLiteral("\\realms\\");
    QStringList outFirst = complete;
    outFirst[0] = QStringLiteral("\\..\\..\\elsewhere\\");
    QStringList oldFirst = complete;
    oldFirst[0] = QStringLiteral("\\old\\");
    oldFirst.removeAt(2); // the six-line layout: line 3 is the separator

    const std::vector<NpcCase> cases = {
        {"missing file: defaults written with \\scripts\\", std::nullopt, QString(), true,
         {DefaultRulesFolder, DefaultWeaponLine, DefaultWeaponLineAlt, DefaultAttackSeparator, DefaultReservedLine,
          DefaultReservedLine, Defaults},
         DefaultRulesFolder, DefaultWeaponLineAlt, DefaultAttackSeparator, Defaults},
        {"missing file keeps the setting's rules folder", std::nullopt, QStringLiteral("\\realms\\"), true,
         {QStringLiteral("\\realms\\"), DefaultWeaponLine, DefaultWeaponLineAlt, DefaultAttackSeparator, DefaultReservedLine,
          DefaultReservedLine, Defaults},
         QStringLiteral("\\realms\\"), DefaultWeaponLineAlt, DefaultAttackSeparator, Defaults},
        {"six-line layout rewritten as seven",
         QStringList{QStringLiteral("\\scripts\\"), QStringLiteral("<%WPNName%>"), QStringLiteral("/"),
                     QStringLiteral("five"), QStringLiteral("six"), Eighteen},
         QStringLiteral("\\scripts\\"), true,
         {QStringLiteral("\\scripts\\"), QStringLiteral("<%WPNName%>"), DefaultWeaponLineAlt, QStringLiteral("/"),
          QStringLiteral("five"), QStringLiteral("six"), Eighteen},
         QStringLiteral("\\scripts\\"), DefaultWeaponLineAlt, QStringLiteral("/"), Eighteen},
        {"seventeen flags get an eighteenth without a rewrite",
         QStringList(complete.mid(0, 6)) << Seventeen, QStringLiteral("\\scripts\\"), false,
         QStringList(complete.mid(0, 6)) << Seventeen, QStringLiteral("\\scripts\\"), QStringLiteral("<%WPNType%>"),
         QStringLiteral(" / "), Seventeen + QStringLiteral("0:")},
        {"complete file is used as read and not rewritten", complete, QStringLiteral("\\realms\\"), false, complete,
         QStringLiteral("\\realms\\"), QStringLiteral("<%WPNType%>"), QStringLiteral(" / "), Eighteen},
        {"no setting's folder: line 1 stands in", rewrittenFirst, QString(), false, rewrittenFirst,
         QStringLiteral("\\realms\\"), QStringLiteral("<%WPNType%>"), QStringLiteral(" / "), Eighteen},
        {"no setting's folder: a line 1 leaving the install folder is taken as blank", outFirst, QString(), true,
         complete, DefaultRulesFolder, QStringLiteral("<%WPNType%>"), QStringLiteral(" / "), Eighteen},
        {"blank first line keeps the setting's rules folder", blankFirst, QStringLiteral("\\realms\\"), true,
         rewrittenFirst, QStringLiteral("\\realms\\"), QStringLiteral("<%WPNType%>"), QStringLiteral(" / "), Eighteen},
        {"rewritten with the folder in force as line 1", oldFirst, QStringLiteral("\\realms\\"), true,
         {QStringLiteral("\\realms\\"), QStringLiteral("<%WPNName%>"), DefaultWeaponLineAlt, QStringLiteral(" / "),
          QStringLiteral("five"), QStringLiteral("six"), Eighteen},
         QStringLiteral("\\realms\\"), DefaultWeaponLineAlt, QStringLiteral(" / "), Eighteen},
        // Templates and separator left empty would write attacks as "(1d8+219-20)".
        {"empty file: the fields get their defaults, the reserved lines stay empty", QStringList{},
         QStringLiteral("\\realms\\"), true,
         {QStringLiteral("\\realms\\"), DefaultWeaponLine, DefaultWeaponLineAlt, DefaultAttackSeparator, QString(),
          QString(), Defaults},
         QStringLiteral("\\realms\\"), DefaultWeaponLineAlt, DefaultAttackSeparator, Defaults},
        {"empty file, setting without a folder: \\scripts\\", QStringList{}, QString(), true,
         {DefaultRulesFolder, DefaultWeaponLine, DefaultWeaponLineAlt, DefaultAttackSeparator, QString(), QString(),
          Defaults},
         DefaultRulesFolder, DefaultWeaponLineAlt, DefaultAttackSeparator, Defaults},
        {"truncated file: the missing fields get their defaults", complete.mid(0, 3), QStringLiteral("\\scripts\\"), true,
         QStringList(complete.mid(0, 3)) << DefaultAttackSeparator << QString() << QString() << Defaults,
         QStringLiteral("\\scripts\\"), QStringLiteral("<%WPNType%>"), DefaultAttackSeparator, Defaults},
        {"no options line: the defaults are added", complete.mid(0, 6), QStringLiteral("\\scripts\\"), true,
         QStringList(complete.mid(0, 6)) << Defaults, QStringLiteral("\\scripts\\"), QStringLiteral("<%WPNType%>"),
         QStringLiteral(" / "), Defaults},
    };
    for (const NpcCase& c : cases) {
        InstallFolder install;
        if (c.file)
            install.write(QStringLiteral("Quorvane.cfg"), *c.file);
        Config.RulesFolder = c.settingFolder;
        EXPECT_EQ(ReadNPCConfig(Defaults), c.rewritten) << c.what;
        EXPECT_EQ(install.lines(QStringLiteral("Quorvane.cfg")), c.written) << c.what;
        EXPECT_EQ(Config.RulesFolder, c.rulesFolder) << c.what;
        EXPECT_EQ(Config.WeaponLineTemplateAlt, c.alt) << c.what;
        EXPECT_EQ(Config.AttackSeparator, c.separator) << c.what;
        EXPECT_EQ(Config.DesignerOptionsString, c.options) << c.what;
        EXPECT_EQ(Config.DefaultWeaponTemplate, DefaultWeaponLine) << c.what;
    }
}

TEST(NPCConfigTest, UnwritableFolderRaisesAFileError)
{
    InstallFolder install;
    paths::setInstallFolder(install.path(QStringLiteral("missing/folder")));
    try {
        ReadNPCConfig(Defaults);
        ADD_FAILURE() << "no error";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), 75);
    }
}

namespace {
struct SizeCase {
    const char* what;
    std::optional<QStringList> file;
    QString width;
    QString height;
    QStringList written;
};
} // namespace

TEST(DesignerOptionsFileTest, SizesDefaultsAndRewrites)
{
    const QStringList defaults = {QStringLiteral("SCREENW:625"), QStringLiteral("SCREENH:583")};
    const std::vector<SizeCase> cases = {
        {"missing file created with the defaults", std::nullopt, QStringLiteral("625"), QStringLiteral("583"), defaults},
        {"height alone: width added first", QStringList{QStringLiteral("SCREENH:600")}, QStringLiteral("625"),
         QStringLiteral("600"), {QStringLiteral("SCREENW:625"), QStringLiteral("SCREENH:600")}},
        {"both on one line, tab-separated, kept as they are",
         QStringList{QStringLiteral("SCREENH: 700\tSCREENW:800 ")}, QStringLiteral("800"), QStringLiteral("700"),
         {QStringLiteral("SCREENH: 700\tSCREENW:800 ")}},
        {"a lower-case key is ignored", QStringList{QStringLiteral("screenw:900"), QStringLiteral("SCREENH:583")},
         QStringLiteral("625"), QStringLiteral("583"), defaults},
        {"a later line wins; other lines are dropped on rewrite",
         QStringList{QStringLiteral("SCREENW:700"), QStringLiteral("COLOUR:red"), QStringLiteral("SCREENW:710")},
         QStringLiteral("710"), QStringLiteral("583"), {QStringLiteral("SCREENW:710"), QStringLiteral("SCREENH:583")}},
    };
    for (const SizeCase& c : cases) {
        InstallFolder install;
        if (c.file)
            install.write(QStringLiteral("DesignerOptions.cfg"), *c.file);
        LoadDesignerOptionsFile();
        EXPECT_EQ(WindowSize.Text1, c.width) << c.what;
        EXPECT_EQ(WindowSize.Text2, c.height) << c.what;
        EXPECT_EQ(install.lines(QStringLiteral("DesignerOptions.cfg")), c.written) << c.what;
    }
}

TEST(DesignerOptionsFileTest, ReloadKeepsAValueTheFileLost)
{
    InstallFolder install;
    install.write(QStringLiteral("DesignerOptions.cfg"), {QStringLiteral("SCREENW:700"), QStringLiteral("SCREENH:500")});
    LoadDesignerOptionsFile();
    install.write(QStringLiteral("DesignerOptions.cfg"), {QStringLiteral("SCREENH:510")});
    LoadDesignerOptionsFile();
    EXPECT_EQ(WindowSize.Text1, QStringLiteral("700"));
    EXPECT_EQ(WindowSize.Text2, QStringLiteral("510"));
    EXPECT_EQ(install.lines(QStringLiteral("DesignerOptions.cfg")), QStringList{QStringLiteral("SCREENH:510")});
}

TEST(DesignerOptionsFileTest, SizesThatAreNotWholeNumbersGiveTheDefault)
{
    const std::vector<std::pair<QString, int>> cases = {
        {QStringLiteral("800"), 800}, {QStringLiteral("abc"), 625}, {QStringLiteral("12.5"), 625},
        {QStringLiteral("40000"), 625}, {QStringLiteral("0"), 625}, {QString(), 625},
    };
    for (const auto& [text, pixels] : cases) {
        WindowSize.Text1 = text;
        EXPECT_EQ(windowWidthPixels(), pixels) << text.toStdString();
    }
}
