#pragma once
// What a file or folder looked like on disk when it was read, so that what was
// read from it can be used again while the stamp stays the same.
#include <QString>
#include <optional>

namespace filestamp {

struct Stamp {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    long long size = 0;
    long long modifiedNs = 0;
    long long changedNs = 0;
    bool regularFile = false;
    bool folder = false;
    bool operator==(const Stamp&) const = default;
};

// Nothing when the path cannot be examined.
std::optional<Stamp> of(const QString& path);
// The same, and link says whether path itself is a symbolic link (also one
// that leads nowhere, which has no stamp).
std::optional<Stamp> ofEntry(const QString& path, bool& link);
std::optional<Stamp> ofOpenFile(int fd);

// While one lives on a thread (a generation run), a stamp the run saw
// (seenInRun) answers ofInRun until the program writes the file (forgetInRun).
// Runs nest; the stamps go with the outermost one.
class RunStampsHeld {
public:
    RunStampsHeld();
    ~RunStampsHeld();
    RunStampsHeld(const RunStampsHeld&) = delete;
    RunStampsHeld& operator=(const RunStampsHeld&) = delete;
};

void seenInRun(const QString& path, const Stamp& stamp);
// The stamp the run saw for path, else of(path).
std::optional<Stamp> ofInRun(const QString& path);
void forgetInRun(const QString& path);

// File times move in coarse steps: two writes within one step can leave the
// same stamp. A stamp older than a few steps is settled: any later change of
// the file gives it another one.
bool settled(const Stamp& stamp);

} // namespace filestamp
