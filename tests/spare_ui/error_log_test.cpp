// The error log: records appended beside the program, the count and the box.
#include "spare_ui/error_log.h"

#include "core/files/paths.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using spare::clsError;

namespace {

// Each test gets a fresh temporary install folder, which is reset afterwards so later tests do not
// write into a deleted folder.
struct ErrorLogFixture : ::testing::Test {
    QTemporaryDir folder;
    void SetUp() override { paths::setInstallFolder(folder.path()); }
    void TearDown() override { paths::setInstallFolder(QString()); }

    // Returns the named log file decoded as local 8-bit text, or an empty string when the file
    // cannot be opened.
    QString logText(const QString& name = QStringLiteral("ApplicationErrorLog.txt")) const
    {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    }
};

TEST_F(ErrorLogFixture, AppendsOneElevenLineRecordPerCall)
{
    QFile earlier(folder.filePath(QStringLiteral("ApplicationErrorLog.txt")));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier\r\n");
    earlier.close();

    clsError log;
    log.UpdateLogFile(QStringLiteral("modMain"), QStringLiteral("LoadAll"), -53, QStringLiteral("File not found"),
                      QStringLiteral("Quorvane"));
    log.UpdateLogFile(QStringLiteral("modMain"), QStringLiteral("SaveAll"), 5, QStringLiteral("two\r\nlines"),
                      QString());
    EXPECT_EQ(log.ErrCount(), 2);

    const QStringList lines = logText().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 1 + 11 + 12 + 1); // the second description spans two lines
    EXPECT_EQ(lines[0], QStringLiteral("earlier"));
    EXPECT_EQ(lines[1], QStringLiteral("***** Error event record *****"));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Event occured at: ")));
    EXPECT_EQ(lines[3], QStringLiteral("User: ") + spare::loginName());
    EXPECT_FALSE(spare::loginName().isEmpty());
    EXPECT_EQ(lines[4], QStringLiteral("Computer: ") + QSysInfo::machineHostName());
    const QStringList rest = {
        QStringLiteral("Module Name : modMain"), QStringLiteral("Procedure   : LoadAll"),
        QStringLiteral("Error number: -53"), QStringLiteral("Error descr : File not found"),
        QStringLiteral("Error Source: Quorvane"), QString(40, QLatin1Char('=')), QString(),
    };
    EXPECT_EQ(lines.mid(5, 7), rest);
    EXPECT_EQ(lines[12], QStringLiteral("***** Error event record *****"));
    EXPECT_EQ(lines[19], QStringLiteral("Error descr : two"));
    EXPECT_EQ(lines[20], QStringLiteral("lines"));
}

// Each failing write still raises ErrCount, which reaches 3. An empty name and a name with ".."
// are both stored as the install folder itself, and nothing appears in the default log or outside
// the folder. A plain file name is stored inside the install folder and written there.
TEST_F(ErrorLogFixture, CountsCallsThatCouldNotWrite)
{
    clsError log;
    struct Case { const char* name; QString stored; };
    const QString appFolder = folder.path() + QLatin1Char('/');
    const Case cases[] = {
        {"no such folder/log.txt", appFolder + QStringLiteral("no such folder/log.txt")},
        {"", appFolder},
        {"../outside.txt", appFolder},
    };
    for (const Case& c : cases) {
        log.setLogFileName(QString::fromLatin1(c.name));
        EXPECT_EQ(log.LogFileName(), c.stored) << c.name;
        log.UpdateLogFile(QStringLiteral("m"), QStringLiteral("p"), 1, QStringLiteral("d"), QStringLiteral("s"));
    }
    EXPECT_EQ(log.ErrCount(), 3);
    EXPECT_TRUE(logText().isEmpty());
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("../outside.txt"))));

    log.setLogFileName(QStringLiteral("mine.log"));
    log.UpdateLogFile(QStringLiteral("m"), QStringLiteral("p"), 1, QStringLiteral("d"), QStringLiteral("s"));
    EXPECT_TRUE(logText(QStringLiteral("mine.log")).contains(QStringLiteral("Procedure   : p")));
}

// With DisplayErrMsg on, UpdateLogFile shows a modal box. The zero-delay timer runs inside that
// box's event loop, reads its text and the override cursor, and accepts it. The box's labels and
// field order differ from the file record, and the wait cursor is cleared before the box appears.
TEST_F(ErrorLogFixture, ShowsTheBoxWithTheDefaultPointerWhenAsked)
{
    clsError log;
    log.setDisplayErrMsg(true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString shown;
    bool hourglass = true;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->text();
        hourglass = QApplication::overrideCursor() != nullptr;
        box->accept();
    });
    log.UpdateLogFile(QStringLiteral("modMain"), QStringLiteral("LoadAll"), 53, QStringLiteral("File not found"),
                      QStringLiteral("Quorvane"));
    EXPECT_EQ(shown, QStringLiteral("Program Error\r\nModule Name : modMain\r\nProcedure   : LoadAll\r\n"
                                    "Error Source: Quorvane\r\nError Number: 53\r\nError Desc  : File not found\r\n"));
    EXPECT_FALSE(hourglass);
    EXPECT_EQ(log.ErrCount(), 1);
}

} // namespace
