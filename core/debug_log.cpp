#include "core/debug_log.h"

#include "core/paths.h"
#include "core/text_file.h"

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
    textfile::append(DebugLogPath(), text + QStringLiteral("\r\n"));
}
} // namespace

void setDebugLogHost(DebugLogHost* h) { host() = h; }

QString DebugLogPath() { return paths::inInstall(QStringLiteral("Debug.log")); }

void DebugLog(const QString& text)
{
    LastDebugLine = text;
    StepProgressBar();
    if (host() && host()->debugFileTicked())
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
        host()->appendDebugWindow(text);
}

void StepProgressBar()
{
    if (host())
        host()->stepProgressBars();
}
