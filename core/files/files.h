#pragma once
// Whole-file reading, one-shot text saving and file tests for rule loaders
// and script runs. Paths are full paths, resolved by the caller.
#include "platform/vb/vb_rules.h"

#include <QString>

// The whole file as text. A missing file in an existing folder reads as empty
// text and is not created; a missing folder raises error 76, an unreadable
// file (a FIFO or device, a file past the size limit) error 75 saying why.
QString ReadWholeFile(const QString& path);

// Writes text and a line end, replacing the file only once the new text is
// written whole. On failure shows a message box (the error's description,
// titled with its number and source), leaves the file as it was and returns
// 0; -1 when written.
vb::Integer SaveTextFile(const QString& path, const QString& text);

// -1 when a normal file (not a folder, not hidden) matches the path, which
// may hold the wildcards "*" and "?"; else 0.
vb::Integer FileExists(const QString& path);
