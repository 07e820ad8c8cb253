#include "startup/rule_tables/load_failure.h"

#include "core/debug_log.h"
#include "core/files/paths.h"
#include "core/files/text_file.h"
#include "platform/vb/vb_error.h"

#include <QFileInfo>
#include <QStringList>

#include <utility>

namespace {
struct GatheredFailures {
    bool gathering = false;
    QStringList lines; // "file: problem", the first of each file
    QStringList files;
};

GatheredFailures& gathered()
{
    static GatheredFailures failures;
    return failures;
}

// A name of the rules folder as a full path; a full path as it is.
QString fullPath(const QString& fileName)
{
    return QFileInfo(fileName).isAbsolute() ? fileName : paths::ruleFile(fileName);
}

// Only a file that is there is named in the message.
bool onDisk(const QString& fileName)
{
    try {
        const QFileInfo info(fullPath(fileName));
        return info.exists() || info.isSymLink();
    } catch (const vb::VbError&) {
        return false;
    }
}

void logFailure(const QString& fileName, const QString& problem, bool named)
{
    DebugLogAlways(QStringLiteral("Loading: Error in %1: %2").arg(fileName, problem));
    GatheredFailures& failures = gathered();
    const QString file = QFileInfo(fileName).fileName();
    if (named && failures.gathering && !failures.files.contains(file, Qt::CaseInsensitive)) {
        failures.files << file;
        failures.lines << QStringLiteral("%1: %2").arg(file, problem);
    }
}
} // namespace

void LogLoadFailure(const QString& fileName, const QString& problem)
{
    logFailure(fileName, problem, onDisk(fileName));
}

void StartGatheringLoadFailures() { gathered() = GatheredFailures{true, {}, {}}; }

QString TakeLoadFailureReport()
{
    const GatheredFailures failures = std::exchange(gathered(), GatheredFailures{});
    if (failures.lines.isEmpty())
        return {};
    return QStringLiteral("These rule files could not be used in full:\n\n%1\n\n"
                          "The program goes on without what they lack; Debug.log lists every problem.")
        .arg(failures.lines.join(u'\n'));
}

void LogIfRefused(const QString& fileName, const QString& problem)
{
    try {
        const QFileInfo info(fullPath(fileName));
        if (info.exists() && (!info.isFile() || info.size() > textfile::MaxReadBytes))
            logFailure(info.fileName(), problem, true);
    } catch (const vb::VbError&) {
    }
}
