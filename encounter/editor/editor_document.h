#pragma once
// Reading a document into the encounter editor (its Open command and the "ED"
// object's LoadFile).
#include <QString>

// The text of the file at path, whatever its size: only a regular file is
// read, so a FIFO is never waited on. Raises VbError 75 naming the file and
// saying why when it cannot be read.
QString ReadEditorDocument(const QString& path);
