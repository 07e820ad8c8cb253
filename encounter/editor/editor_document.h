#pragma once
// Reading a document into the encounter editor (its Open command and the "ED"
// object's LoadFile), with the guard rule files have.
#include <QString>

// The text of the file at path: only a regular file within the rule files'
// size limit is read, and a FIFO is never waited on. Raises VbError 75 naming
// the file and saying why when it cannot be read.
QString ReadEditorDocument(const QString& path);
