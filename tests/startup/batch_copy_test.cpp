// Copies made lasting together: in order, and a failed one stops the rest
// without leaving a partial or temporary file.
#include "startup/chooser/batch_copy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct BatchCopy : ::testing::Test {
    QTemporaryDir root;

    QString at(const QString& name) const { return root.path() + u'/' + name; }
    void put(const QString& name, const QByteArray& bytes) const
    {
        QFile f(at(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray bytes(const QString& name) const
    {
        QFile f(at(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    }
    // Every file of the target folder, hidden ones too.
    QStringList targets() const
    {
        return QDir(at("to")).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
};

} // namespace

TEST_F(BatchCopy, CopiesInOrderWithTheSourcesPermissions)
{
    QDir().mkpath(at("from"));
    QDir().mkpath(at("to"));
    put("from/a.txt", "alpha");
    put("from/b.vbs", QByteArray(200000, 'b')); // more than one read
    QFile::setPermissions(at("from/b.vbs"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    EXPECT_EQ(copyAllOrStop({{at("from/a.txt"), at("to/a.txt")}, {at("from/b.vbs"), at("to/b.vbs")}}), -1);
    EXPECT_EQ(targets(), QStringList({"a.txt", "b.vbs"}));
    EXPECT_EQ(bytes("to/a.txt"), "alpha");
    EXPECT_EQ(bytes("to/b.vbs"), QByteArray(200000, 'b'));
    EXPECT_EQ(QFile::permissions(at("to/b.vbs")) & 0x0FFF, QFile::permissions(at("from/b.vbs")) & 0x0FFF);
}

TEST_F(BatchCopy, AFailedCopyKeepsTheOnesBeforeItAndStopsTheRest)
{
    struct Case { const char* why; int failedAt; };
    for (const Case& c : {Case{"missing source", 1}, Case{"target there already", 2}}) {
        SCOPED_TRACE(c.why);
        QDir(at("to")).removeRecursively();
        QDir().mkpath(at("from"));
        QDir().mkpath(at("to"));
        for (const char* name : {"a", "b", "c", "d"})
            put(QStringLiteral("from/%1").arg(name), name);
        if (c.failedAt == 1)
            QFile::remove(at("from/b"));
        else
            put("to/c", "the user's");
        std::vector<FileCopy> copies;
        for (const char* name : {"a", "b", "c", "d"})
            copies.push_back({at(QStringLiteral("from/%1").arg(name)), at(QStringLiteral("to/%1").arg(name))});
        EXPECT_EQ(copyAllOrStop(copies), c.failedAt);
        EXPECT_EQ(targets(), c.failedAt == 1 ? QStringList({"a"}) : QStringList({"a", "b", "c"}));
        if (c.failedAt == 2)
            EXPECT_EQ(bytes("to/c"), "the user's");
    }
}
