#pragma once
// The encounter table entry an encounter command runs.
#include "encounter/encounter_table.h"

#include <optional>

// The record GetEDIndex finds for the name: the last whose trimmed name equals
// it, else record 0; a blank entry while the table is empty.
EncounterEntry EntryForName(const QString& name);

// The last record whose trimmed name equals the name, when the name is not
// blank and some record has it.
std::optional<EncounterEntry> MatchingEntry(const QString& name);
