/*
 * Tests workfolder::writable and workfolder::choose against real temporary folders, reading back
 * both the returned WorkFolder fields (folder, copied, failed, unmade, resumed) and the files left
 * on disk. Several tests call choose more than once on the same folders. This checks that the user
 * folder is seeded from the install, that an interrupted first copy is finished on a later start,
 * and that files the user changed are never replaced. FullDisk limits free space for one call, and
 * writableAsUser forks to check permissions as a user who is not root.
 */
#include "core/files/work_folder.h"
#include "tests/support/full_disk.h"
#include "tests/support/qt_print.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Parent folders are made first so nested paths such as ConfigFiles/A_Setting.cfg can be written;
// the ASSERT_TRUE on open returns from put only, not from the calling test.
void put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A missing file reads as "<missing>" rather than an empty array, so it can never compare equal to
// expected content.
QByteArray bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The write check on a folder of the given mode, as a user who is not root:
// root may write anywhere, so as root the check runs in a child that becomes "nobody".
bool writableAsUser(const QString& folder, mode_t mode)
{
    // The mode is set before either branch so the direct check and the forked one see the same
    // permissions; chmod's result is not checked.
    chmod(QFile::encodeName(folder).constData(), mode);
    if (geteuid() != 0)
        return workfolder::writable(folder);
    // Precondition when root: "nobody" must exist, which WriteCheck makes sure of before calling,
    // or the dereference below has nothing to read.
    const passwd* nobody = getpwnam("nobody");
    const pid_t child = fork();
    if (child == 0) {
        // The group is dropped before the user, because after setuid the child can no longer
        // change its group; exit code 2 keeps a failed switch apart from the 0/1 answer.
        if (setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0)
            _exit(2);
        // The answer travels in the exit status, 1 for writable and 0 for not; _exit leaves the
        // child without running the test framework's exit handling.
        _exit(workfolder::writable(folder) ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A crash or a failed switch (status 2) is reported as a failure without stopping the test,
    // and the return below then counts as not writable.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) < 2);
    return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}
} // namespace

TEST(WorkFolder, WriteCheck)
{
    QTemporaryDir dir;
    put(dir.path() + "/file.txt", "x");
    QDir().mkpath(dir.path() + "/readonly");
    chmod(QFile::encodeName(dir.path()).constData(), 0755); // lets "nobody" reach the folder

    EXPECT_TRUE(workfolder::writable(dir.path()));
    // A path that does not exist and a plain file both count as not writable.
    EXPECT_FALSE(workfolder::writable(dir.path() + "/missing"));
    EXPECT_FALSE(workfolder::writable(dir.path() + "/file.txt"));
    // The read-only checks need a user without root's rights, so they are skipped only in that
    // case; the three checks above have already run.
    if (geteuid() == 0 && !getpwnam("nobody"))
        GTEST_SKIP() << "no user \"nobody\" to check a read-only folder as";
    // The two calls differ only in the folder's mode, so the mode alone decides the result.
    EXPECT_TRUE(writableAsUser(dir.path() + "/readonly", 0777));
    EXPECT_FALSE(writableAsUser(dir.path() + "/readonly", 0555));
    // Hidden entries are listed too, so any leftover entry, dotted names included, would change
    // this list.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"file.txt", "readonly"})); // the check leaves nothing behind
}

TEST(WorkFolder, WritableInstallIsUsedAsItIs)
{
    QTemporaryDir install;
    QTemporaryDir home;
    // The user path does not exist beforehand, and the last check shows choose does not create it
    // when the install folder is used.
    const workfolder::WorkFolder work = workfolder::choose(install.path(), home.path() + "/user", true, QString());
    EXPECT_EQ(work.folder, install.path());
    EXPECT_TRUE(work.copied.isEmpty());
    EXPECT_TRUE(work.unmade.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(home.path() + "/user"));
}

TEST(WorkFolder, ReadOnlyInstallSeedsTheUserFolderOnceWithoutReplacing)
{
    QTemporaryDir install;
    QTemporaryDir home;
    const QString user = home.path() + "/share/Quorvane";
    // This file sits at the path passed as the last argument to choose, and it is the one install
    // file not copied into the user folder.
    put(install.path() + "/Quorvane", "program");
    put(install.path() + "/ConfigFiles/A_Setting.cfg", ":A:\\a\\::Std:yes::");
    put(install.path() + "/scriptInstall/traits.txt", "bundled");

    workfolder::WorkFolder work = workfolder::choose(install.path(), user, false, install.path() + "/Quorvane");
    EXPECT_EQ(work.folder, user);
    // Sorted because the order of copied is not part of what choose promises here.
    work.copied.sort();
    EXPECT_EQ(work.copied, QStringList({"ConfigFiles/A_Setting.cfg", "scriptInstall/traits.txt"}));
    EXPECT_FALSE(QFileInfo::exists(user + "/Quorvane"));
    EXPECT_EQ(bytes(user + "/scriptInstall/traits.txt"), "bundled");

    // The user's folder is theirs from now on.
    put(user + "/scriptInstall/traits.txt", "edited");
    // A file added to the install after the first copy is not copied on a later start, since
    // copied stays empty.
    put(install.path() + "/scriptInstall/new.vbs", "new");
    work = workfolder::choose(install.path(), user, false, install.path() + "/Quorvane");
    EXPECT_TRUE(work.copied.isEmpty());
    EXPECT_EQ(bytes(user + "/scriptInstall/traits.txt"), "edited");
}

TEST(WorkFolder, InterruptedFirstCopyIsFinishedAtTheNextStart)
{
    QTemporaryDir install;
    QTemporaryDir home;
    const QString user = home.path() + "/Quorvane";
    put(install.path() + "/ConfigFiles/A_Setting.cfg", ":A:\\a\\::Std:yes::");
    put(install.path() + "/scriptInstall/traits.txt", "Human,Race,human.vbs");
    put(install.path() + "/scriptInstall/x.vbs", "'");

    workfolder::WorkFolder work;
    {
        // The braces confine FullDisk to this one call of choose; every later call runs after it
        // has left scope.
        FullDisk full; // room for the one-byte script only
        work = workfolder::choose(install.path(), user, false, QString());
    }
    EXPECT_EQ(work.folder, user);
    // Only the one-byte script fit: the two larger files land in failed, yet the user folder is
    // still chosen rather than the install.
    EXPECT_EQ(work.copied, QStringList{"scriptInstall/x.vbs"});
    EXPECT_EQ(work.failed.size(), 2);
    EXPECT_FALSE(QFileInfo::exists(user + "/ConfigFiles/A_Setting.cfg"));

    // Space freed: the next start copies what is missing and replaces nothing.
    put(user + "/scriptInstall/x.vbs", "edited");
    work = workfolder::choose(install.path(), user, false, QString());
    // resumed is set because the first copy had not finished.
    EXPECT_TRUE(work.resumed);
    work.copied.sort();
    EXPECT_EQ(work.copied, QStringList({"ConfigFiles/A_Setting.cfg", "scriptInstall/traits.txt"}));
    EXPECT_TRUE(work.failed.isEmpty());
    EXPECT_EQ(bytes(user + "/ConfigFiles/A_Setting.cfg"), ":A:\\a\\::Std:yes::");
    EXPECT_EQ(bytes(user + "/scriptInstall/x.vbs"), "edited");

    // Finished: later starts copy nothing, and the folder holds only the copies.
    QFile::remove(user + "/scriptInstall/traits.txt");
    work = workfolder::choose(install.path(), user, false, QString());
    EXPECT_FALSE(work.resumed);
    EXPECT_TRUE(work.copied.isEmpty());
    EXPECT_EQ(QDir(user).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({".first-copy-finished", "ConfigFiles", "scriptInstall"}));
}

// Only a finished first copy stops the copying: a folder that already holds
// files of its own, or an earlier copy that stopped with or without the mark
// an earlier version kept, gets what it lacks, and its own files stay.
TEST(WorkFolder, UserFolderIsCopiedIntoUntilItsFirstCopyIsFinished)
{
    // Each case lists files placed in the user folder before choose first runs.
    const struct {
        const char* what;
        QStringList present; // in the user folder before the start
    } cases[] = {
        {"a file of its own", {"notes.txt"}},
        {"a stopped copy without its mark", {"scriptInstall/x.vbs"}},
        {"a stopped copy with the old mark", {"scriptInstall/x.vbs", ".first-copy-unfinished"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir install;
        QTemporaryDir home;
        const QString user = home.path() + "/Quorvane";
        put(install.path() + "/ConfigFiles/A_Setting.cfg", ":A:\\a\\::Std:yes::");
        put(install.path() + "/scriptInstall/x.vbs", "'");
        for (const QString& name : c.present)
            put(user + u'/' + name, "own");

        workfolder::WorkFolder work = workfolder::choose(install.path(), user, false, QString());
        EXPECT_EQ(work.folder, user);
        EXPECT_TRUE(work.resumed);
        EXPECT_TRUE(work.failed.isEmpty());
        EXPECT_EQ(bytes(user + "/ConfigFiles/A_Setting.cfg"), ":A:\\a\\::Std:yes::");
        for (const QString& name : c.present) {
            // Dotted names are skipped because the old mark is expected to be removed, as checked
            // below, not kept.
            if (!name.startsWith(u'.'))
                EXPECT_EQ(bytes(user + u'/' + name), "own") << name.toStdString();
        }
        EXPECT_FALSE(QFileInfo::exists(user + "/.first-copy-unfinished"));

        // Once this start finished the copy, removing a copied file does not bring it back on the
        // next start.
        QFile::remove(user + "/ConfigFiles/A_Setting.cfg");
        work = workfolder::choose(install.path(), user, false, QString());
        EXPECT_TRUE(work.copied.isEmpty());
    }
}

TEST(WorkFolder, UserFolderThatCannotBeMadeLeavesTheInstallFolder)
{
    QTemporaryDir install;
    QTemporaryDir home;
    // A plain file where the parent folder should be makes the user folder impossible to create,
    // so choose keeps the install folder and reports the path in unmade.
    put(home.path() + "/share", "a file where the folder would go");
    const workfolder::WorkFolder work = workfolder::choose(install.path(), home.path() + "/share/Quorvane", false, QString());
    EXPECT_EQ(work.folder, install.path());
    EXPECT_EQ(work.unmade, home.path() + "/share/Quorvane");
}
