#pragma once
// The debug-log lines for rule files the program refuses to read, and the
// message that names them at the end of the program's start.
#include <QString>

void LogLoadFailure(const QString& fileName, const QString& problem);
// From here on, the first failure of each file logged is kept as well.
void StartGatheringLoadFailures();
// Ends the gathering: the text of a message naming each file kept and its
// first problem; empty when none failed.
QString TakeLoadFailureReport();
// Logs the problem as a load failure only when the file (a name of the rules
// folder or a full path) is there but the program will not read it: not a
// regular file (a FIFO, a folder) or past the size limit. A missing file, or
// one the system cannot open, is passed over.
void LogIfRefused(const QString& fileName, const QString& problem);
