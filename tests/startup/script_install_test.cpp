#include "core/config_record.h"
#include "core/message_box.h"
#include "core/files/paths.h"
#include "core/files/program_files.h"
#include "core/script_objects/script_io.h"
#include "platform/vb/vb_error.h"
#include "startup/chooser/script_install.h"
#include "startup/chooser/setting_files.h"
#include "tests/support/full_disk.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Records each question and answers from a list (Yes once the list runs out).
class RecordingPresenter : public msgbox::Presenter {
public:
    struct Question {
        QString prompt;
        int buttons;
        QString title;
    };
    QList<Question> asked;
    QList<int> answers;

    int show(const QString& prompt, int buttons, const QString& title) override
    {
        asked.append({prompt, buttons, title});
        return answers.isEmpty() ? msgbox::Yes : answers.takeFirst();
    }
    QStringList prompts() const
    {
        QStringList list;
        for (const Question& q : asked)
            list << q.prompt;
        return list;
    }
};

class ScriptInstall : public ::testing::Test {
protected:
    QTemporaryDir root;
    QString install;
    RecordingPresenter presenter;

    void SetUp() override
    {
        install = root.path() + "/install";
        QDir().mkpath(install);
        paths::setInstallFolder(install);
        paths::setProgramFolder(install); // as when the install folder can be written
        Config.RulesFolder = "\\scripts\\";
        msgbox::setPresenter(&presenter);
    }
    void TearDown() override
    {
        msgbox::setPresenter(nullptr);
        paths::setProgramFolder(QString());
    }

    void put(const QString& relative, const QByteArray& bytes)
    {
        const QString path = install + "/" + relative;
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray bytes(const QString& relative) const
    {
        QFile f(install + "/" + relative);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    bool exists(const QString& relative) const { return QFileInfo::exists(install + "/" + relative); }
    // Chooses the setting of the install folder whose first line names rulesFolder.
    void chooseSetting(const QByteArray& rulesFolder)
    {
        put("Emberhold_Setting.cfg", ":Emberhold:" + rulesFolder + "::Standard:yes:[MaxSL]9[/MaxSL]:\r\n");
        Config.RulesFolder.clear();
        applySetting(QStringLiteral("Emberhold"));
        ASSERT_EQ(Config.RulesFolder, QString::fromLatin1(rulesFolder));
    }
    QStringList filesIn(const QString& relative) const
    {
        return QDir(install + "/" + relative).entryList(QDir::Files, QDir::Name);
    }
    // Every file below the install folder and its bytes.
    std::map<QString, QByteArray> tree() const
    {
        std::map<QString, QByteArray> files;
        QDirIterator it(install, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            files[QDir(install).relativeFilePath(path)] = bytes(QDir(install).relativeFilePath(path));
        }
        return files;
    }
    // Every file below the temporary root, install folder or not.
    QStringList allFiles() const
    {
        QStringList files;
        QDirIterator it(root.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(root.path()).relativeFilePath(it.next());
        files.sort();
        return files;
    }
};

const QStringList kBundled = {"Traits.txt", "feats.txt", "races.vbs", "skills.txt", "statblock.vbs"};

// The questions for a package that adds a new script to "scripts" or replaces one there.
QString addsPrompt(const QString& name, const QString& script)
{
    return "Would you like to install this script: " + name + "\n\nIt adds:\n  scripts/" + script;
}
QString replacesPrompt(const QString& name, const QString& script)
{
    return "Would you like to install this script: " + name + "\n\nIt replaces:\n  scripts/" + script;
}

} // namespace

TEST(DirectoryExistsTest, FoldersAndFilesCount)
{
    QTemporaryDir dir;
    QFile f(dir.path() + "/file.txt");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(DirectoryExists(dir.path()));
    EXPECT_TRUE(DirectoryExists(dir.path() + "/file.txt"));
    EXPECT_FALSE(DirectoryExists(dir.path() + "/missing"));
    EXPECT_FALSE(DirectoryExists(QString()));
}

// The fixed folder "scripts" is filled, whatever rules folder the setting
// names; a file the user has there is kept.
TEST_F(ScriptInstall, FirstRunFillsTheScriptsFolderOnce)
{
    for (const QString& name : kBundled)
        put("scriptInstall/" + name, "bundled " + name.toUtf8());
    put("scriptInstall/sub/nested.txt", "not copied");
    put("Scripts/FEATS.TXT", "user's feats");
    put("Scripts/races.vbs", "user's races");
    put("Fantasy/notes.txt", "the setting's own rules");
    Config.RulesFolder = "\\fantasy\\";

    NewInstall();
    EXPECT_EQ(filesIn("Scripts"), QStringList({"FEATS.TXT", "Traits.txt", "races.vbs", "skills.txt", "statblock.vbs"}));
    EXPECT_EQ(bytes("Scripts/FEATS.TXT"), "user's feats");
    EXPECT_EQ(bytes("Scripts/races.vbs"), "user's races");
    EXPECT_EQ(bytes("Scripts/skills.txt"), "bundled skills.txt");
    EXPECT_EQ(filesIn("Fantasy"), QStringList{"notes.txt"});
    EXPECT_FALSE(exists("Debug.log"));

    // Second start: traits.txt is there, so a changed scriptInstall is not copied.
    put("scriptInstall/skills.txt", "changed");
    put("scriptInstall/new.vbs", "new");
    NewInstall();
    EXPECT_EQ(bytes("Scripts/skills.txt"), "bundled skills.txt");
    EXPECT_FALSE(exists("Scripts/new.vbs"));
}

TEST_F(ScriptInstall, NewInstallCreatesTheScriptsFolderEvenWithNothingToCopy)
{
    Config.RulesFolder = "\\fantasy\\";
    NewInstall();
    EXPECT_TRUE(QFileInfo(install + "/scripts").isDir());
    EXPECT_TRUE(filesIn("scripts").isEmpty());
    EXPECT_FALSE(exists("fantasy"));
}

TEST_F(ScriptInstall, FoldersLeavingTheInstallFolderAreRefused)
{
    put("scriptInstall/traits.txt", "x");
    put("scriptUpdate/a.Update", "A,Race,a.vbs\r\n\r\ncode\r\n");
    for (const char* folder : {"\\..\\outside\\", "/tmp/outside/"}) {
        Config.RulesFolder = folder;
        EXPECT_THROW(UpdateScripts(), vb::VbError) << folder;
    }
    QDir().mkpath(root.path() + "/outside");
    ASSERT_TRUE(QFile::link(root.path() + "/outside", install + "/scripts"));
    EXPECT_THROW(NewInstall(), vb::VbError);
    EXPECT_TRUE(QDir(root.path() + "/outside").isEmpty());
    EXPECT_TRUE(presenter.asked.isEmpty());
    EXPECT_TRUE(exists("scriptUpdate/a.Update"));
}

TEST_F(ScriptInstall, NewScriptIsRegisteredWrittenAndMarkedInstalled)
{
    // The catalogue does not end with a line break; the record still gets a line of its own.
    put("scripts/traits.txt", "Human,Race,human.vbs\r\nElf,Race,elf.vbs");
    put("scriptUpdate/dwarf.Update", " Dwarf , Race , dwarf.vbs ,[Size]Medium[/Size]\r\nignored\r\nSub A\r\nEnd Sub\r\n");

    UpdateScripts();

    ASSERT_EQ(presenter.asked.size(), 1);
    EXPECT_EQ(presenter.asked[0].prompt, addsPrompt(" Dwarf ", "dwarf.vbs"));
    EXPECT_EQ(presenter.asked[0].title, "Script Installer");
    EXPECT_EQ(presenter.asked[0].buttons, msgbox::YesNo | msgbox::Question);
    EXPECT_EQ(bytes("scripts/traits.txt"),
              "Human,Race,human.vbs\r\nElf,Race,elf.vbs\r\n Dwarf , Race , dwarf.vbs ,[Size]Medium[/Size]\r\n");
    EXPECT_EQ(bytes("scripts/dwarf.vbs"), "Sub A\r\nEnd Sub\r\n");
    EXPECT_EQ(filesIn("scriptUpdate"), QStringList({"dwarf.Update.Installed"}));
    EXPECT_FALSE(exists("Debug.log"));

    // Done packages are never looked at again.
    UpdateScripts();
    EXPECT_EQ(presenter.asked.size(), 1);
}

TEST_F(ScriptInstall, ReplacedScriptIsNamedInTheQuestionAndReplaced)
{
    put("scripts/traits.txt", "Elf,Race,Races\\elf.vbs\r\n");
    put("scripts/races/elf.vbs", "old");
    put("scriptUpdate/elf.Update", "Elf,Race,RACES\\Elf.VBS\r\n\r\nnew\r\n");

    UpdateScripts();

    EXPECT_EQ(presenter.prompts(), QStringList{replacesPrompt("Elf", "races/elf.vbs")});
    EXPECT_EQ(bytes("scripts/traits.txt"), "Elf,Race,Races\\elf.vbs\r\n");
    EXPECT_EQ(filesIn("scripts/races"), QStringList({"elf.vbs"}));
    EXPECT_EQ(bytes("scripts/races/elf.vbs"), "new\r\n");
    EXPECT_TRUE(exists("scriptUpdate/elf.Update.Installed"));
    EXPECT_FALSE(exists("Debug.log"));
}

TEST_F(ScriptInstall, TwoLinePackageInstallsAnEmptyScript)
{
    put("scripts/traits.txt", "");
    put("scriptUpdate/empty.Update", "Empty,Template,empty.vbs\r\nignored\r\n");
    UpdateScripts();
    EXPECT_EQ(bytes("scripts/empty.vbs"), "");
    EXPECT_EQ(bytes("scripts/traits.txt"), "Empty,Template,empty.vbs\r\n");
    EXPECT_TRUE(exists("scriptUpdate/empty.Update.Installed"));
}

TEST_F(ScriptInstall, AnsweredNoLeavesThePackageToBeAskedAgain)
{
    put("scripts/traits.txt", "Human,Race,human.vbs\r\n");
    put("scriptUpdate/orc.Update", "Orc,Race,orc.vbs\r\n\r\ncode\r\n");
    presenter.answers = {msgbox::No, msgbox::No};

    UpdateScripts();
    UpdateScripts();

    EXPECT_EQ(presenter.prompts(), QStringList(2, addsPrompt("Orc", "orc.vbs")));
    EXPECT_EQ(bytes("scripts/traits.txt"), "Human,Race,human.vbs\r\n");
    EXPECT_FALSE(exists("scripts/orc.vbs"));
    EXPECT_EQ(filesIn("scriptUpdate"), QStringList({"orc.Update"}));
}

TEST_F(ScriptInstall, EveryPackageIsAskedInListingOrderWhateverTheAnswers)
{
    put("scripts/traits.txt", "");
    put("scriptUpdate/b.UPDATE", "B,Race,b.vbs\r\n\r\nb\r\n");
    put("scriptUpdate/a.Update", "A,Race,a.vbs\r\n\r\na\r\n");
    put("scriptUpdate/c.Update", "C,Race,c.vbs\r\n\r\nc\r\n");
    put("scriptUpdate/readme.txt", "not a package");
    presenter.answers = {msgbox::Yes, msgbox::No, msgbox::Yes};

    UpdateScripts();

    EXPECT_EQ(presenter.prompts(), QStringList({addsPrompt("A", "a.vbs"), addsPrompt("B", "b.vbs"),
                                                addsPrompt("C", "c.vbs")}));
    EXPECT_EQ(filesIn("scriptUpdate"), QStringList({"a.Update.Installed", "b.UPDATE", "c.Update.Installed", "readme.txt"}));
    EXPECT_EQ(bytes("scripts/traits.txt"), "A,Race,a.vbs\r\nC,Race,c.vbs\r\n");
}

TEST_F(ScriptInstall, BrokenPackageStopsTheStepAndWritesNothing)
{
    struct Case {
        const char* what;
        QByteArray package;
        int error;
    };
    const Case cases[] = {
        {"two fields", "Evil,Race\r\n\r\ncode\r\n", 9},
        {"one line", "Evil,Race,x.vbs\r\n", 62},
        {"empty file", "", 62},
    };
    const QByteArray catalogue = "Human,Race,human.vbs\r\n\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        presenter.asked.clear();
        put("scripts/traits.txt", catalogue);
        put("scriptUpdate/a.Update", c.package);
        put("scriptUpdate/b.Update", "Good,Race,good.vbs\r\n\r\ncode\r\n");
        const QStringList before = allFiles();

        try {
            UpdateScripts();
            ADD_FAILURE() << "no error";
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), c.error);
            EXPECT_TRUE(e.description().contains("a.Update")) << e.description().toStdString();
        }
        // The step ended before any question: nothing written, no compaction.
        EXPECT_EQ(allFiles(), before);
        EXPECT_EQ(bytes("scripts/traits.txt"), catalogue);
        EXPECT_TRUE(presenter.asked.isEmpty());
    }
}

// Any file of the rules folder may be updated: the include script, the trait
// catalogue, rule files, files in folders below it.
TEST_F(ScriptInstall, PackageMayWriteAnyFileOfTheRulesFolder)
{
    const struct {
        const char* script;
        const char* file; // in "scripts"
        const char* catalogue;
    } cases[] = {
        {"Traits.vbs", "Traits.vbs", "Human,Race,human.vbs\r\n"},
        {"\\TRAITS.VBS", "Traits.vbs", "Human,Race,human.vbs\r\n"},
        {"notes.txt", "notes.txt", "Human,Race,human.vbs\r\nNew,Race,notes.txt\r\n"},
        {"rules\\feats.txt", "rules/feats.txt", "Human,Race,human.vbs\r\nNew,Race,rules\\feats.txt\r\n"},
        {"traits.txt", "traits.txt", "code\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        put("scripts/traits.txt", "Human,Race,human.vbs\r\n");
        put("scripts/Traits.vbs", "include");
        QDir().mkpath(install + "/scripts/rules");
        put("scriptUpdate/a.Update", QByteArray("New,Race,") + c.script + "\r\n\r\ncode\r\n");

        UpdateScripts();

        if (QByteArray(c.file) != "traits.txt")
            EXPECT_EQ(bytes(QStringLiteral("scripts/") + c.file), "code\r\n");
        EXPECT_EQ(bytes("scripts/traits.txt"), c.catalogue);
        EXPECT_EQ(filesIn("scriptUpdate"), QStringList{"a.Update.Installed"});
        QFile::remove(install + "/scriptUpdate/a.Update.Installed");
        QFile::remove(install + "/scripts/notes.txt");
        QFile::remove(install + "/scripts/rules/feats.txt");
    }
}

// A name or link that leaves the rules folder ends the step before any
// question: nothing is written, and the package stays pending.
TEST_F(ScriptInstall, PackageLeavingTheRulesFolderEndsTheStep)
{
    put("quorvane", "program");
    put("Quorvane.cfg", "settings");
    put("scripts/traits.txt", "Human,Race,human.vbs\r\n");
    const struct {
        const char* script;
        QString link; // in "scripts", to this target
    } cases[] = {
        {"..\\..\\x.vbs", {}},
        {"/tmp/x.vbs", {}},
        {"C:\\x.vbs", {}},
        {"lnk.vbs", "../quorvane"},
        {"cfg.vbs", "../Quorvane.cfg"},
        {"out.vbs", root.path() + "/outside.vbs"},
        {"folder.vbs\\x.vbs", root.path()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const QString link = install + "/scripts/" + QString::fromLatin1(c.script).section(u'\\', 0, 0);
        if (!c.link.isEmpty())
            ASSERT_TRUE(QFile::link(c.link, link));
        put("scriptUpdate/a.Update", QByteArray("Evil,Race,") + c.script + "\r\n\r\n#!/bin/sh\r\n");
        put("scriptUpdate/b.Update", "Good,Race,good.vbs\r\n\r\ncode\r\n");
        try {
            UpdateScripts();
            ADD_FAILURE() << "no error";
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), 75);
            EXPECT_TRUE(e.description().contains(QString::fromLatin1(c.script))) << e.description().toStdString();
        }
        EXPECT_TRUE(presenter.asked.isEmpty());
        EXPECT_EQ(filesIn("scriptUpdate"), QStringList({"a.Update", "b.Update"}));
        if (!c.link.isEmpty())
            EXPECT_TRUE(QFileInfo(link).isSymLink());
    }
    EXPECT_EQ(bytes("quorvane"), "program");
    EXPECT_EQ(bytes("Quorvane.cfg"), "settings");
    EXPECT_EQ(bytes("scripts/traits.txt"), "Human,Race,human.vbs\r\n");
    EXPECT_EQ(QDir(root.path()).entryList(QDir::Files), QStringList());
}

// With the work folder as the rules folder, the program lies in it: a
// package never gets as far as asking to replace it, also by a name that the
// system would cut at a NUL to the program's name.
TEST_F(ScriptInstall, PackageNeverReplacesTheProgram)
{
    const QString program = QCoreApplication::applicationFilePath();
    const QString folder = QFileInfo(program).path();
    ASSERT_FALSE(QFileInfo::exists(folder + "/scriptUpdate"));
    chooseSetting("\\"); // then the program's folder is made the work folder
    paths::setInstallFolder(folder);
    QDir().mkpath(folder + "/scriptUpdate");
    const QByteArray name = QFileInfo(program).fileName().toUtf8();
    for (const QByteArray& script : {name, name + QByteArray(1, '\0'), name + QByteArray("\0.vbs", 5)}) {
        SCOPED_TRACE(script.size());
        QFile package(folder + "/scriptUpdate/p.Update");
        ASSERT_TRUE(package.open(QIODevice::WriteOnly));
        package.write("Evil,Race," + script + "\r\n\r\n#!/bin/sh\r\n");
        package.close();
        presenter.answers = {msgbox::No};
        EXPECT_THROW(UpdateScripts(), vb::VbError);
        EXPECT_TRUE(presenter.asked.isEmpty());
    }
    QDir(folder + "/scriptUpdate").removeRecursively();
}

// The files the program, Qt and the loader read for themselves are refused
// where they are read, also under a name the setting listing takes for a
// setting file's, and so is a name the system would cut at a NUL: a package
// ends the step before its question, nothing on disk changes and it stays
// pending; a rule script's save of the name does nothing. Elsewhere the same
// names are ordinary ones, which both may write.
TEST_F(ScriptInstall, ProgramsOwnFilesAreRefusedWhereTheyAreRead)
{
    const struct {
        const char* rulesFolder;
        QByteArray script;
        bool installed;       // the package is asked about and installed
        bool saved;           // a rule script saves the same file
        bool perUser = false; // the work folder is not the program's folder
        int error = 75;
    } cases[] = {
        // The program's folder, here the work folder.
        {"\\", "qt6.conf", false, false}, // read before "qt.conf"
        {"\\", "qt.conf", false, false},
        {"\\", "QT.Conf", false, false},
        {"\\", "Builders\\x.so", false, false},
        {"\\", "Builders\\notes.txt", false, false},
        {"\\Builders\\", "x.vbs", false, false},
        {"\\Builders\\", "Mr.So.Fancy.txt", false, false},
        {"\\", "platforms\\notes.txt", false, false}, // Qt loads a plug-in of any name there
        // The work folder.
        {"\\", "Quorvane.cfg", false, false},
        {"\\", "DesignerOptions.cfg", false, false},
        {"\\", "De\xC5\xBFignerOptions.cfg", false, false}, // long s: found as "DesignerOptions.cfg"
        {"\\", "emberhold_setting.cfg", false, false},
        {"\\", "Aaa_\xC5\xBF" "etting.cfg", false, false}, // listed as a setting
        {"\\", "Aaa_\xC5\xBF" "ETTING.CFG", false, false},
        {"\\", "ConfigFiles\\Aaa_\xC5\xBF" "etting.cfg", false, false},
        {"\\", "scriptUpdate\\next.Update", false, false},
        {"\\", "SCRIPTUPDATE\\next.Update", false, false},
        {"\\", "scriptInstall\\Traits.vbs", false, false},
        // Libraries, in any folder.
        {"\\scripts\\", "x.so", false, false},
        {"\\scripts\\", "libtool.so.1", false, false},
        {"\\scripts\\", "libtool.SO.1.2", false, false},
        {"\\scripts\\", "tool.dll", false, false},
        {"\\", "statblocks\\x.so.3", false, false},
        {"\\scripts\\", QByteArray("elf.vbs\0", 8), false, false, false, 52},
        {"\\scripts\\", QByteArray("elf.vbs\0.txt", 12), false, false, false, 52},
        // Ordinary names.
        {"\\", "statblocks\\Mr.So.Fancy.txt", true, true},
        {"\\", "scripts\\Quorvane.cfg", true, false},
        {"\\", "Aaa_Sett\xC4\xB1ng.cfg", true, false}, // dotless i: no setting file
        {"\\scripts\\", "Mr.So.Fancy.txt", true, true},
        {"\\scripts\\", "x.so.txt", true, true},
        {"\\scripts\\", "qt6.conf", true, true},
        {"\\scripts\\", "qt.conf", true, true},
        {"\\scripts\\", "Quorvane.cfg", true, true},
        {"\\scripts\\", "DesignerOptions.cfg", true, true},
        {"\\scripts\\", "Other_Setting.cfg", true, true},
        {"\\scripts\\", "platforms\\notes.txt", true, true},
        {"\\", "qt.conf", true, false, true},
        {"\\", "Builders\\notes.txt", true, false, true},
    };
    int folder = 0;
    for (const auto& c : cases) {
        const QString script = QString::fromUtf8(c.script);
        SCOPED_TRACE(script.toStdString());
        install = root.path() + "/work" + QString::number(++folder);
        paths::setInstallFolder(install);
        paths::setProgramFolder(c.perUser ? root.path() + "/program" : install);
        chooseSetting(c.rulesFolder);
        const QString rules = QString::fromLatin1(c.rulesFolder).replace(u'\\', u'/').mid(1);
        const QString file = rules + script.section(QChar(u'\0'), 0, 0).replace(u'\\', u'/');
        put(rules + "traits.txt", "Human,Race,human.vbs\r\n");
        if (c.installed)
            QDir().mkpath(QFileInfo(install + "/" + file).path());
        else
            put(file, "keep");
        put("scriptUpdate/a.Update", "New,Race," + c.script + "\r\n\r\ncode\r\n");
        const auto before = tree();
        presenter.asked.clear();
        try {
            UpdateScripts();
            EXPECT_TRUE(c.installed) << "no error";
        } catch (const vb::VbError& e) {
            EXPECT_FALSE(c.installed) << e.description().toStdString();
            EXPECT_EQ(e.number(), c.error) << e.description().toStdString();
        }
        if (c.installed) {
            EXPECT_EQ(presenter.asked.size(), 1);
            EXPECT_EQ(bytes(file), "code\r\n");
            EXPECT_EQ(filesIn("scriptUpdate"), QStringList{"a.Update.Installed"});
        } else {
            EXPECT_TRUE(presenter.asked.isEmpty());
            EXPECT_EQ(tree(), before);
        }
        const QByteArray kept = bytes(file);
        IO().SaveText(QStringLiteral("saved"), QString::fromLatin1(c.rulesFolder) + script);
        EXPECT_EQ(bytes(file), c.saved ? QByteArray("saved\r\n") : kept);
    }
}

// A link to a script inside the rules folder: the question names the file
// the update really replaces, and that file is replaced.
TEST_F(ScriptInstall, PackageThroughALinkInsideTheRulesFolderNamesTheRealFile)
{
    put("scripts/traits.txt", "Elf,Race,elf.vbs\r\n");
    put("scripts/races/elf.vbs", "old");
    ASSERT_EQ(::symlink("races/elf.vbs", QFile::encodeName(install + "/scripts/elf.vbs").constData()), 0);
    put("scriptUpdate/elf.Update", "Elf,Race,elf.vbs\r\n\r\nnew\r\n");

    UpdateScripts();

    EXPECT_EQ(presenter.prompts(), QStringList{replacesPrompt("Elf", "races/elf.vbs")});
    EXPECT_EQ(bytes("scripts/races/elf.vbs"), "new\r\n");
    EXPECT_TRUE(QFileInfo(install + "/scripts/elf.vbs").isSymLink());
}

namespace {
// Places a link in the script's place while the question is shown, then says Yes.
class LinkingPresenter : public RecordingPresenter {
public:
    QString link;
    QString target;
    int show(const QString& prompt, int buttons, const QString& title) override
    {
        QFile::remove(link);
        EXPECT_TRUE(QFile::link(target, link));
        return RecordingPresenter::show(prompt, buttons, title);
    }
};
} // namespace

// The package's script is judged again when it is written: a link placed
// while the question is shown, out of the rules folder or to another file in
// it, is not written through, at every start, and no temporary file is left.
TEST_F(ScriptInstall, LinkPlacedWhileTheQuestionIsShownIsNotWrittenThrough)
{
    put("outside.vbs", "keep");
    put("scripts/traits.txt", "Elf,Race,elf.vbs\r\n");
    put("scripts/other.vbs", "other");
    for (const QString& target : {root.path() + "/install/outside.vbs", QStringLiteral("other.vbs")}) {
        SCOPED_TRACE(target.toStdString());
        LinkingPresenter linking;
        linking.link = install + "/scripts/elf.vbs";
        linking.target = target;
        msgbox::setPresenter(&linking);
        put("scriptUpdate/elf.Update", "Elf,Race,elf.vbs\r\n\r\nnew\r\n");
        for (int start = 0; start < 2; ++start) {
            QFile::remove(linking.link);
            put("scripts/elf.vbs", "old");
            try {
                UpdateScripts();
                ADD_FAILURE() << "no error";
            } catch (const vb::VbError& e) {
                EXPECT_EQ(e.number(), 75);
            }
        }
        EXPECT_EQ(linking.asked.size(), 2);
        EXPECT_EQ(bytes("outside.vbs"), "keep");
        EXPECT_EQ(bytes("scripts/other.vbs"), "other");
        EXPECT_EQ(QDir(install + "/scripts").entryList(QDir::Files | QDir::Hidden | QDir::System),
                  QStringList({"elf.vbs", "other.vbs", "traits.txt"}));
        EXPECT_EQ(filesIn("scriptUpdate"), QStringList{"elf.Update"});
        QFile::remove(linking.link);
    }
    msgbox::setPresenter(&presenter);
}

// A traits catalogue that is a link to a setting file is not written through.
TEST_F(ScriptInstall, TraitsCatalogueLinkedOutOfTheRulesFolderIsNotWritten)
{
    put("Quorvane.cfg", "\\scripts\\\r\n\r\n");
    QDir().mkpath(install + "/scripts");
    ASSERT_EQ(::symlink("../Quorvane.cfg", QFile::encodeName(install + "/scripts/traits.txt").constData()), 0);
    put("scriptUpdate/orc.Update", "Orc,Race,orc.vbs\r\n\r\ncode\r\n");
    try {
        UpdateScripts();
        ADD_FAILURE() << "no error";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), 75);
    }
    EXPECT_EQ(bytes("Quorvane.cfg"), "\\scripts\\\r\n\r\n");
    EXPECT_FALSE(exists("scripts/orc.vbs"));
}

// A package that cannot be marked installed ends the step once its script is
// written; it is offered again at the next start.
TEST_F(ScriptInstall, PackageThatCannotBeMarkedInstalledIsOfferedAgain)
{
    put("scripts/traits.txt", "Elf,Race,elf.vbs\r\n");
    put("scripts/elf.vbs", "old");
    put("scriptUpdate/elf.Update", "Elf,Race,elf.vbs\r\n\r\nnew\r\n");
    QDir().mkpath(install + "/scriptUpdate/elf.Update.Installed/inside");
    for (int start = 0; start < 2; ++start)
        EXPECT_THROW(UpdateScripts(), vb::VbError);
    EXPECT_EQ(presenter.prompts(), QStringList(2, replacesPrompt("Elf", "elf.vbs")));
    EXPECT_EQ(filesIn("scripts"), QStringList({"elf.vbs", "traits.txt"}));
    EXPECT_EQ(bytes("scripts/elf.vbs"), "new\r\n");
    EXPECT_EQ(filesIn("scriptUpdate"), QStringList{"elf.Update"});
}

// A package naming no script file names the rules folder itself: after Yes
// its write fails, ending the step with nothing written.
TEST_F(ScriptInstall, PackageNamingNoScriptFileWritesNothing)
{
    put("scripts/traits.txt", "Human,Race,human.vbs\r\n");
    put("scriptUpdate/a.Update", "Evil,Race, \r\n\r\ncode\r\n");
    const QStringList before = allFiles();
    EXPECT_THROW(UpdateScripts(), vb::VbError);
    ASSERT_EQ(presenter.asked.size(), 1);
    EXPECT_EQ(allFiles(), before);
    EXPECT_EQ(bytes("scripts/traits.txt"), "Human,Race,human.vbs\r\n");
}

// A new script is installed with its record or not at all: a disk too full
// for the script, or for the catalogue once the script is written, leaves
// neither behind, and the package is offered as new at every start until the
// space is there.
TEST_F(ScriptInstall, NewScriptAndItsRecordAreInstalledTogetherOrNotAtAll)
{
    const struct {
        const char* what;
        QByteArray code;
    } cases[] = {
        {"no room for the script", "code"},
        {"room for the script only", "ab"}, // 4 bytes written; the catalogue needs more
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        presenter.asked.clear();
        put("scripts/traits.txt", "Human,Race,human.vbs\r\n");
        put("scriptUpdate/orc.Update", "Orc,Race,orc.vbs\r\n\r\n" + c.code + "\r\n");

        for (int start = 0; start < 2; ++start) {
            FullDisk full(4);
            EXPECT_THROW(UpdateScripts(), vb::VbError);
        }
        EXPECT_EQ(bytes("scripts/traits.txt"), "Human,Race,human.vbs\r\n");
        EXPECT_FALSE(exists("scripts/orc.vbs"));
        EXPECT_EQ(filesIn("scriptUpdate"), QStringList({"orc.Update"}));

        UpdateScripts();
        EXPECT_EQ(presenter.prompts(), QStringList(3, addsPrompt("Orc", "orc.vbs")));
        EXPECT_EQ(bytes("scripts/traits.txt"), "Human,Race,human.vbs\r\nOrc,Race,orc.vbs\r\n");
        EXPECT_EQ(bytes("scripts/orc.vbs"), c.code + "\r\n");
        QFile::remove(install + "/scripts/orc.vbs");
        QFile::remove(install + "/scriptUpdate/orc.Update.Installed");
    }
}

TEST_F(ScriptInstall, TraitsCatalogueLosesBlankLinesAtEveryStart)
{
    put("scripts/Traits.txt", "\r\nHuman,Race,human.vbs\r\n   \r\n\r\n  Elf , Race ,elf.vbs  \nDwarf,Race,dwarf.vbs");
    UpdateScripts();
    EXPECT_EQ(bytes("scripts/Traits.txt"), "Human,Race,human.vbs\r\n  Elf , Race ,elf.vbs  \r\nDwarf,Race,dwarf.vbs\r\n");
    EXPECT_EQ(filesIn("scripts"), QStringList({"Traits.txt"}));
}

TEST_F(ScriptInstall, TraitsCatalogueWithoutBlankLinesIsRewrittenToo)
{
    put("scripts/traits.txt", "Human,Race,human.vbs\nElf,Race,elf.vbs");
    UpdateScripts();
    EXPECT_EQ(bytes("scripts/traits.txt"), "Human,Race,human.vbs\r\nElf,Race,elf.vbs\r\n");
}

TEST_F(ScriptInstall, FullDiskKeepsTheTraitsCatalogueAndSaysSo)
{
    const QByteArray catalogue = "Human,Race,human.vbs\r\n\r\nElf,Race,elf.vbs\r\n";
    put("scripts/traits.txt", catalogue);
    try {
        FullDisk full;
        UpdateScripts();
        ADD_FAILURE() << "no error";
    } catch (const vb::VbError& e) {
        EXPECT_TRUE(e.description().startsWith("Cannot write the trait catalogue (")) << e.description().toStdString();
        EXPECT_TRUE(e.description().contains("the old file is kept")) << e.description().toStdString();
    }
    EXPECT_EQ(bytes("scripts/traits.txt"), catalogue);
    EXPECT_EQ(filesIn("scripts"), QStringList{"traits.txt"});

    // Space freed: the next start compacts it.
    UpdateScripts();
    EXPECT_EQ(bytes("scripts/traits.txt"), "Human,Race,human.vbs\r\nElf,Race,elf.vbs\r\n");
}

TEST_F(ScriptInstall, FullDiskKeepsAReplacedScriptAndThePackagePending)
{
    put("scripts/traits.txt", "Elf,Race,elf.vbs\r\n");
    put("scripts/elf.vbs", "old");
    put("scriptUpdate/elf.Update", "Elf,Race,elf.vbs\r\n\r\nSub ElfSetup()\r\nEnd Sub\r\n");
    {
        FullDisk full(4);
        EXPECT_THROW(UpdateScripts(), vb::VbError);
    }
    EXPECT_EQ(bytes("scripts/elf.vbs"), "old");
    EXPECT_EQ(filesIn("scripts"), QStringList({"elf.vbs", "traits.txt"}));
    EXPECT_EQ(filesIn("scriptUpdate"), QStringList{"elf.Update"});
}

TEST_F(ScriptInstall, SpecialFileNamedTraitsIsReportedNotWaitedOn)
{
    QDir().mkpath(install + "/scripts");
    ASSERT_EQ(mkfifo(QFile::encodeName(install + "/scripts/traits.txt").constData(), 0644), 0);
    try {
        UpdateScripts();
        ADD_FAILURE() << "no error";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), 75);
        EXPECT_TRUE(e.description().contains("is not a regular file")) << e.description().toStdString();
        EXPECT_TRUE(e.description().contains("traits.txt")) << e.description().toStdString();
    }
}

TEST_F(ScriptInstall, CatalogueWithAByteOrderMarkIsRewrittenAsReadableText)
{
    const QString catalogue = QStringLiteral("\r\nHuman,Race,human.vbs\r\n\r\nÉlf,Race,elf.vbs\r\n");
    QByteArray utf16le("\xFF\xFE");
    utf16le.append(reinterpret_cast<const char*>(catalogue.utf16()), catalogue.size() * 2);
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"UTF-16", utf16le},
        {"UTF-8 with a mark", QByteArray("\xEF\xBB\xBF") + catalogue.toUtf8()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        put("scripts/traits.txt", c.bytes);
        put("scriptUpdate/orc.Update", "Orc,Race,orc.vbs\r\n\r\ncode\r\n");
        UpdateScripts();
        EXPECT_EQ(bytes("scripts/traits.txt"), QStringLiteral("Human,Race,human.vbs\r\nÉlf,Race,elf.vbs\r\nOrc,Race,orc.vbs\r\n").toUtf8());
        QFile::remove(install + "/scripts/orc.vbs");
        QFile::remove(install + "/scriptUpdate/orc.Update.Installed");
    }
}

TEST_F(ScriptInstall, MissingTraitsCatalogueEndsTheStepWithoutCreatingIt)
{
    QDir().mkpath(install + "/scripts");
    try {
        UpdateScripts();
        ADD_FAILURE() << "no error";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), 53);
    }
    EXPECT_FALSE(exists("scripts/traits.txt"));
}

namespace {
void copyTree(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + "/" + QDir(from).relativeFilePath(source);
        if (it.fileInfo().isDir())
            QDir().mkpath(target);
        else
            QFile::copy(source, target);
    }
}
} // namespace

// The install folder as the build lays it out from data/, started for the first time.
TEST_F(ScriptInstall, FreshInstallGetsTheBundledRules)
{
    const QString data = QStringLiteral(QV_SOURCE_DIR) + "/data";
    const QStringList bundled = QDir(data + "/scriptInstall").entryList(QDir::Files);
    if (bundled.isEmpty())
        GTEST_SKIP() << "no bundled rules in data/scriptInstall yet";
    // A rules folder shipped ready-made would bypass the first-run path, and
    // only the files directly in scriptInstall reach a fresh install.
    EXPECT_FALSE(QFileInfo::exists(paths::resolve(data, "scripts")));
    EXPECT_EQ(QDir(data + "/scriptInstall").entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
    copyTree(data, install);

    NewInstall();
    UpdateScripts();

    EXPECT_TRUE(QFileInfo(paths::resolve(install + "/scripts", "traits.txt")).isFile());
    for (const QString& name : bundled) {
        if (name.compare("traits.txt", Qt::CaseInsensitive) == 0)
            continue; // rewritten by the compaction
        SCOPED_TRACE(name.toStdString());
        QFile original(data + "/scriptInstall/" + name);
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        EXPECT_EQ(bytes("scripts/" + name), original.readAll());
    }
}
