#pragma once
// Lists every file matching a wildcard pattern in a folder and all of its
// subfolders: the top folder's files first, then each subfolder's files
// followed by those of its own subfolders (depth first, by name).
#include <QString>
#include <QSet>
#include <QStringList>
#include <functional>

class clsFindFile {
public:
    // Raised with each folder path the search works in; pending events run after it.
    std::function<void(const QString& folder)> ChangeDir;

    // Element 0 is the number of files found ("0" when none); elements 1 to n
    // are the full paths. A folder that is missing or cannot be listed adds nothing.
    QStringList Search(const QString& folder, const QString& pattern);

private:
    void listMatching(const QString& folder, const QString& pattern, QStringList& found);
    void walk(const QString& folder, const QString& pattern, QStringList& found, QSet<QString>& visited);
    void announce(const QString& folder);
};
