#pragma once
// clsError: appends one record per error to a text log beside the program
// ("ApplicationErrorLog.txt" unless LogFileName names another file there),
// counts the calls and, when asked to, shows the error in a message box. A log
// that cannot be written is passed over: the count still grows and the box
// still shows.
#include "platform/vb/vb_rules.h"

#include <QString>

namespace spare {

// The user's login name, as the error record names the user.
QString loginName();

class clsError {
public:
    vb::Long ErrCount() const { return errCount_; }
    bool DisplayErrMsg() const { return displayErrMsg_; }
    void setDisplayErrMsg(bool display) { displayErrMsg_ = display; }
    // The stored full path; empty until a name is set.
    QString LogFileName() const { return logFileName_; }
    // The name is taken inside the program's folder.
    void setLogFileName(const QString& name);

    void UpdateLogFile(const QString& moduleName, const QString& procedureName, vb::Long errorNumber,
                       const QString& description, const QString& source);

    // The eleven lines of one log record, each ended by CR LF.
    static QString logRecord(const QString& moduleName, const QString& procedureName, vb::Long errorNumber,
                             const QString& description, const QString& source);
    // The text of the message box.
    static QString messageText(const QString& moduleName, const QString& procedureName, vb::Long errorNumber,
                               const QString& description, const QString& source);

private:
    void ShowErrorMessage(const QString& moduleName, const QString& procedureName, vb::Long errorNumber,
                          const QString& description, const QString& source);
    static void ResetMousePointers();

    QString logFileName_;
    bool displayErrMsg_ = false;
    vb::Long errCount_ = 0;
};

} // namespace spare
