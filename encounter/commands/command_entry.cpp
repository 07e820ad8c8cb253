#include "encounter/commands/command_entry.h"

#include "encounter/encounter_resolution.h"
#include "platform/vb/vb_rules.h"

EncounterEntry EntryForName(const QString& name)
{
    const vb::Integer index = GetEDIndex(name);
    return std::size_t(index) < EncounterTable.size() ? EncounterTable[std::size_t(index)] : EncounterEntry{};
}

std::optional<EncounterEntry> MatchingEntry(const QString& name)
{
    EncounterEntry entry = EntryForName(name);
    if (vb::Trim(name).isEmpty() || vb::Trim(entry.Name) != name)
        return std::nullopt;
    return entry;
}
