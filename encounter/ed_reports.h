#pragma once
// The encounter's report file below the install folder's "StatBlocks" folder.
// Names come from scripts: one that leaves the folder or holds a wildcard is
// refused with a VbError.
#include <QString>

QString ReportPath(const QString& name);

// Deletes the report of that name when it exists and makes it the Designer's
// save file.
void SaveDesignerFile(const QString& name);
// Tagged text as rich text, written to or merged into the Designer's save file.
void SaveRawData(const QString& tagged);
// Shows the report in the encounter tab's editor.
void LoadReport(const QString& name);
