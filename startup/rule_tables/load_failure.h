#pragma once
// The debug-log lines for rule files that could not be read in full, and the
// message that names them at the end of the program's start.
#include <QString>

struct FieldRecord;

void LogLoadFailure(const QString& fileName, const QString& problem);
// From here on, the first failure of each file logged is kept as well.
void StartGatheringLoadFailures();
// Ends the gathering: the text of a message naming each file kept and its
// first problem; empty when none failed.
QString TakeLoadFailureReport();
// A broken record: the file, the line it starts on and what is wrong.
void LogBrokenRecord(const QString& fileName, int line, const QString& problem);
// A file that gave no record at all.
void LogNoRecords(const QString& fileName);

// What is wrong with a record read by the field reader: cut short, or holding
// characters that are not text. Empty when it is sound.
QString RecordFault(const FieldRecord& record);
// Control characters other than tab: bytes that are not text.
bool HoldsControlCharacters(const QString& text);
