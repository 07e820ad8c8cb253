#include "startup/rule_tables/load_failure.h"

#include "core/debug_log.h"
#include "core/files/paths.h"
#include "platform/vb/vb_error.h"
#include "startup/rule_tables/field_reader.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>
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

// A file that is not there is skipped, as loaders always did; one that is
// there and cannot be used is named.
bool onDisk(const QString& fileName)
{
    try {
        const QFileInfo info(QFileInfo(fileName).isAbsolute() ? fileName : paths::ruleFile(fileName));
        return info.exists() || info.isSymLink();
    } catch (const vb::VbError&) {
        return false;
    }
}
} // namespace

void LogLoadFailure(const QString& fileName, const QString& problem)
{
    DebugLogAlways(QStringLiteral("Loading: Error in %1: %2").arg(fileName, problem));
    GatheredFailures& failures = gathered();
    const QString file = QFileInfo(fileName).fileName();
    if (failures.gathering && !failures.files.contains(file, Qt::CaseInsensitive) && onDisk(fileName)) {
        failures.files << file;
        failures.lines << QStringLiteral("%1: %2").arg(file, problem);
    }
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

void LogBrokenRecord(const QString& fileName, int line, const QString& problem)
{
    LogLoadFailure(fileName, QStringLiteral("the record at line %1 %2").arg(line).arg(problem));
}

void LogNoRecords(const QString& fileName) { LogLoadFailure(fileName, QStringLiteral("the file holds no records")); }

bool HoldsControlCharacters(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x20 && c != u'\t'; });
}

QString RecordFault(const FieldRecord& record)
{
    if (!record.complete)
        return QStringLiteral("is cut short");
    for (const Field& field : record.fields) {
        // A quoted field may span lines; its line ends are text.
        QString text = field.text;
        text.remove(u'\r').remove(u'\n');
        if (HoldsControlCharacters(text))
            return QStringLiteral("holds characters that are not text");
    }
    return {};
}
