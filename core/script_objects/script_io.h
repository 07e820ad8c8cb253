#pragma once
// "IO": settings files and whole text files for the stat-block scripts. A file
// name is taken below the work folder (backslashes allowed, letter case matched
// on disk). Reads swallow every failure and give empty text; a name that leaves
// the folder, also through a symbolic link, is noted in the debug window. A
// file is read where its name was judged to lead, following no link that
// appears meanwhile.
// Writes go only where scripts may write (script_write_area.h), and never
// through a link that appears meanwhile; any other write does nothing and is
// noted in the debug log, and the script goes on. A write that fails there (a
// full disk) keeps the old file and is noted in the debug window.
#include "platform/vbscript/host_class.h"

class IO : public vbs::HostObject {
public:
    IO();

    // Longest value ReadFromINI gives back (the platform reader's 750-character buffer).
    static constexpr int MaxIniValue = 749;

    QString ReadFromINI(const QString& section, const QString& key, const QString& file);
    // Writes the key in upper case. A line break in the section, key or value
    // would start a new line of the file: that write is refused.
    void WriteToINI(const QString& section, const QString& key, const QString& value, const QString& file);
    QString OpenText(const QString& path);
    // Writes the text and a carriage return and line feed, nothing else changed.
    void SaveText(const QString& text, const QString& path);
};
