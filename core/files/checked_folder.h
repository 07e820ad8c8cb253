#pragma once
// A folder held open by its real path (as realPath gives it), reached from the
// root one folder at a time without following a symbolic link: a folder on the
// way that has become a link since the path was checked is not entered. Files
// in it are made, replaced, renamed and removed by name, never through a link
// in a name's place. A name or path the system would cut or change (one that
// holds a NUL) is refused with EINVAL.
#include <QByteArray>
#include <QString>

class CheckedFolder {
public:
    // A path that is not absolute (an empty one from a realPath that failed) opens nothing.
    explicit CheckedFolder(const QString& realFolder);
    ~CheckedFolder();
    CheckedFolder(const CheckedFolder&) = delete;
    CheckedFolder& operator=(const CheckedFolder&) = delete;

    // The open folder, for the system's "...at" calls; -1 when it is not open.
    int fd() const { return fd_; }

    // Replaces name with bytes through a temporary file in the folder that is
    // written and flushed, then renamed over it: a link in its place is
    // replaced, not followed; an existing file keeps its permissions, and one
    // that may not be written is left alone. 0 when done, else the system's
    // error number, with the old file as it was and no temporary file left.
    int replace(const QString& name, const QByteArray& bytes) const;
    // 0 when done, else the system's error number.
    int remove(const QString& name) const;
    int rename(const QString& from, const QString& to) const;

private:
    int fd_ = -1;
    int error_ = 0;
};

// Removes the file at real, a path realPath gave and the caller checked,
// reached without following a link. 0 when done, else the system's error number.
int removeChecked(const QString& real);
