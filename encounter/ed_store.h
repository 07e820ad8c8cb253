#pragma once
// EDTDS, the encounter designer's text-data store: group, key and value
// triples shared by every encounter object. Groups and keys are kept as given
// and compared without regard to letter case, untrimmed.
#include "core/generic_records.h"

#include <vector>

// Group (Name), key (NamePart2), value (Text3). Starts as one blank entry.
extern std::vector<StringTriple> EDTDS;

// EDTDS back to one blank entry.
void ResetEDTDS();

// Fills entry 0 while its group is blank; else appends when the pair's
// current value is blank, or sets the value of every matching entry.
void EDAddTDS(const QString& group, const QString& key, const QString& value);
// The value of the last matching entry, else the default.
QString EDGetTDS(const QString& group, const QString& key, const QString& defaultValue = QString());
void EDAlterTDS(const QString& group, const QString& key, const QString& value);
// Every matching entry becomes "Nothing", "Nothing", "Nothing".
void EDRemoveTDS(const QString& group, const QString& key);
