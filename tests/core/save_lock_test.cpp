#include "core/files/save_lock.h"
#include "tests/support/qt_print.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// One saver holds a file at a time: a second waits and gives up as busy, the
// next after the first is done gets it, and the lock file goes with the last hold.
TEST(SaveLock, OneSaverAtATime)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/party.rtf";
    {
        const SaveLock first(path, 0);
        ASSERT_EQ(first.state(), SaveLock::State::Held);
        EXPECT_TRUE(QFile::exists(path + ".lock"));
        const SaveLock second(path, 30);
        EXPECT_EQ(second.state(), SaveLock::State::Busy);
    }
    EXPECT_FALSE(QFile::exists(path + ".lock"));
    {
        const SaveLock third(path, 0);
        EXPECT_EQ(third.state(), SaveLock::State::Held);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

// A stray lock file that no saver holds (one that died) is taken over; where
// no lock file can be made the save goes on without one.
TEST(SaveLock, StrayLockFilesAndUnwritableFolders)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/party.rtf";
    ASSERT_TRUE(QFile(path + ".lock").open(QIODevice::WriteOnly));
    {
        const SaveLock lock(path, 0);
        EXPECT_EQ(lock.state(), SaveLock::State::Held);
    }
    EXPECT_FALSE(QFile::exists(path + ".lock"));
    const SaveLock missing(dir.path() + "/missing/party.rtf", 0);
    EXPECT_EQ(missing.state(), SaveLock::State::Unavailable);
}

// A link in the lock file's place (a rule set's archive, another user) is not
// opened: a dangling one does not create its target, and the save goes on
// without a lock as in a folder where none can be made.
TEST(SaveLock, LinkInTheLockFilesPlaceIsNotFollowed)
{
    QTemporaryDir dir;
    QTemporaryDir outside;
    const QString victim = outside.path() + "/victim.txt";
    {
        QFile f(victim);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep");
    }
    const QString path = dir.path() + "/party.rtf";
    for (const QString& target : {victim, outside.path() + "/made.txt"}) {
        SCOPED_TRACE(target.toStdString());
        QFile::remove(path + ".lock");
        ASSERT_TRUE(QFile::link(target, path + ".lock"));
        {
            const SaveLock lock(path, 0);
            EXPECT_EQ(lock.state(), SaveLock::State::Unavailable);
        }
        EXPECT_TRUE(QFileInfo(path + ".lock").isSymLink());
    }
    EXPECT_EQ(QDir(outside.path()).entryList(QDir::Files), QStringList{"victim.txt"});
    QFile f(victim);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "keep");
}
