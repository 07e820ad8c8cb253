#pragma once
// Loading the trait catalogue into Traits and the main window's pick lists.
// Neither call reports anything: a failing step is passed over (a file the
// program refuses is noted in the debug log) and the next step runs.
#include <QString>

// Appends one file of the rules folder to Traits and the lists; clears nothing.
void LoadTraitsFile(const QString& fileName);

// Replaces Traits and the lists with the base file of the rules folder and
// every "*_traits.txt" there, flags the entries named by RPA tags and selects
// each list's first entry.
void LoadTraits(const QString& baseFileName);

