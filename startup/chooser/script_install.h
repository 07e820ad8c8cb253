#pragma once
// First-run installation of the bundled rules and installation of update
// packages. Both run once per start inside the main window's load sequence.
// The first failing operation ends the step with a vb::VbError; work done
// before it stays done.
#include <QString>

// True when path (a resolved file-system path) names an existing folder, or
// an existing file of that name.
bool DirectoryExists(const QString& path);

// Creates the folder "scripts" of the work folder when missing and, while it
// holds no "traits.txt", copies the files of "scriptInstall" it lacks into it.
// A file the folder has is never replaced.
void NewInstall();

// Offers each "scriptUpdate\*.Update" package in turn, installs the accepted
// ones into the rules folder, then rewrites "traits.txt" without blank lines.
// A package writes any file of the rules folder but the program's own files
// (paths::isProgramFile, as script writes), judged where its name really leads
// when it is offered and again when it is written: a name or link that leaves
// the rules folder, or such a file, ends the step. The question names that file. A new script's trait record is appended once the script is
// written; a new script whose record cannot be appended is removed again.
void UpdateScripts();
