#include "core/debug_log.h"

#include "core/files/paths.h"
#include "core/files/text_file.h"
#include "core/held_for_run.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <unistd.h>

QString LastDebugLine;

namespace {
DebugLogHost*& host()
{
    static DebugLogHost* installed = nullptr;
    return installed;
}

void step(ProgressBarControl& bar)
{
    if (bar.value() == bar.maximum())
        bar.setValue(1);
    bar.setValue(bar.value() + 1);
}
} // namespace

void setDebugLogHost(DebugLogHost* h) { host() = h; }

namespace {
// The log of a run: its path looked up once for each install folder, and the
// file held open from the first line written to the end of the run.
struct RunLog {
    QString install;
    QString path;
    // A log the run started afresh: its first line makes it anew, and it is
    // removed at the end of a run that wrote none.
    QString fresh;
    textfile::AppendFile file;

    RunLog() = default;
    RunLog(const RunLog&) = delete;
    RunLog& operator=(const RunLog&) = delete;
    ~RunLog()
    {
        file.close();
        if (!fresh.isEmpty())
            QFile::remove(fresh);
    }
};

HeldForRun<RunLog>& heldRunLog()
{
    thread_local HeldForRun<RunLog> held;
    return held;
}

// The log is never written through a link in its place: a symbolic one (to a
// setting file, say) or a hard one (a second name of a file elsewhere) is
// removed and the log made anew, as the start of a run would remove it.
bool openLog(textfile::AppendFile& file, const QString& path)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (file.open(path) && file.links() == 1)
            return true;
        const bool linked = file.links() > 1 || QFileInfo(path).isSymLink();
        file.close();
        if (!linked)
            return false;
        ::unlink(QFile::encodeName(path).constData());
    }
    return false;
}

// An earlier run's log is removed and made anew, as the start of a run would
// have done, rather than emptied in place: a file emptied and written again is
// sent to disk when it is closed. One that cannot be removed is emptied.
bool openRunLog(RunLog& run, const QString& path)
{
    if (path != run.fresh)
        return openLog(run.file, path);
    const bool removed = ::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT;
    if (!openLog(run.file, path))
        return false;
    if (!removed)
        run.file.empty();
    run.fresh.clear();
    return true;
}

// A line the file cannot take is dropped: the log never stops the program.
void writeLine(const QString& text)
{
    AppendDebugWindow(text);
    const QString line = text + QStringLiteral("\r\n");
    RunLog* run = heldRunLog().answers();
    if (!run) {
        textfile::AppendFile file;
        if (openLog(file, DebugLogPath()))
            file.write(line);
        return;
    }
    const QString path = DebugLogPath();
    if (run->file.path() == path || openRunLog(*run, path))
        run->file.write(line);
}
} // namespace

DebugLogPathHeld::DebugLogPathHeld() { heldRunLog().hold(); }

DebugLogPathHeld::~DebugLogPathHeld() { heldRunLog().release(); }

QString DebugLogPath()
{
    RunLog* run = heldRunLog().answers();
    if (!run)
        return paths::inInstall(QStringLiteral("Debug.log"));
    const QString install = paths::installFolder();
    if (run->path.isEmpty() || run->install != install) {
        run->path = paths::inInstall(QStringLiteral("Debug.log"));
        run->install = install;
    }
    return run->path;
}

void StartDebugLogAfresh()
{
    RunLog* run = heldRunLog().answers();
    const QString path = DebugLogPath();
    if (!run) {
        QFile::remove(path);
        return;
    }
    if (!run->fresh.isEmpty() && run->fresh != path)
        QFile::remove(run->fresh);
    run->file.close();
    run->fresh = path;
}

bool DebugLinesWritten() { return host() && host()->debugFileTicked(); }

void DebugLog(const QString& text)
{
    LastDebugLine = text;
    StepProgressBar();
    if (DebugLinesWritten())
        writeLine(text);
}

void DebugLogAlways(const QString& text)
{
    LastDebugLine = text;
    writeLine(text);
}

void AppendDebugWindow(const QString& text)
{
    if (host())
        host()->appendToDebugWindow(QStringLiteral("\r\n") + text);
}

void StepProgressBar()
{
    if (!host())
        return;
    step(host()->creationBar());
    if (host()->encounterBar().isVisible())
        step(host()->encounterBar());
}
