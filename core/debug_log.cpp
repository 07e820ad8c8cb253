#include "core/debug_log.h"

#include "core/files/paths.h"
#include "core/files/text_file.h"

QString LastDebugLine;

namespace {
DebugLogHost*& host()
{
    static DebugLogHost* installed = nullptr;
    return installed;
}

void writeLine(const QString& text)
{
    AppendDebugWindow(text);
    // A line the file cannot take is dropped: the log never stops the program.
    textfile::append(DebugLogPath(), text + QStringLiteral("\r\n"));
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
struct HeldLogPath {
    int holders = 0;
    bool known = false;
    QString install;
    QString path;
};

HeldLogPath& heldLogPath()
{
    thread_local HeldLogPath held;
    return held;
}
} // namespace

DebugLogPathHeld::DebugLogPathHeld() { ++heldLogPath().holders; }

DebugLogPathHeld::~DebugLogPathHeld()
{
    HeldLogPath& held = heldLogPath();
    if (--held.holders == 0)
        held = HeldLogPath{};
}

QString DebugLogPath()
{
    HeldLogPath& held = heldLogPath();
    if (held.holders == 0)
        return paths::inInstall(QStringLiteral("Debug.log"));
    const QString install = paths::installFolder();
    if (!held.known || held.install != install) {
        held.path = paths::inInstall(QStringLiteral("Debug.log"));
        held.install = install;
        held.known = true;
    }
    return held.path;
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
