/*
 * Writes error records to a log file and shows errors in a message box. UpdateLogFile is the entry
 * point: it appends the text built by logRecord, bumps the count and, when display is on, calls
 * ShowErrorMessage, which clears any override cursors before showing messageText in a modal box.
 * The log path comes from setLogFileName or defaults to a file in the program's folder.
 */
#include "spare_ui/error_log.h"

#include "platform/vb/vb_date.h"
#include "startup/chooser/app_utilities.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSysInfo>
#include <QWidget>

#include <pwd.h>
#include <unistd.h>

namespace spare {

namespace {

const QString CrLf = QStringLiteral("\r\n");

// Goes through a vb date serial so that the timestamp is formatted by the vb date and time rules.
QString nowText()
{
    const QDateTime now = QDateTime::currentDateTime();
    vb::DateParts parts;
    parts.year = now.date().year();
    parts.month = now.date().month();
    parts.day = now.date().day();
    parts.hour = now.time().hour();
    parts.minute = now.time().minute();
    parts.second = now.time().second();
    const double serial = vb::joinDate(parts);
    return vb::formatDatePart(serial) + QLatin1Char(' ') + vb::formatTimePart(serial);
}

} // namespace

// Looks up the effective user's passwd entry and falls back to the USER environment variable when
// there is none.
QString loginName()
{
    const passwd* user = getpwuid(geteuid());
    return user ? QString::fromLocal8Bit(user->pw_name) : qEnvironmentVariable("USER");
}

void clsError::setLogFileName(const QString& name)
{
    // A name that leaves the program's folder names the folder itself, which
    // cannot be opened as a log.
    const QString folder = GetAppPath();
    // Backslashes become slashes, and cleanPath resolves ".." parts. With a folder of /opt/app/,
    // "logs\\..\\err.txt" becomes /opt/app/err.txt and is kept, while "../err.txt" becomes
    // /opt/err.txt and is replaced by the folder.
    const QString path = QDir::cleanPath(folder + QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')));
    logFileName_ = path.startsWith(folder) ? folder + path.mid(folder.size()) : folder;
}

// The empty last line leaves a blank line between consecutive records in the log.
QString clsError::logRecord(const QString& moduleName, const QString& procedureName, vb::Long errorNumber,
                            const QString& description, const QString& source)
{
    const QString lines[] = {
        QStringLiteral("***** Error event record *****"),
        QStringLiteral("Event occured at: ") + nowText(),
        QStringLiteral("User: ") + loginName(),
        QStringLiteral("Computer: ") + QSysInfo::machineHostName(),
        QStringLiteral("Module Name : ") + moduleName,
        QStringLiteral("Procedure   : ") + procedureName,
        QStringLiteral("Error number: ") + QString::number(errorNumber),
        QStringLiteral("Error descr : ") + description,
        QStringLiteral("Error Source: ") + source,
        QString(40, QLatin1Char('=')),
        QString(),
    };
    QString record;
    for (const QString& line : lines)
        record += line + CrLf;
    return record;
}

// Lists the source before the number, in a different order from the log record.
QString clsError::messageText(const QString& moduleName, const QString& procedureName, vb::Long errorNumber,
                              const QString& description, const QString& source)
{
    return QStringLiteral("Program Error") + CrLf + QStringLiteral("Module Name : ") + moduleName + CrLf
        + QStringLiteral("Procedure   : ") + procedureName + CrLf + QStringLiteral("Error Source: ") + source + CrLf
        + QStringLiteral("Error Number: ") + QString::number(errorNumber) + CrLf
        + QStringLiteral("Error Desc  : ") + description + CrLf;
}

void clsError::UpdateLogFile(const QString& moduleName, const QString& procedureName, vb::Long errorNumber,
                             const QString& description, const QString& source)
{
    const QString path = logFileName_.isEmpty()
        ? GetAppPath() + QStringLiteral("ApplicationErrorLog.txt")
        : logFileName_;
    QFile log(path);
    // The file is opened in append mode, so earlier records stay. A failed open writes nothing,
    // and close on an unopened file does nothing.
    if (log.open(QIODevice::WriteOnly | QIODevice::Append))
        log.write(logRecord(moduleName, procedureName, errorNumber, description, source).toLocal8Bit());
    log.close();
    ++errCount_;
    if (displayErrMsg_) {
        const QCursor* pointer = QApplication::overrideCursor();
        // A wait cursor is popped only when it is the top override; ShowErrorMessage then removes
        // every override anyway.
        if (pointer && pointer->shape() == Qt::WaitCursor)
            QApplication::restoreOverrideCursor();
        ShowErrorMessage(moduleName, procedureName, errorNumber, description, source);
    }
}

void clsError::ResetMousePointers()
{
    // Override cursors stack, so restoring is repeated until none is left. Cursors set on
    // top-level windows themselves are cleared as well.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    for (QWidget* window : QApplication::topLevelWidgets())
        window->unsetCursor();
}

void clsError::ShowErrorMessage(const QString& moduleName, const QString& procedureName, vb::Long errorNumber,
                                const QString& description, const QString& source)
{
    ResetMousePointers();
    QMessageBox box(QMessageBox::Warning, QApplication::applicationName(),
                    messageText(moduleName, procedureName, errorNumber, description, source), QMessageBox::Ok);
    box.exec();
}

} // namespace spare
