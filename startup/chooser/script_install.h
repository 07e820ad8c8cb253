#pragma once
// First-run installation of the bundled rules and installation of update
// packages. Both run once per start inside the main window's load sequence.
// The first failing operation ends the step with a vb::VbError; work done
// before it stays done.
#include <QString>

// True when path (a resolved file-system path) names an existing folder, or
// an existing file of that name.
bool DirectoryExists(const QString& path);

// Creates the setting's rules folder when missing and, while it holds no
// "traits.txt", copies the files of "scriptInstall" it lacks into it, logging
// each copy. A file the rules folder has is never replaced.
void NewInstall();

// Offers each "scriptUpdate\*.Update" package in turn, installs the accepted
// ones into the rules folder, then rewrites "traits.txt" without blank lines
// (left alone when it has none). A package may only write a ".vbs" script of
// the rules folder other than the include script "Traits.vbs", judged where
// its name really leads (a link is followed, and one out of the rules folder
// refused), and only a regular file; a package that could not be marked
// installed afterwards is not installed. Others are reported and stay pending.
// The question names the real file the package adds or replaces; a replaced
// script is kept beside it as "<name>.bak" (or ".bak2", ...), and the debug
// log names both. A new script's trait record is appended once the script is
// written.
void UpdateScripts();
