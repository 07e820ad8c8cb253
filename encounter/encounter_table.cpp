/*
 * Loads the records of every rules-folder file that paths::ruleFamily lists into the global
 * EncounterTable. FieldReader reads ten fields per record, and each complete record whose rating
 * bounds are whole numbers becomes an EncounterEntry. place fills a blank record 0 before it
 * starts appending, so after a load the table always holds at least one element.
 */
#include "encounter/encounter_table.h"

#include "core/files/paths.h"
#include "core/files/text_file.h"
#include "platform/vb/vb_rules.h"
#include "startup/rule_tables/field_reader.h"

#include <QFileInfo>

std::vector<EncounterEntry> EncounterTable;

namespace {

std::optional<int> wholeNumber(const QString& text)
{
    bool ok = false;
    // Blanks around the number are accepted; any other text, including decimals such as "2.5",
    // gives no value.
    const int value = vb::Trim(text).toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// File order: name, kind, environment, action, condition, min, max, script, procedure, tags.
std::optional<EncounterEntry> entryOf(const FieldRecord& record)
{
    const auto minCR = wholeNumber(record.text(5));
    const auto maxCR = wholeNumber(record.text(6));
    // Both bounds are parsed before the check, and a record that is cut short or has a bound that
    // is not a whole number is dropped without any error.
    if (!record.complete || !minCR || !maxCR)
        return std::nullopt;
    EncounterEntry entry;
    entry.Name = record.text(0);
    entry.Kind = record.text(1);
    entry.Environment = record.text(2);
    entry.Action = record.text(3);
    entry.Condition = record.text(4);
    entry.MinCR = *minCR;
    entry.MaxCR = *maxCR;
    entry.ScriptFile = record.text(7);
    entry.EntryProcedure = record.text(8);
    entry.Tags = record.text(9);
    return entry;
}

void place(EncounterEntry entry)
{
    // Relies on LoadEncounterTable having seeded one element; while record 0 has a blank name,
    // each new record replaces it instead of being appended.
    if (vb::Trim(EncounterTable.front().Name).isEmpty())
        EncounterTable.front() = std::move(entry);
    else
        EncounterTable.push_back(std::move(entry));
}

} // namespace

void LoadEncounterTable()
{
    // Discards the previous load and seeds one blank record so that place can use front().
    EncounterTable.assign(1, EncounterEntry());
    const QStringList files =
        paths::ruleFamily(QStringLiteral("encounterdesigner.txt"), QStringLiteral("*_encounterdesigner.txt"));
    for (const QString& file : files) {
        // Paths that are not files, and files that cannot be read, are skipped without stopping
        // the load.
        if (!QFileInfo(file).isFile())
            continue;
        const std::optional<QString> text = textfile::read(file);
        if (!text)
            continue;
        FieldReader reader(*text);
        // Each call asks for a record of ten fields; the loop ends when the reader has no more
        // records.
        while (const auto record = reader.next(10)) {
            if (auto entry = entryOf(*record))
                place(std::move(*entry));
        }
    }
}

QString ListedKind(const EncounterEntry& entry)
{
    return vb::Trim(entry.Name).isEmpty() ? QString() : vb::Trim(entry.Kind).toLower();
}
