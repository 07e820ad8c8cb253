#pragma once
// The one resolver for file names from rule data, settings and scripts.
// Names may use backslashes; each component is matched case-insensitively
// against what is on disk.
#include "core/files/file_stamp.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace paths {

// The folder the program reads and writes: the executable's folder unless
// another is set (the per-user copy of a read-only install, or a test's folder).
QString installFolder();
void setInstallFolder(const QString& folder);

// Joins a base folder and a relative name written with "\" or "/" and matches
// every component case-insensitively. Components not found on disk keep their
// spelling, so the result can name a file to create.
QString resolve(const QString& baseFolder, const QString& relativeName);

// Install folder + name ("\Templates\x.SDT").
QString inInstall(const QString& relativeName);

// Install folder + Config.RulesFolder + name.
QString ruleFile(const QString& name);
// The rules folder itself; a Config.RulesFolder that leaves the install folder
// (".." or a drive letter, or a link to a folder outside) raises VbError 75,
// as confined does.
QString rulesFolder();

// While one lives on a thread (a generation run), rulesFolder looks on disk
// once for each install folder and Config.RulesFolder, not on every call; so
// do confined for a name found in that folder and rulesFolderFiles. The stamp
// of a file confined found is the one a read of it then checks (filestamp::ofInRun).
class RulesFolderHeld {
public:
    RulesFolderHeld();
    ~RulesFolderHeld();
    RulesFolderHeld(const RulesFolderHeld&) = delete;
    RulesFolderHeld& operator=(const RulesFolderHeld&) = delete;

private:
    filestamp::RunStampsHeld stamps_;
};

// The test a file name meets for a wildcard pattern ("*_feats.txt"),
// case-insensitive as Qt folds letters (a long s is an s).
QRegularExpression filePattern(const QString& pattern);

// Files of a folder matching a wildcard pattern (filePattern), sorted by name
// case-insensitively. Full paths.
QStringList matchingFiles(const QString& folder, const QString& pattern);

// matchingFiles of the rules folder.
QStringList rulesFolderFiles(const QString& pattern);

// A base file and its family ("feats.txt" + "*_feats.txt") in the rules folder:
// the base file first when it exists, then each family member sorted by name,
// never the base file twice.
QStringList ruleFamily(const QString& baseName, const QString& familyPattern);

// A name supplied by data or scripts that must stay inside folder: refuses ".."
// escapes, absolute paths and names that a symbolic link (on the name, or on a
// folder of the install folder it lies in) leads out of, with VbError 75
// naming the file; a name the system would cut or change (one holding a NUL,
// systemName) raises VbError 52. Returns the resolved path, links left as they are.
QString confined(const QString& folder, const QString& name);

// confined, then where the name really leads now (realPath), judged again to
// lie in folder, and in the install folder when folder is one of its own: the
// path a write then reaches without following a link (textfile::Reach::Checked).
// VbError 75 naming the file when it does not.
QString confinedReal(const QString& folder, const QString& name);

} // namespace paths
